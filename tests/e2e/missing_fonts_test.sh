#!/usr/bin/env bash
# The built program on a real X server with real fonts: with the Japanese fonts installed it
# says nothing about fonts; with a font configuration that lacks them it says, in one line at
# start, which fonts are missing and which Debian packages bring them.
set -euo pipefail
program=$1
xprobe=$2
. "$(dirname "$0")/../../scripts/xvfb.sh"
. "$(dirname "$0")/desktop_lib.sh"
start_xvfb 1024x768x24
work=$XDG_RUNTIME_DIR

# Only DejaVu, none of the Japanese fonts.
cat >"$work/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
  <cachedir>$work/cache</cachedir>
</fontconfig>
CONF

# start_up <stderr file> [environment...]: runs the program until its first frame is on screen,
# when everything it says at start has been said, then ends it.
start_up() {
  local errors=$1
  shift
  env "$@" "$program" 2>"$errors" &
  local pid=$!
  local window
  window=$(form_window)
  eventually "210 214 205" "$xprobe" pixel 5 5 "$window" >/dev/null
  kill "$pid"
  wait "$pid" || true
}

echo "with the fonts installed"
start_up "$work/installed.err"
check "no font notice with the fonts installed" 0 "$(grep -c -i font "$work/installed.err" || true)"

echo "with none of the Japanese fonts"
start_up "$work/missing.err" FONTCONFIG_FILE="$work/fonts.conf"
check "one line on standard error without the fonts" 1 "$(grep -c . "$work/missing.err" || true)"
notice=$(head -n 1 "$work/missing.err")
for expected in IPAPGothic IPAPMincho fonts-ipafont-gothic fonts-ipafont-mincho fonts-noto-cjk; do
  case $notice in
    *"$expected"*) echo "ok: the notice names $expected" ;;
    *) fail "the notice does not name $expected: $notice" ;;
  esac
done
finish
