#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# no_display.sh KARVELO ARTIFACTS: where no window can be shown, the chart ends with
# one line on standard error naming what failed and the display it tried,
# and exit status 1 (not an abort). Where the Wayland setting leads nowhere
# but an X display answers, the chart starts on X.
set -uo pipefail
chart=$1
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/harness.sh"
harness_begin "$2"
runtime_dir="$work/runtime" # an XDG_RUNTIME_DIR where no compositor listens
mkdir -m 700 "$runtime_dir"

# The environment each run starts from: nothing of this machine's display
# settings, only the sanitizers' options when the suite runs under them.
base_env=(PATH="$PATH" HOME="$HOME" XDG_RUNTIME_DIR="$runtime_dir")
for name in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do
  [ -n "${!name:-}" ] && base_env+=("$name=${!name}")
done

# A display number no X server answers on.
free_display=87
while [ -e "/tmp/.X11-unix/X$free_display" ] || [ -e "/tmp/.X$free_display-lock" ]; do
  free_display=$((free_display + 1))
done

# run_without_display NAME PATTERN ENV...: the chart under exactly ENV (with
# neither a display nor a compositor to be found) ends with status 1 and one
# line on standard error, the last one matching PATTERN.
run_without_display() {
  local name=$1 pattern=$2
  shift 2
  timeout 10 env -i "${base_env[@]}" "$@" "$chart" >"$work/out" 2>"$work/err"
  local status=$?
  echo "$name: status $status, standard error:"
  sed 's/^/    /' "$work/err"
  check "$name: exit status 1" [ "$status" -eq 1 ]
  check "$name: the message names what failed" grep -Eq "^karvelo: cannot show a window: .*$pattern" "$work/err"
  check "$name: nothing on standard output" [ ! -s "$work/out" ]
}

one_line() { [ "$(wc -l <"$work/err")" -eq 1 ]; }

run_without_display "DISPLAY unset" 'no X display \(DISPLAY is not set\)'
check "DISPLAY unset: one line" one_line
run_without_display "DISPLAY=:$free_display" "cannot open X display \":$free_display\"" \
  DISPLAY=":$free_display"
check "DISPLAY=:$free_display: one line" one_line
run_without_display "Wayland without a compositor" \
  "no Wayland compositor at \"$runtime_dir/wayland-0\"" QT_QPA_PLATFORM=wayland
check "Wayland without a compositor: one line" one_line
run_without_display "WAYLAND_DISPLAY and DISPLAY both dead" \
  "no Wayland compositor at \"$runtime_dir/wayland-7\"; cannot open X display \":$free_display\"" \
  WAYLAND_DISPLAY=wayland-7 DISPLAY=":$free_display"
check "WAYLAND_DISPLAY and DISPLAY both dead: one line" one_line
# A platform that cannot be checked beforehand: Qt's own failure still ends
# in our line and status 1, after Qt's explanation.
run_without_display "a platform Qt does not have" \
  'no Qt platform plugin could be started \(QT_QPA_PLATFORM="no-such-platform", DISPLAY not set' \
  QT_QPA_PLATFORM=no-such-platform
check "a platform Qt does not have: ours is the last line" \
  grep -q '^karvelo: ' <(tail -n 1 "$work/err")

# WAYLAND_DISPLAY names no compositor, the session says Wayland, X works.
start_virtual_display "$work/x" "$artifacts" || exit 1
check "dead WAYLAND_DISPLAY with a working X display: the chart starts on X" \
  start_chart env -i "${base_env[@]}" DISPLAY="$DISPLAY" XDG_SESSION_TYPE=wayland \
  WAYLAND_DISPLAY=wayland-7 "$chart"
press alt+e
check "dead WAYLAND_DISPLAY with a working X display: Alt+E ends it with status 0" \
  chart_ends_with 0 10 "Alt+E to press Exit"
check "dead WAYLAND_DISPLAY with a working X display: nothing on standard output or error" \
  [ ! -s "$chart_log" ]
cat "$chart_log"

harness_end
