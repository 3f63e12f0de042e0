#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# soak.sh [EVENTS [SEED]]: builds the chart, then drives it in-process on
# Qt's offscreen platform with random element clicks, Tab, About and Ok
# (100,000 events unless told), checking the Properties frame against the
# catalogue every 1,000 events and printing memory, descriptors and widgets
# every 10,000. Ends with the driver's status: 0 when every check held.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$here"
cmake --preset default >/dev/null
cmake --build --preset default --target karvelo_soak
QT_QPA_PLATFORM=offscreen exec "$here/build/tools/soak/karvelo_soak" "$@"
