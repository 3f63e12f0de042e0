// SPDX-License-Identifier: MIT
// What the legend tells beyond its captions: the tooltip and the spoken
// name of each swatch, and the caption beside each swatch that names it.

#include <string>

#include "ColourScheme.h"
#include "LegendAndHeadings.h"
#include "MainLayout.h"
#include "MainWindow.h"

namespace karvelo::windows {

// A swatch means what the view's scheme says its colour stands for.
std::string SwatchToolTip(const display::ChartView& view, PhaseCategory place)
{
    return SchemeOf(view.Colours).LegendOf(view).at(static_cast<std::size_t>(place)).ToolTip;
}

std::optional<runtime::AccessibleFacts> LegendFacts(Role role, const display::ChartView& view)
{
    if (role.Of != Part::LegendSwatch)
        return std::nullopt;
    return runtime::AccessibleFacts{
        .Name = SchemeOf(view.Colours).LegendOf(view).at(static_cast<std::size_t>(role.Which)).SpokenName};
}

std::vector<runtime::LabelRelation> LegendRelations()
{
    std::vector<runtime::LabelRelation> relations;
    relations.reserve(CategoryLooks.size());
    for (const CategoryLook& look : CategoryLooks)
        relations.push_back({ObjectNameOf(*DeclaredRole::Of(role::LegendCaption(look.Category))),
                             ObjectNameOf(*DeclaredRole::Of(role::Swatch(look.Category)))});
    return relations;
}

} // namespace karvelo::windows
