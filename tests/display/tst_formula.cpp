// SPDX-License-Identifier: MIT
// The formula reader: the forms it reads, with masses worked out here from
// the catalogue's weight texts; every refusal with its message and
// characters; the Hill order, the per-cent rule and the notes; amounts; and
// 100,000 random near-valid texts, each a result or a refusal.

#include <QTest>

#include <algorithm>
#include <array>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <locale>
#include <map>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "ElementCatalog.h"
#include "ElementNumber.h"
#include "Formula.h"
#include "Utf8.h"

using karvelo::catalogue::ElementNumber;
using karvelo::catalogue::RecordOf;
using karvelo::display::Amounts;
using karvelo::display::AmountsFromGrams;
using karvelo::display::AmountsFromMoles;
using karvelo::display::FormulaPiece;
using karvelo::display::FormulaReading;
using karvelo::display::FormulaResult;
using karvelo::display::PieceStyle;
using karvelo::display::ReadFormula;
using karvelo::display::RefusalKind;
using karvelo::runtime::ToQString;

Q_DECLARE_METATYPE(RefusalKind)

namespace {

std::string Utf8(const QString& text) { return text.toStdString(); }

ElementNumber ElementOf(std::string_view symbol)
{
    for (const ElementNumber element : karvelo::catalogue::AllElements())
        if (RecordOf(element).Symbol == symbol)
            return element;
    throw std::invalid_argument("no such symbol in the test's table");
}

// A weight text of the catalogue as a whole number of 10^-decimals and its
// decimals, isotope brackets dropped: "(98.91)" is 9891 and 2.
struct TestWeight {
    std::uint64_t Scaled = 0;
    int Decimals = 0;
};

TestWeight TestWeightOf(std::string_view text)
{
    if (text.front() == '(')
        text = text.substr(1, text.size() - 2);
    TestWeight weight;
    bool fraction = false;
    for (const char c : text) {
        if (c == '.') {
            fraction = true;
            continue;
        }
        weight.Scaled = weight.Scaled * 10 + static_cast<std::uint64_t>(c - '0');
        weight.Decimals += fraction ? 1 : 0;
    }
    return weight;
}

std::uint64_t TenTo(int exponent)
{
    std::uint64_t power = 1;
    while (exponent-- > 0) power *= 10;
    return power;
}

// A whole number of 10^-decimals as text: (1801528, 5) is "18.01528".
QString ScaledText(std::uint64_t scaled, int decimals)
{
    QString digits = QString::number(scaled).rightJustified(decimals + 1, QLatin1Char('0'));
    if (decimals > 0)
        digits.insert(digits.size() - decimals, QLatin1Char('.'));
    return digits;
}

// "Cu1 S1 O9 H10": elements in order of first appearance with their atoms.
std::vector<std::pair<ElementNumber, std::uint64_t>> AtomsOf(const QString& atoms)
{
    std::vector<std::pair<ElementNumber, std::uint64_t>> list;
    for (const QString& entry : atoms.split(QLatin1Char(' '))) {
        qsizetype digit = 0;
        while (!entry.at(digit).isDigit()) ++digit;
        list.emplace_back(ElementOf(Utf8(entry.left(digit))), entry.mid(digit).toULongLong());
    }
    return list;
}

// The molar mass of the atoms worked out here: the sum at the decimals of
// the most precise weight, rounded half up to those of the least precise.
struct ExpectedMass {
    QString Rounded;
    QString Unrounded;
};

ExpectedMass MassOf(const std::vector<std::pair<ElementNumber, std::uint64_t>>& atoms)
{
    int most = 0;
    int fewest = 99;
    for (const auto& [element, count] : atoms) {
        const TestWeight weight = TestWeightOf(RecordOf(element).AtomicWeight);
        most = std::max(most, weight.Decimals);
        fewest = std::min(fewest, weight.Decimals);
    }
    std::uint64_t sum = 0;
    for (const auto& [element, count] : atoms) {
        const TestWeight weight = TestWeightOf(RecordOf(element).AtomicWeight);
        sum += weight.Scaled * TenTo(most - weight.Decimals) * count;
    }
    const std::uint64_t step = TenTo(most - fewest);
    const std::uint64_t rounded = sum / step + (sum % step * 2 >= step ? 1 : 0);
    return {ScaledText(rounded, fewest), ScaledText(sum, most)};
}

QString PiecesText(const std::vector<FormulaPiece>& pieces)
{
    QStringList shown;
    for (const FormulaPiece& piece : pieces) {
        const char* mark = piece.Style == PieceStyle::Subscript     ? "_"
                           : piece.Style == PieceStyle::Superscript ? "^"
                                                                    : "";
        shown << QString::fromLatin1(mark) + ToQString(piece.Text);
    }
    return shown.join(QLatin1Char('|'));
}

// Hundredths of a per-cent text: "36.08" is 3608.
int Hundredths(const std::string& percent)
{
    const QString text = ToQString(percent);
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    return text.left(point).toInt() * 100 + text.mid(point + 1).toInt();
}

// Installs a named locale as the C and the C++ global locale while it
// lives.
class GlobalLocale {
public:
    explicit GlobalLocale(const char* name) : previousC_(std::setlocale(LC_ALL, nullptr))
    {
        try {
            const std::locale wanted(name);
            if (std::setlocale(LC_ALL, name) == nullptr)
                return;
            previousCpp_ = std::locale::global(wanted);
            active_ = true;
        } catch (const std::runtime_error&) {
        }
    }
    ~GlobalLocale()
    {
        if (active_)
            std::locale::global(previousCpp_);
        std::setlocale(LC_ALL, previousC_.c_str());
    }
    GlobalLocale(const GlobalLocale&) = delete;
    GlobalLocale& operator=(const GlobalLocale&) = delete;
    GlobalLocale(GlobalLocale&&) = delete;
    GlobalLocale& operator=(GlobalLocale&&) = delete;
    bool Active() const { return active_; }

private:
    std::string previousC_;
    std::locale previousCpp_;
    bool active_ = false;
};

// Random texts near to formulas: half of them formulas built by the
// grammar (symbols, counts of both kinds, nested groups, parts with leading
// counts, charges of every form), the other half such formulas with one to
// three edits: a character dropped, or a piece put in or put in place of
// one (a symbol in the wrong case or unknown, D or T, digits of any kind, a
// bracket, a separator, a sign, a blank, any character, a stray byte).
class NearFormulas {
public:
    explicit NearFormulas(unsigned seed) : random_(seed)
    {
        for (const ElementNumber element : karvelo::catalogue::AllElements())
            if (RecordOf(element).Symbol != "-")
                symbols_.emplace_back(RecordOf(element).Symbol);
    }

