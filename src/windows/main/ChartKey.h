// SPDX-License-Identifier: MIT
#pragma once

// The key of a view of the chart: what its colours and letters mean, as
// the view's colour scheme gives it (ColourScheme::Key), with the texts the
// view leaves out at the right of its title. One painting serves the View
// window and the printed or saved page, where it stands under the chart.
// The schemes give, for example:
//
// - A property: the view's name, a bar of the colour map with the values
//   and units of both ends ("0.0000899 g/cc (H)", "22.5 g/cc (Ir)"), a mark
//   on the bar at the selected element's value, and the hatched grey swatch
//   of "No value".
// - State at a temperature: the states' colours with their letters, what
//   an element without a state shows, and the counts line.
// - The chart as laid out with letters or hidden texts: the categories'
//   colours with their letters.

#include <QFont>
#include <QRect>

#include <optional>
#include <string>

#include "ChartView.h"
#include "ElementNumber.h"

class QPainter;

namespace karvelo::windows {

// Whether the key of the temperature view ends with the counts line (the
// View window shows that line under its slider already).
enum class KeyCounts { Shown, Left };

// The height the key takes at a width, in logical pixels, in the font; 0
// when the view is the chart as laid out (no key).
int KeyHeight(const display::ChartView& view, int width, const QFont& font, KeyCounts counts = KeyCounts::Shown);

// Whether the keys of the two views are drawn alike (at the same width, in
// the same font, with the same element selected): a view may differ from
// the other in its temperature when the key leaves it out.
bool SameKey(const display::ChartView& a, const display::ChartView& b, KeyCounts counts = KeyCounts::Shown);

// Paints the key into the box, as text and shapes (a page keeps its text as
// text), with the selected element's mark where the view has one.
void PaintKey(QPainter& painter, const QRect& box, const display::ChartView& view,
              std::optional<catalogue::ElementNumber> selected, const QFont& font,
              KeyCounts counts = KeyCounts::Shown);

// What a screen reader hears of the key: the view, what its colours mean,
// the selected element's value where the key marks it, and the texts left
// out; empty when the view is the chart as laid out (no key).
// "Density, logarithmic, from 0.0000899 g/cc (hydrogen) to 22.5 g/cc
// (iridium); iron 7.86 g/cc".
std::string SpokenKey(const display::ChartView& view, std::optional<catalogue::ElementNumber> selected);

} // namespace karvelo::windows
