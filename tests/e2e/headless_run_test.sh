#!/usr/bin/env bash
# `make run` without a display, as a user meets it: one line of output naming the screenshot, a
# screenshot of the window, no warning from the toolkit, and no temporary folder left behind.
# Usage: headless_run_test.sh <moveform> <work folder>
set -euo pipefail
program=$1
work=$2
rm -rf "$work" && mkdir -p "$work/tmp"
. "$(dirname "$0")/desktop_lib.sh"

status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR TMPDIR="$work/tmp" SCREENSHOT="$work/shot.png" \
  "$(dirname "$0")/../../scripts/run.sh" "$program" >"$work/out" 2>"$work/err" || status=$?
check "exit status" 0 "$status"
check "output" "No display: ran moveform on a private X server; its window is in $work/shot.png" "$(cat "$work/out")"
check "nothing on standard error" "" "$(cat "$work/err")"
check "the screenshot" "PNG image data, 334 x 374" "$(file -b "$work/shot.png" | cut -d, -f1,2)"
check "temporary files left behind" "" "$(ls -A "$work/tmp")"
finish
