// SPDX-License-Identifier: MIT
#include "CatalogueOracle.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <numeric>

#include "ElementCatalog.h"
#include "SoakText.h"

namespace karvelo::soak {

namespace {

constexpr std::string_view Estimate = "~";
constexpr std::string_view Gas = "\u2020";
constexpr std::string_view None = "-";
constexpr double LitresPerCubicCentimetre = 1000;
constexpr double CelsiusOffset = 273.16;
constexpr int SignificantDigits = 15;

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string Lowered(std::string_view text)
{
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(), Lower);
    return lowered;
}

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// A temperature compared with T: its number, none for "-".
std::optional<double> Kelvin(std::string_view text) { return NumberIn(text); }

// The sort key of a record in a column: a number, a lowered word, or none
// ("-"), which sorts last.
struct SortKey {
    std::optional<double> Number;
    std::optional<std::string> Word;
    bool Present() const { return Number.has_value() || Word.has_value(); }
};

SortKey KeyOf(int record, std::size_t column, double kelvin)
{
    const catalogue::ElementRecord element = catalogue::ElementAt(record);
    const auto word = [](std::string_view text) {
        return text == None ? std::optional<std::string>() : std::optional<std::string>(Lowered(text));
    };
    switch (column) {
    case 0:                                                   // Number
    case 10: return {.Number = record, .Word = std::nullopt}; // Electron configuration
    case 1: return {.Number = std::nullopt, .Word = word(element.Symbol)};
    case 2: return {.Number = std::nullopt, .Word = word(element.Name)};
    case 3: return {.Number = NumberIn(element.AtomicWeight), .Word = std::nullopt};
    case 4:
    case 6: return {.Number = Kelvin(element.MeltingPointK), .Word = std::nullopt}; // °C orders as K
    case 5:
    case 7: return {.Number = Kelvin(element.BoilingPointK), .Word = std::nullopt};
    case 8: return {.Number = NumberIn(element.Density), .Word = std::nullopt};
    case 9:
        return {.Number = NumberIn(element.Valence.substr(0, element.Valence.find(','))), .Word = std::nullopt};
    case 11: {
        const SoakState state = StateOf(record, kelvin);
        if (state == SoakState::None)
            return {};
        return {.Number = static_cast<double>(state), .Word = std::nullopt};
    }
    default: return {};
    }
}

} // namespace

namespace {

// A value text without its markers (a gas's dagger, an estimate's tilde,
// the brackets of an isotope's weight), and whether it is a gas's.
struct BareNumber {
    std::string_view Text;
    bool Gas = false;
};

BareNumber Bare(std::string_view text)
{
    text = Trimmed(text);
    const bool gas = text.ends_with(Gas);
    if (gas)
        text.remove_suffix(Gas.size());
    if (text.ends_with(Estimate))
        text.remove_suffix(Estimate.size());
    if (text.size() >= 2 && text.front() == '(' && text.back() == ')')
        text = text.substr(1, text.size() - 2);
    return {text, gas};
}

} // namespace

std::optional<double> NumberIn(std::string_view text)
{
    const auto [bare, gas] = Bare(text);
    text = bare;
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size())
        return std::nullopt;
    return gas ? value / LitresPerCubicCentimetre : value;
}

SoakState StateOf(int element, double kelvin)
{
    const catalogue::ElementRecord record = catalogue::ElementAt(element);
    const std::optional<double> melting = Kelvin(record.MeltingPointK);
    const std::optional<double> boiling = Kelvin(record.BoilingPointK);
    if (boiling && kelvin >= *boiling)
        return SoakState::Gas;
    if (melting && kelvin < *melting)
        return SoakState::Solid;
    if (melting && boiling)
        return SoakState::Liquid;
    return SoakState::None;
}

std::string HundredthsText(long long hundredths)
{
    const bool negative = hundredths < 0;
    const long long magnitude = negative ? -hundredths : hundredths;
    std::string text = (negative ? "-" : "") + Number(magnitude / 100);
    if (const long long fraction = magnitude % 100; fraction != 0) {
        text += '.';
        text += static_cast<char>('0' + fraction / 10);
        if (fraction % 10 != 0)
            text += static_cast<char>('0' + fraction % 10);
    }
    return text;
}

