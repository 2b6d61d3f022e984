#!/usr/bin/env bash
# A screen reader that answers late, as on a busy machine, still keeps the keys it takes and gets
# the others in order: a keyboard listener on the accessibility bus answers each key after half a
# second, taking Right and passing the others. An arrow moves the focus along the controls, so
# from BitBtn1 Right must leave the focus where it is, even once the listener has answered, and
# the Left after it must go on from there. Every key, the first one after a listener appears too,
# waits for the program's own long wait, not Qt's short one, which says on stderr when it runs out.
# The reader is told the modifiers as the X server holds them: Super is Mod4, and Caps Lock counts.
set -euo pipefail
. "$(dirname "$0")/accessibility_session.sh"
enter_accessibility_session "$0" "$@"
program=$1
here=$(dirname "$0")
. "$here/desktop_lib.sh"
focused() { /usr/bin/python3 "$here/focused_control.py" "$(basename "$program")"; }
program_log=$XDG_RUNTIME_DIR/program.log
listener_log=$XDG_RUNTIME_DIR/listener.log
start_listener() {  # waits until a new listener listens; it is $listener
  /usr/bin/python3 "$here/slow_key_listener.py" >"$listener_log" 2>&1 &
  listener=$!
  until_true grep -q listening "$listener_log" || fail "the listener did not start"
}
answered() {  # answered <key>: waits until the listener has answered the key's release, and its press
  until_true grep -qx "released $1" "$listener_log" || { fail "the listener did not answer $1"; return; }
  grep -qx "pressed $1" "$listener_log" || fail "the listener was not offered $1 pressed"
}

env -u QT_LINUX_ACCESSIBILITY_ALWAYS_ON "$program" 2>"$program_log" &
pid=$!
window=$(form_window)
start_listener
xdotool windowfocus --sync "$window" key Tab
check "Tab, answered late, reaches the program" BitBtn1 "$(eventually BitBtn1 focused)"
answered Tab
xdotool key Right
answered Right
check "the key the reader took stays with it" BitBtn1 "$(focused)"
xdotool key Left
check "the key after it goes on from where the focus was" Button1 "$(eventually Button1 focused)"

# A reader started again finds the program holding keys without one.
kill "$listener"
wait "$listener" || true
xdotool key Right
check "without a reader, Right reaches the program" BitBtn1 "$(eventually BitBtn1 focused)"
start_listener
xdotool key Tab
check "the first key for the new reader reaches the program" CheckListBox1 "$(eventually CheckListBox1 focused)"
answered Tab
xdotool key Caps_Lock super+Tab Caps_Lock
offered_tab() { grep "^Tab " "$listener_log" | tail -1; }
check "Tab with Super held and Caps Lock on" "Tab 66" "$(eventually "Tab 66" offered_tab)"
kill "$listener"

close_window "$2" "$window" "$pid"
wait "$pid" || fail "exit status after the close: $?"
check "nothing said on standard error" "" "$(cat "$program_log")"
finish
