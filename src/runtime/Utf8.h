// SPDX-License-Identifier: MIT
#pragma once

// The program's texts (layouts, captions, handlers' words, the catalogue)
// are UTF-8 in std::string and std::string_view; Qt's are QString.

#include <QString>

#include <string_view>

namespace karvelo::runtime {

// The UTF-8 text as a QString.
inline QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace karvelo::runtime
