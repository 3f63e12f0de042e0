# SPDX-License-Identifier: MIT
# Sourced by every end-to-end script and by the screenshot scripts: what each
# of them needs, once. Sources xsession.sh for the virtual display. Every
# wait here has a bound, and none is a fixed sleep where a condition can be
# asked.
#
#   harness_begin [--keep-going] [ARTIFACTS]
#       Makes the work folder $work (removed at exit) and the artifacts
#       folder $artifacts (default: $work), and sets the exit trap that ends
#       what the script started. A failed check ends the script at once
#       unless --keep-going is given: what follows a failure mostly depends
#       on it, and a chart that misbehaves must fail its test quickly
#       rather than hold it until a time-out.
#   check NAME COMMAND...     runs COMMAND: "PASS: NAME" or "FAIL: NAME"
#   harness_end               "N passed, M failed" (after a failure, with the
#                             chart's output); status 0 when none failed
#   started PID               a process the exit trap ends
#   at_exit COMMAND...        more for the exit trap, run before the rest
#   wait_for SECONDS COMMAND...
#       polls COMMAND every 0.1 s until it succeeds; status 1 once SECONDS
#       have passed (by the clock, however long each try takes), or at once
#       when the chart it started has ended (whatever was waited for then
#       comes no more): COMMAND is tried a last time, and its status is
#       wait_for's
#   start_session_bus             a session bus of the script's own, ended
#                                 at exit; exports DBUS_SESSION_BUS_ADDRESS
#   accessibility_on              turns accessibility on over that bus, as a
#                                 screen reader does when it starts
#   accessible WHAT TITLE         what an AT-SPI client reads in the chart's
#                                 window TITLE: scripts/accessible.py
#   labels_hold TITLE TEXT        whether one of that window's labels reads
#                                 TEXT
#
# On the virtual X display (start_virtual_display "$work" "$artifacts"):
#   find_window TITLE [SECONDS]   the id of the first visible window whose
#                                 name matches the regular expression TITLE
#   window_shown TITLE / window_gone TITLE   whether one is visible now
#   menu_window                   the id of the chart's open menu (a popup)
#   menu_shown / menu_gone        whether one is open now
#   activate WINDOW               asks the window manager to make it the
#                                 active window and waits 5 s at the most
#   is_active WINDOW              whether it is the active window now
#   start_chart [COMMAND...]
#       runs COMMAND (default: "$chart") in the background, its output in
#       $chart_log, and waits 20 s at the most for its main window, which it
#       activates: sets chart_pid and main; a chart that ends first fails at
#       once. Environment for the chart goes before the call
#       (QT_SCALE_FACTOR=2 start_chart) or into COMMAND (env ...).
#   chart_ends_with STATUS [SECONDS] [WHAT]
#       whether the chart ends, within SECONDS (default 10), with STATUS; a
#       chart that overstays is ended, and the line says what was expected
#   stop_chart                    ends a chart that is still running
#   press KEYS...                 keys to the focused window (see below)
#   click_at WINDOW X Y           a left click at a point of its client area
#   click_changes WINDOW X Y      the same, then the wait (3 s at most) until
#                                 the window shows something else than before
#   keys_change WINDOW KEYS...    press KEYS, then the same wait
#   grab WINDOW FILE              the window's client area, once two grabs
#                                 in a row agree (its painting is done), or
#                                 the last one after 5 s
#   grab_from_screen WINDOW FILE  the same area cut from the whole screen, for
#                                 a window that is not the active one, once
#                                 two cuts in a row agree
#   client_box WINDOW             its client area on the screen, "LEFT TOP
#                                 WIDTH HEIGHT"
#   apart WINDOW WINDOW           whether the two share no pixel; if they do,
#                                 says where each is
#   pointer_away                  the pointer at the screen's lower right
#                                 corner, where no window is, so that no
#                                 hover look shows in a grab
#   shows_exactly WINDOW PICTURE GRAB
#                                 whether the window's grab (kept as GRAB)
#                                 is pixel for pixel the picture within 3 s;
#                                 if not, says how many pixels differ
#   pixels_differ PICTURE PICTURE how many pixels differ (ImageMagick's count)
#
# In a grab of the main window (each by the boxes below):
#   face SHOT ELEMENT             the colour of one pixel of the element
#                                 button's face, "R,G,B": inside its edge
#                                 and focus mark, away from its text
#   face_is SHOT ELEMENT R,G,B    whether it is that colour; if not, says so
#
# Where the controls are, as the build writes it (tools/boxes): from the
# layouts for Form1 and Form2, from the added windows opened offscreen at
# their opening size for the others; $KARVELO_CONTROL_BOXES, or the default
# build's file.
#   control_box WINDOW CONTROL    "LEFT TOP WIDTH HEIGHT" in pixels in the
#                                 window's client area; WINDOW and CONTROL by
#                                 their objectNames (Form1 Command26,
#                                 ViewWindow TemperatureSlider); CONTROL
#                                 WINDOW gives the client area's size, and
#                                 SLIDER/handle a slider's handle
#   control_centre WINDOW CONTROL "X Y", the centre of that box
#   heading_box WINDOW TABLE TEXT, heading_centre WINDOW TABLE TEXT
#                                 the same for the table's column heading
#                                 whose text is TEXT (DataWindow Table
#                                 "Melting point (K)")
#   has_boxed_size ID NAME        whether the window ID's client area has the
#                                 size the file gives the window NAME (the
#                                 added windows' boxes are those of their
#                                 opening size)
#
# The windows' captions, $main_caption and $about_caption, and the same as
# regular expressions for find_window, $main_title and $about_title.

