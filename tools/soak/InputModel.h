// SPDX-License-Identifier: MIT
#pragma once

// The soak's input model: the kinds of input a user gives the chart, how
// often each comes while the main window or About is in front, and the
// random choices that make up one input (which element, which key, which
// point of a control, which word to type). Every choice comes from one
// generator seeded at start, in a fixed order, so that a seed gives the
// same inputs again.

#include <QPoint>
#include <QString>
#include <QtGlobal>

#include <array>
#include <cstddef>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>

class QWidget;

namespace karvelo::soak {

struct ChartControls;

enum class Input {
    Click,
    Tab,
    Typed,
    Copy,
    Arrow,
    HomeEnd,
    SpaceEnter,
    Escape,
    About,
    Ok,
    Close,
    ToolTip,
    Menu,
    WindowKey,
    ViewColour,
    ViewSlider,
    ViewTyped,
    ViewCheck,
    DataFilter,
    DataSort,
    DataRow,
    DataPlot,
    DialogClose,
};
inline constexpr std::size_t InputCount = 23;
inline constexpr std::array<std::string_view, InputCount> InputNames{
    "click",       "tab",        "typed",       "copy",        "arrow",        "home-end",
    "space-enter", "escape",     "about",       "ok",          "close",        "tooltip",
    "menu",        "window-key", "view-colour", "view-slider", "view-typed",   "view-check",
    "data-filter", "data-sort",  "data-row",    "data-plot",   "dialog-close",
};

// The windows a user works in: the main window, About, and the added ones.
enum class Window { Main, About, Keyboard, View, Data };
inline constexpr std::size_t WindowCount = 5;

// The entries of the main window's menu that the soak chooses, in its
// order: each that runs a command, but Formula…, whose window the soak does
// not drive.
enum class MenuEntry { Copy, Print, SaveChartAs, View, Data, Keyboard };
inline constexpr std::size_t MenuEntryCount = 6;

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
    // Click, About and Ok by mouse, ToolTip, Menu by the right button,
    // ViewCheck by mouse: the control, and the point in it.
    QWidget* Control = nullptr;
    QPoint At;
    // Tab: Shift+Tab; Copy: Ctrl+Insert rather than Ctrl+C; HomeEnd: End
    // rather than Home; About, Ok: the access key rather than a click; Menu:
    // opened from the keyboard rather than by the right button.
    bool Other = false;
    // Arrow, SpaceEnter; Menu from the keyboard: the Menu key or F10 (with
    // Shift); ViewColour, ViewSlider, DataSort, DataRow, DataPlot by a key:
    // the key; ViewTyped, DataFilter: Return or Enter after the text.
    Qt::Key Key = Qt::Key_unknown;
    // Typed: the character, whether the soak wants a longer pause before it
    // whatever else holds, and for a digit whether it comes from the keypad.
    char Character = 0;
    bool WantsPause = false;
    bool Keypad = false;
    // Menu: the entry chosen (-1: the menu is closed with Escape), and
    // whether by the keys rather than a click. ViewColour, ViewSlider,
    // ViewCheck, DataSort, DataRow, DataPlot: whether by the key above rather
    // than the mouse.
    bool ByKey = false;
    // Menu: the entry; ViewColour, DataPlot: the entry chosen in the list; ViewCheck: which
    // box; DataSort: the column; DataRow: the row clicked; ViewSlider: where
    // along the slider the handle is dragged to, in thousandths;
    // DialogClose: 0 Escape, 1 the Close button, 2 the window system.
    int Index = -1;
    // DataSort: 0 a click on the column's heading, 1 the Sort by choice,
    // 2 the Descending box.
    int Way = 0;
    QString Text; // ViewTyped, DataFilter: the text typed
    // ViewTyped: the temperature the text means, in kelvin as the chart
    // holds it; none for a text the chart must refuse.
    std::optional<double> Kelvin;
    // WindowKey: the window opened; DialogClose: the window closed.
    Window Target = Window::Main;
};

class InputModel {
public:
    // The points in controls are drawn within their sizes at the time.
    InputModel(unsigned seed, const ChartControls& controls);

    // The input of the given step (from 1), with the given window in front
    // and the added windows shown (by Window). The run opens with a copy by
    // either key, before anything is selected; a word being typed goes on,
    // most of the time, with its next key.
    Drawn Next(long long step, Window front, const std::array<bool, WindowCount>& shown);

private:
    Input Choose(Window front, const std::array<bool, WindowCount>& shown);
    bool Chance(int percent);
    int Between(int low, int high);
    QPoint PointIn(const QWidget& control);
    std::string NewWord();
    void MixCase(std::string& word);
    void NextCharacter(Drawn& input);
    QWidget* ToolTipControl();
    void DrawMenu(Drawn& input);
    void DrawWindowKey(Drawn& input, Window front);
    void DrawView(Drawn& input);
    void DrawDialogClose(Drawn& input, Window front, const std::array<bool, WindowCount>& shown);
    void DrawData(Drawn& input);
    std::pair<QString, std::optional<double>> TemperatureText();
    QString FilterText();

    std::mt19937 random_;
    const ChartControls& controls_;
    // The word being typed and the place of its next character.
    std::string word_;
    std::size_t wordAt_ = 0;
};

} // namespace karvelo::soak
