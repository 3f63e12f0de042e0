#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# chart_e2e.sh KARVELO ARTIFACTS: drives the built chart on a private X server
# with a real window manager, as a user would, and saves what it saw.
set -uo pipefail
chart=$1
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/harness.sh"
harness_begin "$2"

about_shown() { wait_for 3 window_shown "$about_title"; }
about_hidden() { wait_for 3 window_gone "$about_title"; }

client_size() { xwininfo -id "${1:-$main}" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'; }

# What the window asks of the window manager (_MOTIF_WM_HINTS): no title-bar
# button that the MWM bit MASK (0x20 minimise, 0x40 maximise) means.
lacks_decoration() { # lacks_decoration WINDOW MASK
  local decorations
  decorations=$(xprop -id "$1" _MOTIF_WM_HINTS | awk -F'[=,]' '{gsub(/ /, "", $4); print $4}')
  [ -n "$decorations" ] && [ $((decorations & $2)) -eq 0 ]
}
transient_for_main() { xprop -id "$1" WM_TRANSIENT_FOR | grep -q "$(printf '0x%x' "$main")"; }

# The centres of the buttons the script clicks, "X Y" in their windows'
# client areas, from the boxes the build writes from the layouts.
read_centres() {
  iron=$(control_centre Form1 Command26) &&
    hydrogen=$(control_centre Form1 Command1) &&
    element118=$(control_centre Form1 Command118) &&
    about_button=$(control_centre Form1 Command119) &&
    exit_button=$(control_centre Form1 Command120) &&
    ok_button=$(control_centre Form2 Command1)
}

# A click on an element button, then the wait for the window to show it.
click_button() { click_changes "$main" "$@"; } # click_button X Y

shot() { grab "$main" "$artifacts/$1.png"; }

# The X windows of the chart's own connection: those whose ids share the
# main window's resource-id base (the window manager's frames are not).
x_windows() {
  local base=$((main & ~0x1fffff)) count=0 id
  for id in $(xwininfo -root -tree | awk '$1 ~ /^0x/ {print $1}'); do
    (((id & ~0x1fffff) == base)) && count=$((count + 1))
  done
  echo "$count"
}
# The top-left corner of the window's frame on the screen, "X Y".
frame_corner() {
  local frame
  frame=$(xwininfo -id "$1" -tree | awk '/Parent window id/ {print $4}')
  xwininfo -id "$frame" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x, y}'
}
frame_at() { [ "$(frame_corner "$1")" = "$2" ]; }
client_is() { [ "$(client_size "$1")" = "$2" ]; }

# Saturated text pixels of one colour in the value area of the Properties
# frame (both value columns, above the configuration row).
value_pixels() { # value_pixels SHOT blue|red
  local test='b>0.7&&r<0.35&&g<0.35'
  [ "$2" = red ] && test='r>0.7&&g<0.35&&b<0.35'
  convert "$artifacts/$1.png" -crop 410x105+160+524 +repage -fx "($test)?1:0" \
    -format '%[fx:round(mean*w*h)]' info:
}
has_value_pixels() { [ "$(value_pixels "$1" "$2")" -gt 20 ]; }
no_value_pixels() { [ "$(value_pixels "$1" "$2")" -eq 0 ]; }

check "the buttons' boxes are read from the layouts" read_centres
start_virtual_display "$work" "$artifacts" || exit 1

# Alt+E, with the About window open.
check "the chart starts" start_chart
press alt+a
check "Alt+A shows the About window" about_shown
activate "$main"
check "returning to the main window hides the About window" about_hidden
press alt+e
check "Alt+E ends the chart with status 0" chart_ends_with 0 10 "Alt+E to press Exit"

# Closing the main window through the window manager (openbox: Alt+F4).
check "the chart starts again" start_chart
press alt+F4
check "closing the main window ends the chart with status 0" chart_ends_with 0

