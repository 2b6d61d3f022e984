#!/usr/bin/env bash
# Compiles every public header of winapi, ui and chart on its own, and the program's form unit,
# with the given compiler and no include folders but the layers' own: a header that needs a
# toolkit's (or any other library's) headers fails the check.
# Usage: check_headers.sh <C++ compiler> <source tree>
set -euo pipefail

compiler=$1
source=$2
flags=(-std=c++20 -fsyntax-only -Wall -Wextra -Wpedantic -Werror
       -I"$source/winapi/include" -I"$source/ui/include" -I"$source/chart/include")

failed=0
for header in "$source"/winapi/include/winapi/*.h "$source"/ui/include/ui/*.h "$source"/chart/include/chart/*.h; do
  name=${header#"$source"/*/include/}
  if ! printf '#include "%s"\n' "$name" | "$compiler" "${flags[@]}" -x c++ - 2>&1; then
    echo "check_headers: $name does not compile on its own with $compiler" >&2
    failed=1
  fi
done
if ! "$compiler" "${flags[@]}" "$source/app/Unit1.cpp" 2>&1; then
  echo "check_headers: app/Unit1.cpp does not compile against the public headers alone with $compiler" >&2
  failed=1
fi
exit $failed
