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

// The back colour the button shows in the view.
display::Rgb BackColourIn(const display::ChartView& view, ElementNumber element);

// The scheme's fact and the element's place: "liquid at 2000 K, period 4,
// group 8 A"; as laid out, "solid, period 4, group 8 A".
std::string ElementDescriptionIn(const display::ChartView& view, ElementNumber element);

} // namespace karvelo::windows
