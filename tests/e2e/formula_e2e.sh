#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# formula_e2e.sh KARVELO ARTIFACTS: the Formula window driven from the
# keyboard as a user would, on a private X server with a window manager and
# a session bus with accessibility on: Ctrl+M opens it, CuSO4.5H2O typed
# (read as CuSO4·5H2O) shows its molar mass, Hill formula and composition table as an AT-SPI
# client reads them and marks its elements on the chart, co2 is refused
# with its message and leaves the marks, and Escape gives back the chart
# exactly as it was, focus and all.
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
chart=$1
source "$here/../../scripts/harness.sh"
harness_begin "$2"
# Wide enough for the Formula window beside the chart.
export XVFB_SCREEN=2048x1152x24

formula_title='^Karvelo Formula$'
formula_caption='Karvelo Formula'

formula_labels_hold() { labels_hold "$formula_caption" "$1"; }
table_is() { # table_is ROWS: the composition table, a row a line
  local got
  got=$(accessible cells "$formula_caption" 2>/dev/null)
  [ "$got" = "$1" ] && return 0
  echo "  the table over AT-SPI: $(tr '\t\n' '|/' <<<"$got")"
  return 1
}
faces_differ() { [ "$(face "$1" "$3")" != "$(face "$2" "$3")" ]; }
faces_agree() { [ "$(face "$1" "$3")" = "$(face "$2" "$3")" ]; }

# Each cell as a screen reader reads it: the element, the heading, the text.
hydrate_table=$(
  tab=$'\t'
  for row in "Copper Cu 1 63.546 63.546 25.45" "Sulfur S 1 32.066 32.066 12.84" \
    "Oxygen O 9 15.9994 143.9946 57.67" "Hydrogen H 10 1.00794 10.07940 4.04"; do
    read -r name symbol atoms weight mass percent <<<"$row"
    echo "Element: $name${tab}$name, Symbol: $symbol${tab}$name, Atoms: $atoms${tab}$name, Atomic weight: $weight${tab}$name, Mass (g/mol): $mass${tab}$name, Mass %: $percent"
  done
)

start_virtual_display "$work" "$artifacts" || exit 1
check "a session bus starts" start_session_bus
check "accessibility is turned on" accessibility_on

check "the chart starts" start_chart
# shellcheck disable=SC2046
click_changes "$main" $(control_centre Form1 Command26)
pointer_away
grab "$main" "$artifacts/before.png"

press ctrl+m
formula=$(find_window "$formula_title" 10)
check "Ctrl+M opens the Formula window" test -n "$formula"
check "the Formula window is active" wait_for 5 is_active "$formula"
check "it opens at the size its boxes were written for" has_boxed_size "$formula" FormulaWindow
check "it opens beside the chart, not over it" apart "$main" "$formula"

# The Formula field has the focus first.
press C u S O 4 period 5 H 2 O
check "CuSO4.5H2O reads as CuSO4·5H2O" wait_for 5 formula_labels_hold "Read as CuSO4·5H2O"
check "its molar mass is 249.686 g/mol" wait_for 5 formula_labels_hold "249.686 g/mol"
check "its Hill formula is CuH10O9S" wait_for 5 formula_labels_hold "CuH10O9S"
check "the water is 36.08 % of it" \
  wait_for 5 formula_labels_hold "CuSO4: 159.6096 g/mol, 63.92 %; 5H2O: 90.07640 g/mol, 36.08 %"
check "over AT-SPI the composition table reads copper, sulfur, oxygen and hydrogen, each cell with its heading" \
  wait_for 5 table_is "$hydrate_table"
grab_from_screen "$main" "$artifacts/marked.png"
grab "$formula" "$artifacts/formula-hydrate.png"
for element in 29 16 8 1; do
  check "element $element of the formula keeps its face" faces_agree "$artifacts/before.png" "$artifacts/marked.png" $element
done
for element in 26 2 92; do
  check "element $element, not in it, is dimmed" faces_differ "$artifacts/before.png" "$artifacts/marked.png" $element
done

press ctrl+a
xdotool type --delay 30 co2
check "co2 is refused with the reader's message" \
  wait_for 5 formula_labels_hold "co2: did you mean Co2 (cobalt) or CO2 (carbon and oxygen)?"
press Return
grab "$formula" "$artifacts/formula-refused.png"
grab_from_screen "$main" "$artifacts/refused.png"
check "the chart keeps the marks of CuSO4·5H2O" test "$(pixels_differ "$artifacts/marked.png" "$artifacts/refused.png")" = 0

press Escape
check "Escape hides the Formula window" wait_for 5 window_gone "$formula_title"
check "the main window is active again" wait_for 5 is_active "$main"
pointer_away
check "the main window shows exactly what it showed before Ctrl+M, focus mark and all" \
  shows_exactly "$main" "$artifacts/before.png" "$artifacts/after.png"

press alt+e
check "Alt+E ends the chart" chart_ends_with 0 10
harness_end