    std::string Next()
    {
        std::string text = Formula();
        if (Chance(2))
            return text;
        for (int edits = Pick(1, 3); edits > 0; --edits) {
            // Edits at the start of a character, over the whole character.
            auto at = static_cast<std::size_t>(Pick(0, static_cast<int>(text.size())));
            while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0U) == 0x80U) ++at;
            std::size_t size = 0;
            if (at < text.size())
                do ++size;
                while (at + size < text.size() && (static_cast<unsigned char>(text[at + size]) & 0xC0U) == 0x80U);
            const int edit = Pick(0, 2);
            if (edit == 0)
                text.erase(at, size);
            else
                text.replace(at, edit == 1 ? size : 0, Piece());
        }
        return text;
    }

private:
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    bool Chance(int oneIn) { return Pick(1, oneIn) == 1; }
    template <typename List> auto& Any(const List& list)
    {
        return list[static_cast<std::size_t>(Pick(0, static_cast<int>(std::size(list)) - 1))];
    }

    std::string Count()
    {
        static constexpr std::array<std::string_view, 10> Subscripts = {"₀", "₁", "₂", "₃", "₄",
                                                                        "₅", "₆", "₇", "₈", "₉"};
        std::string digits = std::to_string(Chance(20) ? Pick(1, 1'000'000) : Pick(1, 12));
        if (!Chance(4))
            return digits;
        std::string lowered;
        for (const char digit : digits) lowered += Subscripts[static_cast<std::size_t>(digit - '0')];
        return lowered;
    }

    // NOLINTNEXTLINE(misc-no-recursion): groups nest three deep at the most
    std::string Units(int depth)
    {
        static constexpr std::array<std::array<std::string_view, 2>, 3> Brackets = {
            {{"(", ")"}, {"[", "]"}, {"{", "}"}}};
        std::string text;
        for (int units = Pick(1, 4); units > 0; --units) {
            if (depth < 3 && Chance(5)) {
                const auto& pair = Any(Brackets);
                text += Joined(pair[0], Units(depth + 1), pair[1]);
            } else {
                text += Any(symbols_);
            }
            if (Chance(2))
                text += Count();
        }
        return text;
    }

    static std::string Joined(std::string_view a, const std::string& b, std::string_view c)
    {
        std::string text(a);
        text += b;
        text += c;
        return text;
    }

    std::string Formula()
    {
        static constexpr std::array<std::string_view, 6> Separators = {"·", "•", "∙", "⋅", "*", "."};
        static constexpr std::array<std::string_view, 8> Charges = {" 2-", "^3+", "+2", "+", "−", "²⁻", "⁺", "^-"};
        std::string text;
        for (int parts = Chance(3) ? Pick(2, 3) : 1; parts > 0; --parts) {
            if (!text.empty())
                text += Any(Separators);
            if (Chance(4))
                text += std::to_string(Pick(1, 10));
            text += Units(0);
        }
        if (Chance(4))
            text += Any(Charges);
        return text;
    }

    std::string Piece()
    {
        static constexpr std::array<std::string_view, 40> Pieces = {
            "(",       ")", "[", "]",  "{",  "}",  "·",  ".",   "*", "•", "+",  "-", "−",  "⁺",
            "⁻",       "^", " ", " ",  "₂",  "₀",  "²",  "¹",   "⁰", "0", "1",  "2", "12", "1000000",
            "1000001", "D", "T", "Xx", "co", "cl", "NA", "Uuq", "C", "O", "Fe", "H"};
        const int kind = Pick(0, 19);
        if (kind == 0)
            return {static_cast<char>(Pick(0, 255))};
        if (kind == 1)
            return QString(QChar(static_cast<char16_t>(Pick(0x80, 0x2FFF)))).toStdString();
        return std::string(Any(Pieces));
    }

    std::mt19937 random_;
    std::vector<std::string> symbols_;
};

} // namespace

