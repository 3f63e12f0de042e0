#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# run_unpacked.sh DEB XPM APP_ID ARTIFACTS: unpacks the package into a
# temporary root and runs the chart from there on a private X server, its
# icon looked up in the unpacked hicolor theme. Checks what a task bar reads:
# WM_CLASS against the desktop file, and _NET_WM_ICON of both windows at
# every size of the theme, the 32-pixel one being the built-in picture; and
# that printing finds the installed output module.
set -uo pipefail
deb=$1
xpm=$2
id=$3
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/harness.sh"
harness_begin "$4"

# The icons of a window's _NET_WM_ICON, one "WIDTHxHEIGHT" line each, in the
# order the window gives them.
icon_sizes() {
  xprop -id "$1" -len 4000000 -notype -f _NET_WM_ICON 32c _NET_WM_ICON |
    sed 's/^[^=]*= *//' | tr ',' '\n' |
    awk '{n = $1 + 0}
         left == 0 {if (!w) {w = n; next} h = n; left = w * h; print w "x" h; w = 0; next}
         {left--}'
}

# The pixels of one icon of _NET_WM_ICON as #RRGGBBAA, one a line.
icon_pixels() { # icon_pixels WINDOW SIDE
  xprop -id "$1" -len 4000000 -notype -f _NET_WM_ICON 32c _NET_WM_ICON |
    sed 's/^[^=]*= *//' | tr ',' '\n' |
    awk -v side="$2" '{n = $1 + 0}
         left == 0 {if (!w) {w = n; next} h = n; left = w * h; mine = (w == side && h == side); w = 0; next}
         {left--; if (mine) printf "#%02X%02X%02X%02X\n", int(n / 65536) % 256,
                                    int(n / 256) % 256, n % 256, int(n / 16777216)}'
}

xpm_pixels() { # as icon_pixels, for the picture itself
  convert "$xpm" -depth 8 txt:- | awk 'NR > 1 {print $3}' | sed 's/^\(#......\)$/\1FF/'
}

# all_sizes WINDOW: the theme's eight, in any order. Where Qt's SVG icon
# engine is installed (libqt6svg6, which the output module needs), the
# scalable picture adds one more at its nominal 128.
all_sizes() {
  [ "$(icon_sizes "$1" | sort -nu | tr '\n' ' ')" = \
    "16x16 22x22 24x24 32x32 48x48 64x64 128x128 256x256 " ]
}

dpkg -x "$deb" "$work/root"
start_virtual_display "$work" "$artifacts" || exit 1

check "the unpacked chart shows its main window" \
  start_chart env XDG_DATA_DIRS="$work/root/usr/share:/usr/share" "$work/root/usr/bin/karvelo"

class=$(xprop -id "$main" WM_CLASS | sed 's/.*", "\(.*\)"$/\1/')
wmclass=$(sed -n 's/^StartupWMClass=//p' "$work/root/usr/share/applications/$id.desktop")
check "WM_CLASS's class ($class) is the desktop file's StartupWMClass ($wmclass)" \
  test -n "$class" -a "$class" = "$wmclass"
echo "main window icons: $(icon_sizes "$main" | tr '\n' ' ')"
check "the main window's _NET_WM_ICON holds every size of the theme" all_sizes "$main"
check "its 32-pixel icon is the built-in picture, pixel for pixel" \
  diff -q <(icon_pixels "$main" 32) <(xpm_pixels)

frame=$(xwininfo -id "$main" -tree | awk '/Parent window id/ {print $4}')
grab "${frame:-$main}" "$artifacts/unpacked-x11.png"
echo "screenshot: $artifacts/unpacked-x11.png"

# Printing loads the output module from the unpacked library folder.
press ctrl+p
print=$(find_window '^Print$' 10)
check "Ctrl+P opens the print dialog, through the installed output module" test -n "$print"
press Escape
check "Escape closes the print dialog" wait_for 5 window_gone '^Print$'

press alt+a
about=$(find_window "$about_title" 10)
check "the About window opens" test -n "$about"
check "the About window's _NET_WM_ICON holds every size too" all_sizes "$about"

harness_end
