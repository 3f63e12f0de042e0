#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# bench.sh [--instructions] [--rounds N] [--clicks N] [--runs N]
#          [--deb FILE] [--profiles DIR] [CHART]
# bench.sh --slider [--steps N] [CHART]
# bench.sh --data [--sorts N] [CHART]
# bench.sh --formula
# bench.sh --formula-typing [--keys N] [CHART]
#
# Start-up, memory and click benchmark of the chart against reference
# programs built from bench/: an empty Qt window of the chart's size, a
# naive Qt window with 118 push buttons and 90 labels, and the chart's own
# content (its layout tables) shown as plain Qt widgets, which tells what
# Qt costs for that content from what the chart adds. The chart runs twice:
# CHART (by default the chart this tree builds) and the binary of
# the Debian package (--deb, or built with scripts/package.sh) unpacked into
# a temporary root, its icons found through XDG_DATA_DIRS as when installed.
# The naive window runs twice as well, once as it is and once loading the
# package's theme icon from that root (the reference of the packaged chart).
#
# Timing mode (the default): all start on one private Xvfb display with
# openbox, interleaved round by round after one warm-up round that is not
# counted, inside a private session bus as a desktop would have. Per run:
# exec → window mapped, exec → window painted (the last screen change before
# 100 ms of quiet), CPU time, PSS and Private_Dirty; then the medians, the
# per-round ratios of each chart to its references and their medians, and
# the latency from a click on an element button of CHART to the last repaint
# of the Properties frame (p50, p99).
#
# Every place the mouse goes to, and every area watched, comes from the
# boxes file the build writes (tools/boxes, read through control_box,
# control_centre and heading_box of scripts/harness.sh): the element
# buttons and the Properties frame from the main window's layout, the
# slider's handle and the column headings from the View and Data windows as
# they open on a screen of this display's size.
#
# --instructions: the instructions each program executes (valgrind's
# callgrind, all threads) from exec until its window has been mapped and
# neither the screen nor its CPU time has changed for 6 s, on Xvfb without a
# window manager, address space randomisation off; --runs times each
# (default 2), interleaved. Prints each count, the spread of the runs and
# the ratios. --profiles DIR keeps the callgrind files for callgrind_annotate.
#
# --slider: the repaint after each change of the View window's temperature.
# CHART alone on the private Xvfb display with openbox; once painted, F2
# opens the View window, and the mouse drags the temperature slider's handle
# one pixel at a time (each pixel one new value, about 15 K) from 298 K to
# the slider's right end and back, --steps moves in all (default 600). Per
# move: the
# time from the move until the screen's last change (the slider, the
# Temperature field, the counts line and the element buttons and key
# swatches of the main window, whichever changed) before 50 ms without one,
# and until the main window's last change when its colours changed; p50,
# p99 and the maximum of each, how many moves each covers, and the chart's
# CPU time per move (all its threads, from the first move to the last
# repaint, over the number of moves).
#
# --data: the Data window's first opening and its sorting. CHART alone on
# the private Xvfb display with openbox; once painted, Ctrl+D opens the Data
# window, timed from the key press to the window being mapped and to the
# screen's last change before 100 ms of quiet. Then the mouse clicks column
# headings of its table, --sorts clicks in all (default 48): Melting point
# (K), Atomic weight, Name, Density, Boiling point (°C) and Number, each
# twice (ascending, then descending; the two clicks half the heading's width
# apart, since Qt takes two at one spot for a double click, which does not
# sort), round and round. Per click: the time from the button's release to
# the screen's last change before 50 ms without one (the heading, the rows,
# the Sort by field and the Descending box); p50, p99 and the maximum, and
# the chart's CPU time per sort (all its threads, from the release to the
# end of that quiet spell). The headings are found by their texts in the
# boxes file: their places in the window at its opening size.
#
# --formula-typing: typing into the Formula window. CHART alone on the
# private Xvfb display with openbox; once painted, Ctrl+M opens the Formula
# window, timed as --data times its window, and keys go to its Formula
# field, --keys in all (default 500): CuSO4.5H2O typed and taken back with BackSpace,
# twenty keys, round and round, so that each key gives another result, a
# refusal or an empty field, and the chart's marks change with the
# elements. Per key: the time from its press to the screen's last change
# before 50 ms without one (the field, the result or the message, the
# table, and the element buttons whose marks change); p50, p99 and the
# maximum, and the chart's CPU time per key.
#
# --formula: the formula reader's time per reading of formulas of up to 200
# characters, read and refused (bench/formula/formula_bench.cpp): the median
# and the fastest of 51 batches of 2,000 readings each. No display, no
# package.
#
# This is a measurement, not a test: it judges nothing and fails only when a
# program cannot be measured.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$here/scripts/packages.sh"
# The awk programs that summarise the measurements.
summaries="$here/scripts/bench"

