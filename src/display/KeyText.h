// SPDX-License-Identifier: MIT
#pragma once

// The texts of the key lists are written as the README writes them, `code`
// spans included; PlainKeyText gives them as a window shows them.

#include <string>
#include <string_view>

namespace karvelo::display {

// The text without its markup: a `code` span becomes the text in quotation
// marks, “fe”.
std::string PlainKeyText(std::string_view text);

} // namespace karvelo::display
