// SPDX-License-Identifier: MIT
// What the legend tells beyond its captions: the tooltip and the spoken
// name of each swatch, and the caption beside each swatch that names it.

#include <string>

#include "Joined.h"
#include "LegendAndHeadings.h"
#include "MainLayout.h"
#include "MainWindow.h"

namespace karvelo::windows {

// A swatch means the state of the elements whose buttons have its colour.
std::string SwatchToolTip(PhaseCategory category)
{
    return display::Joined({"Colour of ", LookOf(category).StateWords, " elements"});
}

std::optional<runtime::AccessibleFacts> LegendFacts(Role role)
{
    if (role.Of != Part::LegendSwatch)
        return std::nullopt;
    const CategoryLook& look = LookOf(static_cast<PhaseCategory>(role.Which));
    return runtime::AccessibleFacts{.Name = display::Joined({look.ColourWords, ": ", look.StateWords})};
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
