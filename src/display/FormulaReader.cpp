// SPDX-License-Identifier: MIT
#include "FormulaReader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "Decimal.h"
#include "ElementCatalog.h"
#include "Joined.h"
#include "Notation.h"
#include "OutputWords.h"

namespace karvelo::display::formula {
namespace {

using catalogue::ElementNumber;

// Code points

constexpr char32_t Blank = U' ';
constexpr char32_t MinusSign = U'\u2212';

struct DecodedText {
    std::u32string Text;
    std::optional<std::size_t> FirstInvalid; // index of the first byte that is no UTF-8
};

// The code points of the text; a byte that starts no valid sequence counts
// as one character of its own.
DecodedText Decode(std::string_view bytes)
{
    DecodedText decoded;
    decoded.Text.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        int length = 0;
        char32_t c = 0;
        char32_t least = 0;
        if (lead < 0x80) {
            length = 1;
            c = lead;
        } else if ((lead & 0xE0U) == 0xC0U) {
            length = 2;
            c = lead & 0x1FU;
            least = 0x80;
        } else if ((lead & 0xF0U) == 0xE0U) {
            length = 3;
            c = lead & 0x0FU;
            least = 0x800;
        } else if ((lead & 0xF8U) == 0xF0U) {
            length = 4;
            c = lead & 0x07U;
            least = 0x10000;
        }
        bool valid = length > 0 && i + static_cast<std::size_t>(length) <= bytes.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + static_cast<std::size_t>(k)]);
            valid = (next & 0xC0U) == 0x80U;
            c = (c << 6U) | (next & 0x3FU);
        }
        valid = valid && c >= least && c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF);
        if (!valid) {
            if (!decoded.FirstInvalid)
                decoded.FirstInvalid = decoded.Text.size();
            decoded.Text.push_back(lead);
            ++i;
            continue;
        }
        decoded.Text.push_back(c);
        i += static_cast<std::size_t>(length);
    }
    return decoded;
}

bool IsUpper(char32_t c) { return c >= U'A' && c <= U'Z'; }
bool IsLower(char32_t c) { return c >= U'a' && c <= U'z'; }
bool IsLetter(char32_t c) { return IsUpper(c) || IsLower(c); }
bool IsAsciiDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsSubscriptDigit(char32_t c) { return c >= U'\u2080' && c <= U'\u2089'; }
bool IsSuperscriptDigit(char32_t c)
{
    return c == U'\u2070' || c == U'\u00B9' || c == U'\u00B2' || c == U'\u00B3' ||
           (c >= U'\u2074' && c <= U'\u2079');
}
bool IsAnyDigit(char32_t c) { return IsAsciiDigit(c) || IsSubscriptDigit(c) || IsSuperscriptDigit(c); }

// The value of a digit of any of the three kinds.
int DigitValue(char32_t c)
{
    if (IsAsciiDigit(c))
        return static_cast<int>(c - U'0');
    if (IsSubscriptDigit(c))
        return static_cast<int>(c - U'\u2080');
    switch (c) {
    case U'\u00B9': return 1;
    case U'\u00B2': return 2;
    case U'\u00B3': return 3;
    default: return static_cast<int>(c - U'\u2070');
    }
}

// +1 or -1 for a sign of a charge, 0 for any other character.
int SignOf(char32_t c)
{
    switch (c) {
    case U'+':
    case U'\u207A': return 1;
    case U'-':
    case MinusSign:
    case U'\u207B': return -1;
    default: return 0;
    }
}

bool IsSeparator(char32_t c)
{
    return c == U'\u00B7' || c == U'\u2022' || c == U'\u2219' || c == U'\u22C5' || c == U'*' || c == U'.';
}
bool IsOpening(char32_t c) { return c == U'(' || c == U'[' || c == U'{'; }
bool IsClosing(char32_t c) { return c == U')' || c == U']' || c == U'}'; }
char32_t ClosingOf(char32_t open)
{
    switch (open) {
    case U'(': return U')';
    case U'[': return U']';
    default: return U'}';
    }
}

std::string Utf8Of(std::u32string_view text)
{
    std::string bytes;
    for (const char32_t c : text) AppendUtf8(bytes, c);
    return bytes;
}

// A character as a message names it: itself, or U+XXXX where it would not
// show.
std::string ShownCharacter(char32_t c)
{
    if (c < 0x21 || c == 0x7F || (c >= 0x80 && c < 0xA0) || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        std::array<char, 8> digits{};
        const auto written =
            std::to_chars(digits.data(), digits.data() + digits.size(), static_cast<unsigned>(c), 16);
        std::string hex(digits.data(), written.ptr);
        std::ranges::transform(hex, hex.begin(),
                               [](char d) { return d >= 'a' && d <= 'f' ? static_cast<char>(d - 'a' + 'A') : d; });
        return Joined({"U+", std::string_view("000").substr(0, hex.size() < 4 ? 4 - hex.size() : 0), hex});
    }
    return Utf8Of(std::u32string_view(&c, 1));
}

// The catalogue's symbols

struct SymbolEntry {
    std::string_view Symbol;
    ElementNumber Element;
};

