// SPDX-License-Identifier: MIT
#include "WindowPage.h"

#include "Controls.h"
#include "FormRuntime.h"

#include <QIODevice>
#include <QImage>
#include <QLabel>
#include <QMarginsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QStyle>
#include <QWidget>

#include <langinfo.h>

#include <cmath>
#include <cstdint>

namespace karvelo::runtime {

namespace {

constexpr double PageMarginMillimetres = 10;
constexpr double ScreenDotsPerInch = 96;
constexpr double MillimetresPerInch = 25.4;
constexpr int LetterWidth = 216; // millimetres, as glibc rounds them
constexpr int LetterHeight = 279;

// One control at rest at the painter's origin. QWidget::render would not
// do: it draws a standard push button from the style's pixmap cache, and on
// a printer every control through a pixmap.
void PaintControl(QWidget& control, QPainter& painter)
{
    if (auto* label = dynamic_cast<detail::Label*>(&control))
        label->PaintOnPage(painter);
    else if (const auto* button = dynamic_cast<const detail::Button*>(&control))
        button->PaintOnPage(painter);
    else if (const auto* frame = dynamic_cast<const detail::Frame*>(&control))
        frame->PaintOnPage(painter);
    else if (auto* swatch = dynamic_cast<detail::Swatch*>(&control))
        swatch->PaintOnPage(painter);
    else if (const auto* image = qobject_cast<const QLabel*>(&control)) {
        // A picture is pixels, smoothed as a label smooths them on a screen
        // of another ratio.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        control.style()->drawItemPixmap(&painter, image->contentsRect(), static_cast<int>(image->alignment()),
                                        image->pixmap());
    } else if (control.autoFillBackground()) // a line
        painter.fillRect(control.rect(), control.palette().brush(control.backgroundRole()));
}

// Each shown control standing in the parent, at its place and clipped to
// its box, in the order they were built, which is the order they stack in.
template <typename Paint> void ForEachControl(QWidget& parent, QPainter& painter, const Paint& paint)
{
    for (QObject* child : parent.children()) {
        auto* control = qobject_cast<QWidget*>(child);
        if (!control || control->isWindow() || !control->isVisibleTo(&parent))
            continue;
        painter.save();
        painter.translate(control->pos());
        painter.setClipRect(control->rect(), Qt::IntersectClip);
        paint(*control);
        painter.restore();
    }
}

} // namespace

QSize PageSize(const QWidget& window)
{
    const auto* form = dynamic_cast<const detail::FormWindow*>(&window);
    if (!form || !form->Layout)
        return window.size();
    return {static_cast<int>(std::lround(form->Layout->ClientWidth / double(TwipsPerPixel))),
            static_cast<int>(std::lround(form->Layout->ClientHeight / double(TwipsPerPixel)))};
}

// The window's own background over the designed area, then its controls
// and the controls standing in them (a frame's; frames hold no frames).
void PaintPage(QWidget& window, QPainter& painter)
{
    const QRect area(QPoint(0, 0), PageSize(window));
    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
    painter.fillRect(area, window.palette().brush(window.backgroundRole()));
    ForEachControl(window, painter, [&painter](QWidget& control) {
        PaintControl(control, painter);
        ForEachControl(control, painter, [&painter](QWidget& inner) { PaintControl(inner, painter); });
    });
    painter.restore();
}

PageJob PageJobOf(QWidget& window)
{
    return {.Size = PageSize(window), .Title = window.windowTitle(), .Paint = [&window](QPainter& painter) {
                PaintPage(window, painter);
            }};
}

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

bool WritePdf(QWidget& window, QIODevice& out, const QPageSize& paper)
{
    QPdfWriter pdf(&out);
    pdf.setTitle(window.windowTitle());
    pdf.setCreator(window.windowTitle());
    const QMarginsF margins(PageMarginMillimetres, PageMarginMillimetres, PageMarginMillimetres,
                            PageMarginMillimetres);
    pdf.setPageLayout(QPageLayout(paper, QPageLayout::Landscape, margins, QPageLayout::Millimeter));
    QPainter painter;
    if (!painter.begin(&pdf))
        return false;
    const QRect printable = pdf.pageLayout().paintRectPixels(pdf.resolution());
    painter.setTransform(FitInto(PageSize(window), QRectF(QPointF(0, 0), printable.size())));
    PaintPage(window, painter);
    return painter.end();
}

QImage PageImage(QWidget& window, int scale)
{
    QImage image(PageSize(window) * scale, QImage::Format_RGB32);
    const int dotsPerMetre = static_cast<int>(std::lround(scale * ScreenDotsPerInch * 1000 / MillimetresPerInch));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    // At the image's ratio, not through a scaled painter: the edges are then
    // drawn as on a screen of that ratio.
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintPage(window, painter);
    return image;
}

} // namespace karvelo::runtime
