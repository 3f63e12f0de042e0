// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>

#include <QPoint>
#include <QRect>
#include <QSize>

namespace karvelo::windows {

// Where a window's frame of the size opens beside the owner's frame, on the
// screen's available area: right of the owner where the screen has room,
// else left of it, else over the owner's lower right corner (its lower
// right corner on the owner's, kept on the screen).
inline QPoint PlaceBeside(const QRect& owner, const QSize& window, const QRect& screen)
{
    const int top =
        std::clamp(owner.top(), screen.top(), std::max(screen.top(), screen.bottom() + 1 - window.height()));
    if (owner.right() + window.width() <= screen.right())
        return {owner.right() + 1, top};
    if (owner.left() - window.width() >= screen.left())
        return {owner.left() - window.width(), top};
    const int left = std::max(screen.left(), std::min(owner.right() + 1, screen.right() + 1) - window.width());
    const int overTop =
        std::max(screen.top(), std::min(owner.bottom() + 1, screen.bottom() + 1) - window.height());
    return {left, overTop};
}

} // namespace karvelo::windows
