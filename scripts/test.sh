#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Sets everything up, builds, and runs every test: the in-process widget
# tests on Qt's offscreen platform and the end-to-end tests of the built
# program on a virtual X display. Then builds everything again with
# AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer (the asan
# preset, in build-asan/) and runs the whole suite once more under them,
# all but the package tests: dpkg-buildpackage builds the package with
# Debian's own flags, whatever the preset. Then the program alone once more
# at -O3 (the release preset, in build-release/), where GCC warns about code
# it passes at -O2; there warnings are always errors.
# Last the habits that keep the code clean: every C++ source as
# .clang-format wants it, and the program built once more with Clang,
# clang-tidy checking each source as it compiles (the tidy preset, in
# build-tidy/), with the suite, less the package tests, on that build.
# With CI set, compiler warnings are errors in the GCC and Clang builds, all
# but the sanitizer build: GCC warns falsely about the code they instrument.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$here/scripts/setup.sh"
cd "$here"
ctest --preset default

cmake --preset asan >/dev/null
cmake --build --preset asan
ctest --preset asan

cmake --workflow --preset release

bash scripts/format.sh --check
cmake --workflow --preset tidy
