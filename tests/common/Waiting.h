// SPDX-License-Identifier: MIT
#pragma once

// Bounded waits for in-process tests. A wait that times out costs the full
// bound once; after that, the program's test has failed, and every later
// wait in the same run is bounded to a tenth of it, so that a fault which
// breaks many waits (a window that never shows) fails the run in seconds
// rather than minutes. Unlike QTRY_VERIFY, a wait that fails is not waited
// out again to report how long it would have needed.

#include <functional>

class QWidget;

namespace karvelo::tests {

// Processes events until condition() holds; false when the bound passes.
bool WaitFor(const std::function<bool()>& condition);

// The window itself is the application's active window. (QTest's
// qWaitForWindowActive takes an owned dialog for active as soon as its
// owner is.)
bool WaitActive(QWidget& window);

// The window is shown on its screen.
bool WaitExposed(QWidget& window);

} // namespace karvelo::tests
