// SPDX-License-Identifier: MIT
// The chart's fixed texts and graphics around the grid: title, group
// headings, the bars of "VIIIA", the colour legend, the f-block labels and
// the note on the subgroup letters.

#include "ChartPlace.h"
#include "MainWindow.h"
#include "PhaseCategory.h"

namespace karvelo::windows {

using runtime::ControlKind;
using runtime::ControlLayout;
using runtime::FontSpec;
using runtime::LabelBorder;
using runtime::Rect;

namespace {

constexpr FontSpec HeadingFont{.Points = 9.75, .Weight = 700};
constexpr FontSpec LegendFont{.Points = 9.75};

ControlLayout Heading(std::string name, std::string caption, Rect box)
{
    return {.Kind = ControlKind::Label,
            .Name = std::move(name),
            .Caption = std::move(caption),
            .Box = box,
            .Font = HeadingFont};
}

// The heading over a column of the grid, captioned from the chart's cells.
ControlLayout ColumnHeading(std::string name, int column, Rect box)
{
    return Heading(std::move(name), std::string(display::ColumnHeading(column)), box);
}

// A grey box with a sunken edge on the yellow window.
ControlLayout BoxedLabel(std::string name, std::string_view caption, Rect box, FontSpec font)
{
    return {.Kind = ControlKind::Label,
            .Name = std::move(name),
            .Caption = std::string(caption),
            .Box = box,
            .Font = font,
            .Opaque = true,
            .Border = LabelBorder::Sunken};
}

// The legend: each swatch with the label beside it.
struct LegendPair {
    std::string_view Swatch;
    std::string_view Label;
    PhaseCategory Category;
};

constexpr LegendPair LegendPairs[] = {
    {"Picture3", "Label11", PhaseCategory::Solid},
    {"Picture2", "Label13", PhaseCategory::Liquid},
    {"Picture1", "Label12", PhaseCategory::Gas},
    {"Picture4", "Label14", PhaseCategory::SyntheticallyPrepared},
    {"Picture5", "Label91", PhaseCategory::NotYetKnown},
};

const LegendPair& PairOf(PhaseCategory category) { return LegendPairs[static_cast<std::size_t>(category)]; }

constexpr bool PairsInCategoryOrder()
{
    for (std::size_t i = 0; i < std::size(LegendPairs); ++i)
        if (static_cast<std::size_t>(LegendPairs[i].Category) != i)
            return false;
    return true;
}
static_assert(PairsInCategoryOrder());

ControlLayout Swatch(PhaseCategory category, Rect box, int tabIndex)
{
    return {.Kind = ControlKind::Swatch,
            .Name = std::string(PairOf(category).Swatch),
            .Box = box,
            .BackColour = LookOf(category).Colour,
            .TabIndex = tabIndex};
}

ControlLayout LegendLabel(PhaseCategory category, Rect box)
{
    return BoxedLabel(std::string(PairOf(category).Label), LookOf(category).LegendCaption, box, LegendFont);
}

// A bar from (x1, y) to (x2, y), in the window-text colour.
ControlLayout Bar(std::string name, runtime::Twips x1, runtime::Twips x2, runtime::Twips y)
{
    return {.Kind = ControlKind::Line,
            .Name = std::move(name),
            .Box = {x1, y, x2 - x1, 0},
            .ForeColour = runtime::SystemWindowText,
            .LineWidth = 3};
}

} // namespace

// A swatch means the state of the elements whose buttons wear its colour.
std::string SwatchToolTip(std::string_view control)
{
    for (const ControlLayout& row : LegendAndHeadingRows()) {
        if (row.Kind != ControlKind::Swatch || row.Name != control)
            continue;
        for (const CategoryLook& look : CategoryLooks)
            if (row.BackColour == look.Colour)
                return "Colour of " + std::string(look.StateWords) + " elements";
    }
    return {};
}

std::vector<ControlLayout> LegendAndHeadingRows()
{
    using enum PhaseCategory;
    // clang-format off
    return {
        {.Kind = ControlKind::Label, .Name = "Label1", .Caption = "Karvelo",
         .Box = {3300, 120, 6345, 570}, .Font = {.Points = 20.25, .Weight = 700}},

        // Each heading stands over the column it names; "VIIIA" over the
        // middle of the three it spans.
        Heading("Label44", "GROUP", {120, 0, 660, 285}),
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

        Bar("Line2", 5175, 5655, 2535),
        Bar("Line1", 6525, 7005, 2535),

        Swatch(Solid, {4815, 960, 255, 255}, 105),
        LegendLabel(Solid, {5175, 960, 660, 330}),
        Swatch(Liquid, {5970, 960, 255, 255}, 104),
        LegendLabel(Liquid, {6375, 960, 735, 330}),
        Swatch(Gas, {7215, 960, 255, 255}, 103),
        LegendLabel(Gas, {7545, 960, 510, 330}),
        Swatch(SyntheticallyPrepared, {4815, 1320, 255, 255}, 106),
        LegendLabel(SyntheticallyPrepared, {5175, 1320, 2880, 330}),
        Swatch(NotYetKnown, {4815, 1680, 255, 255}, 132),
        LegendLabel(NotYetKnown, {5175, 1680, 2880, 330}),

        BoxedLabel("Label2", "* Lanthanides", {600, 6015, 1545, 405}, {.Points = 12}),
        BoxedLabel("Label3", "**  Actinides", {600, 6720, 1515, 405}, {.Points = 12}),

        {.Kind = ControlKind::Label, .Name = "Label54",
         .Caption = "The A and B subgroup designations, applicable to elements in rows 4, 5, 6, "
                    "and 7, are those recommended by the IUPAC.",
         .Box = {353, 10080, 12315, 300}, .Font = {.Points = 11.25},
         .BackColour = runtime::SystemWindowBackground, .ForeColour = runtime::SystemWindowText},
    };
    // clang-format on
}

std::optional<runtime::AccessibleFacts> LegendFacts(std::string_view control)
{
    for (const LegendPair& pair : LegendPairs)
        if (control == pair.Swatch) {
            const CategoryLook& look = LookOf(pair.Category);
            return runtime::AccessibleFacts{.Name = std::string(look.ColourWords) + ": " +
                                                    std::string(look.StateWords)};
        }
    return std::nullopt;
}

std::vector<runtime::LabelRelation> LegendRelations()
{
    std::vector<runtime::LabelRelation> relations;
    for (const LegendPair& pair : LegendPairs)
        relations.push_back({std::string(pair.Label), std::string(pair.Swatch)});
    return relations;
}

} // namespace karvelo::windows
