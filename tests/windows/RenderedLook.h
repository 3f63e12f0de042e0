// SPDX-License-Identifier: MIT
#pragma once

// What a control looks like on screen, read from the pixels its window
// renders rather than from any property the runtime keeps: its background
// colour, the width of the edge around it, the colour of its text or
// drawing, and how much of its box it paints itself.
//
// Renders at one image pixel per logical pixel, whatever the device pixel
// ratio, so that the figures are in the units of the layouts.

#include <QColor>
#include <QImage>
#include <QList>
#include <QMap>
#include <QPainter>
#include <QRect>
#include <QWidget>

#include <algorithm>
#include <optional>

namespace karvelo::tests {

// The window and everything in it, as the screen shows it.
inline QImage RenderWindow(QWidget& window)
{
    QImage image(window.size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    window.render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return image;
}

// The widget alone, without its children and without any background it does
// not paint itself: alpha 0 where it leaves its parent showing.
inline QImage RenderAlone(QWidget& widget)
{
    if (widget.size().isEmpty())
        return {};
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

inline int ColourDistance2(QRgb a, QRgb b)
{
    const int r = qRed(a) - qRed(b);
    const int g = qGreen(a) - qGreen(b);
    const int bl = qBlue(a) - qBlue(b);
    return r * r + g * g + bl * bl;
}

struct Look {
    std::optional<QColor> Back; // the colour most of its box shows; none for an empty box
    int Border = 0;             // rings of pixels from the outside without any of Back
    std::optional<QColor> Ink;  // inside the border, the colour farthest from Back
};

// Reads the look of the area `box` (in image coordinates) of `image`.
// One pass over the pixels, each rule of the look beside the others.
// NOLINTNEXTLINE(readability-function-cognitive-complexity)
inline Look LookOf(const QImage& image, QRect box)
{
    box &= image.rect();
    Look look;
    if (box.isEmpty())
        return look;
    QMap<QRgb, int> counts;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) ++counts[image.pixel(x, y) | 0xFF000000U];
    QRgb back = counts.firstKey();
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(back))
            back = it.key();
    look.Back = QColor::fromRgb(back);

    auto ringHasBack = [&](int ring) {
        const QRect r = box.adjusted(ring, ring, -ring, -ring);
        for (int x = r.left(); x <= r.right(); ++x)
            if ((image.pixel(x, r.top()) | 0xFF000000U) == back ||
                (image.pixel(x, r.bottom()) | 0xFF000000U) == back)
                return true;
        for (int y = r.top(); y <= r.bottom(); ++y)
            if ((image.pixel(r.left(), y) | 0xFF000000U) == back ||
                (image.pixel(r.right(), y) | 0xFF000000U) == back)
                return true;
        return false;
    };
    const int half = (std::min(box.width(), box.height()) + 1) / 2;
    while (look.Border < half && !ringHasBack(look.Border)) ++look.Border;

    const QRect inside = box.adjusted(look.Border, look.Border, -look.Border, -look.Border);
    int farthest = 0;
    int farthestCount = 0;
    QMap<QRgb, int> inks;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) ++inks[image.pixel(x, y) | 0xFF000000U];
    for (auto it = inks.cbegin(); it != inks.cend(); ++it) {
        const int distance = ColourDistance2(it.key(), back);
        if (distance > farthest || (distance == farthest && distance > 0 && it.value() > farthestCount)) {
            farthest = distance;
            farthestCount = it.value();
            look.Ink = QColor::fromRgb(it.key());
        }
    }
    return look;
}

// The look of the part `area` (in the widget's coordinates; all of it by
// default) of a widget within its window, read from `rendered` (RenderWindow
// of its window). A control that holds others (the frame) is rendered again
// with them hidden, so that their texts do not count as its own.
inline Look LookInWindow(QWidget& control, const QImage& rendered, QRect area = {})
{
    QWidget& window = *control.window();
    if (area.isNull())
        area = control.rect();
    const QRect box = area.translated(control.mapTo(&window, QPoint(0, 0)));
    QList<QWidget*> hidden;
    for (QWidget* child : control.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isHidden()) {
            child->hide();
            hidden << child;
        }
    if (hidden.isEmpty())
        return LookOf(rendered, box);
    const QImage alone = RenderWindow(window);
    for (QWidget* child : hidden) child->show();
    return LookOf(alone, box);
}

// The box that the widget paints itself, in its own coordinates.
inline QRect PaintedBox(const QImage& alone)
{
    QRect painted;
    for (int y = 0; y < alone.height(); ++y)
        for (int x = 0; x < alone.width(); ++x)
            if (qAlpha(alone.pixel(x, y)) != 0)
                painted |= QRect(x, y, 1, 1);
    return painted;
}

// Whether the widget paints every pixel of `box` opaque, hiding its parent.
inline bool PaintsOpaque(const QImage& alone, const QRect& box)
{
    if (box.isEmpty())
        return false;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (qAlpha(alone.pixel(x, y)) != 255)
                return false;
    return true;
}

inline QString Hex(const QColor& colour) { return colour.name(QColor::HexRgb); }

} // namespace karvelo::tests
