// SPDX-License-Identifier: MIT
// The "Properties" frame: caption labels, the value slots of the property
// panel, the configuration row with its raised counts, and the notes that
// explain the value markers. Positions inside the frame are relative to it.

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>

#include "MainWindow.h"
#include "PropertyPanel.h"
#include "SpokenSummary.h"

namespace karvelo::windows {

using display::PanelSlot;
using runtime::Alignment;
using runtime::Colour;
using runtime::ControlKind;
using runtime::ControlLayout;
using runtime::FontSpec;
using runtime::Rect;
using runtime::Twips;

namespace {

constexpr std::string_view FrameName = "Frame1";
constexpr FontSpec TextFont{.Points = 12};
constexpr FontSpec SmallFont{.Points = 9.75};
constexpr Colour Blue = 0x00FF0000;
constexpr Colour Red = 0x000000FF;

ControlLayout InFrame(std::string name, std::string caption, Rect box, FontSpec font)
{
    return {.Kind = ControlKind::Label,
            .Name = std::move(name),
            .Caption = std::move(caption),
            .Box = box,
            .Font = font,
            .Parent = std::string(FrameName)};
}

// A right-justified value slot; its placeholder caption is its own name.
ControlLayout ValueSlot(const std::string& name, Rect box, Colour colour = Blue)
{
    ControlLayout row = InFrame(name, name, box, TextFont);
    row.ForeColour = colour;
    row.Align = Alignment::Right;
    return row;
}

// A caption label: its layout name, its text and its box.
struct Caption {
    std::string_view Label;
    std::string_view Text;
    Rect Box;
};

// The ten value slots, each with the caption label before it, line by line:
// left column, then right column.
struct CaptionedValue {
    Caption Before;
    PanelSlot Value{};
    Rect ValueBox;
    Colour ValueColour = Blue;
};

// clang-format off
constexpr CaptionedValue CaptionedValues[] = {
    {{"Label5", "Element Name:", {240, 375, 1605, 345}}, PanelSlot::ElementName, {3000, 375, 855, 345}},
    {{"Label19", "Density at 300K (g/cc):", {4260, 375, 2640, 345}},
     PanelSlot::Density, {7440, 375, 900, 345}},
    {{"Label6", "Element Symbol:", {240, 690, 1815, 345}}, PanelSlot::ElementSymbol, {3105, 690, 750, 345}},
    {{"Label18", "Melting Point, K:", {4260, 690, 1815, 345}},
     PanelSlot::MeltingPointKelvin, {7440, 690, 900, 345}},
    {{"Label4", "Atomic Number:", {240, 990, 1785, 345}}, PanelSlot::AtomicNumber, {3105, 990, 750, 345}},
    {{"Label17", "Boiling Point, K:", {4260, 990, 1710, 345}},
     PanelSlot::BoilingPointKelvin, {7440, 990, 900, 345}},
    {{"Label15", "Atomic Weight (1):", {240, 1305, 2070, 345}},
     PanelSlot::AtomicWeight, {2955, 1305, 900, 345}},
    {{"Label16", "Melting Point, \u00B0C :", {4260, 1305, 1995, 345}},
     PanelSlot::MeltingPointCelsius, {7440, 1305, 900, 345}, Red},
    {{"Label41", "Valence :", {240, 1605, 975, 345}}, PanelSlot::Valence, {2955, 1605, 900, 345}},
    {{"Label46", "Boiling Point, \u00B0C :", {4260, 1605, 1890, 345}},
     PanelSlot::BoilingPointCelsius, {7440, 1605, 900, 345}, Red},
};
// clang-format on

// The caption before the configuration row, which labels its first subshell.
constexpr Caption ConfigurationCaption{"Label92", "Electron Configuration :", {240, 1920, 2640, 345}};

// Every value slot has exactly one caption.
static_assert(display::HoldsEachValueSlotOnce([] {
    std::array<PanelSlot, std::size(CaptionedValues)> captioned{};
    std::ranges::transform(CaptionedValues, captioned.begin(), &CaptionedValue::Value);
    return captioned;
}()));

ControlLayout CaptionLabel(const Caption& caption)
{
    return InFrame(std::string(caption.Label), std::string(caption.Text), caption.Box, TextFont);
}

// A caption as a listener hears it before its value: without the final
// colon and the blanks before it.
std::string CaptionWords(std::string_view caption)
{
    while (!caption.empty() && (caption.back() == ':' || caption.back() == ' ')) caption.remove_suffix(1);
    return std::string(caption);
}

ControlLayout Note(std::string name, std::string caption, Rect box, bool wraps)
{
    ControlLayout row = InFrame(std::move(name), std::move(caption), box, SmallFont);
    row.ForeColour = runtime::SystemWindowText;
    row.AutoSize = !wraps;
    if (wraps)
        row.BackColour = runtime::SystemWindowBackground; // never shown: no background
    return row;
}

// Pair k (1 to 18): the subshell label on the text line and the count label
// raised after it, every 480 twips. Three counts stand a little right of
// that rule.
constexpr Twips PairStep = 480;
constexpr Twips CountLeft(int pair)
{
    switch (pair) {
    case 12: return 8580;
    case 13: return 9060;
    case 17: return 10950;
    default: return 3240 + PairStep * (pair - 1);
    }
}

void AddConfigurationRow(std::vector<ControlLayout>& rows)
{
    for (int pair = 1; pair <= display::ConfigurationPairCount; ++pair) {
        // The placeholders, never shown: the subshell label's number ("55")
        // and the last digit of the count label's ("6").
        const std::string shellName(display::SlotName(display::SubshellSlot(pair)));
        const std::string countName(display::SlotName(display::CountSlot(pair)));
        const std::string placeholder = shellName.substr(std::string_view("Label").size());
        const Twips shellWidth = placeholder.back() == '1' ? 255 : 300;

        ControlLayout shell =
            InFrame(shellName, placeholder, {3000 + PairStep * (pair - 1), 2040, shellWidth, 345}, TextFont);
        shell.ForeColour = Blue;
        rows.push_back(std::move(shell));

        ControlLayout electrons = InFrame(countName, countName.substr(countName.size() - 1),
                                          {CountLeft(pair), 1920, 120, 270}, SmallFont);
        electrons.ForeColour = Blue;
        rows.push_back(std::move(electrons));
    }
}

} // namespace

std::vector<ControlLayout> PropertiesFrameRows()
{
    std::vector<ControlLayout> rows{
        {.Kind = ControlKind::Frame,
         .Name = std::string(FrameName),
         .Caption = "Properties",
         .Box = {150, 7560, 12720, 2475},
         .Font = TextFont,
         .ForeColour = 0x00000080},
    };
    for (const CaptionedValue& pair : CaptionedValues) {
        rows.push_back(CaptionLabel(pair.Before));
        rows.push_back(ValueSlot(std::string(display::SlotName(pair.Value)), pair.ValueBox, pair.ValueColour));
    }
    rows.insert(
        rows.end(),
        {
            CaptionLabel(ConfigurationCaption),
            Note("Label43", "~  Estimated values.", {8880, 315, 1785, 270}, false),
            Note("Label7", "(1)  Based upon Carbon-12 ( ) indicates most stable or best known isotope.",
                 {8880, 660, 3600, 495}, true),
            Note("Label51", "\u2020  Refers to the gaseous state at 273K an 1atm and are given in units of g/l.",
                 {8880, 1230, 3675, 615}, true),
        });
    AddConfigurationRow(rows);
    return rows;
}

std::optional<runtime::AccessibleFacts> PropertiesFrameFacts(std::string_view control,
                                                             const display::PropertyPanel& panel)
{
    for (const CaptionedValue& pair : CaptionedValues)
        if (control == display::SlotName(pair.Value))
            return runtime::AccessibleFacts{.Name = CaptionWords(pair.Before.Text) + ": " +
                                                    display::SpokenValue(panel.SlotText(pair.Value))};
    // The configuration row is one text, spoken by its first label.
    for (int pair = 1; pair <= display::ConfigurationPairCount; ++pair) {
        const bool first = pair == 1;
        if (control == display::SlotName(display::SubshellSlot(pair)))
            return runtime::AccessibleFacts{.Name = first ? display::ConfigurationText(panel) : std::string(),
                                            .Hidden = !first};
        if (control == display::SlotName(display::CountSlot(pair)))
            return runtime::AccessibleFacts{.Hidden = true};
    }
    return std::nullopt;
}

std::vector<runtime::LabelRelation> PropertiesFrameRelations()
{
    std::vector<runtime::LabelRelation> relations;
    for (const CaptionedValue& pair : CaptionedValues)
        relations.push_back({std::string(pair.Before.Label), std::string(display::SlotName(pair.Value))});
    relations.push_back(
        {std::string(ConfigurationCaption.Label), std::string(display::SlotName(display::SubshellSlot(1)))});
    return relations;
}

std::string_view CaptionLabelOf(display::PanelSlot slot)
{
    if (slot == display::SubshellSlot(1))
        return ConfigurationCaption.Label;
    for (const CaptionedValue& pair : CaptionedValues)
        if (pair.Value == slot)
            return pair.Before.Label;
    return {};
}

} // namespace karvelo::windows
