// SPDX-License-Identifier: MIT
#include "Formula.h"

namespace karvelo::display {

FormulaReading ReadFormula(std::string_view /*typed*/) { return {}; }

Amounts AmountsFromGrams(const FormulaResult& /*formula*/, std::string_view /*grams*/) { return {}; }

Amounts AmountsFromMoles(const FormulaResult& /*formula*/, std::string_view /*moles*/) { return {}; }

} // namespace karvelo::display
