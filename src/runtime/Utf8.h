// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <string_view>

namespace karvelo::runtime::detail {

// The runtime's texts (layouts, captions, handlers' words) are UTF-8.
inline QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace karvelo::runtime::detail
