// SPDX-License-Identifier: MIT
#pragma once

// The windows the chart adds beside its laid-out ones: dialogs of the main
// window, each built the first time its key opens it, named by their
// objectNames. The layout test, tools/boxes and the soak open them as a
// user does, by the key on the active main window.

#include <Qt>

#include <array>

class QDialog;
class QWidget;

namespace karvelo::tests {

struct AddedWindow {
    const char* Name = nullptr;    // the dialog's objectName
    Qt::Key Key = Qt::Key_unknown; // with the modifiers, the key that opens it from the main window
    Qt::KeyboardModifiers Modifiers{};
};

inline constexpr std::array<AddedWindow, 4> AddedWindows{{
    {"KeyboardWindow", Qt::Key_F1, Qt::NoModifier},
    {"ViewWindow", Qt::Key_F2, Qt::NoModifier},
    {"DataWindow", Qt::Key_D, Qt::ControlModifier},
    {"FormulaWindow", Qt::Key_M, Qt::ControlModifier},
}};

// The added window of the main window, if it has been built.
QDialog* FindAddedWindow(QWidget& main, const AddedWindow& added);

// Presses the window's key in the main window, which must be active, and
// waits until the window is active; nullptr when it did not open.
QDialog* OpenAddedWindow(QWidget& main, const AddedWindow& added);

// Escape in the active added window, and the wait until the main window is
// active again; false when it did not become so.
bool HideAddedWindow(QWidget& main);

// Whether the widget is one of the window's own named controls, rather
// than a part Qt makes and names itself inside a control (the parts named
// "qt_...", a tab bar's scroll buttons) or a popup, which is a window of its
// own.
bool IsNamedControl(const QWidget& widget, const QWidget& window);

} // namespace karvelo::tests
