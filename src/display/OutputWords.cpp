// SPDX-License-Identifier: MIT
#include "OutputWords.h"

#include "Decimal.h"
#include "Joined.h"
#include "Notation.h"

namespace karvelo::display {

std::string ElementName(catalogue::ElementNumber element)
{
    const std::string_view name = catalogue::RecordOf(element).Name;
    return name != catalogue::NoValue ? std::string(name) : Joined({"Element ", Decimal(element.Value())});
}

std::string ElementInSentence(catalogue::ElementNumber element)
{
    std::string name = ElementName(element);
    if (!name.empty() && name.front() >= 'A' && name.front() <= 'Z')
        name.front() = static_cast<char>(name.front() - 'A' + 'a');
    return name;
}

std::string CopiedWords(catalogue::ElementNumber element) { return CopiedWords(ElementName(element)); }

std::string CopiedWords(std::string_view what) { return Joined({"Copied ", what}); }

std::string SavedWords(std::string_view fileName) { return Joined({"Saved ", fileName}); }

std::string RowsWords(std::span<const catalogue::ElementNumber> rows)
{
    if (rows.empty())
        return "No rows";
    std::string words = Joined({Decimal(static_cast<int>(rows.size())), rows.size() == 1 ? " row" : " rows"});
    if (rows.size() > RowsNamed)
        return words;
    const char* between = ": ";
    for (const catalogue::ElementNumber row : rows) {
        words += between;
        words += ElementName(row);
        between = ", ";
    }
    return words;
}

} // namespace karvelo::display
