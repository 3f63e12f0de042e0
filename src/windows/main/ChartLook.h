// SPDX-License-Identifier: MIT
#pragma once

// How each element button shows in a view of the chart, and what a screen
// reader says of it there, as the view's colour scheme has them.

#include <string>

#include "ChartRoles.h"
#include "ChartView.h"
#include "ColourScheme.h"
#include "FormRuntime.h"

namespace karvelo::windows {

// The button's look: its scheme's, the hidden texts left out, and text in
// black or white, whichever reads better on the back colour, unless the
// scheme chose its text colour.
runtime::ControlLook ElementLook(const display::ChartView& view, ElementNumber element);

// The button's look in the view dimmed, for an element outside the formula
// the Formula window marks on the chart: the face and the text colours it
// shows (ElementLook's, else its row's) taken most of the way to the main
// window's back colour; the hidden texts, the hatch and the letter kept.
runtime::ControlLook DimmedLook(const display::ChartView& view, ElementNumber element);

// The back colour the button shows in the view.
display::Rgb BackColourIn(const display::ChartView& view, ElementNumber element);

// The scheme's fact and the element's place: "liquid at 2000 K, period 4,
// group 8 A"; as laid out, "solid, period 4, group 8 A".
std::string ElementDescriptionIn(const display::ChartView& view, ElementNumber element);

} // namespace karvelo::windows
