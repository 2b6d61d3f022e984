#!/usr/bin/env bash
# The cases of cases.txt on a real X server, with xdotool as the user's hand: for the Linux build,
# or for the Windows build under Wine. Each case starts the program afresh.
# Usage: cases_test.sh linux <xprobe> <moveform>
#        cases_test.sh wine <xprobe> <moveform.exe> <the Wine prefix of its build tree>
set -euo pipefail
platform=$1
xprobe=$2
program=$3
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../scripts/xvfb.sh"
. "$here/desktop_lib.sh"
start_xvfb 1024x768x24

if [ "$platform" = wine ]; then
  . "$here/../../scripts/wine_lib.sh"
  use_own_wine_prefix "$4"
  # Without a window manager Wine frames its windows itself and closes them at once.
  wine_setting 'HKCU\Software\Wine\X11 Driver' Managed N
  program_log=$PRIVATE_RUNTIME_DIR/wine.log
  start_program() { "$WINE" "$program" >"$program_log" 2>&1 & pid=$!; }
  # at_density <dots an inch> <command...>: the command with the system at that density.
  at_density() {
    wine_setting 'HKCU\Control Panel\Desktop' LogPixels "$1" REG_DWORD
    "${@:2}"
    wine_setting 'HKCU\Control Panel\Desktop' LogPixels 96 REG_DWORD
  }
else
  start_program() { "$program" & pid=$!; }
  at_density() { QT_SCALE_FACTOR=$(awk -v d="$1" 'BEGIN { print d / 96 }') "${@:2}"; }
fi

background="210 214 205"
grey="128 128 128"
neutral=(320 200)  # a place of the form's background no case moves a control to

# open_form: starts the program and waits for its first frame; sets window, pid and the client
# area's offset inside the window (Wine's own frame, when it draws one).
open_form() {
  start_program
  window=$(form_window)
  geometry "$window"
  ox=$(((width - 334) / 2))
  oy=$((height - 374 - ox))
  eventually "$grey" colour_at 45 45 >/dev/null
}
colour_at() { "$xprobe" pixel $(($1 + ox)) $(($2 + oy)) "$window"; }
count_near() { "$xprobe" count $(($1 + ox)) $(($2 + oy)) "$3" "$4" $5 "$window"; }
point() { xdotool mousemove $((left + ox + $1)) $((top + oy + $2)); }
close_form() {
  close_window "$xprobe" "$window" "$pid" || fail "$1: the program did not end on a close request"
  wait "$pid" 2>/dev/null || true
}
end_for_platform() {  # end_for_platform <linux x> <linux y> <wine x> <wine y>
  if [ "$platform" = wine ]; then echo "$3 $4"; else echo "$1 $2"; fi
}

# check_moved <name> <probe x y> <colour> <end x y>: the probe's colour seen moved by the end
# displacement, and the form's background where it was.
check_moved() {
  local name=$1 qx=$2 qy=$3 before=$4 ex=$5 ey=$6
  check "$name: ends moved by $ex $ey" "$before" "$(eventually "$before" colour_at $((qx + ex)) $((qy + ey)))"
  if [ "$ex $ey" != "0 0" ]; then
    check "$name: gone from where it was" "$background" "$(eventually "$background" colour_at "$qx" "$qy")"
  fi
}

# drag <name> <press x y> <probe x y> <delta x y> <linux end x y> <wine end x y>
drag() {
  move_case 1 "$1" "$2" "$3" "$4" "$5" "$6" "$7" 0 0 "$(end_for_platform "$8" "$9" "${10}" "${11}")"
}

# right <name> <press x y> <probe x y> <delta x y> <after x y> <linux end x y> <wine end x y>
right() {
  move_case 3 "$1" "$2" "$3" "$4" "$5" "$6" "$7" "$8" "$9" "$(end_for_platform "${10}" "${11}" "${12}" "${13}")"
}

