#!/usr/bin/env bash
# Runs a test program that gives real input under Wine with a Wine server and an X server of its
# own, in a copy of the build tree's prefix: its keys and presses then reach only its windows,
# whatever else runs meanwhile. Each --system32 library goes into the copy's system32, as one of
# the system's own. The copy goes when the program has ended.
# Usage: tests/win32/own_wine.sh <the build tree's Wine prefix> [--system32 <library>]...
#        <program> [argument...]
set -euo pipefail
scripts=$(cd "$(dirname "$0")/../../scripts" && pwd)
. "$scripts/wine_lib.sh"
. "$scripts/xvfb.sh"
build_prefix=$(realpath -m "$1")
shift
system_libraries=()
while [ "${1:-}" = --system32 ]; do
  system_libraries+=("$2")
  shift 2
done
start_xvfb
use_own_wine_prefix "$build_prefix"
for library in "${system_libraries[@]}"; do
  cp "$library" "$WINEPREFIX/drive_c/windows/system32/"
done
run_wine "$@"
