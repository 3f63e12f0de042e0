// SPDX-License-Identifier: MIT
#include "AddedWindows.h"

#include <QApplication>
#include <QDialog>
#include <QTabBar>
#include <QTest>

#include "Waiting.h"

namespace karvelo::tests {

QDialog* FindAddedWindow(QWidget& main, const AddedWindow& added)
{
    return main.findChild<QDialog*>(QLatin1String(added.Name), Qt::FindDirectChildrenOnly);
}

QDialog* OpenAddedWindow(QWidget& main, const AddedWindow& added)
{
    QTest::keyClick(main.windowHandle(), added.Key, added.Modifiers);
    QDialog* window = FindAddedWindow(main, added);
    return window != nullptr && WaitActive(*window) ? window : nullptr;
}

bool IsNamedControl(const QWidget& widget, const QWidget& window)
{
    return widget.window() == &window && !widget.objectName().isEmpty() &&
           !widget.objectName().startsWith(QLatin1String("qt_")) &&
           qobject_cast<const QTabBar*>(widget.parentWidget()) == nullptr;
}

bool HideAddedWindow(QWidget& main)
{
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Escape);
    return WaitActive(main);
}

} // namespace karvelo::tests
