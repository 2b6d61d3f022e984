#!/usr/bin/env bash
# The built program on a real Wayland compositor, sway, run nested on Xvfb with its X11 backend
# (as an unprivileged user when the test runs as root: sway refuses root). X11 is chosen when
# both X11 and Wayland are offered, unless the user says otherwise in QT_QPA_PLATFORM; on
# Wayland the window appears, a real drag moves Panel1 and so does the keyboard, through the move
# menu, and twenty closes by the compositor in a row, each after a drag, all end the program with
# status 0, and it says nothing on standard error.
# Usage: wayland_test.sh <moveform> <xprobe>
set -euo pipefail
program=$1
xprobe=$2
here=$(dirname "$0")
. "$here/../../scripts/xvfb.sh"
. "$here/desktop_lib.sh"
start_xvfb 1024x768x24
work=$XDG_RUNTIME_DIR
runtime=$(mktemp -d)
at_exit 'rm -rf "$runtime"'
x11_display=$DISPLAY
# In the sanitizer build: the EGL driver is unloaded before the leak report, so only a full
# unwind of what it leaves behind reaches a library the suppressions name; an abort prints
# where it came from.
[ -z "${ASAN_OPTIONS:-}" ] || export ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=0:handle_abort=1"

cat >"$runtime/config" <<'CONFIG'
xwayland disable
default_border normal
for_window [title="^Form1$"] floating enable
CONFIG
chmod 644 "$runtime/config"
# The compositor's home is its runtime folder too: what it writes goes with the folder.
compositor=(env -i PATH=/usr/bin:/bin DISPLAY="$x11_display" XDG_RUNTIME_DIR="$runtime" HOME="$runtime"
            WLR_BACKENDS=x11 WLR_RENDERER=pixman sway -c "$runtime/config")
if [ "$(id -u)" -eq 0 ]; then
  id moveform-test >/dev/null 2>&1 || { echo "FAIL: no user moveform-test to run sway as (scripts/setup.sh test makes it)"; exit 1; }
  chown moveform-test "$runtime"
  compositor=(runuser -u moveform-test -- "${compositor[@]}")
fi
chmod 700 "$runtime"
"${compositor[@]}" >"$work/sway.log" 2>&1 &
socket_ready() { compgen -G "$runtime/wayland-*[0-9]" && compgen -G "$runtime/sway-ipc.*.sock"; }
until_true socket_ready || { echo "FAIL: sway did not start"; cat "$work/sway.log"; exit 1; }
wayland_display=$(compgen -G "$runtime/wayland-*[0-9]" | head -n 1)
SWAYSOCK=$(compgen -G "$runtime/sway-ipc.*.sock" | head -n 1)
export SWAYSOCK

on_wayland() { swaymsg -t get_tree | grep -q '"name": "Form1"'; }
on_x11() { DISPLAY=$x11_display xdotool search --onlyvisible --name '^Form1$'; }
# start_program <environment settings...>: starts it, in the background, as $pid.
start_program() {
  echo "--- started with $*" >>"$work/program.log"
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$program" 2>>"$work/program.log" &
  pid=$!
}

# The platform chosen: <case> | <settings> | <where the window must appear>
while IFS='|' read -r name settings platform; do
  read -ra settings <<<"${settings//@x11@/$x11_display}"
  settings=("${settings[@]//@wayland@/$wayland_display}")
  start_program "${settings[@]}"
  if [ "$platform" = x11 ]; then
    window=$(DISPLAY=$x11_display form_window)
    check "$name: the window is on X11" yes "$([ -n "$window" ] && echo yes || echo no)"
    check "$name: not on Wayland" no "$(on_wayland && echo yes || echo no)"
    "$xprobe" close "$window"
  else
    until_true on_wayland || true
    check "$name: the window is on Wayland" yes "$(on_wayland && echo yes || echo no)"
    check "$name: not on X11" "" "$(on_x11 || true)"
    swaymsg '[title="^Form1$"] kill' >/dev/null
  fi
  expect_end "$name" "$pid"
done <<'TABLE'
both offered|DISPLAY=@x11@ WAYLAND_DISPLAY=@wayland@|x11
both offered, the user chooses Wayland|DISPLAY=@x11@ WAYLAND_DISPLAY=@wayland@ QT_QPA_PLATFORM=wayland|wayland
Wayland only|WAYLAND_DISPLAY=@wayland@|wayland
TABLE

