#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# data_e2e.sh KARVELO ARTIFACTS: the Data window driven as a user would, on a
# private X server with a window manager and a session bus with
# accessibility on, and its table read as an AT-SPI client reads it: every
# element under the twelve headers, the filter (a symbol or name, and a
# state's word), a row chosen from the
# keyboard selecting the element in the chart and a click in the chart
# selecting its row, the rows saved as a CSV table and as a PDF property
# sheet, and the plot saved as an SVG.
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
chart=$1
source "$here/../../scripts/harness.sh"
harness_begin "$2"
# Wide enough for the Data window beside the chart, once the chart is moved
# to the right.
export XVFB_SCREEN=2048x1152x24

data_title='^Karvelo Data$'
saved="$work/saved"
home="$work/home"
mkdir -p "$saved" "$home"

table() { accessible "$1" "Karvelo Data" 2>/dev/null; }
rows_are() { [ "$(table rows)" = "$1" ]; }
names_are() { [ "$(table names | tr '\n' ' ')" = "$1" ]; }
selected_is() { [ "$(table selected)" = "$1" ]; }
focused_is() { # focused_is ROLE NAME
  [ "$(table focused)" = "$1"$'\t'"$2" ]
}
main_labels_hold() { labels_hold "$main_caption" "$1"; }

at_left() { [ "$(client_box "$1" | cut -d' ' -f1)" = "$2" ]; }

# The table's shape and headers over AT-SPI: each header object's name and
# the column's description are the heading.
headings=("Number" "Symbol" "Name" "Atomic weight" "Melting point (K)" "Boiling point (K)"
  "Melting point (°C)" "Boiling point (°C)" "Density" "Valence" "Electron configuration" "State at 298 K")
full_shape=$(
  echo "118 ${#headings[@]}"
  for heading in "${headings[@]}"; do printf '%s\t%s\n' "$heading" "$heading"; done
)
shape_is() { [ "$(table shape)" = "$1" ]; }
shape_is_full() {
  wait_for 5 shape_is "$full_shape" && return 0
  echo "  the table over AT-SPI: $(accessible shape "Karvelo Data" 2>&1 | tr '\t\n' '=|')"
  return 1
}

# A save dialog titled TITLE from KEYS, the name typed over the suggested
# one, Enter.
save_from() { # save_from TITLE PATH KEYS...
  local title=$1 path=$2
  shift 2
  press "$@"
  find_window "$title" 10 >/dev/null || return 1
  xdotool type --delay 15 "$path"
  press Return
  wait_for 10 window_gone "$title" && wait_for 5 test -s "$path"
}

# The CSV read back by Python's csv module: a header with the value
# columns, and 118 rows of as many fields, iron's with its numbers and
# state, bromine's Celsius exactly.
csv_reads_back() { # csv_reads_back FILE
  /usr/bin/python3 - "$1" <<'EOF'
import csv, sys
with open(sys.argv[1], encoding="utf-8-sig", newline="") as f:
    header, *rows = list(csv.reader(f))
problems = []
for name in ("Number", "Name", "Melting point (K)", "Melting point (K) value", "Density value",
             "Electron configuration", "State at 298 K"):
    if name not in header:
        problems.append("no column %r" % name)
if len(rows) != 118:
    problems.append("%d rows" % len(rows))
if any(len(row) != len(header) for row in rows):
    problems.append("rows of another length than the header's %d" % len(header))
iron = dict(zip(header, rows[25])) if len(rows) > 25 else {}
if iron.get("Name") != "Iron" or iron.get("Melting point (K) value") != "1809" \
        or float(iron.get("Density value", "nan")) != 7.86 or iron.get("State at 298 K") != "solid":
    problems.append("row 26 is %r" % iron)
bromine = dict(zip(header, rows[34])) if len(rows) > 34 else {}
if bromine.get("Melting point (°C)") != "-7.26" or bromine.get("Melting point (°C) value") != "-7.26" \
        or bromine.get("State at 298 K") != "liquid":
    problems.append("row 35 is %r" % bromine)
for problem in problems:
    print("  the CSV: " + problem)
sys.exit(1 if problems else 0)
EOF
}

# Every page of the sheet repeats the table's header.
pages_hold_header() { # pages_hold_header PDF
  local pages page
  pages=$(pdfinfo "$1" | awk '/^Pages:/ { print $2 }')
  [ "${pages:-0}" -ge 2 ] || { echo "  the sheet has ${pages:-no} pages"; return 1; }
  for ((page = 1; page <= pages; page++)); do
    grep -q "Electron configuration" <<<"$(pdftotext -layout -f "$page" -l "$page" "$1" -)" ||
      { echo "  page $page of $pages has no header"; return 1; }
  done
}

start_virtual_display "$work" "$artifacts" || exit 1
check "a session bus starts" start_session_bus
check "accessibility is turned on" accessibility_on

