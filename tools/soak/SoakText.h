// SPDX-License-Identifier: MIT
#pragma once

// Numbers, keys and lines as the soak writes and reads them.

#include <QString>
#include <Qt>

#include <optional>
#include <string>
#include <string_view>

#include "Utf8.h"

namespace karvelo::soak {

std::string Number(long long value);

// The whole text as a decimal number; nothing for any other text.
std::optional<long long> ParseNumber(std::string_view text);

// A key as the soak's log names it: "Up", "Page Up", "keypad Enter", and
// "a key" for the keys it does not name.
std::string_view KeyName(Qt::Key key);

// Writes the line and a newline to standard output, and flushes it.
void Print(const std::string& line);

// The catalogue's and the panel's texts, which are UTF-8, as QStrings.
using runtime::ToQString;

} // namespace karvelo::soak
