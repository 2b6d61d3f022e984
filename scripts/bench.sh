#!/usr/bin/env bash
# Builds the program, the baseline windows and the benchmarks in build-bench (Linux) and
# build-bench-windows, measures the program against the window written the usual Qt way on a
# private X server, runs the in-process benchmarks, then measures moveform.exe against the window
# written the plain Windows way under Wine; a table for each.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc)}
build=build-bench
windows_build=build-bench-windows

cmake -S . -B "$build" -DMOVEFORM_BENCH=ON -DBUILD_TESTING=OFF -DMOVEFORM_SANITIZE=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target moveform moveform-baseline frame-poll xprobe form-benchmarks >/dev/null
toolchain=()
[ -f "$windows_build/CMakeCache.txt" ] || toolchain=(-DCMAKE_TOOLCHAIN_FILE=cmake/MinGW-w64.cmake)
cmake -S . -B "$windows_build" "${toolchain[@]}" -DMOVEFORM_BENCH=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$windows_build" -j "$jobs" --target moveform moveform-baseline redraw-timer startup-phases >/dev/null

. scripts/xvfb.sh
start_xvfb
echo "moveform against the same window written the usual Qt way (bench/baseline), $(date -u +%F)"
python3 bench/measure.py "$build/app/moveform" "$build/bench/baseline/moveform-baseline" \
  "$build/bench/frame-poll" "$build/tools/xprobe"
QT_QPA_PLATFORM=offscreen "$build/bench/form-benchmarks" --benchmark_min_time=0.2 --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true --benchmark_format=json 2>/dev/null |
  python3 bench/in_process.py

. scripts/wine_lib.sh
WINEPREFIX=$PWD/$windows_build/wine-prefix
export WINEPREFIX
ensure_wine_prefix "$WINEPREFIX"
# One Wine server for every run, as one Windows session runs every program.
"$WINESERVER" -p
at_exit '"$WINESERVER" -k 2>/dev/null || true'
echo
echo "moveform.exe against the same window written the plain Windows way (bench/win32), under Wine"
python3 bench/wine_measure.py "$WINE" "$windows_build/app/moveform.exe" \
  "$windows_build/bench/win32/moveform-baseline.exe" "$windows_build/bench/win32/redraw-timer.exe" \
  "$windows_build/bench/win32/startup-phases.exe" "$build/bench/frame-poll" "$build/tools/xprobe"
