// SPDX-License-Identifier: MIT
#include "WindowPage.h"

#include "Controls.h"
#include "FormRuntime.h"
#include "FormWindow.h"

#include <QIODevice>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QWidget>

#include <cmath>

namespace karvelo::runtime {

namespace {

constexpr double ScreenDotsPerInch = 96;
constexpr double MillimetresPerInch = 25.4;

// Each shown control the parent holds, at its place and clipped to its box,
// in the order they were built, which is the order they stack in.
template <typename Paint> void ForEachControl(QWidget& parent, QPainter& painter, const Paint& paint)
{
    for (QWidget* widget : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        detail::Control* control = detail::ControlOf(widget);
        if (!control || widget->isWindow() || !widget->isVisibleTo(&parent))
            continue;
        painter.save();
        painter.translate(widget->pos());
        painter.setClipRect(widget->rect(), Qt::IntersectClip);
        paint(*control);
        painter.restore();
    }
}

// The window's own background over the designed area, then its controls
// and the controls they hold (a frame's; frames hold no frames). Each
// control paints itself at rest: QWidget::render would not do, as it draws a
// standard push button from the style's pixmap cache, and on a printer every
// control through a pixmap.
void PaintPage(QWidget& window, QPainter& painter)
{
    const QRect area(QPoint(0, 0), PageSize(window));
    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
    painter.fillRect(area, window.palette().brush(window.backgroundRole()));
    ForEachControl(window, painter, [&painter](detail::Control& control) {
        control.PaintOnPage(painter);
        ForEachControl(control.Widget(), painter,
                       [&painter](detail::Control& inner) { inner.PaintOnPage(painter); });
    });
    painter.restore();
}

} // namespace

QSize PageSize(const QWidget& window)
{
    const detail::FormWindow* form = detail::FormWindowOf(&window);
    if (form != &window || !form->Layout)
        return window.size();
    return {ToPixels(form->Layout->ClientWidth), ToPixels(form->Layout->ClientHeight)};
}

PageJob PageJobOf(QWidget& window)
{
    return {.Size = PageSize(window), .Title = window.windowTitle(), .Paint = [&window](QPainter& painter) {
                PaintPage(window, painter);
            }};
}

bool WritePdf(const PageJob& job, QIODevice& out, const QPageLayout& layout)
{
    return WritePdfPages(OnePage(job, layout), out);
}

bool WritePdfPages(const PagesJob& job, QIODevice& out)
{
    QPdfWriter pdf(&out);
    pdf.setTitle(job.Title);
    pdf.setCreator(job.Title);
    pdf.setPageLayout(job.Layout);
    return PaintPages(pdf, job);
}

QImage PageImage(const PageJob& job, int scale)
{
    QImage image(job.Size * scale, QImage::Format_RGB32);
    const int dotsPerMetre = static_cast<int>(std::lround(scale * ScreenDotsPerInch * 1000 / MillimetresPerInch));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    // At the image's ratio, not through a scaled painter: the edges are then
    // drawn as on a screen of that ratio.
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    job.Paint(painter);
    return image;
}

} // namespace karvelo::runtime
