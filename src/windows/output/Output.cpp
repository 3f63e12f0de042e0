// SPDX-License-Identifier: MIT
#include "Output.h"

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QMarginsF>
#include <QMessageBox>
#include <QPageSize>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>
#include <QWidget>

#include <langinfo.h>

#include <cstdint>

#include "Accessibility.h"
#include "OutputWords.h"
#include "Utf8.h"
#include "WindowHooks.h"
#include "WindowPage.h"

namespace karvelo::windows {

namespace {

using runtime::ToQString;

constexpr char MessageTitle[] = "Karvelo";
constexpr int ImageScale = 2;
constexpr double PageMarginMillimetres = 10;
constexpr int LetterWidth = 216; // millimetres, as glibc rounds them
constexpr int LetterHeight = 279;

void Warn(QWidget& parent, const QString& text)
{
    QMessageBox::warning(&parent, QString::fromLatin1(MessageTitle), text);
}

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

QPageLayout PageLayout()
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

bool SaveFile(const QString& path, display::FileFormat format, const FileWriter& write, QString& reason)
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
    if (!write(content, format, reason)) {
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

std::optional<QString> SaveAs(QWidget& parent, const SaveRequest& request)
{
    QStringList filters;
    for (const display::FileType& type : request.Types) filters << ToQString(type.Filter);
    QString filter = filters.value(0);
    const QString typed = QFileDialog::getSaveFileName(&parent, request.Title, InDocuments(request.SuggestedName),
                                                       filters.join(QStringLiteral(";;")), &filter);
    if (typed.isEmpty())
        return std::nullopt;
    const display::ChosenFile chosen =
        display::ChosenFileOf(request.Types, typed.toStdString(), filter.toStdString());
    const QString path = ToQString(chosen.Name);
    QString reason;
    if (!SaveFile(path, chosen.Format, request.Write, reason)) {
        Warn(parent, QStringLiteral("The %1 could not be saved as \u201C%2\u201D: %3.")
                         .arg(request.Noun, QDir::toNativeSeparators(path), reason));
        return std::nullopt;
    }
    runtime::Announce(parent, display::SavedWords(QFileInfo(path).fileName().toStdString()));
    return path;
}

bool WritePage(const runtime::PageJob& job, QIODevice& out, display::FileFormat format, QString& reason)
{
    switch (format) {
    case display::FileFormat::Pdf: return runtime::WritePdf(job, out, PageLayout());
    case display::FileFormat::Png: return runtime::PageImage(job, ImageScale).save(&out, "PNG");
    case display::FileFormat::Svg: {
        const runtime::PageOutputFunctions* output = PageOutput(reason);
        return output != nullptr && output->WriteSvg(out, job);
    }
    case display::FileFormat::Csv: break;
    }
    return false;
}

void Print(QWidget& parent, const QString& noun, runtime::PagesJob job)
{
    QString reason;
    const runtime::PageOutputFunctions* output = PageOutput(reason);
    if (!output) {
        Warn(parent, QStringLiteral("Printing is not available: %1.").arg(reason));
        return;
    }
    job.PrintFailed = [&parent, noun](const QString& printer) {
        Warn(parent, QStringLiteral("The %1 could not be printed on \u201C%2\u201D.").arg(noun, printer));
    };
    output->Print(parent, job);
}

void CopyElement(QWidget& window, catalogue::ElementNumber element, std::string_view text, std::string_view html)
{
    runtime::SetClipboard(text, html);
    runtime::Announce(window, display::CopiedWords(element));
}

void CopyNamed(QWidget& window, std::string_view what, std::string_view text, std::string_view html)
{
    runtime::SetClipboard(text, html);
    runtime::Announce(window, display::CopiedWords(what));
}

} // namespace karvelo::windows
