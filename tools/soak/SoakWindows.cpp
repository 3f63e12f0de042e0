// SPDX-License-Identifier: MIT
// The soak's inputs of the main window's menu and of the added windows (see
// Soak.h): each is delivered as a user gives it, and the checks are told
// what it must change.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QSlider>
#include <QTableView>

#include <algorithm>

#include "AddedWindows.h"
#include "CatalogueOracle.h"
#include "SliderHandle.h"
#include "Soak.h"
#include "SoakText.h"

namespace karvelo::soak {

namespace {

// The entry a closed choice moves to on a key: Up and Down one entry, Home
// and End to the first and last.
int EntryAfter(int entry, int count, Qt::Key key)
{
    switch (key) {
    case Qt::Key_Up: return std::max(entry - 1, 0);
    case Qt::Key_Down: return std::min(entry + 1, count - 1);
    case Qt::Key_Home: return 0;
    case Qt::Key_End: return count - 1;
    default: return entry;
    }
}

// The slider's value after a key: a step of 1 (Left and Down less, Right
// and Up more), a page of 100, or either end.
int SliderValueAfter(const QSlider& slider, int value, Qt::Key key)
{
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Down: value -= slider.singleStep(); break;
    case Qt::Key_Right:
    case Qt::Key_Up: value += slider.singleStep(); break;
    case Qt::Key_PageUp: value += slider.pageStep(); break;
    case Qt::Key_PageDown: value -= slider.pageStep(); break;
    case Qt::Key_Home: value = slider.minimum(); break;
    case Qt::Key_End: value = slider.maximum(); break;
    default: break;
    }
    return std::clamp(value, slider.minimum(), slider.maximum());
}

// The place of the added window in tests::AddedWindows, whose keys open it.
const tests::AddedWindow& AddedWindowOf(Window window)
{
    return tests::AddedWindows[window == Window::Keyboard ? 0 : window == Window::View ? 1 : 2];
}

QPoint Middle(const QWidget& widget) { return widget.rect().center(); }

} // namespace

QWidget* Soak::WindowWidget(Window window) const
{
    switch (window) {
    case Window::Main: return controls_.Main;
    case Window::About: return controls_.About;
    case Window::Keyboard: return controls_.Keyboard.Window;
    case Window::View: return controls_.View.Window;
    case Window::Data: return controls_.Data.Window;
    }
    return nullptr;
}

// A click into a window that is shown but not in front brings it forward
// first, as a window manager does.
void Soak::BringForward(Window window)
{
    if (checks_.Front() == window)
        return;
    if (window == Window::Main) {
        ActivateMain();
        return;
    }
    Driver::Activate(*WindowWidget(window));
    checks_.Activated(window);
}

// The menu is opened from the main window, which is in front.
void Soak::Menu(const Drawn& input)
{
    if (input.Other) {
        Note(std::string(input.Key == Qt::Key_Menu ? "the Menu key" : "Shift+F10") + " on " + Driver::FocusName());
        Driver::Key(input.Key, input.Key == Qt::Key_F10 ? Qt::ShiftModifier : Qt::NoModifier);
    } else {
        Note("a right click on " + NameOf(*input.Control));
        Driver::RightClickOn(*input.Control, input.At);
    }
    Driver::Settle();
    QMenu* menu = Driver::OpenMenu();
    if (menu == nullptr) {
        checks_.Fail("no menu opened");
        return;
    }
    RunMenuEntry(*menu, input);
    Driver::Settle();
    if (Driver::OpenMenu() != nullptr) {
        checks_.Fail("the menu stayed open");
        Driver::Key(Qt::Key_Escape);
    }
}

void Soak::RunMenuEntry(QMenu& menu, const Drawn& input)
{
    QStringList texts;
    std::vector<bool> enabled;
    std::vector<QAction*> commands;
    for (QAction* action : menu.actions()) {
        texts << action->text();
        if (!action->isSeparator()) {
            enabled.push_back(action->isEnabled());
            if (action->text() != QStringLiteral("Formula\u2026"))
                commands.push_back(action);
        }
    }
    checks_.CheckMenu(texts, enabled);
    // A disabled entry cannot be chosen: the menu is closed instead.
    if (!checks_.Broken().empty() || input.Index < 0 ||
        !commands[static_cast<std::size_t>(input.Index)]->isEnabled()) {
        Note("Escape closes the menu");
        Driver::Key(Qt::Key_Escape);
        return;
    }
    QAction& action = *commands[static_cast<std::size_t>(input.Index)];
    const auto entry = static_cast<MenuEntry>(input.Index);
    Note(std::string(input.ByKey ? "the arrow keys and Return choose " : "a click chooses ") +
         action.text().toStdString());
    const std::optional<ModalSeen> seen = Driver::WithModalCancelled([&] {
        if (!Driver::ChooseInMenu(menu, action, input.ByKey))
            checks_.Fail("the menu's entry " + action.text().toStdString() + " could not be reached");
    });
    Driver::Settle();
    checks_.CheckModal(entry, seen);
    switch (entry) {
    case MenuEntry::Copy: checks_.ExpectCopy(); break;
    case MenuEntry::Print:
    case MenuEntry::SaveChartAs:
        // The window manager gives the keyboard back to the main window
        // once the cancelled dialog has gone.
        if (QApplication::activeWindow() == nullptr)
            ActivateMain();
        break;
    case MenuEntry::View: checks_.ExpectShown(Window::View); break;
    case MenuEntry::Data: checks_.ExpectShown(Window::Data); break;
    case MenuEntry::Keyboard: checks_.ExpectShown(Window::Keyboard); break;
    }
    controls_.FindAddedWindows();
}

