// SPDX-License-Identifier: MIT
// The colourings of the chart, one class each, and the registry that gives
// each colouring its scheme.

#include "ColourScheme.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "Decimal.h"
#include "ElementCatalog.h"
#include "Joined.h"
#include "Notation.h"
#include "PropertyFacts.h"
#include "TextMatch.h"

namespace karvelo::windows {

namespace {

using display::ChartView;
using display::Rgb;

// What an element's legend colour and caption are called when they show
// the ends of the cividis map or no value.
constexpr std::string_view LowestColourWords = "dark blue";
constexpr std::string_view HighestColourWords = "yellow";
constexpr std::string_view NoValueWords = "light grey, hatched";

std::string LetterText(char letter) { return {letter}; }

// The element's letter as laid out on its button, when the view shows
// letters.
void MarkDescribedLetter(runtime::ControlLook& look, const ChartView& view, ElementNumber element)
{
    if (view.StateLetters)
        look.Mark = LetterText(LookOf(CategoryOfElement(element.Value())).Letter);
}

// "Fe", or the number of an element without a symbol.
std::string SymbolOrNumber(ElementNumber element)
{
    const std::string_view symbol = catalogue::RecordOf(element).Symbol;
    return symbol != catalogue::NoValue ? std::string(symbol) : display::Decimal(element.Value());
}

KeyEntry CategoryKeyEntry(PhaseCategory category)
{
    const CategoryLook& look = LookOf(category);
    return {.Back = ToRgb(look.Colour),
            .Letter = LetterText(look.Letter),
            .Caption = std::string(catalogue::TrimmedBlanks(look.LegendCaption))};
}

// A place of the legend showing its category's colour and caption, as laid
// out, with its letter on it or not.
LegendEntry CategoryLegendEntry(PhaseCategory category, bool withLetter)
{
    const CategoryLook& look = LookOf(category);
    LegendEntry entry{.SpokenName = display::Joined({look.ColourWords, ": ", look.StateWords}),
                      .ToolTip = display::Joined({"Colour of ", look.StateWords, " elements"})};
    if (withLetter)
        entry.Look = {.Fore = ToLayoutColour(display::ReadableTextOn(ToRgb(look.Colour))),
                      .Mark = LetterText(look.Letter)};
    return entry;
}

// The legend's places each showing its own category, letters on those for
// which `withLetter` says so.
template <typename WithLetter> Legend CategoryLegend(WithLetter withLetter)
{
    Legend legend;
    for (const CategoryLook& look : CategoryLooks)
        legend.at(static_cast<std::size_t>(look.Category)) =
            CategoryLegendEntry(look.Category, withLetter(look.Category));
    return legend;
}

// A button on a colour map: its colour, or the hatched grey of no value.
runtime::ControlLook MapButtonLook(std::optional<Rgb> colour)
{
    return {.Back = ToLayoutColour(colour.value_or(display::NoValueGrey)), .Hatched = !colour.has_value()};
}

// The ends of a colouring on a map, as the legend shows them.
struct MapEnds {
    std::string What{};        // "density"
    std::string Lowest{};      // "0.0000899 g/cc (H)"
    std::string Highest{};     // "22.5 g/cc (Ir)"
    bool ValueMissing = false; // whether an element shows the hatched grey
};

// The legend of a colouring on a map: the lowest end in the first row,
// widened over the places of Liquid and Gas, which are hidden; the highest
// in the second row; the hatched grey of no value in the third.
Legend MapLegend(const MapEnds& ends, Rgb (*map)(double place))
{
    // "Lowest: 0.95 K (He)", said as "dark blue: lowest melting point, 0.95 K (He)".
    struct EndWords {
        std::string_view Colour;  // "dark blue"
        std::string_view Heading; // "Lowest"
        std::string_view Which;   // "lowest"
    };
    const auto end = [&ends](Rgb colour, const EndWords& words, const std::string& value) {
        const std::string meaning = display::Joined({words.Which, " ", ends.What, ", ", value});
        LegendEntry entry;
        entry.Look.Back = ToLayoutColour(colour);
        entry.Caption = display::Joined({" ", words.Heading, ": ", value, " "});
        entry.SpokenName = display::Joined({words.Colour, ": ", meaning});
        entry.ToolTip = display::Joined({"Colour of the ", meaning});
        return entry;
    };
    Legend legend;
    legend.at(static_cast<std::size_t>(PhaseCategory::Solid)) =
        end(map(0), {.Colour = LowestColourWords, .Heading = "Lowest", .Which = "lowest"}, ends.Lowest);
    legend.at(static_cast<std::size_t>(PhaseCategory::Liquid)).Shown = false;
    legend.at(static_cast<std::size_t>(PhaseCategory::Gas)).Shown = false;
    legend.at(static_cast<std::size_t>(PhaseCategory::SyntheticallyPrepared)) =
        end(map(1), {.Colour = HighestColourWords, .Heading = "Highest", .Which = "highest"}, ends.Highest);
    LegendEntry& noValue = legend.at(static_cast<std::size_t>(PhaseCategory::NotYetKnown));
    // Filled in place: GCC 12 at -O3 takes a braced temporary here for one
    // whose strings may be uninitialised.
    noValue = LegendEntry{};
    noValue.Shown = ends.ValueMissing;
    if (ends.ValueMissing) {
        noValue.Look.Back = ToLayoutColour(display::NoValueGrey);
        noValue.Look.Hatched = true;
        noValue.Caption = " No value ";
        noValue.SpokenName = display::Joined({NoValueWords, ": no ", ends.What, " given"});
        noValue.ToolTip = display::Joined({"Colour of elements with no ", ends.What, " given"});
    }
    return legend;
}

std::string LowerCase(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), catalogue::FoldCase);
    return lower;
}