// The letters of one to three letters as one number, the same for either
// case: 1 to 26 per letter, base 27. None for any other text.
constexpr std::size_t SymbolKeys = std::size_t{27} * 27 * 27;

std::optional<std::size_t> KeyOf(std::u32string_view letters)
{
    if (letters.empty() || letters.size() > 3)
        return std::nullopt;
    std::size_t key = 0;
    for (const char32_t c : letters) {
        if (!IsLetter(c))
            return std::nullopt;
        key = key * 27 + static_cast<std::size_t>(IsUpper(c) ? c - U'A' : c - U'a') + 1;
    }
    return key;
}

// Every element that has a symbol, found by its letters in either case.
const std::vector<std::optional<SymbolEntry>>& SymbolTable()
{
    static const std::vector<std::optional<SymbolEntry>> table = [] {
        std::vector<std::optional<SymbolEntry>> symbols(SymbolKeys);
        for (const ElementNumber element : catalogue::AllElements()) {
            const std::string_view symbol = catalogue::RecordOf(element).Symbol;
            if (symbol == catalogue::NoValue)
                continue;
            std::u32string letters;
            for (const char c : symbol) letters.push_back(static_cast<char32_t>(c));
            symbols[*KeyOf(letters)] = SymbolEntry{symbol, element};
        }
        return symbols;
    }();
    return table;
}

// The symbol that reads as the letters in any case: "CO" and "co" are Co.
std::optional<SymbolEntry> SymbolIgnoringCase(std::u32string_view letters)
{
    const auto key = KeyOf(letters);
    return key ? SymbolTable()[*key] : std::nullopt;
}

// The element whose symbol is exactly the letters.
std::optional<ElementNumber> ElementOfSymbol(std::u32string_view letters)
{
    const auto entry = SymbolIgnoringCase(letters);
    if (!entry || !std::ranges::equal(entry->Symbol, letters,
                                      [](char a, char32_t b) { return static_cast<char32_t>(a) == b; }))
        return std::nullopt;
    return entry->Element;
}

// "a", "a and b", "a, b and c".
std::string Enumerated(const std::vector<std::string>& items, std::string_view last)
{
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            text += i + 1 == items.size() ? last : std::string_view(", ");
        text += items[i];
    }
    return text;
}

// Letter runs: the letters between two characters that are not letters,
// read as symbols.

enum class TokenState { Known, Isotope, Unknown };

struct Token {
    std::size_t First = 0; // code point index in the text
    std::size_t Size = 0;
    TokenState State = TokenState::Unknown;
    std::optional<ElementNumber> Element;
};

// A capital and all the lower-case letters after it; lower-case letters
// at the start of a run make a token of their own, which no symbol is.
std::vector<Token> TokensOf(std::u32string_view text, std::size_t first, std::size_t end)
{
    std::vector<Token> tokens;
    std::size_t i = first;
    while (i < end) {
        const std::size_t start = i;
        ++i;
        while (i < end && IsLower(text[i])) ++i;
        Token token;
        token.First = start;
        token.Size = i - start;
        const std::u32string_view letters = text.substr(start, i - start);
        if (IsUpper(text[start])) {
            token.Element = ElementOfSymbol(letters);
            if (token.Element)
                token.State = TokenState::Known;
            else if (letters == U"D" || letters == U"T")
                token.State = TokenState::Isotope;
        }
        tokens.push_back(token);
    }
    return tokens;
}

bool HasUnknown(const std::vector<Token>& tokens)
{
    return std::ranges::any_of(tokens, [](const Token& token) { return token.State == TokenState::Unknown; });
}

// One reading of letters as symbols in their proper case.
struct CaseReading {
    std::vector<SymbolEntry> Symbols;
};

constexpr std::size_t MostReadings = 3;

// The best readings of the letters as symbols in any case, at most three:
// fewest symbols first; between readings of as many symbols, the one with
// the longer symbol at the first place where they differ.
std::vector<CaseReading> CaseReadings(std::u32string_view letters)
{
    // best[j]: the best readings of the letters from j to the end, each its
    // first symbol and the index of its rest in best[j + symbol size].
    struct Step {
        std::size_t Symbols = 0;
        SymbolEntry First;
        std::size_t Rest = 0;
    };
    std::vector<std::vector<Step>> best(letters.size() + 1);
    // Steps from the same place: two first symbols of different sizes
    // decide at once; of the same size, the rests are already in order.
    const auto better = [](const Step& a, const Step& b) {
        if (a.Symbols != b.Symbols)
            return a.Symbols < b.Symbols;
        if (a.First.Symbol.size() != b.First.Symbol.size())
            return a.First.Symbol.size() > b.First.Symbol.size();
        return a.Rest < b.Rest;
    };
    best[letters.size()].push_back({0, {"", 1}, 0});
    for (std::size_t j = letters.size(); j-- > 0;) {
        std::vector<Step> candidates;
        for (std::size_t size = 1; size <= 3 && j + size <= letters.size(); ++size) {
            const auto symbol = SymbolIgnoringCase(letters.substr(j, size));
            if (!symbol)
                continue;
            for (std::size_t k = 0; k < best[j + size].size(); ++k)
                candidates.push_back({best[j + size][k].Symbols + 1, *symbol, k});
        }
        std::ranges::sort(candidates, better);
        if (candidates.size() > MostReadings)
            candidates.erase(candidates.begin() + MostReadings, candidates.end());
        best[j] = std::move(candidates);
    }
    std::vector<CaseReading> readings;
    for (const Step& first : best[0]) {
        CaseReading reading;
        const Step* step = &first;
        std::size_t j = 0;
        while (j < letters.size()) {
            reading.Symbols.push_back(step->First);
            j += step->First.Symbol.size();
            if (j < letters.size())
                step = &best[j][step->Rest];
        }
        readings.push_back(std::move(reading));
    }
    return readings;
}

