// SPDX-License-Identifier: MIT
#include "ChartOutput.h"

#include <QFileInfo>
#include <QFont>
#include <QPainter>
#include <QRect>
#include <QWidget>

#include "ChartFont.h"
#include "ChartKey.h"
#include "FormRuntime.h"
#include "Output.h"
#include "Utf8.h"
#include "WindowPage.h"

namespace karvelo::windows {

namespace {

using catalogue::ElementNumber;
using runtime::ToQString;

constexpr double KeyPoints = 9.75; // the legend's size

// The window's page, and in a view the view's key under it on the window's
// background, in the chart's font.
runtime::PageJob ChartJob(QWidget& window, const display::ChartView& view, std::optional<ElementNumber> shown)
{
    runtime::PageJob job = runtime::PageJobOf(window);
    const QFont font = runtime::MakeFont({.Face = resources::LayoutFontFace, .Points = KeyPoints});
    const int keyHeight = KeyHeight(view, job.Size.width(), font);
    if (keyHeight == 0)
        return job;
    const QRect key(0, job.Size.height(), job.Size.width(), keyHeight);
    job.Size.rheight() += keyHeight;
    job.Paint = [&window, paintWindow = std::move(job.Paint), key, view, shown, font](QPainter& painter) {
        paintWindow(painter);
        painter.fillRect(key, window.palette().brush(window.backgroundRole()));
        PaintKey(painter, key, view, shown, font);
    };
    return job;
}

// The chart as it shows when the file is written.
FileWriter ChartWriter(QWidget& window, const display::ChartView& view, std::optional<ElementNumber> shown)
{
    return [&window, view, shown](QIODevice& out, display::FileFormat format, QString& reason) {
        return WritePage(ChartJob(window, view, shown), out, format, reason);
    };
}

QString SuggestedChartName(std::optional<ElementNumber> shown)
{
    return ToQString(display::SuggestedChartName(shown));
}

} // namespace

QString SuggestedChartPath(std::optional<ElementNumber> shown) { return InDocuments(SuggestedChartName(shown)); }

bool SaveChart(QWidget& window, const display::ChartView& view, std::optional<ElementNumber> shown,
               const QString& path, display::FileFormat format, QString& reason)
{
    return SaveFile(path, format, ChartWriter(window, view, shown), reason);
}

void SaveChartAs(QWidget& chart, QWidget& from, const display::ChartView& view, std::optional<ElementNumber> shown)
{
    SaveAs(from, {.Title = QStringLiteral("Save Chart As"),
                  .SuggestedName = SuggestedChartName(shown),
                  .Types = display::PageFileTypes,
                  .Noun = QStringLiteral("chart"),
                  .Write = ChartWriter(chart, view, shown)});
}

void PrintChart(QWidget& chart, QWidget& from, const display::ChartView& view, std::optional<ElementNumber> shown)
{
    runtime::PagesJob job = runtime::OnePage(ChartJob(chart, view, shown), PageLayout());
    job.DocumentName = QFileInfo(SuggestedChartName(shown)).completeBaseName();
    Print(from, QStringLiteral("chart"), std::move(job));
}

} // namespace karvelo::windows
