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

// Writes the page as one PDF page in the given layout (paper, orientation,
// margins), fitted within the margins and centred, titled with the window's
// title. False when the PDF could not be begun; whether every byte reached
// the device is the device's to tell.
bool WritePdf(QWidget& window, QIODevice& out, const QPageLayout& layout);

// The page as an image of scale pixels to a logical pixel, with a
// resolution that prints it at the window's size on a 96 dpi screen.
QImage PageImage(QWidget& window, int scale);

} // namespace karvelo::runtime
