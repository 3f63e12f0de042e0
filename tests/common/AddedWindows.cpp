// SPDX-License-Identifier: MIT
#include "AddedWindows.h"

#include <QApplication>
#include <QDialog>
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

bool HideAddedWindow(QWidget& main)
{
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Escape);
    return WaitActive(main);
}

} // namespace karvelo::tests
