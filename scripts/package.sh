#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# package.sh [OUTDIR]: builds the Debian package karvelo_<version>_<arch>.deb
# with dpkg-buildpackage from a copy of this tree and prints the folder that
# holds it (default build/package). Needs the packages that scripts/setup.sh
# installs. A second run rebuilds only what changed.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$here/scripts/paths.sh"
out=$(mkdir -p "${1:-$build_dir/package}" && cd "${1:-$build_dir/package}" && pwd)

version=$(dpkg-parsechangelog -l "$here/packaging/debian/changelog" -S Version)
tree="$out/karvelo-$version"

# A fresh copy of the sources with the debian folder in place; the build
# folder inside it is kept between runs.
mkdir -p "$tree"
find "$tree" -mindepth 1 -maxdepth 1 ! -name 'obj-*' -exec rm -rf {} +
tar -C "$here" --exclude='./build' --exclude='./build-*' --exclude=./.git --exclude='./obj-*' -cf - . |
  tar -C "$tree" -xf -
rm -rf "$tree/packaging"
cp -a "$here/packaging/debian" "$tree/debian"

rm -f "$out"/karvelo_*
# The compiler launcher of the presets (ccache when installed), which CMake
# takes from the environment when it configures a new build folder; and
# ccache's own cache, named here since debhelper gives the build a HOME of
# its own inside the tree.
export CMAKE_CXX_COMPILER_LAUNCHER="$tree/scripts/compiler-launcher.sh"
if command -v ccache >/dev/null; then
  CCACHE_DIR=$(ccache -k cache_dir)
  export CCACHE_DIR
fi
(
  cd "$tree"
  DEB_BUILD_OPTIONS="nocheck parallel=2" dpkg-buildpackage -b -us -uc -nc
) >"$out/build.log" 2>&1 || {
  tail -n 40 "$out/build.log" >&2
  echo "package.sh: the build failed; the whole log is $out/build.log" >&2
  exit 1
}

arch=$(dpkg-architecture -qDEB_HOST_ARCH)
deb="$out/karvelo_${version}_${arch}.deb"
[ -f "$deb" ] || { echo "package.sh: $deb was not made" >&2; exit 1; }
echo "$out"
echo "package: $deb"
