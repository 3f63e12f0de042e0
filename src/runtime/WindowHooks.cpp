// SPDX-License-Identifier: MIT
#include "WindowHooks.h"

#include "Utf8.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QShortcut>
#include <QString>
#include <QToolTip>
#include <QWidget>

#include <utility>

namespace karvelo::runtime {

using detail::ToQString;

namespace {

constexpr char HooksName[] = "runtime-window-hooks";

// The keys that stand for one action each are Qt shortcuts of the window;
// typing, tooltips and the menu asked for by the mouse are heard by an
// event filter on it.
class HookFilter : public QObject {
public:
    HookFilter(QWidget& window, WindowHooks hooks) : QObject(&window), hooks_(std::move(hooks))
    {
        setObjectName(HooksName);
        const QList<QKeySequence> copyKeys = QKeySequence::keyBindings(QKeySequence::Copy);
        if (hooks_.Copy)
            AddShortcut(window, copyKeys, [this] { hooks_.Copy(); });
        if (!hooks_.Menu.empty())
            AddShortcut(window, {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)},
                        [this, &window] { OpenMenu(window, KeyboardMenuPlace()); });
        for (const MenuEntry& entry : hooks_.Menu) {
            const QKeySequence keys(ToQString(entry.Keys), QKeySequence::PortableText);
            if (entry.Run && !keys.isEmpty() && !(hooks_.Copy && copyKeys.contains(keys)))
                AddShortcut(window, {keys}, [&entry] {
                    if (IsEnabled(entry))
                        entry.Run();
                });
        }
        if (hooks_.Escape || hooks_.Typed)
            AddShortcut(window, {QKeySequence(Qt::Key_Escape)}, [this] {
                typed_.clear();
                if (hooks_.Escape)
                    hooks_.Escape();
            });
    }
    HookFilter(const HookFilter&) = delete;
    HookFilter& operator=(const HookFilter&) = delete;
    HookFilter(HookFilter&&) = delete;
    HookFilter& operator=(HookFilter&&) = delete;
    ~HookFilter() override
    {
        for (const QPointer<QShortcut>& shortcut : shortcuts_) delete shortcut.data();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress: return Typing(*static_cast<QKeyEvent*>(event));
        case QEvent::ToolTip:
            return ToolTipAsked(*static_cast<QWidget*>(watched), *static_cast<QHelpEvent*>(event));
        case QEvent::ContextMenu:
            return MenuAsked(*static_cast<QWidget*>(watched), *static_cast<QContextMenuEvent*>(event));
        default: return false;
        }
    }

private:
    // Pressed while the window is active, whatever control has the focus;
    // not while a menu is open.
    template <typename Action> void AddShortcut(QWidget& window, const QList<QKeySequence>& keys, Action action)
    {
        auto* shortcut = new QShortcut(&window);
        shortcut->setKeys(keys);
        QObject::connect(shortcut, &QShortcut::activated, this, action);
        shortcuts_.emplace_back(shortcut);
    }

    // A letter or a digit, alone, with no modifier but Shift (a keypad
    // digit carries the keypad's mark, which is no modifier held).
    static bool IsTyping(const QKeyEvent& key)
    {
        const auto held = key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
        const QString text = key.text();
        return held == Qt::NoModifier && text.size() == 1 && text.front().isLetterOrNumber();
    }

    // Typing collects any letters and digits into one text, timed as below,
    // which no shortcut can stand for: it stays a filter of key presses.
    bool Typing(const QKeyEvent& key)
    {
        if (!hooks_.Typed || !IsTyping(key))
            return false;
        if (PausedBefore(key))
            typed_.clear();
        typed_ += key.text().toStdString();
        hooks_.Typed(typed_);
        return true;
    }

