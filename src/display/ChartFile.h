// SPDX-License-Identifier: MIT
#pragma once

// The files the chart is saved as: the three formats with the filters a save
// dialog offers, the name suggested for the selection shown, and which file
// and format a name typed in the dialog comes to.

#include <array>
#include <string>
#include <string_view>

namespace karvelo::display {

enum class ChartFormat { Pdf, Svg, Png };

struct ChartFileType {
    ChartFormat Format;
    std::string_view Filter; // as a file dialog lists it
    std::string_view Suffix;
};

// In the order a save dialog offers them; PDF first.
inline constexpr std::array<ChartFileType, 3> ChartFileTypes{{
    {ChartFormat::Pdf, "PDF document (*.pdf)", ".pdf"},
    {ChartFormat::Svg, "SVG image (*.svg)", ".svg"},
    {ChartFormat::Png, "PNG image (*.png)", ".png"},
}};

// "karvelo.pdf" before any selection (element 0), "karvelo-fe.pdf" for
// iron, "karvelo-113.pdf" for an element without a symbol.
std::string SuggestedChartName(int element);

struct ChosenFile {
    std::string Name;
    ChartFormat Format = ChartFormat::Pdf;
};

// The file that a name typed under one of the filters names: a name that
// ends in one of the three suffixes (in any case) is saved in that format;
// any other name gets the filter's suffix. An unknown filter counts as the
// first.
ChosenFile ChosenChartFile(std::string_view typed, std::string_view filter);

} // namespace karvelo::display
