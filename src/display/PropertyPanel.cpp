// SPDX-License-Identifier: MIT
#include "PropertyPanel.h"

#include <cstddef>
#include <stdexcept>
#include <utility>

namespace karvelo::display {
namespace {

constexpr int FirstConfigurationSlot = static_cast<int>(PanelSlot::Subshell1);

// What SubshellSlot and CountSlot give for a pair outside 1 to 18.
constexpr auto NoSlot = static_cast<PanelSlot>(PanelSlotCount);

constexpr bool IsPair(int pair) { return pair >= 1 && pair <= ConfigurationPairCount; }

constexpr PanelSlot SubshellOf(int pair)
{
    return IsPair(pair) ? static_cast<PanelSlot>(FirstConfigurationSlot + 2 * (pair - 1)) : NoSlot;
}

constexpr PanelSlot CountOf(int pair)
{
    return IsPair(pair) ? static_cast<PanelSlot>(FirstConfigurationSlot + 2 * (pair - 1) + 1) : NoSlot;
}

// Each slot with the name of the label that shows it, in ClearPanel order.
struct SlotLabel {
    PanelSlot Slot{};
    std::string_view Label;
};

// clang-format off
constexpr std::array<SlotLabel, PanelSlotCount> SlotLabels{{
    {PanelSlot::ElementName, "Label10"},
    {PanelSlot::ElementSymbol, "Label9"},
    {PanelSlot::AtomicNumber, "Label8"},
    {PanelSlot::AtomicWeight, "Label25"},
    {PanelSlot::Valence, "Label42"},
    {PanelSlot::MeltingPointKelvin, "Label39"},
    {PanelSlot::BoilingPointKelvin, "Label26"},
    {PanelSlot::Density, "Label20"},
    {PanelSlot::MeltingPointCelsius, "Label49"},
    {PanelSlot::BoilingPointCelsius, "Label50"},
    {PanelSlot::Subshell1, "Label55"},  {PanelSlot::Count1, "Label56"},
    {PanelSlot::Subshell2, "Label57"},  {PanelSlot::Count2, "Label58"},
    {PanelSlot::Subshell3, "Label59"},  {PanelSlot::Count3, "Label60"},
    {PanelSlot::Subshell4, "Label61"},  {PanelSlot::Count4, "Label62"},
    {PanelSlot::Subshell5, "Label63"},  {PanelSlot::Count5, "Label64"},
    {PanelSlot::Subshell6, "Label65"},  {PanelSlot::Count6, "Label66"},
    {PanelSlot::Subshell7, "Label67"},  {PanelSlot::Count7, "Label68"},
    {PanelSlot::Subshell8, "Label69"},  {PanelSlot::Count8, "Label70"},
    {PanelSlot::Subshell9, "Label71"},  {PanelSlot::Count9, "Label72"},
    {PanelSlot::Subshell10, "Label73"}, {PanelSlot::Count10, "Label74"},
    {PanelSlot::Subshell11, "Label75"}, {PanelSlot::Count11, "Label76"},
    {PanelSlot::Subshell12, "Label77"}, {PanelSlot::Count12, "Label78"},
    {PanelSlot::Subshell13, "Label79"}, {PanelSlot::Count13, "Label80"},
    {PanelSlot::Subshell14, "Label81"}, {PanelSlot::Count14, "Label82"},
    {PanelSlot::Subshell15, "Label83"}, {PanelSlot::Count15, "Label84"},
    {PanelSlot::Subshell16, "Label85"}, {PanelSlot::Count16, "Label86"},
    {PanelSlot::Subshell17, "Label87"}, {PanelSlot::Count17, "Label88"},
    {PanelSlot::Subshell18, "Label89"}, {PanelSlot::Count18, "Label90"},
}};
// clang-format on

static_assert(static_cast<int>(PanelSlot::Count18) + 1 == PanelSlotCount);
static_assert(FirstConfigurationSlot == ValueSlotCount);
static_assert(FirstConfigurationSlot + 2 * ConfigurationPairCount == PanelSlotCount);

// Row i names slot i, so that SlotName can index the table.
constexpr bool RowsStandInSlotOrder()
{
    for (std::size_t i = 0; i < SlotLabels.size(); ++i)
        if (static_cast<std::size_t>(SlotLabels[i].Slot) != i)
            return false;
    return true;
}
static_assert(RowsStandInSlotOrder());

constexpr int LabelNumber(std::string_view name)
{
    int number = 0;
    for (char digit : name.substr(5)) number = number * 10 + (digit - '0');
    return number;
}

constexpr std::string_view LabelOf(PanelSlot slot) { return SlotLabels[static_cast<std::size_t>(slot)].Label; }

// Pair k is shown by Label(53 + 2k) and Label(54 + 2k): the configuration
// labels follow one another from the left, subshell before count.
constexpr bool PairsAreShownLeftToRight()
{
    for (int pair = 1; pair <= ConfigurationPairCount; ++pair)
        if (LabelNumber(LabelOf(SubshellOf(pair))) != 53 + 2 * pair ||
            LabelNumber(LabelOf(CountOf(pair))) != 54 + 2 * pair)
            return false;
    return true;
}
static_assert(PairsAreShownLeftToRight());

constexpr std::array<PanelSlot, PanelSlotCount> MakeAllSlots()
{
    std::array<PanelSlot, PanelSlotCount> slots{};
    for (int i = 0; i < PanelSlotCount; ++i) slots[static_cast<std::size_t>(i)] = static_cast<PanelSlot>(i);
    return slots;
}

constexpr std::array<PanelSlot, PanelSlotCount> AllSlotsInClearOrder = MakeAllSlots();

// A PanelSlot that names no slot (NoSlot, or any other number cast to the
// enum) throws std::out_of_range rather than reaching past the texts.
std::size_t IndexOf(PanelSlot slot)
{
    const auto index = static_cast<std::size_t>(slot);
    if (index >= static_cast<std::size_t>(PanelSlotCount))
        throw std::out_of_range("no such panel slot");
    return index;
}

} // namespace

std::string_view SlotName(PanelSlot slot) noexcept
{
    const auto index = static_cast<std::size_t>(slot);
    return index < SlotLabels.size() ? SlotLabels[index].Label : std::string_view{};
}

PanelSlot SubshellSlot(int pair) noexcept { return SubshellOf(pair); }

PanelSlot CountSlot(int pair) noexcept { return CountOf(pair); }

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
