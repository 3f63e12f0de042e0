// SPDX-License-Identifier: MIT
#pragma once

// The files the program saves: their formats with the filters a save dialog
// offers, the name suggested for the chart with the element it shows, and
// which file and format a name typed in the dialog comes to.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "ElementNumber.h"

namespace karvelo::display {

enum class FileFormat { Pdf, Svg, Png, Csv };

struct FileType {
    FileFormat Format;
    std::string_view Filter; // as a file dialog lists it
    std::string_view Suffix;
};

// A page (the chart, the plot), in the order a save dialog offers them;
// PDF first.
inline constexpr std::array<FileType, 3> PageFileTypes{{
    {FileFormat::Pdf, "PDF document (*.pdf)", ".pdf"},
    {FileFormat::Svg, "SVG image (*.svg)", ".svg"},
    {FileFormat::Png, "PNG image (*.png)", ".png"},
}};

// The Data window's rows: a table, or a property sheet of pages.
inline constexpr std::array<FileType, 2> TableFileTypes{{
    {FileFormat::Csv, "CSV table (*.csv)", ".csv"},
    {FileFormat::Pdf, "PDF property sheet (*.pdf)", ".pdf"},
}};

// "karvelo.pdf" before any selection, "karvelo-fe.pdf" for iron,
// "karvelo-113.pdf" for an element without a symbol.
std::string SuggestedChartName(std::optional<catalogue::ElementNumber> element);

struct ChosenFile {
    std::string Name;
    FileFormat Format = FileFormat::Pdf;
};

// The file that a name typed under one of the types' filters names: a name
// that ends in one of the types' suffixes (in any case) is saved in that
// type's format; any other name gets the filter's suffix. An unknown filter
// counts as the first type's. The types are not empty.
ChosenFile ChosenFileOf(std::span<const FileType> types, std::string_view typed, std::string_view filter);

} // namespace karvelo::display
