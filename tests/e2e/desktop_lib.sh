# Sourced by the end-to-end tests: checks that count failures, waiting for a condition, and the
# program's window.
failures=0
# A step that fails outside a check stops the test; it says where, instead of ending unseen.
set -E
trap 'echo "FAIL: stopped at line $LINENO: $BASH_COMMAND"' ERR
fail() {  # fail <what>: a failed step that the test goes on after
  echo "FAIL: $1"
  failures=$((failures + 1))
}
check() {  # check <what> <expected> <actual>
  if [ "$2" = "$3" ]; then echo "ok: $1"; else fail "$1: expected '$2', got '$3'"; fi
}
check_near() {  # check_near <what> <expected> <actual>: within one pixel
  local difference=$(($3 - $2))
  if [ "${difference#-}" -le 1 ]; then echo "ok: $1"; else fail "$1: expected $2 (within 1), got $3"; fi
}
finish() {  # ends the test: failed when any check or step failed
  exit $((failures > 0))
}
# eventually <expected> <command...>: the command's output once it is the expected one, or its
# last output after 10 s; on a loaded machine the program may take a moment to catch up.
eventually() {
  local expected=$1 output=
  shift
  for _ in $(seq 1 100); do
    output=$("$@" 2>/dev/null || true)
    [ "$output" = "$expected" ] && break
    sleep 0.1
  done
  echo "$output"
}
# until_true <command...>: waits up to 20 s for the command to succeed.
until_true() {
  for _ in $(seq 1 200); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}
# ended_within <seconds> <pid>: whether the process ends within that time; its status is in
# $status afterwards. A process that hangs is killed so that the test goes on.
ended_within() {
  status=
  if timeout "$1" tail --pid="$2" -f /dev/null; then
    status=0
    wait "$2" || status=$?
    return 0
  fi
  kill -9 "$2" 2>/dev/null || true
  wait "$2" 2>/dev/null || true
  return 1
}
# expect_end <what> <pid>: the process ends within 10 s, with status 0.
expect_end() {
  if ended_within 10 "$2"; then check "$1: exit status" 0 "$status"; else fail "$1: the program did not end"; fi
}
# changed <from> <command...>: waits up to 10 s for the command's output to be another than the
# given one, and prints it; fails when it stays.
changed() {
  local from=$1 output
  shift
  for _ in $(seq 1 100); do
    output=$("$@" 2>/dev/null || true)
    [ "$output" != "$from" ] && { echo "$output"; return 0; }
    sleep 0.1
  done
  return 1
}
# cursor_changed <xprobe> <from>: the pointer's shape once it is another than the given one.
cursor_changed() { changed "$2" "$1" cursor; }
# form_window: the program's visible top-level window on the current X display. xdotool gives up
# when a window goes while it looks (Wine's helper windows come and go as a program starts): it
# looks again. When none shows within 20 s, it says on stderr which windows did and how the
# program's output ends, where the caller writes it to the file $program_log.
form_window() {
  local found deadline=$((SECONDS + 20))
  while [ "$SECONDS" -lt "$deadline" ]; do
    found=$(timeout $((deadline - SECONDS)) xdotool search --sync --onlyvisible --name '^Form1$' 2>/dev/null) || true
    [ -n "$found" ] && { echo "${found%%$'\n'*}"; return 0; }
    sleep 0.1
  done
  {
    echo "no window named Form1 showed within 20 s; the windows shown:"
    for found in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
      echo "  $(xdotool getwindowname "$found" 2>/dev/null)"
    done
    [ -z "${program_log:-}" ] || { echo "the program's output ends:"; tail -n 5 "$program_log"; }
  } >&2
  return 1
}
# geometry <window>: sets left, top, width and height of its client area on the screen.
geometry() {
  local info
  info=$(xwininfo -id "$1")
  left=$(echo "$info" | sed -n 's/^ *Absolute upper-left X: *//p')
  top=$(echo "$info" | sed -n 's/^ *Absolute upper-left Y: *//p')
  width=$(echo "$info" | sed -n 's/^ *Width: *//p')
  height=$(echo "$info" | sed -n 's/^ *Height: *//p')
}
# window_origin <window>: the top-left corner of its client area on the screen, as "x y".
window_origin() {
  xwininfo -id "$1" | sed -n 's/^ *Absolute upper-left [XY]: *//p' | paste -sd ' '
}
pointer_at() {  # the pointer's place on the screen as "x y"
  xdotool getmouselocation | sed 's/^x:\([0-9-]*\) y:\([0-9-]*\) .*/\1 \2/'
}
# moved_to <x> <y>: moves the pointer there and says where it is; repeated, it shows when a
# confinement has ended.
moved_to() {
  xdotool mousemove "$1" "$2"
  pointer_at
}
# start_window_manager <openbox|xfwm4|mutter|none>: starts it on the current display as a user
# does, and returns once it runs and has framed a window of its own (a manager says what it
# supports before it has finished starting): an xmessage, whose window is in $other_window.
# Those of a desktop read their settings over the session's bus, which a desktop session has.
start_window_manager() {
  case $1 in
    none) return 0 ;;
    openbox) openbox --sm-disable & ;;
    xfwm4) dbus-run-session -- xfwm4 --compositor=off & ;;
    mutter) dbus-run-session -- mutter --x11 --replace --sm-disable & ;;
    *) echo "unknown window manager: $1" >&2; exit 2 ;;
  esac >"$XDG_RUNTIME_DIR/manager.log" 2>&1
  # Running, and saying what it supports: the program asks it for the frame before showing.
  manager_running() {
    xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' &&
      xprop -root _NET_SUPPORTED | grep -q _NET_REQUEST_FRAME_EXTENTS
  }
  until_true manager_running || { echo "FAIL: $1 did not start"; cat "$XDG_RUNTIME_DIR/manager.log"; exit 1; }
  xmessage -geometry +0+0 -name other "another window" 2>/dev/null &
  other_window=$(timeout 20 xdotool search --sync --onlyvisible --classname '^other$' | head -n 1)
  until_true sh -c "xprop -id $other_window _NET_FRAME_EXTENTS | grep -q =" || { echo "FAIL: $1 framed no window"; exit 1; }
}
