// SPDX-License-Identifier: MIT
#pragma once

// The Formula window's composition table as texts: its columns with their
// headings, each cell's text, and the formula with its molar mass and the
// table as plain text and as HTML for the clipboard. Every text comes from
// the formula reader's result (Formula.h); nothing is computed here.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "Formula.h"

namespace karvelo::display {

enum class CompositionColumn { Name, Symbol, Atoms, AtomicWeight, Mass, Percent };
inline constexpr std::size_t CompositionColumnCount = 6;
inline constexpr std::array<CompositionColumn, CompositionColumnCount> AllCompositionColumns{
    CompositionColumn::Name,         CompositionColumn::Symbol, CompositionColumn::Atoms,
    CompositionColumn::AtomicWeight, CompositionColumn::Mass,   CompositionColumn::Percent};

// "Element", "Symbol", "Atoms", "Atomic weight", "Mass (g/mol)", "Mass %".
std::string_view CompositionHeading(CompositionColumn column);
// Whether the column holds numbers, set right.
bool IsNumericColumn(CompositionColumn column);
// The row's text in the column: "Copper", "Cu", "1", "63.546", "63.546",
// "25.45".
std::string_view CompositionCell(const CompositionRow& row, CompositionColumn column);

// The pieces in one text, counts in Unicode subscripts and the charge in
// superscripts, as FormulaResult::Text gives the whole formula: "CuH₁₀O₉S",
// "SO₄²⁻".
std::string ScriptedText(const std::vector<FormulaPiece>& pieces);

// "Molar mass: 249.686 g/mol".
std::string MolarMassLine(const FormulaResult& formula);

// The formula (its plain text), the molar mass line, and the table with a
// line of headings, its cells separated by tabs.
std::string FormulaAsText(const FormulaResult& formula);
// The same in HTML: the formula with its counts in <sub> and its charge in
// <sup>, the molar mass line, and the table.
std::string FormulaAsHtml(const FormulaResult& formula);

} // namespace karvelo::display
