#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# theme_e2e.sh KARVELO ARTIFACTS: the chart under a dark desktop theme (the
# GTK 3 platform theme with Adwaita's dark variant) must look exactly as it
# does without one: both windows, with iron selected, pixel for pixel.
set -uo pipefail
chart=$1
artifacts=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
source "$here/scripts/xsession.sh"

work=$(mktemp -d)
mkdir -p "$artifacts"
chart_pid=
cleanup() {
  [ -n "$chart_pid" ] && kill "$chart_pid" 2>/dev/null
  stop_virtual_display
  rm -rf "$work"
}
trap cleanup EXIT

# The first visible window with the given title; retried, since a search can
# fail while another client's windows are going away (BadWindow).
find_window() {
  local i id
  for i in 1 2 3; do
    id=$(timeout 20 xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -n 1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.5
  done
  return 1
}

# shoot PREFIX [ENV=VALUE...]: the main window with iron selected, and the
# About window, as PREFIX-main.png and PREFIX-about.png.
shoot() {
  local prefix=$1 main about
  shift
  env "$@" "$chart" >"$work/$prefix.log" 2>&1 &
  chart_pid=$!
  main=$(find_window '^Karvelo V\.1\.0\.1$')
  [ -n "$main" ] || { echo "FAIL: no main window ($prefix)"; return 1; }
  timeout 10 xdotool windowactivate --sync "$main" >/dev/null 2>&1
  sleep 0.3
  xdotool mousemove --window "$main" $(((5062 + 337) / 15)) $(((2766 + 375) / 15)) click 1
  sleep 0.3
  import -window "$main" "$artifacts/$prefix-main.png"
  xdotool key --clearmodifiers alt+a
  about=$(find_window '^About Karvelo V\.1\.0\.1$')
  sleep 0.3
  import -window "$about" "$artifacts/$prefix-about.png"
  # The theme must really be in use, or the comparison proves nothing.
  if [ "$prefix" = dark ] && ! grep -q 'platformthemes/libqgtk3' "/proc/$chart_pid/maps"; then
    echo "FAIL: the GTK 3 platform theme was not loaded"
    return 1
  fi
  kill "$chart_pid"
  wait "$chart_pid" 2>/dev/null
  chart_pid=
}

start_virtual_display "$work" || exit 1
shoot plain || exit 1
shoot dark QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark || exit 1

failures=0
for window in main about; do
  differ=$(compare -metric AE "$artifacts/plain-$window.png" "$artifacts/dark-$window.png" \
    "$artifacts/diff-$window.png" 2>&1)
  if [ "$differ" = 0 ]; then
    echo "PASS: $window window under the dark theme is identical"
  else
    echo "FAIL: $window window under the dark theme differs in $differ pixels"
    failures=$((failures + 1))
  fi
done
echo "$((2 - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
