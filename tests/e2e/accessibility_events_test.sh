#!/usr/bin/env bash
# Assistive technology is told of every change of the chart through the real accessibility bus:
# the program's real form, changed by commands, watched by a listening pyatspi script.
set -euo pipefail
. "$(dirname "$0")/accessibility_session.sh"
enter_accessibility_session "$0" "$@"
/usr/bin/python3 "$(dirname "$0")/check_accessible_events.py" "$1"
