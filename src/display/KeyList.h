// SPDX-License-Identifier: MIT
#pragma once

// Every key of the main window with what it does: the one list that both
// the Keyboard window and the README's Keyboard table show. Texts are
// written as the README writes them, `code` spans included; PlainKeyText
// gives them as a window shows them.

#include <string>
#include <string_view>

namespace karvelo::display {

struct KeyRow {
    std::string_view Keys;
    std::string_view Meaning;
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
               "line per row, and an HTML table for word processors"},
    {"Ctrl+P", "print the chart with the selected element: the whole window on one landscape page"},
    {"Ctrl+S", "save the chart as a PDF document, an SVG image or a PNG image"},
    {"Menu, Shift+F10", "open the menu of Copy, Print, Save Chart As and Keyboard at the focused control (the "
                        "right mouse button opens it anywhere in the window)"},
    {"F1", "show this list in the Keyboard window; Escape or its Close button hides it"},
    {"Alt+A, Alt+E", "About, Exit"},
    {"Escape", "start a new search"},
};
// clang-format on

// The text without its markup: a `code` span becomes the text in quotation
// marks, “fe”.
std::string PlainKeyText(std::string_view text);

} // namespace karvelo::display
