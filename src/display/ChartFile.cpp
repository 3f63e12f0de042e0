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

std::string SuggestedChartName(std::optional<catalogue::ElementNumber> element)
{
    std::string name(BaseName);
    if (element) {
        const std::string_view symbol = catalogue::RecordOf(*element).Symbol;
        name += '-';
        if (symbol == catalogue::NoValue)
            name += Decimal(element->Value());
        else
            std::transform(symbol.begin(), symbol.end(), std::back_inserter(name), Lower);
    }
    return name.append(PageFileTypes.front().Suffix);
}

ChosenFile ChosenFileOf(std::span<const FileType> types, std::string_view typed, std::string_view filter)
{
    for (const FileType& type : types)
        if (EndsWithAnyCase(typed, type.Suffix))
            return {std::string(typed), type.Format};
    const auto chosen =
        std::find_if(types.begin(), types.end(), [filter](const FileType& type) { return type.Filter == filter; });
    const FileType& type = chosen == types.end() ? types.front() : *chosen;
    return {std::string(typed).append(type.Suffix), type.Format};
}

} // namespace karvelo::display
