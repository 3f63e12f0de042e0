// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace karvelo::display {

// The text with "&", "<", ">" and '"' written as HTML character references,
// for a cell or an attribute value.
inline std::string EscapedHtml(std::string_view text)
{
    std::string escaped;
    for (char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

} // namespace karvelo::display