class FormulaTest : public QObject {
    Q_OBJECT

private slots:
    // Every form the reader takes, its mass worked out here from the
    // catalogue's weights.
    void accepted_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("atoms");
        QTest::addColumn<int>("charge");
        QTest::newRow("water") << "H2O"
                               << "H₂O"
                               << "H2 O1" << 0;
        QTest::newRow("subscript digits") << "H₂O"
                                          << "H₂O"
                                          << "H2 O1" << 0;
        QTest::newRow("Co is cobalt") << "Co"
                                      << "Co"
                                      << "Co1" << 0;
        QTest::newRow("CO is carbon and oxygen") << "CO"
                                                 << "CO"
                                                 << "C1 O1" << 0;
        QTest::newRow("a symbol of three letters") << "UunF"
                                                   << "UunF"
                                                   << "Uun1 F1" << 0;
        QTest::newRow("hydrate, middle dot") << "CuSO4·5H2O"
                                             << "CuSO₄·5H₂O"
                                             << "Cu1 S1 O9 H10" << 0;
        QTest::newRow("hydrate, full stop") << "CuSO4.5H2O"
                                            << "CuSO₄·5H₂O"
                                            << "Cu1 S1 O9 H10" << 0;
        QTest::newRow("hydrate, asterisk") << "CaCl2*2H2O"
                                           << "CaCl₂·2H₂O"
                                           << "Ca1 Cl2 H4 O2" << 0;
        QTest::newRow("hydrate, bullet") << "Na2CO3•10H2O"
                                         << "Na₂CO₃·10H₂O"
                                         << "Na2 C1 O13 H20" << 0;
        QTest::newRow("hydrate, bullet operator") << "MgSO4∙7H2O"
                                                  << "MgSO₄·7H₂O"
                                                  << "Mg1 S1 O11 H14" << 0;
        QTest::newRow("hydrate, dot operator") << "CaSO4⋅2H2O"
                                               << "CaSO₄·2H₂O"
                                               << "Ca1 S1 O6 H4" << 0;
        QTest::newRow("three parts") << "3CaO·Al2O3·6H2O"
                                     << "3CaO·Al₂O₃·6H₂O"
                                     << "Ca3 O12 Al2 H12" << 0;
        QTest::newRow("leading count of the whole") << "2H2O"
                                                    << "2H₂O"
                                                    << "H4 O2" << 0;
        QTest::newRow("brackets nested") << "K4[Fe(CN)6]"
                                         << "K₄[Fe(CN)₆]"
                                         << "K4 Fe1 C6 N6" << 0;
        QTest::newRow("three kinds nested, each counted") << "{[(CH3)2N]2}2"
                                                          << "{[(CH₃)₂N]₂}₂"
                                                          << "C8 H24 N4" << 0;
        QTest::newRow("blanks between tokens") << "  Ca (OH)2 · 2 H2O "
                                               << "Ca(OH)₂·2H₂O"
                                               << "Ca1 O4 H6" << 0;
        QTest::newRow("charge after a closing bracket") << "[Fe(CN)6]4-"
                                                        << "[Fe(CN)₆]⁴⁻"
                                                        << "Fe1 C6 N6" << -4;
        QTest::newRow("count, then charge after a blank") << "(SO4)2 -"
                                                          << "(SO₄)₂⁻"
                                                          << "S2 O8" << -1;
        QTest::newRow("charge after a blank") << "SO4 2-"
                                              << "SO₄²⁻"
                                              << "S1 O4" << -2;
        QTest::newRow("charge in superscripts") << "SO₄²⁻"
                                                << "SO₄²⁻"
                                                << "S1 O4" << -2;
        QTest::newRow("charge after a caret") << "Fe^3+"
                                              << "Fe³⁺"
                                              << "Fe1" << 3;
        QTest::newRow("caret, sign, digits") << "Fe^+3"
                                             << "Fe³⁺"
                                             << "Fe1" << 3;
        QTest::newRow("sign, then digits") << "Fe+3"
                                           << "Fe³⁺"
                                           << "Fe1" << 3;
        QTest::newRow("sign alone") << "NH4+"
                                    << "NH₄⁺"
                                    << "N1 H4" << 1;
        QTest::newRow("digits after a symbol are its count") << "Fe3+"
                                                             << "Fe₃⁺"
                                                             << "Fe3" << 1;
        QTest::newRow("minus sign") << "OH−"
                                    << "OH⁻"
                                    << "O1 H1" << -1;
        QTest::newRow("superscript minus alone") << "Cl⁻"
                                                 << "Cl⁻"
                                                 << "Cl1" << -1;
        QTest::newRow("weight in isotope brackets") << "Tc2O7"
                                                    << "Tc₂O₇"
                                                    << "Tc2 O7" << 0;
        QTest::newRow("a count of 1,000,000") << "H1000000"
                                              << "H₁₀₀₀₀₀₀"
                                              << "H1000000" << 0;
        QTest::newRow("10^9 atoms in all") << "(H1000000)1000"
                                           << "(H₁₀₀₀₀₀₀)₁₀₀₀"
                                           << "H1000000000" << 0;
        const QString longest = QString(QLatin1Char('C')).repeated(100) + QString(QLatin1Char('H')).repeated(100);
        QTest::newRow("200 characters") << longest << longest << "C100 H100" << 0;
    }

    void accepted()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, atoms);
        QFETCH(int, charge);
        const FormulaReading reading = ReadFormula(Utf8(typed));
        QVERIFY2(reading.Result, reading.Refusal ? reading.Refusal->Message.c_str() : "nothing read");
        const FormulaResult& result = *reading.Result;
        QCOMPARE(ToQString(result.Text), shown);
        QCOMPARE(result.Charge, charge);

        const auto expected = AtomsOf(atoms);
        const ExpectedMass mass = MassOf(expected);
        QCOMPARE(ToQString(result.MolarMass), mass.Rounded);
        QCOMPARE(ToQString(result.UnroundedMass), mass.Unrounded);
        QCOMPARE(result.Composition.size(), expected.size());
        std::uint64_t total = 0;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const auto& row = result.Composition[i];
            const auto& [element, count] = expected[i];
            QCOMPARE(row.Element.Value(), element.Value());
            QCOMPARE(static_cast<std::uint64_t>(row.Atoms), count);
            QCOMPARE(ToQString(row.WeightText), ToQString(RecordOf(element).AtomicWeight));
            const TestWeight weight = TestWeightOf(row.WeightText);
            QCOMPARE(ToQString(row.MassText), ScaledText(weight.Scaled * count, weight.Decimals));
            total += count;
        }
        QCOMPARE(static_cast<std::uint64_t>(result.AtomCount), total);
        QCOMPARE(ToQString(result.AtomCountText), QString::number(total));

        // The plain text reads back to the same formula.
        const FormulaReading again = ReadFormula(result.PlainText);
        QVERIFY(again.Result);
        QCOMPARE(ToQString(again.Result->Text), shown);
    }

    // The rounding rule on the three sums the chart's users know.
    void rounding_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("rounded");
        QTest::addColumn<QString>("unrounded");
        QTest::addColumn<int>("decimals");
        QTest::newRow("H2O: four places, from oxygen") << "H2O"
                                                       << "18.0153"
                                                       << "18.01528" << 4;
        QTest::newRow("H2SO4: three places, from sulfur") << "H2SO4"
                                                          << "98.079"
                                                          << "98.07948" << 3;
        QTest::newRow("SiC: an exact half rounds up") << "SiC"
                                                      << "40.097"
                                                      << "40.0965" << 3;
        QTest::newRow("PmCl3: a whole number") << "PmCl3"
                                               << "251"
                                               << "251.3581" << 0;
    }

    void rounding()
    {
        QFETCH(QString, typed);
        QFETCH(QString, rounded);
        QFETCH(QString, unrounded);
        QFETCH(int, decimals);
        const FormulaReading reading = ReadFormula(Utf8(typed));
        QVERIFY(reading.Result);
        QCOMPARE(ToQString(reading.Result->MolarMass), rounded);
        QCOMPARE(ToQString(reading.Result->UnroundedMass), unrounded);
        QCOMPARE(reading.Result->Decimals, decimals);
    }

    // Every refusal: its kind, its message and the characters it names.
    void refused_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<RefusalKind>("kind");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::newRow("unknown symbol")
            << "NaXx" << RefusalKind::UnknownSymbol << "No element has the symbol Xx (characters 3–4)" << 3 << 4;
        QTest::newRow("lower case, no reading")
            << "H2q" << RefusalKind::UnknownSymbol << "No element has the symbol q (character 3)" << 3 << 3;
        QTest::newRow("a capital and three lower case")
            << "Cxyz" << RefusalKind::UnknownSymbol << "No element has the symbol Cxyz (characters 1–4)" << 1 << 4;
        QTest::newRow("wrong case, two readings")
            << "co2" << RefusalKind::LetterCase << "co2: did you mean Co2 (cobalt) or CO2 (carbon and oxygen)?"
            << 1 << 2;
        QTest::newRow("wrong case, two runs")
            << "h2so4" << RefusalKind::LetterCase << "h2so4: did you mean H2SO4 (hydrogen, sulfur and oxygen)?"
            << 1 << 4;
        QTest::newRow("wrong case, at most three readings")
            << "nocs" << RefusalKind::LetterCase
            << "nocs: did you mean NoCs (nobelium and cesium), NoCS (nobelium, carbon and sulfur) or NOCs "
               "(nitrogen, oxygen and cesium)?"
            << 1 << 4;
        QTest::newRow("capitals that should be lower")
            << "NaCL" << RefusalKind::LetterCase << "NaCL: did you mean NaCl (sodium and chlorine)?" << 1 << 4;
        QTest::newRow("isotope: number after a bracket")
            << "[13C]O2" << RefusalKind::Isotope << "Karvelo has no isotope masses (characters 2–3)" << 2 << 3;
        QTest::newRow("isotope: superscript before a symbol")
            << "¹³CO2" << RefusalKind::Isotope << "Karvelo has no isotope masses (characters 1–2)" << 1 << 2;
        QTest::newRow("isotope: D") << "D2O" << RefusalKind::Isotope
                                    << "Karvelo has no isotope masses (character 1)" << 1 << 1;
        QTest::newRow("isotope: T") << "HTO" << RefusalKind::Isotope
                                    << "Karvelo has no isotope masses (character 2)" << 2 << 2;
        QTest::newRow("no weight: 114")
            << "Uuq" << RefusalKind::NoWeight
            << "Element 114 (Uuq) has no atomic weight in the chart (characters 1–3)" << 1 << 3;
        QTest::newRow("no weight: 118")
            << "H2Uuo" << RefusalKind::NoWeight
            << "Element 118 (Uuo) has no atomic weight in the chart (characters 3–5)" << 3 << 5;
        QTest::newRow("unclosed") << "Ca(OH2" << RefusalKind::UnclosedBracket
                                  << "The bracket ( is not closed (character 3)" << 3 << 3;
        QTest::newRow("unclosed before a separator")
            << "(H2O·H2O)" << RefusalKind::UnclosedBracket
            << "The bracket ( (character 1) is not closed before the separator · (character 5)" << 1 << 5;
        QTest::newRow("unmatched") << "H2O)" << RefusalKind::UnmatchedBracket
                                   << "The bracket ) closes no opening bracket (character 4)" << 4 << 4;
        QTest::newRow("wrong kind") << "K4[Fe(CN)6)" << RefusalKind::MismatchedBracket
                                    << "The bracket ) (character 11) does not close [ (character 3)" << 3 << 11;
        QTest::newRow("empty group") << "Ca()2" << RefusalKind::EmptyGroup
                                     << "The brackets () hold nothing (characters 3–4)" << 3 << 4;
        QTest::newRow("part missing before")
            << "·H2O" << RefusalKind::EmptyPart << "A part is missing before · (character 1)" << 1 << 1;
        QTest::newRow("part missing after")
            << "H2O." << RefusalKind::EmptyPart << "A part is missing after . (character 4)" << 4 << 4;
        QTest::newRow("part missing between")
            << "CuSO4··H2O" << RefusalKind::EmptyPart
            << "A part is missing between the separators (characters 6–7)" << 6 << 7;
        QTest::newRow("a count before nothing")
            << "5·H2O" << RefusalKind::EmptyPart << "The count 5 stands before no formula (character 1)" << 1 << 1;
        QTest::newRow("count of 0") << "H0" << RefusalKind::ZeroCount << "The count 0 is less than 1 (character 2)"
                                    << 2 << 2;
        QTest::newRow("leading count of 0")
            << "00H2O" << RefusalKind::ZeroCount << "The count 00 is less than 1 (characters 1–2)" << 1 << 2;
        QTest::newRow("charge of 0") << "Fe^0+" << RefusalKind::ZeroCount
                                     << "The charge ^0+ is no charge (characters 3–5)" << 3 << 5;
        QTest::newRow("count past 1,000,000")
            << "H1000001" << RefusalKind::CountTooLarge
            << "The count 1000001 is more than 1,000,000 (characters 2–8)" << 2 << 8;
        QTest::newRow("leading count past 1,000,000")
            << "1000001H" << RefusalKind::CountTooLarge
            << "The count 1000001 is more than 1,000,000 (characters 1–7)" << 1 << 7;
        QTest::newRow("atoms past 10^9 in a group")
            << "(H1000000)1001" << RefusalKind::TooManyAtoms
            << "The formula has more than 1,000,000,000 atoms (characters 1–14)" << 1 << 14;
        QTest::newRow("atoms past 10^9 by a leading count")
            << "2(H1000000)1000" << RefusalKind::TooManyAtoms
            << "The formula has more than 1,000,000,000 atoms (character 1)" << 1 << 1;
        QTest::newRow("atoms past 10^9 over the parts")
            << "H1000·1000H1000000" << RefusalKind::TooManyAtoms
            << "The formula has more than 1,000,000,000 atoms (characters 7–18)" << 7 << 18;
        QTest::newRow("charge not last") << "Fe+3H" << RefusalKind::ChargeNotLast
                                         << "The charge +3 is not at the end (characters 3–4)" << 3 << 4;
        QTest::newRow("charge before a separator") << "NH4+·H2O" << RefusalKind::ChargeNotLast
                                                   << "The charge + is not at the end (character 4)" << 4 << 4;
        QTest::newRow("charge without sign") << "Fe^3" << RefusalKind::ChargeWithoutSign
                                             << "The charge ^3 has no sign (+ or −) (characters 3–4)" << 3 << 4;
        QTest::newRow("superscript without sign") << "H₂O²" << RefusalKind::ChargeWithoutSign
                                                  << "The charge ² has no sign (+ or −) (character 4)" << 4 << 4;
        QTest::newRow("charge of nothing")
            << "+" << RefusalKind::Unexpected << "The charge + follows no formula (character 1)" << 1 << 1;
        QTest::newRow("leading count in the middle")
            << "H2O 2H2O" << RefusalKind::MisplacedCount
            << "The leading count 2 is neither at the start nor right after a separator (character 5)" << 5 << 5;
        QTest::newRow("count after a blank")
            << "Fe 3" << RefusalKind::MisplacedCount
            << "The count 3 follows a blank: a count stands right after its symbol or bracket (character 4)" << 4
            << 4;
        QTest::newRow("subscript of nothing")
            << "₂H" << RefusalKind::MisplacedCount << "The count ₂ follows no symbol or bracket (character 1)" << 1
            << 1;
        QTest::newRow("unexpected character")
            << "H%O" << RefusalKind::Unexpected << "Unexpected % (character 2)" << 2 << 2;
        QTest::newRow("unexpected control")
            << "H\tO" << RefusalKind::Unexpected << "Unexpected U+0009 (character 2)" << 2 << 2;
        QTest::newRow("201 characters")
            << QString(QLatin1Char('H')).repeated(201) << RefusalKind::TooLong
            << "The formula has 201 characters; at most 200 are read (character 201)" << 201 << 201;
        QTest::newRow("250 characters")
            << QString(QLatin1Char('H')).repeated(250) << RefusalKind::TooLong
            << "The formula has 250 characters; at most 200 are read (characters 201–250)" << 201 << 250;
        QTest::newRow("positions count characters, not bytes")
            << "H₂O·Xx" << RefusalKind::UnknownSymbol << "No element has the symbol Xx (characters 5–6)" << 5 << 6;
    }

    void refused()
    {
        QFETCH(QString, typed);
        QFETCH(RefusalKind, kind);
        QFETCH(QString, message);
        QFETCH(int, first);
        QFETCH(int, last);
        const FormulaReading reading = ReadFormula(Utf8(typed));
        QVERIFY2(reading.Refusal, "read, not refused");
        QVERIFY(!reading.Result);
        QCOMPARE(ToQString(reading.Refusal->Message), message);
        QCOMPARE(static_cast<int>(reading.Refusal->Kind), static_cast<int>(kind));
        QCOMPARE(reading.Refusal->Where.First, first);
        QCOMPARE(reading.Refusal->Where.Last, last);
    }

    void refusalDetails()
    {
        const FormulaReading notUtf8 = ReadFormula("H\xFFO");
        QVERIFY(notUtf8.Refusal);
        QCOMPARE(static_cast<int>(notUtf8.Refusal->Kind), static_cast<int>(RefusalKind::NotText));
        QCOMPARE(notUtf8.Refusal->Where.First, 2);

        const FormulaReading cobalt = ReadFormula("co2");
        QVERIFY(cobalt.Refusal);
        QStringList readings;
        for (const std::string& offered : cobalt.Refusal->Readings) readings << ToQString(offered);
        QCOMPARE(readings, (QStringList{"Co2", "CO2"}));

        const FormulaReading unknown = ReadFormula("NaXx");
        QVERIFY(unknown.Refusal);
        QCOMPARE(ToQString(unknown.Refusal->Spoken),
                 QStringLiteral("No element has the symbol Xx (characters 3 to 4)"));

        for (const char* blank : {"", " ", "     "}) QVERIFY(ReadFormula(blank).IsEmpty());
    }

    void hill_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("hill");
        QTest::addColumn<QString>("pieces");
        QTest::newRow("hydrate: no carbon, hydrogen among the rest") << "CuSO4·5H2O"
                                                                     << "CuH10O9S"
                                                                     << "CuH|_10|O|_9|S";
        QTest::newRow("carbon first, hydrogen second") << "CH3COOH"
                                                       << "C2H4O2"
                                                       << "C|_2|H|_4|O|_2";
        QTest::newRow("carbon without hydrogen") << "K4[Fe(CN)6]"
                                                 << "C6FeK4N6"
                                                 << "C|_6|FeK|_4|N|_6";
        QTest::newRow("C before Ca and Cl") << "CaCl2·CH4"
                                            << "CH4CaCl2"
                                            << "CH|_4|CaCl|_2";
        QTest::newRow("without carbon, alphabetical") << "NaCl"
                                                      << "ClNa"
                                                      << "ClNa";
        QTest::newRow("hydrogen alone") << "H2"
                                        << "H2"
                                        << "H|_2";
    }

    void hill()
    {
        QFETCH(QString, typed);
        QFETCH(QString, hill);
        QFETCH(QString, pieces);
        const FormulaReading reading = ReadFormula(Utf8(typed));
        QVERIFY(reading.Result);
        QCOMPARE(ToQString(reading.Result->HillFormula), hill);
        QCOMPARE(PiecesText(reading.Result->HillPieces), pieces);
    }

    // The composition's per cents: each within 0.01 of its exact share and
    // adding up to exactly 100.00, the largest remainders rounded up, a tie
    // to the lower atomic number.
    void percentages_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("percents");
        QTest::newRow("sulfuric acid") << "H2SO4" << QStringList{"2.06", "32.69", "65.25"};
        QTest::newRow("hydrate") << "CuSO4·5H2O" << QStringList{"25.45", "12.84", "57.67", "4.04"};
        QTest::newRow("a tie of halves goes to titanium, 22 before 70")
            << "YbTi2" << QStringList{"64.37", "35.63"};
        QTest::newRow("one element") << "Fe3+" << QStringList{"100.00"};
        QTest::newRow("many elements") << "C8H10N4O2·NaCl·KBr·LiF·MgSO4"
                                       << QStringList{"18.55", "1.95",  "10.82", "18.53", "4.44", "6.84",
                                                      "7.55",  "15.43", "1.34",  "3.67",  "4.69", "6.19"};
    }

    void percentages()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, percents);
        const FormulaReading reading = ReadFormula(Utf8(typed));
        QVERIFY(reading.Result);
        const FormulaResult& result = *reading.Result;
        QStringList shown;
        int sum = 0;
        for (const auto& row : result.Composition) {
            shown << ToQString(row.PercentText);
            sum += Hundredths(row.PercentText);
            const TestWeight weight = TestWeightOf(row.WeightText);
            const double exact = 100.0 * static_cast<double>(weight.Scaled) * static_cast<double>(row.Atoms) /
                                 static_cast<double>(TenTo(weight.Decimals)) /
                                 ToQString(result.UnroundedMass).toDouble();
            QVERIFY2(std::abs(Hundredths(row.PercentText) / 100.0 - exact) < 0.01, row.PercentText.c_str());
        }
        QCOMPARE(shown, percents);
        QCOMPARE(sum, 10000);
    }

    void partShares()
    {
        const FormulaReading hydrate = ReadFormula("CuSO4 · 5H2O");
        QVERIFY(hydrate.Result);
        const auto& parts = hydrate.Result->Parts;
        QCOMPARE(parts.size(), std::size_t{2});
        QCOMPARE(ToQString(parts[0].Text), QStringLiteral("CuSO4"));
        QCOMPARE(ToQString(parts[1].Text), QStringLiteral("5H2O"));
        QCOMPARE(PiecesText(parts[1].Pieces), QStringLiteral("5H|_2|O"));
        QCOMPARE(parts[1].Where.First, 9);
        QCOMPARE(parts[1].Where.Last, 12);
        QCOMPARE(ToQString(parts[0].MassText), QStringLiteral("159.6096"));
        QCOMPARE(ToQString(parts[1].MassText), QStringLiteral("90.07640"));
        QCOMPARE(ToQString(parts[0].PercentText), QStringLiteral("63.92"));
        QCOMPARE(ToQString(parts[1].PercentText), QStringLiteral("36.08"));

        const FormulaReading single = ReadFormula("2H2O");
        QVERIFY(single.Result);
        QVERIFY(single.Result->Parts.empty());
    }

    // Which weights set the precision, which are in isotope brackets, and
    // the lines saying so.
    void notes_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<int>>("setBy");
        QTest::addColumn<QString>("precision");
        QTest::addColumn<QList<int>>("brackets");
        QTest::addColumn<QString>("bracketNote");
        QTest::newRow("sulfur sets three places")
            << "H2SO4" << QList<int>{16} << "Rounded to 3 decimal places, as the weight 32.066 of sulfur"
            << QList<int>{} << "";
        QTest::newRow("two weights of three places")
            << "CuSO4" << QList<int>{29, 16}
            << "Rounded to 3 decimal places, as the weights 63.546 of copper and 32.066 of sulfur" << QList<int>{}
            << "";
        QTest::newRow("one bracket weight")
            << "Tc2O7" << QList<int>{43} << "Rounded to 2 decimal places, as the weight (98.91) of technetium"
            << QList<int>{43} << "The weight of technetium is that of its most stable isotope";
        QTest::newRow("two bracket weights, one place")
            << "PuAt" << QList<int>{94} << "Rounded to a whole number, as the weight (244) of plutonium"
            << QList<int>{94, 85}
            << "The weights of plutonium and astatine are those of their most stable isotopes";
        QTest::newRow("one decimal place")
            << "Os" << QList<int>{76} << "Rounded to 1 decimal place, as the weight 190.2 of osmium"
            << QList<int>{} << "";
    }

    void notes()
    {
        QFETCH(QString, typed);
        QFETCH(QList<int>, setBy);
        QFETCH(QString, precision);
        QFETCH(QList<int>, brackets);
        QFETCH(QString, bracketNote);
        const FormulaReading reading = ReadFormula(Utf8(typed));
        QVERIFY(reading.Result);
        const FormulaResult& result = *reading.Result;
        const auto numbers = [](const std::vector<ElementNumber>& elements) {
            QList<int> list;
            for (const ElementNumber element : elements) list << element.Value();
            return list;
        };
        QCOMPARE(numbers(result.PrecisionSetBy), setBy);
        QCOMPARE(ToQString(result.PrecisionNote), precision);
        QCOMPARE(numbers(result.BracketWeights), brackets);
        QCOMPARE(ToQString(result.BracketNote), bracketNote);
        QVERIFY(result.ChargeNote.empty());
    }

    // The pieces a window draws, and the same in Unicode and in plain text.
    void pieces_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("pieces");
        QTest::addColumn<QString>("plain");
        QTest::newRow("hydrate") << "CuSO4.5H2O"
                                 << "CuSO|_4|·5H|_2|O"
                                 << "CuSO4·5H2O";
        QTest::newRow("complex ion") << "[Fe(CN)6]4-"
                                     << "[Fe(CN)|_6|]|^4−"
                                     << "[Fe(CN)6] 4-";
        QTest::newRow("charge of one") << "NH4^+1"
                                       << "NH|_4|^+"
                                       << "NH4 +";
        QTest::newRow("count and charge") << "Fe3+"
                                          << "Fe|_3|^+"
                                          << "Fe3 +";
    }

    void pieces()
    {
        QFETCH(QString, typed);
        QFETCH(QString, pieces);
        QFETCH(QString, plain);
        const FormulaReading reading = ReadFormula(Utf8(typed));
        QVERIFY(reading.Result);
        QCOMPARE(PiecesText(reading.Result->Pieces), pieces);
        QCOMPARE(ToQString(reading.Result->PlainText), plain);
    }

    void spoken_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("sulfuric acid")
            << "H2SO4"
            << "H2SO4: 98.079 grams per mole; hydrogen 2.06 %, sulfur 32.69 %, oxygen 65.25 %";
        QTest::newRow("an ion") << "SO₄²⁻"
                                << "SO4, charge 2 minus: 96.064 grams per mole, electrons not counted; sulfur "
                                   "33.38 %, oxygen 66.62 %";
    }

    void spoken()
    {
        QFETCH(QString, typed);
        QFETCH(QString, spoken);
        const FormulaReading reading = ReadFormula(Utf8(typed));
        QVERIFY(reading.Result);
        QCOMPARE(ToQString(reading.Result->Spoken), spoken);
        QCOMPARE(reading.Result->ChargeNote.empty(), reading.Result->Charge == 0);
    }

    void amounts_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("fromGrams");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("grams");
        QTest::addColumn<QString>("moles");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("a mole of water in grams") << "H2O" << true << "18.01528"
                                                  << "18.0153"
                                                  << "1"
                                                  << "6.02214e23"
                                                  << "";
        QTest::newRow("grams of water") << "H2O" << true << " 10 "
                                        << "10"
                                        << "0.555084"
                                        << "3.3428e23"
                                        << "";
        QTest::newRow("moles of acid") << "H2SO4" << false << "2"
                                       << "196.159"
                                       << "2"
                                       << "1.20443e24"
                                       << "";
        QTest::newRow("an exponent typed") << "H2SO4" << false << "1e-9"
                                           << "9.80795e-8"
                                           << "1e-9"
                                           << "6.02214e14"
                                           << "";
        QTest::newRow("nothing typed") << "H2O" << true << "  "
                                       << ""
                                       << ""
                                       << ""
                                       << "";
        QTest::newRow("not a number") << "H2O" << true << "ten"
                                      << ""
                                      << ""
                                      << ""
                                      << "Not a number of grams: ten";
        QTest::newRow("a comma") << "H2O" << false << "1,5"
                                 << ""
                                 << ""
                                 << ""
                                 << "Not a number of moles: 1,5";
        QTest::newRow("negative") << "H2O" << true << "-1"
                                  << ""
                                  << ""
                                  << ""
                                  << "A number of grams is never negative: -1";
        QTest::newRow("too large") << "H2O" << false << "1e300"
                                   << ""
                                   << ""
                                   << ""
                                   << "The amount is too large";
    }

    void amounts()
    {
        QFETCH(QString, typed);
        QFETCH(bool, fromGrams);
        QFETCH(QString, amount);
        QFETCH(QString, grams);
        QFETCH(QString, moles);
        QFETCH(QString, units);
        QFETCH(QString, refusal);
        const FormulaReading reading = ReadFormula(Utf8(typed));
        QVERIFY(reading.Result);
        // A locale with a decimal comma changes nothing.
        const GlobalLocale german("de_DE.UTF-8");
        QVERIFY2(german.Active(), "locale de_DE.UTF-8 not found (LOCPATH)");
        const Amounts result = fromGrams ? AmountsFromGrams(*reading.Result, Utf8(amount))
                                         : AmountsFromMoles(*reading.Result, Utf8(amount));
        QCOMPARE(ToQString(result.Grams), grams);
        QCOMPARE(ToQString(result.Moles), moles);
        QCOMPARE(ToQString(result.FormulaUnits), units);
        QCOMPARE(ToQString(result.Refusal), refusal);
    }

    // 100,000 random near-valid texts: each is read or refused, never
    // both, a refusal names characters inside the text, and a result adds
    // up and reads back from its plain text to the same mass and charge.
    void randomTexts()
    {
        NearFormulas texts(20240601);
        std::map<RefusalKind, int> refusals;
        int results = 0;
        int empty = 0;
        for (int i = 0; i < 100'000; ++i) {
            const std::string text = texts.Next();
            const FormulaReading reading = ReadFormula(text);
            const QByteArray shown = QByteArray::fromStdString(text).toPercentEncoding(" ()[]{}+-^.*");
            if (reading.IsEmpty()) {
                QVERIFY2(text.find_first_not_of(' ') == std::string::npos, shown.constData());
                ++empty;
                continue;
            }
            QVERIFY2(reading.Result.has_value() != reading.Refusal.has_value(), shown.constData());
            if (reading.Refusal) {
                const auto& refusal = *reading.Refusal;
                // Characters in code points; a text that is no UTF-8 counts
                // each of its stray bytes as one, bounded by its bytes.
                const QString decoded = QString::fromUtf8(text);
                const auto characters =
                    decoded.toStdString() == text ? decoded.toUcs4().size() : static_cast<qsizetype>(text.size());
                QVERIFY2(!refusal.Message.empty(), shown.constData());
                QVERIFY2(1 <= refusal.Where.First && refusal.Where.First <= refusal.Where.Last &&
                             refusal.Where.Last <= characters,
                         shown.constData());
                ++refusals[refusal.Kind];
                continue;
            }
            const FormulaResult& result = *reading.Result;
            int sum = 0;
            for (const auto& row : result.Composition) sum += Hundredths(row.PercentText);
            QVERIFY2(sum == 10000, shown.constData());
            QVERIFY2(result.MassUnits > 0 && result.AtomCount > 0, shown.constData());
            const FormulaReading again = ReadFormula(result.PlainText);
            QVERIFY2(again.Result && again.Result->MassUnits == result.MassUnits &&
                         again.Result->Charge == result.Charge,
                     shown.constData());
            ++results;
        }
        QString counts = QStringLiteral("results %1, empty %2, refusals by kind:").arg(results).arg(empty);
        for (const auto& [kind, count] : refusals)
            counts += QStringLiteral(" %1 %2").arg(static_cast<int>(kind)).arg(count);
        qInfo().noquote() << counts;
        QVERIFY(results > 20'000);
    }
};

QTEST_GUILESS_MAIN(FormulaTest)
#include "tst_formula.moc"
