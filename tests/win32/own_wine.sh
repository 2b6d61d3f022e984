#!/usr/bin/env bash
# Runs a test program that gives real input under Wine with a Wine server and an X server of its
# own, in a copy of the build tree's prefix: its keys and presses then reach only its windows,
# whatever else runs meanwhile. The copy goes when the program has ended.
# Usage: tests/win32/own_wine.sh <the build tree's Wine prefix> <program> [argument...]
set -euo pipefail
scripts=$(cd "$(dirname "$0")/../../scripts" && pwd)
. "$scripts/wine_lib.sh"
. "$scripts/xvfb.sh"
build_prefix=$(realpath -m "$1")
shift
ensure_wine_prefix "$build_prefix"
folder=$(mktemp -d)
export WINEPREFIX=$folder/wine-prefix
# Wine's helper processes end before their prefix goes.
at_exit '"$WINESERVER" -k 2>/dev/null || true; rm -rf "$folder"'
start_xvfb
copy_wine_prefix "$build_prefix" "$WINEPREFIX"
run_wine "$@"