# The form's client area on the screen, from the compositor's tree and its output's window.
client_origin() {
  local output_x output_y
  read -r output_x output_y < <(window_origin "$sway_output")
  swaymsg -t get_tree | /usr/bin/python3 -c '
import json, sys
def find(node):
    if node.get("name") == "Form1":
        return node
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        found = find(child)
        if found:
            return found
form = find(json.load(sys.stdin))
print(form["rect"]["x"] + form["window_rect"]["x"] + int(sys.argv[1]), form["rect"]["y"] + form["window_rect"]["y"] + int(sys.argv[2]))
' "$output_x" "$output_y"
}
export DISPLAY=$x11_display
# The compositor's output is a window of its own on the X server, the largest there; it has no name.
output_window() {
  xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) .*)  *\([0-9]*\)x\([0-9]*\)+.*/\2 \3 \1/p' |
    awk '{ print $1 * $2, $3 }' | sort -n | tail -n 1 | cut -d' ' -f2
}
sway_output=$(output_window)
grey="128 128 128" background="210 214 205"
# drag_panel <dx> <dy>: a real drag of Panel1 from its middle.
drag_panel() {
  local x y
  read -r x y < <(client_origin) || { echo "no window to drag in"; return 1; }
  x=$((x + 33 + 80)) y=$((y + 34 + 31))
  xdotool mousemove "$x" "$y" mousedown 1
  for step in $(seq 1 10); do xdotool mousemove $((x + $1 * step / 10)) $((y + $2 * step / 10)); done
  xdotool mouseup 1
}
# form_pixel <x> <y>: the colour at a point of the form's client area.
form_pixel() {
  local x y
  read -r x y < <(client_origin)
  "$xprobe" pixel $((x + $1)) $((y + $2))
}

start_program WAYLAND_DISPLAY="$wayland_display"
until_true client_origin || true
check "Panel1 painted on Wayland" "$grey" "$(eventually "$grey" form_pixel 100 60)"
drag_panel 60 100 || fail "the drag on Wayland"
check "Panel1 gone from its old place" "$background" "$(eventually "$background" form_pixel 100 60)"
check "Panel1 at its new place" "$grey" "$(eventually "$grey" form_pixel 220 150)"
# Then from the keyboard, through the move menu: Panel1 two steps right and one down.
xdotool key --delay 200 Menu Home Return Right Right Down Return
check "keyboard move: Panel1 gone from above" "$background" "$(eventually "$background" form_pixel 250 136)"
check "keyboard move: Panel1 further right" "$grey" "$(eventually "$grey" form_pixel 262 200)"
swaymsg '[title="^Form1$"] kill' >/dev/null
expect_end "close after a drag" "$pid"

# Twenty closes in a row, each after a drag; the toolkit's Wayland teardown used to hang now and then.
failed_rounds=0
for round in $(seq 1 20); do
  start_program WAYLAND_DISPLAY="$wayland_display"
  if ! until_true client_origin; then
    echo "FAIL: round $round: the window did not appear"
    failed_rounds=$((failed_rounds + 1))
    kill "$pid" 2>/dev/null || true
    continue
  fi
  eventually "$grey" form_pixel 100 60 >/dev/null
  drag_panel 20 10 || failed_rounds=$((failed_rounds + 1))
  swaymsg '[title="^Form1$"] kill' >/dev/null
  if ! ended_within 10 "$pid" || [ "$status" != 0 ]; then
    echo "FAIL: round $round: the program did not end with status 0 (status '$status')"
    failed_rounds=$((failed_rounds + 1))
  fi
done
check "twenty closes on Wayland, each ending the program" 0 "$failed_rounds"
# A Wayland client that asks for what Wayland cannot do hears about it on standard error.
check "nothing said on standard error over every run" "" "$({ grep -v '^--- started with ' "$work/program.log" || true; } | sort | uniq -c)"
# The log goes with the runtime folder; what the program said is the evidence a failure needs.
if [ "$failures" -gt 0 ] && [ -s "$work/program.log" ]; then
  echo "the program's output, every run in turn:"
  cat "$work/program.log"
fi
finish
