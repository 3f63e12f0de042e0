// SPDX-License-Identifier: MIT
#include "KeyText.h"

namespace karvelo::display {

std::string PlainKeyText(std::string_view text)
{
    std::string plain;
    bool open = false;
    for (const char c : text) {
        if (c != '`') {
            plain += c;
            continue;
        }
        plain += open ? "\u201D" : "\u201C";
        open = !open;
    }
    return plain;
}

} // namespace karvelo::display
