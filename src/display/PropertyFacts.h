// SPDX-License-Identifier: MIT
#pragma once

// The properties the chart is coloured by and the Data window plots against
// the atomic number, each declared once in PropertyTable: its name, its
// unit, the column of the table of every element that shows it, its scale,
// and how a record's text gives its value. The views, the key, the table,
// the plot and the spoken facts read them from here.
//
// Numbers are read and written with std::from_chars / std::to_chars, "."
// the decimal point, whatever the locale. Nothing here knows of Qt.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "ChartView.h"
#include "ElementCatalog.h"
#include "ElementNumber.h"
#include "TableColumn.h"

namespace karvelo::display {

using catalogue::ElementNumber;

enum class Property { AtomicWeight, Density, MeltingPoint, BoilingPoint };

// How values are placed between the smallest and the largest of the 118:
// evenly, or by their logarithms (for values that span powers of ten).
enum class Scale { Linear, Logarithmic };

// How a record's text gives its number. An estimate ("~") counts as its
// number and isotope brackets as theirs. GasPerLitre: a text marked
// "\u2020" is a gas's density in grams per litre, divided by 1000 to compare
// with the others in grams per cubic centimetre.
enum class Reading { Number, GasPerLitre };

// The unit of a text marked "\u2020".
inline constexpr std::string_view GasUnit = "g/l";

struct PropertyFacts {
    Property Is;
    // The view's name, the plot's title and the Data window's Plot choice.
    std::string_view Name;
    // Written after a value in the key and in the spoken fact.
    std::string_view Unit;
    // Whether the plot writes the unit too (the weight, a ratio of masses,
    // is plotted as a bare number).
    bool UnitOnPlot = true;
    TableColumn Column;
    Scale Placed = Scale::Linear;
    // The record's text that holds the value, and how it is read.
    std::string_view catalogue::ElementTexts::*Field;
    Reading Read = Reading::Number;
};

// clang-format off
inline constexpr std::array<PropertyFacts, 4> PropertyTable{{
    {.Is = Property::AtomicWeight, .Name = "Atomic weight", .Unit = "u", .UnitOnPlot = false,
     .Column = TableColumn::AtomicWeight, .Field = &catalogue::ElementTexts::AtomicWeight},
    {.Is = Property::Density, .Name = "Density", .Unit = "g/cc",
     .Column = TableColumn::Density, .Placed = Scale::Logarithmic,
     .Field = &catalogue::ElementTexts::Density, .Read = Reading::GasPerLitre},
    {.Is = Property::MeltingPoint, .Name = "Melting point", .Unit = "K",
     .Column = TableColumn::MeltingPointKelvin, .Field = &catalogue::ElementTexts::MeltingPointK},
    {.Is = Property::BoilingPoint, .Name = "Boiling point", .Unit = "K",
     .Column = TableColumn::BoilingPointKelvin, .Field = &catalogue::ElementTexts::BoilingPointK},
}};
// clang-format on

constexpr bool PropertiesInOrder()
{
    for (std::size_t i = 0; i < PropertyTable.size(); ++i)
        if (static_cast<std::size_t>(PropertyTable[i].Is) != i)
            return false;
    return true;
}
static_assert(PropertiesInOrder(), "PropertyTable lists the properties in the order of their enum");

constexpr bool ColumnsApart()
{
    for (std::size_t i = 0; i < PropertyTable.size(); ++i)
        for (std::size_t j = i + 1; j < PropertyTable.size(); ++j)
            if (PropertyTable[i].Column == PropertyTable[j].Column)
                return false;
    return true;
}
static_assert(ColumnsApart(), "each property has a column of its own");

// Every property, in the order of the table: the order the Plot choice
// lists them.
inline constexpr std::array<Property, PropertyTable.size()> AllProperties = [] {
    std::array<Property, PropertyTable.size()> all{};
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = PropertyTable[i].Is;
    return all;
}();

constexpr const PropertyFacts& FactsOf(Property property)
{
    return PropertyTable[static_cast<std::size_t>(property)];
}

constexpr bool IsLogarithmic(Property property) { return FactsOf(property).Placed == Scale::Logarithmic; }

// The property a column of the table shows; none for the number, the
// Celsius columns and the columns of words.
std::optional<Property> PropertyInColumn(TableColumn column);

// The element's value, as compared with the others; none for "-".
std::optional<double> PropertyValue(ElementNumber element, Property property);

// Whether the element's value is an estimate ("~").
bool IsEstimate(ElementNumber element, Property property);

// The smallest and largest value over the 118 records, with the element
// that has each (the lower number on a tie).
struct PropertyScale {
    double Lowest = 0;
    double Highest = 0;
    ElementNumber LowestElement = 1;
    ElementNumber HighestElement = 1;
};
const PropertyScale& ScaleOf(Property property);

// Where the value lies on its scale: 0 at the lowest, 1 at the highest,
// clamped to that range.
double PlaceOnScale(Property property, double value);

// The element's colour on the property's map (cividis); none without a
// value.
std::optional<Rgb> PropertyColour(ElementNumber element, Property property);

// The value's number alone, as the key writes it: "1.00794", "237.048" (no
// brackets), "0.0000899" (a gas density's decimal point moved three places
// in its text, never a binary rounding), "4100" (no "~"). Empty without a
// value.
std::string NumberText(Property property, ElementNumber element);
// The same with its unit: "1.00794 u", "22.5 g/cc", "0.0000899 g/cc",
// "4100 K". Empty without a value.
std::string ValueText(Property property, ElementNumber element);
// The key's texts for the two ends of a property's scale: its lowest and
// highest value with the element's symbol, "0.95 K (He)", "4100 K (C)",
// or its number for an element without one, "277 u (element 112)".
std::string LowestEndText(Property property);
std::string HighestEndText(Property property);

// The key's title: the name, with " (logarithmic scale)" on such a scale.
std::string KeyTitle(Property property);

// The words over the plot's value axis: its unit, with " (logarithmic
// scale)" on such a scale, "g/cc (logarithmic scale)"; empty for a
// property plotted as a bare number.
std::string PlotCaption(Property property);

// The unit the plot writes after the element's text as the table shows
// it: the property's, "g/l" for a text marked "\u2020", and none where the
// plot writes no unit.
std::string_view PlotUnitOf(Property property, ElementNumber element);

// What a screen reader hears of the key of the property's view: the name,
// the scale, both ends with their elements and the selected element's value,
// "Density, logarithmic, from 0.0000899 g/cc (hydrogen) to 22.5 g/cc
// (iridium); iron 7.86 g/cc", "...; element 110 has no value".
std::string SpokenScale(Property property, std::optional<ElementNumber> selected);

// What a screen reader says of an element button in the property's view:
// "density 7.86 g/cc", "melting point about 4100 K" (an estimate),
// "density 0.0899 g/l, a gas", "no melting point given".
std::string PropertyFact(Property property, ElementNumber element);

} // namespace karvelo::display