# move_case <button> <name> <press x y> <probe x y> <delta x y> <after x y> <end "x y">
move_case() {
  local button=$1 name=$2 px=$3 py=$4 qx=$5 qy=$6 dx=$7 dy=$8 ax=$9 ay=${10} ex ey before arrow size_all
  read -r ex ey <<<"${11}"
  open_form
  before=$(colour_at "$qx" "$qy")
  [ "$before" != "$background" ] || fail "$name: the probe point shows the form's background"
  point "${neutral[@]}"
  arrow=$(eventually "$("$xprobe" cursor)" "$xprobe" cursor)
  point "$px" "$py"
  xdotool mousedown "$button"
  size_all=$(cursor_changed "$xprobe" "$arrow") || fail "$name: the pointer did not change on the press"
  for step in $(seq 1 20); do point $((px + dx * step / 20)) $((py + dy * step / 20)); done
  check "$name: size-all pointer while moving" "$size_all" "$(eventually "$size_all" "$xprobe" cursor)"
  xdotool mouseup "$button"
  if [ "$button" != 1 ]; then
    sleep 0.3  # a move that ended here would show by now
    check "$name: size-all pointer after the $button release" "$size_all" "$("$xprobe" cursor)"
    xdotool click 1
    for step in $(seq 1 10); do point $((px + dx + ax * step / 10)) $((py + dy + ay * step / 10)); done
    xdotool click 1
  fi
  check "$name: arrow after the left release" "$arrow" "$(eventually "$arrow" "$xprobe" cursor)"
  point "${neutral[@]}"
  check_moved "$name" "$qx" "$qy" "$before" "$ex" "$ey"
  close_form "$name"
}

# key <name> <key> <linux end x y> <wine end x y>: Panel1 held and moved by 40 24, then the key.
key() {
  local name=$1 pressed=$2 end ex ey
  end=$(end_for_platform "$3" "$4" "$5" "$6")
  read -r ex ey <<<"$end"
  open_form
  point 60 80
  xdotool mousedown 1
  for step in $(seq 1 8); do point $((60 + step * 5)) $((80 + step * 3)); done
  xdotool key "$pressed"
  for step in $(seq 1 6); do point $((100 + step * 5)) $((104 + step * 5)); done
  xdotool mouseup 1
  point "${neutral[@]}"
  check "$name: Panel1 ends moved by $ex $ey" "$grey" "$(eventually "$grey" colour_at $((45 + ex)) $((45 + ey)))"
  if [ "$ex $ey" != "0 0" ]; then
    check "$name: gone from where it was" "$background" "$(eventually "$background" colour_at 45 45)"
  fi
  close_form "$name"
}

# rightclick <name> <press x y> <probe x y> <delta x y> <ending> <linux end x y> <wine end x y>:
# a move without dragging: a right click on the control, the pointer moved by delta with no
# button held, then the ending, a left click or a key; then the pointer goes to rest.
rightclick() { right_ending click "$@"; }
# rightdrag: the same with the right button held through the move and released at its end.
rightdrag() { right_ending drag "$@"; }
right_ending() {
  local how=$1 name=$2 px=$3 py=$4 qx=$5 qy=$6 dx=$7 dy=$8 ending=$9 end ex ey before
  end=$(end_for_platform "${10}" "${11}" "${12}" "${13}")
  read -r ex ey <<<"$end"
  open_form
  before=$(colour_at "$qx" "$qy")
  xdotool windowfocus --sync "$window"
  point "$px" "$py"
  if [ "$how" = click ]; then xdotool click 3; else xdotool mousedown 3; fi
  for step in $(seq 1 10); do point $((px + dx * step / 10)) $((py + dy * step / 10)); done
  [ "$how" = click ] || xdotool mouseup 3
  if [ "$ending" = click ]; then xdotool click 1; else xdotool key "$ending"; fi
  point "${neutral[@]}"
  check_moved "$name" "$qx" "$qy" "$before" "$ex" "$ey"
  xdotool key Escape  # ends a move that goes on
  close_form "$name"
}

# press_keys <comma-separated keys>: one by one, at the pace of a hand.
press_keys() {
  local keys
  IFS=, read -ra keys <<<"$1"
  xdotool key --delay 200 "${keys[@]}"
}

# keys <name> <probe x y> <keys> <linux end x y> <wine end x y>: from the form's first focus,
# the keys, which open the move menu, choose a control and move it from the keyboard.
keys() {
  local name=$1 qx=$2 qy=$3 pressed=$4 end ex ey before
  end=$(end_for_platform "$5" "$6" "$7" "$8")
  read -r ex ey <<<"$end"
  open_form
  before=$(colour_at "$qx" "$qy")
  [ "$before" != "$background" ] || fail "$name: the probe point shows the form's background"
  point "${neutral[@]}"
  # Without a window manager nothing gives the window the keyboard; a user's click would.
  xdotool windowfocus --sync "$window"
  press_keys "$pressed"
  check_moved "$name" "$qx" "$qy" "$before" "$ex" "$ey"
  close_form "$name"
}