mode=timing
rounds=15
clicks=200
steps=600
sorts=48
keys=500
runs=2
deb=
profiles=
chart=
args=("$@")
while (($#)); do
  case $1 in
    --instructions) mode=instructions; shift ;;
    --slider) mode=slider; shift ;;
    --data) mode=data; shift ;;
    --formula) mode=formula; shift ;;
    --formula-typing) mode=formula-typing; shift ;;
    --keys) keys=$2; shift 2 ;;
    --sorts) sorts=$2; shift 2 ;;
    --steps) steps=$2; shift 2 ;;
    --rounds) rounds=$2; shift 2 ;;
    --clicks) clicks=$2; shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    --deb) deb=$(realpath "$2"); shift 2 ;;
    --profiles) profiles=$(mkdir -p "$2" && realpath "$2"); shift 2 ;;
    -h|--help) sed -n '3,90p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    -*) echo "bench.sh: unknown option $1" >&2; exit 2 ;;
    *) chart=$(realpath "$1"); shift ;;
  esac
done

if [ "$mode" = formula ]; then
  source "$here/scripts/paths.sh"
  cmake --preset default >/dev/null
  cmake --build --preset default --target bench_formula >/dev/null
  echo "Karvelo formula reader benchmark, $(date -u '+%Y-%m-%d %H:%M UTC'), load $(cut -d' ' -f1-3 /proc/loadavg)"
  exec "$build_dir/bench/bench_formula"
fi

# A desktop session has a session bus, and Qt's accessibility bridge talks to
# it at start-up: give every program the same private one.
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] && command -v dbus-run-session >/dev/null; then
  # (the daemon's complaint that it may not raise its file limit is noise)
  exec dbus-run-session -- bash "$0" "${args[@]}" 2> >(grep -v 'Failed to set fd limit' >&2)
fi
export LC_ALL=C

# The chart's own packages, then those of the probe (and callgrind).
"$here/scripts/setup.sh" >/dev/null
wanted=(libxdamage-dev libxtst-dev)
[ "$mode" = instructions ] && wanted+=(valgrind)
install_missing "${wanted[@]}" >/dev/null || echo "bench: could not install ${wanted[*]}" >&2
cmake --preset default >/dev/null
cmake --build --preset default --target karvelo bench_refs control_boxes -j 2 >/dev/null

source "$here/scripts/harness.sh"
probe="$build_dir/bench/bench_probe"
[ -x "$probe" ] || { echo "bench: the probe was not built (libxdamage-dev, libxtst-dev?)" >&2; exit 1; }
: "${chart:=$built_chart}"

# The chart alone on a virtual display (--slider, --data): the heading
# TITLE and the figures of the run, then the display.
begin_chart_alone() { # begin_chart_alone TITLE
  work=$(mktemp -d)
  source "$here/scripts/xsession.sh"
  trap 'stop_virtual_display; rm -rf "$work"' EXIT
  echo "$1, $(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores"
  echo "chart: $chart"
  echo "load at start: $(cut -d' ' -f1-3 /proc/loadavg)"
  start_virtual_display "$work"
}

