// SPDX-License-Identifier: MIT
#pragma once

// The Properties frame as text to copy into a report: one line per row of
// the frame, its caption and value as the frame shows them, in its reading
// order (the left column top to bottom, the right column top to bottom,
// then the configuration row), and the same rows as an HTML table for word
// processors.
//
// The values come from the panel's texts, exactly as written, markers
// included: what is copied is what is shown. The captions are the frame's
// own, asked of the caller by the slot they stand before, so that they are
// read where they are shown rather than written a second time here.

#include <array>
#include <functional>
#include <string>

#include "PropertyPanel.h"

namespace karvelo::display {

// The ten value slots in the frame's reading order; the configuration row
// follows them.
inline constexpr std::array<PanelSlot, 10> ReadingOrder{
    PanelSlot::ElementName,
    PanelSlot::ElementSymbol,
    PanelSlot::AtomicNumber,
    PanelSlot::AtomicWeight,
    PanelSlot::Valence,
    PanelSlot::Density,
    PanelSlot::MeltingPointKelvin,
    PanelSlot::BoilingPointKelvin,
    PanelSlot::MeltingPointCelsius,
    PanelSlot::BoilingPointCelsius,
};

// The caption shown before a value slot; the configuration row's caption
// is asked by its first slot, SubshellSlot(1).
using CaptionOf = std::function<std::string(PanelSlot captioned)>;

// Lines "caption value", each ending in "\n"; the configuration as its
// filled pairs, subshell and count run together and the pairs separated by
// blanks ("1s2 2s2 2p6"). A row whose value is empty is its caption alone.
// The empty text while the panel shows nothing (before any selection).
std::string PanelPlainText(const PropertyPanel& panel, const CaptionOf& caption);

// The same rows as an HTML table of caption and value cells, the counts of
// the configuration raised (<sup>); the empty text while the panel shows
// nothing.
std::string PanelHtml(const PropertyPanel& panel, const CaptionOf& caption);

} // namespace karvelo::display
