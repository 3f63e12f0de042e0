// SPDX-License-Identifier: MIT
#pragma once

// What the added windows must show, worked out by the soak from the
// catalogue's texts alone, by its own reading of them and never through
// the chart's display code: an element's state at a temperature and the
// counts line, the temperature texts, the rows a filter keeps and the order
// of a sorted column, the values a property colouring orders by, and the
// name the chart suggests for a saved file.
//
// A temperature is held as the chart holds it: a double, the one its text
// writes (see HeldKelvin).

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace karvelo::soak {

// The temperatures the View window takes, in hundredths of a kelvin, and
// 0 °C in them: K = °C + 273.16, as the Properties frame converts.
inline constexpr long long HighestCentikelvin = 600000;
inline constexpr long long CelsiusZeroCentikelvin = 27316;

// The catalogue's number in a text: "1809", "4100~" (an estimate),
// "(98.91)" (an isotope's weight), "0.0899\u2020" (a gas's density in
// grams per litre, which is returned in grams per cubic centimetre); none
// for "-".
std::optional<double> NumberIn(std::string_view text);

enum class SoakState { Solid, Liquid, Gas, None };

// Gas when a boiling point is given and T is at or above it; otherwise
// solid below a given melting point; otherwise liquid when both are given;
// otherwise none.
SoakState StateOf(int element, double kelvin);

// "298", "300.01", "-40": hundredths as a decimal text without trailing
// zeros, as a user types a temperature.
std::string HundredthsText(long long hundredths);
// A number as the Properties frame writes it: its double's 15 significant
// digits, in positional notation without trailing zeros ("298", "24.84",
// "-7.26000000000005" for 265.90 - 273.16).
std::string FifteenDigits(double value);
// The kelvin the chart holds for a temperature typed in hundredths of a
// kelvin or of a degree Celsius: the value, or the Celsius value + 273.16,
// as its FifteenDigits write it (the field shows what is held).
double HeldKelvin(long long hundredths, bool celsius);
// "At 298 K (24.84 °C): 83 solid, 2 liquid, 11 gas, 22 without data": the
// kelvin and, as the Properties frame converts, kelvin - 273.16 in
// doubles, each written with FifteenDigits.
std::string CountsLine(double kelvin);

// The Data window's columns, in the order of its headings.
inline constexpr std::array<std::string_view, 12> ColumnHeadings{"Number",
                                                                 "Symbol",
                                                                 "Name",
                                                                 "Atomic weight",
                                                                 "Melting point (K)",
                                                                 "Boiling point (K)",
                                                                 "Melting point (\u00B0C)",
                                                                 "Boiling point (\u00B0C)",
                                                                 "Density",
                                                                 "Valence",
                                                                 "Electron configuration",
                                                                 "State"};

// The records whose rows the filter text keeps: the symbol or the atomic
// number is the text, or the name begins with it, ignoring case and the
// blanks around the text; every record for an empty text; for "solid",
// "liquid", "gas" or "without data", the records in that state at T. In
// record order.
std::vector<bool> KeptRecords(std::string_view filter, double kelvin);

// The 118 records in the order of the column (an index into
// ColumnHeadings): numbers by value, names and symbols alphabetically
// ignoring case, valences by their first number, the Number and
// configuration columns by record, the states at T solid, liquid, gas; "-"
// (no state) last in both orders, ties by record number in both orders.
std::vector<int> SortedRecords(std::size_t column, bool descending, double kelvin);

// The value a property colouring places on its map, for the View window's
// "Colour by" entries 2 to 5 (Atomic weight, Density, Melting point,
// Boiling point); none for "-".
std::optional<double> ColouringValue(int element, int colouring);

// The tooltip of a legend swatch (its place in the legend: solid, liquid,
// gas, synthetically prepared, not yet known) in the view of a property
// colouring (Colour by's entries 2 to 5): the first names the lowest value,
// "Colour of the lowest atomic weight, 1.00794 u (H)", the fourth the
// highest, the fifth "Colour of elements with no atomic weight given"; the
// others are left out of that view (empty).
std::string PropertyLegendTip(int colouring, std::size_t place);

// "karvelo.pdf" before any selection, "karvelo-fe.pdf" with iron,
// "karvelo-113.pdf" for an element without a symbol.
std::string SuggestedChartName(int element);

} // namespace karvelo::soak
