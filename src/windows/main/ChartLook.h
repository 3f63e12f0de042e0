// SPDX-License-Identifier: MIT
#pragma once

// How each element button and legend swatch shows in a view of the chart:
// its colours, hatch, state letter and caption lines, and what a screen
// reader says of a button there.

#include <string>

#include "ChartRoles.h"
#include "ChartView.h"
#include "FormRuntime.h"
#include "PhaseCategory.h"

namespace karvelo::windows {

constexpr runtime::Colour ToLayoutColour(display::Rgb colour)
{
    return static_cast<runtime::Colour>(colour.Blue) << 16U | static_cast<runtime::Colour>(colour.Green) << 8U |
           colour.Red;
}

constexpr display::Rgb ToRgb(runtime::Colour colour)
{
    return {static_cast<std::uint8_t>(colour & 0xFFU), static_cast<std::uint8_t>((colour >> 8U) & 0xFFU),
            static_cast<std::uint8_t>((colour >> 16U) & 0xFFU)};
}

static_assert(ToLayoutColour(ToRgb(0x000080FF)) == 0x000080FF && ToRgb(0x000080FF) == display::Rgb{255, 128, 0});

// The button's look: the chart as laid out keeps its row's colours; a state
// takes its legend colour; a property value its colour on the map, and no
// value the hatched grey. Text is black or white, whichever reads better on
// the back colour.
runtime::ControlLook ElementLook(const display::ChartView& view, ElementNumber element);

// The back colour the button shows in the view.
display::Rgb BackColourIn(const display::ChartView& view, ElementNumber element);

// A legend swatch: its letter while the view shows letters.
runtime::ControlLook SwatchLook(const display::ChartView& view, PhaseCategory category);

// "liquid at 2000 K, period 4, group 8 A"; as laid out, the state word
// (ElementAccessibleDescription).
std::string ElementDescriptionIn(const display::ChartView& view, ElementNumber element);

} // namespace karvelo::windows
