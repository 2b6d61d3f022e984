#!/usr/bin/env bash
# Kills the X server under the running program: it must end by itself, with a non-zero status.
# How fast it ends is a benchmark figure (bench/), so the bound here is only against a hang.
# Usage: server-gone.sh <moveform>
set -euo pipefail
program=$(realpath "$1")

. "$(dirname "$0")/../../scripts/xvfb.sh"
start_xvfb
work=$XDG_RUNTIME_DIR

"$program" 2>"$work/program.err" &
pid=$!
timeout 20 xdotool search --sync --onlyvisible --name '^Form1$' >/dev/null

kill -KILL "$XVFB_PID"
wait "$XVFB_PID" 2>/dev/null || true
trap remove_private_runtime EXIT
if ! timeout 20 tail --pid="$pid" -f /dev/null; then
  kill -KILL "$pid"
  echo "moveform still runs 20 s after its X server went away" >&2
  exit 1
fi
status=0
wait "$pid" || status=$?
if grep -E "Sanitizer|runtime error" "$work/program.err" >&2; then
  echo "sanitizer report from moveform after the X server went away" >&2
  exit 1
fi
[ "$status" -ne 0 ] || { echo "moveform exited 0 after losing its X server" >&2; exit 1; }
echo "moveform ended with status $status after its X server went away"