if [ "$mode" = slider ]; then
  begin_chart_alone "Karvelo temperature slider benchmark"
  # From the middle of the slider's handle at 298 K to where that middle
  # stands at the slider's right end, in the View window as it opens; the
  # main window above the Properties frame: its elements, key and commands.
  read -r handle_left handle_top handle_width handle_height <<<"$(control_box ViewWindow TemperatureSlider/handle)"
  read -r slider_left _ slider_width _ <<<"$(control_box ViewWindow TemperatureSlider)"
  read -r _ _ main_width _ <<<"$(control_box Form1 Form1)"
  read -r _ frame_top _ _ <<<"$(control_box Form1 Frame1)"
  from_x=$((handle_left + handle_width / 2))
  handle_y=$((handle_top + handle_height / 2))
  to_x=$((slider_left + slider_width - handle_width + handle_width / 2))
  "$probe" --open F2 --drag "$steps" --from "$from_x,$handle_y" --to "$to_x,$handle_y" \
    --area "0,0,$main_width,$frame_top" \
    --log "$work/slider.log" -- "$chart" | grep -E '^(step|drag_cpu)_us=' | awk -f "$summaries/slider.awk"
  echo
  echo "load at end: $(cut -d' ' -f1-3 /proc/loadavg)"
  exit 0
fi
if [ "$mode" = data ]; then
  begin_chart_alone "Karvelo Data window benchmark"
  # Column headings in the Data window's client area, each clicked twice, a
  # quarter of its width left and then right of its middle: two clicks at
  # one spot in Qt's double-click interval are a double click, which does
  # not sort.
  headings=()
  for heading in "Melting point (K)" "Atomic weight" "Name" "Density" "Boiling point (°C)" "Number"; do
    read -r left top width height <<<"$(heading_box DataWindow Table "$heading")"
    headings+=(--at "$((left + width / 4)),$((top + height / 2))" --at "$((left + 3 * width / 4)),$((top + height / 2))")
  done
  "$probe" --open Control_L+d --window-clicks "$sorts" "${headings[@]}" \
    --log "$work/data.log" -- "$chart" | grep -E '^(open_map|window_click)_us=' | awk -f "$summaries/data.awk"
  echo
  echo "load at end: $(cut -d' ' -f1-3 /proc/loadavg)"
  exit 0
fi
if [ "$mode" = formula-typing ]; then
  begin_chart_alone "Karvelo Formula window benchmark"
  typed=(C u S O 4 period 5 H 2 O)
  for _ in "${typed[@]}"; do typed+=(BackSpace); done
  "$probe" --open Control_L+m --type "$keys" --keys "$(IFS=,; echo "${typed[*]}")" \
    --log "$work/typing.log" -- "$chart" | grep -E '^(open_map|key)_us=' | awk -f "$summaries/typing.awk"
  echo
  echo "load at end: $(cut -d' ' -f1-3 /proc/loadavg)"
  exit 0
fi
if [ -z "$deb" ]; then
  deb=$(bash "$here/scripts/package.sh" | sed -n 's/^package: //p')
fi

work=$(mktemp -d)
source "$here/scripts/xsession.sh"
cleanup() {
  stop_virtual_display
  rm -rf "$work"
}
trap cleanup EXIT

# The package as installed: its files under a root of their own, found
# through XDG_DATA_DIRS before the system's.
root="$work/root"
dpkg -x "$deb" "$root"
app_id=$(basename "$(ls "$root"/usr/share/applications/*.desktop)" .desktop)
# Pages of a file written moments ago count as the mapping process's
# Private_Dirty until the kernel has written them back: the binaries just
# built or unpacked would seem to own their code.
sync
system_data=/usr/local/share:/usr/share
package_data="$root/usr/share:$system_data"

