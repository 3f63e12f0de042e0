// SPDX-License-Identifier: MIT
#pragma once

// The Properties frame as text to copy into a report: one line per row of
// the frame, its caption and value as the frame shows them, in its reading
// order (the left column top to bottom, the right column top to bottom,
// then the configuration row), and the same rows as an HTML table for word
// processors.
//
// Everything comes from the panel's texts, exactly as written, markers
// included: what is copied is what is shown. The captions are the frame's
// own; the frame's layout takes them from here.

#include <array>
#include <string>
#include <string_view>

#include "PropertyPanel.h"

namespace karvelo::display {

// A caption label of the frame and the value slot beside it.
struct CaptionedSlot {
    std::string_view CaptionLabel;
    std::string_view Caption;
    PanelSlot Value;
};

// The ten captioned values in the frame's reading order.
inline constexpr std::array<CaptionedSlot, 10> CaptionedSlots{{
    {"Label5", "Element Name:", PanelSlot::Label10},
    {"Label6", "Element Symbol:", PanelSlot::Label9},
    {"Label4", "Atomic Number:", PanelSlot::Label8},
    {"Label15", "Atomic Weight (1):", PanelSlot::Label25},
    {"Label41", "Valence :", PanelSlot::Label42},
    {"Label19", "Density at 300K (g/cc):", PanelSlot::Label20},
    {"Label18", "Melting Point, K:", PanelSlot::Label39},
    {"Label17", "Boiling Point, K:", PanelSlot::Label26},
    {"Label16", "Melting Point, \u00B0C :", PanelSlot::Label49},
    {"Label46", "Boiling Point, \u00B0C :", PanelSlot::Label50},
}};

// The caption before the configuration row.
inline constexpr std::string_view ConfigurationCaptionLabel = "Label92";
inline constexpr std::string_view ConfigurationCaption = "Electron Configuration :";

// The caption of a caption label named above; the empty text for any other
// name.
std::string_view CaptionOf(std::string_view captionLabel) noexcept;

// Lines "caption value", each ending in "\n"; the configuration as its
// filled pairs, subshell and count run together and the pairs separated by
// blanks ("1s2 2s2 2p6"). A row whose value is empty is its caption alone.
// The empty text while the panel shows nothing (before any selection).
std::string PanelPlainText(const PropertyPanel& panel);

// The same rows as an HTML table of caption and value cells, the counts of
// the configuration raised (<sup>); the empty text while the panel shows
// nothing.
std::string PanelHtml(const PropertyPanel& panel);

} // namespace karvelo::display