# panel_edges <dx dy>: the colours just inside and just outside Panel1's left and top edges, with
# Panel1 moved by dx dy from its place; "$panel_in_place" when it is there, to the pixel.
panel_edges() {
  local x=$((33 + $1)) y=$((34 + $2))
  echo "$(colour_at $((x + 2)) $((y + 26))) / $(colour_at $((x - 2)) $((y + 26)))" \
    "/ $(colour_at $((x + 27)) $((y + 2))) / $(colour_at $((x + 27)) $((y - 2)))"
}
panel_in_place="$grey / $background / $grey / $background"
# The form's background right of Panel1 and the scroll box, where the move menu shows over it.
background_seen() { count_near 196 32 134 140 "$background"; }

# back <name> <keys> <then> <keys>: from the form's first focus, the first keys; then what they
# show: the move menu (menu) or Panel1 moved by x,y; then the second keys, after which the form
# must show again as it did at first, Panel1 at its place to the pixel, and stay so.
back() {
  local name=$1 first=$2 shown=$3 second=$4 at_first
  open_form
  point "${neutral[@]}"
  at_first=$(background_seen)
  xdotool windowfocus --sync "$window"
  press_keys "$first"
  if [ "$shown" = menu ]; then
    check "$name: the move menu shown after $first" yes \
      "$(changed "$at_first" background_seen >/dev/null && echo yes || echo no)"
  else
    check "$name: Panel1 moved by $shown after $first" "$panel_in_place" \
      "$(eventually "$panel_in_place" panel_edges ${shown/,/ })"
  fi
  press_keys "$second"
  check "$name: Panel1 back at its place after $second" "$panel_in_place" \
    "$(eventually "$panel_in_place" panel_edges 0 0)"
  check "$name: the form as at first" "$at_first" "$(eventually "$at_first" background_seen)"
  sleep 0.3  # keys that moved it after all would have by now
  check "$name: Panel1 stays at its place" "$panel_in_place" "$(panel_edges 0 0)"
  close_form "$name"
}

# pointer <linux shape> <linux x y> <wine shape> <wine x y>: Panel1 chosen from the move menu;
# where the move puts the pointer, in the form, and whether it is the arrow or not (size-all).
pointer() {
  local shape place arrow seen
  if [ "$platform" = wine ]; then shape=$4 place="$5 $6"; else shape=$1 place="$2 $3"; fi
  open_form
  point "${neutral[@]}"
  arrow=$(eventually "$("$xprobe" cursor)" "$xprobe" cursor)
  xdotool windowfocus --sync "$window"
  press_keys Menu,Home,Return
  check "pointer: placed at $place" "$place" "$(eventually "$place" pointer_in_form)"
  if [ "$shape" = arrow ]; then
    sleep 0.3  # a pointer that changed would have by now
    seen=$(pointer_shape)
  else
    seen=$(eventually "$shape" pointer_shape)
  fi
  check "pointer: the $shape during the move" "$shape" "$seen"
  xdotool key Escape
  close_form pointer
}
pointer_shape() {  # arrow, or size-all for any other shape
  [ "$("$xprobe" cursor)" = "$arrow" ] && echo arrow || echo size-all
}
pointer_in_form() {
  local x y
  read -r x y <<<"$(pointer_at)"
  echo "$((x - left - ox)) $((y - top - oy))"
}

more_dark_than() {  # more_dark_than <count> [<x y>]: whether CheckListBox1's first box, at 36 180
  # or moved to x y, has more dark pixels than count
  [ "$(count_near "${2:-36}" "${3:-180}" 12 12 "0 0 0")" -gt "$1" ] && echo yes || echo no
}

# tab <name> <keys...>: the keys, then Space, check CheckListBox1's first item: its box, at
# 36 180 and 12 pixels a side, gets a dark check mark.
tab() {
  local name=$1 unchecked
  shift
  open_form
  unchecked=$(count_near 36 180 12 12 "0 0 0")
  # Without a window manager nothing gives the window the keyboard; a user's click would.
  xdotool windowfocus --sync "$window"
  xdotool key "$@" space
  check "$name: $* then Space checks the list's first item" yes "$(eventually yes more_dark_than "$unchecked")"
  close_form "$name"
}

