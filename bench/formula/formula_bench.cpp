// SPDX-License-Identifier: MIT
// The formula reader's time for a whole reading (the formula read, its
// mass, composition, Hill formula, part shares and texts, or its refusal
// with its message) of formulas of up to 200 characters. Each formula is
// read in batches of 2,000; the median and the fastest batch's time per
// reading are printed.

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "Formula.h"

namespace {

using karvelo::display::FormulaMaxCharacters;
using karvelo::display::ReadFormula;

// The longest text made of whole copies of the piece, joined by the glue,
// within 200 characters (counted as code points).
std::string Repeated(std::string_view piece, std::string_view glue, std::string_view end = {})
{
    const auto characters = [](std::string_view text) {
        return std::ranges::count_if(text,
                                     [](char c) { return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U; });
    };
    std::string text(piece);
    while (characters(text) + characters(glue) + characters(piece) + characters(end) <= FormulaMaxCharacters)
        text.append(glue).append(piece);
    return text.append(end);
}

struct Case {
    const char* Name;
    std::string Text;
};

} // namespace

int main()
{
    const std::array<Case, 6> cases = {{
        {"hydrates with nested brackets", Repeated("K4[Fe(CN)6]", "·3H2O·")},
        {"groups nested three deep, charged", Repeated("{[(CH3)2N]2Co}2", "", "4-")},
        {"one symbol after another", Repeated("CHNOSPFClBrI", "")},
        {"unknown symbol at the end", Repeated("Ca(OH)2", "·", "Xx")},
        {"wrong case, one run of letters", Repeated("nocs", "")},
        {"wrong case, many runs", Repeated("co2", "")},
    }};
    constexpr int Batches = 51;
    constexpr int Readings = 2000;
    std::size_t sink = 0;
    for (const Case& each : cases) {
        std::vector<double> perReading;
        for (int batch = 0; batch < Batches; ++batch) {
            const auto start = std::chrono::steady_clock::now();
            for (int i = 0; i < Readings; ++i) {
                const auto reading = ReadFormula(each.Text);
                sink += reading.Result ? reading.Result->Spoken.size() : reading.Refusal->Message.size();
            }
            const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
            perReading.push_back(spent.count() / Readings);
        }
        std::ranges::sort(perReading);
        const auto reading = ReadFormula(each.Text);
        std::printf("%-36s %3zu bytes, %s: median %.2f us, fastest %.2f us per reading\n", each.Name,
                    each.Text.size(), reading.Result ? "read" : "refused", perReading[perReading.size() / 2],
                    perReading.front());
    }
    return sink == 0 ? 1 : 0;
}
