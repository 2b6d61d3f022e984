#!/usr/bin/env bash
# A screen reader that answers late, as on a busy machine, still keeps the keys it takes and gets
# the others in order: a keyboard listener on the accessibility bus answers each key after half a
# second, taking Right and passing Tab. From BitBtn1, Right must not reach the program (an arrow
# would move the focus on) and the Tab after it must: the focus ends on the list. The reader is
# told the modifiers as the X server holds them: Super is Mod4, and Caps Lock counts.
set -euo pipefail
. "$(dirname "$0")/accessibility_session.sh"
enter_accessibility_session "$0" "$@"
program=$1
here=$(dirname "$0")
. "$here/desktop_lib.sh"
focused() { /usr/bin/python3 "$here/focused_control.py" "$(basename "$program")"; }

env -u QT_LINUX_ACCESSIBILITY_ALWAYS_ON "$program" &
pid=$!
window=$(form_window)
/usr/bin/python3 "$here/slow_key_listener.py" >"$XDG_RUNTIME_DIR/listener.log" 2>&1 &
until_true grep -q listening "$XDG_RUNTIME_DIR/listener.log" || fail "the listener did not start"
xdotool windowfocus --sync "$window" key Tab
check "Tab, answered late, reaches the program" BitBtn1 "$(eventually BitBtn1 focused)"
xdotool key Right key Tab
check "the key the reader took stays with it, the next one passes" CheckListBox1 "$(eventually CheckListBox1 focused)"
xdotool key Caps_Lock super+Tab Caps_Lock
offered_tab() { grep "^Tab " "$XDG_RUNTIME_DIR/listener.log" | tail -1; }
check "Tab with Super held and Caps Lock on" "Tab 66" "$(eventually "Tab 66" offered_tab)"

close_window "$2" "$window" "$pid"
wait "$pid" || fail "exit status after the close: $?"
finish
