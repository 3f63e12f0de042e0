// SPDX-License-Identifier: MIT
#include "ElementTable.h"

#include <algorithm>
#include <cstddef>
#include <numeric>

#include "ChartView.h"
#include "Decimal.h"
#include "ElementCatalog.h"
#include "Html.h"
#include "Joined.h"
#include "Notation.h"
#include "OutputWords.h"
#include "Selection.h"
#include "TextMatch.h"

namespace karvelo::display {
namespace {

using catalogue::ElementAt;
using catalogue::ElementCount;
using catalogue::EstimateMarker;
using catalogue::FoldCase;
using catalogue::IsDigit;
using catalogue::NoValue;
using catalogue::SameIgnoringCase;
using catalogue::StartsIgnoringCase;
using catalogue::TrimmedBlanks;

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view CsvLineEnd = "\r\n";

// The superscript forms of the digits 0 to 9, UTF-8.
constexpr std::array<std::string_view, 10> SuperscriptDigits = {
    "\u2070", "\u00B9", "\u00B2", "\u00B3", "\u2074", "\u2075", "\u2076", "\u2077", "\u2078", "\u2079",
};

bool IsRecord(int record) { return record >= 1 && record <= ElementCount; }

std::string Superscript(std::string_view digits)
{
    std::string raised;
    for (char c : digits) {
        if (IsDigit(c))
            raised += SuperscriptDigits.at(static_cast<std::size_t>(c - '0'));
        else
            raised += c;
    }
    return raised;
}

// The occupied subshells in the catalogue's order, each with its count
// raised, separated by one blank.
std::string ConfigurationCell(const catalogue::ElectronConfiguration& configuration)
{
    std::string text;
    for (const catalogue::ShellEntry& entry : configuration) {
        if (entry.IsEmpty())
            continue;
        if (!text.empty())
            text += ' ';
        text.append(entry.Subshell).append(Superscript(entry.Electrons));
    }
    return text;
}

// A Celsius text without its marker: "" (none), or a number with an
// optional leading "-".
std::optional<double> SignedNumber(std::string_view text)
{
    const bool negative = text.size() > 1 && text.front() == '-';
    if (negative)
        text.remove_prefix(1);
    const std::optional<double> magnitude = TextToDouble(text);
    if (!magnitude)
        return std::nullopt;
    return negative ? -*magnitude : *magnitude;
}

std::string Lowered(std::string_view text)
{
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(), FoldCase);
    return lowered;
}

// A name or symbol as it is sorted: its letters folded; none for "-".
std::optional<std::string> WordKey(std::string_view word)
{
    if (word == NoValue)
        return std::nullopt;
    return Lowered(word);
}

// A state as it is sorted: solid, liquid, gas; none for no state.
std::optional<int> StateKey(int record, double kelvin)
{
    const State state = StateAt(record, kelvin);
    return state == State::None ? std::nullopt : std::optional<int>(static_cast<int>(state));
}

// The first number of a valence ("2" of "2, 3"); none for "-".
std::optional<double> FirstValence(std::string_view valence)
{
    return TextToDouble(valence.substr(0, valence.find(',')));
}

// Rows ordered by their keys, the rows without one last in both orders and
// ties by record number.
template <typename Key>
bool KeySortsBefore(const std::optional<Key>& a, const std::optional<Key>& b, bool ascending, int recordA,
                    int recordB)
{
    if (a.has_value() != b.has_value())
        return a.has_value();
    if (a && *a < *b)
        return ascending;
    if (a && *b < *a)
        return !ascending;
    return recordA < recordB;
}

std::string PlotEnd(Property property, ElementNumber element)
{
    std::string end = NumberText(property, element);
    if (FactsOf(property).UnitOnPlot)
        end.append(" ").append(FactsOf(property).Unit);
    return end.append(" (").append(ElementInSentence(element)).append(")");
}

std::string CsvField(std::string_view text)
{
    if (text.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(text);
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted += '"';
}

// The fields of a table line: the headings, or the cells of one record.
// The CSV adds each numeric column's number after it.
std::vector<std::string> Fields(std::optional<int> record, bool withNumbers, double stateKelvin)
{
    std::vector<std::string> fields;
    for (TableColumn column : AllTableColumns) {
        fields.push_back(record ? CellText(*record, column, stateKelvin) : ColumnHeading(column, stateKelvin));
        if (withNumbers && IsNumericColumn(column))
            fields.push_back(record ? CellNumberText(*record, column)
                                    : Joined({ColumnHeading(column, stateKelvin), " value"}));
    }
    return fields;
}

} // namespace

std::string ColumnHeading(TableColumn column, double stateKelvin)
{
    switch (column) {
    case TableColumn::Number: return "Number";
    case TableColumn::Symbol: return "Symbol";
    case TableColumn::Name: return "Name";
    case TableColumn::AtomicWeight: return "Atomic weight";
    case TableColumn::MeltingPointKelvin: return "Melting point (K)";
    case TableColumn::BoilingPointKelvin: return "Boiling point (K)";
    case TableColumn::MeltingPointCelsius: return "Melting point (\u00B0C)";
    case TableColumn::BoilingPointCelsius: return "Boiling point (\u00B0C)";
    case TableColumn::Density: return "Density";
    case TableColumn::Valence: return "Valence";
    case TableColumn::Configuration: return "Electron configuration";
    case TableColumn::State: return Joined({"State at ", KelvinText(stateKelvin), " K"});
    }
    return {};
}

bool IsNumericColumn(TableColumn column)
{
    return column == TableColumn::Number || column == TableColumn::MeltingPointCelsius ||
           column == TableColumn::BoilingPointCelsius || PropertyInColumn(column).has_value();
}

std::string CellText(int record, TableColumn column, double stateKelvin)
{
    if (!IsRecord(record))
        return {};
    const catalogue::ElementRecord element = ElementAt(record);
    switch (column) {
    case TableColumn::Number: return std::string(element.AtomicNumber);
    case TableColumn::Symbol: return std::string(element.Symbol);
    case TableColumn::Name: return std::string(element.Name);
    case TableColumn::AtomicWeight: return std::string(element.AtomicWeight);
    case TableColumn::MeltingPointKelvin: return std::string(element.MeltingPointK);
    case TableColumn::BoilingPointKelvin: return std::string(element.BoilingPointK);
    case TableColumn::MeltingPointCelsius: return ExactCelsiusText(element.MeltingPointK);
    case TableColumn::BoilingPointCelsius: return ExactCelsiusText(element.BoilingPointK);
    case TableColumn::Density: return std::string(element.Density);
    case TableColumn::Valence: return std::string(element.Valence);
    case TableColumn::Configuration: return ConfigurationCell(element.Configuration);
    case TableColumn::State: {
        const State state = StateAt(record, stateKelvin);
        return std::string(state == State::None ? NoValue : StateWord(state));
    }
    }
    return {};
}

std::optional<double> CellNumber(int record, TableColumn column)
{
    if (const std::optional<Property> property = PropertyInColumn(column)) {
        const std::optional<ElementNumber> element = ElementNumber::Of(record);
        return element ? PropertyValue(*element, *property) : std::nullopt;
    }
    if (!IsNumericColumn(column))
        return std::nullopt;
    return SignedNumber(CellNumberText(record, column));
}

std::string CellNumberText(int record, TableColumn column)
{
    if (const std::optional<Property> property = PropertyInColumn(column)) {
        const std::optional<ElementNumber> element = ElementNumber::Of(record);
        return element ? NumberText(*property, *element) : std::string();
    }
    if (!IsNumericColumn(column))
        return {};
    std::string text = CellText(record, column);
    if (!text.empty() && text.back() == EstimateMarker)
        text.pop_back();
    return text == NoValue ? std::string() : text;
}

bool SortsBefore(int a, int b, TableColumn column, bool ascending, double stateKelvin)
{
    switch (column) {
    case TableColumn::Number:
    case TableColumn::Configuration:
        return KeySortsBefore(std::optional<int>(a), std::optional<int>(b), ascending, a, b);
    case TableColumn::Symbol:
    case TableColumn::Name:
        return KeySortsBefore(WordKey(CellText(a, column)), WordKey(CellText(b, column)), ascending, a, b);
    case TableColumn::Valence:
        return KeySortsBefore(FirstValence(CellText(a, column)), FirstValence(CellText(b, column)), ascending, a,
                              b);
    case TableColumn::State:
        return KeySortsBefore(StateKey(a, stateKelvin), StateKey(b, stateKelvin), ascending, a, b);
    case TableColumn::AtomicWeight:
    case TableColumn::MeltingPointKelvin:
    case TableColumn::BoilingPointKelvin:
    case TableColumn::MeltingPointCelsius:
    case TableColumn::BoilingPointCelsius:
    case TableColumn::Density: break;
    }
    return KeySortsBefore(CellNumber(a, column), CellNumber(b, column), ascending, a, b);
}

std::vector<int> SortedRecords(TableColumn column, bool ascending, double stateKelvin)
{
    std::vector<int> records(ElementCount);
    std::iota(records.begin(), records.end(), 1);
    std::stable_sort(records.begin(), records.end(), [column, ascending, stateKelvin](int a, int b) {
        return SortsBefore(a, b, column, ascending, stateKelvin);
    });
    return records;
}

bool KeepsRow(int record, std::string_view filter, double stateKelvin)
{
    if (!IsRecord(record))
        return false;
    if (const std::optional<State> state = StateNamed(filter))
        return StateAt(record, stateKelvin) == *state;
    const std::string_view text = TrimmedBlanks(filter);
    if (text.empty())
        return true;
    const catalogue::ElementRecord element = ElementAt(record);
    return (element.Symbol != NoValue && SameIgnoringCase(element.Symbol, text)) || text == Decimal(record) ||
           (element.Name != NoValue && StartsIgnoringCase(element.Name, text));
}

std::string RowsAsText(std::span<const int> records, double stateKelvin)
{
    const auto line = [](const std::vector<std::string>& fields) {
        std::string text;
        for (const std::string& field : fields) text.append(text.empty() ? "" : "\t").append(field);
        return text += '\n';
    };
    std::string text = line(Fields(std::nullopt, false, stateKelvin));
    for (int record : records) text += line(Fields(record, false, stateKelvin));
    return text;
}

std::string RowsAsHtml(std::span<const int> records, double stateKelvin)
{
    const auto row = [](const std::vector<std::string>& fields, std::string_view tag) {
        std::string html = "<tr>";
        for (const std::string& field : fields)
            html.append("<")
                .append(tag)
                .append(">")
                .append(EscapedHtml(field))
                .append("</")
                .append(tag)
                .append(">");
        return html += "</tr>\n";
    };
    std::string html = "<meta charset=\"utf-8\">\n<table>\n";
    html += row(Fields(std::nullopt, false, stateKelvin), "th");
    for (int record : records) html += row(Fields(record, false, stateKelvin), "td");
    return html += "</table>\n";
}

std::string RowsAsCsv(std::span<const int> records, double stateKelvin)
{
    const auto line = [](const std::vector<std::string>& fields) {
        std::string text;
        for (std::size_t i = 0; i < fields.size(); ++i) text.append(i == 0 ? "" : ",").append(CsvField(fields[i]));
        return text.append(CsvLineEnd);
    };
    std::string csv(ByteOrderMark);
    csv += line(Fields(std::nullopt, true, stateKelvin));
    for (int record : records) csv += line(Fields(record, true, stateKelvin));
    return csv;
}

std::vector<PlotPoint> PlotPoints(Property property)
{
    std::vector<PlotPoint> points;
    for (const ElementNumber element : catalogue::AllElements())
        if (const std::optional<double> value = PropertyValue(element, property))
            points.push_back({element, *value, IsEstimate(element, property)});
    return points;
}

std::string PlotDescription(Property property)
{
    const PropertyScale& scale = ScaleOf(property);
    return Joined({FactsOf(property).Name, " against atomic number: from ", PlotEnd(property, scale.LowestElement),
                   " to ", PlotEnd(property, scale.HighestElement)});
}

} // namespace karvelo::display
