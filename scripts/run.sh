#!/usr/bin/env bash
# Opens the program. Without a display it runs it on a private X server instead, saves a
# screenshot of its window, prints the file's path and ends.
# Usage: scripts/run.sh <program> [argument...]; XPROBE and SCREENSHOT name the X client that
# takes the screenshot and its file, when they are not beside the program's build tree.
set -euo pipefail
xprobe=${XPROBE:-$(dirname "$1")/../tools/xprobe}
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$@"
fi

. "$(dirname "$0")/xvfb.sh"
start_xvfb
"$@" &
pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Form1$' | head -n 1)
# The first frame is painted shortly after the window is mapped.
sleep 1
shot=${SCREENSHOT:-$(cd "$(dirname "$1")/.." && pwd)/moveform-screenshot.png}
"$xprobe" shot "$shot" "$window"
close_window "$xprobe" "$window" "$pid"
wait "$pid"
echo "No display: ran moveform on a private X server; its window is in $shot"
