#!/usr/bin/env bash
# Fine-tuning a move from the keyboard on a real X server: while Panel1 is held with the mouse,
# each arrow key moves it and the pointer by 8 pixels; Escape puts it back where the move
# started, Enter keeps it where it is. Moved by a hand (input the server takes as a device's)
# before and after the arrows, it follows both.
set -euo pipefail
program=$1
xprobe=$2
. "$(dirname "$0")/../../scripts/xvfb.sh"
. "$(dirname "$0")/desktop_lib.sh"
start_xvfb 1024x768x24

# Panel1 (33, 34, 161 x 63 when designed) is grey; the form's background shows where it is not.
grey="128 128 128"
background="210 214 205"
panel_at() {  # panel_at <left> <top>: the colours just inside Panel1's corner and just outside it
  echo "$("$xprobe" pixel $(($1 + 3)) $(($2 + 3)) "$window") / $("$xprobe" pixel $(($1 - 2)) $(($2 - 2)) "$window")"
}

"$program" &
pid=$!
window=$(form_window)
geometry "$window"
check "Panel1 where it was designed" "$grey / $background" "$(eventually "$grey / $background" panel_at 33 34)"

x=$((left + 113)); y=$((top + 65))
xdotool mousemove "$x" "$y" mousedown 1
xdotool key Right key Right key Down
check "two steps right and one down" "$grey / $background" "$(eventually "$grey / $background" panel_at 49 42)"
check "the pointer moved with it" "$((x + 16)) $((y + 8))" "$(eventually "$((x + 16)) $((y + 8))" pointer_at)"
xdotool key Escape
check "Escape puts it back" "$grey / $background" "$(eventually "$grey / $background" panel_at 33 34)"
xdotool mouseup 1

xdotool mousemove "$x" "$y" mousedown 1
xdotool key Up key Left key Return
xdotool mousemove $((x + 60)) $((y + 60))  # after Enter the move is over: not followed
xdotool mouseup 1
check "Enter keeps it one step up and left" "$grey / $background" "$(eventually "$grey / $background" panel_at 25 26)"

# Panel1 is at 25, 26 now.
hand_to() { /usr/bin/python3 "$(dirname "$0")/hand_moves.py" "$@"; }
xdotool mousemove "$x" "$y" mousedown 1
hand_to $((x + 10)) $((y + 10)) $((x + 20)) $((y + 20)) $((x + 30)) $((y + 30))
xdotool key Right key Right
check "the pointer moved with the arrows" "$((x + 46)) $((y + 30))" "$(eventually "$((x + 46)) $((y + 30))" pointer_at)"
hand_to $((x + 51)) $((y + 35)) $((x + 56)) $((y + 40))
xdotool mouseup 1
check "the hand's moves and the arrows' steps both taken" "$grey / $background" \
  "$(eventually "$grey / $background" panel_at 81 66)"

close_window "$xprobe" "$window" "$pid"
wait "$pid" || fail "exit status after the close: $?"
finish
