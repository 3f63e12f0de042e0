// SPDX-License-Identifier: MIT
#pragma once

// What the output tests share to look at the files the program writes: a
// command-line tool run with a bound, what poppler's tools read from a PDF,
// a folder to write in for the whole run, copies kept among the artifacts,
// and the locale's paper set for a while.

#include <QList>
#include <QString>
#include <QStringList>

#include <string>

class QTemporaryDir;

namespace karvelo::tests {

struct ToolRun {
    int Status = -1; // -1 when the tool crashed or did not end
    QString Out;
    QString Errors;
};

// Runs the tool to its end, for 30 seconds at the most.
ToolRun RunTool(const QString& program, const QStringList& arguments);

// The PDF's page count, as pdfinfo reads it; 0 when it cannot read one.
int PdfPageCount(const QString& pdf);

// The PDF's page size as pdfinfo writes it: "842 x 595 pts (A4)".
QString PdfPageSize(const QString& pdf);

// The text of the PDF's page (counted from 1; 0 for every page) in the
// order it was written, each run of blanks one space.
QString PdfText(const QString& pdf, int page = 0);

// How many images pdfimages lists in the PDF; -1 when it cannot read it.
int PdfImageCount(const QString& pdf);

struct PdfFont {
    QString Name; // with its subset's tag: "ABCDEF+ComicNeue-Regular"
    bool Embedded = false;
};

// The fonts pdffonts lists in the PDF.
QList<PdfFont> PdfFonts(const QString& pdf);

// A folder that lasts the whole run.
const QTemporaryDir& RunFolder();

// Copies the file into the folder under the name, replacing what was there.
void Keep(const QString& file, const QString& folder, const QString& name);

// Sets LC_PAPER for the life of the object.
class PaperLocale {
public:
    explicit PaperLocale(const char* name);
    PaperLocale(const PaperLocale&) = delete;
    PaperLocale& operator=(const PaperLocale&) = delete;
    PaperLocale(PaperLocale&&) = delete;
    PaperLocale& operator=(PaperLocale&&) = delete;
    ~PaperLocale();
    bool Found() const { return found_; }

private:
    std::string previous_;
    bool found_;
};

} // namespace karvelo::tests
