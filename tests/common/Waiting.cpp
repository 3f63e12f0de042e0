// SPDX-License-Identifier: MIT
#include "Waiting.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace karvelo::tests {

namespace {

constexpr int FirstBoundMs = 5000;
constexpr int LaterBoundMs = 500;

// Whether a wait of this run has already timed out.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
bool timedOutBefore = false;

int Bound() { return timedOutBefore ? LaterBoundMs : FirstBoundMs; }

bool Noted(bool held)
{
    if (!held)
        timedOutBefore = true;
    return held;
}

} // namespace

bool WaitFor(const std::function<bool()>& condition) { return Noted(QTest::qWaitFor(condition, Bound())); }

bool WaitActive(QWidget& window)
{
    return WaitFor([&window] { return QApplication::activeWindow() == &window; });
}

bool WaitExposed(QWidget& window) { return Noted(QTest::qWaitForWindowExposed(&window, Bound())); }

} // namespace karvelo::tests
