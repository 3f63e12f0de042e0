// SPDX-License-Identifier: MIT
#include "InputModel.h"

#include <QAbstractButton>
#include <QApplication>

#include <algorithm>
#include <tuple>
#include <vector>

#include "CatalogueOracle.h"
#include "ChartControls.h"
#include "ElementCatalog.h"
#include "SoakText.h"

namespace karvelo::soak {

namespace {

// How often each input comes, relative to the others, with each window in
// front (by Window). A user cannot rest the mouse on the main window for a
// tooltip while another window is in front (Qt shows none then), nor close
// a hidden About; Alt+O on the main window and Alt+A on About find no
// button. Keys and clicks meant for the main window go to an added window
// only after a click has brought it forward: while one is in front, the
// inputs are its own, a click into the main window, the keys that open the
// other added window, and closing it. An input of a window that is not
// shown never comes.
using Weights = std::array<int, InputCount>;
// clang-format off
//                                   click tab typed copy arrow home space esc about ok close tip
//                                   menu key colour slider temp check filter sort row plot dclose
constexpr Weights WhileMainIsActive{36, 9, 6, 5, 10, 4, 7, 4, 3, 1, 0, 9,
                                    3, 3, 1, 1, 1, 1, 1, 1, 1, 1, 2};
constexpr Weights WhileAboutIsActive{20, 6, 5, 5, 6, 4, 14, 12, 6, 12, 10, 0,
                                     0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr Weights WhileKeyboardIsActive{40, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 60};
constexpr Weights WhileViewIsActive{10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                    0, 4, 18, 20, 20, 16, 0, 0, 0, 0, 8};
constexpr Weights WhileDataIsActive{10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                    0, 4, 0, 0, 0, 0, 24, 22, 20, 10, 8};
// clang-format on
constexpr std::array<Weights, WindowCount> WeightsWhile{
    WhileMainIsActive, WhileAboutIsActive, WhileKeyboardIsActive, WhileViewIsActive, WhileDataIsActive};

// The window whose controls an input of the added windows works.
std::optional<Window> WindowOf(Input input)
{
    switch (input) {
    case Input::ViewColour:
    case Input::ViewSlider:
    case Input::ViewTyped:
    case Input::ViewCheck: return Window::View;
    case Input::DataFilter:
    case Input::DataSort:
    case Input::DataRow:
    case Input::DataPlot: return Window::Data;
    default: return std::nullopt;
    }
}

constexpr std::array<Qt::Key, 4> ArrowKeys{Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right};
constexpr std::array<Qt::Key, 8> SliderKeys{Qt::Key_Left,   Qt::Key_Right,    Qt::Key_Up,   Qt::Key_Down,
                                            Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
constexpr std::array<Qt::Key, 4> ChoiceKeys{Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End};
constexpr std::array<Qt::Key, 6> RowKeys{Qt::Key_Up,       Qt::Key_Down, Qt::Key_PageUp,
                                         Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
// The menu's entries as often as each is chosen, then closing it unchosen.
constexpr std::array<int, MenuEntryCount + 1> MenuWeights{25, 4, 8, 22, 22, 9, 10};
// The ways a unit follows a typed temperature: kelvin may go without one.
constexpr std::array<const char*, 4> KelvinUnits{" K", "K", " k", ""};
constexpr std::array<const char*, 4> CelsiusUnits{" \u00B0C", "\u00B0C", " C", "c"};
// Texts the Temperature field refuses: not a temperature, or outside 0 to
// 6000 K.
constexpr std::array<const char*, 14> RefusedTemperatures{
    "",     "hot",    "300 F", "1.2.3",           "-1",        "-0.5 K", "6000.01",
    "6001", "7000 K", "1e3",   "-273.17 \u00B0C", "5726.85 C", "K",      "3 00"};

} // namespace

InputModel::InputModel(unsigned seed, const ChartControls& controls) : random_(seed), controls_(controls) {}

Drawn InputModel::Next(long long step, Window front, const std::array<bool, WindowCount>& shown)
{
    Drawn input;
    input.Kind = step <= 2 ? Input::Copy : Choose(front, shown);
    switch (input.Kind) {
    case Input::Click:
        input.Element = Between(1, catalogue::ElementCount);
        input.Control = controls_.Elements[static_cast<std::size_t>(input.Element)];
        input.At = PointIn(*input.Control);
        break;
    case Input::Tab: input.Other = Chance(30); break;
    case Input::Typed: NextCharacter(input); break;
    case Input::Copy: input.Other = step == 1 ? false : step == 2 ? true : Chance(50); break;
    case Input::Arrow: input.Key = ArrowKeys[static_cast<std::size_t>(Between(0, 3))]; break;
    case Input::HomeEnd: input.Other = Chance(50); break;
    case Input::SpaceEnter: {
        const int kind = Between(0, 99);
        input.Key = kind < 50 ? Qt::Key_Space : kind < 85 ? Qt::Key_Return : Qt::Key_Enter;
        break;
    }
    case Input::Escape: break;
    case Input::About:
        input.Other = Chance(front == Window::About ? 30 : 10);
        if (!input.Other) {
            input.Control = controls_.AboutButton;
            input.At = PointIn(*input.Control);
        }
        break;
    case Input::Ok:
        input.Other = front != Window::About || Chance(20);
        if (!input.Other) {
            input.Control = controls_.OkButton;
            input.At = PointIn(*input.Control);
        }
        break;
    case Input::Close: break;
    case Input::ToolTip:
        input.Control = ToolTipControl();
        input.At = PointIn(*input.Control);
        break;
    case Input::Menu: DrawMenu(input); break;
    case Input::WindowKey: DrawWindowKey(input, front); break;
    case Input::ViewColour:
    case Input::ViewSlider:
    case Input::ViewTyped:
    case Input::ViewCheck: DrawView(input); break;
    case Input::DataFilter:
    case Input::DataSort:
    case Input::DataRow:
    case Input::DataPlot: DrawData(input); break;
    case Input::DialogClose: DrawDialogClose(input, front, shown); break;
    }
    return input;
}

// Closing the added window in front, or, with the main window in front, one
// of those shown: by Escape, its Close button or the window system.
void InputModel::DrawDialogClose(Drawn& input, Window front, const std::array<bool, WindowCount>& shown)
{
    input.Index = Between(0, 2);
    if (front == Window::Keyboard || front == Window::View || front == Window::Data) {
        input.Target = front;
        return;
    }
    std::vector<Window> open;
    for (const Window window : {Window::Keyboard, Window::View, Window::Data})
        if (shown[static_cast<std::size_t>(window)])
            open.push_back(window);
    input.Target = open[static_cast<std::size_t>(Between(0, static_cast<int>(open.size()) - 1))];
}

Input InputModel::Choose(Window front, const std::array<bool, WindowCount>& shown)
{
    if (front == Window::Main && wordAt_ < word_.size() && Chance(70))
        return Input::Typed;
    Weights weights = WeightsWhile[static_cast<std::size_t>(front)];
    const bool anyAdded = shown[static_cast<std::size_t>(Window::Keyboard)] ||
                          shown[static_cast<std::size_t>(Window::View)] ||
                          shown[static_cast<std::size_t>(Window::Data)];
    for (std::size_t i = 0; i < InputCount; ++i) {
        const auto input = static_cast<Input>(i);
        if (const std::optional<Window> window = WindowOf(input);
            window && !shown[static_cast<std::size_t>(*window)])
            weights[i] = 0;
        if (input == Input::DialogClose && !anyAdded)
            weights[i] = 0;
    }
    std::discrete_distribution<std::size_t> pick(weights.begin(), weights.end());
    for (;;) {
        const auto input = static_cast<Input>(pick(random_));
        // Space or Enter on Exit would end the chart.
        if (input != Input::SpaceEnter || QApplication::focusWidget() != controls_.ExitButton)
            return input;
    }
}

bool InputModel::Chance(int percent) { return std::uniform_int_distribution<int>(0, 99)(random_) < percent; }

int InputModel::Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

QPoint InputModel::PointIn(const QWidget& control)
{
    return {Between(1, std::max(1, control.width() - 2)), Between(1, std::max(1, control.height() - 2))};
}

// Some of the word's letters in the other case: a quarter of the lower-case
// ones raised, half of the capitals lowered.
void InputModel::MixCase(std::string& word)
{
    for (char& c : word)
        if (c >= 'a' && c <= 'z' && Chance(25))
            c = static_cast<char>(c - 'a' + 'A');
        else if (c >= 'A' && c <= 'Z' && Chance(50))
            c = static_cast<char>(c - 'A' + 'a');
}

// A word to type: an element's symbol, number or the start of its name, or a
// few characters that may find nothing; in either case.
std::string InputModel::NewWord()
{
    const int element = Between(1, catalogue::ElementCount);
    const catalogue::ElementRecord& record = catalogue::ElementAt(element);
    const int kind = Between(0, 99);
    std::string word;
    if (kind < 45 && record.Symbol != "-")
        word = record.Symbol;
    else if (kind < 70 || record.Name == "-")
        word = Number(element);
    else if (kind < 90)
        word = record.Name.substr(0, static_cast<std::size_t>(Between(2, 5)));
    else
        for (int i = Between(1, 3); i > 0; --i) word += "qxzjw0123456789"[Between(0, 14)];
    MixCase(word);
    return word;
}

// The next character of the word being typed, a new word once it is done; a
// digit now and then from the keypad.
void InputModel::NextCharacter(Drawn& input)
{
    if (wordAt_ >= word_.size()) {
        word_ = NewWord();
        wordAt_ = 0;
    }
    input.Character = word_[wordAt_++];
    input.WantsPause = Chance(15);
    input.Keypad = input.Character >= '0' && input.Character <= '9' && Chance(15);
}

// Mostly element buttons, then legend swatches, now and then a control
// without a tip.
QWidget* InputModel::ToolTipControl()
{
    const int kind = Between(0, 99);
    if (kind < 75)
        return controls_.Elements[static_cast<std::size_t>(Between(1, catalogue::ElementCount))];
    // A swatch the view leaves out cannot be pointed at: an element instead.
    if (QWidget* swatch = controls_.Legend[static_cast<std::size_t>(Between(0, LegendSwatchCount - 1))].first;
        kind < 95)
        return swatch->isVisible()
                   ? swatch
                   : controls_.Elements[static_cast<std::size_t>(Between(1, catalogue::ElementCount))];
    return controls_.Untipped[static_cast<std::size_t>(Between(0, UntippedCount - 1))];
}

// The menu from the keyboard (the Menu key or Shift+F10, at the focused
// control) or by the right button anywhere in the main window, and the
// entry chosen in it by a click or by the arrow keys and Return.
void InputModel::DrawMenu(Drawn& input)
{
    input.Other = Chance(40);
    if (input.Other) {
        input.Key = Chance(50) ? Qt::Key_Menu : Qt::Key_F10;
    } else {
        input.Control = Chance(70)
                            ? controls_.Elements[static_cast<std::size_t>(Between(1, catalogue::ElementCount))]
                            : controls_.Untipped[static_cast<std::size_t>(Between(0, UntippedCount - 1))];
        input.At = PointIn(*input.Control);
    }
    std::discrete_distribution<int> entry(MenuWeights.begin(), MenuWeights.end());
    input.Index = entry(random_);
    if (input.Index == static_cast<int>(MenuEntryCount))
        input.Index = -1;
    input.ByKey = Chance(50);
}

// The key of an added window: any of the three on the main window, the Data
// window's on the View window and the View window's on the Data window.
void InputModel::DrawWindowKey(Drawn& input, Window front)
{
    switch (front) {
    case Window::View: input.Target = Window::Data; break;
    case Window::Data: input.Target = Window::View; break;
    default: {
        constexpr std::array<Window, 3> windows{Window::Keyboard, Window::View, Window::Data};
        input.Target = windows[static_cast<std::size_t>(Between(0, 2))];
        break;
    }
    }
}

void InputModel::DrawView(Drawn& input)
{
    input.Target = Window::View;
    switch (input.Kind) {
    case Input::ViewColour:
        input.ByKey = Chance(40);
        input.Key = ChoiceKeys[static_cast<std::size_t>(Between(0, 3))];
        input.Index = Between(0, 5);
        break;
    case Input::ViewSlider:
        input.ByKey = Chance(60);
        input.Key = SliderKeys[static_cast<std::size_t>(Between(0, 7))];
        input.Index = Between(0, 1000);
        break;
    case Input::ViewTyped:
        std::tie(input.Text, input.Kelvin) = TemperatureText();
        input.Key = Chance(70) ? Qt::Key_Return : Qt::Key_Enter;
        break;
    default: // ViewCheck
        input.Index = Between(0, ViewCheckCount - 1);
        input.ByKey = Chance(30);
        break;
    }
}

void InputModel::DrawData(Drawn& input)
{
    input.Target = Window::Data;
    switch (input.Kind) {
    case Input::DataFilter: input.Text = FilterText(); break;
    case Input::DataSort:
        input.Way = Between(0, 99) < 60 ? 0 : Between(1, 2);
        input.Index = Between(0, static_cast<int>(ColumnHeadings.size()) - 1);
        input.ByKey = Chance(40);
        input.Key = ChoiceKeys[static_cast<std::size_t>(Between(0, 3))];
        break;
    case Input::DataRow:
        input.ByKey = Chance(40);
        input.Key = RowKeys[static_cast<std::size_t>(Between(0, 5))];
        input.Index = Between(0, catalogue::ElementCount - 1);
        break;
    default: // DataPlot
        input.ByKey = Chance(40);
        input.Key = Chance(50) ? Qt::Key_Up : Qt::Key_Down;
        input.Index = Between(0, 3);
        break;
    }
}

// A temperature as a user types it, and what it means: a whole or decimal
// kelvin value with or without its unit, a Celsius value with its unit,
// blanks around now and then; or, one time in four, a text the field
// refuses, which means nothing.
std::pair<QString, std::optional<double>> InputModel::TemperatureText()
{
    if (Chance(25))
        return {QString::fromUtf8(RefusedTemperatures[static_cast<std::size_t>(
                    Between(0, static_cast<int>(RefusedTemperatures.size()) - 1))]),
                std::nullopt};
    const bool celsius = Chance(35);
    const int decimals = Between(0, 99) < 60 ? 0 : Between(1, 2);
    const long long step = decimals == 0 ? 100 : decimals == 1 ? 10 : 1;
    // The range in hundredths of the unit; division truncates towards zero,
    // which keeps both ends inside.
    const long long low = celsius ? -CelsiusZeroCentikelvin : 0;
    const long long high = celsius ? HighestCentikelvin - CelsiusZeroCentikelvin : HighestCentikelvin;
    const long long hundredths =
        static_cast<long long>(Between(static_cast<int>(low / step), static_cast<int>(high / step))) * step;
    std::string text = HundredthsText(hundredths);
    if (decimals > 0 && hundredths % 100 == 0)
        text += ".0";
    const auto& units = celsius ? CelsiusUnits : KelvinUnits;
    text += units[static_cast<std::size_t>(Between(0, static_cast<int>(units.size()) - 1))];
    if (Chance(10))
        text = " " + text + " ";
    return {QString::fromStdString(text), HeldKelvin(hundredths, celsius)};
}

// A filter as a user types it: an element's symbol, number or the start of
// its name, a state, a few characters that may keep nothing, or nothing at
// all; in either case, with blanks around now and then.
QString InputModel::FilterText()
{
    if (Chance(10))
        return {};
    // Now and then a word of the counts line, which keeps the elements in
    // that state.
    if (Chance(15)) {
        constexpr std::array<std::string_view, 4> states{"solid", "liquid", "gas", "without data"};
        std::string state(states[static_cast<std::size_t>(Between(0, 3))]);
        MixCase(state);
        return QString::fromStdString(state);
    }
    std::string word;
    const int kind = Between(0, 99);
    const int element = Between(1, catalogue::ElementCount);
    const catalogue::ElementRecord record = catalogue::ElementAt(element);
    if (kind < 35 && record.Symbol != "-")
        word = record.Symbol;
    else if (kind < 55)
        word = Number(element);
    else if (kind < 90 && record.Name != "-")
        word = record.Name.substr(0, static_cast<std::size_t>(Between(1, 5)));
    else
        for (int i = Between(1, 3); i > 0; --i) word += "qxzjw0123456789"[Between(0, 14)];
    MixCase(word);
    if (Chance(10))
        word = " " + word + " ";
    return QString::fromStdString(word);
}

} // namespace karvelo::soak
