// SPDX-License-Identifier: MIT
#pragma once

// Texts for test comparisons and messages, made without any locale. UTF-8
// texts become QStrings through the runtime's ToQString (Utf8.h).

#include <QString>

#include <array>
#include <charconv>

namespace karvelo::tests {

inline QString DecimalText(long long value)
{
    std::array<char, 24> digits{};
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    return QString::fromLatin1(digits.data(), result.ptr - digits.data());
}

} // namespace karvelo::tests
