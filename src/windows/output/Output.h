// SPDX-License-Identifier: MIT
#pragma once

// Saving, printing and copying, one way for every window. "Save as" shows
// Qt's save dialog with the request's file types, writes the file through
// one atomic write, and tells a listening screen reader the file's name;
// "print" opens Qt's print dialog through the output module; "copy" puts a
// text and its HTML on the clipboard and tells the screen reader the
// element's name. Each failure is said in a message box, in one wording per
// kind. The output module (Qt's print support and SVG library) is loaded the
// first time printing or SVG asks for it, never at start-up. What is saved,
// printed or copied is the caller's: this knows nothing of charts, plots or
// tables.

#include <QPageLayout>
#include <QString>

#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "ChartFile.h"
#include "ElementNumber.h"
#include "PageOutput.h"

class QIODevice;
class QWidget;

namespace karvelo::windows {

// Writes the content in the format to the device. False, with a reason or
// none, when it could not.
using FileWriter = std::function<bool(QIODevice& out, display::FileFormat format, QString& reason)>;

struct SaveRequest {
    // The save dialog's title: "Save Chart As".
    QString Title;
    // The file suggested, "karvelo-fe.pdf", in the user's Documents folder
    // (InDocuments).
    QString SuggestedName;
    // The types the dialog offers, the first chosen when it opens.
    std::span<const display::FileType> Types;
    // What is saved, as a failure names it: "chart" in "The chart could not
    // be saved as …".
    QString Noun;
    FileWriter Write;
};

// Asks for a file with Qt's save dialog, modal to the parent, and writes it
// in the format that its suffix or else the chosen filter gives
// (display::ChosenFileOf), whole or not at all (SaveFile). A failure is said
// in a message box naming the file and the reason; a success is told to a
// listening screen reader ("Saved karvelo-fe.pdf"). Returns the file
// written; none when the dialog was cancelled or the write failed.
std::optional<QString> SaveAs(QWidget& parent, const SaveRequest& request);

// Writes the file whole or not at all: the writer fills a buffer, which then
// replaces the file, every write checked. False, with the reason, when the
// file was not written; a failure leaves no file behind, temporary or
// partial.
bool SaveFile(const QString& path, display::FileFormat format, const FileWriter& write, QString& reason);

// Writes a page: PDF as one page of PageLayout(), PNG at twice its size
// (192 dpi), SVG through the output module in logical units. False, with a
// reason or none, when it could not; CSV is not a page's format.
bool WritePage(const runtime::PageJob& job, QIODevice& out, display::FileFormat format, QString& reason);

// Opens Qt's print dialog for the pages through the output module, modal to
// the parent, and returns at once. The noun names what fails to print in
// "The property sheet could not be printed on “…”."; without the module,
// nothing opens and a message says why.
void Print(QWidget& parent, const QString& noun, runtime::PagesJob job);

// Puts the element's text and its HTML on the clipboard and tells a
// listening screen reader ("Copied Gold") through the window.
void CopyElement(QWidget& window, catalogue::ElementNumber element, std::string_view text, std::string_view html);
// The same for what is named in words: "Copied CuSO4·5H2O".
void CopyNamed(QWidget& window, std::string_view what, std::string_view text, std::string_view html);

// The file of the name in the user's Documents folder, or in the home folder
// when there is none.
QString InDocuments(const QString& name);

// The page of a printed or saved document: the locale's paper (LC_PAPER:
// Letter, else A4), landscape, margins of 10 mm.
QPageLayout PageLayout();

// The output module, loaded the first time it is asked for; null, with the
// reason, when it cannot be loaded.
const runtime::PageOutputFunctions* PageOutput(QString& reason);

} // namespace karvelo::windows
