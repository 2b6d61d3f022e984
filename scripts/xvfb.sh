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

# close_window <xprobe> <window> <pid>: asks the window to close, as a window manager's close
# button does, until the program has ended. Qt can miss a request that comes while it is still
# settling in after the window is mapped, so the request is repeated.
close_window() {
  local attempt
  for attempt in 1 2 3 4 5; do
    "$1" close "$2" 2>/dev/null || true
    timeout 2 tail --pid="$3" -f /dev/null && return 0
  done
  echo "the window did not close after $attempt requests" >&2
  return 1
}
