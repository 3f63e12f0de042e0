// SPDX-License-Identifier: MIT
#pragma once

// How the chart is shown: coloured as laid out, by the state of each element
// at a temperature, or by a property's value on the cividis colour map; with
// or without state letters, symbols and atomic numbers. What each colouring
// shows is said by its scheme (the main window's ColourScheme); the
// properties are in PropertyFacts.h.
//
// Everything here is worked out from the catalogue's texts (an estimate "~"
// counts as its number). Numbers are read and written with
// std::from_chars / std::to_chars, "." the decimal point, whatever the
// locale. Nothing here knows of Qt.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "ElementNumber.h"

namespace karvelo::display {

// The colourings of the chart; "Colour by" lists them in the order their
// schemes are registered.
enum class Colouring { AsDescribed, StateAtTemperature, AtomicWeight, Density, MeltingPoint, BoilingPoint };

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
// What the counts line calls the elements of State::None.
inline constexpr std::string_view WithoutDataWords = "without data";
// The state a text names as the counts line writes it: "solid", "liquid",
// "gas", or "without data" for State::None; the whole text, ignoring case
// and the blanks around it. None for any other text.
std::optional<State> StateNamed(std::string_view text);
// What a screen reader says of an element button in the temperature view:
// "liquid at 2000 K", "no state at 2000 K".
std::string StateFact(catalogue::ElementNumber element, double kelvin);

struct StateCounts {
    int Solid = 0;
    int Liquid = 0;
    int Gas = 0;
    int WithoutData = 0;
    friend bool operator==(const StateCounts&, const StateCounts&) = default;
};
StateCounts CountStates(double kelvin);

// A temperature from 0 K up as the View window writes it: "298", "300.01"
// (DoubleToText of the kelvin), and in Celsius "24.84", "26.85" (the exact
// decimal difference of that text and 273.16, ExactCelsiusText).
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

// Colours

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

// WCAG 2 relative luminance (0 to 1) and contrast ratio (1 to 21).
double RelativeLuminance(Rgb colour);
double ContrastRatio(Rgb a, Rgb b);
// Black or white, whichever contrasts more with the back colour (black on a
// tie).
Rgb ReadableTextOn(Rgb back);

} // namespace karvelo::display
