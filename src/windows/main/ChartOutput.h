// SPDX-License-Identifier: MIT
#pragma once

// Printing the chart and saving it as a PDF, SVG or PNG file: the whole
// client area as designed, with the selection it shows, and in a view other
// than the chart as laid out the view's key under it, as wide as the chart
// and as tall as the key needs. A page is
// landscape: the print dialog starts so, and a PDF is one page of the
// locale's paper (LC_PAPER: Letter, else A4) within margins of 10 mm.
// Printing and SVG come from the output module, loaded the first time either
// is used.

#include <QPageLayout>
#include <QString>

#include <functional>

#include "ChartFile.h"
#include "ChartView.h"
#include "PageOutput.h"

class QIODevice;
class QWidget;

namespace karvelo::windows {

// Opens the print dialog for the chart in the view, named after the element
// shown (0: none), which the key marks; returns at once.
void PrintChart(QWidget& window, const display::ChartView& view, int shownElement);

// Asks for a file with the save dialog, suggesting a name after the
// element shown (0: none), writes the chart in the view to it, and says so
// when that fails.
void SaveChartAs(QWidget& window, const display::ChartView& view, int shownElement);

// Writes the chart in the view, with the element shown (0: none) marked on
// the key, to the file in the format: whole or not at all. False, with the
// reason, when it could not be written.
bool SaveChart(QWidget& window, const display::ChartView& view, int shownElement, const QString& path,
               display::ChartFormat format, QString& reason);

// Where the save dialog starts: the suggested name in the user's Documents
// folder, or in the home folder when there is none.
QString SuggestedChartPath(int shownElement);

// The file of the name in the user's Documents folder, or in the home folder
// when there is none.
QString InDocuments(const QString& name);

// The chart's page: the locale's paper (LC_PAPER: Letter, else A4),
// landscape, margins of 10 mm.
QPageLayout ChartPageLayout();

// The output module, loaded the first time it is asked for; null, with the
// reason, when it cannot be loaded.
const runtime::PageOutputFunctions* PageOutput(QString& reason);

// Writes the file whole or not at all: the write function fills a buffer
// (false, with a reason or none, when it fails), which then replaces the
// file. False, with the reason, when the file was not written; a failure
// leaves no file behind.
bool SaveAtomically(const QString& path, const std::function<bool(QIODevice&, QString& reason)>& write,
                    QString& reason);

} // namespace karvelo::windows