struct LetterRun {
    std::size_t First = 0;
    std::size_t End = 0;
    std::vector<Token> Tokens;
    std::vector<CaseReading> Readings; // only for a run with an unknown token
};

std::vector<LetterRun> LetterRunsOf(std::u32string_view text)
{
    std::vector<LetterRun> runs;
    std::size_t i = 0;
    while (i < text.size()) {
        if (!IsLetter(text[i])) {
            ++i;
            continue;
        }
        LetterRun run;
        run.First = i;
        while (i < text.size() && IsLetter(text[i])) ++i;
        run.End = i;
        run.Tokens = TokensOf(text, run.First, run.End);
        if (HasUnknown(run.Tokens))
            run.Readings = CaseReadings(text.substr(run.First, run.End - run.First));
        runs.push_back(std::move(run));
    }
    return runs;
}

// Counting atoms

// The digits' value, or Limit + 1 for any value past Limit.
std::int64_t DigitsValue(std::u32string_view digits, std::int64_t limit)
{
    std::int64_t value = 0;
    for (const char32_t c : digits) {
        value = value * 10 + DigitValue(c);
        if (value > limit)
            return limit + 1;
    }
    return value;
}

std::string AsciiDigits(std::u32string_view digits)
{
    std::string text;
    for (const char32_t c : digits) text += static_cast<char>('0' + DigitValue(c));
    return text;
}

void AddPiece(std::vector<FormulaPiece>& pieces, std::string_view text, PieceStyle style)
{
    if (!pieces.empty() && pieces.back().Style == style)
        pieces.back().Text += text;
    else
        pieces.push_back({std::string(text), style});
}

void AddAtoms(std::vector<ElementAtoms>& atoms, ElementNumber element, std::int64_t count)
{
    const auto found = std::ranges::find(atoms, element, &ElementAtoms::Element);
    if (found != atoms.end())
        found->Atoms += count;
    else
        atoms.push_back({element, count});
}

// A group being read: the part itself at the bottom of the stack, and one
// for each bracket opened and not yet closed.
struct Group {
    char32_t Opening = 0;
    std::size_t At = 0;
    std::vector<ElementAtoms> Atoms;
    std::int64_t AtomCount = 0;
    bool HasUnit = false;
};

// What reading a token of a part came to: on to the next token, or the
// part ends (at the end of the text, a separator or a charge), or the
// refusal.
enum class Step { Next, End, Separator, Charge, Refused };

Step NextOr(bool read) { return read ? Step::Next : Step::Refused; }

class Reader {
public:
    explicit Reader(std::u32string_view text) : text_(text) {}

    Reading Read();

private:
    // Refusals

    // "character 5", "characters 3–4"; first and end are code point indexes.
    static std::string Place(std::size_t first, std::size_t end)
    {
        if (end <= first + 1)
            return Joined({"character ", Decimal(static_cast<int>(first) + 1)});
        return Joined(
            {"characters ", Decimal(static_cast<int>(first) + 1), "\u2013", Decimal(static_cast<int>(end))});
    }

    bool Refuse(RefusalKind kind, std::string message, std::size_t first, std::size_t end)
    {
        FormulaRefusal refusal;
        refusal.Kind = kind;
        refusal.Message = std::move(message);
        refusal.Where = {static_cast<int>(first) + 1, static_cast<int>(std::max(end, first + 1))};
        refusal_ = std::move(refusal);
        return false;
    }

    // A sentence and the characters it concerns in brackets after it.
    bool RefuseAt(RefusalKind kind, std::string_view sentence, std::size_t first, std::size_t end)
    {
        return Refuse(kind, Joined({sentence, " (", Place(first, end), ")"}), first, end);
    }

    std::string Typed(std::size_t first, std::size_t end) const
    {
        return Utf8Of(text_.substr(first, end - first));
    }

    // Reading

    bool AtEnd() const { return at_ >= text_.size(); }
    char32_t Current() const { return AtEnd() ? 0 : text_[at_]; }
    char32_t At(std::size_t i) const { return i < text_.size() ? text_[i] : 0; }

    // Skips blanks; true when there were any.
    bool SkipBlanks()
    {
        const std::size_t start = at_;
        while (!AtEnd() && text_[at_] == Blank) ++at_;
        return at_ > start;
    }

    std::size_t BlanksFrom(std::size_t i) const
    {
        while (i < text_.size() && text_[i] == Blank) ++i;
        return i;
    }

