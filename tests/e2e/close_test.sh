#!/usr/bin/env bash
# A close request sent the moment the window is mapped ends the program every time, with status
# 0: one request each, no second asking.
# Usage: close_test.sh <moveform> <xprobe> [runs]
set -euo pipefail
program=$1
xprobe=$2
runs=${3:-20}
. "$(dirname "$0")/../../scripts/xvfb.sh"
. "$(dirname "$0")/desktop_lib.sh"
start_xvfb 1024x768x24

for run in $(seq 1 "$runs"); do
  "$program" &
  pid=$!
  window=$(form_window)
  close_window "$xprobe" "$window" "$pid" || { echo "FAIL: run $run: one close request did not end the program"; exit 1; }
  status=0
  wait "$pid" || status=$?
  [ "$status" -eq 0 ] || { echo "FAIL: run $run: exit status $status"; exit 1; }
done
echo "ok: $runs close requests, each right after the window was mapped, each ended the program"
