#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# chart_atspi.sh KARVELO ARTIFACTS
# The chart through a real AT-SPI client: a private Xvfb with openbox, a
# private session bus (which starts the AT-SPI bus and registry on demand)
# and chart_atspi.py as the assistive technology.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
chart=$(realpath "$1")
artifacts=$2
mkdir -p "$artifacts"
work=$(mktemp -d)
source "$here/../../scripts/xsession.sh"
trap 'stop_virtual_display; rm -rf "$work"' EXIT
start_virtual_display "$work"
# The system's own Python, which has the AT-SPI bindings. (The session bus
# daemon's complaint that it may not raise its file limit is noise.)
dbus-run-session -- /usr/bin/python3 "$here/chart_atspi.py" "$chart" "$artifacts" \
  2> >(grep -v 'Failed to set fd limit' >&2)
