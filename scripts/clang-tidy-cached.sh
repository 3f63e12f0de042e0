#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# clang-tidy-cached.sh CLANG-TIDY ARGS... SOURCE -- COMPILER FLAGS...
#
# The tidy preset's CMAKE_CXX_CLANG_TIDY: runs clang-tidy as CMake would,
# unless the very same check has passed before. The check's key is made of
# clang-tidy's version, its arguments, the compiler command, every
# .clang-tidy from the source's folder up, and the name and contents of every
# file the source includes (the compiler lists them, -M): a change to any of
# them, or a newer clang-tidy, runs it again. Paths below this tree count as
# relative, so that clones in other folders share the results.
#
# Only passed checks are kept, with what clang-tidy printed, which a later
# identical check prints again; a finding always comes from clang-tidy
# itself. The results live in $KARVELO_TIDY_CACHE (default
# ~/.cache/karvelo-clang-tidy), outside the tree; those unused for 30 days
# are removed. KARVELO_TIDY_CACHE=off runs clang-tidy every time. With
# KARVELO_TIDY_STATSLOG set, appends "reused" or "run" and the source to
# that file for each check.
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cache=${KARVELO_TIDY_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/karvelo-clang-tidy}

tidy=()
while (($#)) && [ "$1" != -- ]; do
  tidy+=("$1")
  shift
done
shift
compile=("$@")
source_file=${tidy[${#tidy[@]} - 1]}

[ "$cache" = off ] && exec "${tidy[@]}" -- "${compile[@]}"

# relative TEXT: TEXT with this tree's path replaced by ".".
relative() { printf '%s\n' "${1//"$root"/.}"; }

# The compiler command that lists the files the source includes instead of
# compiling it.
list=()
skip=0
for arg in "${compile[@]}"; do
  if ((skip)); then
    skip=0
  else
    case $arg in
      -o | -MF | -MT | -MQ) skip=1 ;;
      -c | -MD | -MMD) ;;
      *) list+=("$arg") ;;
    esac
  fi
done

key=$(
  set -e
  tidy_path=$(command -v "${tidy[0]}")
  "$tidy_path" --version
  stat -L -c '%s %Y' "$tidy_path"
  for arg in "${tidy[@]}" -- "${compile[@]}"; do relative "$arg"; done
  dir=$(cd "$(dirname "$source_file")" && pwd)
  while :; do
    if [ -f "$dir/.clang-tidy" ]; then
      relative "$dir/.clang-tidy"
      cat "$dir/.clang-tidy"
    fi
    [ "$dir" = / ] && break
    dir=$(dirname "$dir")
  done
  deps=$("${list[@]}" -M)
  mapfile -t files < <(sed 's/\\$//' <<<"$deps" | tr ' ' '\n' | grep -v -e '^$' -e ':$')
  ((${#files[@]}))
  sums=$(sha256sum -- "${files[@]}")
  relative "$sums"
) && key=$(sha256sum <<<"$key" | cut -c1-64) || key=

# note WHAT: a line in the statistics log, if one is asked for.
note() {
  [ -z "${KARVELO_TIDY_STATSLOG:-}" ] || echo "$1 $(relative "$source_file")" >>"$KARVELO_TIDY_STATSLOG"
}

entry=$cache/$key
if [ -n "$key" ] && [ -f "$entry.out" ] && [ -f "$entry.err" ]; then
  note reused
  touch "$entry.out" "$entry.err"
  cat "$entry.out"
  cat "$entry.err" >&2
  exit 0
fi

note run
[ -n "$key" ] || exec "${tidy[@]}" -- "${compile[@]}"
mkdir -p "$cache"
temp=$(mktemp "$entry.XXXXXX")
"${tidy[@]}" -- "${compile[@]}" >"$temp.out" 2>"$temp.err"
status=$?
cat "$temp.out"
cat "$temp.err" >&2
if ((status == 0)); then
  mv "$temp.err" "$entry.err"
  mv "$temp.out" "$entry.out"
  find "$cache" -type f -mtime +30 -delete 2>/dev/null
fi
rm -f "$temp" "$temp.out" "$temp.err"
exit "$status"
