// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace karvelo::display {

// The parts one after the other, appended into one string sized for them.
// Texts that start with a literal are put together with this rather than
// with "literal" + std::string(...): GCC 12 at -O3 inlines that operator+
// into a std::string::insert whose memcpy it takes for an overlapping one,
// and warns with -Wrestrict (GCC bug 105651), an error in the Release build.
inline std::string Joined(std::initializer_list<std::string_view> parts)
{
    std::size_t size = 0;
    for (const std::string_view part : parts) size += part.size();
    std::string text;
    text.reserve(size);
    for (const std::string_view part : parts) text += part;
    return text;
}

} // namespace karvelo::display
