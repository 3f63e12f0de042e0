// SPDX-License-Identifier: MIT
#pragma once

// The Keyboard window: the keys of each of the chart's windows with what
// they do, one page per window, each a two-column table read from the
// command table (Commands.h) that the README shows too, in the chart's font
// and colours. It opens at the page of the window it was opened from.

#include "ChartWindow.h"

class QTabWidget;

namespace karvelo::windows {

class KeyboardWindow : public ChartWindow {
public:
    explicit KeyboardWindow(const ChartLink& link);

    // Opens the window at the page of the window's keys.
    void OpenAt(WindowId window);

private:
    QTabWidget* pages_ = nullptr;
};

} // namespace karvelo::windows
