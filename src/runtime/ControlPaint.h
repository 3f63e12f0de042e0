// SPDX-License-Identifier: MIT
#pragma once

// The shades a graphical button and a swatch are painted with, for a
// program that draws the same look elsewhere (a key beside the controls):
// the colours of a button's edge, taken from its face, and the hatch of a
// ControlLook. Nothing here knows what the controls stand for.

#include <QColor>
#include <QPalette>

class QPainter;
class QRect;

namespace karvelo::runtime {

// The colour `amount` of the way from `from` to `to` (0: from, 1: to), each
// channel rounded to the nearest.
QColor Mixed(const QColor& from, const QColor& to, double amount);

// The colour a shade darker: `amount` of the way to black.
inline QColor Darker(const QColor& colour, double amount) { return Mixed(colour, Qt::black, amount); }

// The shades of a Windows button edge around the face: Light, Button, Dark
// and Shadow, as qDrawWinButton takes them. Raised, the inner top-left line
// is drawn in the Button role; pressed, the inner bottom-right one.
QPalette EdgeShadesOf(const QColor& face, bool down);

// A look's hatch over the box: thin diagonal lines, bottom left to top
// right, every 5 pixels along the box's edge, a shade darker than the back
// colour; drawn as lines, so that a page keeps them as shapes.
void DrawHatch(QPainter& painter, const QRect& box, const QColor& back);

} // namespace karvelo::runtime
