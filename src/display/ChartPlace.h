// SPDX-License-Identifier: MIT
#pragma once

// Where each element is in the chart: its row (one of the seven periods
// or one of the two f-block rows below them) and its column (1 to 18), the
// heading over each column, and that place in the words a speech
// synthesizer says well ("period 4, group 8 A").
//
// The rows and columns come from the chart's cell rules, which the element
// grid also places its buttons by; this knows nothing of positions on the
// screen.

#include <string>
#include <string_view>

#include "ElementNumber.h"

namespace karvelo::display {

enum class ChartRow { Period1, Period2, Period3, Period4, Period5, Period6, Period7, LanthanideRow, ActinideRow };

inline constexpr int ColumnCount = 18;

struct ChartCell {
    ChartRow Row = ChartRow::Period1;
    int Column = 0; // 1 to 18; 0 for no element
};

namespace detail {

struct CellRun {
    ChartRow Row;
    int FirstElement;
    int LastElement;
    int FirstColumn;
};

// Each row's elements, run by run, from the column the run starts in.
// clang-format off
inline constexpr CellRun CellRuns[] = {
    {ChartRow::Period1, 1, 1, 1},      {ChartRow::Period1, 2, 2, 18},
    {ChartRow::Period2, 3, 4, 1},      {ChartRow::Period2, 5, 10, 13},
    {ChartRow::Period3, 11, 12, 1},    {ChartRow::Period3, 13, 18, 13},
    {ChartRow::Period4, 19, 36, 1},
    {ChartRow::Period5, 37, 54, 1},
    {ChartRow::Period6, 55, 57, 1},    {ChartRow::Period6, 72, 86, 4},
    {ChartRow::Period7, 87, 89, 1},    {ChartRow::Period7, 104, 118, 4},
    {ChartRow::LanthanideRow, 58, 71, 4},
    {ChartRow::ActinideRow, 90, 103, 4},
};

// The heading over each column; columns 8 to 10 share "VIIIA".
inline constexpr std::string_view ColumnHeadings[ColumnCount] = {
    "IA", "IIA", "IIIA", "IVA", "VA", "VIA", "VIIA", "VIIIA", "VIIIA", "VIIIA",
    "IB", "IIB", "IIIB", "IVB", "VB", "VIB", "VIIB", "VIII",
};
// clang-format on

} // namespace detail

// The cell of element 1 to 118; column 0 for any other number.
constexpr ChartCell CellOf(int element)
{
    for (const detail::CellRun& run : detail::CellRuns)
        if (element >= run.FirstElement && element <= run.LastElement)
            return {run.Row, run.FirstColumn + element - run.FirstElement};
    return {};
}

// The caption over a column, 1 to 18 ("VIIIA" over 8, 9 and 10).
constexpr std::string_view ColumnHeading(int column)
{
    return column >= 1 && column <= ColumnCount ? detail::ColumnHeadings[column - 1] : std::string_view();
}

// The period an element belongs to: the f-block rows belong to periods 6
// and 7. 0 for a number that is no element.
constexpr int PeriodOf(int element)
{
    const ChartCell cell = CellOf(element);
    if (cell.Column == 0)
        return 0;
    switch (cell.Row) {
    case ChartRow::LanthanideRow: return 6;
    case ChartRow::ActinideRow: return 7;
    default: return static_cast<int>(cell.Row) + 1;
    }
}

// A column heading in words: "VIIIA" → "group 8 A", "IB" → "group 1 B",
// "VIII" → "group 8".
std::string SpokenHeading(std::string_view heading);

// "period 4, group 8 A" for iron; "period 6, lanthanide" and "period 7,
// actinide" for the f-block rows.
std::string SpokenPlace(catalogue::ElementNumber element);

} // namespace karvelo::display