# Start-up, a selection, About and Ok, Exit.
check "the chart starts again" start_chart
windows_at_start=$(x_windows)
check "the chart starts with Qt's 3 X windows, none per control" [ "$windows_at_start" -le 3 ]
check "main window client area is 868 x 700" client_is "$main" 868x700
check "main window asks for no maximise button" lacks_decoration "$main" 0x40
check "About window is hidden after start-up" about_hidden
shot startup
check "panel starts empty (no blue value text)" no_value_pixels startup blue
# shellcheck disable=SC2086
click_button $iron
shot iron
check "iron click shows blue values" has_value_pixels iron blue
check "iron click shows red Celsius values" has_value_pixels iron red
# shellcheck disable=SC2086
click_button $hydrogen # period 1
# shellcheck disable=SC2086
click_button $element118 # column 18 of period 7
shot element118
check "element 118 still shows blue values" has_value_pixels element118 blue
check "element 118 has no Celsius numbers" no_value_pixels element118 red
# shellcheck disable=SC2086
click_button $hydrogen
# shellcheck disable=SC2086
click_at "$main" $about_button
check "About maps the About window" about_shown
about=$(find_window "$about_title")
grab "$about" "$artifacts/about.png"
check "About window's client area is 379 x 98" client_is "$about" 379x98
check "About window asks for no minimise or maximise button" lacks_decoration "$about" 0x60
check "About window belongs to the main window (no taskbar entry)" transient_for_main "$about"
xdotool windowsize "$about" 600 300
check "About window cannot be resized" wait_for 2 client_is "$about" 379x98
xdotool windowmove --sync "$about" 100 150
moved_to=$(frame_corner "$about")
# shellcheck disable=SC2086
click_at "$about" $ok_button
check "Ok unmaps the About window" about_hidden
# shellcheck disable=SC2086
click_at "$main" $about_button
check "About shows the About window again" about_shown
about=$(find_window "$about_title")
check "About comes back where it was moved to" frame_at "$about" "$moved_to"
press alt+o
check "Alt+O hides the About window" about_hidden
for i in $(seq 20); do
  # shellcheck disable=SC2086
  click_at "$main" $iron
  # shellcheck disable=SC2086
  click_at "$main" $hydrogen
done
check "About, Ok and 40 clicks add only the About window's X window" \
  [ "$(x_windows)" -eq $((windows_at_start + 1)) ]
# shellcheck disable=SC2086
click_at "$main" $exit_button
check "Exit ends the chart with status 0" chart_ends_with 0

# Typing to find, copying, tooltips and Escape on About.
clipboard_is() { xclip -o -selection clipboard 2>/dev/null | grep -qxF -- "$1"; }
clipboard_has() { wait_for 3 clipboard_is "$1"; }
# A mapped window of the chart that asks to be a tooltip.
tooltip_shown() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$chart_pid" 2>/dev/null); do
    xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_TOOLTIP && return 0
  done
  return 1
}
tooltip_gone() { ! tooltip_shown; }
# Rests the mouse on a button, coming from a place with no tooltip, and
# waits for a tooltip to map.
tooltip_on() { # tooltip_on X Y
  xdotool mousemove --window "$main" 5 5
  wait_for 3 tooltip_gone || return 1
  xdotool mousemove --window "$main" "$1" "$2"
  wait_for 3 tooltip_shown
}

check "the chart starts again" start_chart
printf 'left alone' | xclip -selection clipboard
check "the clipboard holds the text put there" clipboard_has 'left alone'
press ctrl+c
sleep 0.3 # nothing to wait for: the clipboard must stay as it is
check "Ctrl+C before any selection leaves the clipboard alone" clipboard_is 'left alone'
xdotool type --delay 50 fe
press ctrl+c
check "typing fe, then Ctrl+C, copies iron's name" clipboard_has 'Element Name: Iron'
check "and its melting point in Celsius" clipboard_has 'Melting Point, °C : 1535.84'
xclip -o -selection clipboard >"$artifacts/copied-iron.txt" 2>/dev/null
shot typed-fe
check "typing fe shows iron's red Celsius values" has_value_pixels typed-fe red
sleep 0.6 # a pause longer than the keyboard input interval is the input
xdotool type --delay 50 79
press ctrl+c
check "after a pause, typing 79 selects gold" clipboard_has 'Element Name: Gold'
# shellcheck disable=SC2086
check "resting the mouse on the iron button maps a tooltip window" tooltip_on $iron
import -window root "$artifacts/tooltip.png"
xdotool mousemove --window "$main" 5 5
press alt+a
check "Alt+A shows the About window" about_shown
press Escape
check "Escape hides the About window" about_hidden
# shellcheck disable=SC2086
check "after Escape on About, resting on iron still maps a tooltip" tooltip_on $iron
# shellcheck disable=SC2086
check "and so does resting on hydrogen" tooltip_on $hydrogen
stop_chart

# Twice the scale on a 1280 x 1024 screen: larger than the screen, the window
# opens at its top-left corner with the title bar on the screen.
QT_SCALE_FACTOR=2 check "the chart starts at twice the scale" start_chart
check "a window larger than the screen opens at its top-left corner" frame_at "$main" "0 0"
stop_chart

harness_end
