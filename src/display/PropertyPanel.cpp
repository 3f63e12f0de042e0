// SPDX-License-Identifier: MIT
#include "PropertyPanel.h"

#include <cstddef>
#include <stdexcept>
#include <utility>

namespace karvelo::display {
namespace {

static_assert(static_cast<int>(PanelSlot::Count18) + 1 == PanelSlotCount);
static_assert(SubshellSlot(1) == PanelSlot::Subshell1 && CountSlot(1) == PanelSlot::Count1);
static_assert(SubshellSlot(18) == PanelSlot::Subshell18 && CountSlot(18) == PanelSlot::Count18);
static_assert(static_cast<int>(SubshellSlot(0)) == PanelSlotCount &&
              static_cast<int>(CountSlot(19)) == PanelSlotCount);

constexpr std::array<PanelSlot, PanelSlotCount> MakeAllSlots()
{
    std::array<PanelSlot, PanelSlotCount> slots{};
    for (int i = 0; i < PanelSlotCount; ++i) slots[static_cast<std::size_t>(i)] = static_cast<PanelSlot>(i);
    return slots;
}

constexpr std::array<PanelSlot, PanelSlotCount> AllSlotsInClearOrder = MakeAllSlots();

// A PanelSlot that names no slot (SubshellSlot of no pair, or any other
// number cast to the enum) throws std::out_of_range rather than reaching past the texts.
std::size_t IndexOf(PanelSlot slot)
{
    const auto index = static_cast<std::size_t>(slot);
    if (index >= static_cast<std::size_t>(PanelSlotCount))
        throw std::out_of_range("no such panel slot");
    return index;
}

} // namespace

const std::array<PanelSlot, PanelSlotCount>& AllSlots() noexcept { return AllSlotsInClearOrder; }

void PropertyPanel::SetSlot(PanelSlot slot, std::string_view text)
{
    std::string& stored = texts_[IndexOf(slot)];
    stored.assign(text);
    if (observer_)
        observer_(slot, stored);
}

const std::string& PropertyPanel::SlotText(PanelSlot slot) const { return texts_[IndexOf(slot)]; }

void PropertyPanel::ClearPanel()
{
    for (PanelSlot slot : AllSlots()) SetSlot(slot, {});
}

void PropertyPanel::SetObserver(Observer observer) { observer_ = std::move(observer); }

std::string ConfigurationText(const PropertyPanel& panel, const PairText& pairText)
{
    std::string text;
    for (int pair = 1; pair <= ConfigurationPairCount; ++pair) {
        const std::string& subshell = panel.SlotText(SubshellSlot(pair));
        const std::string& count = panel.SlotText(CountSlot(pair));
        if (subshell.empty() && count.empty())
            continue;
        if (!text.empty())
            text += ' ';
        if (pairText)
            text += pairText(subshell, count);
        else
            text.append(subshell).append(count);
    }
    return text;
}

} // namespace karvelo::display
