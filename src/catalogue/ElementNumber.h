// SPDX-License-Identifier: MIT
#pragma once

// An atomic number that names an element of the catalogue, 1 to 118. Written
// as a constant, a number that is no element (0, 119) fails to compile;
// numbers computed at run time go through Of(), which refuses them. "No
// element" is std::optional<ElementNumber>, never 0.

#include <array>
#include <cstddef>
#include <optional>
#include <utility>

#include "ElementCatalog.h"

namespace karvelo::catalogue {

class ElementNumber {
public:
    // NOLINTNEXTLINE(google-explicit-constructor): written as a plain number
    consteval ElementNumber(int number) : value_(number)
    {
        if (number < 1 || number > ElementCount)
            throw "no element has this atomic number";
    }

    static constexpr std::optional<ElementNumber> Of(int number)
    {
        if (number < 1 || number > ElementCount)
            return std::nullopt;
        return ElementNumber(Checked{}, number);
    }

    // 1 to 118 in order.
    static constexpr std::array<ElementNumber, ElementCount> All()
    {
        return []<std::size_t... Index>(std::index_sequence<Index...>)
        {
            return std::array{ElementNumber(Checked{}, static_cast<int>(Index) + 1)...};
        }
        (std::make_index_sequence<ElementCount>());
    }

    constexpr int Value() const { return value_; }
    // The element's place in a table of all 118, 0 to 117.
    constexpr std::size_t Index() const { return static_cast<std::size_t>(value_ - 1); }
    friend constexpr bool operator==(ElementNumber, ElementNumber) = default;
    // In the order of the atomic numbers.
    friend constexpr bool operator<(ElementNumber a, ElementNumber b) { return a.value_ < b.value_; }

private:
    struct Checked {};
    constexpr ElementNumber(Checked /*unused*/, int number) : value_(number) {}
    int value_;
};

// Every element, 1 to 118.
constexpr std::array<ElementNumber, ElementCount> AllElements() { return ElementNumber::All(); }

// The record of the element.
inline ElementRecord RecordOf(ElementNumber element) noexcept { return ElementAt(element.Value()); }

} // namespace karvelo::catalogue
