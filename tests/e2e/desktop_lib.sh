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
# cursor_changed <xprobe> <from>: waits up to 10 s for the pointer's shape to be another than
# the given one, and prints it; fails when it stays.
cursor_changed() {
  local shape
  for _ in $(seq 1 100); do
    shape=$("$1" cursor)
    [ "$shape" != "$2" ] && { echo "$shape"; return 0; }
    sleep 0.1
  done
  return 1
}
# form_window: the program's visible top-level window on the current X display.
form_window() {
  timeout 20 xdotool search --sync --onlyvisible --name '^Form1$' | head -n 1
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
