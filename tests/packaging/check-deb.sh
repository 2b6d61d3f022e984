#!/usr/bin/env bash
# Builds the Debian package with CPack and checks its control fields and its files.
# Usage: check-deb.sh BUILD_DIR VERSION EXPECTED_LIST WORK_DIR
set -euo pipefail
build=$1 version=$2 expected=$3 work=$4

rm -rf "$work" && mkdir -p "$work"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; exit 1; }
debs=("$work"/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "FAIL: expected one .deb in $work"; exit 1; }
deb=${debs[0]}

status=0
field() { dpkg-deb -f "$deb" "$1"; }
expect_field() {
  local name=$1 want=$2 got
  got=$(field "$name")
  [ "$got" = "$want" ] || { echo "FAIL: $name is '$got', expected '$want'"; status=1; }
}
expect_field Package moveform
expect_field Version "$version"
expect_field Architecture "$(dpkg --print-architecture)"
expect_field Maintainer "moveform developers <moveform@example.org>"
expect_field Section x11

# Depends is a comma-separated list; each wanted package must be one of its entries.
depends=$(field Depends)
for package in libqt6widgets6 libqt6gui6 fonts-ipafont-gothic fonts-ipafont-mincho qt6-wayland libc6; do
  grep -Eq "(^|, )$package( \(|,|$)" <<<"$depends" || { echo "FAIL: Depends lacks $package: $depends"; status=1; }
done
[ -n "$(field Description)" ] || { echo "FAIL: no Description"; status=1; }

dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\.\/usr\//, "", $6); print $6 }' | LC_ALL=C sort >"$work/files.txt"
LC_ALL=C sort "$expected" >"$work/expected.txt"
if ! diff -u "$work/expected.txt" "$work/files.txt"; then
  echo "FAIL: package files differ from $expected (- expected, + packaged)"
  status=1
fi
exit $status
