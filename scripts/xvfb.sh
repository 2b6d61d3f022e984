# Sourced by scripts that need a private X server: start_xvfb starts one on a free display and
# exports DISPLAY, a runtime folder of the session's own as XDG_RUNTIME_DIR and, inside it, a home
# of its own as HOME and the XDG folders of settings, caches and data: what the programs started
# there write (a window manager's settings and log, for one) stays out of the user's home, and
# none of the user's settings is read. When the calling script exits, the server and every other
# background job the script started are stopped, the commands given to at_exit run and the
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
  export HOME=$PRIVATE_RUNTIME_DIR/home
  export XDG_CONFIG_HOME=$HOME/.config XDG_CACHE_HOME=$HOME/.cache XDG_DATA_HOME=$HOME/.local/share
  mkdir "$HOME"
  at_exit remove_private_runtime
  trap run_exit_commands EXIT
}

# at_exit <command>: runs the command when the script exits, once its background jobs are gone.
EXIT_COMMANDS=()
at_exit() {
  EXIT_COMMANDS+=("$1")
}

run_exit_commands() {
  local job command
  # A job's own children go first: dbus-run-session, for one, stops its bus only when its child
  # has ended, and would leave the bus behind if it were stopped first.
  for job in $(jobs -p); do pkill -P "$job" 2>/dev/null || true; done
  kill $(jobs -p) 2>/dev/null || true
  wait 2>/dev/null || true
  for command in "${EXIT_COMMANDS[@]}"; do eval "$command"; done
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
