#!/usr/bin/env bash
# Builds the Debian package, installs it into a fresh minimal Debian 12 root with only the
# dependencies it declares, and checks that the installed program opens its window there.
# Needs root (debootstrap, chroot, mount) and the network; scripts/setup.sh package-check
# installs the tools.
# Usage: scripts/package-check.sh [BUILD_DIR]   (default build-package)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-package}
suite=bookworm

[ "$(id -u)" -eq 0 ] || exec sudo --preserve-env=PATH "$0" "$@"
command -v debootstrap >/dev/null || { echo "package-check: debootstrap missing, run scripts/setup.sh package-check" >&2; exit 1; }

# The first Debian archive this machine already uses, so the check downloads from the same place.
mirror() {
  local uri
  uri=$(cat /etc/apt/sources.list.d/*.sources 2>/dev/null | awk '
    /^URIs:/ { uri = $2 } /^Suites:/ { if (uri !~ /security/ && $0 ~ / '"$suite"'( |$)/) { print uri; exit } }')
  [ -n "$uri" ] || uri=$(awk '$1 == "deb" && $3 == "'"$suite"'" { print $2; exit }' /etc/apt/sources.list 2>/dev/null || true)
  echo "${uri:-http://deb.debian.org/debian}"
}

echo "package-check: building the package in $build"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target moveform
rm -f "$build"/moveform_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/moveform_*.deb)

root=$(mktemp -d /var/tmp/moveform-root.XXXXXX)
chmod 755 "$root"  # apt downloads as an unprivileged user, which must reach into the root
mounted=()
cleanup() {
  local i
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -l "${mounted[i]}" || true; done
  rm -rf --one-file-system "$root"
}
trap cleanup EXIT

archive=$(mirror)
echo "package-check: making a minimal $suite root in $root from $archive"
debootstrap --variant=minbase "$suite" "$root" "$archive" >"$root.log" 2>&1 || { tail -n 30 "$root.log"; exit 1; }
rm -f "$root.log"
for fs in proc sys dev; do
  mount --rbind "/$fs" "$root/$fs" && mounted+=("$root/$fs")
done
cat >"$root/etc/apt/sources.list" <<SOURCES
deb $archive $suite main
deb $archive $suite-updates main
SOURCES
cp "$deb" "$root/tmp/moveform.deb"

in_root() { chroot "$root" env DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8 PATH=/usr/sbin:/usr/bin:/sbin:/bin "$@"; }
echo "package-check: installing $(basename "$deb") with its dependencies only"
in_root apt-get update -qq
# No recommends, so that a dependency missing from Depends shows up as a failure here.
in_root apt-get install -y -qq --no-install-recommends /tmp/moveform.deb xvfb xdotool >/dev/null

cat >"$root/tmp/run-check.sh" <<'CHECK'
#!/bin/bash
set -euo pipefail
missing=$(ldd /usr/bin/moveform | grep 'not found' || true)
[ -z "$missing" ] || { echo "FAIL: unresolved libraries: $missing"; exit 1; }
for family in IPAPGothic IPAPMincho; do
  [ -n "$(fc-list "$family" family)" ] || { echo "FAIL: font $family is not installed"; exit 1; }
done
mkfifo /tmp/displayfd
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>/tmp/displayfd 2>/tmp/xvfb.log &
xvfb=$!
read -r display </tmp/displayfd || { echo "FAIL: Xvfb did not start"; cat /tmp/xvfb.log; exit 1; }
export DISPLAY=:$display XDG_RUNTIME_DIR=$(mktemp -d)
/usr/bin/moveform >/tmp/moveform.log 2>&1 &
program=$!
status=0
if window=$(timeout 60 xdotool search --sync --name '^Form1$' | head -n 1) && [ -n "$window" ]; then
  echo "package-check: the installed program opened window $window named Form1"
else
  echo "FAIL: no window named Form1 appeared"; cat /tmp/moveform.log; status=1
fi
kill "$program" 2>/dev/null || true; wait "$program" 2>/dev/null || true
kill "$xvfb"; wait "$xvfb" 2>/dev/null || true
exit $status
CHECK
chmod +x "$root/tmp/run-check.sh"
in_root /tmp/run-check.sh
echo "package-check: passed"
