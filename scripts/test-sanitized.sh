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
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$PWD/build-fuzz/runtime \
  build-fuzz/tests/fuzz/form_description_fuzzer -max_total_time="$fuzz_seconds" -timeout=10 -max_len=4096 \
  -print_final_stats=1 -artifact_prefix=build-fuzz/artifacts/ build-fuzz/corpus tests/fuzz/corpus
