#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# chart_e2e.sh KARVELO ARTIFACTS: drives the built chart on a private X server
# with a real window manager, as a user would, and saves what it saw.
set -uo pipefail
chart=$1
artifacts=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
source "$here/scripts/xsession.sh"

work=$(mktemp -d)
mkdir -p "$artifacts"
failures=0
passes=0
chart_pid=

cleanup() {
  [ -n "$chart_pid" ] && kill "$chart_pid" 2>/dev/null
  stop_virtual_display
  rm -rf "$work"
}
trap cleanup EXIT

check() { # check NAME CONDITION...
  local name=$1
  shift
  if "$@"; then
    echo "PASS: $name"
    passes=$((passes + 1))
  else
    echo "FAIL: $name"
    failures=$((failures + 1))
  fi
}

start_chart() {
  "$chart" >"$work/chart.log" 2>&1 &
  chart_pid=$!
  # Retried: a search can fail while another client's windows go away
  # (BadWindow).
  local i
  main=
  for i in 1 2 3; do
    main=$(timeout 20 xdotool search --sync --onlyvisible --name '^Karvelo V\.1\.0\.1$' 2>/dev/null | head -n 1)
    [ -n "$main" ] && break
    sleep 0.5
  done
  [ -n "$main" ] || { echo "the main window never appeared"; return 1; }
  timeout 10 xdotool windowactivate --sync "$main" >/dev/null 2>&1
  sleep 0.3
}

# The chart's exit status, waiting at most five seconds for it to end.
ended_with() {
  local i
  for i in $(seq 50); do
    if ! kill -0 "$chart_pid" 2>/dev/null; then
      wait "$chart_pid"
      local status=$?
      chart_pid=
      [ "$status" -eq "$1" ]
      return
    fi
    sleep 0.1
  done
  return 1
}

about_visible() { xdotool search --onlyvisible --name '^About Karvelo V\.1\.0\.1$' >/dev/null 2>&1; }
about_hidden() {
  local i
  for i in $(seq 30); do about_visible || return 0; sleep 0.1; done
  return 1
}
about_shown() {
  local i
  for i in $(seq 30); do about_visible && return 0; sleep 0.1; done
  return 1
}

