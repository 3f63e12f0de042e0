// SPDX-License-Identifier: MIT
#pragma once

// The Keyboard window: every key of the main window with what it does, as a
// two-column table read from the one key list the README shows too, in the
// chart's font and colours. Modeless and without a taskbar entry of its
// own; Escape and its Close button hide it. Built the first time it is
// shown.

class QWidget;

namespace karvelo::windows {

// Shows the window, or brings it forward when it is showing.
void ShowKeyboardWindow(QWidget& owner);

} // namespace karvelo::windows
