// SPDX-License-Identifier: MIT
#include "MenuEntries.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>
#include <QWidget>
#include <QWindow>

namespace karvelo::runtime {

namespace {

// The menu that shows action, if any: a window's menu is built anew each
// time it opens, while the action and its interface, which Qt keeps by the
// action, stay.
QMenu* MenuOf(const QAction* action)
{
    if (action == nullptr)
        return nullptr;
    for (QObject* shown : action->associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(shown))
            return menu;
    return nullptr;
}

class MenuEntry : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit MenuEntry(QAction* action) : action_(action) {}

    bool isValid() const override { return Menu() != nullptr; }
    QObject* object() const override { return action_; }
    QWindow* window() const override
    {
        const QMenu* menu = Menu();
        return menu != nullptr ? menu->windowHandle() : nullptr;
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(Menu()); }
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }

    QString text(QAccessible::Text which) const override
    {
        if (!isValid())
            return {};
        switch (which) {
        case QAccessible::Name: {
            QString name = action_->text();
            name.remove(QRegularExpression(QStringLiteral("&(?!&)")));
            return name.replace(QStringLiteral("&&"), QStringLiteral("&"));
        }
        case QAccessible::Description:
        case QAccessible::Accelerator: return action_->shortcut().toString(QKeySequence::NativeText);
        default: return {};
        }
    }
    void setText(QAccessible::Text /*which*/, const QString& /*text*/) override {}

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QMenu* menu = Menu();
        const QRect place = menu->actionGeometry(action_);
        return {menu->mapToGlobal(place.topLeft()), place.size()};
    }

    QAccessible::Role role() const override
    {
        return action_ && action_->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid())
            return state;
        const QMenu* menu = Menu();
        state.invisible = !action_->isVisible() || !menu->isVisible();
        state.disabled = !action_->isEnabled();
        state.focusable = !action_->isSeparator();
        state.focused = menu->activeAction() == action_;
        state.selectable = state.focusable;
        state.selected = state.focused;
        state.checkable = action_->isCheckable();
        state.checked = action_->isChecked();
        state.hasPopup = action_->menu() != nullptr;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override
    {
        return action_ && action_->isEnabled() && !action_->isSeparator() ? QStringList{pressAction()}
                                                                          : QStringList{};
    }
    void doAction(const QString& name) override
    {
        if (name != pressAction() || !isValid() || !action_->isEnabled())
            return;
        QAction* const action = action_;
        Menu()->close();
        action->trigger();
    }
    QStringList keyBindingsForAction(const QString& /*name*/) const override { return {}; }

private:
    QMenu* Menu() const { return MenuOf(action_); }

    QPointer<QAction> action_;
};

// Asked for every object Qt needs an interface for: answers for an action
// shown in a menu, and for nothing else.
QAccessibleInterface* EntryInterface(const QString& className, QObject* object)
{
    if (className != QLatin1String("QAction"))
        return nullptr;
    auto* action = qobject_cast<QAction*>(object);
    if (action == nullptr)
        return nullptr;
    return MenuOf(action) != nullptr ? new MenuEntry(action) : nullptr;
}

} // namespace

void SayMenuKeys() { QAccessible::installFactory(EntryInterface); }

} // namespace karvelo::runtime
