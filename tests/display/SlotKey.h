// SPDX-License-Identifier: MIT
#pragma once

// A panel slot as its enumerator is spelt ("MeltingPointCelsius",
// "Subshell3", "Count18"), for the display tests' messages and write logs;
// the empty text for a value that names no slot.

#include <QString>

#include <array>

#include "PropertyPanel.h"
#include "TestText.h"

namespace karvelo::tests {

inline QString SlotKey(display::PanelSlot slot)
{
    static constexpr std::array<const char*, display::ValueSlotCount> values{
        "ElementName",        "ElementSymbol",      "AtomicNumber", "AtomicWeight",        "Valence",
        "MeltingPointKelvin", "BoilingPointKelvin", "Density",      "MeltingPointCelsius", "BoilingPointCelsius",
    };
    const int index = static_cast<int>(slot);
    if (index < 0 || index >= display::PanelSlotCount)
        return {};
    if (index < display::ValueSlotCount)
        return QString::fromLatin1(values[static_cast<std::size_t>(index)]);
    const int pair = (index - display::ValueSlotCount) / 2 + 1;
    return QString::fromLatin1((index - display::ValueSlotCount) % 2 == 0 ? "Subshell" : "Count") +
           DecimalText(pair);
}

} // namespace karvelo::tests
