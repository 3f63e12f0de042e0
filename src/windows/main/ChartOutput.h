// SPDX-License-Identifier: MIT
#pragma once

// Printing the chart and saving it as a PDF, SVG or PNG file: the whole
// client area as designed, with the selection it shows, and in a view other
// than the chart as laid out the view's key under it, as wide as the chart
// and as tall as the key needs. Printing and saving go through the output
// service (Output.h): a page is landscape on the locale's paper, and a save
// is whole or not at all.

#include <QString>

#include <optional>

#include "ChartFile.h"
#include "ChartView.h"
#include "ElementNumber.h"

class QWidget;

namespace karvelo::windows {

// Opens the print dialog for the chart's window in the view, named after
// the element shown (none before a selection), which the key marks, over
// the window the command came from, which has the focus back when the
// dialog closes; returns at once.
void PrintChart(QWidget& chart, QWidget& from, const display::ChartView& view,
                std::optional<catalogue::ElementNumber> shown);

// Asks for a file with the save dialog over the window the command came
// from, suggesting a name after the element shown, writes the chart in the
// view to it, and says so when that fails.
void SaveChartAs(QWidget& chart, QWidget& from, const display::ChartView& view,
                 std::optional<catalogue::ElementNumber> shown);

// Writes the chart in the view, with the element shown marked on the key,
// to the file in the format: whole or not at all. False, with the reason,
// when it could not be written.
bool SaveChart(QWidget& window, const display::ChartView& view, std::optional<catalogue::ElementNumber> shown,
               const QString& path, display::FileFormat format, QString& reason);

// Where the save dialog starts: the suggested name in the user's Documents
// folder, or in the home folder when there is none.
QString SuggestedChartPath(std::optional<catalogue::ElementNumber> shown);

} // namespace karvelo::windows
