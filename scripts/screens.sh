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
#   screens.sh --views OUTDIR [BINARY]
#       At scale 1, the main window in each view the View window offers,
#       driven from the View window's keyboard:
#         v1-as-described.png   v2-state-298K.png      v3-atomic-weight.png
#         v4-density.png        v5-melting-point.png   v6-boiling-point.png
#         v7-state-2000K.png    the state view at 2000 K
#         v8-letters.png        the same with "Letters for states" on
#         v9-no-text.png        the same with letters, symbols and atomic
#                               numbers off
#       and the View window itself in the Density view, v10-view-window.png.
#       It can be compared like the others (--compare with --views first).
#
#   screens.sh --formula OUTDIR [BINARY]
#       At scale 1, the Formula window opened with Ctrl+M:
#         f1-formula-hydrate.png  the window with CuSO4.5H2O typed
#         f2-chart-hydrate.png    the main window then: its elements marked
#         f3-formula-refused.png  the window with co2 typed and Return pressed
#         f4-chart-density.png    the main window in the View window's
#                                 Density view with the marks of CuSO4.5H2O
#
#   screens.sh --compare [--views] DIR_A DIR_B [DIFFDIR]
#       Says for each shot of DIR_A whether DIR_B's is identical (ImageMagick
#       compare -metric AE: the number of pixels that differ) and, with
#       DIFFDIR, saves a picture of each difference there. Exits 1 if any
#       pair differs or is missing.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
shots=(1-startup.png 2-iron.png 3-element110.png 4-about.png)
view_shots=(v1-as-described.png v2-state-298K.png v3-atomic-weight.png v4-density.png v5-melting-point.png
  v6-boiling-point.png v7-state-2000K.png v8-letters.png v9-no-text.png v10-view-window.png)

if [ "${1:-}" = "--compare" ]; then
  if [ "${2:-}" = "--views" ]; then
    shots=("${view_shots[@]}")
    shift
  fi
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

views=0
formula=0
if [ "${1:-}" = "--views" ]; then
  views=1
  shift
elif [ "${1:-}" = "--formula" ]; then
  formula=1
  shift
fi
[ $# -ge 1 ] || {
  echo "usage: $0 [--views|--formula] OUTDIR [BINARY] | --compare [--views] DIR_A DIR_B [DIFFDIR]" >&2
  exit 2
}
out=$1
source "$here/scripts/paths.sh"
chart=${2:-$built_chart}
[ -x "$chart" ] || { echo "no program at $chart" >&2; exit 2; }
scale=${QT_SCALE_FACTOR:-1}
((views || formula)) && scale=1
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

if ((views)); then
  # KEYS to the focused window, then the main window's grab once it shows
  # something else than before.
  view_shot() { # view_shot FILE KEYS...
    local file=$1
    shift
    keys_change "$main" "$@" || { echo "the main window did not change for $file" >&2; exit 1; }
    grab "$main" "$out/$file"
    grab_from_screen "$main" "$out/$file"
  }
  xdotool mousemove 0 0
  grab "$main" "$out/v1-as-described.png"
  press F2
  view=$(find_window '^Karvelo View$' 10) || { echo "the View window never appeared" >&2; exit 1; }
  activate "$view"
  # The first focus is on "Colour by": each Down is its next entry.
  view_shot v2-state-298K.png Down
  view_shot v3-atomic-weight.png Down
  view_shot v4-density.png Down
  view_shot v5-melting-point.png Down
  view_shot v6-boiling-point.png Down
  press Up Up
  grab "$view" "$out/v10-view-window.png"
  # The Temperature field; entered, a temperature chooses the state view.
  press Tab ctrl+a
  xdotool type --delay 30 "2000 K"
  view_shot v7-state-2000K.png Return
  # The slider, then the check boxes: letters, symbols, atomic numbers.
  view_shot v8-letters.png Tab Tab space
  press space
  press Tab space
  view_shot v9-no-text.png Tab space
  for shot in "${view_shots[@]}"; do
    echo "$out/$shot $(identify -format '%wx%h' "$out/$shot")"
  done
  exit 0
fi
if ((formula)); then
  xdotool mousemove 0 0
  press ctrl+m
  window=$(find_window '^Karvelo Formula$' 10) || { echo "the Formula window never appeared" >&2; exit 1; }
  activate "$window"
  keys_change "$window" C u S O 4 period 5 H 2 O || { echo "the Formula window did not change" >&2; exit 1; }
  grab "$window" "$out/f1-formula-hydrate.png"
  grab_from_screen "$main" "$out/f2-chart-hydrate.png"
  press ctrl+a
  keys_change "$window" c o 2 Return || { echo "the Formula window did not change for co2" >&2; exit 1; }
  grab "$window" "$out/f3-formula-refused.png"
  keys_change "$window" ctrl+a C u S O 4 period 5 H 2 O || exit 1
  press F2
  view=$(find_window '^Karvelo View$' 10) || { echo "the View window never appeared" >&2; exit 1; }
  activate "$view"
  # Colour by: the third entry down is Density.
  press Down Down
  keys_change "$main" Down || { echo "the main window did not change for Density" >&2; exit 1; }
  grab_from_screen "$main" "$out/f4-chart-density.png"
  for shot in f1-formula-hydrate.png f2-chart-hydrate.png f3-formula-refused.png f4-chart-density.png; do
    echo "$out/$shot $(identify -format '%wx%h' "$out/$shot")"
  done
  exit 0
fi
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
