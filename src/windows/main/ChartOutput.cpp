// SPDX-License-Identifier: MIT
#include "ChartOutput.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QMarginsF>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>
#include <QWidget>

#include <langinfo.h>

#include <cstdint>

#include "ChartFont.h"
#include "ChartKey.h"
#include "FormRuntime.h"
#include "PageOutput.h"
#include "Utf8.h"
#include "WindowPage.h"

namespace karvelo::windows {

namespace {

using runtime::ToQString;

constexpr int ImageScale = 2;
constexpr char MessageTitle[] = "Karvelo";
constexpr double PageMarginMillimetres = 10;
constexpr int LetterWidth = 216; // millimetres, as glibc rounds them
constexpr int LetterHeight = 279;
constexpr double KeyPoints = 9.75; // the legend's size

// The paper size of the user's locale (LC_PAPER): Letter where that is
// Letter, A4 everywhere else.
QPageSize LocalePaperSize()
{
    // glibc gives the locale's paper in millimetres, as numbers in pointers.
    const auto millimetres = [](nl_item item) {
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): glibc's way for these items
        return static_cast<int>(reinterpret_cast<std::intptr_t>(nl_langinfo(item)));
    };
    const bool letter =
        millimetres(_NL_PAPER_WIDTH) == LetterWidth && millimetres(_NL_PAPER_HEIGHT) == LetterHeight;
    return {letter ? QPageSize::Letter : QPageSize::A4};
}

// The window's page, and in a view the view's key under it on the window's
// background, in the chart's font.
runtime::PageJob ChartJob(QWidget& window, const display::ChartView& view, int shownElement)
{
    runtime::PageJob job = runtime::PageJobOf(window);
    const QFont font = runtime::MakeFont({.Face = resources::LayoutFontFace, .Points = KeyPoints});
    const int keyHeight = KeyHeight(view, job.Size.width(), font);
    if (keyHeight == 0)
        return job;
    const QRect key(0, job.Size.height(), job.Size.width(), keyHeight);
    job.Size.rheight() += keyHeight;
    job.Paint = [&window, paintWindow = std::move(job.Paint), key, view, shownElement, font](QPainter& painter) {
        paintWindow(painter);
        painter.fillRect(key, window.palette().brush(window.backgroundRole()));
        PaintKey(painter, key, view, shownElement, font);
    };
    return job;
}

bool Write(const runtime::PageJob& job, QIODevice& file, display::ChartFormat format, QString& reason)
{
    switch (format) {
    case display::ChartFormat::Pdf: return runtime::WritePdf(job, file, ChartPageLayout());
    case display::ChartFormat::Png: return runtime::PageImage(job, ImageScale).save(&file, "PNG");
    case display::ChartFormat::Svg: {
        const runtime::PageOutputFunctions* output = PageOutput(reason);
        return output != nullptr && output->WriteSvg(file, job);
    }
    }
    return false;
}

// A disk that fills up takes part of a write and refuses the next one,
// giving its reason then.
bool WriteAll(QIODevice& out, const QByteArray& bytes)
{
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 written = out.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

} // namespace

QPageLayout ChartPageLayout()
{
    const QMarginsF margins(PageMarginMillimetres, PageMarginMillimetres, PageMarginMillimetres,
                            PageMarginMillimetres);
    return {LocalePaperSize(), QPageLayout::Landscape, margins, QPageLayout::Millimeter};
}

// Installed, the module is in the program's library folder; in the
// build tree, beside the program.
const runtime::PageOutputFunctions* PageOutput(QString& reason)
{
    const QDir programs(QCoreApplication::applicationDirPath());
    return runtime::LoadPageOutput({programs.filePath(QStringLiteral(KARVELO_PAGE_OUTPUT_INSTALLED)),
                                    programs.filePath(QStringLiteral(KARVELO_PAGE_OUTPUT_NAME))},
                                   reason);
}

QString InDocuments(const QString& name)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    return QDir(folder).filePath(name);
}

QString SuggestedChartPath(int shownElement)
{
    return InDocuments(ToQString(display::SuggestedChartName(shownElement)));
}

bool SaveAtomically(const QString& path, const std::function<bool(QIODevice&, QString& reason)>& write,
                    QString& reason)
{
    // Written to a temporary file beside it and renamed into place, so that
    // a failure leaves nothing behind. Qt's PDF writer ignores a short write
    // (a full disk), and QSaveFile then commits what it got: the file is
    // made in memory and written with every write checked.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        reason = file.errorString();
        return false;
    }
    QBuffer content;
    content.open(QIODevice::WriteOnly);
    if (!write(content, reason)) {
        if (reason.isEmpty())
            reason = content.errorString();
        file.cancelWriting();
        return false;
    }
    if (!WriteAll(file, content.data()) || !file.flush()) {
        reason = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        reason = file.errorString();
        return false;
    }
    return true;
}

bool SaveChart(QWidget& window, const display::ChartView& view, int shownElement, const QString& path,
               display::ChartFormat format, QString& reason)
{
    return SaveAtomically(
        path,
        [&](QIODevice& content, QString& why) {
            return Write(ChartJob(window, view, shownElement), content, format, why);
        },
        reason);
}

void SaveChartAs(QWidget& window, const display::ChartView& view, int shownElement)
{
    QStringList filters;
    for (const display::ChartFileType& type : display::ChartFileTypes) filters << ToQString(type.Filter);
    QString filter = filters.front();
    const QString typed =
        QFileDialog::getSaveFileName(&window, QStringLiteral("Save Chart As"), SuggestedChartPath(shownElement),
                                     filters.join(QStringLiteral(";;")), &filter);
    if (typed.isEmpty())
        return;
    const display::ChosenFile chosen = display::ChosenChartFile(typed.toStdString(), filter.toStdString());
    const QString path = ToQString(chosen.Name);
    QString reason;
    if (!SaveChart(window, view, shownElement, path, chosen.Format, reason))
        QMessageBox::warning(&window, QString::fromLatin1(MessageTitle),
                             QStringLiteral("The chart could not be saved as \u201C%1\u201D: %2.")
                                 .arg(QDir::toNativeSeparators(path), reason));
}

void PrintChart(QWidget& window, const display::ChartView& view, int shownElement)
{
    QString reason;
    const runtime::PageOutputFunctions* output = PageOutput(reason);
    if (!output) {
        QMessageBox::warning(&window, QString::fromLatin1(MessageTitle),
                             QStringLiteral("Printing is not available: %1.").arg(reason));
        return;
    }
    runtime::PageJob job = ChartJob(window, view, shownElement);
    job.DocumentName = QFileInfo(ToQString(display::SuggestedChartName(shownElement))).completeBaseName();
    job.Orientation = QPageLayout::Landscape;
    job.PrintFailed = [&window](const QString& printer) {
        QMessageBox::warning(&window, QString::fromLatin1(MessageTitle),
                             QStringLiteral("The chart could not be printed on \u201C%1\u201D.").arg(printer));
    };
    output->Print(window, job);
}

} // namespace karvelo::windows
