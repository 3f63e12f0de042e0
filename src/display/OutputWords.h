// SPDX-License-Identifier: MIT
#pragma once

// What a screen reader is told once a save or a copy has succeeded or a
// filter has settled, and the element's name those words use.

#include <span>
#include <string>
#include <string_view>

#include "ElementNumber.h"

namespace karvelo::display {

// "Iron", or "Element 113" for an element without a name.
std::string ElementName(catalogue::ElementNumber element);
// The same inside a sentence: "iron", "element 113".
std::string ElementInSentence(catalogue::ElementNumber element);

// "Copied Gold", "Copied Element 113".
std::string CopiedWords(catalogue::ElementNumber element);
// "Copied CuSO4·5H2O", for what was copied in words.
std::string CopiedWords(std::string_view what);

// "Saved karvelo-fe.pdf", for the file's name without its folder.
std::string SavedWords(std::string_view fileName);

// The rows a filter leaves, in the order shown: "2 rows: Iron, Fermium",
// "1 row: Gold", "No rows"; only their number past RowsNamed rows, where a
// list would take longer to hear than to go through.
inline constexpr std::size_t RowsNamed = 40;
std::string RowsWords(std::span<const catalogue::ElementNumber> rows);

} // namespace karvelo::display
