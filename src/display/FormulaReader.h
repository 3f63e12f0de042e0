// SPDX-License-Identifier: MIT
#pragma once

// The first half of the formula reader: the typed text read by the grammar
// of Formula.h into its parts, each with the atoms of every element it
// holds, its pieces as drawn and where it was typed, and the charge; or the
// refusal. The atoms are counted here (with their limits), the masses are
// worked out by Formula.cpp from what this gives.

#include <cstdint>
#include <string_view>
#include <variant>
#include <vector>

#include "ElementNumber.h"
#include "Formula.h"

namespace karvelo::display::formula {

struct ElementAtoms {
    catalogue::ElementNumber Element;
    std::int64_t Atoms = 0;
};

// One part of the formula, its leading count included in the atoms.
struct FormulaPart {
    std::vector<ElementAtoms> Atoms; // in order of first appearance
    std::int64_t AtomCount = 0;
    std::vector<FormulaPiece> Pieces;
    CharacterRange Where;
};

struct ReadText {
    std::vector<FormulaPart> Parts;        // one at least
    std::vector<FormulaPiece> Pieces;      // the whole formula, parts joined by "·", with the charge
    std::vector<FormulaPiece> ChargePiece; // the charge alone, empty for none
    int Charge = 0;
};

// Nothing (an empty text or blanks only), the formula read, or the refusal.
using Reading = std::variant<std::monostate, ReadText, FormulaRefusal>;

Reading ReadTyped(std::string_view typed);

// The text of a code point in UTF-8.
void AppendUtf8(std::string& text, char32_t c);

} // namespace karvelo::display::formula
