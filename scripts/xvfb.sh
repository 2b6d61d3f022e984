# Sourced by scripts that need a private X server: start_xvfb starts one on a free display and
# exports DISPLAY and a runtime folder of the session's own as XDG_RUNTIME_DIR. When the calling
# script exits, the server and every other background job the script started are stopped and the
# runtime folder is removed, so that nothing outlives it.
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
  PRIVATE_RUNTIME_DIR=$(mktemp -d)
  export XDG_RUNTIME_DIR=$PRIVATE_RUNTIME_DIR
  trap 'kill $(jobs -p) 2>/dev/null; wait 2>/dev/null; remove_private_runtime' EXIT
}

# Removes the session's runtime folder; for scripts that replace the exit trap.
remove_private_runtime() {
  [ -z "${PRIVATE_RUNTIME_DIR:-}" ] || rm -rf "$PRIVATE_RUNTIME_DIR"
}

# close_window <xprobe> <window> <pid>: asks the window to close once, as a window manager's
# close button does, and waits up to 10 s for the program to end.
close_window() {
  "$1" close "$2" || return 1
  timeout 10 tail --pid="$3" -s 0.05 -f /dev/null && return 0
  echo "the program still runs 10 s after the close request" >&2
  return 1
}
