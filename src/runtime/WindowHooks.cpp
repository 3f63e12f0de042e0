// SPDX-License-Identifier: MIT
#include "WindowHooks.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QString>
#include <QToolTip>
#include <QWidget>

#include <utility>

namespace karvelo::runtime {

namespace {

QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

constexpr char HooksName[] = "karvelo-window-hooks";

class HookFilter : public QObject {
public:
    HookFilter(QWidget& window, WindowHooks hooks) : QObject(&window), hooks_(std::move(hooks))
    {
        setObjectName(HooksName);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress: return KeyPressed(*static_cast<QKeyEvent*>(event));
        case QEvent::ToolTip:
            return ToolTipAsked(*static_cast<QWidget*>(watched), *static_cast<QHelpEvent*>(event));
        default: return false;
        }
    }

private:
    // A letter or a digit, alone, with no modifier but Shift (a keypad
    // digit carries the keypad's mark, which is no modifier held).
    static bool IsTyping(const QKeyEvent& key)
    {
        const auto held = key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
        const QString text = key.text();
        return held == Qt::NoModifier && text.size() == 1 && text.front().isLetterOrNumber();
    }

    bool KeyPressed(const QKeyEvent& key)
    {
        if (key.matches(QKeySequence::Copy)) {
            if (!hooks_.Copy)
                return false;
            hooks_.Copy();
            return true;
        }
        if (key.key() == Qt::Key_Escape && key.modifiers() == Qt::NoModifier) {
            typed_.clear();
            if (hooks_.Escape)
                hooks_.Escape();
            return static_cast<bool>(hooks_.Escape || hooks_.Typed);
        }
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

    WindowHooks hooks_;
    std::string typed_;
    QElapsedTimer sinceLastKey_;
    quint64 lastStamp_ = 0;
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
