// SPDX-License-Identifier: MIT
#include "ControlPaint.h"

#include <QPainter>
#include <QPen>
#include <QRect>

#include <cmath>

namespace karvelo::runtime {

namespace {

constexpr int HatchStep = 5;
constexpr double HatchShade = 0.22;

} // namespace

QColor Mixed(const QColor& from, const QColor& to, double amount)
{
    auto channel = [amount](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * amount)); };
    return {channel(from.red(), to.red()), channel(from.green(), to.green()), channel(from.blue(), to.blue())};
}

QPalette EdgeShadesOf(const QColor& face, bool down)
{
    QPalette shades;
    shades.setColor(QPalette::Light, Mixed(face, Qt::white, 0.85));
    shades.setColor(QPalette::Button, down ? face : Mixed(face, Qt::white, 0.45));
    shades.setColor(QPalette::Dark, Darker(face, 0.35));
    shades.setColor(QPalette::Shadow, Darker(face, 0.7));
    return shades;
}

void DrawHatch(QPainter& painter, const QRect& box, const QColor& back)
{
    painter.save();
    painter.setClipRect(box, Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Darker(back, HatchShade), 0));
    for (int x = box.left() - box.height(); x <= box.right(); x += HatchStep)
        painter.drawLine(QPoint(x, box.bottom()), QPoint(x + box.height(), box.top()));
    painter.restore();
}

} // namespace karvelo::runtime
