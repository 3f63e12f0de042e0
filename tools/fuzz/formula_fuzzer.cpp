// SPDX-License-Identifier: MIT
// libFuzzer target over the formula reader (the fuzz preset builds it with
// ASan and UBSan). Any bytes are a formula: each must give a result, a
// refusal, or nothing for blanks only; a refusal names characters of the
// text; a result's per cents add up to 100.00 and its plain text reads back
// to the same mass and charge. A broken rule aborts.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "Formula.h"

namespace {

using karvelo::display::FormulaReading;
using karvelo::display::ReadFormula;

void Require(bool holds)
{
    if (!holds)
        std::abort();
}

// The characters of the text as the reader counts them: code points, and
// each byte that starts no valid sequence (overlong forms, surrogates and
// code points past U+10FFFF included) as one.
int CountCharacters(std::string_view bytes)
{
    int count = 0;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        std::size_t length = 0;
        char32_t c = 0;
        char32_t least = 0;
        if (lead < 0x80) {
            length = 1;
            c = lead;
        } else if (lead >= 0xC0 && lead < 0xE0) {
            length = 2;
            c = lead & 0x1FU;
            least = 0x80;
        } else if (lead >= 0xE0 && lead < 0xF0) {
            length = 3;
            c = lead & 0x0FU;
            least = 0x800;
        } else if (lead >= 0xF0 && lead < 0xF8) {
            length = 4;
            c = lead & 0x07U;
            least = 0x10000;
        }
        bool valid = length > 0 && i + length <= bytes.size();
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            valid = next >= 0x80 && next < 0xC0;
            c = (c << 6U) | (next & 0x3FU);
        }
        valid = valid && c >= least && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
        i += valid ? length : 1;
        ++count;
    }
    return count;
}

int Hundredths(std::string_view percent)
{
    int value = 0;
    for (const char c : percent)
        if (c != '.')
            value = value * 10 + (c - '0');
    return value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): libFuzzer's bytes as text
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const FormulaReading reading = ReadFormula(text);
    if (reading.IsEmpty()) {
        Require(text.find_first_not_of(' ') == std::string_view::npos);
        return 0;
    }
    Require(reading.Result.has_value() != reading.Refusal.has_value());
    if (reading.Refusal) {
        const auto& where = reading.Refusal->Where;
        Require(!reading.Refusal->Message.empty());
        Require(1 <= where.First && where.First <= where.Last && where.Last <= CountCharacters(text));
        return 0;
    }
    const auto& result = *reading.Result;
    int sum = 0;
    for (const auto& row : result.Composition) sum += Hundredths(row.PercentText);
    Require(sum == 10000);
    Require(result.MassUnits > 0 && result.AtomCount > 0);
    const FormulaReading again = ReadFormula(result.PlainText);
    Require(again.Result && again.Result->MassUnits == result.MassUnits && again.Result->Charge == result.Charge);
    return 0;
}
