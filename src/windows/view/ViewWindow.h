// SPDX-License-Identifier: MIT
#pragma once

// The View window: how the chart is shown. "Colour by" chooses the chart as
// laid out, the states at a temperature, or a property on a colour map; a
// slider and a field set the temperature; check boxes show state letters
// and leave out symbols or atomic numbers; a key tells what the colours
// mean. Modeless, beside the main window; Escape, its Close button and the
// window system's close hide it, which gives back the chart as laid out and
// hands activation back to the main window. Built the first time it is
// shown.

#include <functional>
#include <memory>

#include "ChartView.h"

class QWidget;

namespace karvelo::windows {

class ViewWindow {
public:
    // Told of each change of what the chart is to show: the window's choice
    // while it shows, the chart as laid out once it is hidden.
    using Changed = std::function<void(const display::ChartView&)>;

    // Builds the window, hidden, as a dialog of the owner.
    ViewWindow(QWidget& owner, Changed changed);
    ~ViewWindow();
    ViewWindow(const ViewWindow&) = delete;
    ViewWindow& operator=(const ViewWindow&) = delete;
    ViewWindow(ViewWindow&&) = delete;
    ViewWindow& operator=(ViewWindow&&) = delete;

    // Shows and activates the window, placed beside the owner the first
    // time, and tells the choice; brings it forward when it is showing.
    void Open();

    // The element the chart shows (0: none), which the key marks.
    void SetSelected(int element);

    // What the window has chosen, shown or not.
    const display::ChartView& Chosen() const;

    QWidget& Window();

    class Dialog;

private:
    std::unique_ptr<Dialog> dialog_;
};

} // namespace karvelo::windows
