#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# soak.sh [EVENTS [SEED]]: builds the chart, then drives it in-process on
# Qt's offscreen platform with EVENTS random inputs (100,000 unless told)
# from SEED (1 unless told), mixed: element clicks, Tab and Shift+Tab,
# letters and digits typed to find an element (after pauses shorter and
# longer than the typing interval, which the soak shortens to 15 ms), Ctrl+C
# and Ctrl+Insert, arrow keys, Home and End, Space and Enter on the focused
# button, Escape on either window, About and Ok by mouse and by Alt+A and
# Alt+O, closing About through the window system, tooltip requests on
# element buttons, legend swatches and controls without a tip; the menu by
# the right button, the Menu key and Shift+F10 with each entry (its print
# and file dialogs cancelled), F1, F2 and Ctrl+D; the View window's Colour
# by, slider, typed temperatures (taken and refused) and check boxes; the
# Data window's filter, sorting, rows and plot choice; and Escape, Close and
# the window system's close on the added windows.
#
# After every input it checks that the Properties frame shows exactly the
# selected element's record, that only that element's button is selected for
# assistive technology, that each window is shown only after the inputs that
# show it and the active window follows, that the clipboard holds the
# frame's text after a copy and is left alone by a copy before any
# selection, that typing and the arrow keys move the focus where they
# should, that a tooltip names its element and its state, that the menu and
# its dialogs are the right ones, that the View window shows its choice and
# the counts the soak counts from the catalogue and the chart the colours it
# works out, and that the Data window shows the rows the soak filters and
# sorts itself, with the chart's selected element's row selected. Every
# 10,000 inputs it prints memory, descriptors and widgets.
#
# Prints the count of each kind of input, then the memory figures, and ends
# with "soak passed" (status 0) or the first broken check with its step and
# seed: "scripts/soak.sh STEP SEED" runs the same inputs up to it.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$here"
cmake --preset default >/dev/null
cmake --build --preset default --target karvelo_soak
source "$here/scripts/paths.sh"
QT_QPA_PLATFORM=offscreen exec "$build_dir/tools/soak/karvelo_soak" "$@"
