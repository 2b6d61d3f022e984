#!/usr/bin/env bash
# Opens the program. Without a display it runs it on a private X server instead, saves a
# screenshot of its window, prints the file's path and ends.
set -euo pipefail
program=$1
tools=$(dirname "$program")/../tools
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$program"
fi

. "$(dirname "$0")/xvfb.sh"
start_xvfb
"$program" &
pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Form1$' | head -n 1)
# The first frame is painted shortly after the window is mapped.
sleep 1
shot=${SCREENSHOT:-$(cd "$(dirname "$program")/.." && pwd)/moveform-screenshot.png}
"$tools/xprobe" shot "$shot" "$window"
close_window "$tools/xprobe" "$window" "$pid"
wait "$pid"
echo "No display: ran moveform on a private X server; its window is in $shot"