check "the chart starts, in a HOME of its own" start_chart env HOME="$home" "$chart"
xdotool windowmove "$main" 1170 100
check "the chart moves to the screen's right" wait_for 5 at_left "$main" 1170
press ctrl+d
data=$(find_window "$data_title" 10)
check "Ctrl+D opens the Data window" test -n "$data"
check "it is active" activate "$data"
check "it opens beside the chart, not over it" apart "$main" "$data"
check "it opens at the size its boxes were written for" has_boxed_size "$data" DataWindow
check "over AT-SPI its table has 118 rows, 12 columns and the twelve headers" shape_is_full

# The filter field has the focus first.
check "the filter has the focus" wait_for 5 focused_is text Filter
xdotool type --delay 30 fe
check "\"fe\" in the filter leaves two rows" wait_for 5 rows_are 2
check "and they are Iron and Fermium" names_are "Name: Iron Name: Fermium "
press ctrl+a BackSpace
xdotool type --delay 30 liquid
check "\"liquid\" in the filter leaves Bromine and Mercury" wait_for 5 names_are "Name: Bromine Name: Mercury "
press ctrl+a BackSpace
check "the emptied filter gives back every row" wait_for 5 rows_are 118

# The Name heading, where the boxes file puts it: a click sorts by name, a
# second one turns the order round; the Number heading gives back the order
# of the atomic numbers.
first_names_are() {
  local got
  got=$(table names | sed 's/^Name: //' | awk 'NR <= 3' | tr '\n' ' ')
  [ "$got" = "$1" ] || echo "  the first rows: $got"
  [ "$got" = "$1" ]
}
# shellcheck disable=SC2046
click_at "$data" $(heading_centre DataWindow Table Name)
check "a click on the Name heading sorts the rows by name" wait_for 5 first_names_are "Actinium Aluminum Americium "
# Not at the same spot within the double-click interval.
read -r name_left name_top name_width name_height <<<"$(heading_box DataWindow Table Name)"
click_at "$data" $((name_left + name_width / 4)) $((name_top + name_height / 2))
check "a second click turns the order round" wait_for 5 first_names_are "Zirconium Zinc Yttrium "
# shellcheck disable=SC2046
click_at "$data" $(heading_centre DataWindow Table Number)
check "a click on the Number heading sorts them by atomic number" wait_for 5 first_names_are "Hydrogen Helium Lithium "
activate "$data"
# shellcheck disable=SC2046
click_at "$data" $(control_centre DataWindow Filter)

# Tab past Sort by and Descending to the table, whose first cell is then
# the current one; 26 typed finds iron's number in the Number column.
press Tab Tab Tab
check "three Tabs reach the table" wait_for 5 focused_is table Elements
xdotool type --delay 30 26
check "typing 26 selects iron's row" wait_for 5 selected_is "Name: Iron"
check "and the chart's Properties frame shows Iron" wait_for 5 main_labels_hold "Element Name: Iron"

# shellcheck disable=SC2046
click_at "$main" $(control_centre Form1 Command80)
check "a click on mercury in the chart selects its row" wait_for 5 selected_is "Name: Mercury"
check "the chart shows Mercury" wait_for 5 main_labels_hold "Element Name: Mercury"
grab_from_screen "$data" "$artifacts/data-mercury.png"

check "the Data window can be made active again" activate "$data"
check "Ctrl+S and a name ending in .csv save the rows" save_from '^Save As$' "$saved/rows.csv" ctrl+s
cp "$saved/rows.csv" "$artifacts/"
check "Python's csv module reads them back" csv_reads_back "$saved/rows.csv"
check "Ctrl+S and a name ending in .pdf save the property sheet" save_from '^Save As$' "$saved/sheet.pdf" ctrl+s
cp "$saved/sheet.pdf" "$artifacts/"
check "it has two pages or more, each with the table's header" pages_hold_header "$saved/sheet.pdf"

# From the table, Tab to the Plot choice, Up to Density, Tab to the plot,
# whose mark is on mercury's point, Tab to Save Plot As…
check "the table has the focus again" wait_for 5 focused_is table Elements
press Tab
check "Tab reaches the Plot choice" wait_for 5 focused_is "combo box" "Melting point"
press Up
check "Up chooses the density plot" wait_for 5 focused_is "combo box" "Density"
press Tab
check "Tab reaches the plot, a chart" wait_for 5 focused_is chart Plot
grab "$data" "$artifacts/data-density.png"
press Tab
check "Tab reaches Save Plot As…" wait_for 5 focused_is "push button" "Save Plot As…"
check "space and a name ending in .svg save the plot" save_from '^Save Plot As$' "$saved/plot.svg" space
cp "$saved/plot.svg" "$artifacts/"
rsvg-convert -o "$work/plot.png" "$saved/plot.svg" 2>"$artifacts/rsvg-convert.txt"
check "rsvg-convert renders it without a word" test ! -s "$artifacts/rsvg-convert.txt" -a -s "$work/plot.png"

press Escape
check "Escape hides the Data window" wait_for 5 window_gone "$data_title"
press alt+e
check "Alt+E ends the chart" chart_ends_with 0 10
harness_end
