# Sourced by scripts that need a private X server: start_xvfb starts one on a free display and
# exports DISPLAY. When the calling script exits, the server and every other background job the
# script started are stopped, so that nothing outlives it.
start_xvfb() {
  local size=${1:-1024x768x24}
  local fifo
  fifo=$(mktemp -u)
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 "$size" -nolisten tcp -noreset 3>"$fifo" >/dev/null 2>&1 &
  XVFB_PID=$!
  local display
  if ! read -r -t 20 display <"$fifo"; then
    echo "Xvfb did not start" >&2
    rm -f "$fifo"
    return 1
  fi
  rm -f "$fifo"
  export DISPLAY=":$display"
  unset WAYLAND_DISPLAY
  trap 'kill $(jobs -p) 2>/dev/null; wait 2>/dev/null' EXIT
}