# name | data dirs | command
naive="$build_dir/bench/bench_naive_window"
programs=(
  "chart|$system_data|$chart"
  "chart-package|$package_data|$root/usr/bin/karvelo"
  "naive|$system_data|$naive"
  "naive-icon|$package_data|$naive --theme-icon $app_id"
  "content|$system_data|$build_dir/bench/bench_content_window"
  "empty|$system_data|$build_dir/bench/bench_empty_window"
)
# Each chart against its references.
pairs=("chart naive" "chart-package naive-icon" "chart content" "content naive")

# measure NAME PROBE_OPTIONS...: one run of program NAME under the probe,
# inside the command in the array wrapper (if any).
wrapper=()
measure() {
  local name=$1 entry data command
  shift
  for entry in "${programs[@]}"; do
    [ "${entry%%|*}" = "$name" ] || continue
    data=${entry#*|}
    command=${data#*|}
    data=${data%%|*}
    # The command's words are paths without blanks and one option.
    # shellcheck disable=SC2086
    XDG_DATA_DIRS=$data "$probe" "$@" -- "${wrapper[@]}" $command
    return
  done
}

names=()
for entry in "${programs[@]}"; do names+=("${entry%%|*}"); done

echo "Karvelo start-up benchmark ($mode), $(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores"
echo "chart: $chart"
echo "package: $deb"
echo "load at start: $(cut -d' ' -f1-3 /proc/loadavg)"

if [ "$mode" = instructions ]; then
  start_virtual_display "$work"
  # Without a window manager: nothing else reacts to the window's map.
  end_process "$WM_PID"
  WM_PID=
  echo "runs: $runs of each, order: ${names[*]}"
  counts="$work/counts"
  for run in $(seq "$runs"); do
    for name in "${names[@]}"; do
      out="$work/callgrind.$name.$run"
      wrapper=(setarch -R valgrind --tool=callgrind --collect-atstart=yes --callgrind-out-file="$out")
      measure "$name" --idle 6000 --log "$work/$name.log" >/dev/null
      total=$(sed -n 's/^totals: *//p' "$out")
      [ -n "$total" ] || { echo "bench: callgrind wrote no total for $name" >&2; exit 1; }
      echo "$name $run $total" >>"$counts"
      [ -n "$profiles" ] && cp "$out" "$profiles/"
    done
  done
  awk -v names="${names[*]}" -v pairs="$(printf '%s,' "${pairs[@]}")" -f "$summaries/instructions.awk" "$counts"
  [ -n "$profiles" ] && echo && echo "callgrind files: $profiles"
  echo
  echo "load at end: $(cut -d' ' -f1-3 /proc/loadavg)"
  exit 0
fi

start_virtual_display "$work"
echo "rounds: $rounds (+1 warm-up), order: ${names[*]}"
runs_file="$work/runs"
for round in $(seq 0 "$rounds"); do
  for name in "${names[@]}"; do
    line=$(measure "$name" --log "$work/$name.log")
    ((round)) && echo "round=$round program=$name $line" >>"$runs_file"
  done
done

# Element buttons to click in turn, at their middles: iron, hydrogen, gold,
# uranium, element 110, element 118; the Properties frame.
targets=()
for element in 26 1 79 92 110 118; do targets+=(--at "$(control_centre Form1 "Command$element" | tr ' ' ,)"); done
read -r frame_left frame_top frame_width frame_height <<<"$(control_box Form1 Frame1)"
click_lines=$("$probe" --clicks "$clicks" --area "$frame_left,$frame_top,$frame_width,$frame_height" \
  "${targets[@]}" --log "$work/clicks.log" -- "$chart" | grep '^click_us=')

awk -v names="${names[*]}" -v pairs="$(printf '%s,' "${pairs[@]}")" -f "$summaries/timing.awk" "$runs_file"

echo "$click_lines" | awk -f "$summaries/clicks.awk"
echo
echo "load at end: $(cut -d' ' -f1-3 /proc/loadavg)"
