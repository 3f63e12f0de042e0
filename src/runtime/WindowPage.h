// SPDX-License-Identifier: MIT
#pragma once

// A runtime window as a page: its client area as its layout designs it,
// whatever the window's size on the screen, painted onto a printer, a PDF
// or SVG file or an image as shapes and text in the controls' own fonts,
// never as pixels. The controls paint as on the screen at rest: no focus
// rectangle, no hover or pressed look.

#include <QSize>

#include "PageOutput.h"

class QIODevice;
class QImage;
class QPageLayout;
class QWidget;

namespace karvelo::runtime {

// The designed client area, in logical pixels.
QSize PageSize(const QWidget& window);

// The page as a job for printing or SVG: it paints the window as it shows
// when the job runs.
PageJob PageJobOf(QWidget& window);

// Writes the job's page as one PDF page in the given layout (paper,
// orientation, margins), fitted within the margins and centred, titled with
// the job's title. False when the PDF could not be begun; whether every byte
// reached the device is the device's to tell.
bool WritePdf(const PageJob& job, QIODevice& out, const QPageLayout& layout);

// Writes the job's pages as a PDF in the job's layout, titled with the
// job's title. False when the PDF could not be begun.
bool WritePdfPages(const PagesJob& job, QIODevice& out);

// The job's page as an image of scale pixels to a logical pixel, with a
// resolution that prints it at its size on a 96 dpi screen.
QImage PageImage(const PageJob& job, int scale);

} // namespace karvelo::runtime
