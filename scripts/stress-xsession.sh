#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# stress-xsession.sh [N [CHART]]: starts N virtual displays (default 100),
# three at a time, each with openbox and the chart (default: this tree's
# build) mapped on it, then ends them; prints
#   N started, F failed, R retried
# and, for each retry or failure, the cause and where its logs are kept
# (under build/test-artifacts/stress-xsession). Not part of the test suite:
# it shows that starting a display does not fail when several start at once.
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
total=${1:-100}
source "$here/scripts/paths.sh"
chart=${2:-$built_chart}
[ -x "$chart" ] || { echo "no program at $chart (build it first)" >&2; exit 2; }
logs="$build_dir/test-artifacts/stress-xsession"
rm -rf "$logs"
mkdir -p "$logs"

# One display with its window manager and the chart mapped; its standard
# error (the retries) goes to the run's own file.
one() {
  local run=$1
  (
    source "$here/scripts/harness.sh"
    harness_begin "$logs/$run"
    start_virtual_display "$work" "$artifacts" || exit 1
    start_chart || exit 1
  ) 2>"$logs/$run.err" >"$logs/$run.out"
  echo "$run $?"
}

results="$logs/results"
: >"$results"
for ((first = 1; first <= total; first += 3)); do
  for ((run = first; run < first + 3 && run <= total; run++)); do
    one "$run" >>"$results" &
  done
  wait
done

failed=$(awk '$2 != 0' "$results" | wc -l)
retried=$(cat "$logs"/*.err 2>/dev/null | grep -c '^xsession: retrying')
started=$((total - failed))
grep -h '^xsession: ' "$logs"/*.err 2>/dev/null | sed 's/^/  /'
awk '$2 != 0 {print "  run " $1 " failed: see '"$logs"'/" $1 ".out"}' "$results"
echo "$started started, $failed failed, $retried retried"
find "$logs" -mindepth 1 -type d -empty -delete
[ "$failed" -eq 0 ]
