// SPDX-License-Identifier: MIT
#pragma once

// Finding an element from a few typed characters, as a reader types "fe",
// "79" or "iro" to jump to an element of the chart.
//
// The text is tried in three ways, the first that finds something wins: the
// symbol equal to it, ignoring case ("fe" is Fe); the atomic number equal to
// it ("7" is nitrogen); the first element, by number, whose name starts with
// it, ignoring case ("iro" is iron). The number is the element's place in the
// catalogue, so "113" finds element 113 although its record shows "-". The
// no-value marker is neither a symbol nor a name. Only ASCII letters fold
// case; any other character must match exactly, and no record has one.

#include <optional>
#include <string_view>

#include "ElementNumber.h"

namespace karvelo::catalogue {

// The element the text finds, or nothing for a text that finds none, the
// empty text included.
std::optional<ElementNumber> FindElement(std::string_view typed) noexcept;

} // namespace karvelo::catalogue
