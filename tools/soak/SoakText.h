// SPDX-License-Identifier: MIT
#pragma once

// Numbers and lines as the soak writes and reads them, and its UTF-8 texts
// in Qt's form.

#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace karvelo::soak {

std::string Number(long long value);

// The whole text as a decimal number; nothing for any other text.
std::optional<long long> ParseNumber(std::string_view text);

// Writes the line and a newline to standard output, and flushes it.
void Print(const std::string& line);

// The catalogue's and the panel's texts, which are UTF-8, as QStrings.
QString ToQString(std::string_view text);

} // namespace karvelo::soak
