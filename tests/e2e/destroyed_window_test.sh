#!/usr/bin/env bash
# Another X client destroys the program's main window (as "xdotool windowclose" does): the
# program ends as at a close, with status 0 and nothing on standard error, whether it was idle
# or in the middle of a drag, on a bare server and under a window manager.
# Usage: destroyed_window_test.sh <moveform>
set -euo pipefail
program=$1
here=$(dirname "$0")
. "$here/../../scripts/xvfb.sh"
. "$here/desktop_lib.sh"
start_xvfb 1024x768x24
work=$XDG_RUNTIME_DIR

# destroy_case <name> <gesture before the window goes: idle|dragging>
destroy_case() {
  "$program" 2>"$work/program.log" &
  local pid=$! window
  window=$(form_window)
  geometry "$window"
  if [ "$2" = dragging ]; then
    xdotool mousemove $((left + 113)) $((top + 65)) mousedown 1 mousemove $((left + 150)) $((top + 80))
  fi
  xdotool windowclose "$window"
  expect_end "$1" "$pid"
  [ "$2" = dragging ] && xdotool mouseup 1
  check "$1: nothing on standard error" "" "$(grep -v '^QStandardPaths' "$work/program.log" || true)"
}

destroy_case "idle, bare server" idle
destroy_case "dragging, bare server" dragging
openbox --sm-disable >"$work/manager.log" 2>&1 &
until_true sh -c "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'" || { echo "FAIL: openbox did not start"; exit 1; }
destroy_case "idle, under a window manager" idle
destroy_case "dragging, under a window manager" dragging
finish
