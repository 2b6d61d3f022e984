#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer in build-sanitize and
# runs the whole test suite there (the monkey test included), then fuzzes the form-description
# reader with libFuzzer in build-fuzz. Any sanitizer report, crash or hang fails.
# Usage: scripts/test-sanitized.sh   (FUZZ_SECONDS, default 60, sets how long to fuzz)
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc)}
fuzz_seconds=${FUZZ_SECONDS:-60}
# CMake's own notes only with VERBOSE=1, as in the Makefile.
configure_quiet=(--log-level=WARNING)
[ "${VERBOSE:-}" != 1 ] || configure_quiet=()

export ASAN_OPTIONS=halt_on_error=1:abort_on_error=0:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

cmake -S . -B build-sanitize -DMOVEFORM_SANITIZE=ON "${configure_quiet[@]}"
cmake --build build-sanitize -j "$jobs"
ctest --test-dir build-sanitize --output-on-failure -j "$jobs"

# libFuzzer comes with clang; every library is instrumented for coverage, only the fuzzer links it.
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DMOVEFORM_SANITIZE=ON -DMOVEFORM_FUZZ=ON \
  -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link "${configure_quiet[@]}"
cmake --build build-fuzz -j "$jobs" --target form_description_fuzzer
mkdir -p build-fuzz/corpus build-fuzz/artifacts build-fuzz/runtime
chmod 700 build-fuzz/runtime
# libFuzzer reports its progress many times a second: the log keeps it, shown whole with
# VERBOSE=1 and in its last lines when the fuzzer finds a fault.
fuzz_log=build-fuzz/fuzz.log
fuzz_status=0
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$PWD/build-fuzz/runtime \
  build-fuzz/tests/fuzz/form_description_fuzzer -max_total_time="$fuzz_seconds" -timeout=10 -max_len=4096 \
  -print_final_stats=1 -artifact_prefix=build-fuzz/artifacts/ build-fuzz/corpus tests/fuzz/corpus \
  >"$fuzz_log" 2>&1 || fuzz_status=$?
if [ "${VERBOSE:-}" = 1 ]; then cat "$fuzz_log"; elif [ "$fuzz_status" -ne 0 ]; then tail -n 60 "$fuzz_log"; fi
if [ "$fuzz_status" -ne 0 ]; then
  echo "fuzzing the form reader found a fault: the input is in build-fuzz/artifacts/, the log in $fuzz_log" >&2
  exit 1
fi
runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$fuzz_log")
echo "fuzzing the form reader: $runs inputs in $fuzz_seconds s, no fault (log: $fuzz_log)"
