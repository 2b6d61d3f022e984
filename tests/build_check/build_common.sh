#!/usr/bin/env bash
# Builds the common libraries for Windows with MinGW-w64, in a build tree of their own, quietly
# unless something fails.
# Usage: build_common.sh <source tree> <build tree>
set -euo pipefail

source=$1
build=$2
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! { cmake -S "$source" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$source/cmake/MinGW-w64.cmake" \
         -DMOVEFORM_PLATFORM=none -DBUILD_TESTING=OFF --log-level=WARNING &&
       cmake --build "$build" -j "${JOBS:-2}"; } >"$log" 2>&1; then
  cat "$log" >&2
  echo "build_common: the common libraries do not build with MinGW-w64 (see above)" >&2
  exit 1
fi
if grep -q "warning:" "$log"; then
  grep "warning:" "$log" >&2
  echo "build_common: the common libraries build with warnings under MinGW-w64" >&2
  exit 1
fi
