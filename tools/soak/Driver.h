// SPDX-License-Identifier: MIT
#pragma once

// Delivers the soak's inputs to the chart the way Qt delivers a real one:
// keys and clicks through the platform to the active window, the window
// manager's activation of the main window, a tooltip request as
// QApplication sends it to the control under the mouse, and QWidget::close
// for the window system's close button.

#include <QElapsedTimer>
#include <QPoint>
#include <QString>

#include <functional>
#include <optional>
#include <string>

#include "Checks.h"

class QAction;
class QComboBox;
class QMenu;
class QWidget;

namespace karvelo::soak {

struct ChartControls;

class Driver {
public:
    explicit Driver(const ChartControls& controls);

    // Lets posted events, window-system events and deferred deletions run, as
    // the event loop would between two inputs.
    static void Settle();

    // The focused control's name, "nothing" without one.
    static std::string FocusName();
    static QWidget* Focus();

    // Waits at most 5 s until the main window is the active one; false when
    // it did not become so.
    bool MainBecomesActive();
    // Puts a text on the clipboard, as another program would.
    static void SetClipboard(const QString& text);

    // A key to the window with the focus.
    static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // A letter as the keyboard sends it (a capital with Shift), a digit from
    // the keypad or the main keys.
    static void Type(char c, bool keypad);
    // An access key (Alt+key), which clicks its button with a short
    // animation, and the wait for it to end, as a user would see it; false
    // when a button stayed pressed.
    bool AccessKey(Qt::Key key);

    // A left click at the point of the control, through its window.
    static void ClickOn(QWidget& control, QPoint at);
    // A right click there: the press asks for the window's menu, which the
    // release at the same spot leaves open.
    static void RightClickOn(QWidget& control, QPoint at);
    // The left button pressed at one point of the control, the pointer moved
    // to another in one move, and released there.
    static void Drag(QWidget& control, QPoint from, QPoint to);
    // A text typed into the window with the focus, a key a character.
    static void TypeText(const QString& text);
    // A window brought to the front, as a window manager does on a click
    // into it.
    static void Activate(QWidget& window);

    // The popup menu that is open, none when none is.
    static QMenu* OpenMenu();
    // Chooses the action of the open menu: the arrow keys until it is the
    // active one and Return, or the pointer moved onto it and a click.
    // False when it never became the active one.
    static bool ChooseInMenu(QMenu& menu, QAction& action, bool byKey);
    // Opens the choice's list with a click and chooses the entry in it with
    // the keys and Return. False when no list opened.
    static bool ChooseInList(QComboBox& choice, int entry);

    // Runs the action, cancelling the first modal dialog that opens in it
    // as a user does (QDialog::reject), and tells what it was.
    static std::optional<ModalSeen> WithModalCancelled(const std::function<void()>& action);
    // The window manager activates the main window on a click into it.
    void ActivateMain();
    // The window system's close button on About.
    void CloseAbout();
    // Resting the mouse at the point of a control of the main window:
    // QApplication sends the request to the control, which passes it on to
    // its window. Returns the tooltip then shown.
    static QString AskToolTip(QWidget& control, QPoint at);
    // The tooltip shown now, the empty text for none.
    static QString ToolTip();

    // The soak's clock in nanoseconds, and a wait until it reads `until`.
    qint64 Now() const { return clock_.nsecsElapsed(); }
    void WaitUntil(qint64 until) const;

private:
    const ChartControls& controls_;
    QElapsedTimer clock_;
};

} // namespace karvelo::soak
