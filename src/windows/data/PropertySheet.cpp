// SPDX-License-Identifier: MIT
#include "PropertySheet.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QIODevice>
#include <QPainter>
#include <QPen>
#include <QRectF>
#include <QSizeF>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "ChartFont.h"
#include "Decimal.h"
#include "ElementTable.h"
#include "FormRuntime.h"
#include "Output.h"
#include "PageOutput.h"
#include "RaisedCounts.h"
#include "Utf8.h"
#include "WindowPage.h"

namespace karvelo::windows {

namespace {

using display::TableColumn;
using runtime::ToQString;

// The text's sizes, largest first: the sheet takes the largest at which
// the configurations keep a fair share of the width.
constexpr double TextPoints[] = {9, 8.25, 7.5, 6.75};
constexpr double ConfigurationShare = 0.25; // of the width, at the least
constexpr int BoldWeight = 700;
constexpr double CellPadding = 6; // left and right of a cell's text
constexpr double RowPadding = 2;  // over and under a row's text
constexpr double FooterGap = 8;   // between the table and the page number
constexpr int LeftFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
constexpr int RightFlags = Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine;
constexpr char SheetTitle[] = "Karvelo property sheet";
constexpr char DocumentName[] = "karvelo-sheet";

const QColor Ink(0, 0, 0);
const QColor HeaderFill(226, 226, 226);
const QColor StripeFill(244, 244, 244);

QStringList Words(const QString& text) { return text.split(QLatin1Char(' '), Qt::SkipEmptyParts); }

// How wide a text is drawn: in a font, or with its superscript digits
// raised.
using WidthOf = std::function<double(const QString&)>;

WidthOf PlainWidth(const QFontMetricsF& metrics)
{
    return [metrics](const QString& text) { return metrics.horizontalAdvance(text); };
}

WidthOf RaisedCountsWidth(const QFont& font)
{
    return [font](const QString& text) { return RaisedWidth(text, font); };
}

// The words laid into lines no wider than the width where the words allow.
QStringList Wrapped(const QString& text, const WidthOf& widthOf, double width)
{
    QStringList lines;
    for (const QString& word : Words(text)) {
        if (!lines.isEmpty() && widthOf(lines.back() + QLatin1Char(' ') + word) <= width)
            lines.back() += QLatin1Char(' ') + word;
        else
            lines << word;
    }
    if (lines.isEmpty())
        lines << QString();
    return lines;
}

// The least width in which the text takes at most two lines.
double TwoLineWidth(const QString& text, const QFontMetricsF& metrics)
{
    const QStringList words = Words(text);
    double least = metrics.horizontalAdvance(text);
    for (qsizetype split = 1; split < words.size(); ++split)
        least = std::min(least, std::max(metrics.horizontalAdvance(words.mid(0, split).join(QLatin1Char(' '))),
                                         metrics.horizontalAdvance(words.mid(split).join(QLatin1Char(' ')))));
    return least;
}

struct SheetColumn {
    TableColumn Which = TableColumn::Number;
    double Width = 0; // padding included
    QStringList Heading;
    bool RightAligned = false;
};

struct SheetRow {
    int Record = 0;
    QStringList Configuration; // its lines
    double Height = 0;
};

// The sheet laid out for pages whose area has a size: the text's size, the
// columns, each row's height and the rows each page holds.
struct Sheet {
    double StateKelvin = 0;
    QFont Text;
    QFont Bold;
    double LineHeight = 0;
    std::vector<SheetColumn> Columns;
    double HeaderHeight = 0;
    std::vector<SheetRow> Rows;
    std::vector<std::size_t> PageStarts; // the first row of each page
};

QString Cell(const Sheet& sheet, int record, TableColumn column)
{
    return ToQString(display::CellText(record, column, sheet.StateKelvin));
}

QString Heading(const Sheet& sheet, TableColumn column)
{
    return ToQString(display::ColumnHeading(column, sheet.StateKelvin));
}

// The columns at the text's size, each as wide as its widest text, its
// heading in at most two lines; the configuration's column takes the rest
// of the width when its texts do not fit. None when the configurations
// would keep less than their share of the width.
// The page's width for the table, the text's size, and whether that size
// is the smallest tried, which is taken whatever the configurations keep.
struct SheetFit {
    double Width = 0;
    double Points = 0;
    bool Smallest = false;
};

std::optional<Sheet> LaidOut(std::span<const int> records, double stateKelvin, const SheetFit& fit)
{
    const double width = fit.Width;
    const double points = fit.Points;
    Sheet sheet;
    sheet.StateKelvin = stateKelvin;
    sheet.Text = runtime::MakeFont({.Face = resources::LayoutFontFace, .Points = points});
    sheet.Bold = runtime::MakeFont({.Face = resources::LayoutFontFace, .Points = points, .Weight = BoldWeight});
    const QFontMetricsF text(sheet.Text);
    const QFontMetricsF bold(sheet.Bold);
    const WidthOf configurationWidth = RaisedCountsWidth(sheet.Text);
    sheet.LineHeight = std::max(text.height(), bold.height());

    double others = 0;
    double widestWord = 0; // of the configurations
    for (const TableColumn column : display::AllTableColumns) {
        const QString heading = Heading(sheet, column);
        double widest = column == TableColumn::Configuration ? 0 : TwoLineWidth(heading, bold);
        for (const int record : records) {
            const QString cell = Cell(sheet, record, column);
            if (column != TableColumn::Configuration) {
                widest = std::max(widest, text.horizontalAdvance(cell));
                continue;
            }
            widest = std::max(widest, configurationWidth(cell));
            for (const QString& word : Words(cell)) widestWord = std::max(widestWord, configurationWidth(word));
        }
        const bool right = column == TableColumn::Number || display::IsNumericColumn(column);
        sheet.Columns.push_back({column, widest + 2 * CellPadding, {}, right});
        if (column != TableColumn::Configuration)
            others += widest + 2 * CellPadding;
    }
    SheetColumn& configuration =
        *std::ranges::find(sheet.Columns, TableColumn::Configuration, &SheetColumn::Which);
    const double rest = width - others;
    const double headingWidth = TwoLineWidth(Heading(sheet, TableColumn::Configuration), bold) + 2 * CellPadding;
    if (configuration.Width > rest) {
        const double least = std::max({width * ConfigurationShare, widestWord + 2 * CellPadding, headingWidth});
        if (rest < least && !fit.Smallest)
            return std::nullopt;
        configuration.Width = std::max(rest, std::max(widestWord + 2 * CellPadding, headingWidth));
    } else {
        configuration.Width = std::max(configuration.Width, headingWidth);
    }
    // What is left over widens every column alike.
    double total = 0;
    for (const SheetColumn& column : sheet.Columns) total += column.Width;
    const double spare = std::max(0.0, width - total) / static_cast<double>(sheet.Columns.size());
    int headingLines = 1;
    for (SheetColumn& column : sheet.Columns) {
        column.Width += spare;
        column.Heading = Wrapped(Heading(sheet, column.Which), PlainWidth(bold), column.Width - 2 * CellPadding);
        headingLines = std::max(headingLines, static_cast<int>(column.Heading.size()));
    }
    sheet.HeaderHeight = headingLines * sheet.LineHeight + 2 * RowPadding;

    for (const int record : records) {
        SheetRow row{record,
                     Wrapped(Cell(sheet, record, TableColumn::Configuration), configurationWidth,
                             configuration.Width - 2 * CellPadding),
                     0};
        row.Height = static_cast<double>(row.Configuration.size()) * sheet.LineHeight + 2 * RowPadding;
        sheet.Rows.push_back(std::move(row));
    }
    return sheet;
}

// The sheet for pages of the area's size: as many rows on each page as fit
// between the header row and the page number, a row never split.
Sheet LayOut(std::span<const int> records, double stateKelvin, const QSizeF& area)
{
    std::optional<Sheet> sheet;
    for (const double points : TextPoints)
        if ((sheet = LaidOut(
                 records, stateKelvin,
                 {.Width = area.width(), .Points = points, .Smallest = points == std::end(TextPoints)[-1]})))
            break;
    const double body = area.height() - sheet->HeaderHeight - FooterGap - sheet->LineHeight;
    sheet->PageStarts.push_back(0);
    double filled = 0;
    for (std::size_t row = 0; row < sheet->Rows.size(); ++row) {
        const double height = sheet->Rows[row].Height;
        if (filled > 0 && filled + height > body) {
            sheet->PageStarts.push_back(row);
            filled = 0;
        }
        filled += height;
    }
    return std::move(*sheet);
}

// The cell's lines; a configuration's with its counts raised.
void PaintCell(QPainter& painter, const QRectF& cell, const QStringList& lines, double lineHeight, bool right,
               bool raised = false)
{
    const int flags = right ? RightFlags : LeftFlags;
    for (qsizetype line = 0; line < lines.size(); ++line) {
        const QRectF box(cell.left() + CellPadding, cell.top() + static_cast<double>(line) * lineHeight,
                         cell.width() - 2 * CellPadding, lineHeight);
        if (raised)
            PaintRaised(painter, box, right ? Qt::AlignRight : Qt::AlignLeft, lines[line], painter.font());
        else
            painter.drawText(box, flags, lines[line]);
    }
}

void PaintPage(QPainter& painter, const Sheet& sheet, int page, const QRectF& area)
{
    double tableWidth = 0;
    for (const SheetColumn& column : sheet.Columns) tableWidth += column.Width;
    painter.setPen(Ink);

    // The header row: each heading's lines at the foot of the row.
    painter.fillRect(QRectF(area.left(), area.top(), tableWidth, sheet.HeaderHeight), HeaderFill);
    painter.setFont(sheet.Bold);
    double x = area.left();
    for (const SheetColumn& column : sheet.Columns) {
        const double top = area.top() + sheet.HeaderHeight - RowPadding -
                           static_cast<double>(column.Heading.size()) * sheet.LineHeight;
        PaintCell(painter, QRectF(x, top, column.Width, sheet.HeaderHeight), column.Heading, sheet.LineHeight,
                  column.RightAligned);
        x += column.Width;
    }
    double y = area.top() + sheet.HeaderHeight;
    painter.setPen(QPen(Ink, 1));
    painter.drawLine(QPointF(area.left(), y), QPointF(area.left() + tableWidth, y));

    painter.setFont(sheet.Text);
    const auto index = static_cast<std::size_t>(page);
    const std::size_t first = sheet.PageStarts[index];
    const std::size_t end = index + 1 < sheet.PageStarts.size() ? sheet.PageStarts[index + 1] : sheet.Rows.size();
    for (std::size_t row = first; row < end; ++row) {
        const SheetRow& cells = sheet.Rows[row];
        if (row % 2 == 1)
            painter.fillRect(QRectF(area.left(), y, tableWidth, cells.Height), StripeFill);
        x = area.left();
        for (const SheetColumn& column : sheet.Columns) {
            const bool configuration = column.Which == TableColumn::Configuration;
            const QStringList lines =
                configuration ? cells.Configuration : QStringList(Cell(sheet, cells.Record, column.Which));
            PaintCell(painter, QRectF(x, y + RowPadding, column.Width, cells.Height), lines, sheet.LineHeight,
                      column.RightAligned, configuration);
            x += column.Width;
        }
        y += cells.Height;
    }
    painter.drawLine(QPointF(area.left(), y), QPointF(area.left() + tableWidth, y));

    const QString number = QStringLiteral("Page %1 of %2")
                               .arg(ToQString(display::Decimal(page + 1)),
                                    ToQString(display::Decimal(static_cast<int>(sheet.PageStarts.size()))));
    painter.drawText(QRectF(area.left(), area.bottom() - sheet.LineHeight, area.width(), sheet.LineHeight),
                     Qt::AlignCenter, number);
}

// The sheet of the records as a pages job; the sheet is laid out once for
// each size of page it is asked for.
runtime::PagesJob SheetJob(std::span<const int> records, double stateKelvin)
{
    struct Laid {
        std::vector<int> Records;
        double StateKelvin = 0;
        QSizeF Area;
        std::optional<Sheet> Pages;

        const Sheet& For(const QSizeF& area)
        {
            if (!Pages || Area != area) {
                Pages = LayOut(Records, StateKelvin, area);
                Area = area;
            }
            return *Pages;
        }
    };
    auto laid = std::make_shared<Laid>(Laid{{records.begin(), records.end()}, stateKelvin, {}, std::nullopt});
    return {
        .Title = QString::fromLatin1(SheetTitle),
        .DocumentName = QString::fromLatin1(DocumentName),
        .Layout = PageLayout(),
        .PageCount = [laid](const QSizeF& area) { return static_cast<int>(laid->For(area).PageStarts.size()); },
        .Paint = [laid](QPainter& painter, int page,
                        const QRectF& area) { PaintPage(painter, laid->For(area.size()), page, area); }};
}

} // namespace

bool WritePropertySheet(QIODevice& out, std::span<const int> records, double stateKelvin)
{
    return runtime::WritePdfPages(SheetJob(records, stateKelvin), out);
}

void PrintPropertySheet(QWidget& parent, std::span<const int> records, double stateKelvin)
{
    Print(parent, QStringLiteral("property sheet"), SheetJob(records, stateKelvin));
}

} // namespace karvelo::windows
