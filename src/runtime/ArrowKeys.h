// SPDX-License-Identifier: MIT
#pragma once

// Arrow keys among a set of buttons, by their places in the window: Up,
// Down, Left and Right move the focus to the nearest button of the set in
// that direction, a button in line (same column, same row) before any
// other, and never one more aside than ahead; Home and End move it to the
// first and last button of its row. The Tab order stays as it is, and a key
// with no button in its direction does nothing. Keys with a modifier pass.

#include <vector>

class QWidget;

namespace karvelo::runtime {

// The buttons must be built; the keys work for as long as their window lives.
void MoveFocusWithArrowKeys(std::vector<QWidget*> buttons);

} // namespace karvelo::runtime