# check-press <name> <press x y> <delta x y>: a left press on CheckListBox1's first check box, a
# move by delta and the release move the list and leave the item unchecked.
check-press() {
  local name=$1 px=$2 py=$3 dx=$4 dy=$5 unchecked
  open_form
  unchecked=$(count_near 36 180 12 12 "0 0 0")
  point "$px" "$py"
  xdotool mousedown 1
  for step in $(seq 1 10); do point $((px + dx * step / 10)) $((py + dy * step / 10)); done
  xdotool mouseup 1
  point "${neutral[@]}"
  check "$name: the list gone from where it was" "$background" "$(eventually "$background" colour_at 40 185)"
  check "$name: its box moved" "255 255 255" "$(eventually "255 255 255" colour_at $((40 + dx)) $((185 + dy)))"
  check "$name: the item still unchecked" no "$(more_dark_than "$unchecked" $((36 + dx)) $((180 + dy)))"
  close_form "$name"
}

# The title's glyphs; the four bars in the series colour from the axis up, none above the
# 50 line. Random(50) gives a bar of 0, and no pixels, one time in fifty: three of four will do.
chart() {
  local bars=0 above=0 column
  open_form
  # The title's box, 140 x 16 at 93 225, is the chart's background but for the glyphs.
  local blank glyphs
  blank=$(colour_at 38 228)
  glyphs=$((140 * 16 - $(count_near 93 225 140 16 "$blank")))
  check "chart: the title's glyphs" yes "$([ "$glyphs" -gt 40 ] && echo yes || echo no)"
  for column in 81 138 195 252; do
    [ "$(count_near $((column - 2)) 250 5 98 "102 164 91")" -gt 0 ] && bars=$((bars + 1))
    above=$((above + $(count_near $((column - 2)) 226 5 20 "102 164 91")))
  done
  check "chart: bars in the series colour" yes "$([ "$bars" -ge 3 ] && echo yes || echo no)"
  check "chart: nothing above the 50 line" 0 "$above"
  close_form chart
}

# scaled <dots an inch>: the form at that density, everything scaled from the 96 it was designed
# at: the client area's size, Panel1's corner crisp (grey just inside, the form's background just
# outside), and a drag that moves Panel1 by the pointer's distance.
scaled() {
  at_density "$1" scaled_form "$1"
}
scaled_form() {
  local dpi=$1 client_width client_height corner
  client_width=$((334 * dpi / 96)) client_height=$((374 * dpi / 96)) corner=$((33 * dpi / 96))
  start_program
  window=$(form_window)
  geometry "$window"
  ox=$(((width - client_width) / 2))
  oy=$((height - client_height - ox))
  check "scaled $dpi: client area" "$client_width $client_height" "$((width - 2 * ox)) $((height - oy - ox))"
  check "scaled $dpi: Panel1's corner crisp" "$grey / $background" \
    "$(eventually "$grey / $background" panel_corner $((corner + 2)) $((34 * dpi / 96 + 2)) $((corner - 2)))"
  point 100 100  # in pixels of the scaled form
  xdotool mousedown 1
  for step in $(seq 1 10); do point $((100 + step * 6)) 100; done
  xdotool mouseup 1
  point "${neutral[@]}"
  check "scaled $dpi: moved by the pointer's 60 pixels" "$grey / $background" \
    "$(eventually "$grey / $background" panel_corner $((corner + 62)) $((34 * dpi / 96 + 2)) $((corner + 58)))"
  close_form "scaled $dpi"
}
panel_corner() {  # panel_corner <inside x> <y> <outside x>
  echo "$(colour_at "$1" "$2") / $(colour_at "$3" "$2")"
}

# The whole window, frame included, in the middle of the screen.
centred() {
  open_form
  check_near "centred: left" $(((1024 - width) / 2)) "$left"
  check_near "centred: top" $(((768 - height) / 2)) "$top"
  close_form centred
}

# close and close-during-drag: a close request ends the program with status 0, also while a
# move runs.
ends_on_close() {
  local name=$1 status=0
  close_window "$xprobe" "$window" "$pid" || fail "$name: the program did not end on a close request"
  wait "$pid" || status=$?
  check "$name: exit status" 0 "$status"
}
close() {
  open_form
  ends_on_close close
}
close-during-drag() {
  open_form
  point 60 80
  xdotool mousedown 1
  point 70 90
  ends_on_close close-during-drag
  xdotool mouseup 1
}

while read -r kind arguments; do
  case $kind in
    '' | '#'*) continue ;;
    drag | right | rightclick | rightdrag | key | keys | back | pointer | tab | check-press | chart | scaled | centred | close | close-during-drag)
      "$kind" $arguments ;;
    *) fail "cases.txt: no such case: $kind" ;;
  esac
done <"$here/cases.txt"
finish
