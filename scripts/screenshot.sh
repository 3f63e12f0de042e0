#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# screenshot.sh OUT.png [X Y]: starts the built chart on a virtual display,
# optionally clicks at (X, Y) in its client area, and saves the main window,
# title bar included, as OUT.png.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=$1
source "$here/scripts/paths.sh"
chart=$built_chart
source "$here/scripts/harness.sh"
harness_begin
start_virtual_display "$work"
start_chart
if [ $# -ge 3 ]; then
  click_changes "$main" "$2" "$3" || true
fi
frame=$(xwininfo -id "$main" -tree | awk '/Parent window id/ {print $4}')
mkdir -p "$(dirname "$out")"
grab "${frame:-$main}" "$out"
