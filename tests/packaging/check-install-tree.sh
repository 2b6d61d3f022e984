#!/usr/bin/env bash
# Installs the build into a fresh prefix and compares the files with the expected list.
# Usage: check-install-tree.sh BUILD_DIR EXPECTED_LIST WORK_DIR
set -euo pipefail
build=$1 expected=$2 work=$3

rm -rf "$work" && mkdir -p "$work"
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log"

(cd "$prefix" && find . \( -type f -o -type l \) -printf '%P\n' | LC_ALL=C sort) >"$work/installed.txt"
LC_ALL=C sort "$expected" >"$work/expected.txt"
if ! diff -u "$work/expected.txt" "$work/installed.txt"; then
  echo "FAIL: installed files differ from $expected (- expected, + installed)"
  exit 1
fi

status=0
[ -x "$prefix/bin/moveform" ] || { echo "FAIL: bin/moveform is not executable"; status=1; }
if readelf -S "$prefix/bin/moveform" | grep -q -e ' \.debug_' -e ' \.symtab'; then
  echo "FAIL: bin/moveform is installed with its symbols or debug information"
  status=1
fi
# Each hicolor image must be as large as the folder it sits in says.
for png in "$prefix"/share/icons/hicolor/*x*/apps/moveform.png; do
  size=$(basename "$(dirname "$(dirname "$png")")")
  description=$(file -b "$png")
  case $description in
    "PNG image data, ${size/x/ x }, 8-bit/color RGBA"*) ;;
    *) echo "FAIL: $size icon is: $description"; status=1 ;;
  esac
done
exit $status
