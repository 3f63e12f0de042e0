#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# chart_wayland.sh KARVELO DESKTOP_FILE ARTIFACTS: runs the chart natively on
# Wayland, in a headless weston with the pixman renderer: the main window
# maps, a screenshot of the compositor shows the grid's colours, and the app
# id the chart gives its window is the desktop file's id.
set -uo pipefail
chart=$1
desktop_id=$(basename "$2" .desktop)
artifacts=$3
work=$(mktemp -d)
mkdir -p "$artifacts"
failures=0
weston_pid=
chart_pid=
cleanup() {
  [ -n "$chart_pid" ] && kill "$chart_pid" 2>/dev/null
  [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null && wait "$weston_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

check() { # check NAME COMMAND...
  local name=$1
  shift
  if "$@"; then echo "PASS: $name"; else echo "FAIL: $name"; failures=$((failures + 1)); fi
}

export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
socket=karvelo-test
# --debug lets weston-screenshooter take pictures; the proto scope logs every
# request a client makes, the app id among them.
weston --backend=headless-backend.so --use-pixman --width=1280 --height=1024 \
  --socket="$socket" --idle-time=0 --debug --logger-scopes=log,proto \
  --log="$work/weston.log" >"$work/weston.out" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
  [ -S "$XDG_RUNTIME_DIR/$socket" ] && break
  sleep 0.1
done
if [ ! -S "$XDG_RUNTIME_DIR/$socket" ]; then
  echo "FAIL: weston did not start"
  cat "$work/weston.out" "$work/weston.log"
  exit 1
fi

WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland "$chart" >"$work/chart.log" 2>&1 &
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

mapped=no
shot="$artifacts/wayland.png"
mkdir -p "$work/shots"
for _ in $(seq 40); do
  sleep 0.25
  kill -0 "$chart_pid" 2>/dev/null || break
  rm -f "$work/shots"/*.png
  (cd "$work/shots" && WAYLAND_DISPLAY=$socket weston-screenshooter >/dev/null 2>&1)
  picture=$(ls "$work/shots"/*.png 2>/dev/null | head -n 1)
  if [ -n "$picture" ] && shows_chart "$picture"; then
    mapped=yes
    cp "$picture" "$shot"
    break
  fi
done

check "the chart runs on the Wayland platform" kill -0 "$chart_pid"
check "the main window maps and the screenshot shows the grid's colours" test "$mapped" = yes
[ "$mapped" = yes ] && echo "screenshot: $shot"
check "the main window's title reaches the compositor" \
  grep -q 'xdg_toplevel@[0-9]*\.set_title("Karvelo V\.1\.0\.1")' "$work/weston.log"
app_ids=$(grep -o 'xdg_toplevel@[0-9]*\.set_app_id("[^"]*")' "$work/weston.log" |
  sed 's/.*("\(.*\)")/\1/' | sort -u)
echo "app ids the chart gave: ${app_ids:-none}"
check "the app id is the desktop id ($desktop_id)" test "$app_ids" = "$desktop_id"

if [ "$failures" -ne 0 ]; then
  echo "--- chart log"; cat "$work/chart.log"
fi
echo "$failures failed"
[ "$failures" -eq 0 ]
