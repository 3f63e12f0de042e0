// SPDX-License-Identifier: MIT
#include "SpokenSummary.h"

#include <optional>
#include <string_view>

#include "Joined.h"
#include "Notation.h"
#include "Selection.h"

namespace karvelo::display {
namespace {

using catalogue::EstimateMarker;
using catalogue::GasMarker;
using catalogue::NoValue;

constexpr std::string_view NoValueWords = "no value";
constexpr std::string_view EstimateWords = ", estimated";
constexpr std::string_view IsotopeWords = ", most stable isotope";
constexpr std::string_view GasWords = ", gas at 273 kelvin and 1 atmosphere, grams per litre";

// A number as it is said: a leading "-" is "minus".
std::string SpokenNumber(std::string_view text)
{
    if (text.size() > 1 && text.front() == '-')
        return Joined({"minus ", text.substr(1)});
    return std::string(text);
}

// The kelvin slot a Celsius slot is worked out from; none for any other.
std::optional<PanelSlot> KelvinSlotOf(PanelSlot slot)
{
    switch (slot) {
    case PanelSlot::MeltingPointCelsius: return PanelSlot::MeltingPointKelvin;
    case PanelSlot::BoilingPointCelsius: return PanelSlot::BoilingPointKelvin;
    default: return std::nullopt;
    }
}

} // namespace

std::string SpokenSlotText(const PropertyPanel& panel, PanelSlot slot)
{
    const std::string& text = panel.SlotText(slot);
    const std::optional<PanelSlot> kelvin = KelvinSlotOf(slot);
    if (!kelvin || text == NoValue || text.empty())
        return text;
    std::string exact = ExactCelsiusText(panel.SlotText(*kelvin));
    return exact == NoValue ? text : exact;
}

// The gas marker brings its own unit.
std::string SpokenValue(std::string_view text, std::string_view unit)
{
    if (text == NoValue || text.empty())
        return std::string(NoValueWords);
    if (catalogue::EndsWith(text, GasMarker)) {
        text.remove_suffix(GasMarker.size());
        return SpokenNumber(text).append(GasWords);
    }
    std::string_view after;
    if (text.back() == EstimateMarker) {
        text.remove_suffix(1);
        after = EstimateWords;
    } else if (text.size() > 2 && text.front() == '(' && text.back() == ')') {
        text = text.substr(1, text.size() - 2);
        after = IsotopeWords;
    }
    std::string spoken = SpokenNumber(text);
    if (!unit.empty())
        spoken.append(" ").append(unit);
    return spoken.append(after);
}

namespace {

// A kelvin slot and its Celsius slot as one temperature.
std::string SpokenTemperature(std::string_view kelvin, std::string_view celsius)
{
    if (kelvin == NoValue || kelvin.empty())
        return std::string(NoValueWords);
    return Joined({SpokenValue(kelvin, "kelvin"), ", ", SpokenValue(celsius, "degrees Celsius")});
}

// A name or symbol: the text itself, or what it lacks.
std::string SpokenText(std::string_view text, std::string_view what)
{
    if (text == NoValue || text.empty())
        return Joined({what, " ", NoValueWords});
    return std::string(text);
}

} // namespace

std::string SpokenSummary(const PropertyPanel& panel)
{
    auto slot = [&panel](PanelSlot which) -> std::string_view { return panel.SlotText(which); };
    const std::string configuration = ConfigurationText(panel);

    std::string summary = SpokenText(slot(PanelSlot::ElementName), "name");
    summary.append(", ").append(SpokenText(slot(PanelSlot::ElementSymbol), "symbol"));
    summary.append(", atomic number ").append(SpokenValue(slot(PanelSlot::AtomicNumber)));
    summary.append(", atomic weight ").append(SpokenValue(slot(PanelSlot::AtomicWeight)));
    summary.append(", melting point ")
        .append(SpokenTemperature(slot(PanelSlot::MeltingPointKelvin),
                                  SpokenSlotText(panel, PanelSlot::MeltingPointCelsius)));
    summary.append(", boiling point ")
        .append(SpokenTemperature(slot(PanelSlot::BoilingPointKelvin),
                                  SpokenSlotText(panel, PanelSlot::BoilingPointCelsius)));
    summary.append(", density ").append(SpokenValue(slot(PanelSlot::Density), "grams per cubic centimetre"));
    summary.append(", valence ").append(SpokenValue(slot(PanelSlot::Valence)));
    summary.append(", electron configuration ")
        .append(configuration.empty() ? NoValueWords : std::string_view(configuration));
    return summary;
}

} // namespace karvelo::display
