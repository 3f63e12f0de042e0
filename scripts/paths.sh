# SPDX-License-Identifier: MIT
# Sourced by the scripts that use what the default preset builds: the one
# place that says where it lands.
#   build_dir     the default preset's build folder (build/ in this tree)
#   built_chart   the chart in it
#   control_boxes every control's box in window pixels (tools/boxes)
build_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/build"
built_chart="$build_dir/src/windows/karvelo"
control_boxes="$build_dir/tools/boxes/control-boxes.txt"
