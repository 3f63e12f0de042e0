// SPDX-License-Identifier: MIT
#include "ElementSearch.h"

#include <charconv>
#include <system_error>

#include "ElementCatalog.h"
#include "Notation.h"
#include "TextMatch.h"

namespace karvelo::catalogue {
namespace {

// A record's symbol or name; the no-value marker means none.
constexpr bool Known(std::string_view text) { return text != NoValue; }

std::optional<int> BySymbol(std::string_view typed)
{
    for (int element = 1; element <= ElementCount; ++element) {
        const std::string_view symbol = ElementAt(element).Symbol;
        if (Known(symbol) && SameIgnoringCase(symbol, typed))
            return element;
    }
    return std::nullopt;
}

std::optional<int> ByNumber(std::string_view typed)
{
    for (char c : typed)
        if (!IsDigit(c))
            return std::nullopt;
    int number = 0;
    const char* const end = typed.data() + typed.size();
    const auto [stop, error] = std::from_chars(typed.data(), end, number);
    if (error != std::errc{} || stop != end || number < 1 || number > ElementCount)
        return std::nullopt;
    return number;
}

std::optional<int> ByName(std::string_view typed)
{
    for (int element = 1; element <= ElementCount; ++element) {
        const std::string_view name = ElementAt(element).Name;
        if (Known(name) && StartsIgnoringCase(name, typed))
            return element;
    }
    return std::nullopt;
}

} // namespace

std::optional<ElementNumber> FindElement(std::string_view typed) noexcept
{
    if (typed.empty())
        return std::nullopt;
    if (const auto element = BySymbol(typed))
        return ElementNumber::Of(*element);
    if (const auto element = ByNumber(typed))
        return ElementNumber::Of(*element);
    return ElementNumber::Of(ByName(typed).value_or(0));
}

} // namespace karvelo::catalogue