std::string FifteenDigits(double value)
{
    if (value == 0)
        return "0";
    // "-d.dddddddddddddde-ddd": the 15 significant digits and the exponent.
    std::array<char, 40> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                       std::chars_format::scientific, SignificantDigits - 1);
    const std::string_view scientific(buffer.data(), static_cast<std::size_t>(written.ptr - buffer.data()));
    const std::size_t e = scientific.find('e');
    std::string digits;
    for (const char c : scientific.substr(0, e))
        if (c >= '0' && c <= '9')
            digits += c;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    std::string_view exponentText = scientific.substr(e + 1);
    if (exponentText.front() == '+')
        exponentText.remove_prefix(1);
    int exponent = 0;
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    std::string text;
    if (exponent < 0) {
        text = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else {
        const auto whole = static_cast<std::size_t>(exponent) + 1;
        text = digits.size() <= whole ? digits + std::string(whole - digits.size(), '0')
                                      : digits.substr(0, whole) + "." + digits.substr(whole);
    }
    return (value < 0 ? "-" : "") + text;
}

double HeldKelvin(long long hundredths, bool celsius)
{
    const double value = static_cast<double>(hundredths) / 100;
    if (!celsius)
        return value;
    const std::string written = FifteenDigits(value + CelsiusOffset);
    double held = 0;
    std::from_chars(written.data(), written.data() + written.size(), held);
    return held;
}

// The kelvin text less 273.16, worked in whole units of its last decimal
// place (at least hundredths), so that 267 K is -6.16 and not the binary
// difference -6.16000000000003.
std::string CelsiusOf(const std::string& kelvinText)
{
    const std::size_t point = kelvinText.find('.');
    const std::string whole = kelvinText.substr(0, point);
    std::string fraction = point == std::string::npos ? "" : kelvinText.substr(point + 1);
    fraction.resize(std::max<std::size_t>(fraction.size(), 2), '0');
    long long units = 0;
    std::from_chars(whole.data(), whole.data() + whole.size(), units);
    long long scale = 1;
    long long part = 0;
    for (const char digit : fraction) {
        scale *= 10;
        part = part * 10 + (digit - '0');
    }
    const long long celsius = units * scale + part - 27316 * (scale / 100);
    const long long magnitude = celsius < 0 ? -celsius : celsius;
    std::string decimals = std::to_string(magnitude % scale);
    decimals.insert(0, fraction.size() - decimals.size(), '0');
    while (!decimals.empty() && decimals.back() == '0') decimals.pop_back();
    return (celsius < 0 ? "-" : "") + std::to_string(magnitude / scale) + (decimals.empty() ? "" : "." + decimals);
}

std::string CountsLine(double kelvin)
{
    std::array<int, 4> counts{};
    for (int element = 1; element <= catalogue::ElementCount; ++element)
        ++counts[static_cast<std::size_t>(StateOf(element, kelvin))];
    return "At " + FifteenDigits(kelvin) + " K (" + CelsiusOf(FifteenDigits(kelvin)) +
           " \u00B0C): " + Number(counts[0]) + " solid, " + Number(counts[1]) + " liquid, " + Number(counts[2]) +
           " gas, " + Number(counts[3]) + " without data";
}

std::vector<bool> KeptRecords(std::string_view filter, double kelvin)
{
    const std::string text = Lowered(Trimmed(filter));
    std::vector<bool> kept(catalogue::ElementCount + 1, false);
    constexpr std::array<std::pair<std::string_view, SoakState>, 4> stateWords{
        {{"solid", SoakState::Solid},
         {"liquid", SoakState::Liquid},
         {"gas", SoakState::Gas},
         {"without data", SoakState::None}}};
    for (const auto& [word, state] : stateWords) {
        if (text != word)
            continue;
        for (int record = 1; record <= catalogue::ElementCount; ++record)
            kept[static_cast<std::size_t>(record)] = StateOf(record, kelvin) == state;
        return kept;
    }
    for (int record = 1; record <= catalogue::ElementCount; ++record) {
        const catalogue::ElementRecord element = catalogue::ElementAt(record);
        const std::string name = Lowered(element.Name);
        kept[static_cast<std::size_t>(record)] =
            text.empty() || (element.Symbol != None && Lowered(element.Symbol) == text) ||
            text == Number(record) || (element.Name != None && name.starts_with(text));
    }
    return kept;
}