// "State as described: orange, solid; light green, liquid; ...".
std::string SpokenCategories(std::string_view name, std::span<const CategoryLook> looks)
{
    std::string spoken = display::Joined({name, ": "});
    for (const CategoryLook& look : looks) {
        if (&look != looks.data())
            spoken.append("; ");
        spoken.append(look.ColourWords).append(", ").append(look.StateWords);
    }
    return spoken;
}

// The chart as laid out: each button in its category's colour.
class DescribedScheme final : public ColourScheme {
public:
    std::string_view Name() const override { return "State as described"; }

    runtime::ControlLook ButtonLook(const ChartView& view, ElementNumber element) const override
    {
        runtime::ControlLook look;
        MarkDescribedLetter(look, view, element);
        return look;
    }

    KeyContents Key(const ChartView& /*view*/, std::optional<ElementNumber> /*selected*/) const override
    {
        KeyContents key{.Spoken = SpokenCategories(Name(), CategoryLooks), .Title = std::string(Name())};
        for (const CategoryLook& look : CategoryLooks) key.Entries.push_back(CategoryKeyEntry(look.Category));
        return key;
    }

    Legend LegendOf(const ChartView& view) const override
    {
        return CategoryLegend([&view](PhaseCategory /*category*/) { return view.StateLetters; });
    }

    std::string Fact(const ChartView& /*view*/, ElementNumber element) const override
    {
        return std::string(LookOf(CategoryOfElement(element.Value())).StateWords);
    }
};

// The state of each element at the view's temperature, in the colours of
// the legend's states; an element without a state keeps its colour.
class TemperatureScheme final : public ColourScheme {
public:
    std::string_view Name() const override { return "State at a temperature"; }

    runtime::ControlLook ButtonLook(const ChartView& view, ElementNumber element) const override
    {
        const display::State state = display::StateAt(element.Value(), view.Kelvin);
        const std::optional<PhaseCategory> category = CategoryOfState(state);
        if (!category)
            return {};
        runtime::ControlLook look{.Back = LookOf(*category).Colour};
        if (view.StateLetters)
            look.Mark = LetterText(LookOf(*category).Letter);
        return look;
    }

    KeyContents Key(const ChartView& view, std::optional<ElementNumber> /*selected*/) const override
    {
        const std::array states{LookOf(PhaseCategory::Solid), LookOf(PhaseCategory::Liquid),
                                LookOf(PhaseCategory::Gas)};
        return {.Spoken = display::Joined(
                    {SpokenCategories(Name(), states), "; an element without a state, the colour as laid out"}),
                .Title = std::string(Name()),
                .Entries = {CategoryKeyEntry(PhaseCategory::Solid), CategoryKeyEntry(PhaseCategory::Liquid),
                            CategoryKeyEntry(PhaseCategory::Gas)},
                .Lines = {"Without a state at this temperature: the colour as laid out, no letter"},
                .Counts = display::CountsLine(view.Kelvin)};
    }

