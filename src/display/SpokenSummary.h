// SPDX-License-Identifier: MIT
#pragma once

// The panel in words, for a listener rather than a reader: what a screen
// reader says after a selection.
//
// Everything is built from the panel's texts as they stand, so it says what
// the Properties frame shows, but for a Celsius value, which it says as the
// exact decimal difference of its kelvin text and 273.16 rather than the
// frame's binary one (SpokenSlotText). The value markers are spoken: "~" as
// "estimated", "†" as the gas condition with its unit, the brackets of a
// weight as "most stable isotope", "-" as "no value". Knows nothing of
// windows or of the catalogue.

#include <string>
#include <string_view>

#include "PropertyPanel.h"

namespace karvelo::display {

// "Iron, Fe, atomic number 26, atomic weight 55.847, melting point 1809
// kelvin, 1535.84 degrees Celsius, …, electron configuration 1s2 2s2 2p6 …".
std::string SpokenSummary(const PropertyPanel& panel);

// A slot's text as a listener hears it: the slot's own text, except a
// Celsius slot holding a number, which gives the exact Celsius text of its
// kelvin slot (ExactCelsiusText): bromine's melting point "-7.26" where the
// frame shows "-7.26000000000005".
std::string SpokenSlotText(const PropertyPanel& panel, PanelSlot slot);

// One value in words, markers included, with its unit if one is given:
// "14~" → "14, estimated", "0.0899†" → "0.0899, gas at 273 kelvin and 1
// atmosphere, grams per litre", "(247)" → "247, most stable isotope", "-" →
// "no value", "-259.135" → "minus 259.135".
std::string SpokenValue(std::string_view text, std::string_view unit = {});

} // namespace karvelo::display
