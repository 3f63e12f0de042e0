#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# output_e2e.sh KARVELO ARTIFACTS: the menu on the right button and its keys,
# printing, saving in each format, a save onto a full file system and the
# Keyboard window, driven as a user would on a private X server with a
# window manager. HOME is a fresh folder, which must gain nothing but Qt's
# file-dialog history. The saved files and screenshots land in ARTIFACTS.
set -uo pipefail
chart=$1
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/harness.sh"
harness_begin "$2"

home="$work/home"
saved="$work/saved"
full="$work/full"
mkdir -p "$home" "$saved" "$full"

save_title='^Save Chart As$'
keyboard_title='^Karvelo Keyboard$'
message_title='^Karvelo$'

# The menu's top-left corner on the screen is the point, give or take a pixel.
menu_at() { # menu_at X Y
  local id corner
  id=$(menu_window) || return 1
  corner=$(xwininfo -id "$id" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x, y}')
  # shellcheck disable=SC2086
  set -- "$1" "$2" $corner
  [ $(($3 - $1)) -ge -1 ] && [ $(($3 - $1)) -le 1 ] && [ $(($4 - $2)) -ge -1 ] && [ $(($4 - $2)) -le 1 ]
}
# A point of the main window's client area on the screen, "X Y".
on_screen() { # on_screen X Y
  xwininfo -id "$main" | awk -v x="$1" -v y="$2" \
    '/Absolute upper-left X/ {ax=$4} /Absolute upper-left Y/ {ay=$4} END {print ax + x, ay + y}'
}
right_click_at() { xdotool mousemove --window "$main" "$1" "$2" click 3; }

# Blue value text in the Properties frame: a selection shows some.
panel_is_empty() {
  grab "$main" "$work/panel.png" &&
    [ "$(convert "$work/panel.png" -crop 410x105+160+524 +repage -fx '(b>0.7&&r<0.35&&g<0.35)?1:0' \
      -format '%[fx:round(mean*w*h)]' info:)" -eq 0 ]
}

# Ctrl+S, the name typed over the suggested one, Enter.
save_as() { # save_as PATH
  press ctrl+s
  find_window "$save_title" 10 >/dev/null || return 1
  xdotool type --delay 15 "$1"
  press Return
  wait_for 10 window_gone "$save_title"
}

start_virtual_display "$work" "$artifacts" || exit 1
check "the chart starts, in a HOME of its own" start_chart env HOME="$home" "$chart"

# The menu, anywhere, at the pointer; it selects nothing.
for place in "iron:359:209" "a caption:60:568" "the background:600:6"; do
  IFS=: read -r what x y <<<"$place"
  right_click_at "$x" "$y"
  check "the right button on $what opens the menu" wait_for 5 menu_shown
  # shellcheck disable=SC2046
  check "the menu opens at the pointer" menu_at $(on_screen "$x" "$y")
  [ "$what" = iron ] && grab "$(menu_window)" "$artifacts/menu.png"
  press Escape
  check "Escape closes the menu" wait_for 5 menu_gone
done
check "the right button selected nothing" panel_is_empty
for keys in Menu shift+F10; do
  press "$keys"
  check "$keys opens the menu" wait_for 5 menu_shown
  press Escape
  check "Escape closes it" wait_for 5 menu_gone
done
# The keys go back to the chart once an entry has run: Copy from the Menu
# key on iron, then Home and Space select the first element of iron's row.
clipboard_holds() { xclip -o -selection clipboard 2>/dev/null | grep -qxF -- "$1"; }
click_at "$main" 359 209
press Menu
check "the Menu key opens the menu on iron" wait_for 5 menu_shown
press Return
check "Copy from the menu copies iron" wait_for 3 clipboard_holds 'Element Name: Iron'
press Home space ctrl+c
check "Home and Space after the menu select potassium" wait_for 3 clipboard_holds 'Element Name: Potassium'
# Up from the top comes round to the last entry, Keyboard.
right_click_at 359 209
check "the menu opens again" wait_for 5 menu_shown
press Up Return
check "the menu's last entry opens the Keyboard window" wait_for 10 window_shown "$keyboard_title"
press Escape
check "Escape hides the Keyboard window" wait_for 5 window_gone "$keyboard_title"

