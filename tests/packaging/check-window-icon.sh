#!/usr/bin/env bash
# Starts the program on a private Xvfb and checks what its window tells the window manager:
# every icon size in _NET_WM_ICON, and a WM_CLASS that the desktop entry's StartupWMClass names.
# Usage: check-window-icon.sh MOVEFORM DESKTOP_FILE WORK_DIR
set -euo pipefail
moveform=$1 desktop_file=$2 work=$3
sizes=(16 24 32 48 256)

rm -rf "$work" && mkdir -p "$work" && chmod 700 "$work"  # also the program's runtime folder
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
}
trap cleanup EXIT

# Xvfb writes the display number it picked, then a newline, once it accepts clients.
mkfifo "$work/displayfd"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/displayfd" 2>"$work/xvfb.log" &
pids+=($!)
read -r display <"$work/displayfd" || { echo "FAIL: Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=:$display

XDG_RUNTIME_DIR=$work "$moveform" >"$work/moveform.log" 2>&1 &
pids=("$!" "${pids[@]}")  # the program goes first, so it is gone before its display
window=$(timeout 30 xdotool search --sync --name '^Form1$' | head -n 1) || true
[ -n "$window" ] || { echo "FAIL: no window named Form1 appeared"; cat "$work/moveform.log"; exit 1; }

status=0
# Without -len, xprop stops reading long properties after the first few icons.
xprop -id "$window" -len 100000000 _NET_WM_ICON >"$work/icon.txt"
for size in "${sizes[@]}"; do
  grep -q "Icon ($size x $size)" "$work/icon.txt" || { echo "FAIL: _NET_WM_ICON has no $size x $size image"; status=1; }
done
echo "window icon sizes: $(grep -o 'Icon ([0-9]* x [0-9]*)' "$work/icon.txt" | tr '\n' ' ')"

wm_class=$(xprop -id "$window" WM_CLASS)
startup_class=$(sed -n 's/^StartupWMClass=//p' "$desktop_file")
# WM_CLASS(STRING) = "instance", "class"; the desktop entry names the class.
[[ $wm_class == *", \"$startup_class\"" ]] || { echo "FAIL: $wm_class does not end in class \"$startup_class\""; status=1; }
exit $status
