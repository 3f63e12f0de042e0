# SPDX-License-Identifier: MIT
# Sourced by every script that needs a virtual X display: a private Xvfb on a
# free display number with openbox as its window manager. No script starts
# Xvfb or openbox by any other way.
#
#   start_virtual_display WORKDIR [LOGDIR]
#       Starts both and exports DISPLAY (screen: $XVFB_SCREEN, 1280x1024x24
#       unless set). It waits, 30 s at the most for each, until Xvfb names
#       its display, the server answers a client and openbox has started. When one of them does not, their logs are kept in LOGDIR
#       (default: WORKDIR), both are ended, and it starts again on a new
#       display, three times at the most; each retry is said on standard
#       error in a line starting "xsession: retrying" that names the cause.
#   stop_virtual_display
#   end_process PID [SECONDS]
#       Ends a child process: TERM, then KILL when it is still there after
#       SECONDS (default 5). Never waits longer.
#
# Xvfb runs with -noreset. An X server resets itself whenever its last
# client disconnects, and a client that connects during the reset is
# refused: the check that the server answers (or a window manager probe)
# disconnecting just before openbox connected made openbox fail with
# "Failed to open the display" about once in forty starts.

# The pid of a started child once it has gone, or after SECONDS, killed.
end_process() {
  local pid=$1 seconds=${2:-5} i
  [ -n "$pid" ] || return 0
  kill "$pid" 2>/dev/null || { wait "$pid" 2>/dev/null || true; return 0; }
  for ((i = 0; i < seconds * 20; i++)); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
  done
  kill -0 "$pid" 2>/dev/null && kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null || true
}

# Polls COMMAND every 50 ms until it succeeds; status 1 after SECONDS, or
# at once when the process PID has ended.
_xsession_until() {
  local seconds=$1 pid=$2 i
  shift 2
  for ((i = 0; i < seconds * 20; i++)); do
    "$@" && return 0
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.05
  done
  return 1
}

_xsession_display_named() { [ -s "$1/display" ] && grep -q '^[0-9][0-9]*$' "$1/display"; }
_xsession_server_answers() { xdpyinfo >/dev/null 2>&1; }
# openbox names itself on the root window early in its start, and a window
# mapped between then and its main loop can be lost (about once in three
# hundred starts, left unmapped for good); --startup runs a command once
# openbox has started, and only that counts.
_xsession_managed() {
  [ -e "$1/openbox-ready" ] && xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# One attempt; the cause of a failure goes into _xsession_cause.
_xsession_attempt() {
  local work=$1
  rm -f "$work/display"
  Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1280x1024x24}" -nolisten tcp -noreset \
    3>"$work/display" >"$work/xvfb.log" 2>&1 &
  XVFB_PID=$!
  if ! _xsession_until 30 "$XVFB_PID" _xsession_display_named "$work"; then
    _xsession_cause="Xvfb named no display (within 30 s, or before it ended)"
    return 1
  fi
  export DISPLAY=":$(head -n 1 "$work/display")"
  if ! _xsession_until 30 "$XVFB_PID" _xsession_server_answers; then
    _xsession_cause="Xvfb on $DISPLAY did not answer (within 30 s, or before it ended)"
    return 1
  fi
  rm -f "$work/openbox-ready"
  openbox --sm-disable --startup "touch $work/openbox-ready" >"$work/openbox.log" 2>&1 &
  WM_PID=$!
  if ! _xsession_until 30 "$WM_PID" _xsession_managed "$work"; then
    _xsession_cause="openbox did not manage $DISPLAY (within 30 s, or before it ended)"
    return 1
  fi
}

start_virtual_display() {
  local work=$1 logs=${2:-$1} attempt kept
  mkdir -p "$work" "$logs"
  for attempt in 1 2 3; do
    _xsession_attempt "$work" && return 0
    kept="$logs/xsession-failed-$attempt"
    mkdir -p "$kept"
    cp "$work/xvfb.log" "$work/openbox.log" "$kept/" 2>/dev/null
    echo "$_xsession_cause" >"$kept/cause"
    stop_virtual_display
    if [ "$attempt" -lt 3 ]; then
      echo "xsession: retrying on a new display: $_xsession_cause; logs in $kept" >&2
    else
      echo "xsession: no virtual display after 3 attempts: $_xsession_cause; logs in $kept" >&2
      sed 's/^/  /' "$kept/openbox.log" "$kept/xvfb.log" >&2 2>/dev/null
    fi
  done
  return 1
}

stop_virtual_display() {
  end_process "${WM_PID:-}"
  end_process "${XVFB_PID:-}"
  WM_PID= XVFB_PID=
  return 0
}
