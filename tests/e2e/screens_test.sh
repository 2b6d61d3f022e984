#!/usr/bin/env bash
# The program and the test tool on screens unlike the usual one: a screen smaller than the
# window, so that the window reaches past its edge, and a 16-bit screen. What the screen shows
# is read back exactly: the form's colours at 16 bits are their RGB565 values.
# Usage: screens_test.sh <moveform> <xprobe> (each case runs the script again with its fields)
set -euo pipefail
program=$1
xprobe=$2
. "$(dirname "$0")/../../scripts/xvfb.sh"
. "$(dirname "$0")/desktop_lib.sh"

# rgb565 <r> <g> <b>: the colour as a 16-bit screen holds it, read back at 8 bits a channel.
rgb565() {
  echo "$(( (($1 >> 3) * 255 + 15) / 31 )) $(( (($2 >> 2) * 255 + 31) / 63 )) $(( (($3 >> 3) * 255 + 15) / 31 ))"
}

grey="128 128 128"
face="210 214 205"
# screen        depth  Panel1's grey       the form's background   a point past the screen's edge
cases=(
  "320x240x24   24     $grey               $face                   330 370"
  "1024x768x16  16     $(rgb565 $grey)     $(rgb565 $face)         -"
)

# run_case <screen> <depth> <grey r g b> <background r g b> <past x y | ->: on a server of its
# own; fails when a check does or the program does not end cleanly.
run_case() {
  local screen=$1 depth=$2 grey="$3 $4 $5" background="$6 $7 $8" past_x=$9 past_y=${10:-}
  start_xvfb "$screen"
  "$program" &
  local pid=$!
  local window
  window=$(form_window)
  check "$screen: depth of the screen" "$depth" "$(xdpyinfo | sed -n 's/^ *depth of root window: *\([0-9]*\) planes/\1/p')"
  # The first frame follows the mapping; the panel's grey shows once it is painted.
  check "$screen: Panel1's grey" "$grey" "$(eventually "$grey" "$xprobe" pixel 100 60 "$window")"
  check "$screen: the form's background" "$background" "$("$xprobe" pixel 20 20 "$window" 2>&1)"
  local shot=$XDG_RUNTIME_DIR/shot.png
  "$xprobe" shot "$shot" "$window" || true
  check "$screen: a screenshot of the whole window" "PNG image data, 334 x 374" "$(file -b "$shot" | cut -d, -f1,2)"
  if [ "$past_x" != - ]; then
    check "$screen: a point past the screen's edge" "xprobe: $past_x,$past_y of the window is past the screen's edge" \
      "$("$xprobe" pixel "$past_x" "$past_y" "$window" 2>&1 || true)"
  fi
  close_window "$xprobe" "$window" "$pid"
  wait "$pid"
}

if [ $# -gt 2 ]; then
  run_case "${@:3}"
  finish
fi
status=0
for case in "${cases[@]}"; do
  # A process of its own for each case, where -e holds: in a subshell left of || it would not.
  # shellcheck disable=SC2086  # the case's fields are its arguments
  "$0" "$program" "$xprobe" $case || status=1
done
exit $status