# F1, Escape, F1 again.
activate "$main"
press F1
keyboard=$(find_window "$keyboard_title" 10)
check "F1 shows the Keyboard window" test -n "$keyboard"
grab "$keyboard" "$artifacts/keyboard.png"
check "the Keyboard window is transient for the chart" \
  bash -c 'xprop -id "$1" WM_TRANSIENT_FOR | grep -q "$(printf "0x%x" "$2")"' _ "$keyboard" "$main"
press Escape
check "Escape hides it" wait_for 5 window_gone "$keyboard_title"
activate "$main"
press F1
check "F1 shows it again" wait_for 10 window_shown "$keyboard_title"
press Escape
check "and Escape hides it again" wait_for 5 window_gone "$keyboard_title"

# Printing: the dialog opens and Escape closes it, printing nothing.
activate "$main"
click_at "$main" 359 209
press ctrl+p
print=$(find_window '^Print$' 10)
check "Ctrl+P opens the print dialog" test -n "$print"
grab "$print" "$artifacts/print-dialog.png"
press Escape
check "Escape closes the print dialog" wait_for 5 window_gone '^Print$'
check "cancelling printed nothing" test -z "$(find "$home" -name '*.pdf')"

# Saving, iron selected: a typed suffix chooses the format.
activate "$main"
check "Ctrl+S and a name ending in .pdf save a PDF" save_as "$saved/pdf-chart.pdf"
check "the PDF is written" wait_for 5 test -s "$saved/pdf-chart.pdf"
pdffonts "$saved/pdf-chart.pdf" >"$artifacts/pdffonts.txt" 2>&1
pdfimages -list "$saved/pdf-chart.pdf" >"$artifacts/pdfimages.txt" 2>&1
pdftotext "$saved/pdf-chart.pdf" "$artifacts/pdftotext.txt"
cp "$saved/pdf-chart.pdf" "$artifacts/"
check "the PDF embeds the chart's font" grep -qE '^ComicNeue-Regular +CID TrueType +Identity-H +yes' "$artifacts/pdffonts.txt"
check "the PDF holds no image" test "$(wc -l <"$artifacts/pdfimages.txt")" -eq 2
for text in Properties 'Element Name:' Iron 1535.84 2861.84; do
  check "the PDF's text holds \"$text\"" grep -qF "$text" "$artifacts/pdftotext.txt"
done

check "a name ending in .svg saves an SVG" save_as "$saved/svg-chart.svg"
check "the SVG is written" wait_for 5 test -s "$saved/svg-chart.svg"
cp "$saved/svg-chart.svg" "$artifacts/"
rsvg-convert -o "$work/svg.png" "$saved/svg-chart.svg" 2>"$artifacts/rsvg-convert.txt"
check "rsvg-convert renders it without a word" test ! -s "$artifacts/rsvg-convert.txt" -a -s "$work/svg.png"
check "its texts are text in Comic Neue" grep -q '<text[^>]*font-family="Comic Neue"' "$saved/svg-chart.svg"
check "it is 868 by 700 logical units" grep -q 'viewBox="0 0 868 700"' "$saved/svg-chart.svg"

check "a name ending in .png saves a PNG" save_as "$saved/png-chart.png"
check "the PNG is written" wait_for 5 test -s "$saved/png-chart.png"
cp "$saved/png-chart.png" "$artifacts/"
check "the PNG is twice the window: 1736x1400" test "$(identify -format '%m %wx%h' "$saved/png-chart.png")" = "PNG 1736x1400"

# A full file system: a message naming file and reason, and nothing left.
if mount -t tmpfs -o size=16k karvelo-full "$full" 2>"$work/mount.txt"; then
  at_exit umount "$full"
  check "a save onto a full file system is tried" save_as "$full/full.pdf"
  message=$(find_window "$message_title" 10)
  check "a message says it failed" test -n "$message"
  grab "$message" "$artifacts/save-failed.png"
  press Return
  check "the message closes" wait_for 5 window_gone "$message_title"
  check "nothing is left behind, temporary or partial" test -z "$(ls -A "$full")"
else
  check "a small tmpfs can be mounted (tests run as root): $(cat "$work/mount.txt")" false
fi

# HOME: nothing but Qt's file-dialog history.
press alt+e
check "Alt+E ends the chart" chart_ends_with 0 10
find "$home" -mindepth 1 | sed "s|^$home/||" | sort >"$artifacts/home.txt"
check "HOME gains only .config/QtProject.conf ($(tr '\n' ' ' <"$artifacts/home.txt"))" \
  test "$(tr '\n' ' ' <"$artifacts/home.txt")" = ".config .config/QtProject.conf "

harness_end
