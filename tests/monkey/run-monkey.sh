#!/usr/bin/env bash
# Starts the program on a private X server, lets the monkey loose on its window and checks that
# it ended cleanly on the close request: exit status 0 and no sanitizer report.
# Usage: run-monkey.sh <moveform> <xprobe> <monkey>   (MONKEY_SEED, MONKEY_STEPS)
set -euo pipefail
program=$(realpath "$1") xprobe=$(realpath "$2") monkey=$(realpath "$3")
seed=${MONKEY_SEED:-20261222}
steps=${MONKEY_STEPS:-3000}

. "$(dirname "$0")/../../scripts/xvfb.sh"
start_xvfb
cd "$XDG_RUNTIME_DIR"

"$program" 2>program.err &
pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Form1$' | head -n 1) || true
[ -n "$window" ] || { echo "moveform showed no window" >&2; cat program.err >&2; exit 1; }
"$monkey" "$window" "$xprobe" "$seed" "$steps"

status=0
if ! timeout 10 tail --pid="$pid" -f /dev/null; then
  echo "monkey: moveform still runs 10 s after the close request (seed $seed)" >&2
  exit 1
fi
wait "$pid" || status=$?
if grep -E "Sanitizer|runtime error" program.err >&2; then
  echo "sanitizer report from moveform (seed $seed)" >&2
  exit 1
fi
[ "$status" -eq 0 ] || { echo "moveform exited with $status (seed $seed)" >&2; cat program.err >&2; exit 1; }
echo "monkey: $steps steps from seed $seed, moveform closed cleanly"
