#!/usr/bin/env bash
# The built program on a real X server, with xdotool as the user's hand: the window opens as
# designed, a real drag moves Panel1 with the size-all pointer, and a window-manager close
# request ends the program with status 0, also in the middle of a drag.
set -euo pipefail
program=$1
xprobe=$2
. "$(dirname "$0")/../../scripts/xvfb.sh"
. "$(dirname "$0")/desktop_lib.sh"
start_xvfb 1024x768x24

"$program" &
pid=$!
window=$(form_window)
sleep 0.5  # the first frame follows the mapping

geometry "$window"
check "client width" 334 "$width"
check "client height" 374 "$height"
check "centred left" $(((1024 - 334) / 2)) "$left"
check "centred top" $(((768 - 374) / 2)) "$top"

# _MOTIF_WM_HINTS: flags, functions, decorations. Minimise and maximise are functions 0x08 and
# 0x10 and decorations 0x20 and 0x40; resize and close are functions 0x02 and 0x20.
read -r _ functions decorations _ < <(xprop -id "$window" _MOTIF_WM_HINTS | sed 's/.*= //; s/,//g')
check "no minimise or maximise function" 0 $((functions & 0x18))
check "no minimise or maximise button" 0 $((decorations & 0x60))
check "resizable and closable" $((0x22)) $((functions & 0x22))

grey="128 128 128"
background="210 214 205"
check "Panel1 at its designed place" "$grey" "$(eventually "$grey" "$xprobe" pixel 100 60 "$window")"
pointer() { eventually "$1" "$xprobe" cursor; }
# Press in Panel1's middle and drag it 60 right and 100 down in small steps, as a hand would.
x=$((left + 33 + 80)); y=$((top + 34 + 31))
xdotool mousemove "$x" "$y"
sleep 0.3
arrow=$("$xprobe" cursor)
xdotool mousedown 1
size_all=$(cursor_changed "$xprobe" "$arrow") || fail "the pointer did not change on the press"
for step in $(seq 1 20); do xdotool mousemove $((x + step * 3)) $((y + step * 5)); done
check "size-all pointer while dragging" "$size_all" "$(pointer "$size_all")"
xdotool mouseup 1
check "normal pointer after the left release" "$arrow" "$(pointer "$arrow")"
check "Panel1 gone from its old place" "$background" "$(eventually "$background" "$xprobe" pixel 100 60 "$window")"
check "Panel1 at its new place" "$grey" "$(eventually "$grey" "$xprobe" pixel 220 150 "$window")"

# A right-button drag keeps the size-all pointer until the next left release.
x=$((left + 200)); y=$((top + 140))
xdotool mousemove "$x" "$y" mousedown 3 mousemove $((x + 5)) $((y + 5)) mouseup 3
sleep 0.3  # a wrong pointer would show by now, and stay
check "size-all pointer after a right-button release" "$size_all" "$(pointer "$size_all")"
xdotool click 1
check "normal pointer after the next left click" "$arrow" "$(pointer "$arrow")"

# Close while a drag is under way.
xdotool mousemove "$x" "$y" mousedown 1 mousemove $((x + 10)) $((y + 10))
close_window "$xprobe" "$window" "$pid"
status=0
wait "$pid" || status=$?
xdotool mouseup 1
check "exit status after a close request during a drag" 0 "$status"
finish
