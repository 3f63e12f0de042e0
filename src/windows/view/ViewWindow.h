// SPDX-License-Identifier: MIT
#pragma once

// The View window: how the chart is shown. "Colour by" chooses the chart as
// laid out, the states at a temperature, or a property on a colour map; a
// slider and a field set the temperature; check boxes show state letters
// and leave out symbols or atomic numbers; a key tells what the colours
// mean. Hiding it gives back the chart as laid out.

#include <functional>
#include <optional>

#include <QTimer>

#include "ChartView.h"
#include "ChartWindow.h"
#include "ElementNumber.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSlider;

namespace karvelo::windows {

class KeyView;

class ViewWindow : public ChartWindow {
public:
    // Told of each change of what the chart is to show: the window's choice
    // while it shows, the chart as laid out once it is hidden.
    using Changed = std::function<void(const display::ChartView&)>;

    // Builds the window, hidden.
    ViewWindow(const ChartLink& link, Changed changed);
    ViewWindow(const ViewWindow&) = delete;
    ViewWindow& operator=(const ViewWindow&) = delete;
    ViewWindow(ViewWindow&&) = delete;
    ViewWindow& operator=(ViewWindow&&) = delete;
    // Hidden while being destroyed, the field would enter its text into a
    // window whose members are gone.
    ~ViewWindow() override;

    // Shows the window and tells the choice; brings it forward when it is
    // showing.
    void OpenAndTell();

    // The element the chart shows, which the key marks.
    void SetSelected(std::optional<catalogue::ElementNumber> element);

    // What the window has chosen, shown or not.
    const display::ChartView& Chosen() const { return view_; }

private:
    void Build();
    void ShowTemperature(double kelvin);
    void ChooseTemperatureView();
    void Tell();
    void ShowMessage(const QString& text);

    std::function<void(const display::ChartView&)> changed_;
    display::ChartView view_;
    std::optional<catalogue::ElementNumber> selected_;
    QTimer settle_;
    QComboBox* colourBy_ = nullptr;
    QLineEdit* field_ = nullptr;
    QLabel* message_ = nullptr;
    QSlider* slider_ = nullptr;
    QLabel* counts_ = nullptr;
    KeyView* key_ = nullptr;
    QCheckBox* letters_ = nullptr;
    QCheckBox* symbols_ = nullptr;
    QCheckBox* numbers_ = nullptr;
};

} // namespace karvelo::windows
