#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# chart_wayland.sh KARVELO DESKTOP_FILE ARTIFACTS: runs the chart natively on
# Wayland, in a headless weston with the pixman renderer: the main window
# maps, a screenshot of the compositor shows the grid's colours, and the app
# id the chart gives its window is the desktop file's id.
set -uo pipefail
chart=$1
desktop_id=$(basename "$2" .desktop)
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/harness.sh"
harness_begin "$3"

export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
socket=karvelo-test
# --debug lets weston-screenshooter take pictures; the proto scope logs every
# request a client makes, the app id among them.
weston --backend=headless-backend.so --use-pixman --width=1280 --height=1024 \
  --socket="$socket" --idle-time=0 --debug --logger-scopes=log,proto \
  --log="$work/weston.log" >"$work/weston.out" 2>&1 &
started $!
if ! wait_for 10 test -S "$XDG_RUNTIME_DIR/$socket"; then
  cat "$work/weston.out" "$work/weston.log"
  check "weston starts" false
fi

WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland "$chart" >"$chart_log" 2>&1 &
chart_pid=$!

# The number of pixels of colour #RRGGBB in a picture.
count() { # count PNG RRGGBB
  convert "$1" -format %c histogram:info:- |
    awk -v want="#$2" '$3 == want {sub(":", "", $1); n += $1} END {print n + 0}'
}

# The grid's five colours and the window's pale yellow, each on a good number
# of pixels (an element button alone covers about 2000).
shows_chart() {
  local colour
  for colour in FF8000 80FF80 80FFFF FFFF80 C0C000 FFFFC0; do
    [ "$(count "$1" "$colour")" -ge 1500 ] || return 1
  done
}

# A screenshot of the compositor that shows the chart, kept as wayland.png.
shot="$artifacts/wayland.png"
mkdir -p "$work/shots"
screen_shows_chart() {
  local picture
  rm -f "$work/shots"/*.png
  (cd "$work/shots" && WAYLAND_DISPLAY=$socket weston-screenshooter >/dev/null 2>&1)
  picture=$(ls "$work/shots"/*.png 2>/dev/null | head -n 1)
  [ -n "$picture" ] && shows_chart "$picture" && cp "$picture" "$shot"
}

check "the main window maps and the screenshot shows the grid's colours" \
  wait_for 10 screen_shows_chart
echo "screenshot: $shot"
check "the chart runs on the Wayland platform" kill -0 "$chart_pid"
check "the main window's title reaches the compositor" \
  grep -q "xdg_toplevel@[0-9]*\\.set_title(\"${main_title:1:-1}\")" "$work/weston.log"
app_ids=$(grep -o 'xdg_toplevel@[0-9]*\.set_app_id("[^"]*")' "$work/weston.log" |
  sed 's/.*("\(.*\)")/\1/' | sort -u)
echo "app ids the chart gave: ${app_ids:-none}"
check "the app id is the desktop id ($desktop_id)" test "$app_ids" = "$desktop_id"
harness_end
