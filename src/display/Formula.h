// SPDX-License-Identifier: MIT
#pragma once

// The formula reader: a chemical formula typed as text, read against the
// catalogue's symbols, and its molar mass, Hill formula and composition
// worked out from the catalogue's weight texts; or the reason it is refused,
// with the characters it concerns. Everything a Formula window shows comes
// ready as text; the window computes nothing. Knows nothing of Qt.
//
// What it reads (UTF-8; at most 200 characters, counted as code points):
//
//   formula  = [part {separator part}] [charge]      blanks between tokens
//   part     = [count] unit {unit}                   leading count: start of
//                                                    the formula or of a part
//   unit     = (symbol | group) [count]              count right after it
//   group    = "(" unit {unit} ")" | "[" … "]" | "{" … "}"    nested, matched
//   symbol   = a capital letter and all the lower-case letters after it, one
//              to three letters, the whole run a catalogue symbol: Co is
//              cobalt, CO carbon and oxygen, Uuq element 114
//   count    = 1 to 1,000,000 in digits 0-9 or in subscript digits ₀-₉ (not
//              mixed); a blank ends it; 10^9 atoms in all at most
//   separator= · (U+00B7)  • (U+2022)  ∙ (U+2219)  ⋅ (U+22C5)  *  .
//              ("." always separates: there are no decimal counts)
//   charge   = last of all, one of
//              blank or "^", then digits and a sign      SO4 2-   Fe^3+
//              a sign, then digits                       Fe+3
//              a sign alone                              NH4+
//              superscript digits and a sign             SO₄²⁻
//              signs: + - − (U+2212) ⁺ ⁻; after "^" also a sign with or
//              without digits. Only after a closing bracket are digits right
//              before a final sign the charge ([Fe(CN)6]4-); anywhere else
//              digits after a symbol are its count (Fe3+ is Fe₃⁺).
//
// Examples: H2O, H₂O, CuSO4·5H2O, CuSO4.5H2O, CaCl2*2H2O, 2H2O,
// K4[Fe(CN)6], [Fe(CN)6]4-, SO4 2-, SO₄²⁻, Fe^3+, NH4+, Uuq is read but
// refused for its missing weight.
//
// It refuses, each with a message and the characters concerned: an unknown
// symbol, letters in the wrong case (with up to three readings that mean
// something), unclosed, unmatched and mismatched brackets, an empty group or
// part, a count of 0 or past a limit, a charge that is not last, a leading
// count elsewhere than at the start or after a separator, isotopes (a number
// right after an opening bracket, superscript digits before a symbol, D and
// T as symbols), an element without a weight in the chart, more than 200
// characters, and any other character where it is not expected. An empty
// text, or blanks only, is neither a result nor a refusal.
//
// The molar mass is the sum of the atoms' weights (electrons of a charge
// not counted) in exact decimal arithmetic on the catalogue's weight texts,
// rounded half away from zero to the decimal places of the least precise
// weight used. Per-cent texts have two decimals and add up to exactly
// 100.00 (largest remainder, ties to the lower atomic number).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ElementNumber.h"

namespace karvelo::display {

inline constexpr int FormulaMaxCharacters = 200;
inline constexpr std::int64_t FormulaMaxCount = 1'000'000;
inline constexpr std::int64_t FormulaMaxAtoms = 1'000'000'000;
// The Avogadro constant, per mole.
inline constexpr double AvogadroConstant = 6.02214076e23;

// Characters First to Last of the typed text, both included, counted in
// code points from 1.
struct CharacterRange {
    int First = 0;
    int Last = 0;
    friend bool operator==(const CharacterRange&, const CharacterRange&) = default;
};

// How a window draws a piece of a formula: on the line, lowered (a count)
// or raised (a charge).
enum class PieceStyle { Normal, Subscript, Superscript };

// A run of text drawn in one style. Digits are ASCII digits in every style
// (the window lowers or raises them in its own font); the minus sign of a
// charge is U+2212, the separator is always "·" (U+00B7).
struct FormulaPiece {
    std::string Text;
    PieceStyle Style = PieceStyle::Normal;
    friend bool operator==(const FormulaPiece&, const FormulaPiece&) = default;
};

// One element of the composition, in order of first appearance.
struct CompositionRow {
    catalogue::ElementNumber Element;
    std::string_view Symbol;     // "Cu"
    std::string_view Name;       // "Copper", as the catalogue writes it
    std::int64_t Atoms = 0;      // in one formula unit
    std::string AtomsText;       // "10"
    std::string_view WeightText; // as the catalogue writes it: "63.546", "(98.91)"
    std::string MassText;        // atoms × weight, exact, in g/mol: "143.9946"
    std::string PercentText;     // mass per cent, two decimals: "57.66"
};

// One part of a formula of several parts (joined by a separator), with its
// leading count: "5H2O" of CuSO4·5H2O.
struct PartShare {
    std::string Text;                 // the part in plain characters: "5H2O"
    std::vector<FormulaPiece> Pieces; // the part as drawn
    CharacterRange Where;             // where it was typed
    std::string MassText;             // exact, in g/mol: "90.0764"
    std::string PercentText;          // its share of the mass: "36.08"
};

// What a formula gives.
struct FormulaResult {
    // The formula as read, normalised: blanks dropped, every separator "·",
    // counts as subscripts, the charge raised as digits then sign ("2−";
    // "+" alone for a charge of 1).
    std::vector<FormulaPiece> Pieces;
    std::string Text;      // the same in Unicode sub- and superscripts: "CuSO₄·5H₂O", "SO₄²⁻"
    std::string PlainText; // the same in ASCII digits, charge after a blank: "CuSO4·5H2O", "SO4 2-"

