// SPDX-License-Identifier: MIT
#pragma once

// Element selection and the kelvin-to-Celsius derivation.
//
// SelectElement copies one catalogue record into the panel and derives the
// Celsius slots from the kelvin slots it has just written, in double as the
// Properties frame does. The texts the program adds around the frame (the
// Data window, the counts line, what a screen reader hears) take the exact
// decimal difference instead: ExactCelsiusText. The number conversions are
// locale-independent: "." is always the decimal point.

#include <optional>
#include <string>
#include <string_view>

#include "PropertyPanel.h"

namespace karvelo::display {

inline constexpr double KelvinOffset = 273.16;
// The same offset as a number text, for the exact conversion.
inline constexpr std::string_view KelvinOffsetText = "273.16";

// Writes record N into all 46 slots: the eight value texts, then the Celsius
// conversion, then the 18 configuration pairs, subshell before count.
void SelectElement(PropertyPanel& panel, int atomicNumber);

// Melting pair first (MeltingPointKelvin -> MeltingPointCelsius), then
// boiling (BoilingPointKelvin -> BoilingPointCelsius).
// A final "~" is removed from the kelvin slot; a kelvin text that is "-" or
// not a number yields "-" in the Celsius slot. No kelvin text stops it: "12~~"
// leaves "12~" in the kelvin slot and "-" in the Celsius slot. Throws
// std::range_error should the subtraction raise an invalid, divide-by-zero
// or overflow flag, which no accepted number can cause.
void UpdateCelsiusValues(PropertyPanel& panel);

// The Celsius text of one kelvin text, as UpdateCelsiusValues writes it: one
// final "~" is left out, and a text that is then not a number ("-",
// "12~~") gives "-". "1809" gives "1535.84", "4100~" gives "3826.84".
std::string CelsiusOfKelvinText(std::string_view kelvin);

// The Celsius text of a kelvin text as the exact decimal difference of its
// number and 273.16, worked out on the digits rather than in binary: "265.9"
// gives "-7.26" (where the frame's subtraction gives "-7.26000000000005"),
// "1809" gives "1535.84", "273.16" gives "0". A final "~" is kept: "4100~"
// gives "3826.84~". Anything else ("-", "12~~", "1e3") gives "-". Written
// with no leading zero but the one before ".", no trailing zero after it.
std::string ExactCelsiusText(std::string_view kelvin);

// Digits, optionally "." and more digits: the nearest double. Anything else
// (blanks, signs, exponents, ",") gives no value, and so does a number beyond
// the range of double: too large, or non-zero yet too small to differ from 0.
std::optional<double> TextToDouble(std::string_view text);

// 15 significant digits, positional notation, trailing zeros and a bare "."
// dropped, "0" for zero and negative zero. Very large and very small
// magnitudes are written positionally too ("100000000000000000000",
// "0.00000015"). Infinity and NaN have no such text: std::domain_error.
std::string DoubleToText(double value);

} // namespace karvelo::display
