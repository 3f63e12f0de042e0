// SPDX-License-Identifier: MIT
#pragma once

// The soak's input model: the kinds of input a user gives the chart, how
// often each comes while the main window or About is in front, and the
// random choices that make up one input (which element, which key, which
// point of a control, which word to type). Every choice comes from one
// generator seeded at start, in a fixed order, so that a seed gives the
// same inputs again.

#include <QPoint>
#include <QtGlobal>

#include <array>
#include <cstddef>
#include <random>
#include <string>
#include <string_view>

class QWidget;

namespace karvelo::soak {

struct ChartControls;

enum class Input { Click, Tab, Typed, Copy, Arrow, HomeEnd, SpaceEnter, Escape, About, Ok, Close, ToolTip };
inline constexpr std::size_t InputCount = 12;
inline constexpr std::array<std::string_view, InputCount> InputNames{
    "click",       "tab",    "typed", "copy", "arrow", "home-end",
    "space-enter", "escape", "about", "ok",   "close", "tooltip",
};

// The pause after which the chart starts a new search, shortened from the
// platform's 400 ms.
inline constexpr int TypingIntervalMs = 15;
inline constexpr qint64 Millisecond = 1000000; // in nanoseconds
// The chart times a pause in whole milliseconds, by the keys' time stamps
// (taken as each key is sent) or by their arrival, and starts anew only
// beyond the interval: a pause of the first length or more is surely
// longer, one below the second surely shorter.
inline constexpr qint64 LongerPause = (TypingIntervalMs + 1) * Millisecond;
inline constexpr qint64 ShorterPause = TypingIntervalMs * Millisecond;
// A key typed with at most this many other inputs since the previous one is
// meant to continue its text: they take a few milliseconds. Counting inputs
// rather than time keeps a run the same on a busier machine; a pause that
// came out longer all the same is told by what the chart then shows.
inline constexpr long long ShorterPauseInputs = 2;

// One input as drawn. Each kind sets the fields whose comments name it; the
// others keep their defaults.
struct Drawn {
    Input Kind = Input::Click;
    int Element = 0; // Click: the element (its atomic number)
    // Click, About and Ok by mouse, ToolTip: the control, and the point in it.
    QWidget* Control = nullptr;
    QPoint At;
    // Tab: Shift+Tab; Copy: Ctrl+Insert rather than Ctrl+C; HomeEnd: End
    // rather than Home; About, Ok: the access key rather than a click.
    bool Other = false;
    Qt::Key Key = Qt::Key_unknown; // Arrow, SpaceEnter
    // Typed: the character, whether the soak wants a longer pause before it
    // whatever else holds, and for a digit whether it comes from the keypad.
    char Character = 0;
    bool WantsPause = false;
    bool Keypad = false;
};

class InputModel {
public:
    // The points in controls are drawn within their sizes at the time.
    InputModel(unsigned seed, const ChartControls& controls);

    // The input of the given step (from 1), while About is in front or not.
    // The run opens with a copy by either key, before anything is selected;
    // a word being typed goes on, most of the time, with its next key.
    Drawn Next(long long step, bool aboutShown);

private:
    Input Choose(bool aboutShown);
    bool Chance(int percent);
    int Between(int low, int high);
    QPoint PointIn(const QWidget& control);
    std::string NewWord();
    void NextCharacter(Drawn& input);
    QWidget* ToolTipControl();

    std::mt19937 random_;
    const ChartControls& controls_;
    // The word being typed and the place of its next character.
    std::string word_;
    std::size_t wordAt_ = 0;
};

} // namespace karvelo::soak
