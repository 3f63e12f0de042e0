// SPDX-License-Identifier: MIT
#include "InputModel.h"

#include <QAbstractButton>
#include <QApplication>

#include <algorithm>

#include "ChartControls.h"
#include "ElementCatalog.h"
#include "SoakText.h"

namespace karvelo::soak {

namespace {

// How often each input comes, in parts of 100, while the main window is
// active and while About is. A user cannot rest the mouse on the main window
// for a tooltip while About is in front (Qt shows none then), nor close a
// hidden About; Alt+O on the main window and Alt+A on About find no button.
constexpr std::array<int, InputCount> WhileMainIsActive{38, 10, 6, 5, 11, 4, 8, 4, 3, 1, 0, 10};
constexpr std::array<int, InputCount> WhileAboutIsActive{20, 6, 5, 5, 6, 4, 14, 12, 6, 12, 10, 0};
constexpr int Sum(const std::array<int, InputCount>& weights)
{
    int sum = 0;
    for (int weight : weights) sum += weight;
    return sum;
}
static_assert(Sum(WhileMainIsActive) == 100 && Sum(WhileAboutIsActive) == 100);

constexpr std::array<Qt::Key, 4> ArrowKeys{Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right};

} // namespace

InputModel::InputModel(unsigned seed, const ChartControls& controls) : random_(seed), controls_(controls) {}

Drawn InputModel::Next(long long step, bool aboutShown)
{
    Drawn input;
    input.Kind = step <= 2 ? Input::Copy : Choose(aboutShown);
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
        input.Other = Chance(aboutShown ? 30 : 10);
        if (!input.Other) {
            input.Control = controls_.AboutButton;
            input.At = PointIn(*input.Control);
        }
        break;
    case Input::Ok:
        input.Other = !aboutShown || Chance(20);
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
    }
    return input;
}

Input InputModel::Choose(bool aboutShown)
{
    const auto& weights = aboutShown ? WhileAboutIsActive : WhileMainIsActive;
    if (!aboutShown && wordAt_ < word_.size() && Chance(70))
        return Input::Typed;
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
    for (char& c : word)
        if (c >= 'a' && c <= 'z' && Chance(25))
            c = static_cast<char>(c - 'a' + 'A');
        else if (c >= 'A' && c <= 'Z' && Chance(50))
            c = static_cast<char>(c - 'A' + 'a');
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
    if (kind < 95)
        return controls_.Legend[static_cast<std::size_t>(Between(0, LegendSwatchCount - 1))].first;
    return controls_.Untipped[static_cast<std::size_t>(Between(0, UntippedCount - 1))];
}

} // namespace karvelo::soak
