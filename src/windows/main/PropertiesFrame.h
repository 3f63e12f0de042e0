// SPDX-License-Identifier: MIT
#pragma once

// The "Properties" frame in one table: each value slot of the property
// panel with the label that shows it, its box and ink, the caption label
// before it, and its place in the reading order; then the configuration
// row's pairs and the notes that explain the value markers. Boxes inside
// the frame are relative to it.

#include <array>
#include <cstddef>
#include <string_view>

#include "ChartRoles.h"
#include "PropertyPanel.h"

namespace karvelo::windows::frame {

using display::PanelSlot;
using runtime::Colour;
using runtime::Rect;
using runtime::Twips;

inline constexpr Colour Blue = 0x00FF0000;
inline constexpr Colour Red = 0x000000FF;

// A label: its objectName, caption and box.
struct Label {
    std::string_view Name;
    std::string_view Caption;
    Rect Box;
};

// One captioned value. The placeholder caption of a value label is its own
// name, which loading the window replaces before it shows.
struct CaptionedValue {
    PanelSlot Slot{};
    int Reading = 0; // its place when the frame is read or copied, from 0
    Label Before;
    std::string_view Name;
    Rect Box;
    Colour Ink = Blue;
};

// Line by line, left column before right column: the order the labels are
// built and stacked in.
// clang-format off
inline constexpr std::array<CaptionedValue, display::ValueSlotCount> CaptionedValues{{
    {PanelSlot::ElementName, 0, {"Label5", "Element Name:", {240, 375, 1605, 345}},
     "Label10", {3000, 375, 855, 345}},
    {PanelSlot::Density, 5, {"Label19", "Density at 300K (g/cc):", {4260, 375, 2640, 345}},
     "Label20", {7440, 375, 900, 345}},
    {PanelSlot::ElementSymbol, 1, {"Label6", "Element Symbol:", {240, 690, 1815, 345}},
     "Label9", {3105, 690, 750, 345}},
    {PanelSlot::MeltingPointKelvin, 6, {"Label18", "Melting Point, K:", {4260, 690, 1815, 345}},
     "Label39", {7440, 690, 900, 345}},
    {PanelSlot::AtomicNumber, 2, {"Label4", "Atomic Number:", {240, 990, 1785, 345}},
     "Label8", {3105, 990, 750, 345}},
    {PanelSlot::BoilingPointKelvin, 7, {"Label17", "Boiling Point, K:", {4260, 990, 1710, 345}},
     "Label26", {7440, 990, 900, 345}},
    {PanelSlot::AtomicWeight, 3, {"Label15", "Atomic Weight (1):", {240, 1305, 2070, 345}},
     "Label25", {2955, 1305, 900, 345}},
    {PanelSlot::MeltingPointCelsius, 8, {"Label16", "Melting Point, \u00B0C :", {4260, 1305, 1995, 345}},
     "Label49", {7440, 1305, 900, 345}, Red},
    {PanelSlot::Valence, 4, {"Label41", "Valence :", {240, 1605, 975, 345}},
     "Label42", {2955, 1605, 900, 345}},
    {PanelSlot::BoilingPointCelsius, 9, {"Label46", "Boiling Point, \u00B0C :", {4260, 1605, 1890, 345}},
     "Label50", {7440, 1605, 900, 345}, Red},
}};
// clang-format on

// The caption before the configuration row, which labels its first
// subshell; the row is read after the ten values.
inline constexpr Label ConfigurationCaption{"Label92", "Electron Configuration :", {240, 1920, 2640, 345}};

// Pair k (1 to 18) of the configuration row: the subshell label on the text
// line and the count label raised after it. Their placeholder captions,
// replaced before the window shows, keep the boxes the designer drew.
struct ConfigurationPair {
    std::string_view Subshell;
    std::string_view SubshellPlaceholder;
    Twips SubshellWidth;
    std::string_view Count;
    std::string_view CountPlaceholder;
};

// clang-format off
inline constexpr std::array<ConfigurationPair, display::ConfigurationPairCount> ConfigurationPairs{{
    {"Label55", "55", 300, "Label56", "6"}, {"Label57", "57", 300, "Label58", "8"},
    {"Label59", "59", 300, "Label60", "0"}, {"Label61", "61", 255, "Label62", "2"},
    {"Label63", "63", 300, "Label64", "4"}, {"Label65", "65", 300, "Label66", "6"},
    {"Label67", "67", 300, "Label68", "8"}, {"Label69", "69", 300, "Label70", "0"},
    {"Label71", "71", 255, "Label72", "2"}, {"Label73", "73", 300, "Label74", "4"},
    {"Label75", "75", 300, "Label76", "6"}, {"Label77", "77", 300, "Label78", "8"},
    {"Label79", "79", 300, "Label80", "0"}, {"Label81", "81", 255, "Label82", "2"},
    {"Label83", "83", 300, "Label84", "4"}, {"Label85", "85", 300, "Label86", "6"},
    {"Label87", "87", 300, "Label88", "8"}, {"Label89", "89", 300, "Label90", "0"},
}};
// clang-format on

// The subshell labels stand every 480 twips along the text line; the count
// labels are raised after them, three a little right of that rule.
inline constexpr Twips PairStep = 480;

constexpr Rect SubshellBox(int pair, Twips width) { return {3000 + PairStep * (pair - 1), 2040, width, 345}; }

constexpr Rect CountBox(int pair)
{
    switch (pair) {
    case 12: return {8580, 1920, 120, 270};
    case 13: return {9060, 1920, 120, 270};
    case 17: return {10950, 1920, 120, 270};
    default: return {3240 + PairStep * (pair - 1), 1920, 120, 270};
    }
}

// A note on a value marker, in the column right of the values.
struct MarkerNote {
    Marker Explains;
    std::string_view Name;
    std::string_view Caption;
    Rect Box;
    bool Wraps;
};

inline constexpr std::array<MarkerNote, 3> MarkerNotes{{
    {Marker::Estimate, "Label43", "~  Estimated values.", {8880, 315, 1785, 270}, false},
    {Marker::IsotopeBrackets,
     "Label7",
     "(1)  Based upon Carbon-12 ( ) indicates most stable or best known isotope.",
     {8880, 660, 3600, 495},
     true},
    {Marker::Gas,
     "Label51",
     "\u2020  Refers to the gaseous state at 273K an 1atm and are given in units of g/l.",
     {8880, 1230, 3675, 615},
     true},
}};

inline constexpr std::string_view FrameName = "Frame1";

// Every row of the frame, in build order: the frame, each captioned value
// (caption, then value), the configuration caption, the notes, then the
// pairs from the left, subshell before count.
inline constexpr std::size_t RowCount =
    1 + 2 * CaptionedValues.size() + 1 + MarkerNotes.size() + 2 * ConfigurationPairs.size();

constexpr std::array<Row, RowCount> Rows()
{
    constexpr runtime::FontSpec TextFont{.Points = 12};
    constexpr runtime::FontSpec SmallFont{.Points = 9.75};
    std::array<Row, RowCount> rows{};
    std::size_t next = 0;
    rows[next++] = {.Is = role::PropertiesFrame(),
                    .Kind = runtime::ControlKind::Frame,
                    .Name = FrameName,
                    .Caption = "Properties",
                    .Box = {150, 7560, 12720, 2475},
                    .Font = TextFont,
                    .ForeColour = 0x00000080};
    auto inFrame = [](Role is, std::string_view name, std::string_view caption, Rect box, runtime::FontSpec font) {
        return Row{.Is = is, .Name = name, .Caption = caption, .Box = box, .Font = font, .Parent = FrameName};
    };
    for (const CaptionedValue& value : CaptionedValues) {
        rows[next++] = inFrame(role::Caption(value.Slot), value.Before.Name, value.Before.Caption,
                               value.Before.Box, TextFont);
        Row shown = inFrame(role::Value(value.Slot), value.Name, value.Name, value.Box, TextFont);
        shown.ForeColour = value.Ink;
        shown.Align = runtime::Alignment::Right;
        rows[next++] = shown;
    }
    rows[next++] = inFrame(role::Caption(display::SubshellSlot(1)), ConfigurationCaption.Name,
                           ConfigurationCaption.Caption, ConfigurationCaption.Box, TextFont);
    for (const MarkerNote& note : MarkerNotes) {
        Row row = inFrame(role::Note(note.Explains), note.Name, note.Caption, note.Box, SmallFont);
        row.ForeColour = runtime::SystemWindowText;
        row.AutoSize = !note.Wraps;
        if (note.Wraps)
            row.BackColour = runtime::SystemWindowBackground; // never shown: no background
        rows[next++] = row;
    }
    for (int pair = 1; pair <= display::ConfigurationPairCount; ++pair) {
        const ConfigurationPair& labels = ConfigurationPairs[static_cast<std::size_t>(pair - 1)];
        Row subshell = inFrame(role::Value(display::SubshellSlot(pair)), labels.Subshell,
                               labels.SubshellPlaceholder, SubshellBox(pair, labels.SubshellWidth), TextFont);
        subshell.ForeColour = Blue;
        rows[next++] = subshell;
        Row count = inFrame(role::Value(display::CountSlot(pair)), labels.Count, labels.CountPlaceholder,
                            CountBox(pair), SmallFont);
        count.ForeColour = Blue;
        rows[next++] = count;
    }
    return rows;
}

// The ten value slots in reading order.
constexpr std::array<PanelSlot, display::ValueSlotCount> ReadingOrder()
{
    std::array<PanelSlot, display::ValueSlotCount> order{};
    for (const CaptionedValue& value : CaptionedValues)
        order.at(static_cast<std::size_t>(value.Reading)) = value.Slot;
    return order;
}

} // namespace karvelo::windows::frame
