// SPDX-License-Identifier: MIT
#pragma once

// Every key of the main window with what it does: the one list that the
// Keyboard window and the README's Keyboard table show, and that names the
// command each key of the main window's menu runs. Texts are written as the
// README writes them, `code` spans included; PlainKeyText gives them as a
// window shows them.

#include <string>
#include <string_view>

namespace karvelo::display {

// The commands of the main window's menu, which have keys of their own.
enum class MenuCommand { None, Copy, Print, SaveChartAs, ShowViews, ShowData, ShowKeys };

struct KeyRow {
    std::string_view Keys;
    std::string_view Meaning;
    MenuCommand Runs = MenuCommand::None; // the menu command the keys run
};

inline constexpr std::string_view KeyColumnHeading = "Keys";
inline constexpr std::string_view MeaningColumnHeading = "In the main window";

// clang-format off
inline constexpr KeyRow KeyList[] = {
    {"Tab, Shift+Tab", "move the focus through the buttons and legend swatches"},
    {"arrow keys", "in the element grid, move the focus to the nearest element in that direction (on About "
                   "and Exit, to the next or previous button)"},
    {"Home, End", "in the element grid, move the focus to the first or last element of its row"},
    {"Space, Enter", "press the focused button: an element button selects its element"},
    {"letters, digits", "find an element and select it: its symbol (`fe`, `i`), else its atomic number (`79`, "
                        "`113`), else the first element whose name starts with the text (`iro`, `unun`); a "
                        "short pause or Escape starts a new search, and a text that finds nothing changes "
                        "nothing"},
    {"Ctrl+C", "copy the selected element as the Properties frame shows it: plain text, one \"caption value\" "
               "line per row, and an HTML table for word processors", MenuCommand::Copy},
    {"Ctrl+P", "print the chart with the selected element: the whole window on one landscape page",
     MenuCommand::Print},
    {"Ctrl+S", "save the chart as a PDF document, an SVG image or a PNG image", MenuCommand::SaveChartAs},
    {"Menu, Shift+F10", "open the menu of Copy, Print, Save Chart As, View, Data and Keyboard at the focused "
                        "control (the right mouse button opens it anywhere in the window)"},
    {"F1", "show this list in the Keyboard window; Escape or its Close button hides it", MenuCommand::ShowKeys},
    {"F2", "show the View window, which colours the chart by its states at a temperature or by a property, "
           "shows state letters and hides symbols or atomic numbers; Escape or its Close button hides it and "
           "gives back the chart as laid out", MenuCommand::ShowViews},
    {"Ctrl+D", "show the Data window: every element in a table sorted by any column and filtered by symbol, "
               "number or name, and a plot of a property against the atomic number; a row or a point chosen "
               "there selects its element; Escape or its Close button hides it", MenuCommand::ShowData},
    {"Alt+A, Alt+E", "About, Exit"},
    {"Escape", "start a new search"},
};
// clang-format on

// The keys that run the menu command, as the list writes them ("Ctrl+P");
// the empty text for a command without keys.
constexpr std::string_view KeysOf(MenuCommand command)
{
    for (const KeyRow& row : KeyList)
        if (row.Runs == command && command != MenuCommand::None)
            return row.Keys;
    return {};
}

// The text without its markup: a `code` span becomes the text in quotation
// marks, “fe”.
std::string PlainKeyText(std::string_view text);

} // namespace karvelo::display