void Soak::WindowKey(const Drawn& input)
{
    const tests::AddedWindow& added = AddedWindowOf(input.Target);
    Note(std::string("the key of ") + added.Name + " on " + NameOf(*WindowWidget(checks_.Front())));
    Driver::Key(added.Key, added.Modifiers);
    Driver::Settle();
    controls_.FindAddedWindows();
    checks_.ExpectShown(input.Target);
}

void Soak::ViewColour(const Drawn& input)
{
    BringForward(Window::View);
    QComboBox& choice = *controls_.View.ColourBy;
    if (input.ByKey && Driver::Focus() == &choice) {
        Note(std::string(KeyName(input.Key)) + " on Colour by");
        const int entry = EntryAfter(choice.currentIndex(), choice.count(), input.Key);
        Driver::Key(input.Key);
        checks_.ExpectColouring(entry);
        return;
    }
    Note("Colour by's list chooses entry " + Number(input.Index));
    if (!Driver::ChooseInList(choice, input.Index))
        checks_.Fail("a click on Colour by opened no list");
    checks_.ExpectColouring(input.Index);
}

// By a key on the focused slider, or its handle dragged along it: the
// value the drag comes to is Qt's slider's, read back, and everything the
// View window and the chart show must follow it.
void Soak::ViewSlider(const Drawn& input)
{
    BringForward(Window::View);
    QSlider& slider = *controls_.View.Slider;
    if (input.ByKey && Driver::Focus() == &slider) {
        Note(std::string(KeyName(input.Key)) + " on the slider at " + Number(slider.value()));
        const int value = SliderValueAfter(slider, slider.value(), input.Key);
        Driver::Key(input.Key);
        checks_.ExpectSliderValue(value);
        return;
    }
    const QRect handle = tests::SliderHandle(slider);
    const QPoint to((slider.width() - 1) * input.Index / 1000, handle.center().y());
    Note("the slider's handle at " + Number(slider.value()) + " dragged to " + Number(to.x()) + " of " +
         Number(slider.width()) + " pixels");
    Driver::Drag(slider, handle.center(), to);
    checks_.ExpectSliderValue(slider.value());
}

