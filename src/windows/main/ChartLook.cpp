// SPDX-License-Identifier: MIT
#include "ChartLook.h"

#include <cstdint>

#include "ChartPlace.h"
#include "Joined.h"
#include "MainWindow.h"
#include "PhaseCategory.h"

namespace karvelo::windows {

namespace {

// How far a dimmed button's colours go towards the main window's back
// colour, in 256ths.
constexpr int DimmedShare = 192;

display::Rgb Dimmed(display::Rgb colour)
{
    const display::Rgb back = ToRgb(ChartBackColour);
    const auto towards = [](std::uint8_t from, std::uint8_t to) {
        return static_cast<std::uint8_t>(((from * (256 - DimmedShare)) + (to * DimmedShare) + 128) / 256);
    };
    return {towards(colour.Red, back.Red), towards(colour.Green, back.Green), towards(colour.Blue, back.Blue)};
}

} // namespace

runtime::ControlLook ElementLook(const display::ChartView& view, ElementNumber element)
{
    runtime::ControlLook look = SchemeOf(view.Colours).ButtonLook(view, element);
    look.FirstLine = view.AtomicNumbers;
    look.SecondLine = view.Symbols;
    if (look.Back && !look.Fore)
        look.Fore = ToLayoutColour(display::ReadableTextOn(ToRgb(*look.Back)));
    return look;
}

runtime::ControlLook DimmedLook(const display::ChartView& view, ElementNumber element)
{
    runtime::ControlLook look = ElementLook(view, element);
    // A row without a text colour has the light scheme's button text, black.
    const display::Rgb fore = look.Fore ? ToRgb(*look.Fore) : display::Black;
    look.Back = ToLayoutColour(Dimmed(BackColourIn(view, element)));
    look.Fore = ToLayoutColour(Dimmed(fore));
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
