// SPDX-License-Identifier: MIT
#pragma once

// Every command of the chart's windows, declared once: its text (in a menu
// or on a button), its keys (Qt's standard key for the command where Qt has
// one) and, for each window where it works, what it does there. The menu
// of the main window, the QAction of each command in each window, the
// Keyboard window, the README's Keyboard tables and the manual page's keys
// all come from this table (the tests compare the last two with it).
//
// The keys that are no command (Tab, the arrows, typing to find an
// element) are listed here too, per window, for the Keyboard window and the
// README.

#include <QKeySequence>
#include <QList>

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class QAction;
class QObject;
class QWidget;

namespace karvelo::windows {

// The chart's windows that take keys: the main window and the windows the
// chart adds.
enum class WindowId : std::uint8_t { Main, View, Data, Formula, Keyboard };
inline constexpr std::array<WindowId, 5> AllWindowIds{WindowId::Main, WindowId::View, WindowId::Data,
                                                      WindowId::Formula, WindowId::Keyboard};

enum class Command : std::uint8_t {
    Copy,
    Print,
    SaveChartAs,
    SaveRows,
    PrintSheet,
    SavePlot,
    ShowView,
    ShowData,
    ShowFormula,
    ShowKeys,
};

// What a command does in one window; the empty meaning marks an unused
// place of CommandRow::Uses.
struct CommandUse {
    WindowId In = WindowId::Main;
    std::string_view Meaning{};
};

struct CommandRow {
    Command Is;
    std::string_view Text;
    // The platform's keys for the command, where Qt names the command;
    // otherwise Key.
    QKeySequence::StandardKey Standard = QKeySequence::UnknownKey;
    QKeyCombination Key{};
    // Opens a window: the main window's menu lists these after the others,
    // under a line.
    bool OpensWindow = false;
    std::array<CommandUse, AllWindowIds.size()> Uses{};
};

// clang-format off
inline constexpr std::array CommandTable{
    CommandRow{.Is = Command::Copy, .Text = "Copy", .Standard = QKeySequence::Copy,
        .Uses = {{{WindowId::Main, "copy the selected element as the Properties frame shows it: plain text, one "
                                   "\"caption value\" line per row, and an HTML table for word processors"},
                  {WindowId::Data, "copy the selected row as text and as an HTML table"},
                  {WindowId::Formula, "copy the formula, its molar mass and its composition as text and as an "
                                      "HTML table; with text selected in a field, that text"}}}},
    CommandRow{.Is = Command::Print, .Text = "Print\u2026", .Standard = QKeySequence::Print,
        .Uses = {{{WindowId::Main, "print the chart with the selected element: the whole window on one landscape "
                                   "page"},
                  {WindowId::View, "print the chart as the view shows it, with the view's key under it"}}}},
    CommandRow{.Is = Command::SaveChartAs, .Text = "Save Chart As\u2026", .Standard = QKeySequence::Save,
        .Uses = {{{WindowId::Main, "save the chart as a PDF document, an SVG image or a PNG image"},
                  {WindowId::View, "save the chart as the view shows it, with the view's key under it"}}}},
    CommandRow{.Is = Command::SaveRows, .Text = "Save As\u2026", .Standard = QKeySequence::Save,
        .Uses = {{{WindowId::Data, "save the rows as shown, sorted and filtered, as a CSV table or a PDF property "
                                   "sheet"}}}},
    CommandRow{.Is = Command::PrintSheet, .Text = "Print\u2026", .Standard = QKeySequence::Print,
        .Uses = {{{WindowId::Data, "print the rows as shown as a property sheet"}}}},
    CommandRow{.Is = Command::SavePlot, .Text = "Save Plot As\u2026", .Key = Qt::CTRL | Qt::SHIFT | Qt::Key_S,
        .Uses = {{{WindowId::Data, "save the plot as a PDF document, an SVG image or a PNG image"}}}},
    CommandRow{.Is = Command::ShowView, .Text = "View\u2026", .Key = Qt::Key_F2, .OpensWindow = true,
        .Uses = {{{WindowId::Main, "show the View window, which colours the chart by its states at a temperature "
                                   "or by a property, shows state letters and hides symbols or atomic numbers; "
                                   "Escape or its Close button hides it and gives back the chart as laid out"},
                  {WindowId::View, "bring the View window forward"},
                  {WindowId::Data, "show the View window"},
                  {WindowId::Formula, "show the View window"},
                  {WindowId::Keyboard, "show the View window"}}}},
    CommandRow{.Is = Command::ShowData, .Text = "Data\u2026", .Key = Qt::CTRL | Qt::Key_D, .OpensWindow = true,
        .Uses = {{{WindowId::Main, "show the Data window: every element in a table sorted by any column and "
                                   "filtered by symbol, number or name, and a plot of a property against the "
                                   "atomic number; a row or a point chosen there selects its element; Escape or "
                                   "its Close button hides it"},
                  {WindowId::View, "show the Data window"},
                  {WindowId::Data, "bring the Data window forward"},
                  {WindowId::Formula, "show the Data window"},
                  {WindowId::Keyboard, "show the Data window"}}}},
    CommandRow{.Is = Command::ShowFormula, .Text = "Formula\u2026", .Key = Qt::CTRL | Qt::Key_M, .OpensWindow = true,
        .Uses = {{{WindowId::Main, "show the Formula window, which reads a chemical formula and gives its molar "
                                   "mass, Hill formula and composition, and the mass and amount of a sample; "
                                   "the formula's elements stay bright on the chart while the others are "
                                   "dimmed; Escape or its Close button hides it and takes the marks off"},
                  {WindowId::View, "show the Formula window"},
                  {WindowId::Data, "show the Formula window"},
                  {WindowId::Formula, "bring the Formula window forward"},
                  {WindowId::Keyboard, "show the Formula window"}}}},
    CommandRow{.Is = Command::ShowKeys, .Text = "Keyboard", .Standard = QKeySequence::HelpContents,
        .OpensWindow = true,
        .Uses = {{{WindowId::Main, "show this list in the Keyboard window; Escape or its Close button hides it"},
                  {WindowId::View, "show the View window's keys in the Keyboard window"},
                  {WindowId::Data, "show the Data window's keys in the Keyboard window"},
                  {WindowId::Formula, "show the Formula window's keys in the Keyboard window"},
                  {WindowId::Keyboard, "bring the Keyboard window forward"}}}},
};
// clang-format on

constexpr bool CommandsInOrder()
{
    for (std::size_t i = 0; i < CommandTable.size(); ++i)
        if (static_cast<std::size_t>(CommandTable[i].Is) != i)
            return false;
    return true;
}
static_assert(CommandsInOrder(), "the command table lists each command once, in the order of Command");

constexpr const CommandRow& RowOf(Command command) { return CommandTable[static_cast<std::size_t>(command)]; }

// What the command does in the window; empty where it does not work there.
constexpr std::string_view MeaningIn(Command command, WindowId window)
{
    for (const CommandUse& use : RowOf(command).Uses)
        if (!use.Meaning.empty() && use.In == window)
            return use.Meaning;
    return {};
}

constexpr bool WorksIn(Command command, WindowId window) { return !MeaningIn(command, window).empty(); }

// The commands that work in the window, in the table's order.
std::vector<Command> CommandsIn(WindowId window);

// The command's keys: the platform's for a standard key (Ctrl+C and
// Ctrl+Insert for Copy), else its own; empty for a command without keys.
QList<QKeySequence> KeysOf(Command command);

// The first of them as the README writes it ("Ctrl+P"); empty without keys.
std::string KeysText(Command command);

// The command's action in the window: its text, its keys as shortcuts of
// the window (taken whichever control has the focus, and shown in a menu),
// running the function for as long as context lives.
QAction* AddCommand(QWidget& window, Command command, const QObject& context, std::function<void()> run);

// A key of a window that is no command.
struct KeyRow {
    std::string_view Keys;
    std::string_view Meaning;
};

// "In the main window", "In the View window", ...
std::string_view WindowHeading(WindowId window);
// "Main window", "View window", ...
std::string_view WindowTitleWords(WindowId window);

// The window's keys as the Keyboard window and the README list them: its
// own keys, then each command that works there. Keys are written as the
// README writes them, `code` spans included (display::PlainKeyText gives
// them as a window shows them).
struct ListedKey {
    std::string Keys;
    std::string_view Meaning;
};
std::vector<ListedKey> KeysIn(WindowId window);

inline constexpr std::string_view KeyColumnHeading = "Keys";

} // namespace karvelo::windows
