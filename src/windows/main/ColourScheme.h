// SPDX-License-Identifier: MIT
#pragma once

// One class per colouring of the chart, each saying in one place all that
// the colouring shows: an element button's look, the key's entries, the
// main window's legend, and what a screen reader hears first of a button.
// The buttons, the legend, the key and the spoken facts ask the scheme of
// the view's colouring and never look at the colouring themselves. A
// colouring is added as its class and its line in the registry
// (ColourSchemes.cpp); "Colour by" lists the colourings in the registry's
// order.
//
// A scheme says what is shown, not how it is painted: ChartKey lays out and
// paints the key, the main window sets the legend's controls.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ChartRoles.h"
#include "ChartView.h"
#include "FormRuntime.h"
#include "PhaseCategory.h"

namespace karvelo::windows {

// A colour of the view as a layout colour, and back, through the runtime's
// one decoder of layout colours.
constexpr runtime::Colour ToLayoutColour(display::Rgb colour)
{
    return runtime::ColourOf({colour.Red, colour.Green, colour.Blue});
}

constexpr display::Rgb ToRgb(runtime::Colour colour)
{
    const runtime::Channels channels = runtime::ChannelsOf(colour);
    return {channels.Red, channels.Green, channels.Blue};
}

static_assert(ToRgb(0x000080FF) == display::Rgb{255, 128, 0});

// A swatch of the key with its caption: a colour, hatched or with a letter
// on it.
struct KeyEntry {
    display::Rgb Back{};
    bool Hatched = false;
    std::string Letter{};
    std::string Caption{};
    friend bool operator==(const KeyEntry&, const KeyEntry&) = default;
};

// A colour map as a bar, lowest at the left, with the texts of its two ends
// under it and a mark over it at the selected element's place.
struct KeyBar {
    display::Rgb (*Map)(double place) = display::Cividis;
    std::string LowestEnd{};
    std::string HighestEnd{};
    std::optional<double> MarkPlace{}; // 0 to 1; none: no mark
    std::string MarkLabel{};           // over the mark
    std::optional<KeyEntry> Aside{};   // a swatch at the bar's right
    friend bool operator==(const KeyBar&, const KeyBar&) = default;
};

// The key of a view, from the top: its title, the swatches in rows, the
// bar, lines of text, and the counts line (empty: none), which the View
// window leaves out as it shows that line under its slider; and what a
// screen reader hears of it, the view and what its colours mean in one
// sentence.
struct KeyContents {
    std::string Spoken{};
    std::string Title{};
    std::vector<KeyEntry> Entries{};
    std::optional<KeyBar> Bar{};
    std::vector<std::string> Lines{};
    std::string Counts{};
    friend bool operator==(const KeyContents&, const KeyContents&) = default;
};

// What one swatch of the main window's legend and the caption beside it
// show, and what the swatch tells beyond its look.
struct LegendEntry {
    bool Shown = true;
    runtime::ControlLook Look{};          // {}: its row's
    std::optional<std::string> Caption{}; // none: its row's, as laid out
    std::string SpokenName{};             // "orange: solid"
    std::string ToolTip{};                // "Colour of solid elements"
    friend bool operator==(const LegendEntry&, const LegendEntry&) = default;
};

// The legend's five places, in the order of CategoryLooks: each is named by
// the category it shows as laid out. The first row holds three narrow
// places (Solid, Liquid, Gas), each of the next two rows one wide place
// (Synthetically Prepared, Not Yet Known).
using Legend = std::array<LegendEntry, CategoryLooks.size()>;

class ColourScheme {
public:
    ColourScheme() = default;
    ColourScheme(const ColourScheme&) = delete;
    ColourScheme& operator=(const ColourScheme&) = delete;
    ColourScheme(ColourScheme&&) = delete;
    ColourScheme& operator=(ColourScheme&&) = delete;
    virtual ~ColourScheme() = default;

    // "Density": the choice of "Colour by", and the key's title unless the
    // key says more.
    virtual std::string_view Name() const = 0;

    // An element button's face colour (none: its row's), hatch, letter and,
    // where the scheme wants other than black or white, whichever reads
    // better, its text colour. The view's hidden texts are not its concern.
    virtual runtime::ControlLook ButtonLook(const display::ChartView& view, ElementNumber element) const = 0;

    // What the key shows, the selected element marked where the key can.
    virtual KeyContents Key(const display::ChartView& view, std::optional<ElementNumber> selected) const = 0;

    // What the main window's legend shows.
    virtual Legend LegendOf(const display::ChartView& view) const = 0;

    // What a screen reader says first of an element button, before its
    // place: "solid", "liquid at 2000 K", "density 7.86 g/cc".
    virtual std::string Fact(const display::ChartView& view, ElementNumber element) const = 0;
};

// The scheme of a colouring.
const ColourScheme& SchemeOf(display::Colouring colouring);

// The colourings in the order "Colour by" lists them, the chart as laid
// out first.
std::span<const display::Colouring> Colourings();

} // namespace karvelo::windows
