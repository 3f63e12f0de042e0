// SPDX-License-Identifier: MIT
#include "WindowHooks.h"

#include "Controls.h"
#include "Utf8.h"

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

namespace {

constexpr char HooksName[] = "runtime-window-hooks";

// Letters and digits typed in quick succession, collected into one text.
class TypedText {
public:
    // A letter or a digit, alone, with no modifier but Shift (a keypad
    // digit carries the keypad's mark, which is no modifier held).
    static bool IsTyping(const QKeyEvent& key)
    {
        const auto held = key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
        const QString text = key.text();
        return held == Qt::NoModifier && text.size() == 1 && text.front().isLetterOrNumber();
    }

    // Adds the typed key, after a pause to a new text; returns the text.
    const std::string& Add(const QKeyEvent& key)
    {
        if (PausedBefore(key))
            text_.clear();
        text_ += key.text().toStdString();
        return text_;
    }

    void Clear() { text_.clear(); }

private:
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

    std::string text_;
    QElapsedTimer sinceLastKey_;
    quint64 lastStamp_ = 0;
};

// Qt shortcuts of the window, taken while it is active whatever control has
// the focus, and not while a menu is open. They go with this object.
class WindowShortcuts {
public:
    explicit WindowShortcuts(QWidget& window) : window_(window) {}
    WindowShortcuts(const WindowShortcuts&) = delete;
    WindowShortcuts& operator=(const WindowShortcuts&) = delete;
    WindowShortcuts(WindowShortcuts&&) = delete;
    WindowShortcuts& operator=(WindowShortcuts&&) = delete;
    ~WindowShortcuts()
    {
        for (const QPointer<QShortcut>& shortcut : shortcuts_) delete shortcut.data();
    }

    // Runs action on any of the keys, for as long as context lives.
    template <typename Action> void Add(const QList<QKeySequence>& keys, const QObject* context, Action action)
    {
        auto* shortcut = new QShortcut(&window_);
        shortcut->setKeys(keys);
        QObject::connect(shortcut, &QShortcut::activated, context, action);
        shortcuts_.emplace_back(shortcut);
    }

private:
    QWidget& window_;
    std::vector<QPointer<QShortcut>> shortcuts_;
};

// The window's menu, built from the program's actions each time it opens;
// the one before goes then. Qt destroys a popup's native window when it
// hides and keeps the popup: a menu kept for every opening would gain, on
// each, a connection Qt makes as its new native window takes the focus and
// never removes, and on the offscreen platform an entry for the window's new
// id in its backing store. The closed menu stays until the next opening, as
// the entry chosen in it runs after it has hidden, and may open a dialog
// that runs an event loop of its own.
class WindowMenu {
public:
    WindowMenu(QWidget& window, const std::vector<QAction*>& actions, const FontSpec& font)
        : window_(window), actions_(actions), font_(font)
    {
    }

    // The middle of the focused control, as Qt places a menu asked for from
    // the keyboard.
    QPoint KeyboardPlace() const
    {
        const QWidget* focus = window_.focusWidget() ? window_.focusWidget() : &window_;
        return focus->mapToGlobal(focus->rect().center());
    }

    // Opened from the keyboard, the menu's first entry that can be chosen
    // is the current one, as the arrow keys would make it: a screen reader
    // says the menu and that entry as it opens.
    void Open(const QPoint& place, bool fromKeyboard)
    {
        Build();
        menu_->popup(place);
        if (!fromKeyboard)
            return;
        for (QAction* action : menu_->actions())
            if (!action->isSeparator() && action->isEnabled()) {
                menu_->setActiveAction(action);
                break;
            }
    }

private:
    void Build()
    {
        delete menu_.data();
        menu_ = new QMenu(&window_);
        menu_->setFont(MakeFont(font_));
        menu_->setPalette(QApplication::palette());
        for (QAction* action : actions_) {
            if (action == nullptr)
                menu_->addSeparator();
            else
                menu_->addAction(action);
        }
    }

    QWidget& window_;
    const std::vector<QAction*>& actions_;
    const FontSpec& font_;
    QPointer<QMenu> menu_;
};

// Qt offers the tooltip request to the control under the mouse and, when it
// has none, to the window, with the position in the window. Returns whether
// a tooltip was shown.
bool ShowToolTip(QWidget& window, const QHelpEvent& help,
                 const std::function<std::string(std::string_view control)>& toolTipOf)
{
    QWidget* control = window.childAt(help.pos());
    const std::string text = control ? toolTipOf(control->objectName().toStdString()) : std::string();
    if (control == nullptr || text.empty()) {
        QToolTip::hideText();
        return false;
    }
    QToolTip::showText(help.globalPos(), ToQString(text), control, control->rect());
    return true;
}

// The hooks of one window: the keys that run one action each as its
// shortcuts; typing, tooltips and the menu asked for by the mouse through
// this event filter on it.
class HookFilter : public QObject {
public:
    HookFilter(QWidget& window, WindowHooks hooks)
        : QObject(&window), hooks_(std::move(hooks)), menu_(window, hooks_.Menu, hooks_.MenuFont),
          shortcuts_(window)
    {
        setObjectName(HooksName);
        AddShortcuts();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress: return Typing(*static_cast<QKeyEvent*>(event));
        case QEvent::ToolTip:
            return hooks_.ToolTip &&
                   ShowToolTip(*static_cast<QWidget*>(watched), *static_cast<QHelpEvent*>(event), hooks_.ToolTip);
        case QEvent::ContextMenu: return MenuAsked(*static_cast<QContextMenuEvent*>(event));
        default: return false;
        }
    }

private:
    void AddShortcuts()
    {
        if (!hooks_.Menu.empty())
            shortcuts_.Add({QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)}, this,
                           [this] { menu_.Open(menu_.KeyboardPlace(), true); });
        if (hooks_.Escape || hooks_.Typed)
            shortcuts_.Add({QKeySequence(Qt::Key_Escape)}, this, [this] {
                typed_.Clear();
                if (hooks_.Escape)
                    hooks_.Escape();
            });
    }

    // Typing collects any letters and digits into one text, timed, which no
    // shortcut can express: it stays a filter of key presses.
    bool Typing(const QKeyEvent& key)
    {
        if (!hooks_.Typed || !TypedText::IsTyping(key))
            return false;
        hooks_.Typed(typed_.Add(key));
        return true;
    }

    bool MenuAsked(const QContextMenuEvent& asked)
    {
        if (hooks_.Menu.empty())
            return false;
        const bool fromKeyboard = asked.reason() == QContextMenuEvent::Keyboard;
        menu_.Open(fromKeyboard ? menu_.KeyboardPlace() : asked.globalPos(), fromKeyboard);
        return true;
    }

    WindowHooks hooks_;
    TypedText typed_;
    WindowMenu menu_;
    WindowShortcuts shortcuts_;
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
    if (detail::Control* control = detail::ControlOf(&button))
        control->Press();
}

void SetClipboard(std::string_view plainText, std::string_view html)
{
    auto* data = new QMimeData;
    data->setText(ToQString(plainText));
    data->setHtml(ToQString(html));
    QApplication::clipboard()->setMimeData(data);
}

} // namespace karvelo::runtime
