// SPDX-License-Identifier: MIT
#pragma once

// Comparing typed text with the catalogue's texts: ASCII letters fold case,
// any other character must match exactly, and blanks around a typed text
// can be left out.

#include <cstddef>
#include <string_view>

namespace karvelo::catalogue {

constexpr char FoldCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

constexpr bool SameIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (FoldCase(a[i]) != FoldCase(b[i]))
            return false;
    return true;
}

constexpr bool StartsIgnoringCase(std::string_view text, std::string_view start)
{
    return text.size() >= start.size() && SameIgnoringCase(text.substr(0, start.size()), start);
}

static_assert(SameIgnoringCase("fE", "Fe") && !SameIgnoringCase("Fe", "F"));
static_assert(StartsIgnoringCase("Iron", "iRO") && !StartsIgnoringCase("Ir", "iro"));

// A blank: a space or a tab.
constexpr bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The text without the blanks before and after it.
constexpr std::string_view TrimmedBlanks(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

static_assert(TrimmedBlanks(" \tFe \t") == "Fe" && TrimmedBlanks("  ").empty());

} // namespace karvelo::catalogue
