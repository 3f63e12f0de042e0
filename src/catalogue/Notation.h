// SPDX-License-Identifier: MIT
#pragma once

// The notation of the catalogue's texts: the markers a value may carry and
// the form of its numbers. Shared by the catalogue, which checks its own
// table against it at compile time, and by the selection, which reads the
// kelvin texts back.

#include <algorithm>
#include <array>
#include <string_view>

namespace karvelo::catalogue {

// "-" alone: the value is not known.
inline constexpr std::string_view NoValue = "-";
// Last character of a kelvin or density text: the value is an estimate.
inline constexpr char EstimateMarker = '~';
// Last character of a density: a gas, in grams per litre (U+2020, UTF-8).
inline constexpr std::string_view GasMarker = "\u2020";

// The three elements of which nothing is known, not even the number their
// record shows.
inline constexpr std::array<int, 3> NotYetKnownElements = {113, 115, 117};

constexpr bool IsNotYetKnown(int atomicNumber)
{
    return std::ranges::any_of(NotYetKnownElements,
                               [atomicNumber](int element) { return element == atomicNumber; });
}

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// One or more digits, optionally "." and one or more digits: the numbers of
// the catalogue, without sign, exponent or grouping.
constexpr bool IsNumberText(std::string_view text)
{
    std::size_t i = 0;
    const auto skipDigits = [&] {
        const std::size_t start = i;
        while (i < text.size() && IsDigit(text[i])) ++i;
        return i > start;
    };
    if (!skipDigits())
        return false;
    if (i == text.size())
        return true;
    if (text[i] != '.')
        return false;
    ++i;
    return skipDigits() && i == text.size();
}

constexpr bool EndsWith(std::string_view text, std::string_view end)
{
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// A kelvin text: "-", or a number with an optional final estimate marker.
constexpr bool IsKelvinText(std::string_view text)
{
    if (text == NoValue)
        return true;
    if (!text.empty() && text.back() == EstimateMarker)
        text.remove_suffix(1);
    return IsNumberText(text);
}

// A density: "-", or a number with an optional final estimate or gas marker.
constexpr bool IsDensityText(std::string_view text)
{
    if (EndsWith(text, GasMarker))
        return IsNumberText(text.substr(0, text.size() - GasMarker.size()));
    return IsKelvinText(text);
}

} // namespace karvelo::catalogue
