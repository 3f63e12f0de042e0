// SPDX-License-Identifier: MIT
#pragma once

// The chart's fixed texts and graphics around the grid: title, group
// headings, the bars of "VIIIA", the colour legend, the f-block labels and
// the note on the subgroup letters, one row each.

#include <array>
#include <cstddef>
#include <string_view>

#include "ChartPlace.h"
#include "ChartRoles.h"
#include "PhaseCategory.h"

namespace karvelo::windows::legend {

using runtime::ControlKind;
using runtime::FontSpec;
using runtime::Rect;

inline constexpr FontSpec HeadingFont{.Points = 9.75, .Weight = 700};
inline constexpr FontSpec LegendFont{.Points = 9.75};

constexpr Row Heading(Role is, std::string_view name, std::string_view caption, Rect box)
{
    return {.Is = is, .Name = name, .Caption = caption, .Box = box, .Font = HeadingFont};
}

// The heading over a column of the grid, captioned from the chart's cells.
constexpr Row ColumnHeading(std::string_view name, int column, Rect box)
{
    return Heading(role::ColumnHeading(column), name, display::ColumnHeading(column), box);
}

// A grey box with a sunken edge on the yellow window.
constexpr Row BoxedLabel(Role is, std::string_view name, std::string_view caption, Rect box, FontSpec font)
{
    return {.Is = is,
            .Name = name,
            .Caption = caption,
            .Box = box,
            .Font = font,
            .Opaque = true,
            .Border = runtime::LabelBorder::Sunken};
}

constexpr Row Swatch(PhaseCategory category, std::string_view name, Rect box, int tabIndex)
{
    return {.Is = role::Swatch(category),
            .Kind = ControlKind::Swatch,
            .Name = name,
            .Box = box,
            .BackColour = LookOf(category).Colour,
            .TabIndex = tabIndex};
}

constexpr Row LegendCaption(PhaseCategory category, std::string_view name, Rect box)
{
    return BoxedLabel(role::LegendCaption(category), name, LookOf(category).LegendCaption, box, LegendFont);
}

// A bar from (x1, y) to (x2, y), in the window-text colour.
constexpr Row GroupBar(Bar bar, std::string_view name, runtime::Twips x1, runtime::Twips x2, runtime::Twips y)
{
    return {.Is = role::GroupBar(bar),
            .Kind = ControlKind::Line,
            .Name = name,
            .Box = {x1, y, x2 - x1, 0},
            .ForeColour = runtime::SystemWindowText,
            .LineWidth = 3};
}

using enum PhaseCategory;

// clang-format off
inline constexpr std::array Rows{
    Row{.Is = role::Title(), .Name = "Label1", .Caption = "Karvelo",
        .Box = {3300, 120, 6345, 570}, .Font = {.Points = 20.25, .Weight = 700}},

    // Each heading stands over the column it names; "VIIIA" over the
    // middle of the three it spans.
    Heading(role::GroupWord(), "Label44", "GROUP", {120, 0, 660, 285}),
    ColumnHeading("Label32", 1, {330, 240, 255, 285}),
    ColumnHeading("Label31", 2, {960, 945, 360, 285}),
    ColumnHeading("Label21", 3, {1680, 2400, 465, 285}),
    ColumnHeading("Label22", 4, {2355, 2400, 390, 285}),
    ColumnHeading("Label23", 5, {3150, 2400, 285, 285}),
    ColumnHeading("Label24", 6, {3780, 2400, 390, 285}),
    ColumnHeading("Label27", 7, {4440, 2400, 495, 285}),
    ColumnHeading("Label28", 9, {5805, 2400, 600, 285}),
    ColumnHeading("Label29", 11, {7425, 2400, 225, 285}),
    ColumnHeading("Label30", 12, {8085, 2400, 330, 285}),
    ColumnHeading("Label33", 13, {8685, 930, 435, 285}),
    ColumnHeading("Label34", 14, {9465, 915, 360, 285}),
    ColumnHeading("Label35", 15, {10185, 930, 255, 285}),
    ColumnHeading("Label36", 16, {10860, 930, 360, 285}),
    ColumnHeading("Label37", 17, {11520, 930, 465, 285}),
    ColumnHeading("Label38", 18, {12270, 210, 450, 285}),

    GroupBar(Bar::Left, "Line2", 5175, 5655, 2535),
    GroupBar(Bar::Right, "Line1", 6525, 7005, 2535),

    Swatch(Solid, "Picture3", {4815, 960, 255, 255}, 105),
    LegendCaption(Solid, "Label11", {5175, 960, 660, 330}),
    Swatch(Liquid, "Picture2", {5970, 960, 255, 255}, 104),
    LegendCaption(Liquid, "Label13", {6375, 960, 735, 330}),
    Swatch(Gas, "Picture1", {7215, 960, 255, 255}, 103),
    LegendCaption(Gas, "Label12", {7545, 960, 510, 330}),
    Swatch(SyntheticallyPrepared, "Picture4", {4815, 1320, 255, 255}, 106),
    LegendCaption(SyntheticallyPrepared, "Label14", {5175, 1320, 2880, 330}),
    Swatch(NotYetKnown, "Picture5", {4815, 1680, 255, 255}, 132),
    LegendCaption(NotYetKnown, "Label91", {5175, 1680, 2880, 330}),

    BoxedLabel(role::FBlockLabel(FBlock::Lanthanides), "Label2", "* Lanthanides", {600, 6015, 1545, 405},
               {.Points = 12}),
    BoxedLabel(role::FBlockLabel(FBlock::Actinides), "Label3", "**  Actinides", {600, 6720, 1515, 405},
               {.Points = 12}),

    Row{.Is = role::SubgroupNote(), .Name = "Label54",
        .Caption = "The A and B subgroup designations, applicable to elements in rows 4, 5, 6, "
                   "and 7, are those recommended by the IUPAC.",
        .Box = {353, 10080, 12315, 300}, .Font = {.Points = 11.25},
        .BackColour = runtime::SystemWindowBackground, .ForeColour = runtime::SystemWindowText},
};
// clang-format on

} // namespace karvelo::windows::legend
