#!/usr/bin/env bash
# mutter started in place of the running window manager while Panel1 is held and moved by a hand
# ends the move with Panel1 where the pointer had taken it, and the pointer free. The pointer
# moves meanwhile without the hand: the X server keeps it confined as mutter sets up the monitors,
# and when mutter is the manager replaced, it goes to the form's far corner. The arrows' own
# moves of the pointer, taken before the hand's (arrow-first) or quickly after them
# (quick-arrows), do not hide the server's; nor does a move from the move menu that the mouse
# never touched (keyboard).
# Usage: manager_replaced_test.sh <openbox|xfwm4|mutter> <hand|arrow-first|quick-arrows|keyboard> <moveform> <xprobe>
set -euo pipefail
manager=$1
moves=$2
program=$3
xprobe=$4
here=$(dirname "$0")
. "$here/../../scripts/xvfb.sh"
. "$here/desktop_lib.sh"
start_xvfb 1024x768x24
work=$XDG_RUNTIME_DIR
start_window_manager "$manager"

"$program" 2>"$work/program.log" &
pid=$!
window=$(form_window)
grey="128 128 128" background="210 214 205"
check "Panel1 painted" "$grey" "$(eventually "$grey" "$xprobe" drawn 100 60 "$window")"
geometry "$window"
arrow=$("$xprobe" cursor)
if [ "$moves" = keyboard ]; then
  # Panel1 (33,34 161x63) chosen from the move menu, and not moved: the pointer is put on it.
  xdotool windowfocus --sync "$window" key --delay 200 Menu Home Return
  cursor_changed "$xprobe" "$arrow" >/dev/null || fail "no size-all pointer on the keyboard's move"
  held="100 60"
else
  # Panel1 held by its middle and taken 40 right and 40 down.
  x=$((left + 33 + 80)) y=$((top + 34 + 31))
  xdotool mousemove "$x" "$y" mousedown 1
  cursor_changed "$xprobe" "$arrow" >/dev/null || fail "no size-all pointer on the press"
  if [ "$moves" = arrow-first ]; then
    xdotool key Right
    check "the arrow's step" "$((x + 8)) $y" "$(eventually "$((x + 8)) $y" pointer_at)"
  fi
  /usr/bin/python3 "$here/hand_moves.py" $(for step in $(seq 1 8); do echo $((x + 5 * step)) $((y + 5 * step)); done)
  held="230 120"
  check "Panel1 follows" "$grey" "$(eventually "$grey" "$xprobe" pixel $held "$window")"
  if [ "$moves" = quick-arrows ]; then
    # Back where the hand left it, then one step down: 8 further down once all are taken.
    xdotool key --delay 1 Right Right Right Right Left Left Left Left Down
    check "the arrows' steps" "$((x + 40)) $((y + 48))" "$(eventually "$((x + 40)) $((y + 48))" pointer_at)"
  fi
fi

old_manager=$(xprop -root _NET_SUPPORTING_WM_CHECK)
dbus-run-session -- mutter --x11 --replace --sm-disable >"$work/replacement.log" 2>&1 &
# Whether mutter has taken over yet: it says so first, and sets up the monitors after.
taking_over() { [ "$(xprop -root _NET_SUPPORTING_WM_CHECK)" != "$old_manager" ]; }
until_true taking_over || { echo "FAIL: mutter did not start"; cat "$work/replacement.log"; exit 1; }
check "pointer free once the manager is replaced" "5 5" "$(eventually "5 5" moved_to 5 5)"
[ "$moves" = keyboard ] && xdotool key Return || xdotool mouseup 1
check "Panel1 where the pointer took it" "$grey" "$(eventually "$grey" "$xprobe" pixel $held "$window")"
check "Panel1 not at the client's far corner" "$background" "$("$xprobe" pixel 320 360 "$window")"
"$xprobe" close "$window"
expect_end "a close after the replacement" "$pid"
finish