    template <typename Predicate> std::size_t RunFrom(std::size_t i, Predicate is) const
    {
        while (i < text_.size() && is(text_[i])) ++i;
        return i;
    }

    // Only blanks from i to the end.
    bool OnlyBlanksFrom(std::size_t i) const { return BlanksFrom(i) == text_.size(); }

    bool ReadPart(Step& end, std::int64_t& total);
    bool PassSeparator();
    bool RefuseNothingBeforeCharge();
    bool ReadUnits(Step& end);
    Step ReadToken();
    Step ReadSuperscripts();
    Step ReadDigits(bool blankBefore);
    bool ReadLeadingCount();
    bool ReadLetters();
    bool RefuseLetters(const LetterRun& run);
    bool RefuseInOtherCase(const LetterRun& run);
    static std::string ReadingOf(std::u32string_view text, const std::vector<LetterRun>& runs,
                                 const std::vector<std::size_t>& picks, std::size_t from,
                                 std::vector<std::string>& names);
    bool ReadOpening();
    bool ReadClosing();
    bool ReadCount(bool afterClosing, std::int64_t& count);
    bool CheckedCount(std::size_t first, std::size_t end, std::string_view what, std::int64_t& count);
    bool AddToGroup(ElementNumber element, std::int64_t count, std::size_t first, std::size_t end);
    bool FinishPart(Step end);
    bool ReadCharge();
    bool RefuseStrayDigits(bool blankBefore);

    std::u32string_view text_;
    std::size_t at_ = 0;
    std::optional<FormulaRefusal> refusal_;

    std::vector<Group> groups_;
    std::size_t partFirst_ = 0;
    std::int64_t leadingCount_ = 1;
    std::size_t leadingFirst_ = 0;
    std::size_t leadingEnd_ = 0;
    std::vector<FormulaPiece> partPieces_;
    std::size_t chargeFirst_ = 0;
    ReadText read_;
};

Reading Reader::Read()
{
    SkipBlanks();
    if (AtEnd())
        return std::monostate{};
    if (IsSeparator(Current())) {
        RefuseAt(RefusalKind::EmptyPart, Joined({"A part is missing before ", ShownCharacter(Current())}), at_,
                 at_ + 1);
        return *refusal_;
    }
    std::int64_t total = 0;
    Step end = Step::Separator;
    while (end == Step::Separator)
        if (!ReadPart(end, total))
            return *refusal_;
    for (const FormulaPiece& piece : read_.ChargePiece) AddPiece(read_.Pieces, piece.Text, piece.Style);
    return std::move(read_);
}

// One part, its charge if it ends in one, and the separator after it if
// any; total counts the atoms of the parts so far.
bool Reader::ReadPart(Step& end, std::int64_t& total)
{
    if (!ReadUnits(end))
        return false;
    if (!groups_.front().HasUnit && groups_.size() == 1)
        return RefuseNothingBeforeCharge();
    if (end == Step::Charge && !ReadCharge())
        return false;
    if (!FinishPart(end))
        return false;
    const FormulaPart& part = read_.Parts.back();
    total += part.AtomCount;
    if (total > FormulaMaxAtoms)
        return RefuseAt(RefusalKind::TooManyAtoms, "The formula has more than 1,000,000,000 atoms",
                        static_cast<std::size_t>(part.Where.First - 1), static_cast<std::size_t>(part.Where.Last));
    return end != Step::Separator || PassSeparator();
}

// Only a charge ends a part before its first symbol or bracket.
bool Reader::RefuseNothingBeforeCharge()
{
    if (leadingEnd_ > leadingFirst_)
        return RefuseAt(RefusalKind::EmptyPart,
                        Joined({"The count ", Typed(leadingFirst_, leadingEnd_), " stands before no formula"}),
                        leadingFirst_, leadingEnd_);
    return RefuseAt(read_.Parts.empty() ? RefusalKind::Unexpected : RefusalKind::EmptyPart,
                    Joined({"The charge ", ShownCharacter(Current()), " follows no formula"}), at_, at_ + 1);
}

// Past a separator and the blanks after it, at the next part.
bool Reader::PassSeparator()
{
    const std::size_t separator = at_;
    ++at_;
    SkipBlanks();
    if (AtEnd())
        return RefuseAt(RefusalKind::EmptyPart,
                        Joined({"A part is missing after ", ShownCharacter(text_[separator])}), separator,
                        separator + 1);
    if (IsSeparator(Current()))
        return RefuseAt(RefusalKind::EmptyPart, "A part is missing between the separators", separator, at_ + 1);
    return true;
}

bool Reader::ReadUnits(Step& end)
{
    partFirst_ = at_;
    groups_.assign(1, Group{});
    partPieces_.clear();
    leadingCount_ = 1;
    leadingFirst_ = leadingEnd_ = at_;
    if (IsAsciiDigit(Current()) && !ReadLeadingCount())
        return false;
    Step step = Step::Next;
    while (step == Step::Next) step = ReadToken();
    end = step;
    return step != Step::Refused;
}

