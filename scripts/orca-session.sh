#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# orca-session.sh OUTDIR STEP... : the chart with the Orca screen reader, on a
# virtual X display inside a private session bus, driven by the steps, and
# what Orca said after each step. Not a test: a record of what a blind user
# hears, for reviewing changes to what the chart tells assistive technology.
#
# Each STEP is one of
#   KEYS         keys for xdotool, e.g. F2, ctrl+d, Tab, shift+Tab, Return
#   type:TEXT    the text typed, a key at a time
#   wait:S       S seconds more before the next step (each step waits 1.5 s
#                for Orca to finish speaking)
#   say:TEXT     a line in the record, to name a task
#
# It writes OUTDIR/orca-debug.log (Orca's --debug-file, every event and what
# it spoke) and OUTDIR/spoken.txt: each step, then the lines Orca spoke
# after it, in order. Needs orca (Debian's orca package). Orca runs with its
# speech and braille output off, so that it waits for no sound or braille
# device: it still makes every utterance and logs it. It starts with its
# default settings, in a HOME of its own.
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
out=$1
shift
mkdir -p "$out"
out=$(cd "$out" && pwd)
source "$here/harness.sh"
harness_begin "$out"
chart=${KARVELO_CHART:-$built_chart}
command -v orca >/dev/null || { echo "orca is not installed (apt install orca)"; exit 1; }

export HOME="$work/home" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
start_virtual_display "$work" "$out" || exit 1
at_exit stop_virtual_display
start_session_bus || exit 1
accessibility_on
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 GTK_MODULES=gail:atk-bridge

log="$out/orca-debug.log"
rm -f "$log"
orca --replace --disable=braille --disable=speech --debug-file="$log" >"$work/orca.out" 2>&1 &
started $!
wait_for 20 test -s "$log" || { echo "Orca did not start:"; cat "$work/orca.out"; exit 1; }
sleep 3
start_chart "$chart" || exit 1
sleep 3

# The lines Orca spoke since the log had N lines.
spoken_since() {
  tail -n +"$(($1 + 1))" "$log" | grep -a "SPEECH OUTPUT: '" |
    sed -E "s/.*SPEECH OUTPUT: '(.*)' ?(voice=[a-z]+)?\{.*\$/\1/" | grep -v '^ *$'
}

record="$out/spoken.txt"
{
  echo "at start:"
  spoken_since 0 | sed 's/^/    /'
} >"$record"
for step in "$@"; do
  before=$(wc -l <"$log")
  case $step in
  say:*) echo "== ${step#say:}" >>"$record"; continue ;;
  wait:*) sleep "${step#wait:}"; continue ;;
  type:*) xdotool type --delay 120 -- "${step#type:}" ;;
  *) press "$step" ;;
  esac
  sleep 1.5
  {
    echo "$step"
    spoken_since "$before" | sed 's/^/    /'
  } >>"$record"
done
cat "$record"
