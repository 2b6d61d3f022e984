#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, when any is missing.
# Usage: scripts/setup.sh [build|windows|test|package-check]
set -euo pipefail

build_packages=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-svg-dev qt6-wayland libxkbcommon-dev
  fonts-ipafont-gothic fonts-ipafont-mincho fonts-noto-cjk
  xvfb x11-utils xdotool procps libxcb1-dev libxcb-xfixes0-dev libxcb-xinput-dev
)
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  binutils-mingw-w64-x86-64 g++-mingw-w64-x86-64 desktop-file-utils appstream dpkg-dev file
  python3 librsvg2-bin
  mutter xfwm4 openbox sway xwayland wmctrl
  adwaita-qt6 qt6-gtk-platformtheme python3-xlib x11-xserver-utils
  dbus at-spi2-core python3-pyatspi locales
  orca speech-dispatcher speech-dispatcher-espeak-ng speech-dispatcher-audio-plugins espeak-ng
)
# The Windows build: the cross compiler, Wine to run what it builds, GoogleTest's sources to
# build the test framework for Windows, and the private X server Wine's windows open on.
windows_packages=(g++-mingw-w64-x86-64 wine64 googletest xvfb)
check_packages=(debootstrap)

wanted=("${build_packages[@]}")
case "${1:-build}" in
  build) ;;
  windows) wanted+=("${windows_packages[@]}") ;;
  test) wanted+=("${test_packages[@]}" "${windows_packages[@]}") ;;
  package-check) wanted+=("${test_packages[@]}" "${check_packages[@]}") ;;
  *) echo "usage: $0 [build|windows|test|package-check]" >&2; exit 2 ;;
esac

# The Wayland tests run compositors that refuse root as this user.
if [ "${1:-build}" != build ] && [ "${1:-build}" != windows ] && [ "$(id -u)" -eq 0 ] && ! id moveform-test >/dev/null 2>&1; then
  useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin moveform-test
fi

missing=()
for package in "${wanted[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
  [ "$status" = installed ] || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "setup: installing Debian packages (this takes a few minutes the first time): ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
[ ${#sudo_cmd[@]} -eq 0 ] || sudo -v
export DEBIAN_FRONTEND=noninteractive
# dpkg prints several lines per package; they are shown only when the install fails.
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! { "${sudo_cmd[@]}" apt-get update -qq &&
       "${sudo_cmd[@]}" apt-get install -y -qq -o DPkg::Lock::Timeout=600 --no-install-recommends "${missing[@]}"; } >"$log" 2>&1; then
  cat "$log" >&2
  echo "setup: installing the packages failed (see above)" >&2
  exit 1
fi
echo "setup: packages installed"
