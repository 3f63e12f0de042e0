// SPDX-License-Identifier: MIT
#pragma once

// The colour classes of the element buttons. One table feeds both the
// buttons and the legend, so the two cannot disagree. The class is part of
// the chart's layout only: no element data is derived from it.

#include <array>
#include <string_view>

#include "FormRuntime.h"

namespace karvelo::windows {

enum class PhaseCategory { Solid, Liquid, Gas, SyntheticallyPrepared, NotYetKnown };

struct CategoryLook {
    PhaseCategory Category;
    runtime::Colour Colour; // 0x00BBGGRR
    std::string_view LegendCaption;
    char Letter;                  // shown on a button when the chart shows state letters
    std::string_view StateWords;  // what a screen reader says of a button
    std::string_view ColourWords; // and of the colour of a legend swatch
};

// clang-format off
inline constexpr std::array<CategoryLook, 5> CategoryLooks{{
    {PhaseCategory::Solid, 0x000080FF, " Solid ", 'S', "solid", "orange"},
    {PhaseCategory::Liquid, 0x0080FF80, " Liquid ", 'L', "liquid", "light green"},
    {PhaseCategory::Gas, 0x00FFFF80, " Gas ", 'G', "gas", "light cyan"},
    {PhaseCategory::SyntheticallyPrepared, 0x0080FFFF, " Synthetically Prepared ", 'P',
     "synthetically prepared", "light yellow"},
    {PhaseCategory::NotYetKnown, 0x0000C0C0, " Not Yet Known ", 'N', "not yet known", "olive"},
}};
// clang-format on

constexpr bool LooksInCategoryOrder()
{
    for (std::size_t i = 0; i < CategoryLooks.size(); ++i)
        if (static_cast<std::size_t>(CategoryLooks[i].Category) != i)
            return false;
    return true;
}
static_assert(LooksInCategoryOrder());

constexpr const CategoryLook& LookOf(PhaseCategory category)
{
    return CategoryLooks[static_cast<std::size_t>(category)];
}

// The class of an element's button in the chart as laid out.
PhaseCategory CategoryOfElement(int element);

} // namespace karvelo::windows
