// SPDX-License-Identifier: MIT
#include "PropertyFacts.h"

#include <algorithm>
#include <cmath>

#include "Decimal.h"
#include "Joined.h"
#include "Notation.h"
#include "OutputWords.h"
#include "Selection.h"

namespace karvelo::display {
namespace {

using catalogue::EndsWith;
using catalogue::EstimateMarker;
using catalogue::GasMarker;
using catalogue::NoValue;

// Grams per litre to grams per cubic centimetre.
constexpr double LitresPerCubicCentimetre = 1000;
constexpr std::string_view LogarithmicNote = " (logarithmic scale)";

// A record's text split into its number text and its markers.
struct ValueParts {
    std::string_view Number; // empty for "-"
    bool Estimate = false;
    bool Gas = false;
};

ValueParts PartsOf(ElementNumber element, Property property)
{
    const PropertyFacts& facts = FactsOf(property);
    std::string_view text = catalogue::RecordOf(element).*facts.Field;
    ValueParts parts;
    if (text == NoValue)
        return parts;
    if (facts.Read == Reading::GasPerLitre && EndsWith(text, GasMarker)) {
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

PropertyScale MakeScale(Property property)
{
    PropertyScale scale;
    bool first = true;
    for (const ElementNumber element : catalogue::AllElements()) {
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

std::string EndText(Property property, ElementNumber element)
{
    const std::string_view symbol = catalogue::RecordOf(element).Symbol;
    const std::string name =
        symbol == NoValue ? Joined({"element ", Decimal(element.Value())}) : std::string(symbol);
    return Joined({ValueText(property, element), " (", name, ")"});
}

std::string LowerCaseFirst(std::string_view text)
{
    std::string lower(text);
    if (!lower.empty() && lower.front() >= 'A' && lower.front() <= 'Z')
        lower.front() = static_cast<char>(lower.front() - 'A' + 'a');
    return lower;
}

} // namespace

std::optional<Property> PropertyInColumn(TableColumn column)
{
    for (const PropertyFacts& facts : PropertyTable)
        if (facts.Column == column)
            return facts.Is;
    return std::nullopt;
}

std::optional<double> PropertyValue(ElementNumber element, Property property)
{
    const ValueParts parts = PartsOf(element, property);
    if (parts.Number.empty())
        return std::nullopt;
    const std::optional<double> value = TextToDouble(parts.Number);
    if (value && parts.Gas)
        return *value / LitresPerCubicCentimetre;
    return value;
}

bool IsEstimate(ElementNumber element, Property property) { return PartsOf(element, property).Estimate; }

const PropertyScale& ScaleOf(Property property)
{
    static const std::array<PropertyScale, PropertyTable.size()> scales = [] {
        std::array<PropertyScale, PropertyTable.size()> made{};
        for (const PropertyFacts& facts : PropertyTable)
            made.at(static_cast<std::size_t>(facts.Is)) = MakeScale(facts.Is);
        return made;
    }();
    return scales.at(static_cast<std::size_t>(property));
}

double PlaceOnScale(Property property, double value)
{
    const PropertyScale& scale = ScaleOf(property);
    double place = 0;
    if (IsLogarithmic(property)) {
        if (value > 0)
            place = (std::log10(value) - std::log10(scale.Lowest)) /
                    (std::log10(scale.Highest) - std::log10(scale.Lowest));
    } else {
        place = (value - scale.Lowest) / (scale.Highest - scale.Lowest);
    }
    return std::isnan(place) ? 0 : std::clamp(place, 0.0, 1.0);
}

std::optional<Rgb> PropertyColour(ElementNumber element, Property property)
{
    const std::optional<double> value = PropertyValue(element, property);
    if (!value)
        return std::nullopt;
    return Cividis(PlaceOnScale(property, *value));
}

std::string NumberText(Property property, ElementNumber element)
{
    const ValueParts parts = PartsOf(element, property);
    return parts.Gas ? ThousandthText(parts.Number) : std::string(parts.Number);
}

std::string ValueText(Property property, ElementNumber element)
{
    const std::string number = NumberText(property, element);
    if (number.empty())
        return {};
    return Joined({number, " ", FactsOf(property).Unit});
}

std::string LowestEndText(Property property) { return EndText(property, ScaleOf(property).LowestElement); }

std::string HighestEndText(Property property) { return EndText(property, ScaleOf(property).HighestElement); }

std::string KeyTitle(Property property)
{
    return Joined({FactsOf(property).Name, IsLogarithmic(property) ? LogarithmicNote : ""});
}

std::string PlotCaption(Property property)
{
    const PropertyFacts& facts = FactsOf(property);
    if (!facts.UnitOnPlot)
        return {};
    return Joined({facts.Unit, IsLogarithmic(property) ? LogarithmicNote : ""});
}

std::string_view PlotUnitOf(Property property, ElementNumber element)
{
    const PropertyFacts& facts = FactsOf(property);
    if (!facts.UnitOnPlot)
        return {};
    return PartsOf(element, property).Gas ? GasUnit : facts.Unit;
}

std::string SpokenScale(Property property, std::optional<ElementNumber> selected)
{
    const PropertyScale& scale = ScaleOf(property);
    // An estimate said as one: "about 4100 K".
    const auto value = [property](ElementNumber element) {
        return Joined({PartsOf(element, property).Estimate ? "about " : "", ValueText(property, element)});
    };
    const auto end = [value](ElementNumber element) {
        return Joined({value(element), " (", ElementInSentence(element), ")"});
    };
    std::string spoken =
        Joined({FactsOf(property).Name, IsLogarithmic(property) ? ", logarithmic, from " : ", linear, from ",
                end(scale.LowestElement), " to ", end(scale.HighestElement)});
    if (selected) {
        spoken.append("; ").append(ElementInSentence(*selected));
        spoken.append(ValueText(property, *selected).empty() ? " has no value" : Joined({" ", value(*selected)}));
    }
    return spoken;
}

std::string PropertyFact(Property property, ElementNumber element)
{
    const std::string name = LowerCaseFirst(FactsOf(property).Name);
    const ValueParts parts = PartsOf(element, property);
    const std::string_view about = parts.Estimate ? " about " : " ";
    if (parts.Number.empty())
        return Joined({"no ", name, " given"});
    if (parts.Gas)
        return Joined({name, about, parts.Number, " ", GasUnit, ", a gas"});
    return Joined({name, about, ValueText(property, element)});
}

} // namespace karvelo::display
