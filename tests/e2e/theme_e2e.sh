#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# theme_e2e.sh KARVELO ARTIFACTS: the chart under a dark desktop theme (the
# GTK 3 platform theme with Adwaita's dark variant) must look exactly as it
# does without one: both windows, with iron selected, pixel for pixel.
set -uo pipefail
chart=$1
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/harness.sh"
harness_begin "$2"

gtk3_theme_loaded() { grep -q 'platformthemes/libqgtk3' "/proc/$chart_pid/maps"; }

# shoot PREFIX [ENV=VALUE...]: the main window with iron selected, and the
# About window, as PREFIX-main.png and PREFIX-about.png.
shoot() {
  local prefix=$1 about
  shift
  check "$prefix: the chart starts" start_chart env "$@" "$chart"
  # The theme must really be in use, or the comparison proves nothing.
  [ "$prefix" = dark ] && check "dark: the GTK 3 platform theme is loaded" gtk3_theme_loaded
  # shellcheck disable=SC2086
  check "$prefix: a click on iron shows it" click_changes "$main" $iron
  check "$prefix: the main window is grabbed" grab "$main" "$artifacts/$prefix-main.png"
  press alt+a
  about=$(find_window "$about_title" 10)
  check "$prefix: Alt+A shows the About window" [ -n "$about" ]
  check "$prefix: the About window is grabbed" grab "$about" "$artifacts/$prefix-about.png"
  stop_chart
}

# The iron button's centre, "X Y" in the main window's client area.
iron_centre() { iron=$(control_centre Form1 Command26); }
check "the iron button's box is read from the layouts" iron_centre
start_virtual_display "$work" "$artifacts" || exit 1
shoot plain
shoot dark QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark

identical() { # identical WINDOW
  local differ
  differ=$(compare -metric AE "$artifacts/plain-$1.png" "$artifacts/dark-$1.png" \
    "$artifacts/diff-$1.png" 2>&1)
  [ "$differ" = 0 ] || echo "  $differ pixels differ"
  [ "$differ" = 0 ]
}
check "the main window under the dark theme is identical" identical main
check "the About window under the dark theme is identical" identical about
harness_end
