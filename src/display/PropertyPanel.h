// SPDX-License-Identifier: MIT
#pragma once

// The property panel: the 46 named texts the Properties frame shows.
//
// The panel is both what the frame displays and the working store of the
// Celsius conversion. It holds texts only, stores them exactly as written and
// knows nothing of fonts, colours or positions. A view learns of every write
// through one observer.

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace karvelo::display {

// The slots, named for what they hold. The enumerators are in the order
// ClearPanel empties them: the ten value slots, then the 18 pairs of the
// configuration row from the left, each subshell before its count.
enum class PanelSlot {
    ElementName,
    ElementSymbol,
    AtomicNumber,
    AtomicWeight,
    Valence,
    MeltingPointKelvin,
    BoilingPointKelvin,
    Density,
    MeltingPointCelsius,
    BoilingPointCelsius,
    // clang-format off
    Subshell1, Count1,   Subshell2, Count2,   Subshell3, Count3,   Subshell4, Count4,
    Subshell5, Count5,   Subshell6, Count6,   Subshell7, Count7,   Subshell8, Count8,
    Subshell9, Count9,   Subshell10, Count10, Subshell11, Count11, Subshell12, Count12,
    Subshell13, Count13, Subshell14, Count14, Subshell15, Count15, Subshell16, Count16,
    Subshell17, Count17, Subshell18, Count18,
    // clang-format on
};

inline constexpr int PanelSlotCount = 46;
inline constexpr int ValueSlotCount = 10;
inline constexpr int ConfigurationPairCount = 18;

// Whether a list holds each of the ten value slots exactly once, in any
// order: for the compiler's checks of the tables that list them.
constexpr bool HoldsEachValueSlotOnce(std::span<const PanelSlot> listed)
{
    std::array<int, ValueSlotCount> seen{};
    for (PanelSlot slot : listed) {
        const int index = static_cast<int>(slot);
        if (index < 0 || index >= ValueSlotCount)
            return false;
        ++seen[static_cast<std::size_t>(index)];
    }
    return listed.size() == ValueSlotCount && std::ranges::all_of(seen, [](int n) { return n == 1; });
}

// Pair k (1 to 18) of the configuration row: Subshellk and Countk. For any
// other k the result names no slot: SetSlot and SlotText throw
// std::out_of_range for it.
constexpr PanelSlot SubshellSlot(int pair) noexcept
{
    const bool isPair = pair >= 1 && pair <= ConfigurationPairCount;
    return static_cast<PanelSlot>(isPair ? ValueSlotCount + 2 * (pair - 1) : PanelSlotCount);
}

constexpr PanelSlot CountSlot(int pair) noexcept
{
    const bool isPair = pair >= 1 && pair <= ConfigurationPairCount;
    return static_cast<PanelSlot>(isPair ? ValueSlotCount + 2 * (pair - 1) + 1 : PanelSlotCount);
}

// Every slot in ClearPanel order.
const std::array<PanelSlot, PanelSlotCount>& AllSlots() noexcept;

class PropertyPanel {
public:
    using Observer = std::function<void(PanelSlot, const std::string&)>;

    // Replaces the slot's text; the observer, if any, hears of it at once.
    void SetSlot(PanelSlot slot, std::string_view text);
    // Exactly the text last written (empty before any write).
    const std::string& SlotText(PanelSlot slot) const;
    // Empties all 46 slots in ClearPanel order.
    void ClearPanel();

    // One observer; setting another replaces it, an empty one removes it.
    void SetObserver(Observer observer);

private:
    std::array<std::string, PanelSlotCount> texts_;
    Observer observer_;
};

// The configuration row as one text: its filled pairs from the left,
// separated by blanks, a pair being filled when its subshell or its count
// is not empty (a count shown alone is copied and spoken as shown). Each
// pair is written by pairText, given its subshell and count; without one
// the two run together ("1s2 2s2 2p6"). Empty when no pair is filled.
using PairText = std::function<std::string(std::string_view subshell, std::string_view count)>;
std::string ConfigurationText(const PropertyPanel& panel, const PairText& pairText = {});

} // namespace karvelo::display
