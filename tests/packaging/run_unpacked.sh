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
artifacts=$4
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
source "$here/scripts/xsession.sh"

work=$(mktemp -d)
mkdir -p "$artifacts"
failures=0
chart_pid=
cleanup() {
  [ -n "$chart_pid" ] && kill "$chart_pid" 2>/dev/null
  stop_virtual_display
  rm -rf "$work"
}
trap cleanup EXIT

check() { # check NAME COMMAND...
  local name=$1
  shift
  if "$@"; then echo "PASS: $name"; else echo "FAIL: $name"; failures=$((failures + 1)); fi
}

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
# engine is installed (libqt6svg6, which the output module needs), the theme's
# scalable picture adds the size of its folder, 128, a second time.
all_sizes() {
  [ "$(icon_sizes "$1" | sort -nu | tr '\n' ' ')" = \
    "16x16 22x22 24x24 32x32 48x48 64x64 128x128 256x256 " ]
}

dpkg -x "$deb" "$work/root"
start_virtual_display "$work" || exit 1

XDG_DATA_DIRS="$work/root/usr/share:/usr/share" "$work/root/usr/bin/karvelo" \
  >"$work/chart.log" 2>&1 &
chart_pid=$!
main=$(timeout 20 xdotool search --sync --onlyvisible --name '^Karvelo V\.1\.0\.1$' | head -n 1)
if [ -z "$main" ]; then
  echo "FAIL: the unpacked chart never showed its main window"
  cat "$work/chart.log"
  exit 1
fi
timeout 10 xdotool windowactivate --sync "$main" >/dev/null 2>&1
sleep 0.3

class=$(xprop -id "$main" WM_CLASS | sed 's/.*", "\(.*\)"$/\1/')
wmclass=$(sed -n 's/^StartupWMClass=//p' "$work/root/usr/share/applications/$id.desktop")
check "WM_CLASS's class ($class) is the desktop file's StartupWMClass ($wmclass)" \
  test -n "$class" -a "$class" = "$wmclass"
echo "main window icons: $(icon_sizes "$main" | tr '\n' ' ')"
check "the main window's _NET_WM_ICON holds every size of the theme" all_sizes "$main"
check "its 32-pixel icon is the built-in picture, pixel for pixel" \
  diff -q <(icon_pixels "$main" 32) <(xpm_pixels)

frame=$(xwininfo -id "$main" -tree | awk '/Parent window id/ {print $4}')
import -window "${frame:-$main}" "$artifacts/unpacked-x11.png"
echo "screenshot: $artifacts/unpacked-x11.png"

# Printing loads the output module from the unpacked library folder.
xdotool key --clearmodifiers ctrl+p
print=$(timeout 10 xdotool search --sync --onlyvisible --name '^Print$' | head -n 1)
check "Ctrl+P opens the print dialog, through the installed output module" test -n "$print"
if [ -n "$print" ]; then
  xdotool key --clearmodifiers Escape
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name '^Print$' >/dev/null 2>&1 || break
    sleep 0.1
  done
fi

xdotool key --window "$main" alt+a
about=$(timeout 10 xdotool search --sync --onlyvisible --name '^About Karvelo V\.1\.0\.1$' | head -n 1)
check "the About window opens" test -n "$about"
[ -n "$about" ] && check "the About window's _NET_WM_ICON holds every size too" all_sizes "$about"

echo "$failures failed"
[ "$failures" -eq 0 ]