    // Whether the key comes longer than the keyboard input interval after
    // the one before. Keys from the window system are timed by the times
    // it stamped them with, so that keys typed in quick succession stay one
    // text however late a busy program gets to them; a key without a stamp
    // (one a program made) is timed by when it arrives.
    bool PausedBefore(const QKeyEvent& key)
    {
        const bool stamped = key.timestamp() != 0 && lastStamp_ != 0;
        const bool first = !sinceLastKey_.isValid();
        const qint64 pause = stamped ? static_cast<qint64>(key.timestamp() - lastStamp_) : sinceLastKey_.elapsed();
        sinceLastKey_.start();
        lastStamp_ = key.timestamp();
        return first || pause < 0 || pause > QApplication::keyboardInputInterval();
    }

    // Qt offers the tooltip request to the control under the mouse and,
    // when it has none, to the window, with the position in the window.
    bool ToolTipAsked(QWidget& window, const QHelpEvent& help)
    {
        if (!hooks_.ToolTip)
            return false;
        QWidget* control = window.childAt(help.pos());
        const std::string text = control ? hooks_.ToolTip(control->objectName().toStdString()) : std::string();
        if (control == nullptr || text.empty()) {
            QToolTip::hideText();
            return false;
        }
        QToolTip::showText(help.globalPos(), ToQString(text), control, control->rect());
        return true;
    }

    static bool IsEnabled(const MenuEntry& entry) { return !entry.Enabled || entry.Enabled(); }

    // The middle of the focused control, as Qt places a menu asked for from
    // the keyboard.
    QPoint KeyboardMenuPlace() const
    {
        const auto& window = *static_cast<const QWidget*>(parent());
        const QWidget* focus = window.focusWidget() ? window.focusWidget() : &window;
        return focus->mapToGlobal(focus->rect().center());
    }

    bool MenuAsked(QWidget& window, const QContextMenuEvent& asked)
    {
        if (hooks_.Menu.empty())
            return false;
        OpenMenu(window, asked.reason() == QContextMenuEvent::Keyboard ? KeyboardMenuPlace() : asked.globalPos());
        return true;
    }

    // Built on first use; each opening asks the entries whether they are
    // enabled.
    void OpenMenu(QWidget& window, const QPoint& place)
    {
        if (!menu_) {
            menu_ = new QMenu(&window);
            menu_->setFont(MakeFont(hooks_.MenuFont));
            menu_->setPalette(QApplication::palette());
            for (const MenuEntry& entry : hooks_.Menu) {
                if (entry.Text.empty()) {
                    menu_->addSeparator();
                    continue;
                }
                QAction* action = menu_->addAction(ToQString(entry.Text));
                // Shown beside the text, told to assistive technology, and
                // taken while the menu is open; closed, the menu takes no
                // key and the window's shortcut takes it.
                action->setShortcut(QKeySequence(ToQString(entry.Keys), QKeySequence::PortableText));
                action->setShortcutVisibleInContextMenu(true);
                QObject::connect(action, &QAction::triggered, this, [&entry] { entry.Run(); });
            }
        }
        const QList<QAction*> actions = menu_->actions();
        for (std::size_t i = 0; i < hooks_.Menu.size(); ++i)
            actions[static_cast<qsizetype>(i)]->setEnabled(IsEnabled(hooks_.Menu[i]));
        menu_->popup(place);
    }

    WindowHooks hooks_;
    std::string typed_;
    QElapsedTimer sinceLastKey_;
    quint64 lastStamp_ = 0;
    QPointer<QMenu> menu_;
    std::vector<QPointer<QShortcut>> shortcuts_;
};

} // namespace

void InstallHooks(QWidget& window, WindowHooks hooks)
{
    if (auto* old = window.findChild<QObject*>(HooksName, Qt::FindDirectChildrenOnly)) {
        window.removeEventFilter(old);
        old->deleteLater();
    }
    window.installEventFilter(new HookFilter(window, std::move(hooks)));
}

void FocusAndClick(QWidget& button)
{
    button.setFocus(Qt::OtherFocusReason);
    if (auto* clickable = qobject_cast<QAbstractButton*>(&button))
        clickable->click();
}

void SetClipboard(std::string_view plainText, std::string_view html)
{
    auto* data = new QMimeData;
    data->setText(ToQString(plainText));
    data->setHtml(ToQString(html));
    QApplication::clipboard()->setMimeData(data);
}

} // namespace karvelo::runtime
