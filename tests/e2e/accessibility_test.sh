#!/usr/bin/env bash
# The built program on a real X server with the desktop's accessibility bus, read as a screen
# reader reads it: the controls' names and roles, the chart's title and values against the bars
# it drew, the check-list box after Tab and Space from the keyboard, and the chart's extents after
# a drag. Runs inside its own D-Bus session, which starts the accessibility bus on demand.
set -euo pipefail
if [ -z "${MOVEFORM_IN_DBUS_SESSION:-}" ]; then
  MOVEFORM_IN_DBUS_SESSION=1 exec dbus-run-session -- "$0" "$@" 2> >(grep -v 'Failed to set fd limit\|Activating service\|Successfully activated\|SpiRegistry daemon' >&2)
fi
program=$1
xprobe=$2
checker="/usr/bin/python3 $(dirname "$0")/check_accessible.py $xprobe"
. "$(dirname "$0")/../../scripts/xvfb.sh"
start_xvfb 1024x768x24
runtime=$(mktemp -d)
export XDG_RUNTIME_DIR=$runtime
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

failures=0
"$program" &
pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Form1$' | head -n 1)
$checker start || failures=$((failures + 1))

# Tab from the first tab stop (Button1) to BitBtn1, then to the check-list box, whose first item
# Space then checks.
xdotool windowfocus --sync "$window" key Tab key Tab key space
$checker keyboard || failures=$((failures + 1))

# Drag the chart 40 pixels right by a point left of its bars.
eval "$(xdotool getwindowgeometry --shell "$window")"
x=$((X + 33 + 10)); y=$((Y + 223 + 10))
xdotool mousemove "$x" "$y" mousedown 1
for step in $(seq 1 10); do xdotool mousemove $((x + step * 4)) "$y"; done
xdotool mouseup 1
$checker moved || failures=$((failures + 1))

close_window "$xprobe" "$window" "$pid"
wait "$pid" || failures=$((failures + 1))
rm -rf "$runtime"
[ "$failures" -eq 0 ]
