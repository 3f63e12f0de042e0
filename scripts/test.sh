#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Sets everything up, checks the format of every C++ source (as
# .clang-format wants it), builds, and runs every test: the in-process widget
# tests on Qt's offscreen platform and the end-to-end tests of the built
# program on a virtual X display. Then builds everything again with
# AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer (the asan
# preset, in build-asan/) and runs the whole suite once more under them,
# all but the package tests: dpkg-buildpackage builds the package with
# Debian's own flags, whatever the preset. Then the program alone once more
# at -O3 (the release preset, in build-release/), where GCC warns about code
# it passes at -O2; there warnings are always errors. Last the program and
# its tests built once more with Clang, clang-tidy checking each source as
# it compiles (the tidy preset, in build-tidy/); the suite does not run
# again on that build, the GCC and sanitizer runs cover it.
# With CI set, compiler warnings are errors in the GCC and Clang builds, all
# but the sanitizer build: GCC warns falsely about the code they instrument.
#
# Every build compiles through ccache when it is installed (see
# scripts/compiler-launcher.sh), the package's too, and clang-tidy does not
# run again a check that passed on the very same files
# (scripts/clang-tidy-cached.sh). Each stage prints one line with its time,
# "stage: asan build 7m12s"; the last lines say how many compilations and
# checks came from those caches, and the total.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$here"

# stage NAME COMMAND...: runs COMMAND and prints one line with its time; the
# total follows at exit, whatever the outcome.
minutes() { printf '%dm%02ds' $(($1 / 60)) $(($1 % 60)); }
stage() {
  local name=$1 start=$SECONDS status=0
  shift
  "$@" || status=$?
  if ((status)); then
    echo "stage: $name failed after $(minutes $((SECONDS - start)))"
  else
    echo "stage: $name $(minutes $((SECONDS - start)))"
  fi
  return "$status"
}
# What ccache and the clang-tidy cache did in this run, counted from their
# logs of each compilation and each check.
cache_log=$here/build/ccache-stats.log
tidy_log=$here/build/tidy-stats.log
cache_summary() {
  if [ -s "$cache_log" ]; then
    awk '/^(direct|preprocessed)_cache_hit$/ { hits++ } /^cache_miss$/ { misses++ }
         END { printf "ccache: %d hits, %d misses\n", hits + 0, misses + 0 }' "$cache_log"
  fi
  if [ -s "$tidy_log" ]; then
    awk '$1 == "reused" { reused++ } $1 == "run" { run++ }
         END { printf "clang-tidy: %d checks reused, %d run\n", reused + 0, run + 0 }' "$tidy_log"
  fi
}
rm -f "$cache_log" "$tidy_log"
trap 'cache_summary; echo "stage: total $(minutes "$SECONDS")"' EXIT

# build PRESET: configures the preset's folder and builds its targets.
build() {
  cmake --preset "$1" >/dev/null && cmake --build --preset "$1"
}

stage set-up "$here/scripts/setup.sh"
export CCACHE_STATSLOG=$cache_log KARVELO_TIDY_STATSLOG=$tidy_log
stage format bash scripts/format.sh --check

stage "default build" cmake --build --preset default
stage "default tests" ctest --preset default

stage "asan build" build asan
stage "asan tests" ctest --preset asan

stage "release build" build release

stage "tidy build" build tidy
