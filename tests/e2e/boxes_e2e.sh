#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# boxes_e2e.sh KARVELO_BOXES ARTIFACTS: the boxes the build wrote offscreen
# ($KARVELO_CONTROL_BOXES) are those of the windows on the virtual X display
# the scripts use: karvelo_boxes run there, on Qt's X platform, writes the
# very same file, line for line.
set -uo pipefail
boxes_tool=$1
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/harness.sh"
harness_begin "$2"

same_boxes() {
  diff "$KARVELO_CONTROL_BOXES" "$artifacts/control-boxes-x.txt" >"$artifacts/boxes.diff" ||
    { sed 's/^/  /' "$artifacts/boxes.diff"; return 1; }
}

start_virtual_display "$work" "$artifacts" || exit 1
check "karvelo_boxes writes the boxes on the X display" \
  env QT_QPA_PLATFORM=xcb "$boxes_tool" "$artifacts/control-boxes-x.txt"
check "they are the boxes the build wrote offscreen" same_boxes
harness_end
