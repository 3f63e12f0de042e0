// SPDX-License-Identifier: MIT
#include "ChartFile.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include "Decimal.h"
#include "ElementCatalog.h"
#include "Notation.h"

namespace karvelo::display {

namespace {

constexpr std::string_view BaseName = "karvelo";

char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool EndsWithAnyCase(std::string_view text, std::string_view suffix)
{
    return text.size() >= suffix.size() &&
           std::equal(suffix.begin(), suffix.end(), text.end() - static_cast<std::ptrdiff_t>(suffix.size()),
                      [](char a, char b) { return Lower(a) == Lower(b); });
}

} // namespace

std::string SuggestedChartName(int element)
{
    std::string name(BaseName);
    if (element >= 1 && element <= catalogue::ElementCount) {
        const std::string_view symbol = catalogue::ElementAt(element).Symbol;
        name += '-';
        if (symbol == catalogue::NoValue)
            name += Decimal(element);
        else
            std::transform(symbol.begin(), symbol.end(), std::back_inserter(name), Lower);
    }
    return name.append(ChartFileTypes.front().Suffix);
}

ChosenFile ChosenChartFile(std::string_view typed, std::string_view filter)
{
    for (const ChartFileType& type : ChartFileTypes)
        if (EndsWithAnyCase(typed, type.Suffix))
            return {std::string(typed), type.Format};
    const auto* chosen = std::find_if(ChartFileTypes.begin(), ChartFileTypes.end(),
                                      [filter](const ChartFileType& type) { return type.Filter == filter; });
    const ChartFileType& type = chosen == ChartFileTypes.end() ? ChartFileTypes.front() : *chosen;
    return {std::string(typed).append(type.Suffix), type.Format};
}

} // namespace karvelo::display
