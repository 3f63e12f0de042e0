#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages the chart, its tests and its checks need (only
# those missing), then configures the default build (build/). It builds
# nothing: scripts/run.sh builds the chart alone, scripts/test.sh everything.
# Safe to run again: a second run installs nothing, and configuring an
# existing build folder again only checks it.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$here/scripts/packages.sh"

packages=(
  g++ cmake ninja-build pkg-config ccache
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

install_missing "${packages[@]}"

cd "$here"
cmake --preset default >/dev/null
