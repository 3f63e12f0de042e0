// SPDX-License-Identifier: MIT
#include "Driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QHelpEvent>
#include <QTest>
#include <QThread>
#include <QToolTip>
#include <QWindow>

#include "ChartControls.h"

namespace karvelo::soak {

namespace {

// The longest an access key's animated click may take.
constexpr int AccessKeyBoundMs = 2000;

// Keys go where the platform sends them: to the window with the focus.
QWindow* KeyWindow() { return QGuiApplication::focusWindow(); }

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

void Driver::Key(Qt::Key key, Qt::KeyboardModifiers modifiers) { QTest::keyClick(KeyWindow(), key, modifiers); }

void Driver::Type(char c, bool keypad)
{
    if (c >= '0' && c <= '9') {
        QTest::keyClick(KeyWindow(), static_cast<Qt::Key>(Qt::Key_0 + (c - '0')),
                        keypad ? Qt::KeypadModifier : Qt::NoModifier);
        return;
    }
    QTest::keyClick(KeyWindow(), c, c >= 'A' && c <= 'Z' ? Qt::ShiftModifier : Qt::NoModifier);
}

bool Driver::AccessKey(Qt::Key key)
{
    QTest::keyClick(KeyWindow(), key, Qt::AltModifier);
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
