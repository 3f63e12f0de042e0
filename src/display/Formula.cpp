// SPDX-License-Identifier: MIT
#include "Formula.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numeric>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <variant>

#include "Decimal.h"
#include "ElementCatalog.h"
#include "FormulaReader.h"
#include "Joined.h"
#include "Notation.h"
#include "OutputWords.h"

namespace karvelo::display {
namespace {

using catalogue::ElementNumber;
using formula::ElementAtoms;

// Masses are whole numbers of 10^-7 g/mol: the catalogue's weights have
// seven decimal places at the most, so every sum is exact. The heaviest
// weight (below 300) times the most atoms (10^9) stays far inside 64 bits.
constexpr int UnitDecimals = 7;
constexpr std::int64_t UnitsPerGram = 10'000'000;
static_assert(300 * UnitsPerGram * FormulaMaxAtoms < std::numeric_limits<std::int64_t>::max());

// Products of a mass and 10^4 (per-cent hundredths) need more than 64 bits.
__extension__ using Wide = __int128;

std::int64_t PowerOfTen(int exponent)
{
    std::int64_t power = 1;
    for (int i = 0; i < exponent; ++i) power *= 10;
    return power;
}

// A catalogue weight: "1.00794", "(98.91)", "(145)".
struct Weight {
    std::int64_t Units = 0;
    int Decimals = 0;
    bool Bracketed = false;
};

// The weight the text gives, none for "-" (or any text not a weight).
std::optional<Weight> WeightOf(std::string_view text)
{
    Weight weight;
    if (text.size() > 2 && text.front() == '(' && text.back() == ')') {
        weight.Bracketed = true;
        text = text.substr(1, text.size() - 2);
    }
    if (!catalogue::IsNumberText(text))
        return std::nullopt;
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    if (fraction.size() > UnitDecimals)
        return std::nullopt;
    std::int64_t wholeValue = 0;
    std::int64_t fractionValue = 0;
    if (std::from_chars(whole.data(), whole.data() + whole.size(), wholeValue).ec != std::errc{})
        return std::nullopt;
    if (!fraction.empty() &&
        std::from_chars(fraction.data(), fraction.data() + fraction.size(), fractionValue).ec != std::errc{})
        return std::nullopt;
    weight.Decimals = static_cast<int>(fraction.size());
    weight.Units = wholeValue * UnitsPerGram + fractionValue * PowerOfTen(UnitDecimals - weight.Decimals);
    return weight;
}

// The weights of all 118, read once.
const std::array<std::optional<Weight>, catalogue::ElementCount>& Weights()
{
    static const auto weights = [] {
        std::array<std::optional<Weight>, catalogue::ElementCount> table{};
        for (const ElementNumber element : catalogue::AllElements())
            table[element.Index()] = WeightOf(catalogue::RecordOf(element).AtomicWeight);
        return table;
    }();
    return weights;
}

// The weight of an element that the reader let through, which has one.
Weight WeightOf(ElementNumber element) { return Weights()[element.Index()].value_or(Weight{}); }

std::string WholeText(std::int64_t value)
{
    std::array<char, 24> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    return {digits.data(), written.ptr};
}

// A non-negative number of units with the given decimal places, which must
// hold it exactly: (980794800, 5) is "98.07948".
std::string UnitsText(std::int64_t units, int decimals)
{
    std::string text = WholeText(units / UnitsPerGram);
    if (decimals == 0)
        return text;
    // The fraction's seven digits, leading zeros included.
    const std::string digits = WholeText(units % UnitsPerGram);
    const std::string_view zeros = "0000000";
    const std::string fraction = Joined({zeros.substr(0, zeros.size() - digits.size()), digits});
    return Joined({text, ".", std::string_view(fraction).substr(0, static_cast<std::size_t>(decimals))});
}

// Rounded half away from zero to the decimal places.
std::string RoundedText(std::int64_t units, int decimals)
{
    const std::int64_t step = PowerOfTen(UnitDecimals - decimals);
    const std::int64_t rounded = (units + step / 2) / step * step;
    return UnitsText(rounded, decimals);
}

// Hundredths of per cent of each mass in the total, adding up to 10000 by
// largest remainder; ties go to the entry listed first in order.
std::vector<std::int64_t> Hundredths(const std::vector<std::int64_t>& masses,
                                     const std::vector<std::size_t>& order)
{
    const Wide total = std::accumulate(masses.begin(), masses.end(), Wide{0});
    std::vector<std::int64_t> shares(masses.size());
    if (total <= 0)
        return shares;
    std::vector<Wide> remainders(masses.size());
    std::int64_t given = 0;
    for (std::size_t i = 0; i < masses.size(); ++i) {
        const Wide scaled = Wide{masses[i]} * 10000;
        shares[i] = static_cast<std::int64_t>(scaled / total);
        remainders[i] = scaled % total;
        given += shares[i];
    }
    std::vector<std::size_t> byRemainder = order;
    std::ranges::stable_sort(byRemainder,
                             [&](std::size_t a, std::size_t b) { return remainders[a] > remainders[b]; });
    for (std::size_t k = 0; given < 10000 && k < byRemainder.size(); ++k, ++given) ++shares[byRemainder[k]];
    return shares;
}

std::string PercentText(std::int64_t hundredths)
{
    const std::int64_t cents = hundredths % 100;
    return Joined({WholeText(hundredths / 100), cents < 10 ? ".0" : ".", WholeText(cents)});
}

std::string Enumerated(const std::vector<std::string>& items)
{
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            text += i + 1 == items.size() ? " and " : ", ";
        text += items[i];
    }
    return text;
}

// Drawn pieces as text: sub- and superscripts in their Unicode forms, or
// plain digits with the charge after a blank.
std::string UnicodeText(const std::vector<FormulaPiece>& pieces)
{
    static constexpr std::array<std::string_view, 10> Subscripts = {"₀", "₁", "₂", "₃", "₄",
                                                                    "₅", "₆", "₇", "₈", "₉"};
    static constexpr std::array<std::string_view, 10> Superscripts = {"⁰", "¹", "²", "³", "⁴",
                                                                      "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string text;
    for (const FormulaPiece& piece : pieces) {
        if (piece.Style == PieceStyle::Normal) {
            text += piece.Text;
            continue;
        }
        const auto& digits = piece.Style == PieceStyle::Subscript ? Subscripts : Superscripts;
        for (std::size_t i = 0; i < piece.Text.size(); ++i) {
            const char c = piece.Text[i];
            if (c >= '0' && c <= '9')
                text += digits[static_cast<std::size_t>(c - '0')];
            else if (c == '+')
                text += "⁺";
            else if (std::string_view(piece.Text).substr(i).starts_with("\u2212")) {
                text += "⁻";
                i += std::string_view("\u2212").size() - 1;
            }
        }
    }
    return text;
}

std::string PlainText(const std::vector<FormulaPiece>& pieces)
{
    std::string text;
    for (const FormulaPiece& piece : pieces) {
        if (piece.Style != PieceStyle::Superscript) {
            text += piece.Text;
            continue;
        }
        // The charge's sign is last: "2−" is written "2-".
        const std::string_view charge = piece.Text;
        const std::string_view minus = "\u2212";
        text += charge.ends_with(minus) ? Joined({" ", charge.substr(0, charge.size() - minus.size()), "-"})
                                        : Joined({" ", charge});
    }
    return text;
}

// The charge in words: "2 minus", "1 plus".
std::string ChargeInWords(int charge)
{
    return Joined({Decimal(std::abs(charge)), charge > 0 ? " plus" : " minus"});
}

// "Rounded to 3 decimal places, as the weight of sulfur (32.066)".
std::string PrecisionNote(int decimals, const std::vector<ElementNumber>& setBy)
{
    std::vector<std::string> weights;
    weights.reserve(setBy.size());
    for (const ElementNumber element : setBy)
        weights.push_back(Joined({catalogue::RecordOf(element).AtomicWeight, " of ", ElementInSentence(element)}));
    const std::string places = decimals == 0   ? std::string("a whole number")
                               : decimals == 1 ? std::string("1 decimal place")
                                               : Joined({Decimal(decimals), " decimal places"});
    return Joined({"Rounded to ", places, ", as the weight", setBy.size() > 1 ? "s " : " ", Enumerated(weights)});
}

// "The weight of technetium is that of its most stable isotope".
std::string BracketNote(const std::vector<ElementNumber>& elements)
{
    if (elements.empty())
        return {};
    std::vector<std::string> names;
    names.reserve(elements.size());
    for (const ElementNumber element : elements) names.push_back(ElementInSentence(element));
    if (elements.size() == 1)
        return Joined({"The weight of ", names.front(), " is that of its most stable isotope"});
    return Joined({"The weights of ", Enumerated(names), " are those of their most stable isotopes"});
}

std::vector<FormulaPiece> HillPieces(const std::vector<ElementAtoms>& atoms)
{
    std::vector<ElementAtoms> order = atoms;
    const auto symbol = [](const ElementAtoms& entry) { return catalogue::RecordOf(entry.Element).Symbol; };
    const bool carbon = std::ranges::any_of(order, [](const ElementAtoms& entry) { return entry.Element == 6; });
    const auto rank = [&](const ElementAtoms& entry) {
        if (carbon && entry.Element == 6)
            return 0;
        if (carbon && entry.Element == 1)
            return 1;
        return 2;
    };
    std::ranges::sort(order, [&](const ElementAtoms& a, const ElementAtoms& b) {
        if (rank(a) != rank(b))
            return rank(a) < rank(b);
        return symbol(a) < symbol(b);
    });
    std::vector<FormulaPiece> pieces;
    for (const ElementAtoms& entry : order) {
        if (pieces.empty() || pieces.back().Style != PieceStyle::Normal)
            pieces.push_back({std::string(), PieceStyle::Normal});
        pieces.back().Text += symbol(entry);
        if (entry.Atoms > 1)
            pieces.push_back({WholeText(entry.Atoms), PieceStyle::Subscript});
    }
    return pieces;
}

std::string CompositionInWords(const FormulaResult& result)
{
    std::vector<std::string> rows;
    rows.reserve(result.Composition.size());
    for (const CompositionRow& row : result.Composition)
        rows.push_back(Joined({ElementInSentence(row.Element), " ", row.PercentText, " %"}));
    std::string text;
    for (std::size_t i = 0; i < rows.size(); ++i) text += Joined({i > 0 ? ", " : "", rows[i]});
    return text;
}

// The whole formula's atoms, in order of first appearance.
std::vector<ElementAtoms> AtomsOf(const formula::ReadText& read)
{
    std::vector<ElementAtoms> atoms;
    for (const formula::FormulaPart& part : read.Parts)
        for (const ElementAtoms& entry : part.Atoms) {
            const auto found = std::ranges::find(atoms, entry.Element, &ElementAtoms::Element);
            if (found != atoms.end())
                found->Atoms += entry.Atoms;
            else
                atoms.push_back(entry);
        }
    return atoms;
}

// The molar mass, its precision and the notes, and the composition.
void SetMassAndComposition(FormulaResult& result, const std::vector<ElementAtoms>& atoms)
{
    int fewest = UnitDecimals;
    int most = 0;
    std::vector<std::int64_t> masses;
    for (const ElementAtoms& entry : atoms) {
        const Weight weight = WeightOf(entry.Element);
        fewest = std::min(fewest, weight.Decimals);
        most = std::max(most, weight.Decimals);
        masses.push_back(weight.Units * entry.Atoms);
        result.MassUnits += masses.back();
        if (weight.Bracketed)
            result.BracketWeights.push_back(entry.Element);
    }
    for (const ElementAtoms& entry : atoms)
        if (WeightOf(entry.Element).Decimals == fewest)
            result.PrecisionSetBy.push_back(entry.Element);
    result.Decimals = fewest;
    result.MolarMass = RoundedText(result.MassUnits, fewest);
    result.UnroundedMass = UnitsText(result.MassUnits, most);
    result.PrecisionNote = PrecisionNote(fewest, result.PrecisionSetBy);
    result.BracketNote = BracketNote(result.BracketWeights);

    std::vector<std::size_t> byNumber(atoms.size());
    std::iota(byNumber.begin(), byNumber.end(), std::size_t{0});
    std::ranges::stable_sort(byNumber,
                             [&](std::size_t a, std::size_t b) { return atoms[a].Element < atoms[b].Element; });
    const std::vector<std::int64_t> shares = Hundredths(masses, byNumber);
    for (std::size_t i = 0; i < atoms.size(); ++i) {
        const ElementNumber element = atoms[i].Element;
        const catalogue::ElementRecord record = catalogue::RecordOf(element);
        result.Composition.push_back({.Element = element,
                                      .Symbol = record.Symbol,
                                      .Name = record.Name,
                                      .Atoms = atoms[i].Atoms,
                                      .AtomsText = WholeText(atoms[i].Atoms),
                                      .WeightText = record.AtomicWeight,
                                      .MassText = UnitsText(masses[i], WeightOf(element).Decimals),
                                      .PercentText = PercentText(shares[i])});
    }
}

// Each part's mass and share, for a formula of several parts.
std::vector<PartShare> PartShares(std::vector<formula::FormulaPart>& parts)
{
    std::vector<PartShare> shares;
    if (parts.size() < 2)
        return shares;
    std::vector<std::int64_t> masses;
    std::vector<int> decimals;
    for (const formula::FormulaPart& part : parts) {
        masses.push_back(0);
        decimals.push_back(0);
        for (const ElementAtoms& entry : part.Atoms) {
            masses.back() += WeightOf(entry.Element).Units * entry.Atoms;
            decimals.back() = std::max(decimals.back(), WeightOf(entry.Element).Decimals);
        }
    }
    std::vector<std::size_t> inOrder(parts.size());
    std::iota(inOrder.begin(), inOrder.end(), std::size_t{0});
    const std::vector<std::int64_t> hundredths = Hundredths(masses, inOrder);
    for (std::size_t i = 0; i < parts.size(); ++i)
        shares.push_back({.Text = PlainText(parts[i].Pieces),
                          .Pieces = std::move(parts[i].Pieces),
                          .Where = parts[i].Where,
                          .MassText = UnitsText(masses[i], decimals[i]),
                          .PercentText = PercentText(hundredths[i])});
    return shares;
}

// "H2SO4: 98.079 grams per mole; hydrogen 2.06 %, sulfur 32.69 %, oxygen
// 65.25 %", the charge in words after the formula.
std::string SpokenResult(const FormulaResult& result)
{
    const bool charged = result.Charge != 0;
    std::string formula =
        PlainText(std::vector<FormulaPiece>(result.Pieces.begin(), result.Pieces.end() - (charged ? 1 : 0)));
    if (charged)
        formula += Joined({", charge ", ChargeInWords(result.Charge)});
    return Joined({formula, ": ", result.MolarMass, " grams per mole", charged ? ", electrons not counted" : "",
                   "; ", CompositionInWords(result)});
}

FormulaResult ResultOf(formula::ReadText&& read)
{
    FormulaResult result;
    result.Pieces = std::move(read.Pieces);
    result.Text = UnicodeText(result.Pieces);
    result.PlainText = PlainText(result.Pieces);
    result.Charge = read.Charge;
    if (result.Charge != 0)
        result.ChargeNote = Joined({"Charge ", read.ChargePiece.front().Text,
                                    ": the molar mass leaves out the electrons it gains or loses"});
    for (const formula::FormulaPart& part : read.Parts) result.AtomCount += part.AtomCount;
    result.AtomCountText = WholeText(result.AtomCount);
    const std::vector<ElementAtoms> atoms = AtomsOf(read);
    SetMassAndComposition(result, atoms);
    result.HillPieces = HillPieces(atoms);
    result.HillFormula = PlainText(result.HillPieces);
    result.Parts = PartShares(read.Parts);
    result.Spoken = SpokenResult(result);
    return result;
}

// The refusal said: the en dash of a range in words.
std::string SpokenRefusal(std::string_view message)
{
    std::string spoken;
    const std::string_view dash = "\u2013";
    std::size_t i = 0;
    while (i < message.size()) {
        if (message.substr(i).starts_with(dash)) {
            spoken += " to ";
            i += dash.size();
        } else {
            spoken += message[i++];
        }
    }
    return spoken;
}

// Amounts

std::optional<double> AmountOf(std::string_view text, std::string& refusal, std::string_view unit)
{
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (text.empty())
        return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) {
        refusal = Joined({"Not a number of ", unit, ": ", text});
        return std::nullopt;
    }
    if (value < 0) {
        refusal = Joined({"A number of ", unit, " is never negative: ", text});
        return std::nullopt;
    }
    return value;
}

// Six significant digits, trailing zeros dropped, an exponent without "+"
// or leading zeros: "0.0254917", "1.53517e22", "5e-7".
std::string AmountText(double value)
{
    std::array<char, 40> digits{};
    const auto written =
        std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::general, 6);
    std::string text(digits.data(), written.ptr);
    const std::size_t e = text.find('e');
    if (e == std::string::npos)
        return text;
    std::string exponent = text.substr(e + 1);
    const bool negative = exponent.front() == '-';
    exponent.erase(0, 1);
    exponent.erase(0, std::min(exponent.find_first_not_of('0'), exponent.size() - 1));
    return Joined({std::string_view(text).substr(0, e), "e", negative ? "-" : "", exponent});
}

