#!/usr/bin/env bash
# Under a scale factor the window cannot be drawn at, or on a screen of too few colours, the
# program ends at once with status 1 and one line on standard error that says what is wrong,
# instead of running on without a window or painting nothing. A usable factor written with
# spaces or a sign still opens the window.
# Usage: undrawable_display_test.sh <moveform>
set -euo pipefail
program=$1
here=$(dirname "$0")
. "$here/../../scripts/xvfb.sh"
. "$here/desktop_lib.sh"
start_xvfb 1024x768x24
work=$XDG_RUNTIME_DIR

# expect_refusal <case> <words the line must hold> <environment settings...>
expect_refusal() {
  local name=$1 words=$2
  shift 2
  env "$@" "$program" >"$work/out" 2>"$work/err" </dev/null &
  if ended_within 10 $!; then check "$name: exit status" 1 "$status"; else fail "$name: the program did not end"; fi
  check "$name: one line on standard error" 1 "$(wc -l <"$work/err")"
  check "$name: nothing on standard output" 0 "$(wc -c <"$work/out")"
  for word in $words; do
    check "$name: the line says '$word'" yes "$(grep -qF -- "$word" "$work/err" && echo yes || cat "$work/err")"
  done
}

# <case> | <variable> | <value>
while IFS='|' read -r name variable value; do
  expect_refusal "$name" "$variable=$value 0.1 10" "$variable=$value"
done <<'TABLE'
scale 0|QT_SCALE_FACTOR|0
scale nan|QT_SCALE_FACTOR|nan
scale inf|QT_SCALE_FACTOR|inf
scale 1e9|QT_SCALE_FACTOR|1e9
scale 1e-9|QT_SCALE_FACTOR|1e-9
scale negative|QT_SCALE_FACTOR|-1
scale not a number|QT_SCALE_FACTOR|large
screen 1e9|QT_SCREEN_SCALE_FACTORS|1e9
named screen 1e9|QT_SCREEN_SCALE_FACTORS|VGA-1=1.5;HDMI-1=1e9
TABLE

QT_SCALE_FACTOR=" +1.5" "$program" 2>"$work/err" &
pid=$!
check "a factor with a space and a sign: the window" yes "$([ -n "$(form_window)" ] && echo yes || echo no)"
kill "$pid"
wait "$pid" 2>/dev/null || true

# A second server, of 8-bit colour: Xvfb offers only a palette visual there.
fifo=$work/displayfd
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1024x768x8 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
read -r -t 20 palette_display <"$fifo" || { echo "FAIL: the 8-bit Xvfb did not start"; exit 1; }
expect_refusal "8-bit screen" "8-bit 16 24" DISPLAY=":$palette_display"
finish
