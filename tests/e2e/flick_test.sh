#!/usr/bin/env bash
# Fast flicks on Panel1 under a window manager: press, jump far outside the window and release
# at once, many times, alternately to the right and to the left. Each must end the move as a
# slow drag does: the normal pointer back and the pointer free, never the control left stuck to
# the pointer with no button held.
# Usage: flick_test.sh <none|openbox|xfwm4|mutter> <moveform> <xprobe>
set -euo pipefail
here=$(dirname "$0")
. "$here/../../scripts/xvfb.sh"
. "$here/desktop_lib.sh"
program=$2 xprobe=$3
start_xvfb 1024x768x24
start_window_manager "$1"

"$program" &
pid=$!
window=$(form_window)
grey="128 128 128"
check "Panel1 painted" "$grey" "$(eventually "$grey" "$xprobe" pixel 100 60 "$window")"
geometry "$window"
xdotool mousemove $((left + 100)) $((top + 60))
arrow=$("$xprobe" cursor)
# Half a millisecond between press and release hits the moment the move takes the pointer over.
flicks=50 stuck=0 side=right
for flick in $(seq 1 "$flicks"); do
  # The held pointer stops at the client area's edge with Panel1's grip under it: the next
  # flick presses there and goes the other way.
  read -r grip_x grip_y < <(pointer_at)
  if [ "$side" = right ]; then far_x=$((left + width + 150)) side=left; else far_x=$((left - 150)) side=right; fi
  /usr/bin/python3 "$here/flick.py" "$far_x" "$grip_y" 0.5
  if [ "$(eventually "$arrow" "$xprobe" cursor)" != "$arrow" ]; then
    stuck=$((stuck + 1))
    echo "flick $flick: the size-all pointer stayed"
    xdotool click 1
  fi
  read -r held_x held_y < <(pointer_at)
  # Free: the pointer goes outside the window, and back where it was held.
  [ "$(eventually "5 5" moved_to 5 5)" = "5 5" ] || { stuck=$((stuck + 1)); echo "flick $flick: the pointer stayed held"; }
  xdotool mousemove "$held_x" "$held_y"
  [ "$grip_x" != "$held_x" ] || fail "flick $flick: Panel1 did not follow the pointer"
done
check "flicks that left Panel1 stuck, of $flicks" 0 "$stuck"

"$xprobe" close "$window"
expect_end "a close" "$pid"
finish
