// SPDX-License-Identifier: MIT
#include "FileChecks.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <clocale>

#include "TestText.h"

namespace karvelo::tests {

namespace {

constexpr int ToolBoundMs = 30000;
constexpr int ListHeadingLines = 2; // of pdfimages and pdffonts

// The value of a "Name:   value" line of pdfinfo.
QString InfoField(const QString& pdf, const QString& name)
{
    const ToolRun info = RunTool(QStringLiteral("pdfinfo"), {pdf});
    return info.Out.section(name + QLatin1Char(':'), 1, 1).section(QLatin1Char('\n'), 0, 0).trimmed();
}

// The lines of a tool's list after its headings; none when it failed.
QStringList Listed(const QString& program, const QStringList& arguments)
{
    const ToolRun list = RunTool(program, arguments);
    if (list.Status != 0)
        return {};
    return list.Out.trimmed().split(QLatin1Char('\n')).mid(ListHeadingLines);
}

} // namespace

ToolRun RunTool(const QString& program, const QStringList& arguments)
{
    QProcess tool;
    tool.start(program, arguments);
    if (!tool.waitForFinished(ToolBoundMs)) {
        tool.kill();
        tool.waitForFinished();
        return {-1, {}, program + QStringLiteral(" did not finish")};
    }
    return {tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1,
            QString::fromUtf8(tool.readAllStandardOutput()), QString::fromUtf8(tool.readAllStandardError())};
}

int PdfPageCount(const QString& pdf) { return InfoField(pdf, QStringLiteral("Pages")).toInt(); }

QString PdfPageSize(const QString& pdf) { return InfoField(pdf, QStringLiteral("Page size")); }

QString PdfText(const QString& pdf, int page)
{
    QStringList arguments{QStringLiteral("-raw")};
    if (page > 0)
        arguments << QStringLiteral("-f") << DecimalText(page) << QStringLiteral("-l") << DecimalText(page);
    arguments << pdf << QStringLiteral("-");
    return RunTool(QStringLiteral("pdftotext"), arguments).Out.simplified();
}

int PdfImageCount(const QString& pdf)
{
    const ToolRun list = RunTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    if (list.Status != 0)
        return -1;
    return static_cast<int>(list.Out.trimmed().split(QLatin1Char('\n')).size()) - ListHeadingLines;
}

QList<PdfFont> PdfFonts(const QString& pdf)
{
    // name, type, encoding, then "emb sub uni object ID": emb is the fifth
    // field from the end.
    constexpr int EmbeddedFromEnd = 5;
    QList<PdfFont> fonts;
    for (const QString& line : Listed(QStringLiteral("pdffonts"), {pdf})) {
        const QStringList fields = line.simplified().split(QLatin1Char(' '));
        if (fields.size() > EmbeddedFromEnd)
            fonts.append({fields.front(), fields[fields.size() - EmbeddedFromEnd] == QLatin1String("yes")});
    }
    return fonts;
}

const QTemporaryDir& RunFolder()
{
    static const QTemporaryDir folder;
    return folder;
}

void Keep(const QString& file, const QString& folder, const QString& name)
{
    const QString kept = QDir(folder).filePath(name);
    QFile::remove(kept);
    QFile::copy(file, kept);
}

PaperLocale::PaperLocale(const char* name)
    : previous_(std::setlocale(LC_PAPER, nullptr)), found_(std::setlocale(LC_PAPER, name) != nullptr)
{
}

PaperLocale::~PaperLocale() { std::setlocale(LC_PAPER, previous_.c_str()); }

} // namespace karvelo::tests
