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
start_xvfb
use_own_wine_prefix "$build_prefix"
run_wine "$@"