void Soak::ViewTyped(const Drawn& input)
{
    BringForward(Window::View);
    QLineEdit& field = *controls_.View.Temperature;
    Note("\"" + input.Text.toStdString() + "\" and " + std::string(KeyName(input.Key)) +
         " in the Temperature field");
    Driver::ClickOn(field, Middle(field));
    Driver::Key(Qt::Key_A, Qt::ControlModifier);
    if (input.Text.isEmpty())
        Driver::Key(Qt::Key_Backspace);
    Driver::TypeText(input.Text);
    Driver::Key(input.Key, input.Key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    checks_.ExpectTemperature(input.Text, input.Kelvin);
}

void Soak::ViewCheck(const Drawn& input)
{
    BringForward(Window::View);
    QCheckBox& box = *controls_.View.Checks[static_cast<std::size_t>(input.Index)];
    if (input.ByKey && Driver::Focus() == &box) {
        Note("Space on " + NameOf(box));
        Driver::Key(Qt::Key_Space);
    } else {
        Note("a click on " + NameOf(box));
        Driver::ClickOn(box, Middle(box));
    }
    checks_.ExpectToggled(input.Index);
}

void Soak::DataFilter(const Drawn& input)
{
    BringForward(Window::Data);
    QLineEdit& field = *controls_.Data.Filter;
    Note("\"" + input.Text.toStdString() + "\" in the filter");
    Driver::ClickOn(field, Middle(field));
    Driver::Key(Qt::Key_A, Qt::ControlModifier);
    if (input.Text.isEmpty())
        Driver::Key(Qt::Key_Backspace);
    Driver::TypeText(input.Text);
    checks_.ExpectFilter(input.Text);
}

// A click on a column's heading, the column chosen in Sort by (by a key on
// the focused choice or from its list), or the Descending box.
void Soak::DataSort(const Drawn& input)
{
    BringForward(Window::Data);
    const ChartControls::DataControls& data = controls_.Data;
    const auto column = static_cast<std::size_t>(input.Index);
    QHeaderView& header = *data.Table->horizontalHeader();
    const QRect heading(header.sectionViewportPosition(input.Index), 0, header.sectionSize(input.Index),
                        header.height());
    if (input.Way == 0 && header.rect().contains(heading)) {
        Note("a click on the heading " + std::string(ColumnHeadings[column]));
        Driver::ClickOn(*header.viewport(), heading.center());
        checks_.ExpectHeadingClick(column);
    } else if (input.Way == 2) {
        const bool key = input.ByKey && Driver::Focus() == data.Descending;
        Note(std::string(key ? "Space" : "a click") + " on Descending");
        if (key)
            Driver::Key(Qt::Key_Space);
        else
            Driver::ClickOn(*data.Descending, Middle(*data.Descending));
        checks_.ExpectDescendingToggled();
    } else if (input.ByKey && Driver::Focus() == data.SortBy) {
        Note(std::string(KeyName(input.Key)) + " on Sort by");
        const int entry = EntryAfter(data.SortBy->currentIndex(), data.SortBy->count(), input.Key);
        Driver::Key(input.Key);
        checks_.ExpectSortBy(static_cast<std::size_t>(entry));
    } else {
        Note("Sort by's list chooses " + std::string(ColumnHeadings[column]));
        if (!Driver::ChooseInList(*data.SortBy, input.Index))
            checks_.Fail("a click on Sort by opened no list");
        checks_.ExpectSortBy(column);
    }
}

// A key on the focused table moves its current row, which selects that
// row's element; a click on a row selects it. The element is the one the
// soak expects in that row.
void Soak::DataRow(const Drawn& input)
{
    BringForward(Window::Data);
    QTableView& table = *controls_.Data.Table;
    const std::vector<int> rows = checks_.ExpectedRows();
    const int count = table.model()->rowCount();
    if (count == 0 || rows.empty()) {
        Note("no row to choose under the filter");
        return;
    }
    const QModelIndex current = table.currentIndex();
    if (input.ByKey && Driver::Focus() == &table && current.isValid()) {
        const int before = current.row();
        const int column = current.column();
        Note(std::string(KeyName(input.Key)) + " on the table's row " + Number(before) + ", column " +
             Number(column));
        Driver::Key(input.Key);
        // A key that moves the current cell, to another row or (Home, End)
        // along its row, selects its row.
        const QModelIndex now = table.currentIndex();
        if ((now.row() != before || now.column() != column) && now.row() >= 0 &&
            now.row() < static_cast<int>(rows.size()))
            checks_.ExpectSelected(rows[static_cast<std::size_t>(now.row())]);
        return;
    }
    const int row = input.Index % count;
    // Scrolled to, as the wheel would, and clicked in its Name cell.
    const QModelIndex cell = table.model()->index(row, 2);
    table.scrollTo(cell);
    Note("a click on the table's row " + Number(row));
    Driver::ClickOn(*table.viewport(), table.visualRect(cell).center());
    if (row < static_cast<int>(rows.size()))
        checks_.ExpectSelected(rows[static_cast<std::size_t>(row)]);
}

void Soak::DataPlot(const Drawn& input)
{
    BringForward(Window::Data);
    QComboBox& choice = *controls_.Data.PlotProperty;
    if (input.ByKey && Driver::Focus() == &choice) {
        Note(std::string(KeyName(input.Key)) + " on Plot");
        const int entry = EntryAfter(choice.currentIndex(), choice.count(), input.Key);
        Driver::Key(input.Key);
        checks_.ExpectPlot(entry);
        return;
    }
    Note("Plot's list chooses entry " + Number(input.Index));
    if (!Driver::ChooseInList(choice, input.Index))
        checks_.Fail("a click on Plot opened no list");
    checks_.ExpectPlot(input.Index);
}

// Escape, the Close button, or the window system's close button.
void Soak::DialogClose(const Drawn& input)
{
    BringForward(input.Target);
    QWidget& window = *WindowWidget(input.Target);
    Note(std::string(input.Index == 0   ? "Escape on "
                     : input.Index == 1 ? "Close on "
                                        : "closing ") +
         NameOf(window));
    if (input.Index == 0) {
        Driver::Key(Qt::Key_Escape);
    } else if (input.Index == 1) {
        QAbstractButton& close = *(input.Target == Window::View   ? controls_.View.Close
                                   : input.Target == Window::Data ? controls_.Data.Close
                                                                  : controls_.Keyboard.Close);
        Driver::ClickOn(close, Middle(close));
    } else {
        window.close();
    }
    Driver::Settle();
    checks_.ExpectHidden(input.Target);
}

} // namespace karvelo::soak
