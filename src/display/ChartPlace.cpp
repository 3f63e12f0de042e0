// SPDX-License-Identifier: MIT
#include "ChartPlace.h"

#include "Decimal.h"
#include "Joined.h"

namespace karvelo::display {

namespace {

// Every element has exactly one cell, and no two share one.
constexpr bool EveryElementInOneCell()
{
    constexpr int elements = 118;
    for (int a = 1; a <= elements; ++a) {
        int runs = 0;
        for (const detail::CellRun& run : detail::CellRuns)
            runs += a >= run.FirstElement && a <= run.LastElement ? 1 : 0;
        if (runs != 1 || CellOf(a).Column < 1 || CellOf(a).Column > ColumnCount)
            return false;
        for (int b = a + 1; b <= elements; ++b)
            if (CellOf(a).Row == CellOf(b).Row && CellOf(a).Column == CellOf(b).Column)
                return false;
    }
    return true;
}
static_assert(EveryElementInOneCell());
static_assert(CellOf(26).Row == ChartRow::Period4 && CellOf(26).Column == 8 && ColumnHeading(8) == "VIIIA");
static_assert(PeriodOf(58) == 6 && PeriodOf(103) == 7 && PeriodOf(119) == 0);

// The Roman numeral a heading starts with, I and V only, as the headings
// write them; the rest of the heading stays in rest.
int RomanValue(std::string_view heading, std::string_view& rest)
{
    int value = 0;
    int previous = 0;
    std::size_t i = 0;
    for (; i < heading.size() && (heading[i] == 'I' || heading[i] == 'V'); ++i) {
        const int digit = heading[i] == 'V' ? 5 : 1;
        // A smaller numeral before a larger one is taken away: IV is 4.
        value += digit > previous && previous != 0 ? digit - 2 * previous : digit;
        previous = digit;
    }
    rest = heading.substr(i);
    return value;
}

} // namespace

std::string SpokenHeading(std::string_view heading)
{
    std::string_view letter;
    const int number = RomanValue(heading, letter);
    std::string spoken = Joined({"group ", Decimal(number)});
    if (!letter.empty())
        spoken.append(" ").append(letter);
    return spoken;
}

std::string SpokenPlace(catalogue::ElementNumber element)
{
    const ChartCell cell = CellOf(element.Value());
    const std::string period = Decimal(PeriodOf(element.Value()));
    switch (cell.Row) {
    case ChartRow::LanthanideRow: return Joined({"period ", period, ", lanthanide"});
    case ChartRow::ActinideRow: return Joined({"period ", period, ", actinide"});
    default: return Joined({"period ", period, ", ", SpokenHeading(ColumnHeading(cell.Column))});
    }
}

} // namespace karvelo::display
