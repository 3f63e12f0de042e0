#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# view_e2e.sh KARVELO ARTIFACTS: the View window driven from the keyboard as a
# user would, on a private X server with a window manager and a session bus
# with accessibility on: a temperature typed in colours the buttons by
# state, the counts line reads as an AT-SPI client hears it, Density colours
# them on its map, a PDF saved in that view carries its key, and Escape
# gives back the chart exactly as it was, focus and all.
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
chart=$1
source "$here/../../scripts/harness.sh"
harness_begin "$2"

view_title='^Karvelo View$'
save_title='^Save Chart As$'
saved="$work/saved"
mkdir -p "$saved"

# A face without a value: light grey, crossed by a darker grey hatch. Five
# pixels in a row are all grey, and at least one is the light grey.
grey_hatched() { # grey_hatched SHOT ELEMENT
  local left top row
  read -r left top _ _ <<<"$(control_box Form1 "Command$2")" || return 1
  row=$(convert "$1" -crop "5x1+$((left + 7))+$((top + 7))" +repage -depth 8 txt:- |
    awk 'NR > 1 { gsub(/[()]/, "", $2); print $2 }')
  echo "$row" | awk -F, '$1 != $2 || $2 != $3 { bad = 1 } $1 == 220 { light = 1 } END { exit bad || !light }' ||
    echo "  element $2's face row is $(echo "$row" | tr '\n' ' ')(expected greys, one of them 220,220,220)"
}

the_counts_line() { # the_counts_line TEXT
  wait_for 5 labels_hold "Karvelo View" "$1" && return 0
  echo "  the View window's labels: $(accessible labels "Karvelo View" 2>&1 | tr '\n' '|')"
  return 1
}

# The menu on the right button, its third entry (Save Chart As…), the name
# typed over the suggested one, Enter.
save_through_menu() { # save_through_menu PATH
  xdotool mousemove --window "$main" 600 6 click 3
  wait_for 5 menu_shown || return 1
  press Down Down Down Return
  find_window "$save_title" 10 >/dev/null || return 1
  xdotool type --delay 15 "$1"
  press Return
  wait_for 10 window_gone "$save_title"
}

# Blue value text in the Properties frame: a selection shows some.
shows_values() { # shows_values SHOT
  [ "$(convert "$1" -crop 410x105+160+524 +repage -fx '(b>0.7&&r<0.35&&g<0.35)?1:0' \
    -format '%[fx:round(mean*w*h)]' info:)" -gt 20 ]
}

start_virtual_display "$work" "$artifacts" || exit 1
check "a session bus starts" start_session_bus
check "accessibility is turned on" accessibility_on

check "the chart starts" start_chart
# shellcheck disable=SC2046
click_changes "$main" $(control_centre Form1 Command26)
pointer_away
grab "$main" "$artifacts/before.png"
check "a click on iron shows iron's values in the Properties frame" shows_values "$artifacts/before.png"

press F2
view=$(find_window "$view_title" 10)
check "F2 opens the View window" test -n "$view"
check "the View window is active" wait_for 5 is_active "$view"
check "it opens at the size its boxes were written for" has_boxed_size "$view" ViewWindow

# The first control has the focus; Tab goes on to the Temperature field.
press Tab ctrl+a
xdotool type --delay 30 "2000 K"
check "Return enters the temperature and recolours the chart" keys_change "$main" Return
grab "$main" "$artifacts/state-2000.png"
for element in 26 31; do
  check "at 2000 K element $element shows the liquid colour" face_is "$artifacts/state-2000.png" $element 128,255,128
done
for element in 80 1 33; do
  check "at 2000 K element $element shows the gas colour" face_is "$artifacts/state-2000.png" $element 128,255,255
done
for element in 74 6; do
  check "at 2000 K element $element shows the solid colour" face_is "$artifacts/state-2000.png" $element 255,128,0
done
check "element 113, without a state, keeps its olive" face_is "$artifacts/state-2000.png" 113 192,192,0
check "the counts line reads over AT-SPI" \
  the_counts_line "At 2000 K (1726.84 °C): 18 solid, 37 liquid, 38 gas, 25 without data"

# Back to "Colour by" (the label is no stop), and two entries down.
check "Shift+Tab back to Colour by and Down recolour the chart (Atomic weight)" keys_change "$main" shift+Tab Down
check "and Down again (Density)" keys_change "$main" Down
grab "$main" "$artifacts/density.png"
grab "$view" "$artifacts/view-density.png"
check "in the Density view hydrogen shows the map's dark end" face_is "$artifacts/density.png" 1 0,34,78
check "and iridium its light end" face_is "$artifacts/density.png" 77 254,232,56
check "and element 113, without a density, light grey with a hatch" grey_hatched "$artifacts/density.png" 113

check "the menu's Save Chart As… saves a PDF" save_through_menu "$saved/density.pdf"
check "the PDF is written" wait_for 5 test -s "$saved/density.pdf"
cp "$saved/density.pdf" "$artifacts/"
pdftotext "$saved/density.pdf" "$artifacts/density.txt"
for text in "0.0000899 g/cc (H)" "22.5 g/cc (Ir)"; do
  check "the PDF's key holds \"$text\"" grep -qF "$text" "$artifacts/density.txt"
done

check "the View window can be made active again" activate "$view"
# The Temperature field, where the boxes file puts it, given the opening
# temperature again; then the slider's handle, where the boxes file puts it
# at that temperature, dragged past the slider's right end: the highest
# temperature.
# shellcheck disable=SC2046
click_at "$view" $(control_centre ViewWindow Temperature)
press ctrl+a
xdotool type --delay 30 "298"
press Return
check "the field clicked where the boxes file puts it takes 298 K" \
  the_counts_line "At 298 K (24.84 °C): 83 solid, 2 liquid, 11 gas, 22 without data"
read -r handle_x handle_y <<<"$(control_centre ViewWindow TemperatureSlider/handle)"
read -r slider_left _ slider_width _ <<<"$(control_box ViewWindow TemperatureSlider)"
xdotool mousemove --window "$view" "$handle_x" "$handle_y" mousedown 1 \
  mousemove --window "$view" $((handle_x + 10)) "$handle_y" \
  mousemove --window "$view" $((slider_left + slider_width + 20)) "$handle_y" mouseup 1
check "the slider's handle dragged past its end sets 6000 K" \
  the_counts_line "At 6000 K (5726.84 °C): 0 solid, 0 liquid, 93 gas, 25 without data"
pointer_away
press Escape
check "Escape hides the View window" wait_for 5 window_gone "$view_title"
check "the main window is active again" wait_for 5 is_active "$main"
pointer_away
check "the main window shows exactly what it showed before F2, focus mark and all" \
  shows_exactly "$main" "$artifacts/before.png" "$artifacts/after.png"

press alt+e
check "Alt+E ends the chart" chart_ends_with 0 10
harness_end
