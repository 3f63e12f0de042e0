// SPDX-License-Identifier: MIT
#include "Commands.h"

#include <QAction>
#include <QObject>
#include <QWidget>

#include <utility>

#include "Utf8.h"

namespace karvelo::windows {

namespace {

// clang-format off
constexpr KeyRow MainKeys[] = {
    {"Tab, Shift+Tab", "move the focus through the buttons and legend swatches"},
    {"arrow keys", "in the element grid, move the focus to the nearest element in that direction (on About "
                   "and Exit, to the next or previous button)"},
    {"Home, End", "in the element grid, move the focus to the first or last element of its row"},
    {"Space, Enter", "press the focused button: an element button selects its element"},
    {"letters, digits", "find an element and select it: its symbol (`fe`, `i`), else its atomic number (`79`, "
                        "`113`), else the first element whose name starts with the text (`iro`, `unun`); a "
                        "short pause or Escape starts a new search, and a text that finds nothing changes "
                        "nothing"},
    {"Menu, Shift+F10", "open the menu of Copy, Print, Save Chart As, View, Data, Formula and Keyboard at the "
                        "focused control (the right mouse button opens it anywhere in the window)"},
    {"Alt+A, Alt+E", "About, Exit"},
    {"Escape", "start a new search"},
};

constexpr KeyRow ViewKeys[] = {
    {"Tab, Shift+Tab", "move the focus through the window's controls, round and round"},
    {"Up, Down", "in Colour by, choose the colouring before or after; on the slider, lower or raise the "
                 "temperature by 1 K"},
    {"Page Up, Page Down", "on the slider, lower or raise the temperature by 100 K"},
    {"Home, End", "on the slider, go to 0 K or 6000 K"},
    {"Enter", "in the Temperature field, take the temperature typed (`300`, `26.85 °C`)"},
    {"Space", "check or clear the focused check box"},
    {"Escape", "hide the window and give back the chart as laid out"},
};

constexpr KeyRow DataKeys[] = {
    {"Tab, Shift+Tab", "move the focus through the window's controls, round and round"},
    {"Up, Down, Page Up, Page Down, Home, End", "in the table, move to another row, which selects its element in "
                                                "the chart; on the plot, Home and End mark the first and last point"},
    {"Left, Right", "in the table, move from column to column; on the plot, mark the point before or after "
                    "(elements without a value have none), which a screen reader reads out"},
    {"Space, Enter", "on the plot, select the marked point's element in the chart"},
    {"Escape", "hide the window"},
};

constexpr KeyRow FormulaKeys[] = {
    {"Tab, Shift+Tab", "move the focus through the window's controls, round and round"},
    {"Up, Down", "in Formula, show the formulas entered before in this session, one by one; in the table, move "
                 "to the row before or after, which selects its element in the chart"},
    {"Alt+Down", "in Formula, open the list of the formulas entered in this session"},
    {"Page Up, Page Down, Home, End", "in the table, move to another row, which selects its element in the "
                                      "chart"},
    {"Enter", "in Formula, say the result at once and keep the formula in the list"},
    {"Escape", "hide the window and take its marks off the chart"},
};

constexpr KeyRow KeyboardKeys[] = {
    {"Tab, Shift+Tab", "move the focus between the pages, the list of keys and Close"},
    {"Ctrl+Tab, Ctrl+Shift+Tab", "show the keys of the next or previous window"},
    {"Up, Down, Page Up, Page Down", "in the list, move from key to key"},
    {"Escape", "hide the window"},
};
// clang-format on

std::span<const KeyRow> OwnKeys(WindowId window)
{
    switch (window) {
    case WindowId::Main: return MainKeys;
    case WindowId::View: return ViewKeys;
    case WindowId::Data: return DataKeys;
    case WindowId::Formula: return FormulaKeys;
    case WindowId::Keyboard: return KeyboardKeys;
    }
    return {};
}

} // namespace

std::vector<Command> CommandsIn(WindowId window)
{
    std::vector<Command> commands;
    for (const CommandRow& row : CommandTable)
        if (WorksIn(row.Is, window))
            commands.push_back(row.Is);
    return commands;
}

QList<QKeySequence> KeysOf(Command command)
{
    const CommandRow& row = RowOf(command);
    if (row.Standard != QKeySequence::UnknownKey)
        return QKeySequence::keyBindings(row.Standard);
    if (row.Key.key() != Qt::Key_unknown)
        return {QKeySequence(row.Key)};
    return {};
}

std::string KeysText(Command command)
{
    const QList<QKeySequence> keys = KeysOf(command);
    return keys.isEmpty() ? std::string() : keys.front().toString(QKeySequence::PortableText).toStdString();
}

QAction* AddCommand(QWidget& window, Command command, const QObject& context, std::function<void()> run)
{
    auto* action = new QAction(runtime::ToQString(RowOf(command).Text), &window);
    action->setShortcuts(KeysOf(command));
    action->setShortcutContext(Qt::WindowShortcut);
    action->setShortcutVisibleInContextMenu(true);
    QObject::connect(action, &QAction::triggered, &context, std::move(run));
    window.addAction(action);
    return action;
}

std::string_view WindowHeading(WindowId window)
{
    switch (window) {
    case WindowId::Main: return "In the main window";
    case WindowId::View: return "In the View window";
    case WindowId::Data: return "In the Data window";
    case WindowId::Formula: return "In the Formula window";
    case WindowId::Keyboard: return "In the Keyboard window";
    }
    return {};
}

std::string_view WindowTitleWords(WindowId window)
{
    switch (window) {
    case WindowId::Main: return "Main window";
    case WindowId::View: return "View window";
    case WindowId::Data: return "Data window";
    case WindowId::Formula: return "Formula window";
    case WindowId::Keyboard: return "Keyboard window";
    }
    return {};
}

std::vector<ListedKey> KeysIn(WindowId window)
{
    std::vector<ListedKey> keys;
    for (const KeyRow& row : OwnKeys(window)) keys.push_back({std::string(row.Keys), row.Meaning});
    for (const Command command : CommandsIn(window))
        if (std::string text = KeysText(command); !text.empty())
            keys.push_back({std::move(text), MeaningIn(command, window)});
    return keys;
}

} // namespace karvelo::windows
