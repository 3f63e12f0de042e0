// SPDX-License-Identifier: MIT
#include "FormWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace karvelo::runtime::detail {

FormWindow* FormWindowOf(const QWidget* widget)
{
    return widget ? dynamic_cast<FormWindow*>(widget->window()) : nullptr;
}

void FormWindow::Present()
{
    if (!shownOnce_) {
        shownOnce_ = true;
        Centre();
    }
    // Shown again, the window comes back where it was.
    if (isVisible())
        raise();
    show();
    activateWindow();
    if (FirstTabStop)
        FirstTabStop->setFocus(Qt::ActiveWindowFocusReason);
}

void FormWindow::Centre()
{
    create(); // the platform window, for its frame margins
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    const QRect available = screen->availableGeometry();
    QRect outer(QPoint(0, 0), size().grownBy(frame));
    outer.moveCenter(available.center());
    // Larger than the screen: from its top-left corner, title bar on the
    // screen, rather than centred off it.
    move(std::max(outer.left(), available.left()), std::max(outer.top(), available.top()));
}

void FormWindow::Dismiss(bool activateOwner)
{
    if (!isVisible())
        return;
    const bool wasActive = QApplication::activeWindow() == this;
    hide();
    // A window system without a window manager would otherwise leave no
    // window active.
    if (QWidget* owner = parentWidget(); wasActive && owner && activateOwner)
        owner->window()->activateWindow();
}

bool FormWindow::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && Activated)
        Activated();
    return QWidget::event(event);
}

void FormWindow::closeEvent(QCloseEvent* event)
{
    if (MayClose && MayClose()) {
        event->accept();
        return;
    }
    event->ignore();
    if (CloseRequested)
        CloseRequested();
}

} // namespace karvelo::runtime::detail