Step Reader::ReadToken()
{
    const bool blankBefore = SkipBlanks();
    if (AtEnd())
        return Step::End;
    const char32_t c = Current();
    if (IsLetter(c))
        return NextOr(ReadLetters());
    if (IsOpening(c))
        return NextOr(ReadOpening());
    if (IsClosing(c))
        return NextOr(ReadClosing());
    if (IsSeparator(c))
        return Step::Separator;
    if (SignOf(c) != 0 || c == U'^')
        return Step::Charge;
    if (IsSuperscriptDigit(c))
        return ReadSuperscripts();
    if (IsAsciiDigit(c))
        return ReadDigits(blankBefore);
    if (IsSubscriptDigit(c))
        return NextOr(RefuseStrayDigits(blankBefore));
    RefuseAt(RefusalKind::Unexpected, Joined({"Unexpected ", ShownCharacter(c)}), at_, at_ + 1);
    return Step::Refused;
}

// Superscript digits: a charge with its sign, an isotope's mass number
// before a symbol, or a charge without sign.
Step Reader::ReadSuperscripts()
{
    const std::size_t digitsEnd = RunFrom(at_, IsSuperscriptDigit);
    if (SignOf(At(digitsEnd)) != 0)
        return Step::Charge;
    const std::size_t next = BlanksFrom(digitsEnd);
    if (IsLetter(At(next)) || IsOpening(At(next)))
        RefuseAt(RefusalKind::Isotope, "Karvelo has no isotope masses", at_, digitsEnd);
    else
        RefuseAt(RefusalKind::ChargeWithoutSign,
                 Joined({"The charge ", Typed(at_, digitsEnd), " has no sign (+ or \u2212)"}), at_, digitsEnd);
    return Step::Refused;
}

// Digits that follow no symbol or bracket directly: the charge after a
// blank, or after a closing bracket that left the digits before a final
// sign to it; else refused.
Step Reader::ReadDigits(bool blankBefore)
{
    const std::size_t digitsEnd = RunFrom(at_, IsAsciiDigit);
    const bool afterClosing = !blankBefore && at_ > 0 && IsClosing(text_[at_ - 1]);
    if ((blankBefore || afterClosing) && SignOf(At(digitsEnd)) != 0)
        return Step::Charge;
    return NextOr(RefuseStrayDigits(blankBefore));
}

// Digits that are not a count of what stands before them: a leading count
// in the middle of a part, or a count after a blank or after another count.
bool Reader::RefuseStrayDigits(bool blankBefore)
{
    const bool ascii = IsAsciiDigit(Current());
    const std::size_t digitsEnd = ascii ? RunFrom(at_, IsAsciiDigit) : RunFrom(at_, IsSubscriptDigit);
    const std::size_t next = BlanksFrom(digitsEnd);
    if (ascii && (IsLetter(At(next)) || IsOpening(At(next))))
        return RefuseAt(RefusalKind::MisplacedCount,
                        Joined({"The leading count ", Typed(at_, digitsEnd),
                                " is neither at the start nor right after a separator"}),
                        at_, digitsEnd);
    const std::string_view where = blankBefore
                                       ? " follows a blank: a count stands right after its symbol or bracket"
                                       : " follows no symbol or bracket";
    return RefuseAt(RefusalKind::MisplacedCount, Joined({"The count ", Typed(at_, digitsEnd), where}), at_,
                    digitsEnd);
}

bool Reader::ReadLeadingCount()
{
    leadingFirst_ = at_;
    leadingEnd_ = RunFrom(at_, IsAsciiDigit);
    if (!CheckedCount(leadingFirst_, leadingEnd_, "count", leadingCount_))
        return false;
    at_ = leadingEnd_;
    const std::size_t next = BlanksFrom(at_);
    if (next == text_.size() || IsSeparator(At(next)))
        return RefuseAt(RefusalKind::EmptyPart,
                        Joined({"The count ", Typed(leadingFirst_, leadingEnd_), " stands before no formula"}),
                        leadingFirst_, leadingEnd_);
    AddPiece(partPieces_, AsciiDigits(text_.substr(leadingFirst_, leadingEnd_ - leadingFirst_)),
             PieceStyle::Normal);
    return true;
}

bool Reader::CheckedCount(std::size_t first, std::size_t end, std::string_view what, std::int64_t& count)
{
    count = DigitsValue(text_.substr(first, end - first), FormulaMaxCount);
    if (count == 0)
        return RefuseAt(RefusalKind::ZeroCount, Joined({"The ", what, " ", Typed(first, end), " is less than 1"}),
                        first, end);
    if (count > FormulaMaxCount)
        return RefuseAt(RefusalKind::CountTooLarge,
                        Joined({"The ", what, " ", Typed(first, end), " is more than 1,000,000"}), first, end);
    return true;
}

