#!/bin/sh
# SPDX-License-Identifier: MIT
# compiler-launcher.sh COMPILER ARGS...: the compiler launcher of every
# preset (CMAKE_CXX_COMPILER_LAUNCHER). Runs the compilation through ccache
# when it is installed, else as it is.
#
# ccache takes the paths below this tree as relative to the build folder
# (CCACHE_BASEDIR), and leaves the build folder out of the key of objects
# with debugging information (CCACHE_NOHASHDIR), so that another clone of the
# repository in another folder gets the same objects from the cache. The
# price: an object taken from the cache names, as its compilation folder in
# its debugging information, the build folder that first compiled it. The
# cache is ccache's own (ccache -k cache_dir), outside the tree.
if command -v ccache >/dev/null 2>&1; then
  CCACHE_BASEDIR=$(cd "$(dirname "$0")/.." && pwd)
  CCACHE_NOHASHDIR=true
  export CCACHE_BASEDIR CCACHE_NOHASHDIR
  exec ccache "$@"
fi
exec "$@"
