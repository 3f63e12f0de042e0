// SPDX-License-Identifier: MIT
#include "ChartView.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "Cividis.h"
#include "Decimal.h"
#include "ElementCatalog.h"
#include "Notation.h"
#include "TextMatch.h"
#include "Selection.h"

namespace karvelo::display {
namespace {

using catalogue::ElementAt;
using catalogue::ElementCount;
using catalogue::EndsWith;
using catalogue::EstimateMarker;
using catalogue::GasMarker;
using catalogue::IsNumberText;
using catalogue::NoValue;
using catalogue::TrimmedBlanks;

constexpr std::string_view Degree = "\u00B0";
constexpr std::string_view NotATemperature = "Type a temperature such as 300 K or 26.85 \u00B0C.";
constexpr std::string_view OutsideRange = "Choose a temperature from 0 K to 6000 K.";
// Grams per litre to grams per cubic centimetre.
constexpr double LitresPerCubicCentimetre = 1000;

bool IsElement(int element) { return element >= 1 && element <= ElementCount; }

// A catalogue value split into its number text and its markers.
struct ValueParts {
    std::string_view Number; // empty for "-"
    bool Estimate = false;
    bool Gas = false;
};

ValueParts PartsOf(std::string_view text)
{
    ValueParts parts;
    if (text == NoValue)
        return parts;
    if (EndsWith(text, GasMarker)) {
        parts.Gas = true;
        text.remove_suffix(GasMarker.size());
    }
    if (!text.empty() && text.back() == EstimateMarker) {
        parts.Estimate = true;
        text.remove_suffix(1);
    }
    if (text.size() >= 2 && text.front() == '(' && text.back() == ')')
        text = text.substr(1, text.size() - 2);
    parts.Number = text;
    return parts;
}

std::string_view TextOf(int element, Property property)
{
    const catalogue::ElementRecord record = ElementAt(element);
    switch (property) {
    case Property::AtomicWeight: return record.AtomicWeight;
    case Property::Density: return record.Density;
    case Property::MeltingPoint: return record.MeltingPointK;
    case Property::BoilingPoint: return record.BoilingPointK;
    }
    return NoValue;
}

// The number text with its decimal point moved three places to the left:
// "0.0899" gives "0.0000899", "1.251" gives "0.001251".
std::string ThousandthText(std::string_view number)
{
    const std::size_t point = number.find('.');
    std::string_view whole = number.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view{} : number.substr(point + 1);
    while (!whole.empty() && whole.front() == '0') whole.remove_prefix(1);
    const std::string digits = std::string(whole) + std::string(fraction);
    const long wholeDigits = static_cast<long>(whole.size()) - 3;
    if (wholeDigits <= 0)
        return "0." + std::string(static_cast<std::size_t>(-wholeDigits), '0') + digits;
    const auto split = static_cast<std::size_t>(wholeDigits);
    return digits.substr(0, split) + "." + digits.substr(split);
}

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

PropertyScale MakeScale(Property property)
{
    PropertyScale scale;
    scale.Logarithmic = property == Property::Density;
    bool first = true;
    for (int element = 1; element <= ElementCount; ++element) {
        const std::optional<double> value = PropertyValue(element, property);
        if (!value)
            continue;
        if (first || *value < scale.Lowest) {
            scale.Lowest = *value;
            scale.LowestElement = element;
        }
        if (first || *value > scale.Highest) {
            scale.Highest = *value;
            scale.HighestElement = element;
        }
        first = false;
    }
    return scale;
}

double Linear(double channel)
{
    const double c = channel / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

std::string EndText(Property property, int element)
{
    const std::string_view symbol = ElementAt(element).Symbol;
    const std::string name = symbol == NoValue ? "element " + Decimal(element) : std::string(symbol);
    return ValueText(property, element) + " (" + name + ")";
}

std::string LowerCaseFirst(std::string_view text)
{
    std::string lower(text);
    if (!lower.empty() && lower.front() >= 'A' && lower.front() <= 'Z')
        lower.front() = static_cast<char>(lower.front() - 'A' + 'a');
    return lower;
}

} // namespace

std::string_view ColouringName(Colouring colouring)
{
    switch (colouring) {
    case Colouring::AsDescribed: return "State as described";
    case Colouring::StateAtTemperature: return "State at a temperature";
    case Colouring::AtomicWeight: return "Atomic weight";
    case Colouring::Density: return "Density";
    case Colouring::MeltingPoint: return "Melting point";
    case Colouring::BoilingPoint: return "Boiling point";
    }
    return {};
}

State StateAt(int element, double kelvin)
{
    const std::optional<double> melting = PropertyValue(element, Property::MeltingPoint);
    const std::optional<double> boiling = PropertyValue(element, Property::BoilingPoint);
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

StateCounts CountStates(double kelvin)
{
    StateCounts counts;
    for (int element = 1; element <= ElementCount; ++element) {
        switch (StateAt(element, kelvin)) {
        case State::Solid: ++counts.Solid; break;
        case State::Liquid: ++counts.Liquid; break;
        case State::Gas: ++counts.Gas; break;
        case State::None: ++counts.WithoutData; break;
        }
    }
    return counts;
}

std::string KelvinText(double kelvin) { return DoubleToText(kelvin); }

std::string CelsiusText(double kelvin) { return DoubleToText(kelvin - KelvinOffset); }

std::string CountsLine(double kelvin)
{
    const StateCounts counts = CountStates(kelvin);
    return "At " + KelvinText(kelvin) + " K (" + CelsiusText(kelvin) + " " + std::string(Degree) +
           "C): " + Decimal(counts.Solid) + " solid, " + Decimal(counts.Liquid) + " liquid, " +
           Decimal(counts.Gas) + " gas, " + Decimal(counts.WithoutData) + " without data";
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

std::optional<Property> PropertyOf(Colouring colouring)
{
    switch (colouring) {
    case Colouring::AtomicWeight: return Property::AtomicWeight;
    case Colouring::Density: return Property::Density;
    case Colouring::MeltingPoint: return Property::MeltingPoint;
    case Colouring::BoilingPoint: return Property::BoilingPoint;
    case Colouring::AsDescribed:
    case Colouring::StateAtTemperature: break;
    }
    return std::nullopt;
}

std::optional<double> PropertyValue(int element, Property property)
{
    if (!IsElement(element))
        return std::nullopt;
    const ValueParts parts = PartsOf(TextOf(element, property));
    if (parts.Number.empty())
        return std::nullopt;
    const std::optional<double> value = TextToDouble(parts.Number);
    if (value && parts.Gas)
        return *value / LitresPerCubicCentimetre;
    return value;
}

const PropertyScale& ScaleOf(Property property)
{
    static const std::array<PropertyScale, 4> scales{
        MakeScale(Property::AtomicWeight), MakeScale(Property::Density), MakeScale(Property::MeltingPoint),
        MakeScale(Property::BoilingPoint)};
    return scales.at(static_cast<std::size_t>(property));
}

double PlaceOnScale(Property property, double value)
{
    const PropertyScale& scale = ScaleOf(property);
    double place = 0;
    if (scale.Logarithmic) {
        if (value > 0)
            place = (std::log10(value) - std::log10(scale.Lowest)) /
                    (std::log10(scale.Highest) - std::log10(scale.Lowest));
    } else {
        place = (value - scale.Lowest) / (scale.Highest - scale.Lowest);
    }
    return std::isnan(place) ? 0 : std::clamp(place, 0.0, 1.0);
}

Rgb Cividis(double place)
{
    const double clamped = std::isnan(place) ? 0 : std::clamp(place, 0.0, 1.0);
    const long last = static_cast<long>(CividisEntries.size()) - 1;
    return CividisEntries.at(static_cast<std::size_t>(std::lround(clamped * static_cast<double>(last))));
}

std::optional<Rgb> PropertyColour(int element, Property property)
{
    const std::optional<double> value = PropertyValue(element, property);
    if (!value)
        return std::nullopt;
    return Cividis(PlaceOnScale(property, *value));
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

std::string_view UnitOf(Property property)
{
    switch (property) {
    case Property::AtomicWeight: return "u";
    case Property::Density: return "g/cc";
    case Property::MeltingPoint:
    case Property::BoilingPoint: return "K";
    }
    return {};
}

std::string_view PropertyName(Property property)
{
    switch (property) {
    case Property::AtomicWeight: return "Atomic weight";
    case Property::Density: return "Density";
    case Property::MeltingPoint: return "Melting point";
    case Property::BoilingPoint: return "Boiling point";
    }
    return {};
}

std::string NumberText(Property property, int element)
{
    if (!IsElement(element))
        return {};
    const ValueParts parts = PartsOf(TextOf(element, property));
    return parts.Gas ? ThousandthText(parts.Number) : std::string(parts.Number);
}

std::string ValueText(Property property, int element)
{
    const std::string number = NumberText(property, element);
    if (number.empty())
        return {};
    return number + " " + std::string(UnitOf(property));
}

std::string LowestEndText(Property property) { return EndText(property, ScaleOf(property).LowestElement); }

std::string HighestEndText(Property property) { return EndText(property, ScaleOf(property).HighestElement); }

std::string ViewFact(const ChartView& view, int element)
{
    const std::optional<Property> property = PropertyOf(view.Colours);
    if (!property) {
        if (view.Colours == Colouring::AsDescribed)
            return {};
        const State state = StateAt(element, view.Kelvin);
        const std::string word = state == State::None ? "no state" : std::string(StateWord(state));
        return word + " at " + KelvinText(view.Kelvin) + " K";
    }
    const std::string name = LowerCaseFirst(PropertyName(*property));
    const ValueParts parts = IsElement(element) ? PartsOf(TextOf(element, *property)) : ValueParts{};
    if (parts.Number.empty())
        return "no " + name + " given";
    if (parts.Gas)
        return name + (parts.Estimate ? " about " : " ") + std::string(parts.Number) + " g/l, a gas";
    return name + (parts.Estimate ? " about " : " ") + ValueText(*property, element);
}

} // namespace karvelo::display