// A count right after a symbol or a closing bracket, 1 when there is none.
// After a closing bracket, digits right before a final sign are the charge
// and are left for it.
bool Reader::ReadCount(bool afterClosing, std::int64_t& count)
{
    count = 1;
    const bool ascii = IsAsciiDigit(Current());
    if (!ascii && !IsSubscriptDigit(Current()))
        return true;
    const std::size_t end = ascii ? RunFrom(at_, IsAsciiDigit) : RunFrom(at_, IsSubscriptDigit);
    if (ascii && afterClosing && SignOf(At(end)) != 0 && OnlyBlanksFrom(end + 1))
        return true;
    if (!CheckedCount(at_, end, "count", count))
        return false;
    AddPiece(partPieces_, AsciiDigits(text_.substr(at_, end - at_)), PieceStyle::Subscript);
    at_ = end;
    return true;
}

bool Reader::AddToGroup(ElementNumber element, std::int64_t count, std::size_t first, std::size_t end)
{
    Group& group = groups_.back();
    if (group.AtomCount + count > FormulaMaxAtoms)
        return RefuseAt(RefusalKind::TooManyAtoms, "The formula has more than 1,000,000,000 atoms", first, end);
    AddAtoms(group.Atoms, element, count);
    group.AtomCount += count;
    group.HasUnit = true;
    return true;
}

bool Reader::ReadLetters()
{
    const std::size_t end = RunFrom(at_, IsLetter);
    const std::vector<Token> tokens = TokensOf(text_, at_, end);
    const bool refused = std::ranges::any_of(tokens, [](const Token& token) {
        return token.State != TokenState::Known ||
               catalogue::RecordOf(*token.Element).AtomicWeight == catalogue::NoValue;
    });
    if (refused) {
        LetterRun run;
        run.First = at_;
        run.End = end;
        run.Tokens = tokens;
        if (HasUnknown(tokens))
            run.Readings = CaseReadings(text_.substr(at_, end - at_));
        return RefuseLetters(run);
    }
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Token& token = tokens[i];
        AddPiece(partPieces_, catalogue::RecordOf(*token.Element).Symbol, PieceStyle::Normal);
        at_ = token.First + token.Size;
        std::int64_t count = 1;
        const std::size_t countFirst = at_;
        if (i + 1 == tokens.size() && !ReadCount(false, count))
            return false;
        if (!AddToGroup(*token.Element, count, token.First, std::max(at_, countFirst)))
            return false;
    }
    return true;
}

// The refusal of a run of letters that holds a symbol not in the catalogue,
// an isotope letter or an element without weight: readings in another case
// where the letters have any, else the first token that fails.
bool Reader::RefuseLetters(const LetterRun& run)
{
    if (HasUnknown(run.Tokens) && !run.Readings.empty())
        return RefuseInOtherCase(run);
    for (const Token& token : run.Tokens) {
        const std::size_t end = token.First + token.Size;
        if (token.State == TokenState::Unknown)
            return RefuseAt(RefusalKind::UnknownSymbol,
                            Joined({"No element has the symbol ", Typed(token.First, end)}), token.First, end);
        if (token.State == TokenState::Isotope)
            return RefuseAt(RefusalKind::Isotope, "Karvelo has no isotope masses", token.First, end);
        const catalogue::ElementRecord record = catalogue::RecordOf(*token.Element);
        if (record.AtomicWeight == catalogue::NoValue)
            return RefuseAt(RefusalKind::NoWeight,
                            Joined({"Element ", Decimal(token.Element->Value()), " (", record.Symbol,
                                    ") has no atomic weight in the chart"}),
                            token.First, end);
    }
    return true;
}

// The whole text with each run from the given one on that fails and reads in
// another case read as picked; names gets the elements of the reading, in
// order of first appearance, in words.
std::string Reader::ReadingOf(std::u32string_view text, const std::vector<LetterRun>& runs,
                              const std::vector<std::size_t>& picks, std::size_t from,
                              std::vector<std::string>& names)
{
    std::u32string reading;
    std::vector<ElementNumber> elements;
    const auto add = [&elements](ElementNumber element) {
        if (std::ranges::find(elements, element) == elements.end())
            elements.push_back(element);
    };
    std::size_t i = 0;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const LetterRun& run = runs[r];
        reading.append(text.substr(i, run.First - i));
        i = run.End;
        if (run.Readings.empty() || run.First < from) {
            reading.append(text.substr(run.First, run.End - run.First));
            for (const Token& token : run.Tokens)
                if (token.Element)
                    add(*token.Element);
            continue;
        }
        for (const SymbolEntry& symbol : run.Readings[picks[r]].Symbols) {
            for (const char letter : symbol.Symbol) reading.push_back(static_cast<char32_t>(letter));
            add(symbol.Element);
        }
    }
    reading.append(text.substr(i));
    names.clear();
    for (const ElementNumber element : elements) names.push_back(ElementInSentence(element));
    return Utf8Of(reading);
}

