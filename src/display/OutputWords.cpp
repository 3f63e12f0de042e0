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

} // namespace karvelo::display
