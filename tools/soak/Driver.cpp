// SPDX-License-Identifier: MIT
#include "Driver.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QHelpEvent>
#include <QMenu>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolTip>
#include <QWindow>

#include "ChartControls.h"

namespace karvelo::soak {

namespace {

// The longest an access key's animated click may take.
constexpr int AccessKeyBoundMs = 2000;
// The steps of the pointer's way onto a menu's entry: QMenu takes an entry
// clicked only once the pointer has moved since it opened.
constexpr int MenuMoves = 8;

// Keys go where the platform sends them: to the window with the focus, or
// to an open popup, which takes the keyboard. The offscreen platform leaves
// no window with the focus once a popup that had it is gone, where a window
// manager gives the focus back to the active window: so does the soak.
QWindow* KeyWindow()
{
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup->windowHandle();
    if (QWindow* focus = QGuiApplication::focusWindow())
        return focus;
    QWidget* active = QApplication::activeWindow();
    return active != nullptr ? active->windowHandle() : nullptr;
}

} // namespace

Driver::Driver(const ChartControls& controls) : controls_(controls) { clock_.start(); }

void Driver::Settle()
{
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

std::string Driver::FocusName()
{
    const QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName().toStdString() : "nothing";
}

QWidget* Driver::Focus() { return QApplication::focusWidget(); }

bool Driver::MainBecomesActive()
{
    return QTest::qWaitFor([this] { return QApplication::activeWindow() == controls_.Main; });
}

void Driver::SetClipboard(const QString& text) { QApplication::clipboard()->setText(text); }

void Driver::Key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    if (QWindow* window = KeyWindow())
        QTest::keyClick(window, key, modifiers);
}

void Driver::Type(char c, bool keypad)
{
    QWindow* window = KeyWindow();
    if (window == nullptr)
        return;
    if (c >= '0' && c <= '9') {
        QTest::keyClick(window, static_cast<Qt::Key>(Qt::Key_0 + (c - '0')),
                        keypad ? Qt::KeypadModifier : Qt::NoModifier);
        return;
    }
    QTest::keyClick(window, c, c >= 'A' && c <= 'Z' ? Qt::ShiftModifier : Qt::NoModifier);
}

bool Driver::AccessKey(Qt::Key key)
{
    if (QWindow* window = KeyWindow())
        QTest::keyClick(window, key, Qt::AltModifier);
    return QTest::qWaitFor(
        [this] {
            return !controls_.AboutButton->isDown() && !controls_.ExitButton->isDown() &&
                   !controls_.OkButton->isDown();
        },
        AccessKeyBoundMs);
}

void Driver::ClickOn(QWidget& control, QPoint at)
{
    QWidget* window = control.window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, control.mapTo(window, at));
}

void Driver::RightClickOn(QWidget& control, QPoint at)
{
    QWindow* window = control.window()->windowHandle();
    const QPoint place = control.mapTo(control.window(), at);
    QTest::mousePress(window, Qt::RightButton, {}, place);
    QTest::mouseRelease(window, Qt::RightButton, {}, place);
}

void Driver::Drag(QWidget& control, QPoint from, QPoint to)
{
    QWindow* window = control.window()->windowHandle();
    const QPoint start = control.mapTo(control.window(), from);
    const QPoint end = control.mapTo(control.window(), to);
    QTest::mousePress(window, Qt::LeftButton, {}, start);
    QTest::mouseMove(window, end);
    QTest::mouseRelease(window, Qt::LeftButton, {}, end);
}

void Driver::TypeText(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            Type(c.toLatin1(), false);
        else if (c == QChar(0xB0))
            if (QWindow* window = KeyWindow())
                QTest::sendKeyEvent(QTest::Click, window, Qt::Key_degree, QString(c), Qt::NoModifier);
    }
}

void Driver::Activate(QWidget& window)
{
    window.activateWindow();
    Settle();
}

QMenu* Driver::OpenMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

bool Driver::ChooseInMenu(QMenu& menu, QAction& action, bool byKey)
{
    if (byKey) {
        for (qsizetype i = 0; i <= menu.actions().size() && menu.activeAction() != &action; ++i) Key(Qt::Key_Down);
        if (menu.activeAction() != &action)
            return false;
        Key(Qt::Key_Return);
        return true;
    }
    QWindow* window = menu.windowHandle();
    const QPoint target = menu.actionGeometry(&action).center();
    for (int move = MenuMoves; move >= 0; --move) QTest::mouseMove(window, target + QPoint(0, move));
    if (menu.activeAction() != &action)
        return false;
    QTest::mouseClick(window, Qt::LeftButton, {}, target);
    return true;
}

bool Driver::ChooseInList(QComboBox& choice, int entry)
{
    ClickOn(choice, choice.rect().center());
    Settle();
    if (QApplication::activePopupWidget() == nullptr)
        return false;
    Key(Qt::Key_Home);
    for (int i = 0; i < entry; ++i) Key(Qt::Key_Down);
    Key(Qt::Key_Return);
    return true;
}

std::optional<ModalSeen> Driver::WithModalCancelled(const std::function<void()>& action)
{
    std::optional<ModalSeen> seen;
    QTimer watch;
    watch.setInterval(1);
    QObject::connect(&watch, &QTimer::timeout, [&seen, &watch] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible())
            return;
        const auto* files = qobject_cast<QFileDialog*>(dialog);
        seen = ModalSeen{.Class = QString::fromLatin1(dialog->metaObject()->className()),
                         .Title = dialog->windowTitle(),
                         .File = files ? files->selectedFiles().value(0) : QString()};
        watch.stop();
        dialog->reject();
    });
    watch.start();
    action();
    watch.stop();
    return seen;
}

void Driver::ActivateMain()
{
    controls_.Main->activateWindow();
    Settle();
}

void Driver::CloseAbout() { controls_.About->close(); }

QString Driver::AskToolTip(QWidget& control, QPoint at)
{
    QHelpEvent help(QEvent::ToolTip, at, control.mapToGlobal(at));
    QCoreApplication::sendEvent(&control, &help);
    return ToolTip();
}

QString Driver::ToolTip() { return QToolTip::isVisible() ? QToolTip::text() : QString(); }

void Driver::WaitUntil(qint64 until) const
{
    const qint64 wait = until - clock_.nsecsElapsed();
    if (wait > 0)
        QThread::usleep(static_cast<unsigned long>(wait / 1000 + 1));
}

} // namespace karvelo::soak
