#!/usr/bin/env bash
# The built program at a scale factor (QT_SCALE_FACTOR) on Xvfb: the window has the scaled size,
# the scroll box's and the panel's frames are whole on every side (from the background, through
# frame pixels, straight into the control's inside, with no gap and no other colour), and a real
# drag moves Panel1 by the pointer's distance in screen pixels.
# Usage: scaled_test.sh <factor> <moveform> <xprobe>
set -euo pipefail
factor=$1
program=$2
xprobe=$3
here=$(dirname "$0")
. "$here/../../scripts/xvfb.sh"
. "$here/desktop_lib.sh"
start_xvfb 1280x1024x24
work=$XDG_RUNTIME_DIR

scaled() { awk -v v="$1" -v f="$factor" 'BEGIN { printf "%d", v * f + 0.5 }'; }  # logical to screen pixels, rounded
QT_SCALE_FACTOR=$factor "$program" &
pid=$!
window=$(form_window)
grey="128 128 128" white="255 255 255" background="210 214 205"
check "Panel1 painted" "$grey" "$(eventually "$grey" "$xprobe" pixel "$(scaled 100)" "$(scaled 60)" "$window")"
geometry "$window"
check "scaled client size" "$(scaled 334) $(scaled 374)" "$width $height"

# classify <colour> <frame colour> <inside colour>: one letter per pixel.
classify() {
  case $1 in "$background") echo b ;; "$2") echo f ;; "$3") echo i ;; *) echo "?($1)" ;; esac
}
# crossing <frame colour> <inside colour> <x> <y> <dx> <dy>: six pixels from two outside the edge
# inwards, as letters.
crossing() {
  local x=$3 y=$4 letters=
  for _ in 1 2 3 4 5 6; do
    letters+=$(classify "$("$xprobe" pixel "$x" "$y" "$window")" "$1" "$2")
    x=$((x + $5)) y=$((y + $6))
  done
  echo "$letters"
}
# side_whole <frame colour> <inside colour> <x> <y> <dx> <dy>: "yes" when the crossing runs from
# the background through the frame into the inside, else the crossing's letters.
side_whole() {
  local letters
  letters=$(crossing "$@")
  [[ $letters =~ ^b*f+i+$ ]] && echo yes || echo "$letters"
}
# check_frame <name> <left> <top> <width> <height> <top-left colour> <bottom-right colour> <inside>
check_frame() {
  local name=$1 x0 y0 x1 y1 along
  x0=$(scaled "$2") y0=$(scaled "$3") x1=$(scaled $(($2 + $4))) y1=$(scaled $(($3 + $5)))
  for fraction in 1 2 3; do
    along=$((x0 + (x1 - x0) * fraction / 4))
    check "$name top side whole at $fraction/4" yes "$(side_whole "$6" "$8" "$along" $((y0 - 2)) 0 1)"
    check "$name bottom side whole at $fraction/4" yes "$(side_whole "$7" "$8" "$along" $((y1 + 2)) 0 -1)"
    along=$((y0 + (y1 - y0) * fraction / 4))
    check "$name left side whole at $fraction/4" yes "$(side_whole "$6" "$8" $((x0 - 2)) "$along" 1 0)"
    check "$name right side whole at $fraction/4" yes "$(side_whole "$7" "$8" $((x1 + 2)) "$along" -1 0)"
  done
}
outline="162 165 158"
check_frame ScrollBox1 34 99 158 75 "$outline" "$outline" "$white"
check_frame Panel1 33 34 161 63 "$white" "159 159 159" "$grey"

# first_change <x> <y> <dx> <dy>: how many steps from the point until the colour is no longer
# the background.
first_change() {
  local x=$1 y=$2
  for step in $(seq 0 40); do
    [ "$("$xprobe" pixel "$x" "$y" "$window")" != "$background" ] && { echo "$step"; return; }
    x=$((x + $3)) y=$((y + $4))
  done
  echo none
}
# The column runs between the two buttons above the panel.
mid_row=$(scaled 65) mid_column=$(scaled 114)
from_x=$(($(scaled 33) - 10)) from_y=$(($(scaled 34) - 10))
left_edge=$(first_change "$from_x" "$mid_row" 1 0)
top_edge=$(first_change "$mid_column" "$from_y" 0 1)
# A drag of 120 right and 30 down in screen pixels, clear of the other controls.
x=$((left + $(scaled 110))) y=$((top + mid_row))
xdotool mousemove "$x" "$y" mousedown 1
for step in $(seq 1 12); do xdotool mousemove $((x + step * 10)) $((y + step * 30 / 12)); done
xdotool mouseup 1
check "Panel1 gone from its old left edge" "$background" "$(eventually "$background" "$xprobe" pixel $((from_x + left_edge + 2)) "$(scaled 40)" "$window")"
moved_left=$(first_change $((from_x + 120)) $((mid_row + 30)) 1 0)
moved_top=$(first_change $((mid_column + 120)) $((from_y + 30)) 0 1)
check_near "Panel1's left edge moved by the pointer's 120 pixels" "$left_edge" "$moved_left"
check_near "Panel1's top edge moved by the pointer's 30 pixels" "$top_edge" "$moved_top"

"$xprobe" close "$window"
expect_end "a close" "$pid"
finish
