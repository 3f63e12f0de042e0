// SPDX-License-Identifier: MIT
#pragma once

// Printing and SVG output, which live in a module of their own so that
// start-up loads neither Qt's print support nor its SVG library: the module
// is loaded the first time either is used.
//
// The program hands the module a page job, a size and a function that
// paints the page, to write as SVG, or a pages job, which paints a document
// of pages into the paper's printable area, to print; a page job prints as
// a document of one page (OnePage). The module knows nothing of windows or
// controls.

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QTransform>

#include <algorithm>
#include <functional>

class QIODevice;
class QPainter;
class QWidget;

namespace karvelo::runtime {

struct PageJob {
    QSize Size{}; // in logical pixels
    QString Title{};
    // Paints the page at the painter's origin, one logical pixel to a unit.
    std::function<void(QPainter&)> Paint{};
};

// A document of pages, laid out for the area of the page within the margins.
// Both functions work in logical pixels (96 to the inch).
struct PagesJob {
    QString Title{};
    // What a print queue lists, and the name a print to a file suggests.
    QString DocumentName{};
    // The paper, orientation and margins the print dialog starts with.
    QPageLayout Layout{};
    // How many pages the document takes on pages whose area has the size.
    std::function<int(const QSizeF& area)> PageCount{};
    // Paints the page (0 for the first) into the area.
    std::function<void(QPainter&, int page, const QRectF& area)> Paint{};
    // Told when the printer would not begin or take a page, with the
    // printer's name or file.
    std::function<void(const QString& printer)> PrintFailed{};
};

struct PageOutputFunctions {
    // Opens the print dialog for the pages, modal to the parent window, and
    // returns at once. The dialog starts with the job's layout and, for a
    // document of more than one page, offers a range of pages. Accepted, it
    // prints the pages in the range chosen, laid out for the paper and
    // orientation chosen; cancelled, it prints nothing.
    void (*Print)(QWidget& parent, const PagesJob& job);
    // Writes the page as SVG in logical units, each font named by the family
    // it resolves to. False when not every byte was written.
    bool (*WriteSvg)(QIODevice& out, const PageJob& job);
};

// The module's one entry point.
inline constexpr char PageOutputEntry[] = "page_output_functions";
using PageOutputEntryFunction = const PageOutputFunctions* (*)();

// Loads the module from the first of the paths that holds one (once: later
// calls find it loaded). Null, with the loader's reasons, when none loads.
const PageOutputFunctions* LoadPageOutput(const QStringList& paths, QString& error);

// Scales a page of the given size to fit the area, keeping its proportions,
// and centres it there.
inline QTransform FitInto(const QSizeF& page, const QRectF& area)
{
    const double scale = std::min(area.width() / page.width(), area.height() / page.height());
    const QPointF offset = area.center() - QPointF(page.width(), page.height()) * scale / 2;
    return QTransform::fromTranslate(offset.x(), offset.y()).scale(scale, scale);
}

inline constexpr double LogicalDotsPerInch = 96;

// The page as a document of one page in the layout: scaled to fit the area
// within the margins, keeping its proportions, and centred there.
inline PagesJob OnePage(const PageJob& job, const QPageLayout& layout)
{
    return {.Title = job.Title,
            .Layout = layout,
            .PageCount = [](const QSizeF& /*area*/) { return 1; },
            .Paint =
                [size = job.Size, paint = job.Paint](QPainter& painter, int /*page*/, const QRectF& area) {
                    painter.setTransform(FitInto(size, area), true);
                    paint(painter);
                }};
}

// Paints the job's pages from the first to the last (counted from 1; 0 for
// the first or the last page of the document) on the device, each within
// its margins, in logical pixels. False when the painter could not begin
// on the device or a page could not be added.
inline bool PaintPages(QPagedPaintDevice& device, const PagesJob& job, int first = 0, int last = 0)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const int dotsPerInch = device.logicalDpiX();
    const double scale = dotsPerInch / LogicalDotsPerInch;
    const QRectF area(QPointF(0, 0), QSizeF(device.pageLayout().paintRectPixels(dotsPerInch).size()) / scale);
    const int count = job.PageCount(area.size());
    first = first > 0 ? first : 1;
    last = last > 0 ? std::min(last, count) : count;
    painter.scale(scale, scale);
    for (int page = first; page <= last; ++page) {
        if (page > first && !device.newPage())
            return false;
        painter.save();
        job.Paint(painter, page - 1, area);
        painter.restore();
    }
    return painter.end();
}

} // namespace karvelo::runtime