// "co2: did you mean Co2 (cobalt) or CO2 (carbon and oxygen)?": the best
// three readings of the whole text with every run from this one on that
// fails and reads in another case read so, fewest symbols first.
bool Reader::RefuseInOtherCase(const LetterRun& run)
{
    const std::size_t first = BlanksFrom(0);
    std::size_t last = text_.size();
    while (last > first && text_[last - 1] == Blank) --last;
    const std::u32string_view typed = text_.substr(first, last - first);
    const std::vector<LetterRun> runs = LetterRunsOf(typed);
    const std::size_t from = run.First - first;
    struct Choice {
        std::vector<std::size_t> Picks; // the reading of each run, by index in runs
        std::size_t Symbols = 0;
    };
    std::vector<Choice> choices{{std::vector<std::size_t>(runs.size(), 0), 0}};
    std::size_t lastEnd = run.End;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        if (runs[r].Readings.empty() || runs[r].First < from)
            continue;
        lastEnd = runs[r].End + first;
        std::vector<Choice> longer;
        for (const Choice& choice : choices)
            for (std::size_t k = 0; k < runs[r].Readings.size(); ++k) {
                longer.push_back(choice);
                longer.back().Picks[r] = k;
                longer.back().Symbols += runs[r].Readings[k].Symbols.size();
            }
        std::ranges::stable_sort(longer, [](const Choice& a, const Choice& b) { return a.Symbols < b.Symbols; });
        if (longer.size() > MostReadings)
            longer.erase(longer.begin() + MostReadings, longer.end());
        choices = std::move(longer);
    }
    FormulaRefusal refusal;
    refusal.Kind = RefusalKind::LetterCase;
    std::vector<std::string> offers;
    std::vector<std::string> names;
    for (const Choice& choice : choices) {
        refusal.Readings.push_back(ReadingOf(typed, runs, choice.Picks, from, names));
        offers.push_back(Joined({refusal.Readings.back(), " (", Enumerated(names, " and "), ")"}));
    }
    refusal.Message = Joined({Utf8Of(typed), ": did you mean ", Enumerated(offers, " or "), "?"});
    refusal.Where = {static_cast<int>(run.First) + 1, static_cast<int>(lastEnd)};
    refusal_ = std::move(refusal);
    return false;
}

bool Reader::ReadOpening()
{
    Group group;
    group.Opening = Current();
    group.At = at_;
    groups_.push_back(std::move(group));
    AddPiece(partPieces_, Typed(at_, at_ + 1), PieceStyle::Normal);
    ++at_;
    const std::size_t next = BlanksFrom(at_);
    if (IsAnyDigit(At(next))) {
        const std::size_t digitsEnd = RunFrom(next, IsAnyDigit);
        return RefuseAt(RefusalKind::Isotope, "Karvelo has no isotope masses", next, digitsEnd);
    }
    return true;
}

bool Reader::ReadClosing()
{
    const std::size_t closing = at_;
    const char32_t c = Current();
    if (groups_.size() == 1)
        return RefuseAt(RefusalKind::UnmatchedBracket,
                        Joined({"The bracket ", ShownCharacter(c), " closes no opening bracket"}), at_, at_ + 1);
    const Group& open = groups_.back();
    if (ClosingOf(open.Opening) != c)
        return Refuse(
            RefusalKind::MismatchedBracket,
            Joined({"The bracket ", ShownCharacter(c), " (", Place(closing, closing + 1), ") does not close ",
                    ShownCharacter(open.Opening), " (", Place(open.At, open.At + 1), ")"}),
            open.At, closing + 1);
    if (!open.HasUnit)
        return RefuseAt(RefusalKind::EmptyGroup,
                        Joined({"The brackets ", Typed(open.At, closing + 1), " hold nothing"}), open.At,
                        closing + 1);
    AddPiece(partPieces_, Typed(at_, at_ + 1), PieceStyle::Normal);
    ++at_;
    std::int64_t count = 1;
    const std::size_t countFirst = at_;
    if (!ReadCount(true, count))
        return false;
    Group inner = std::move(groups_.back());
    groups_.pop_back();
    Group& outer = groups_.back();
    if (inner.AtomCount > (FormulaMaxAtoms - outer.AtomCount) / count)
        return RefuseAt(RefusalKind::TooManyAtoms, "The formula has more than 1,000,000,000 atoms", inner.At,
                        std::max(at_, countFirst));
    for (const ElementAtoms& atoms : inner.Atoms) AddAtoms(outer.Atoms, atoms.Element, atoms.Atoms * count);
    outer.AtomCount += inner.AtomCount * count;
    outer.HasUnit = true;
    return true;
}

bool Reader::FinishPart(Step end)
{
    if (groups_.size() > 1) {
        const Group& open = groups_.back();
        if (end == Step::Separator)
            return Refuse(RefusalKind::UnclosedBracket,
                          Joined({"The bracket ", ShownCharacter(open.Opening), " (", Place(open.At, open.At + 1),
                                  ") is not closed before the separator ", ShownCharacter(Current()), " (",
                                  Place(at_, at_ + 1), ")"}),
                          open.At, at_ + 1);
        return RefuseAt(RefusalKind::UnclosedBracket,
                        Joined({"The bracket ", ShownCharacter(open.Opening), " is not closed"}), open.At,
                        open.At + 1);
    }
    Group& part = groups_.front();
    if (part.AtomCount > FormulaMaxAtoms / leadingCount_)
        return RefuseAt(RefusalKind::TooManyAtoms, "The formula has more than 1,000,000,000 atoms", leadingFirst_,
                        leadingEnd_);
    FormulaPart result;
    for (ElementAtoms& atoms : part.Atoms) atoms.Atoms *= leadingCount_;
    result.Atoms = std::move(part.Atoms);
    result.AtomCount = part.AtomCount * leadingCount_;
    result.Pieces = std::move(partPieces_);
    partPieces_.clear();
    // The part's characters: from its first to its last that is no blank,
    // the charge left out.
    std::size_t last = end == Step::Charge ? chargeFirst_ : at_;
    while (last > partFirst_ && text_[last - 1] == Blank) --last;
    result.Where = {static_cast<int>(partFirst_) + 1, static_cast<int>(last)};
    if (!read_.Parts.empty())
        AddPiece(read_.Pieces, "\u00B7", PieceStyle::Normal);
    for (const FormulaPiece& piece : result.Pieces) AddPiece(read_.Pieces, piece.Text, piece.Style);
    read_.Parts.push_back(std::move(result));
    return true;
}

