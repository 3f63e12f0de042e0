// SPDX-License-Identifier: MIT
#pragma once

// What an assistive technology is shown of a widget, read through Qt's
// accessibility interfaces, for tests.

#include <QAccessible>
#include <QStringList>

class QAccessibleInterface;
class QWidget;

namespace karvelo::tests {

QAccessibleInterface* Face(QWidget& widget);

// The object names of the exposed children, in order.
QStringList ChildNames(QAccessibleInterface* parent);
// The names the exposed children are read by, in order.
QStringList ChildTexts(QAccessibleInterface* parent);

// The object names of the controls related to face by relation.
QStringList Related(QAccessibleInterface* face, QAccessible::Relation relation);

} // namespace karvelo::tests