client_size() { xwininfo -id "${1:-$main}" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'; }

# What the window asks of the window manager (_MOTIF_WM_HINTS): no title-bar
# button that the MWM bit MASK (0x20 minimise, 0x40 maximise) stands for.
lacks_decoration() { # lacks_decoration WINDOW MASK
  local decorations
  decorations=$(xprop -id "$1" _MOTIF_WM_HINTS | awk -F'[=,]' '{gsub(/ /, "", $4); print $4}')
  [ -n "$decorations" ] && [ $((decorations & $2)) -eq 0 ]
}
transient_for_main() { xprop -id "$1" WM_TRANSIENT_FOR | grep -q "$(printf '0x%x' "$main")"; }

# Click the centre of the element button whose top-left corner is (left, top) twips.
click_button() {
  xdotool mousemove --window "$main" $((($1 + 337) / 15)) $((($2 + 375) / 15)) click 1
  sleep 0.3
}

shot() { import -window "$main" "$artifacts/$1.png"; }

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

start_virtual_display "$work" || exit 1

# Start-up, a selection, About and Ok, Exit.
start_chart || exit 1
windows_at_start=$(x_windows)
check "the chart starts with Qt's 3 X windows, none per control" [ "$windows_at_start" -le 3 ]
check "main window client area is 868 x 700" [ "$(client_size)" = 868x700 ]
check "main window asks for no maximise button" lacks_decoration "$main" 0x40
check "About window is hidden after start-up" about_hidden
shot startup
check "panel starts empty (no blue value text)" no_value_pixels startup blue
click_button 5062 2766            # iron
shot iron
check "iron click shows blue values" has_value_pixels iron blue
check "iron click shows red Celsius values" has_value_pixels iron red
click_button 120 480              # hydrogen, period 1
click_button 12135 5055           # element 118, column 18 of period 7
shot element118
check "element 118 still shows blue values" has_value_pixels element118 blue
check "element 118 has no Celsius numbers" no_value_pixels element118 red
click_button 120 480
xdotool mousemove --window "$main" $(((1950 + 487) / 15)) $(((1320 + 247) / 15)) click 1
check "About maps the About window" about_shown
import -window root "$artifacts/about.png"
about=$(xdotool search --onlyvisible --name '^About Karvelo V\.1\.0\.1$' | head -n 1)
check "About window's client area is 379 x 98" [ "$(client_size "$about")" = 379x98 ]
check "About window asks for no minimise or maximise button" lacks_decoration "$about" 0x60
check "About window belongs to the main window (no taskbar entry)" transient_for_main "$about"
xdotool windowsize "$about" 600 300
sleep 0.3
check "About window cannot be resized" [ "$(client_size "$about")" = 379x98 ]
xdotool windowmove "$about" 100 150
sleep 0.3
moved_to=$(frame_corner "$about")
xdotool mousemove --window "$about" $(((4650 + 457) / 15)) $(((105 + 592) / 15)) click 1
check "Ok unmaps the About window" about_hidden
xdotool mousemove --window "$main" $(((1950 + 487) / 15)) $(((1320 + 247) / 15)) click 1
about_shown
about=$(xdotool search --onlyvisible --name '^About Karvelo V\.1\.0\.1$' | head -n 1)
check "About comes back where it was moved to" [ "$(frame_corner "$about")" = "$moved_to" ]
xdotool key --window "$about" --clearmodifiers alt+o
about_hidden
for i in $(seq 20); do click_button 5062 2766; click_button 120 480; done
check "About, Ok and 40 clicks add only the About window's X window" \
  [ "$(x_windows)" -eq $((windows_at_start + 1)) ]
xdotool mousemove --window "$main" $(((3030 + 487) / 15)) $(((1320 + 247) / 15)) click 1
check "Exit ends the chart with status 0" ended_with 0

# Alt+E, with the About window open.
start_chart || exit 1
xdotool key --clearmodifiers alt+a
check "Alt+A shows the About window" about_shown
timeout 10 xdotool windowactivate --sync "$main" >/dev/null 2>&1
check "returning to the main window hides the About window" about_hidden
xdotool key --clearmodifiers alt+e
check "Alt+E ends the chart with status 0" ended_with 0

# Closing the main window through the window manager (openbox: Alt+F4).
start_chart || exit 1
xdotool key --clearmodifiers alt+F4
check "closing the main window ends the chart with status 0" ended_with 0

# Typing to find, copying, tooltips and Escape on About.
clipboard_has() { # clipboard_has TEXT: within three seconds
  local i
  for i in $(seq 30); do
    xclip -o -selection clipboard 2>/dev/null | grep -qxF -- "$1" && return 0
    sleep 0.1
  done
  return 1
}
# A mapped window of the chart that asks to be a tooltip.
tooltip_mapped() {
  local i id
  for i in $(seq 30); do
    for id in $(xdotool search --onlyvisible --pid "$chart_pid" 2>/dev/null); do
      xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_TOOLTIP && return 0
    done
    sleep 0.1
  done
  return 1
}
start_chart || exit 1
printf 'left alone' | xclip -selection clipboard
xdotool key --clearmodifiers ctrl+c
sleep 0.3
check "Ctrl+C before any selection leaves the clipboard alone" clipboard_has 'left alone'
xdotool type --delay 50 fe
xdotool key --clearmodifiers ctrl+c
check "typing fe, then Ctrl+C, copies iron's name" clipboard_has 'Element Name: Iron'
check "and its melting point in Celsius" clipboard_has 'Melting Point, °C : 1535.84'
xclip -o -selection clipboard >"$artifacts/copied-iron.txt" 2>/dev/null
shot typed-fe
check "typing fe shows iron's red Celsius values" has_value_pixels typed-fe red
sleep 0.6                          # longer than the keyboard input interval
xdotool type --delay 50 79
xdotool key --clearmodifiers ctrl+c
check "after a pause, typing 79 selects gold" clipboard_has 'Element Name: Gold'
xdotool mousemove --window "$main" $(((5062 + 337) / 15)) $(((2766 + 375) / 15))
check "resting the mouse on the iron button maps a tooltip window" tooltip_mapped
import -window root "$artifacts/tooltip.png"
xdotool mousemove --window "$main" 5 5
xdotool key --clearmodifiers alt+a
about_shown
xdotool key --clearmodifiers Escape
check "Escape hides the About window" about_hidden
kill "$chart_pid"; wait "$chart_pid" 2>/dev/null; chart_pid=

# Twice the scale on a 1280 x 1024 screen: larger than the screen, the window
# opens at its top-left corner with the title bar on the screen.
QT_SCALE_FACTOR=2 start_chart || exit 1
read -r left top < <(frame_corner "$main")
check "a window larger than the screen opens at its top-left corner" [ "$left" -eq 0 ] && [ "$top" -eq 0 ]
kill "$chart_pid"; wait "$chart_pid" 2>/dev/null; chart_pid=

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
