#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# chart_atspi.sh KARVELO ARTIFACTS [CHECKS]
# The chart through a real AT-SPI client: a private Xvfb with openbox, a
# private session bus (which starts the AT-SPI bus and registry on demand)
# and CHECKS (chart_atspi.py unless named, beside this script) as the
# assistive technology, which starts the chart, counts its own checks and
# bounds each of its waits.
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
chart=$(realpath "$1")
source "$here/../../scripts/harness.sh"
harness_begin "$2"
start_virtual_display "$work" "$artifacts" || exit 1
# The system's own Python, which has the AT-SPI bindings. (The session bus
# daemon's complaint that it may not raise its file limit is noise.) Its own
# bounded waits end a failing run; the time-out is for a client stuck in a
# call.
timeout -k 5 60 dbus-run-session -- /usr/bin/python3 "$here/${3:-chart_atspi.py}" "$chart" "$artifacts" \
  2> >(grep -v 'Failed to set fd limit' >&2)
