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
// own, asked of the caller by caption label, so that they are read where
// they are shown rather than written a second time here.

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "PropertyPanel.h"

namespace karvelo::display {

// A caption label of the frame and the value slot beside it.
struct CaptionedSlot {
    std::string_view CaptionLabel;
    PanelSlot Value;
};

// The ten captioned values in the frame's reading order.
inline constexpr std::array<CaptionedSlot, 10> ReadingOrder{{
    {"Label5", PanelSlot::Label10},  // Element Name
    {"Label6", PanelSlot::Label9},   // Element Symbol
    {"Label4", PanelSlot::Label8},   // Atomic Number
    {"Label15", PanelSlot::Label25}, // Atomic Weight
    {"Label41", PanelSlot::Label42}, // Valence
    {"Label19", PanelSlot::Label20}, // Density
    {"Label18", PanelSlot::Label39}, // Melting Point, K
    {"Label17", PanelSlot::Label26}, // Boiling Point, K
    {"Label16", PanelSlot::Label49}, // Melting Point, °C
    {"Label46", PanelSlot::Label50}, // Boiling Point, °C
}};

// The caption label before the configuration row.
inline constexpr std::string_view ConfigurationCaptionLabel = "Label92";

// The caption a caption label shows.
using CaptionOf = std::function<std::string(std::string_view captionLabel)>;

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
