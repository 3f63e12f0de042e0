// SPDX-License-Identifier: MIT
#include "ChartLook.h"

#include "ChartPlace.h"
#include "Joined.h"
#include "MainWindow.h"

namespace karvelo::windows {

namespace {

// The legend class whose colour a state at a temperature takes.
PhaseCategory CategoryOfState(display::State state)
{
    switch (state) {
    case display::State::Liquid: return PhaseCategory::Liquid;
    case display::State::Gas: return PhaseCategory::Gas;
    default: return PhaseCategory::Solid;
    }
}

std::string LetterText(char letter) { return {letter}; }

} // namespace

runtime::ControlLook ElementLook(const display::ChartView& view, ElementNumber element)
{
    const int number = element.Value();
    runtime::ControlLook look{.FirstLine = view.AtomicNumbers, .SecondLine = view.Symbols};
    const char described = LookOf(CategoryOfElement(number)).Letter;
    if (view.Colours == display::Colouring::StateAtTemperature) {
        const display::State state = display::StateAt(number, view.Kelvin);
        if (state != display::State::None) {
            look.Back = LookOf(CategoryOfState(state)).Colour;
            if (view.StateLetters)
                look.Mark = LetterText(display::StateLetter(state).value_or(' '));
        }
    } else {
        if (const std::optional<display::Property> property = display::PropertyOf(view.Colours)) {
            const std::optional<display::Rgb> colour = display::PropertyColour(number, *property);
            look.Back = ToLayoutColour(colour.value_or(display::NoValueGrey));
            look.Hatched = !colour.has_value();
        }
        if (view.StateLetters)
            look.Mark = LetterText(described);
    }
    if (look.Back)
        look.Fore = ToLayoutColour(display::ReadableTextOn(ToRgb(*look.Back)));
    return look;
}

display::Rgb BackColourIn(const display::ChartView& view, ElementNumber element)
{
    const runtime::ControlLook look = ElementLook(view, element);
    return ToRgb(look.Back.value_or(LookOf(CategoryOfElement(element.Value())).Colour));
}

runtime::ControlLook SwatchLook(const display::ChartView& view, PhaseCategory category)
{
    // In the temperature view no button shows P or N.
    const bool stateCategory =
        category == PhaseCategory::Solid || category == PhaseCategory::Liquid || category == PhaseCategory::Gas;
    if (!view.StateLetters || (view.Colours == display::Colouring::StateAtTemperature && !stateCategory))
        return {};
    const CategoryLook& look = LookOf(category);
    return {.Fore = ToLayoutColour(display::ReadableTextOn(ToRgb(look.Colour))), .Mark = LetterText(look.Letter)};
}

std::string ElementDescriptionIn(const display::ChartView& view, ElementNumber element)
{
    if (view.Colours == display::Colouring::AsDescribed)
        return ElementAccessibleDescription(element);
    return display::Joined(
        {display::ViewFact(view, element.Value()), ", ", display::SpokenPlace(element.Value())});
}

} // namespace karvelo::windows
