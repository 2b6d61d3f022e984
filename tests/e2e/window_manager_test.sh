#!/usr/bin/env bash
# The built program under a real X11 window manager on Xvfb, driven by xdotool: the framed window
# is centred on the screen from the first frame, Panel1 follows a real drag, the pointer stays
# inside the form's client area during a move (also one started with the right button) and goes
# free when the move ends, also by Escape or by another window taking the focus; Escape
# puts the control back, Alt+drag belongs to the window managers that take it, and the window
# manager's own close request ends the program with status 0.
# Usage: window_manager_test.sh <openbox|xfwm4|mutter> <moveform> <xprobe>
set -euo pipefail
manager=$1
program=$2
xprobe=$3
here=$(dirname "$0")
. "$here/../../scripts/xvfb.sh"
. "$here/desktop_lib.sh"
start_xvfb 1024x768x24
work=$XDG_RUNTIME_DIR
screen_width=1024 screen_height=768

start_window_manager "$manager"
# Whether it takes Alt+drag for moving whole windows; GNOME's own modifier for that is Super.
case $manager in mutter) alt_moves_window=no ;; *) alt_moves_window=yes ;; esac
# Whether it offers minimise and maximise although the window's Motif hints leave both out:
# openbox does, whatever a normal window with a sizeable border asks.
case $manager in openbox) offers_minimise=yes ;; *) offers_minimise=no ;; esac

"$program" 2>"$work/program.log" &
pid=$!
window=$(form_window)
# The first place the window is seen at, before anything is painted in it.
geometry "$window"
first_place="$left $top"
grey="128 128 128"
background="210 214 205"
# Read from what the window holds: mutter may show a new window black until it next changes.
check "Panel1 painted" "$grey" "$(eventually "$grey" "$xprobe" drawn 100 60 "$window")"
geometry "$window"
check "no jump after the first frame" "$first_place" "$left $top"
check "client size" "334 374" "$width $height"
until_true sh -c "xprop -id $window _NET_FRAME_EXTENTS | grep -q =" || fail "no _NET_FRAME_EXTENTS on the window"
read -r frame_left frame_right frame_top frame_bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
check "a frame around the window" yes "$([ $((frame_top)) -gt 0 ] && echo yes || echo no)"
outer_width=$((width + frame_left + frame_right))
outer_height=$((height + frame_top + frame_bottom))
check_near "frame centred left" $(((screen_width - outer_width) / 2)) $((left - frame_left))
check_near "frame centred top" $(((screen_height - outer_height) / 2)) $((top - frame_top))
# Motif functions resize, move and close; decorations border, resize handles, title and menu.
check "Motif hints without minimise and maximise" "0x3, 0x26, 0x1e" \
  "$(xprop -id "$window" _MOTIF_WM_HINTS | sed -n 's/.* = \(0x3, 0x[0-9a-f]*, 0x[0-9a-f]*\),.*/\1/p')"
allowed=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS)
for action in MINIMIZE MAXIMIZE_HORZ MAXIMIZE_VERT; do
  check "$manager offers $action" "$offers_minimise" "$(grep -q "_NET_WM_ACTION_$action" <<<"$allowed" && echo yes || echo no)"
done

arrow=$("$xprobe" cursor)
panel_x=$((left + 33 + 80)) panel_y=$((top + 34 + 31))
# drag_to <x> <y>: moves the pointer there in small steps, as a hand would.
drag_to() {
  local from_x from_y
  read -r from_x from_y < <(pointer_at)
  for step in $(seq 1 10); do
    xdotool mousemove $((from_x + ($1 - from_x) * step / 10)) $((from_y + ($2 - from_y) * step / 10))
  done
}
wait_for_size_all() { cursor_changed "$xprobe" "$arrow" >/dev/null; }

# A left-button drag of Panel1, 60 right and 100 down.
xdotool mousemove "$panel_x" "$panel_y" mousedown 1
wait_for_size_all || fail "no size-all pointer on the press"
drag_to $((panel_x + 60)) $((panel_y + 100))
xdotool mouseup 1
check "normal pointer after the release" "$arrow" "$(eventually "$arrow" "$xprobe" cursor)"
check "Panel1 gone from its old place" "$background" "$(eventually "$background" "$xprobe" pixel 100 60 "$window")"
check "Panel1 at its new place" "$grey" "$(eventually "$grey" "$xprobe" pixel 220 150 "$window")"
# Where Panel1 is now, clear of the scroll box it has gone under.
panel_x=$((left + 230)) panel_y=$((top + 160))

# The pointer is held inside the client area during a move, whichever button started it, and
# goes free when the move ends.
for button in 1 3; do
  xdotool mousemove "$panel_x" "$panel_y" mousedown "$button"
  wait_for_size_all || fail "no size-all pointer on a press of button $button"
  [ "$button" = 1 ] || xdotool mouseup "$button"
  drag_to $((screen_width - 1)) $((screen_height - 1))
  check "pointer held at the client area's corner (button $button)" "$((left + width - 1)) $((top + height - 1))" "$(eventually "$((left + width - 1)) $((top + height - 1))" pointer_at)"
  drag_to 0 0
  check "pointer held at the client area's origin (button $button)" "$left $top" "$(eventually "$left $top" pointer_at)"
  drag_to "$panel_x" "$panel_y"
  [ "$button" = 1 ] && xdotool mouseup 1 || xdotool click 1
  check "normal pointer after the move (button $button)" "$arrow" "$(eventually "$arrow" "$xprobe" cursor)"
  check "pointer free after the move (button $button)" "5 5" "$(eventually "5 5" moved_to 5 5)"
done

# Escape puts Panel1 back and frees the pointer.
xdotool mousemove "$panel_x" "$panel_y" mousedown 1
wait_for_size_all || fail "no size-all pointer on the press before Escape"
drag_to $((panel_x + 100)) $((panel_y - 50))
xdotool key Escape
check "Panel1 back at its place after Escape" "$grey" "$(eventually "$grey" "$xprobe" pixel 220 150 "$window")"
xdotool mouseup 1
check "pointer free after Escape" "5 5" "$(eventually "5 5" moved_to 5 5)"

# Alt+drag: the window managers that move whole windows with it get the press first.
xdotool mousemove "$panel_x" "$panel_y" keydown alt mousedown 1
drag_to $((panel_x + 40)) $((panel_y + 30))
xdotool mouseup 1 keyup alt
if [ "$alt_moves_window" = yes ]; then
  check "Alt+drag moves the whole window" "$((left + 40)) $((top + 30))" "$(eventually "$((left + 40)) $((top + 30))" window_origin "$window")"
else
  check "Alt+drag moves Panel1" "$grey" "$(eventually "$grey" "$xprobe" pixel 260 180 "$window")"
fi

# Another window taking the focus ends the move and frees the pointer.
xdotool windowactivate --sync "$window"
read -r panel_x panel_y < <(pointer_at)
xdotool mousedown 1
wait_for_size_all || fail "no size-all pointer on the press before the focus moves"
drag_to $((panel_x + 20)) $((panel_y + 10))
xdotool windowactivate "$other_window"
check "pointer free once the focus has gone" "5 5" "$(eventually "5 5" moved_to 5 5)"
xdotool mouseup 1
kill %xmessage

# The window manager's own close request, once.
wmctrl -i -c "$window"
expect_end "the window manager's close" "$pid"
check "nothing on standard error" "" "$(grep -v '^QStandardPaths' "$work/program.log" || true)"
finish
