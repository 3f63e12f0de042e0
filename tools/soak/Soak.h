// SPDX-License-Identifier: MIT
#pragma once

// One soak run: each step draws an input from the input model, delivers it
// through the driver, tells the checks what it changes, and checks the
// chart; it keeps the inputs before the first broken check.

#include <array>
#include <deque>
#include <string>

#include "ChartControls.h"
#include "Checks.h"
#include "Driver.h"
#include "InputModel.h"

class QMenu;
class QWidget;

namespace karvelo::runtime {
class FormRuntime;
}

namespace karvelo::soak {

class Soak {
public:
    // Call once the main window is shown.
    Soak(runtime::FormRuntime& forms, unsigned seed);

    // The chart's state at start-up, and a clipboard text of the soak's own
    // that no copy before a selection may replace.
    void Begin();

    // One input and the checks after it; false once a check failed.
    bool Step(long long step);

    // The caller waited a while between two inputs.
    void Rest() { sinceTyped_ += Waited; }

    const std::string& Broken() const { return checks_.Broken(); }
    // The last inputs, "step N: what".
    const std::deque<std::string>& Trail() const { return trail_; }
    // "inputs: click N, tab N, …"
    std::string Counts() const;
    // How the pauses before typed keys came out.
    std::string Pauses() const;
    bool EveryInputCame() const;

private:
    void Note(const std::string& what);
    void ActivateMain();
    void AccessKey(Qt::Key key);

    void Click(const Drawn& input);
    void Tab(const Drawn& input);
    void TypeKey(const Drawn& input);
    void Copy(const Drawn& input);
    void Arrow(const Drawn& input);
    void HomeEnd(const Drawn& input);
    void SpaceEnter(const Drawn& input);
    void Escape();
    void About(const Drawn& input);
    void Ok(const Drawn& input);
    void Close();
    void ToolTip(const Drawn& input);

    // The inputs of the menu and the added windows (SoakWindows.cpp).
    QWidget* WindowWidget(Window window) const;
    void BringForward(Window window);
    void Menu(const Drawn& input);
    void RunMenuEntry(QMenu& menu, const Drawn& input);
    void WindowKey(const Drawn& input);
    void ViewColour(const Drawn& input);
    void ViewSlider(const Drawn& input);
    void ViewTyped(const Drawn& input);
    void ViewCheck(const Drawn& input);
    void DataFilter(const Drawn& input);
    void DataSort(const Drawn& input);
    void DataRow(const Drawn& input);
    void DataPlot(const Drawn& input);
    void DialogClose(const Drawn& input);

    ChartControls controls_;
    InputModel model_;
    Driver driver_;
    Checks checks_;

    std::array<long long, InputCount> counts_{};
    std::array<long long, 3> pauses_{}; // by Pause
    long long step_ = 0;
    // Inputs since the last typed key that reached the main window, a wait
    // counting as many.
    static constexpr long long Waited = 100;
    long long sinceTyped_ = Waited;
    std::deque<std::string> trail_;
};

} // namespace karvelo::soak
