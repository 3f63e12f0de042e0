// SPDX-License-Identifier: MIT
#pragma once

// The main window's roles, made from what they are for: an element, a
// panel slot, a state of the legend. See WindowRows.h for what a role is.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "ElementCatalog.h"
#include "ElementNumber.h"
#include "FormRuntime.h"
#include "WindowRows.h"
#include "PhaseCategory.h"
#include "PropertyPanel.h"

namespace karvelo::windows {

using catalogue::AllElements;
using catalogue::ElementNumber;

namespace role {

constexpr Role Element(ElementNumber element) { return {Part::ElementButton, element.Value()}; }
constexpr Role AboutCommand() { return {Part::AboutCommand}; }
constexpr Role ExitCommand() { return {Part::ExitCommand}; }
constexpr Role Title() { return {Part::Title}; }
constexpr Role GroupWord() { return {Part::GroupWord}; }
constexpr Role ColumnHeading(int column) { return {Part::ColumnHeading, column}; }
constexpr Role GroupBar(Bar bar) { return {Part::GroupBar, static_cast<int>(bar)}; }
constexpr Role Swatch(PhaseCategory category) { return {Part::LegendSwatch, static_cast<int>(category)}; }
constexpr Role LegendCaption(PhaseCategory category) { return {Part::LegendCaption, static_cast<int>(category)}; }
constexpr Role FBlockLabel(FBlock row) { return {Part::FBlockLabel, static_cast<int>(row)}; }
constexpr Role SubgroupNote() { return {Part::SubgroupNote}; }
constexpr Role PropertiesFrame() { return {Part::PropertiesFrame}; }
constexpr Role Caption(display::PanelSlot slot) { return {Part::SlotCaption, static_cast<int>(slot)}; }
constexpr Role Value(display::PanelSlot slot) { return {Part::SlotValue, static_cast<int>(slot)}; }
constexpr Role Note(Marker marker) { return {Part::MarkerNote, static_cast<int>(marker)}; }
constexpr Role AboutIcon() { return {Part::AboutIcon}; }
constexpr Role AboutLine(AboutText line) { return {Part::AboutLine, static_cast<int>(line)}; }
constexpr Role OkCommand() { return {Part::OkCommand}; }

} // namespace role

} // namespace karvelo::windows