// The charge, at its first character: "^" and a charge, digits and a sign,
// a sign with or without digits, superscript digits and a sign. Nothing
// but blanks may follow it.
bool Reader::ReadCharge()
{
    chargeFirst_ = at_;
    const std::size_t first = at_;
    const bool caret = Current() == U'^';
    if (caret)
        ++at_;
    const auto digitsFrom = [this](std::size_t i) {
        if (IsAsciiDigit(At(i)))
            return RunFrom(i, IsAsciiDigit);
        if (IsSuperscriptDigit(At(i)))
            return RunFrom(i, IsSuperscriptDigit);
        return i;
    };
    int sign = SignOf(Current());
    if (sign != 0)
        ++at_;
    const std::size_t digitsFirst = at_;
    const std::size_t digitsEnd = digitsFrom(at_);
    if (sign != 0) {
        at_ = digitsEnd;
    } else {
        sign = SignOf(At(digitsEnd));
        if (sign == 0)
            return RefuseAt(RefusalKind::ChargeWithoutSign,
                            Joined({"The charge ", Typed(first, digitsEnd), " has no sign (+ or \u2212)"}), first,
                            digitsEnd);
        at_ = digitsEnd + 1;
    }
    std::int64_t size = 1;
    if (digitsEnd > digitsFirst) {
        size = DigitsValue(text_.substr(digitsFirst, digitsEnd - digitsFirst), FormulaMaxCount);
        if (size == 0)
            return RefuseAt(RefusalKind::ZeroCount, Joined({"The charge ", Typed(first, at_), " is no charge"}),
                            first, at_);
        if (size > FormulaMaxCount)
            return RefuseAt(RefusalKind::CountTooLarge,
                            Joined({"The charge ", Typed(first, at_), " is more than 1,000,000"}), first, at_);
    }
    const std::size_t end = at_;
    SkipBlanks();
    if (!AtEnd())
        return RefuseAt(RefusalKind::ChargeNotLast,
                        Joined({"The charge ", Typed(first, end), " is not at the end"}), first, end);
    read_.Charge = static_cast<int>(size) * sign;
    const std::string digits = size == 1 ? std::string() : Decimal(static_cast<int>(size));
    read_.ChargePiece = {{Joined({digits, sign > 0 ? "+" : "\u2212"}), PieceStyle::Superscript}};
    at_ = end;
    return true;
}

} // namespace

void AppendUtf8(std::string& text, char32_t c)
{
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xC0U | (c >> 6U));
        text += static_cast<char>(0x80U | (c & 0x3FU));
    } else if (c < 0x10000) {
        text += static_cast<char>(0xE0U | (c >> 12U));
        text += static_cast<char>(0x80U | ((c >> 6U) & 0x3FU));
        text += static_cast<char>(0x80U | (c & 0x3FU));
    } else {
        text += static_cast<char>(0xF0U | (c >> 18U));
        text += static_cast<char>(0x80U | ((c >> 12U) & 0x3FU));
        text += static_cast<char>(0x80U | ((c >> 6U) & 0x3FU));
        text += static_cast<char>(0x80U | (c & 0x3FU));
    }
}

Reading ReadTyped(std::string_view typed)
{
    const DecodedText decoded = Decode(typed);
    const std::u32string& text = decoded.Text;
    const auto count = static_cast<int>(text.size());
    if (count > FormulaMaxCharacters) {
        FormulaRefusal refusal;
        refusal.Kind = RefusalKind::TooLong;
        refusal.Where = {FormulaMaxCharacters + 1, count};
        const std::string place = count == FormulaMaxCharacters + 1
                                      ? std::string("character 201")
                                      : Joined({"characters 201\u2013", Decimal(count)});
        refusal.Message =
            Joined({"The formula has ", Decimal(count), " characters; at most 200 are read (", place, ")"});
        return refusal;
    }
    if (decoded.FirstInvalid) {
        const auto at = static_cast<int>(*decoded.FirstInvalid) + 1;
        FormulaRefusal refusal;
        refusal.Kind = RefusalKind::NotText;
        refusal.Where = {at, at};
        refusal.Message = Joined({"The text is not UTF-8 (character ", Decimal(at), ")"});
        return refusal;
    }
    return Reader(text).Read();
}

} // namespace karvelo::display::formula