Amounts AmountsOf(double grams, double moles)
{
    const double units = moles * AvogadroConstant;
    Amounts amounts;
    if (!std::isfinite(grams) || !std::isfinite(moles) || !std::isfinite(units)) {
        amounts.Refusal = "The amount is too large";
        return amounts;
    }
    amounts.Grams = AmountText(grams);
    amounts.Moles = AmountText(moles);
    amounts.FormulaUnits = AmountText(units);
    return amounts;
}

double MolarMassOf(const FormulaResult& formula)
{
    return static_cast<double>(formula.MassUnits) / static_cast<double>(UnitsPerGram);
}

} // namespace

FormulaReading ReadFormula(std::string_view typed)
{
    formula::Reading read = formula::ReadTyped(typed);
    FormulaReading reading;
    if (auto* refusal = std::get_if<FormulaRefusal>(&read)) {
        refusal->Spoken = SpokenRefusal(refusal->Message);
        reading.Refusal = std::move(*refusal);
    } else if (auto* text = std::get_if<formula::ReadText>(&read)) {
        reading.Result = ResultOf(std::move(*text));
    }
    return reading;
}

Amounts AmountsFromGrams(const FormulaResult& formula, std::string_view grams)
{
    std::string refusal;
    const std::optional<double> value = AmountOf(grams, refusal, "grams");
    if (!value) {
        Amounts refused;
        refused.Refusal = std::move(refusal);
        return refused;
    }
    return AmountsOf(*value, *value / MolarMassOf(formula));
}

Amounts AmountsFromMoles(const FormulaResult& formula, std::string_view moles)
{
    std::string refusal;
    const std::optional<double> value = AmountOf(moles, refusal, "moles");
    if (!value) {
        Amounts refused;
        refused.Refusal = std::move(refusal);
        return refused;
    }
    return AmountsOf(*value * MolarMassOf(formula), *value);
}

} // namespace karvelo::display
