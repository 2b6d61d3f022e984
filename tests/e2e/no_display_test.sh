#!/usr/bin/env bash
# Without a display the program can open it ends with status 1 and one line on standard error
# that names the display it tried and says what to do.
# Usage: no_display_test.sh <moveform>
set -euo pipefail
program=$1
. "$(dirname "$0")/desktop_lib.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 700 "$work"

free_display=99
while [ -e "/tmp/.X11-unix/X$free_display" ] || [ -e "/tmp/.X$free_display-lock" ]; do
  free_display=$((free_display + 1))
done

# <case> | <DISPLAY or -> | <WAYLAND_DISPLAY or -> | <words the line must hold>
while IFS='|' read -r name x11 wayland words; do
  settings=(-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work")
  [ "$x11" = - ] || settings+=(DISPLAY="$x11")
  [ "$wayland" = - ] || settings+=(WAYLAND_DISPLAY="$wayland")
  status=0
  env "${settings[@]}" "$program" >"$work/out" 2>"$work/err" </dev/null || status=$?
  check "$name: exit status" 1 "$status"
  check "$name: one line on standard error" 1 "$(wc -l <"$work/err")"
  check "$name: nothing on standard output" 0 "$(wc -c <"$work/out")"
  check "$name: no advice to reinstall" "" "$(grep -i reinstall "$work/err" || true)"
  for word in $words; do
    check "$name: the line says '$word'" yes "$(grep -qF -- "$word" "$work/err" && echo yes || cat "$work/err")"
  done
done <<TABLE
nothing set|-|-|DISPLAY WAYLAND_DISPLAY desktop
no X server there|:$free_display|-|":$free_display" DISPLAY desktop
no Wayland server there|-|nowhere-$free_display|"nowhere-$free_display" WAYLAND_DISPLAY desktop
neither there|:$free_display|nowhere-$free_display|":$free_display" "nowhere-$free_display" desktop
TABLE
finish
