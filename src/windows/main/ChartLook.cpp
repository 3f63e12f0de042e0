// SPDX-License-Identifier: MIT
#include "ChartLook.h"

#include "ChartPlace.h"
#include "Joined.h"
#include "PhaseCategory.h"

namespace karvelo::windows {

runtime::ControlLook ElementLook(const display::ChartView& view, ElementNumber element)
{
    runtime::ControlLook look = SchemeOf(view.Colours).ButtonLook(view, element);
    look.FirstLine = view.AtomicNumbers;
    look.SecondLine = view.Symbols;
    if (look.Back && !look.Fore)
        look.Fore = ToLayoutColour(display::ReadableTextOn(ToRgb(*look.Back)));
    return look;
}

display::Rgb BackColourIn(const display::ChartView& view, ElementNumber element)
{
    const runtime::ControlLook look = ElementLook(view, element);
    return ToRgb(look.Back.value_or(LookOf(CategoryOfElement(element.Value())).Colour));
}

std::string ElementDescriptionIn(const display::ChartView& view, ElementNumber element)
{
    return display::Joined({SchemeOf(view.Colours).Fact(view, element), ", ", display::SpokenPlace(element)});
}

} // namespace karvelo::windows