std::vector<int> SortedRecords(std::size_t column, bool descending, double kelvin)
{
    std::vector<int> records(catalogue::ElementCount);
    std::iota(records.begin(), records.end(), 1);
    std::vector<SortKey> keys(records.size() + 1);
    for (int record : records) keys[static_cast<std::size_t>(record)] = KeyOf(record, column, kelvin);
    std::stable_sort(records.begin(), records.end(), [&keys, descending](int a, int b) {
        const SortKey& ka = keys[static_cast<std::size_t>(a)];
        const SortKey& kb = keys[static_cast<std::size_t>(b)];
        if (ka.Present() != kb.Present())
            return ka.Present();
        if (!ka.Present())
            return false;
        const bool less = ka.Number ? *ka.Number < *kb.Number : *ka.Word < *kb.Word;
        const bool greater = ka.Number ? *kb.Number < *ka.Number : *kb.Word < *ka.Word;
        return descending ? greater : less;
    });
    return records;
}

std::optional<double> ColouringValue(int element, int colouring)
{
    const catalogue::ElementRecord record = catalogue::ElementAt(element);
    switch (colouring) {
    case 2: return NumberIn(record.AtomicWeight);
    case 3: return NumberIn(record.Density);
    case 4: return Kelvin(record.MeltingPointK);
    case 5: return Kelvin(record.BoilingPointK);
    default: return std::nullopt;
    }
}

namespace {

// A value's number as the key writes it: the catalogue's text without its
// markers, a gas's density (grams per litre) with its decimal point moved
// three places to the left, "0.0899" to "0.0000899".
std::string NumberShown(std::string_view text)
{
    const auto [bare, gas] = Bare(text);
    text = bare;
    if (!gas)
        return std::string(text);
    const std::size_t point = std::min(text.find('.'), text.size());
    const std::string digits =
        std::string(text.substr(0, point)) + std::string(point < text.size() ? text.substr(point + 1) : "");
    // The digits before the point once it is three places further left.
    const auto whole = static_cast<long long>(point) - 3;
    if (whole > 0)
        return digits.substr(0, static_cast<std::size_t>(whole)) + "." +
               digits.substr(static_cast<std::size_t>(whole));
    return "0." + std::string(static_cast<std::size_t>(-whole), '0') + digits;
}

} // namespace

std::string PropertyLegendTip(int colouring, std::size_t place)
{
    constexpr std::array<std::string_view, 4> names{"atomic weight", "density", "melting point", "boiling point"};
    constexpr std::array<std::string_view, 4> units{"u", "g/cc", "K", "K"};
    const auto index = static_cast<std::size_t>(colouring - 2);
    const std::string name(names[index]);
    if (place == 4)
        return "Colour of elements with no " + name + " given";
    if (place != 0 && place != 3)
        return {};
    // The lowest or highest value, the lower atomic number on a tie.
    int end = 0;
    for (int element = 1; element <= catalogue::ElementCount; ++element) {
        const std::optional<double> value = ColouringValue(element, colouring);
        const std::optional<double> best = end == 0 ? std::nullopt : ColouringValue(end, colouring);
        if (value && (!best || (place == 0 ? *value < *best : *value > *best)))
            end = element;
    }
    const catalogue::ElementRecord record = catalogue::ElementAt(end);
    const std::string_view text = colouring == 2   ? record.AtomicWeight
                                  : colouring == 3 ? record.Density
                                  : colouring == 4 ? record.MeltingPointK
                                                   : record.BoilingPointK;
    const std::string who = record.Symbol == None ? "element " + Number(end) : std::string(record.Symbol);
    return "Colour of the " + std::string(place == 0 ? "lowest " : "highest ") + name + ", " + NumberShown(text) +
           " " + std::string(units[index]) + " (" + who + ")";
}

std::string SuggestedChartName(int element)
{
    if (element == 0)
        return "karvelo.pdf";
    const std::string_view symbol = catalogue::ElementAt(element).Symbol;
    return "karvelo-" + (symbol == None ? Number(element) : Lowered(symbol)) + ".pdf";
}

} // namespace karvelo::soak