    std::string MolarMass;      // rounded: "98.079" (g/mol)
    std::string UnroundedMass;  // the exact sum: "98.07948"
    std::int64_t MassUnits = 0; // the exact sum in units of 10^-7 g/mol
    // The decimal places of the rounded mass, and the elements whose weight
    // texts have that few, in order of first appearance (sulfur for H2SO4).
    int Decimals = 0;
    std::vector<catalogue::ElementNumber> PrecisionSetBy;
    // "Rounded to 3 decimal places, as the weight 32.066 of sulfur".
    std::string PrecisionNote;
    // The elements whose weight is given in isotope brackets, "(98.91)", in
    // order of first appearance, and the line that says so (empty when
    // none): "The weight of technetium is that of its most stable isotope".
    std::vector<catalogue::ElementNumber> BracketWeights;
    std::string BracketNote;

    // The charge (+3, -2; 0 for none) and, with a charge, the line saying
    // the mass leaves out its electrons.
    int Charge = 0;
    std::string ChargeNote;

    std::string HillFormula; // "CuH10O9S"
    std::vector<FormulaPiece> HillPieces;
    std::int64_t AtomCount = 0; // atoms in one formula unit, leading counts included
    std::string AtomCountText;

    std::vector<CompositionRow> Composition;
    // Empty for a formula of one part.
    std::vector<PartShare> Parts;

    // "H2SO4: 98.079 grams per mole; hydrogen 2.06 %, sulfur 32.69 %, oxygen 65.25 %"
    std::string Spoken;
};

enum class RefusalKind {
    TooLong,
    NotText,    // bytes that are not UTF-8
    Unexpected, // a character where none of its kind may stand
    UnknownSymbol,
    LetterCase, // letters that read as symbols in another case
    Isotope,
    NoWeight, // an element whose weight is "-"
    UnclosedBracket,
    UnmatchedBracket,
    MismatchedBracket,
    EmptyGroup,
    EmptyPart,
    ZeroCount,
    CountTooLarge,
    TooManyAtoms,
    ChargeNotLast,
    ChargeWithoutSign,
    MisplacedCount, // a leading count not at the start or after a separator
};

// Why a formula is refused.
struct FormulaRefusal {
    RefusalKind Kind = RefusalKind::Unexpected;
    // "No element has the symbol Xx (characters 3–4)",
    // "co2: did you mean Co2 (cobalt) or CO2 (carbon and oxygen)?"
    std::string Message;
    CharacterRange Where;
    // For LetterCase, the readings offered, fewest symbols first: "Co2", "CO2".
    std::vector<std::string> Readings;
    // The message for a listener: "No element has the symbol Xx, characters 3 to 4".
    std::string Spoken;
};

// A result, a refusal, or neither (an empty text or blanks only).
struct FormulaReading {
    std::optional<FormulaResult> Result;
    std::optional<FormulaRefusal> Refusal;

    bool IsEmpty() const { return !Result && !Refusal; }
};

FormulaReading ReadFormula(std::string_view typed);

// Amounts of a formula, text in and text out: grams, moles and formula
// units. Numbers are read with "." as the decimal point and an optional
// exponent ("2.5", "1e-3"), blanks around them allowed, never negative; and
// written with six significant digits, trailing zeros dropped, with an
// exponent outside 0.0001 to 999999: "0.0254917", "1.53517e22". The
// unrounded molar mass is used. An empty text gives empty texts and no
// refusal.
struct Amounts {
    std::string Grams;
    std::string Moles;
    std::string FormulaUnits;
    std::string Refusal; // empty unless the text typed is refused
};

Amounts AmountsFromGrams(const FormulaResult& formula, std::string_view grams);
Amounts AmountsFromMoles(const FormulaResult& formula, std::string_view moles);

} // namespace karvelo::display
