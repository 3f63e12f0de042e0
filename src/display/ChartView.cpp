// SPDX-License-Identifier: MIT
#include "ChartView.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "Cividis.h"
#include "Decimal.h"
#include "ElementCatalog.h"
#include "Joined.h"
#include "Notation.h"
#include "PropertyFacts.h"
#include "Selection.h"
#include "TextMatch.h"

namespace karvelo::display {
namespace {

using catalogue::EndsWith;
using catalogue::IsNumberText;
using catalogue::SameIgnoringCase;
using catalogue::TrimmedBlanks;

constexpr std::string_view Degree = "\u00B0";
constexpr std::string_view NotATemperature = "Type a temperature such as 300 K or 26.85 \u00B0C.";
constexpr std::string_view OutsideRange = "Choose a temperature from 0 K to 6000 K.";

// A kelvin value rounded to the digits DoubleToText writes, so that the
// temperature held is the one the field shows afterwards.
double AsWritten(double kelvin)
{
    const std::optional<double> magnitude = TextToDouble(DoubleToText(std::fabs(kelvin)));
    if (!magnitude)
        return kelvin;
    return kelvin < 0 ? -*magnitude : *magnitude;
}

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The sRGB channel's linear value, from a table of all 256 made on first
// use: a recolouring of the chart asks for it a dozen times per element.
double Linear(std::uint8_t channel)
{
    static const std::array<double, 256> linear = [] {
        std::array<double, 256> values{};
        for (std::size_t i = 0; i < values.size(); ++i) {
            const double c = static_cast<double>(i) / 255.0;
            values[i] = c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return values;
    }();
    return linear[channel];
}

} // namespace

State StateAt(int element, double kelvin)
{
    const std::optional<ElementNumber> number = ElementNumber::Of(element);
    if (!number)
        return State::None;
    const std::optional<double> melting = PropertyValue(*number, Property::MeltingPoint);
    const std::optional<double> boiling = PropertyValue(*number, Property::BoilingPoint);
    if (boiling && kelvin >= *boiling)
        return State::Gas;
    if (melting && kelvin < *melting)
        return State::Solid;
    if (melting && boiling)
        return State::Liquid;
    return State::None;
}

std::optional<char> StateLetter(State state)
{
    switch (state) {
    case State::Solid: return 'S';
    case State::Liquid: return 'L';
    case State::Gas: return 'G';
    case State::None: break;
    }
    return std::nullopt;
}

std::string_view StateWord(State state)
{
    switch (state) {
    case State::Solid: return "solid";
    case State::Liquid: return "liquid";
    case State::Gas: return "gas";
    case State::None: break;
    }
    return {};
}

std::optional<State> StateNamed(std::string_view text)
{
    const std::string_view named = TrimmedBlanks(text);
    for (const State state : {State::Solid, State::Liquid, State::Gas})
        if (SameIgnoringCase(named, StateWord(state)))
            return state;
    if (SameIgnoringCase(named, WithoutDataWords))
        return State::None;
    return std::nullopt;
}

std::string StateFact(ElementNumber element, double kelvin)
{
    const State state = StateAt(element.Value(), kelvin);
    return Joined({state == State::None ? "no state" : StateWord(state), " at ", KelvinText(kelvin), " K"});
}

StateCounts CountStates(double kelvin)
{
    StateCounts counts;
    for (const ElementNumber element : catalogue::AllElements()) {
        switch (StateAt(element.Value(), kelvin)) {
        case State::Solid: ++counts.Solid; break;
        case State::Liquid: ++counts.Liquid; break;
        case State::Gas: ++counts.Gas; break;
        case State::None: ++counts.WithoutData; break;
        }
    }
    return counts;
}

std::string KelvinText(double kelvin) { return DoubleToText(kelvin); }

std::string CelsiusText(double kelvin) { return ExactCelsiusText(KelvinText(kelvin)); }

std::string CountsLine(double kelvin)
{
    const StateCounts counts = CountStates(kelvin);
    return "At " + KelvinText(kelvin) + " K (" + CelsiusText(kelvin) + " " + std::string(Degree) +
           "C): " + Decimal(counts.Solid) + " solid, " + Decimal(counts.Liquid) + " liquid, " +
           Decimal(counts.Gas) + " gas, " + Decimal(counts.WithoutData) + " " + std::string(WithoutDataWords);
}

TemperatureReading ReadTemperature(std::string_view typed)
{
    const auto refused = [](std::string_view reason) {
        return TemperatureReading{std::nullopt, std::string(reason)};
    };
    std::string_view text = TrimmedBlanks(typed);

    const char unit = text.empty() ? '\0' : Upper(text.back());
    const bool celsius = unit == 'C';
    if (unit == 'K' || unit == 'C')
        text.remove_suffix(1);
    if (celsius && EndsWith(text, Degree))
        text.remove_suffix(Degree.size());
    text = TrimmedBlanks(text);

    const bool negative = !text.empty() && text.front() == '-';
    if (negative)
        text.remove_prefix(1);
    if (!IsNumberText(text))
        return refused(NotATemperature);
    const std::optional<double> magnitude = TextToDouble(text);
    if (!magnitude)
        return refused(OutsideRange);

    double kelvin = negative ? -*magnitude : *magnitude;
    if (celsius)
        kelvin = AsWritten(kelvin + KelvinOffset);
    if (kelvin < LowestKelvin || kelvin > HighestKelvin)
        return refused(OutsideRange);
    return {kelvin + 0.0, {}}; // + 0.0 turns "-0" into 0
}

Rgb Cividis(double place)
{
    const double clamped = std::isnan(place) ? 0 : std::clamp(place, 0.0, 1.0);
    const long last = static_cast<long>(CividisEntries.size()) - 1;
    return CividisEntries.at(static_cast<std::size_t>(std::lround(clamped * static_cast<double>(last))));
}

double RelativeLuminance(Rgb colour)
{
    return 0.2126 * Linear(colour.Red) + 0.7152 * Linear(colour.Green) + 0.0722 * Linear(colour.Blue);
}

double ContrastRatio(Rgb a, Rgb b)
{
    const double first = RelativeLuminance(a);
    const double second = RelativeLuminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

Rgb ReadableTextOn(Rgb back) { return ContrastRatio(back, Black) >= ContrastRatio(back, White) ? Black : White; }

} // namespace karvelo::display
