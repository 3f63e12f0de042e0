#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# bench.sh [--rounds N] [--clicks N] [--no-gperiodic] [CHART]
#
# Start-up, memory and click benchmark of the chart (CHART, by default this
# tree's build/src/windows/karvelo) against two reference programs built from
# bench/: an empty Qt window of the chart's size and a naive Qt window with
# 118 push buttons and 90 labels. Where gperiodic is installed (this script
# installs it unless --no-gperiodic is given) it runs too, as a timing
# reference. All start on one private Xvfb display with openbox, interleaved
# round by round (A B C D A B C D …) after one warm-up round that is not
# counted, inside a private session bus as a desktop would have.
#
# Per run: exec → window mapped, exec → window painted (the last screen change
# before 100 ms of quiet), CPU time, PSS and Private_Dirty. Then the median of
# each, the per-round ratios of the chart to each reference and their medians,
# and the latency from a click on an element button to the last repaint of the
# Properties frame (p50, p99). This is a measurement, not a test: it judges
# nothing and fails only when a program cannot be timed.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

rounds=15
clicks=200
with_gperiodic=1
chart=
while (($#)); do
  case $1 in
    --rounds) rounds=$2; shift 2 ;;
    --clicks) clicks=$2; shift 2 ;;
    --no-gperiodic) with_gperiodic=0; shift ;;
    -h|--help) sed -n '3,19p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    -*) echo "bench.sh: unknown option $1" >&2; exit 2 ;;
    *) chart=$(realpath "$1"); shift ;;
  esac
done

# A desktop session has a session bus, and Qt's accessibility bridge talks to
# it at start-up: give every program the same private one.
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] && command -v dbus-run-session >/dev/null; then
  args=(--rounds "$rounds" --clicks "$clicks")
  ((with_gperiodic)) || args+=(--no-gperiodic)
  [ -n "$chart" ] && args+=("$chart")
  # (the daemon's complaint that it may not raise its file limit is noise)
  exec dbus-run-session -- bash "$0" "${args[@]}" 2> >(grep -v 'Failed to set fd limit' >&2)
fi
export LC_ALL=C

# The chart's own packages, then those of the probe (and gperiodic).
"$here/scripts/setup.sh" >/dev/null
wanted=(libxdamage-dev libxtst-dev)
((with_gperiodic)) && wanted+=(gperiodic)
missing=()
for p in "${wanted[@]}"; do
  dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null | grep -qx installed || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "bench: installing ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=600 update -q >/dev/null
  "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -q --no-install-recommends \
    "${missing[@]}" >/dev/null || echo "bench: could not install ${missing[*]}" >&2
fi
cmake --preset default >/dev/null
cmake --build --preset default --target bench_refs -j 2 >/dev/null

build="$here/build"
probe="$build/bench/bench_probe"
[ -x "$probe" ] || { echo "bench: the probe was not built (libxdamage-dev, libxtst-dev?)" >&2; exit 1; }
: "${chart:=$build/src/windows/karvelo}"
names=(chart empty naive)
programs=("$chart" "$build/bench/bench_empty_window" "$build/bench/bench_naive_window")
if ((with_gperiodic)) && command -v gperiodic >/dev/null; then
  names+=(gperiodic)
  programs+=("$(command -v gperiodic)")
fi

source "$here/scripts/xsession.sh"
work=$(mktemp -d)
cleanup() {
  stop_virtual_display
  rm -rf "$work"
}
trap cleanup EXIT
start_virtual_display "$work"

echo "Karvelo start-up benchmark, $(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores"
echo "chart: $chart"
echo "rounds: $rounds (+1 warm-up), order: ${names[*]}"
echo "load at start: $(cut -d' ' -f1-3 /proc/loadavg)"

runs="$work/runs"
for round in $(seq 0 "$rounds"); do
  for i in "${!programs[@]}"; do
    line=$("$probe" --log "$work/${names[$i]}.log" -- "${programs[$i]}")
    ((round)) && echo "round=$round program=${names[$i]} $line" >>"$runs"
  done
done

# Element buttons to click in turn (centres in the client area): iron,
# hydrogen, gold, uranium, element 110, element 118; the Properties frame.
click_lines=$("$probe" --clicks "$clicks" --area 10,504,848,165 \
  --at 360,209 --at 30,57 --at 501,311 --at 265,473 --at 454,362 --at 831,362 \
  --log "$work/clicks.log" -- "$chart" | grep '^click_us=')

awk -v names="${names[*]}" '
  function median(list,   n, a, i, j, t) {
    n = split(list, a, " ")
    for (i = 2; i <= n; i++) { t = a[i]; for (j = i - 1; j > 0 && a[j] > t; j--) a[j + 1] = a[j]; a[j + 1] = t }
    return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
  }
  {
    for (i = 3; i <= NF; i++) { split($i, kv, "="); v[$1, $2, kv[1]] = kv[2] }
    r = substr($1, 7) + 0; if (r > last) last = r
  }
  END {
    n = split(names, program, " ")
    split("map_us paint_us cpu_us cpu_stat_ms pss_kb private_dirty_kb", key, " ")
    split("1000 1000 1000 1 1 1", scale, " ")
    printf "\nmedians over %d rounds   map ms  paint ms  cpu ms  cpu(stat) ms  PSS kB  Private_Dirty kB\n", last
    for (p = 1; p <= n; p++) {
      printf "  %-22s", program[p]
      for (k = 1; k <= 6; k++) {
        list = ""
        for (r = 1; r <= last; r++) list = list " " v["round=" r, "program=" program[p], key[k]] / scale[k]
        printf(k <= 3 ? "%8.1f" : k == 4 ? "%14.0f" : k == 5 ? "%8.0f" : "%18.0f", median(list))
        if (k == 3) printf "  "
      }
      printf "\n"
    }
    split("map_us paint_us cpu_us pss_kb private_dirty_kb", rkey, " ")
    for (p = 2; p <= n; p++) {
      timing = program[p] == "gperiodic"
      printf "\nchart / %s per round%s\n  round    map  paint    cpu%s\n", program[p],
             timing ? " (a timing reference)" : "", timing ? "" : "    PSS  Private_Dirty"
      delete lists
      for (r = 1; r <= last; r++) {
        printf "  %5d", r
        for (k = 1; k <= (timing ? 3 : 5); k++) {
          ratio = v["round=" r, "program=chart", rkey[k]] / v["round=" r, "program=" program[p], rkey[k]]
          lists[k] = lists[k] " " ratio
          printf(k == 5 ? "%15.3f" : "%7.3f", ratio)
        }
        printf "\n"
      }
      printf "  median"
      for (k = 1; k <= (timing ? 3 : 5); k++) printf(k == 5 ? "%14.3f" : k == 1 ? "%6.3f" : "%7.3f", median(lists[k]))
      printf "\n"
    }
  }' "$runs"

echo "$click_lines" | awk -F= '
  $2 < 0 { missed++; next }
  { ms[++n] = $2 / 1000 }
  END {
    for (i = 2; i <= n; i++) { t = ms[i]; for (j = i - 1; j > 0 && ms[j] > t; j--) ms[j + 1] = ms[j]; ms[j + 1] = t }
    p50 = ms[int((n * 50 + 99) / 100)]; p99 = ms[int((n * 99 + 99) / 100)]
    printf "\nclick on an element button -> Properties frame repainted, %d clicks:\n", n + missed
    printf "  p50 %.2f ms   p99 %.2f ms   max %.2f ms   no repaint: %d\n", p50, p99, ms[n], missed
  }'
echo
echo "load at end: $(cut -d' ' -f1-3 /proc/loadavg)"
