#!/usr/bin/env bash
# Builds the program, the baseline window and the benchmarks in build-bench, measures the program
# against the baseline on a private X server, and runs the in-process benchmarks; one table.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc)}
build=build-bench

cmake -S . -B "$build" -DMOVEFORM_BENCH=ON -DBUILD_TESTING=OFF -DMOVEFORM_SANITIZE=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target moveform moveform-baseline frame-poll xprobe form-benchmarks >/dev/null

. scripts/xvfb.sh
start_xvfb
echo "moveform against the same window written the usual Qt way (bench/baseline), $(date -u +%F)"
python3 bench/measure.py "$build/app/moveform" "$build/bench/baseline/moveform-baseline" \
  "$build/bench/frame-poll" "$build/tools/xprobe"
QT_QPA_PLATFORM=offscreen "$build/bench/form-benchmarks" --benchmark_min_time=0.2 --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true --benchmark_format=json 2>/dev/null |
  python3 bench/in_process.py
