#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Screenshots of the chart's windows, for checking that a change leaves the
# looks alone, pixel for pixel.
#
#   screens.sh OUTDIR [BINARY]
#       Starts BINARY (default: the chart this tree builds) on a virtual X
#       display and saves the client area of its windows as
#         1-startup.png     the main window after start-up
#         2-iron.png        the main window after a click on iron (26)
#         3-element110.png  the main window after a click on element 110
#         4-about.png       the About window after a click on About
#       QT_SCALE_FACTOR passes through from the environment (try 1 and 2).
#
#   screens.sh --compare DIR_A DIR_B [DIFFDIR]
#       Says for each shot of DIR_A whether DIR_B's is identical (ImageMagick
#       compare -metric AE: the number of pixels that differ) and, with
#       DIFFDIR, saves a picture of each difference there. Exits 1 if any
#       pair differs or is missing.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
shots=(1-startup.png 2-iron.png 3-element110.png 4-about.png)

if [ "${1:-}" = "--compare" ]; then
  [ $# -ge 3 ] || { echo "usage: $0 --compare DIR_A DIR_B [DIFFDIR]" >&2; exit 2; }
  a=$2 b=$3 diffdir=${4:-}
  [ -n "$diffdir" ] && mkdir -p "$diffdir"
  status=0
  for shot in "${shots[@]}"; do
    if [ ! -f "$a/$shot" ] || [ ! -f "$b/$shot" ]; then
      echo "$shot: missing"
      status=1
      continue
    fi
    size_a=$(identify -format '%wx%h' "$a/$shot")
    size_b=$(identify -format '%wx%h' "$b/$shot")
    if [ "$size_a" != "$size_b" ]; then
      echo "$shot: sizes differ ($size_a, $size_b)"
      status=1
      continue
    fi
    # compare prints the count on standard error and exits 1 when it is not 0.
    target=null:
    [ -n "$diffdir" ] && target=$diffdir/$shot
    pixels=$(compare -metric AE "$a/$shot" "$b/$shot" "$target" 2>&1 >/dev/null || true)
    if [ "$pixels" = "0" ]; then
      echo "$shot: identical ($size_a)"
      [ -n "$diffdir" ] && rm -f "$diffdir/$shot"
    else
      echo "$shot: $pixels pixels differ ($size_a)"
      status=1
    fi
  done
  exit $status
fi

[ $# -ge 1 ] || { echo "usage: $0 OUTDIR [BINARY] | --compare DIR_A DIR_B [DIFFDIR]" >&2; exit 2; }
out=$1
source "$here/scripts/paths.sh"
chart=${2:-$built_chart}
[ -x "$chart" ] || { echo "no program at $chart" >&2; exit 2; }
scale=${QT_SCALE_FACTOR:-1}
source "$here/scripts/harness.sh"
harness_begin
# Room for the main window at twice its size, whatever the scale.
XVFB_SCREEN=2048x1600x24 start_virtual_display "$work"

# A click at a point given in the layout's pixels, then the pointer off the
# window, so that no hover look stays behind.
click_scaled() { # click_scaled WINDOW X Y
  local x y
  x=$(awk -v v="$2" -v s="$scale" 'BEGIN { printf "%d", v * s }')
  y=$(awk -v v="$3" -v s="$scale" 'BEGIN { printf "%d", v * s }')
  click_at "$1" "$x" "$y"
  xdotool mousemove 0 0
}

mkdir -p "$out"
QT_SCALE_FACTOR=$scale start_chart || exit 1
xdotool mousemove 0 0
grab "$main" "$out/1-startup.png"

# Button centres: iron at (337, 184), element 110 at (432, 337), About at
# (130, 88); buttons 45 x 50 pixels, About 65 x 33. Each grab waits for the
# window to settle after the click.
click_scaled "$main" 359 209
grab "$main" "$out/2-iron.png"
click_scaled "$main" 454 362
grab "$main" "$out/3-element110.png"
click_scaled "$main" 162 104
about=$(find_window "$about_title" 10) || { echo "the About window never appeared" >&2; exit 1; }
grab "$about" "$out/4-about.png"

for shot in "${shots[@]}"; do
  echo "$out/$shot $(identify -format '%wx%h' "$out/$shot")"
done
