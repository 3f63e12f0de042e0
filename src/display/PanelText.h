// SPDX-License-Identifier: MIT
#pragma once

// The Properties frame as text to copy into a report: one line per row of
// the frame, its caption and value as the frame shows them, in its reading
// order, and the same rows as an HTML table for word
// processors.
//
// The values come from the panel's texts, exactly as written, markers
// included: what is copied is what is shown. The captions and the reading
// order are the frame's own, given by the caller, so that they are read
// where they are shown rather than written a second time here.

#include <span>
#include <string>

#include "PropertyPanel.h"

namespace karvelo::display {

// One row of the frame: the caption shown before a slot, and the slot. The
// configuration row is the row of its first slot, SubshellSlot(1), and
// shows all its filled pairs.
struct CaptionedRow {
    std::string Caption;
    PanelSlot Slot{};
};

// Lines "caption value", one per row in the order given, each ending in
// "\n"; the configuration as its filled pairs, subshell and count run
// together and the pairs separated by blanks ("1s2 2s2 2p6"). A row whose
// value is empty is its caption alone. The empty text while the panel shows
// nothing (before any selection).
std::string PanelPlainText(const PropertyPanel& panel, std::span<const CaptionedRow> rows);

// The same rows as an HTML table of caption and value cells, the counts of
// the configuration raised (<sup>); the empty text while the panel shows
// nothing.
std::string PanelHtml(const PropertyPanel& panel, std::span<const CaptionedRow> rows);

} // namespace karvelo::display
