// SPDX-License-Identifier: MIT
// The output module: the print dialog and printing through Qt's print
// support, SVG through Qt's SVG library. Loaded on first use; see
// PageOutput.h.

#include "PageOutput.h"
#include "Utf8.h"

#include <QBuffer>
#include <QFont>
#include <QFontInfo>
#include <QHash>
#include <QIODevice>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QSvgGenerator>

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace karvelo::runtime {

namespace {

constexpr int SvgDotsPerInch = 96;

void Print(QWidget& parent, const PagesJob& job)
{
    auto* printer = new QPrinter(QPrinter::HighResolution);
    printer->setPageLayout(job.Layout);
    printer->setDocName(job.DocumentName.isEmpty() ? job.Title : job.DocumentName);
    const QRectF area(QPointF(0, 0), job.Layout.paintRect(QPageLayout::Inch).size() * LogicalDotsPerInch);
    const int pages = std::max(1, job.PageCount(area.size()));
    auto* dialog = new QPrintDialog(printer, &parent);
    // After setMinMax, which offers the range.
    dialog->setMinMax(1, pages);
    dialog->setOption(QAbstractPrintDialog::PrintPageRange, pages > 1);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QObject::destroyed, [printer] { delete printer; });
    QObject::connect(dialog, &QDialog::accepted, [printer, job] {
        const bool range = printer->printRange() == QPrinter::PageRange;
        if (!PaintPages(*printer, job, range ? printer->fromPage() : 0, range ? printer->toPage() : 0) &&
            job.PrintFailed)
            job.PrintFailed(printer->outputFileName().isEmpty() ? printer->printerName()
                                                                : printer->outputFileName());
    });
    dialog->open();
}

// QSvgGenerator names the family a font asks for; other programs should draw
// the one it resolves to here (an installed font or a substitute).
QByteArray WithResolvedFamilies(const QByteArray& svg)
{
    const QString text = ToQString(std::string_view(svg.constData(), static_cast<std::size_t>(svg.size())));
    static const QRegularExpression family(QStringLiteral("font-family=\"([^\"]*)\""));
    QHash<QString, QString> resolved;
    QString named;
    named.reserve(text.size());
    qsizetype copied = 0;
    for (auto matches = family.globalMatch(text); matches.hasNext();) {
        const QRegularExpressionMatch match = matches.next();
        const QString asked = match.captured(1);
        auto it = resolved.find(asked);
        if (it == resolved.end())
            it = resolved.insert(asked, QFontInfo(QFont(asked)).family().toHtmlEscaped());
        named += QStringView(text).mid(copied, match.capturedStart(1) - copied);
        named += *it;
        copied = match.capturedEnd(1);
    }
    named += QStringView(text).mid(copied);
    return named.toUtf8();
}

bool WriteSvg(QIODevice& out, const PageJob& job)
{
    QBuffer svg;
    svg.open(QIODevice::WriteOnly);
    {
        QSvgGenerator generator;
        generator.setOutputDevice(&svg);
        generator.setSize(job.Size);
        generator.setViewBox(QRect(QPoint(0, 0), job.Size));
        generator.setResolution(SvgDotsPerInch);
        generator.setTitle(job.Title);
        QPainter painter;
        if (!painter.begin(&generator))
            return false;
        job.Paint(painter);
    }
    const QByteArray text = WithResolvedFamilies(svg.data());
    return out.write(text) == text.size();
}

constexpr PageOutputFunctions Functions{.Print = Print, .WriteSvg = WriteSvg};

} // namespace

} // namespace karvelo::runtime

extern "C" Q_DECL_EXPORT const karvelo::runtime::PageOutputFunctions* page_output_functions()
{
    return &karvelo::runtime::Functions;
}
