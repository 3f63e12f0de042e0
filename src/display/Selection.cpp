// SPDX-License-Identifier: MIT
#include "Selection.h"

#include <algorithm>
#include <array>
#include <cfenv>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "ElementCatalog.h"
#include "Notation.h"

namespace karvelo::display {
namespace {

using catalogue::EstimateMarker;
using catalogue::IsDigit;
using catalogue::IsNumberText;
using catalogue::NoValue;

constexpr int SignificantDigits = 15;

static_assert(IsNumberText(KelvinOffsetText), "the offset is a number as the catalogue writes them");

// The one subtraction of the conversion, with the floating-point flags
// checked around it.
double KelvinToCelsius(double kelvin)
{
    constexpr int failures = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;
    std::feclearexcept(failures);
    // volatile keeps the subtraction between the flag clearing and the test.
    const volatile double celsius = kelvin - KelvinOffset;
    if (std::fetestexcept(failures) != 0)
        throw std::range_error("kelvin-to-Celsius subtraction failed");
    return celsius;
}

void UpdateCelsius(PropertyPanel& panel, PanelSlot kelvinSlot, PanelSlot celsiusSlot)
{
    const std::string kelvin = panel.SlotText(kelvinSlot);
    if (!kelvin.empty() && kelvin.back() == EstimateMarker)
        panel.SetSlot(kelvinSlot, std::string_view(kelvin).substr(0, kelvin.size() - 1));
    panel.SetSlot(celsiusSlot, CelsiusOfKelvinText(kelvin));
}

// The digits after the decimal point of a number text.
std::size_t FractionDigits(std::string_view number)
{
    const std::size_t point = number.find('.');
    return point == std::string_view::npos ? 0 : number.size() - point - 1;
}

// The number text's digits without its point, its fraction padded with
// zeros to the places: "265.9" at 2 places gives "26590".
std::string ScaledDigits(std::string_view number, std::size_t places)
{
    const std::size_t point = number.find('.');
    std::string digits(number.substr(0, point));
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : number.substr(point + 1);
    digits += fraction;
    digits.append(places - fraction.size(), '0');
    return digits;
}

// a - b of two number texts (IsNumberText), digit by digit: "265.9" and
// "273.16" give "-7.26". Exact at any length.
std::string DecimalDifference(std::string_view a, std::string_view b)
{
    const std::size_t places = std::max(FractionDigits(a), FractionDigits(b));
    std::string larger = ScaledDigits(a, places);
    std::string smaller = ScaledDigits(b, places);
    const std::size_t width = std::max(larger.size(), smaller.size());
    larger.insert(0, width - larger.size(), '0');
    smaller.insert(0, width - smaller.size(), '0');
    // Of the same width, the digit strings compare as their numbers do.
    const bool negative = larger < smaller;
    if (negative)
        std::swap(larger, smaller);

    std::string digits(width, '0');
    int borrow = 0;
    for (std::size_t i = width; i-- > 0;) {
        int digit = (larger[i] - '0') - (smaller[i] - '0') - borrow;
        borrow = digit < 0 ? 1 : 0;
        digit += 10 * borrow;
        digits[i] = static_cast<char>('0' + digit);
    }

    std::string_view whole = std::string_view(digits).substr(0, width - places);
    std::string_view fraction = std::string_view(digits).substr(width - places);
    while (whole.size() > 1 && whole.front() == '0') whole.remove_prefix(1);
    while (!fraction.empty() && fraction.back() == '0') fraction.remove_suffix(1);
    std::string text = negative ? "-" : "";
    text.append(whole);
    if (!fraction.empty())
        text.append(".").append(fraction);
    return text;
}

} // namespace

void SelectElement(PropertyPanel& panel, int atomicNumber)
{
    const catalogue::ElementRecord& record = catalogue::ElementAt(atomicNumber);
    panel.SetSlot(PanelSlot::AtomicNumber, record.AtomicNumber);
    panel.SetSlot(PanelSlot::ElementName, record.Name);
    panel.SetSlot(PanelSlot::ElementSymbol, record.Symbol);
    panel.SetSlot(PanelSlot::AtomicWeight, record.AtomicWeight);
    panel.SetSlot(PanelSlot::BoilingPointKelvin, record.BoilingPointK);
    panel.SetSlot(PanelSlot::MeltingPointKelvin, record.MeltingPointK);
    panel.SetSlot(PanelSlot::Density, record.Density);
    panel.SetSlot(PanelSlot::Valence, record.Valence);
    UpdateCelsiusValues(panel);
    for (int pair = 1; pair <= ConfigurationPairCount; ++pair) {
        const catalogue::ShellEntry& entry = record.Configuration[static_cast<std::size_t>(pair - 1)];
        panel.SetSlot(SubshellSlot(pair), entry.Subshell);
        panel.SetSlot(CountSlot(pair), entry.Electrons);
    }
}

void UpdateCelsiusValues(PropertyPanel& panel)
{
    UpdateCelsius(panel, PanelSlot::MeltingPointKelvin, PanelSlot::MeltingPointCelsius);
    UpdateCelsius(panel, PanelSlot::BoilingPointKelvin, PanelSlot::BoilingPointCelsius);
}

std::string CelsiusOfKelvinText(std::string_view kelvin)
{
    if (!kelvin.empty() && kelvin.back() == EstimateMarker)
        kelvin.remove_suffix(1);
    const std::optional<double> value = TextToDouble(kelvin);
    return value ? DoubleToText(KelvinToCelsius(*value)) : std::string(NoValue);
}

std::string ExactCelsiusText(std::string_view kelvin)
{
    const bool estimate = !kelvin.empty() && kelvin.back() == EstimateMarker;
    if (estimate)
        kelvin.remove_suffix(1);
    if (!IsNumberText(kelvin))
        return std::string(NoValue);
    std::string celsius = DecimalDifference(kelvin, KelvinOffsetText);
    if (estimate)
        celsius += EstimateMarker;
    return celsius;
}

std::optional<double> TextToDouble(std::string_view text)
{
    if (!IsNumberText(text))
        return std::nullopt;
    double value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    if (error != std::errc{} || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string DoubleToText(double value)
{
    if (!std::isfinite(value))
        throw std::domain_error("no display text for an infinite or NaN value");
    if (value == 0)
        return "0";

    // "-d.dddddddddddddde-ddd": the correctly rounded significant digits and
    // the decimal exponent, which the positional text below is built from.
    std::array<char, 32> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                            std::chars_format::scientific, SignificantDigits - 1);
    if (error != std::errc{})
        throw std::logic_error("to_chars buffer too small");
    const std::string_view scientific(buffer.data(), static_cast<std::size_t>(end - buffer.data()));

    const bool negative = scientific.front() == '-';
    const std::size_t e = scientific.find('e');
    std::string digits;
    for (char c : scientific.substr(0, e))
        if (IsDigit(c))
            digits += c;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    const std::string_view exponentText = scientific.substr(e + 1);
    const std::size_t skipPlus = exponentText.front() == '+' ? 1 : 0;
    int exponent = 0;
    if (std::from_chars(exponentText.data() + skipPlus, exponentText.data() + exponentText.size(), exponent).ec !=
        std::errc{})
        throw std::logic_error("unexpected to_chars exponent");

    // Digits before the decimal point: the first significant digit stands
    // at 10^exponent.
    const long integerDigits = exponent + 1L;
    const long digitCount = static_cast<long>(digits.size());

    std::string text = negative ? "-" : "";
    if (integerDigits <= 0) {
        text += "0.";
        text.append(static_cast<std::size_t>(-integerDigits), '0');
        text += digits;
    } else if (integerDigits >= digitCount) {
        text += digits;
        text.append(static_cast<std::size_t>(integerDigits - digitCount), '0');
    } else {
        const auto split = static_cast<std::size_t>(integerDigits);
        text.append(digits, 0, split);
        text += '.';
        text.append(digits, split);
    }
    return text;
}

} // namespace karvelo::display
