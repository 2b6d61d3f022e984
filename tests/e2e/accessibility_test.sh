#!/usr/bin/env bash
# The built program on a real X server with the desktop's accessibility bus, read as a screen
# reader reads it: the controls' names and roles, the chart's title and values against the bars
# it drew, the check-list box after Tab and Space from the keyboard, the move menu, and the
# chart's extents after a drag. Runs inside its own D-Bus session, which starts the accessibility bus on demand.
set -euo pipefail
. "$(dirname "$0")/accessibility_session.sh"
enter_accessibility_session "$0" "$@"
program=$1
xprobe=$2
. "$(dirname "$0")/desktop_lib.sh"
checker() { /usr/bin/python3 "$(dirname "$0")/check_accessible.py" "$xprobe" "$@"; }

"$program" &
pid=$!
window=$(form_window)
checker start || fail "the tree at start"

# Tab from the first tab stop (Button1) to BitBtn1, then to the check-list box, whose first item
# Space then checks.
xdotool windowfocus --sync "$window" key Tab key Tab key space
checker keyboard || fail "the tree after Tab, Tab, Space"

# The move menu, opened from the keyboard over the focused list, closed again without a move.
checker menu || fail "the move menu"

# Drag the chart 40 pixels right by a point left of its bars.
geometry "$window"
x=$((left + 33 + 10)); y=$((top + 223 + 10))
xdotool mousemove "$x" "$y" mousedown 1
for step in $(seq 1 10); do xdotool mousemove $((x + step * 4)) "$y"; done
xdotool mouseup 1
checker moved || fail "the tree after the chart moved"

close_window "$xprobe" "$window" "$pid"
wait "$pid" || fail "exit status after the close: $?"
finish
