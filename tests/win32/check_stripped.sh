#!/usr/bin/env bash
# The executable a user copies carries no symbols and no debug information. Where the build has
# debug information, a symbolizer still finds it, through the executable's debug link.
# Usage: check_stripped.sh OBJDUMP NM ADDR2LINE EXECUTABLE
set -euo pipefail
objdump=$1 nm=$2 addr2line=$3 exe=$4

status=0
sections=$("$objdump" -h "$exe")
if grep -q ' \.debug_' <<<"$sections"; then
  echo "FAIL: $exe has debug sections:" $(grep -o ' \.debug_[a-z_]*' <<<"$sections")
  status=1
fi
if ! "$nm" "$exe" 2>&1 | grep -q 'no symbols'; then
  echo "FAIL: $exe has a symbol table"
  status=1
fi
if grep -q ' \.gnu_debuglink' <<<"$sections"; then
  entry=$("$objdump" -f "$exe" | awk '/start address/ {print $3}')
  found=$("$addr2line" -f -e "$exe" "$entry" | head -1)
  if [ "$found" = "??" ]; then
    echo "FAIL: the debug link of $exe leads to no debug information for its entry point"
    status=1
  fi
fi
exit $status
