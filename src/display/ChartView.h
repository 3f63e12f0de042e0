// SPDX-License-Identifier: MIT
#pragma once

// How the chart is shown: coloured as laid out, by the state of each element
// at a temperature, or by a property's value on the cividis colour map; with
// or without state letters, symbols and atomic numbers.
//
// Everything here is worked out from the catalogue's texts (an estimate "~"
// counts as its number, isotope brackets as theirs, a gas density "\u2020"
// in grams per litre is divided by 1000 to compare with the others in
// grams per cubic centimetre). Numbers are read and written with
// std::from_chars / std::to_chars, "." the decimal point, whatever the
// locale. Nothing here knows of Qt.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace karvelo::display {

// The choices of "Colour by", in the order it lists them.
enum class Colouring { AsDescribed, StateAtTemperature, AtomicWeight, Density, MeltingPoint, BoilingPoint };
inline constexpr std::array<Colouring, 6> AllColourings{Colouring::AsDescribed,  Colouring::StateAtTemperature,
                                                        Colouring::AtomicWeight, Colouring::Density,
                                                        Colouring::MeltingPoint, Colouring::BoilingPoint};

// "State as described", "State at a temperature", "Atomic weight",
// "Density", "Melting point", "Boiling point".
std::string_view ColouringName(Colouring colouring);

inline constexpr double LowestKelvin = 0;
inline constexpr double HighestKelvin = 6000;
inline constexpr double StartKelvin = 298;

// What the chart shows; the default is the chart as laid out.
struct ChartView {
    Colouring Colours = Colouring::AsDescribed;
    double Kelvin = StartKelvin;
    bool StateLetters = false;
    bool Symbols = true;
    bool AtomicNumbers = true;

    // Nothing differs from the chart as laid out.
    bool IsDescribed() const
    {
        return Colours == Colouring::AsDescribed && !StateLetters && Symbols && AtomicNumbers;
    }
    friend bool operator==(const ChartView&, const ChartView&) = default;
};

// States at a temperature

enum class State { Solid, Liquid, Gas, None };

// Gas when a boiling point is given and T >= it; otherwise solid when a
// melting point is given and T < it; otherwise liquid when both are given;
// otherwise no state. Any element number outside 1 to 118: no state.
State StateAt(int element, double kelvin);

// 'S', 'L', 'G'; none for State::None.
std::optional<char> StateLetter(State state);
// "solid", "liquid", "gas"; empty for State::None.
std::string_view StateWord(State state);

struct StateCounts {
    int Solid = 0;
    int Liquid = 0;
    int Gas = 0;
    int WithoutData = 0;
    friend bool operator==(const StateCounts&, const StateCounts&) = default;
};
StateCounts CountStates(double kelvin);

// A temperature as the View window writes it: "298", "300.01", "1726.84"
// (DoubleToText of the kelvin; of kelvin - KelvinOffset for Celsius, the
// Properties frame's conversion).
std::string KelvinText(double kelvin);
std::string CelsiusText(double kelvin);

// "At 298 K (24.84 \u00B0C): 83 solid, 2 liquid, 11 gas, 22 without data"
std::string CountsLine(double kelvin);

// What a person types into the Temperature field: a number, "." the decimal
// point, optionally signed "-", followed by nothing or "K" (kelvin), or
// "\u00B0C" or "C" (degrees Celsius), blanks allowed around the number and
// unit, the unit letter in either case. The kelvin it means, or the reason
// it is refused: not a temperature, or outside 0 to 6000 K.
struct TemperatureReading {
    std::optional<double> Kelvin;
    std::string Refusal; // empty when Kelvin holds a value
};
TemperatureReading ReadTemperature(std::string_view typed);

// Properties on a colour map

enum class Property { AtomicWeight, Density, MeltingPoint, BoilingPoint };

// The property a colouring shows; none for the two state colourings.
std::optional<Property> PropertyOf(Colouring colouring);

// The element's value, as compared with the others: kelvin, grams per
// cubic centimetre, or the weight; none for "-" or an element outside 1 to
// 118.
std::optional<double> PropertyValue(int element, Property property);

// The smallest and largest value over the 118 records, with the element
// that has each (the lower number on a tie), and whether the map places
// values on a logarithmic scale (density) or a linear one (the others).
struct PropertyScale {
    double Lowest = 0;
    double Highest = 0;
    int LowestElement = 0;
    int HighestElement = 0;
    bool Logarithmic = false;
};
const PropertyScale& ScaleOf(Property property);

// Where the value lies on its scale: 0 at the lowest, 1 at the highest,
// clamped to that range.
double PlaceOnScale(Property property, double value);

// A colour in 8-bit sRGB channels.
struct Rgb {
    std::uint8_t Red = 0;
    std::uint8_t Green = 0;
    std::uint8_t Blue = 0;
    friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb Black{0, 0, 0};
inline constexpr Rgb White{255, 255, 255};
// The back colour of an element without a value, drawn with a thin hatch.
inline constexpr Rgb NoValueGrey{220, 220, 220};

// The cividis colour map's entry for a place from 0 to 1 (clamped): the
// nearest of its 256 published entries.
Rgb Cividis(double place);

// The element's colour on the property's map; none without a value.
std::optional<Rgb> PropertyColour(int element, Property property);

// WCAG 2 relative luminance (0 to 1) and contrast ratio (1 to 21).
double RelativeLuminance(Rgb colour);
double ContrastRatio(Rgb a, Rgb b);
// Black or white, whichever contrasts more with the back colour (black on a
// tie).
Rgb ReadableTextOn(Rgb back);

// The unit a property's values are written with: "u", "g/cc", "K".
std::string_view UnitOf(Property property);
// "Atomic weight", "Density", "Melting point", "Boiling point".
std::string_view PropertyName(Property property);

// The value's number alone, as the key writes it: "1.00794", "237.048" (no
// brackets), "0.0000899" (a gas density's decimal point moved three places
// in its text, never a binary rounding), "4100" (no "~"). Empty without a
// value.
std::string NumberText(Property property, int element);
// A value as the key writes it, with its unit: "1.00794 u", "22.5 g/cc",
// "0.0000899 g/cc" (a gas density's decimal point moved three places in its
// text, never a binary rounding), "4100 K". Markers are left out. Empty
// without a value.
std::string ValueText(Property property, int element);
// The key's texts for the two ends of a property's bar: its lowest and
// highest value with the element's symbol, "0.95 K (He)", "4100 K (C)",
// or its number for an element without one, "277 u (element 112)".
std::string LowestEndText(Property property);
std::string HighestEndText(Property property);

// What a screen reader says first of an element button in a view, in place
// of the state word it says as laid out; empty for Colouring::AsDescribed.
// "liquid at 2000 K", "no state at 2000 K", "density 7.86 g/cc",
// "melting point about 4100 K" (an estimate), "no melting point given".
std::string ViewFact(const ChartView& view, int element);

} // namespace karvelo::display
