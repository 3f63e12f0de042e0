// SPDX-License-Identifier: MIT
#pragma once

// Every element in one table: the texts of its cells, the order of its rows
// sorted by any column, the filter, and the table as text to copy, as CSV
// and as a plot's description. Rows are records 1 to 118; a row is named
// by its record number throughout (record 113 shows "-" as its number but
// keeps its place). The last column holds each element's state at a
// temperature, stateKelvin, which the functions that show it take: 298 K
// unless given. Nothing here knows of Qt.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ChartView.h"
#include "PropertyFacts.h"
#include "TableColumn.h"

namespace karvelo::display {

// "Number", "Symbol", "Name", "Atomic weight", "Melting point (K)",
// "Boiling point (K)", "Melting point (\u00B0C)", "Boiling point (\u00B0C)",
// "Density", "Valence", "Electron configuration", and the state's with its
// temperature as the View window writes it: "State at 298 K",
// "State at 1726.84 K".
std::string ColumnHeading(TableColumn column, double stateKelvin = StartKelvin);

// Whether the column holds numbers (Number, the weight, the four
// temperatures, the density): each is followed in the CSV by a column of
// its number alone.
bool IsNumericColumn(TableColumn column);

// The cell's text: the catalogue's text for the field, markers kept ("~",
// "\u2020", brackets, "-"); the Celsius columns the exact decimal
// difference of the kelvin texts and 273.16, a "~" kept ("1535.84",
// "-7.26", "3826.84~", "-"; ExactCelsiusText); the configuration as the
// frame shows it, its counts raised as Unicode superscripts
// ("1s\u00B2 2s\u00B2 2p\u2076 ..."); the state at stateKelvin, "solid",
// "liquid", "gas" or "-" (StateAt). Record outside 1 to 118: "".
std::string CellText(int record, TableColumn column, double stateKelvin = StartKelvin);

// The cell's number as it is compared: an estimate or a bracketed weight
// reads as its number, a "\u2020" density in g/cc (divided by 1000); none
// for "-" and for a column that holds no numbers.
std::optional<double> CellNumber(int record, TableColumn column);

// The cell's number alone as the CSV writes it: the text's digits without
// markers, a "\u2020" density with its decimal point moved three places in
// the text ("0.0899\u2020" → "0.0000899", never a binary rounding); empty
// for "-".
std::string CellNumberText(int record, TableColumn column);

// Whether record a's row comes before record b's, sorted by the column in
// the order (ascending or not): numbers by value, "-" last in both orders;
// names and symbols alphabetically, ignoring case; the Number column and
// the configurations by record number; valences by their first number;
// states solid, liquid, gas, and "-" last in both orders; ties by record
// number, ascending in both orders.
bool SortsBefore(int a, int b, TableColumn column, bool ascending, double stateKelvin = StartKelvin);

// The records sorted so, all 118 of them.
std::vector<int> SortedRecords(TableColumn column, bool ascending, double stateKelvin = StartKelvin);

// Whether the row stays under the filter text. A text that names a state as
// the counts line does ("solid", "liquid", "gas", "without data"; StateNamed)
// keeps the rows in that state at stateKelvin. Any other: the row's symbol
// or record number equals the text, or its name begins with it, ignoring
// case and the blanks around the text. The empty text keeps every row.
bool KeepsRow(int record, std::string_view filter, double stateKelvin = StartKelvin);

// The rows, in the order given, with the headings: tab-separated lines, each
// ending in "\n"; and an HTML table with a header row (<th>) and the cells
// escaped.
std::string RowsAsText(std::span<const int> records, double stateKelvin = StartKelvin);
std::string RowsAsHtml(std::span<const int> records, double stateKelvin = StartKelvin);

// The rows as CSV (RFC 4180): UTF-8 with a byte-order mark, one header row,
// CRLF line ends, fields quoted when they hold a comma, a quotation mark or
// a line end. Each column as shown; each numeric column followed by
// "<heading> value" holding CellNumberText.
std::string RowsAsCsv(std::span<const int> records, double stateKelvin = StartKelvin);

// One point per element with a value: the element, its value (as
// CellNumber) and whether the value is an estimate ("~").
struct PlotPoint {
    ElementNumber Element = 1; // every point is made with its element
    double Value = 0;
    bool Estimate = false;
};
std::vector<PlotPoint> PlotPoints(Property property);

// "Melting point against atomic number: from 0.95 K (helium) to 4100 K
// (carbon)"; density in g/cc, weight without a unit.
std::string PlotDescription(Property property);

} // namespace karvelo::display
