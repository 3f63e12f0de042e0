#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Sets everything up, builds the chart alone (the program and its output
# module, none of the tests), then starts it. Without a display it starts the
# chart on a virtual one instead, saves a screenshot of its main window,
# prints where, and exits.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$here/scripts/setup.sh"
(cd "$here" && cmake --build --preset default --target karvelo)

source "$here/scripts/paths.sh"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$built_chart"
fi

echo "No display found: showing the chart on a virtual display instead."
shot="$build_dir/screenshots/karvelo.png"
"$here/scripts/screenshot.sh" "$shot"
echo "Screenshot of the main window: $shot"
