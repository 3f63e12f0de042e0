// SPDX-License-Identifier: MIT
// What the Properties frame tells assistive technology beyond its captions,
// and which caption labels name which values.

#include <algorithm>
#include <string>

#include "MainLayout.h"
#include "MainWindow.h"
#include "PropertiesFrame.h"
#include "SpokenSummary.h"

namespace karvelo::windows {

using display::PanelSlot;

namespace {

// A caption as a listener hears it before its value: without the final
// colon and the blanks before it.
std::string CaptionWords(std::string_view caption)
{
    while (!caption.empty() && (caption.back() == ':' || caption.back() == ' ')) caption.remove_suffix(1);
    return std::string(caption);
}

} // namespace

std::optional<runtime::AccessibleFacts> PropertiesFrameFacts(Role role, const display::PropertyPanel& panel)
{
    // A value says its caption: the caption is not said a second time
    // beside it while the value shows, as a screen reader's review of the
    // window would read the two.
    if (role.Of == Part::SlotCaption) {
        const auto slot = static_cast<PanelSlot>(role.Which);
        const bool captioned = std::ranges::any_of(
            frame::CaptionedValues, [slot](const frame::CaptionedValue& value) { return value.Slot == slot; });
        if (captioned && !panel.SlotText(slot).empty())
            return runtime::AccessibleFacts{.Hidden = true};
        return std::nullopt;
    }
    if (role.Of != Part::SlotValue)
        return std::nullopt;
    const auto slot = static_cast<PanelSlot>(role.Which);
    for (const frame::CaptionedValue& value : frame::CaptionedValues)
        if (value.Slot == slot)
            return runtime::AccessibleFacts{.Name = CaptionWords(value.Before.Caption) + ": " +
                                                    display::SpokenValue(display::SpokenSlotText(panel, slot))};
    // The configuration row is one text, spoken by its first label.
    if (slot == display::SubshellSlot(1))
        return runtime::AccessibleFacts{.Name = display::ConfigurationText(panel)};
    return runtime::AccessibleFacts{.Hidden = true};
}

// The configuration's caption names its text; the other values say their
// captions themselves.
std::vector<runtime::LabelRelation> PropertiesFrameRelations()
{
    return {
        {std::string(frame::ConfigurationCaption.Name), std::string(frame::ConfigurationPairs.front().Subshell)}};
}

} // namespace karvelo::windows
