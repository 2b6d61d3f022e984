#!/usr/bin/env bash
set -euo pipefail
. "$(dirname "$0")/accessibility_session.sh"
enter_accessibility_session "$0" "$@"
unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON
. "$(dirname "$0")/desktop_lib.sh"
"$1" & pid=$!
window=$(form_window)
sleep 1
status() { dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.GetAll string:org.a11y.Status | grep -A1 string | tr -s ' \n' ' '; echo; }
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress | tail -1
sleep 2
status
apps() { /usr/bin/python3 -c '
import pyatspi
d=pyatspi.Registry.getDesktop(0)
print("apps:", [d.getChildAtIndex(i).name for i in range(d.childCount)])'; }
apps; status
sleep 2; apps
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:${2:-IsEnabled} variant:boolean:true >/dev/null
status
sleep 2
apps
kill $pid
