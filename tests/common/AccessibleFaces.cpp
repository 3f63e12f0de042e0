// SPDX-License-Identifier: MIT
#include "AccessibleFaces.h"

#include <QAccessibleInterface>
#include <QWidget>

namespace karvelo::tests {

QAccessibleInterface* Face(QWidget& widget) { return QAccessible::queryAccessibleInterface(&widget); }

QStringList ChildNames(QAccessibleInterface* parent)
{
    QStringList names;
    for (int i = 0; i < parent->childCount(); ++i) names << parent->child(i)->object()->objectName();
    return names;
}

QStringList ChildTexts(QAccessibleInterface* parent)
{
    QStringList texts;
    for (int i = 0; i < parent->childCount(); ++i) texts << parent->child(i)->text(QAccessible::Name);
    return texts;
}

QStringList Related(QAccessibleInterface* face, QAccessible::Relation relation)
{
    QStringList names;
    for (const auto& [other, kind] : face->relations(relation))
        if (kind == relation)
            names << other->object()->objectName();
    return names;
}

} // namespace karvelo::tests
