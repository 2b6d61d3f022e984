#!/usr/bin/env bash
# ctest pads each line it prints to its longest test name: the names must leave a line of
# "NNN/NNN Test #NNN: <name> ...   Passed  123.45 sec" within 100 columns, a terminal's width.
# Usage: test_names_test.sh <build tree>
set -euo pipefail
names=$(ctest --test-dir "$1" -N | sed -n 's/^ *Test *#[0-9]*: //p')
count=$(wc -l <<<"$names")
read -r longest name < <(awk '{ if (length($0) > n) { n = length($0); name = $0 } } END { print n, name }' <<<"$names")
width=$((3 * ${#count} + 10 + longest + 4 + 21))
if [ "$width" -gt 100 ]; then
  echo "FAIL: ctest's lines are $width columns wide, padded to the name $name"
  exit 1
fi
echo "ok: ctest's lines are $width columns wide, for $count tests"
