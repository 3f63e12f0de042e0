// SPDX-License-Identifier: MIT
#include "ArrowKeys.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

#include <cstdlib>
#include <tuple>
#include <utility>

namespace karvelo::runtime {

namespace {

// A button's box in its window's coordinates.
QRect Place(const QWidget& button) { return {button.mapTo(button.window(), QPoint(0, 0)), button.size()}; }

// In a's row (column): b's centre lies within a's height (width), so that a
// button set a little lower is still in line and one a row lower is not.
bool SameRow(const QRect& a, const QRect& b) { return b.center().y() >= a.top() && b.center().y() <= a.bottom(); }
bool SameColumn(const QRect& a, const QRect& b)
{
    return b.center().x() >= a.left() && b.center().x() <= a.right();
}

class ArrowKeyFocus : public QObject {
public:
    ArrowKeyFocus(std::vector<QWidget*> buttons, QObject* owner) : QObject(owner), buttons_(std::move(buttons))
    {
        for (QWidget* button : buttons_) button->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        auto* from = static_cast<QWidget*>(watched);
        QWidget* to = nullptr;
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right: to = Nearest(*from, key->key()); break;
        case Qt::Key_Home:
        case Qt::Key_End: to = RowEnd(*from, key->key() == Qt::Key_End); break;
        default: return false;
        }
        if (to)
            to->setFocus(Qt::OtherFocusReason);
        return true;
    }

private:
    static bool Reachable(const QWidget* from, const QWidget* button)
    {
        return button != from && button->isVisible() && button->isEnabled();
    }

    QWidget* Nearest(const QWidget& from, int key) const
    {
        const QRect a = Place(from);
        QWidget* best = nullptr;
        std::tuple<bool, int, int> bestScore{};
        for (QWidget* button : buttons_) {
            if (!Reachable(&from, button))
                continue;
            const QRect b = Place(*button);
            const QPoint step = b.center() - a.center();
            const bool vertical = key == Qt::Key_Up || key == Qt::Key_Down;
            const int sign = key == Qt::Key_Up || key == Qt::Key_Left ? -1 : 1;
            const int ahead = sign * (vertical ? step.y() : step.x());
            const int aside = std::abs(vertical ? step.x() : step.y());
            // Beyond half the button's size ahead, and no more aside than ahead.
            if (ahead <= (vertical ? a.height() : a.width()) / 2 || aside > ahead)
                continue;
            const bool inLine = vertical ? SameColumn(a, b) : SameRow(a, b);
            const std::tuple<bool, int, int> score{!inLine, ahead, aside};
            if (!best || score < bestScore) {
                best = button;
                bestScore = score;
            }
        }
        return best;
    }

    QWidget* RowEnd(const QWidget& from, bool last) const
    {
        const QRect a = Place(from);
        QWidget* end = nullptr;
        int endLeft = a.left();
        for (QWidget* button : buttons_) {
            if (!Reachable(&from, button))
                continue;
            const QRect b = Place(*button);
            if (SameRow(a, b) && (last ? b.left() > endLeft : b.left() < endLeft)) {
                end = button;
                endLeft = b.left();
            }
        }
        return end;
    }

    std::vector<QWidget*> buttons_;
};

} // namespace

void MoveFocusWithArrowKeys(std::vector<QWidget*> buttons)
{
    if (buttons.empty())
        return;
    QWidget* window = buttons.front()->window();
    new ArrowKeyFocus(std::move(buttons), window);
}

} // namespace karvelo::runtime
