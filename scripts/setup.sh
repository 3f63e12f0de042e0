#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages the chart needs (only those missing), then
# configures and builds it. Safe to run again: a second run installs nothing
# and rebuilds only what changed.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

packages=(
  g++ cmake ninja-build pkg-config
  clang clang-format clang-tidy
  qt6-base-dev qt6-svg-dev libgl-dev libxcb1-dev
  fonts-comic-neue fonts-dejavu-core fontconfig
  locales
  xvfb xauth openbox xdotool x11-utils imagemagick xclip
  qt6-gtk-platformtheme
  librsvg2-bin poppler-utils hicolor-icon-theme
  weston qt6-wayland
  dpkg-dev debhelper fakeroot lintian desktop-file-utils appstream
  dbus dbus-bin at-spi2-core python3-pyatspi python3-gi gir1.2-atspi-2.0
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null | grep -qx installed; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  export DEBIAN_FRONTEND=noninteractive
  # Another apt run (a second checkout setting up) holds the lock: wait for it.
  "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=600 update -q
  "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -q --no-install-recommends "${missing[@]}"
fi

cd "$here"
cmake --preset default >/dev/null
cmake --build --preset default