    Legend LegendOf(const ChartView& view) const override
    {
        // No button shows P or N in this view.
        return CategoryLegend([&view](PhaseCategory category) {
            return view.StateLetters && category != PhaseCategory::SyntheticallyPrepared &&
                   category != PhaseCategory::NotYetKnown;
        });
    }

    std::string Fact(const ChartView& view, ElementNumber element) const override
    {
        return display::StateFact(element, view.Kelvin);
    }

private:
    static std::optional<PhaseCategory> CategoryOfState(display::State state)
    {
        switch (state) {
        case display::State::Solid: return PhaseCategory::Solid;
        case display::State::Liquid: return PhaseCategory::Liquid;
        case display::State::Gas: return PhaseCategory::Gas;
        case display::State::None: break;
        }
        return std::nullopt;
    }
};

// A property's value on the cividis map, as PropertyFacts.h declares the
// property.
class PropertyScheme final : public ColourScheme {
public:
    explicit PropertyScheme(display::Property property) : property_(property) {}

    std::string_view Name() const override { return display::FactsOf(property_).Name; }

    runtime::ControlLook ButtonLook(const ChartView& view, ElementNumber element) const override
    {
        runtime::ControlLook look = MapButtonLook(display::PropertyColour(element, property_));
        MarkDescribedLetter(look, view, element);
        return look;
    }

    KeyContents Key(const ChartView& /*view*/, std::optional<ElementNumber> selected) const override
    {
        KeyBar bar{.LowestEnd = display::LowestEndText(property_),
                   .HighestEnd = display::HighestEndText(property_),
                   .Aside = KeyEntry{.Back = display::NoValueGrey, .Hatched = true, .Caption = "No value"}};
        if (const std::optional<double> value =
                selected ? display::PropertyValue(*selected, property_) : std::nullopt) {
            bar.MarkPlace = display::PlaceOnScale(property_, *value);
            bar.MarkLabel = SymbolOrNumber(*selected);
        }
        return {.Spoken = display::SpokenScale(property_, selected),
                .Title = display::KeyTitle(property_),
                .Bar = std::move(bar)};
    }

    Legend LegendOf(const ChartView& /*view*/) const override
    {
        const bool missing = std::ranges::any_of(catalogue::AllElements(), [this](ElementNumber element) {
            return !display::PropertyValue(element, property_).has_value();
        });
        return MapLegend({.What = LowerCase(display::FactsOf(property_).Name),
                          .Lowest = display::LowestEndText(property_),
                          .Highest = display::HighestEndText(property_),
                          .ValueMissing = missing},
                         display::Cividis);
    }

    std::string Fact(const ChartView& /*view*/, ElementNumber element) const override
    {
        return display::PropertyFact(property_, element);
    }

private:
    display::Property property_;
};

struct Registered {
    display::Colouring Colouring;
    std::unique_ptr<const ColourScheme> Scheme;
};

template <typename Scheme, typename... Arguments>
Registered Register(display::Colouring colouring, Arguments... arguments)
{
    return {colouring, std::make_unique<const Scheme>(arguments...)};
}

// Every colouring with its scheme, in the order "Colour by" lists them.
const std::vector<Registered>& Registry()
{
    using display::Colouring;
    using display::Property;
    static const std::vector<Registered> registry = [] {
        std::vector<Registered> all;
        all.push_back(Register<DescribedScheme>(Colouring::AsDescribed));
        all.push_back(Register<TemperatureScheme>(Colouring::StateAtTemperature));
        all.push_back(Register<PropertyScheme>(Colouring::AtomicWeight, Property::AtomicWeight));
        all.push_back(Register<PropertyScheme>(Colouring::Density, Property::Density));
        all.push_back(Register<PropertyScheme>(Colouring::MeltingPoint, Property::MeltingPoint));
        all.push_back(Register<PropertyScheme>(Colouring::BoilingPoint, Property::BoilingPoint));
        return all;
    }();
    return registry;
}

} // namespace

const ColourScheme& SchemeOf(display::Colouring colouring)
{
    for (const Registered& entry : Registry())
        if (entry.Colouring == colouring)
            return *entry.Scheme;
    throw std::logic_error("a colouring has no scheme in the registry");
}

std::span<const display::Colouring> Colourings()
{
    static const std::vector<display::Colouring> colourings = [] {
        std::vector<display::Colouring> all;
        for (const Registered& entry : Registry()) all.push_back(entry.Colouring);
        return all;
    }();
    return colourings;
}

} // namespace karvelo::windows
