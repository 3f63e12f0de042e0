#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Sets everything up, builds, and runs every test: the in-process widget
# tests on Qt's offscreen platform and the end-to-end tests of the built
# program on a virtual X display. Then builds everything again with
# AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer (the asan
# preset, in build-asan/) and runs the whole suite once more under them,
# all but the package tests: dpkg-buildpackage builds the package with
# Debian's own flags, whatever the preset.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$here/scripts/setup.sh"
cd "$here"
ctest --preset default

cmake --preset asan >/dev/null
cmake --build --preset asan
ctest --preset asan