_harness_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$_harness_dir/xsession.sh"
source "$_harness_dir/paths.sh"

# The windows' captions: fixed texts, whatever the release (configuring
# checks these lines against them); the titles are regular expressions.
main_caption="Karvelo V.1.0.1"
about_caption="About Karvelo V.1.0.1"
main_title="^${main_caption//./\\.}\$"
about_title="^${about_caption//./\\.}\$"

harness_begin() {
  _harness_keep_going=0
  if [ "${1:-}" = --keep-going ]; then
    _harness_keep_going=1
    shift
  fi
  work=$(mktemp -d)
  artifacts=${1:-$work}
  mkdir -p "$artifacts"
  chart_log="$work/chart.log"
  passes=0 failures=0 chart_pid= main=
  _harness_pids=() _harness_exits=()
  trap _harness_cleanup EXIT
}

_harness_cleanup() {
  local i
  set +e # for scripts that run with -e: all of it runs
  for ((i = ${#_harness_exits[@]} - 1; i >= 0; i--)); do eval "${_harness_exits[$i]}"; done
  stop_chart
  for i in "${_harness_pids[@]}"; do end_process "$i"; done
  stop_virtual_display
  rm -rf "$work"
}

started() { _harness_pids+=("$1"); }
at_exit() { _harness_exits+=("$(printf '%q ' "$@")"); }

check() {
  local name=$1
  shift
  if "$@"; then
    echo "PASS: $name"
    passes=$((passes + 1))
    return 0
  fi
  echo "FAIL: $name"
  failures=$((failures + 1))
  if ((!_harness_keep_going)); then
    echo "stopped at the first failure"
    harness_end
    exit 1
  fi
  return 1
}

harness_end() {
  if [ "$failures" -gt 0 ] && [ -s "$chart_log" ]; then
    echo "the chart's output:"
    tail -n 40 "$chart_log" | sed 's/^/  /'
  fi
  echo "$passes passed, $failures failed"
  [ "$failures" -eq 0 ]
}

# Milliseconds since the epoch (EPOCHREALTIME without its decimal point,
# which follows the locale).
_harness_now() {
  local now=${EPOCHREALTIME//[!0-9]/}
  echo $((now / 1000))
}

wait_for() {
  local seconds=$1 deadline
  shift
  deadline=$(($(_harness_now) + seconds * 1000))
  until "$@"; do
    if (($(_harness_now) >= deadline)) || { [ -n "${chart_pid:-}" ] && _harness_chart_gone; }; then
      "$@"
      return
    fi
    sleep 0.1
  done
}

start_session_bus() {
  dbus-daemon --session --nofork --print-address=3 3>"$work/bus" >"$artifacts/dbus.log" 2>&1 &
  started $!
  wait_for 10 test -s "$work/bus" || return 1
  DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus")
  export DBUS_SESSION_BUS_ADDRESS
}

accessibility_on() {
  timeout 10 gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
    --method org.freedesktop.DBus.Properties.Set org.a11y.Status IsEnabled '<true>' >/dev/null
}

# The system's own Python, which has the AT-SPI bindings. A chart that does
# not answer makes each of its calls fail after a moment; the time-out is
# for the rest.
accessible() { timeout 10 /usr/bin/python3 "$_harness_dir/accessible.py" "$@"; }
labels_hold() { # labels_hold TITLE TEXT
  local texts
  texts=$(accessible labels "$1" 2>/dev/null) && grep -qxF -- "$2" <<<"$texts"
}

# A search can fail while another client's windows go away (BadWindow):
# it is asked again until the time is up.
_harness_visible() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1; }
window_shown() { [ -n "$(_harness_visible "$1")" ]; }
window_gone() { ! window_shown "$1"; }
find_window() {
  local title=$1 seconds=${2:-20} id
  wait_for "$seconds" window_shown "$title" || return 1
  id=$(_harness_visible "$title")
  [ -n "$id" ] && echo "$id"
}

# The chart's open menu: a window of its own that the window manager leaves
# alone, taller than a tooltip.
menu_window() {
  local id
  for id in $(xdotool search --onlyvisible --class '^Karvelo$' 2>/dev/null); do
    xwininfo -id "$id" 2>/dev/null |
      awk '/Override Redirect State: yes/ {popup = 1} /Height:/ {tall = $2 > 60} END {exit !(popup && tall)}' &&
      echo "$id" && return 0
  done
  return 1
}
menu_shown() { menu_window >/dev/null; }
menu_gone() { ! menu_shown; }

is_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
activate() {
  timeout 5 xdotool windowactivate "$1" >/dev/null 2>&1
  wait_for 5 is_active "$1"
}

start_chart() {
  (($#)) || set -- "$chart"
  stop_chart
  "$@" >"$chart_log" 2>&1 &
  chart_pid=$!
  main=$(find_window "$main_title" 20) || {
    echo "the main window never appeared (the chart is $(kill -0 "$chart_pid" 2>/dev/null || echo "no longer ")running); the chart's output:"
    sed 's/^/  /' "$chart_log"
    echo "the display's windows:"
    xwininfo -root -tree 2>&1 | sed 's/^/  /'
    return 1
  }
  activate "$main" || {
    echo "the main window $main did not become active (active: $(xdotool getactivewindow 2>&1))"
    return 1
  }
}

_harness_chart_gone() { ! kill -0 "$chart_pid" 2>/dev/null; }
chart_ends_with() {
  local want=$1 seconds=${2:-10} what=${3:-"exit status $1"} status
  [ -n "$chart_pid" ] || { echo "  no chart is running (expected: $what)"; return 1; }
  if ! wait_for "$seconds" _harness_chart_gone; then
    echo "  the chart did not end within $seconds s (expected: $what); ended it"
    stop_chart
    return 1
  fi
  wait "$chart_pid"
  status=$?
  chart_pid=
  [ "$status" -eq "$want" ] || echo "  the chart ended with status $status (expected: $what)"
  [ "$status" -eq "$want" ]
}

stop_chart() {
  end_process "$chart_pid"
  chart_pid=
}

# Keys go through XTEST to the focused window, press and release alike.
# Never "xdotool key --window": it sends the press through XTEST but, when
# the window has gone by the release (Escape hides the About window), the
# release as a synthetic event the X server never sees, so the server
# keeps the key down and repeats it for as long as it runs.
press() { xdotool key --clearmodifiers "$@"; }

click_at() { xdotool mousemove --window "$1" "$2" "$3" click 1; }

# import -window keeps trying for a window that has gone (10 s and more);
# xwininfo says at once that it has.
_harness_import() { # _harness_import WINDOW FILE
  xwininfo -id "$1" >/dev/null 2>&1 || { echo "the window $1 is gone" >&2; return 1; }
  timeout 5 import -window "$1" "$2"
}
_harness_pixels() { _harness_import "$1" rgb:- 2>/dev/null | md5sum; }
_harness_changed() { [ "$(_harness_pixels "$1")" != "$2" ]; }
click_changes() {
  local before
  before=$(_harness_pixels "$1")
  click_at "$@"
  wait_for 3 _harness_changed "$1" "$before"
}
keys_change() {
  local window=$1 before
  shift
  before=$(_harness_pixels "$window")
  press "$@"
  wait_for 3 _harness_changed "$window" "$before"
}

grab() {
  local window=$1 file=$2 deadline
  [ -n "$window" ] || { echo "grab: no window for $file" >&2; return 1; }
  deadline=$(($(_harness_now) + 5000))
  _harness_import "$window" "$work/grab-a.png" || return 1
  while (($(_harness_now) < deadline)); do
    sleep 0.1
    _harness_import "$window" "$work/grab-b.png" || return 1
    if cmp -s "$work/grab-a.png" "$work/grab-b.png"; then
      mv "$work/grab-b.png" "$file"
      return 0
    fi
    mv "$work/grab-b.png" "$work/grab-a.png"
  done
  echo "grab: the window kept changing; kept the last grab as $file" >&2
  mv "$work/grab-a.png" "$file"
}

# The window's client area cut from the whole screen: while another window
# is active, X may hand back black for parts of an inactive window that
# grab reads directly.
_harness_cut() { # _harness_cut BOX FILE
  timeout 10 import -window root -crop "$1" +repage "$2"
}
grab_from_screen() {
  local window=$1 file=$2 left top width height box deadline
  read -r left top width height < <(client_box "$window")
  box="${width}x${height}+${left}+${top}"
  deadline=$(($(_harness_now) + 5000))
  _harness_cut "$box" "$work/cut-a.png" || return 1
  while (($(_harness_now) < deadline)); do
    sleep 0.1
    _harness_cut "$box" "$work/cut-b.png" || return 1
    if cmp -s "$work/cut-a.png" "$work/cut-b.png"; then
      mv "$work/cut-b.png" "$file"
      return 0
    fi
    mv "$work/cut-b.png" "$work/cut-a.png"
  done
  echo "grab_from_screen: the screen kept changing; kept the last cut as $file" >&2
  mv "$work/cut-a.png" "$file"
}

control_box() {
  local file=${KARVELO_CONTROL_BOXES:-$control_boxes} box
  box=$(awk -v window="$1" -v control="$2" \
    '$1 == window && $2 == control { print $3, $4, $5, $6; found = 1; exit } END { exit !found }' \
    "$file" 2>/dev/null) || {
    echo "control_box: $1 $2 is not in $file (the target control_boxes writes it)" >&2
    return 1
  }
  echo "$box"
}

control_centre() {
  local box left top width height
  box=$(control_box "$1" "$2") || return 1
  read -r left top width height <<<"$box"
  echo $((left + width / 2)) $((top + height / 2))
}

heading_box() {
  local file=${KARVELO_CONTROL_BOXES:-$control_boxes} box
  box=$(awk -v window="$1" -v control="$2/heading" -v text="$3" '
    $1 == window && $2 == control {
      shown = $7
      for (i = 8; i <= NF; i++) shown = shown " " $i
      if (shown == text) { print $3, $4, $5, $6; found = 1; exit }
    }
    END { exit !found }' "$file" 2>/dev/null) || {
    echo "heading_box: $1 $2 has no heading \"$3\" in $file (the target control_boxes writes it)" >&2
    return 1
  }
  echo "$box"
}

heading_centre() {
  local box left top width height
  box=$(heading_box "$1" "$2" "$3") || return 1
  read -r left top width height <<<"$box"
  echo $((left + width / 2)) $((top + height / 2))
}

client_box() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
    /^ *Width/ { w = $NF } /^ *Height/ { h = $NF } END { print x, y, w, h }'
}
apart() {
  local a b
  read -r -a a <<<"$(client_box "$1")"
  read -r -a b <<<"$(client_box "$2")"
  ((a[0] + a[2] <= b[0] || b[0] + b[2] <= a[0] || a[1] + a[3] <= b[1] || b[1] + b[3] <= a[1])) ||
    echo "  the windows overlap: ${a[*]} and ${b[*]}"
}

pointer_away() {
  local width height
  read -r width height < <(xdotool getdisplaygeometry)
  xdotool mousemove $((width - 10)) $((height - 14))
}

pixels_differ() { compare -metric AE "$1" "$2" null: 2>&1 >/dev/null; }
_harness_shows_picture() { grab "$1" "$3" && [ "$(pixels_differ "$2" "$3")" = 0 ]; }
shows_exactly() {
  wait_for 3 _harness_shows_picture "$@" && return 0
  echo "  $(pixels_differ "$2" "$3") pixels differ from $(basename "$2")"
  return 1
}

face() {
  local left top
  read -r left top _ _ <<<"$(control_box Form1 "Command$2")" || return 1
  convert "$1" -format "%[fx:round(255*p{$((left + 7)),$((top + 7))}.r)],%[fx:round(255*p{$((left + 7)),$((top + 7))}.g)],%[fx:round(255*p{$((left + 7)),$((top + 7))}.b)]" info:
}
face_is() {
  local got
  got=$(face "$1" "$2")
  [ "$got" = "$3" ] || echo "  element $2's face is $got (expected $3)"
  [ "$got" = "$3" ]
}

has_boxed_size() {
  local box want got
  box=$(control_box "$2" "$2") || return 1
  want=$(cut -d' ' -f3,4 <<<"$box")
  got=$(xwininfo -id "$1" | awk '/^ *Width/ { w = $NF } /^ *Height/ { h = $NF } END { print w, h }')
  [ "$got" = "$want" ] || echo "  $2 is ${got/ /x} on the screen, ${want/ /x} in the boxes file"
  [ "$got" = "$want" ]
}
