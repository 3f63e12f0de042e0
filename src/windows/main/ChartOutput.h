// SPDX-License-Identifier: MIT
#pragma once

// Printing the chart and saving it as a PDF, SVG or PNG file: the whole
// client area as designed, with the selection it shows. A page is
// landscape: the print dialog starts so, and a PDF is one page of the
// locale's paper (LC_PAPER: Letter, else A4) within margins of 10 mm.
// Printing and SVG come from the output module, loaded the first time either
// is used.

#include <QString>

#include "ChartFile.h"

class QWidget;

namespace karvelo::windows {

// Opens the print dialog for the chart, named after the element shown (0:
// none); returns at once.
void PrintChart(QWidget& window, int shownElement);

// Asks for a file with the save dialog, suggesting a name after the
// element shown (0: none), writes it, and says so when that fails.
void SaveChartAs(QWidget& window, int shownElement);

// Writes the chart to the file in the format: whole or not at all. False,
// with the reason, when it could not be written.
bool SaveChart(QWidget& window, const QString& path, display::ChartFormat format, QString& reason);

// Where the save dialog starts: the suggested name in the user's Documents
// folder, or in the home folder when there is none.
QString SuggestedChartPath(int shownElement);

} // namespace karvelo::windows
