#!/usr/bin/env bash
# Where the program's window first opens, frame included, on desktops unlike the usual one: two
# monitors side by side (a smaller one left, the primary one right, as RandR monitors on one
# Xvfb screen) and scale factors, each under a window manager or none. The whole frame must be
# centred on the primary monitor within one device pixel.
# Usage: placement_test.sh <none|openbox|xfwm4|mutter> <one|two> <QT_SCALE_FACTOR|-> <QT_SCREEN_SCALE_FACTORS|->
#        <moveform> <xprobe>
set -euo pipefail
manager=$1
monitors=$2
factor=$3
screen_factors=$4
program=$5
xprobe=$6
here=$(dirname "$0")
. "$here/../../scripts/xvfb.sh"
. "$here/desktop_lib.sh"
if [ "$monitors" = two ]; then
  start_xvfb 3200x1080x24
  xrandr --setmonitor left 1280/339x1024/271+0+0 none
  xrandr --setmonitor '*right' 1920/508x1080/286+1280+0 screen
  primary_left=1280 primary_top=0 primary_width=1920 primary_height=1080
else
  start_xvfb 1920x1080x24
  primary_left=0 primary_top=0 primary_width=1920 primary_height=1080
fi
start_window_manager "$manager"

[ "$factor" = - ] || export QT_SCALE_FACTOR=$factor
[ "$screen_factors" = - ] || export QT_SCREEN_SCALE_FACTORS=$screen_factors
"$program" &
pid=$!
window=$(form_window)
# A point inside Panel1, clear of its caption, at every scale up to 2.
check "Panel1 painted" "128 128 128" "$(eventually "128 128 128" "$xprobe" pixel 76 76 "$window")"
geometry "$window"
frame_left=0 frame_right=0 frame_top=0 frame_bottom=0
if [ "$manager" != none ]; then
  until_true sh -c "xprop -id $window _NET_FRAME_EXTENTS | grep -q =" || fail "no _NET_FRAME_EXTENTS on the window"
  read -r frame_left frame_right frame_top frame_bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
fi
# centred <what> <frame's near edge> <frame's size> <monitor's edge> <monitor's size>: within one
# device pixel of the exact middle, compared doubled so that a half pixel counts.
centred() {
  local off=$((2 * $2 - (2 * $4 + $5 - $3)))
  if [ "${off#-}" -le 2 ]; then echo "ok: $1"; else fail "$1: the frame's edge is at $2, the middle is at $(( $4 + ($5 - $3) / 2 ))"; fi
}
centred "frame centred across the primary monitor" $((left - frame_left)) $((width + frame_left + frame_right)) "$primary_left" "$primary_width"
centred "frame centred down the primary monitor" $((top - frame_top)) $((height + frame_top + frame_bottom)) "$primary_top" "$primary_height"

"$xprobe" close "$window"
expect_end "a close" "$pid"
finish
