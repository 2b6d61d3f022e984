#!/usr/bin/env bash
# Runs a Windows program under Wine in a Wine prefix of the build tree's own, never ~/.wine.
# The prefix is made on first use: the full-window drag that Windows has by default, and the
# Japanese face names forms use mapped to the installed IPA fonts. Without a display the program
# runs on a private X server. Wine's own notices stay out of the terminal; the program's output
# and status are passed on.
# Usage: scripts/wine.sh <prefix> <program> [argument...]
set -euo pipefail
scripts=$(cd "$(dirname "$0")" && pwd)
. "$scripts/wine_lib.sh"
WINEPREFIX=$(realpath -m "$1")
export WINEPREFIX
shift
ensure_wine_prefix "$WINEPREFIX"
if [ -z "${DISPLAY:-}" ]; then
  . "$scripts/xvfb.sh"
  start_xvfb
fi
run_wine "$@"
