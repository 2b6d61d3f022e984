#!/usr/bin/env bash
# A close request ends moveform.exe under Wine, with status 0, after Alt was used during a drag of
# Panel1, again and again. An Alt pressed and released alone opens the form's keyboard menu, a
# modal loop of its own, inside the move loop when it comes during the move.
# Usage: alt_close_test.sh <xprobe> <moveform.exe> <the Wine prefix of its build tree> [rounds]
set -euo pipefail
xprobe=$1
program=$2
rounds=${4:-8}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../scripts/xvfb.sh"
. "$here/../e2e/desktop_lib.sh"
. "$here/../../scripts/wine_lib.sh"
start_xvfb 1024x768x24
use_own_wine_prefix "$3"
wine_setting 'HKCU\Software\Wine\X11 Driver' Managed N
program_log=$PRIVATE_RUNTIME_DIR/wine.log

point() { xdotool mousemove $((left + ox + $1)) $((top + oy + $2)); }
drag_steps() {  # drag_steps <first> <last>: Panel1, pressed at 60 80, moved on
  for step in $(seq "$1" "$2"); do point $((60 + step * 5)) $((80 + step * 3)); done
}

# Each gesture leaves the button released, or releases it after the close with release_after.
held() {  # Alt held from before the press, released before the button
  xdotool keydown alt mousedown 1
  drag_steps 1 8
  xdotool keyup alt mouseup 1
}
tapped() {  # Alt pressed and released during the move
  xdotool mousedown 1
  drag_steps 1 4
  xdotool key alt
  drag_steps 5 8
  xdotool mouseup 1
}
tapped_held() {  # the same, closed while the button is still down
  xdotool mousedown 1
  drag_steps 1 4
  xdotool key alt
  drag_steps 5 8
  release_after=yes
}

for gesture in held tapped tapped_held; do
  ended=0
  for round in $(seq 1 "$rounds"); do
    "$WINE" "$program" >"$program_log" 2>&1 &
    pid=$!
    window=$(form_window)
    geometry "$window"
    ox=$(((width - 334) / 2))
    oy=$((height - 374 - ox))
    eventually "128 128 128" "$xprobe" pixel $((45 + ox)) $((45 + oy)) "$window" >/dev/null
    point 60 80
    release_after=
    "$gesture"
    "$xprobe" close "$window"
    if ended_within 10 "$pid" && [ "$status" = 0 ]; then
      ended=$((ended + 1))
    else
      echo "round $round of $gesture: ${status:+exit status $status}${status:-the program did not end}"
    fi
    [ -z "$release_after" ] || xdotool mouseup 1
  done
  check "$gesture: every close ended the program" "$rounds" "$ended"
done
finish
