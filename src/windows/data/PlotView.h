// SPDX-License-Identifier: MIT
#pragma once

// A property against the atomic number: one point per element with a
// value, estimates hollow (with a legend when the property has any), the
// selected element highlighted and named, a logarithmic value axis for a
// property on such a scale (density). Pointing at a point shows its name
// and value; clicking it selects the element. Drawn with QPainter only, so
// that a page (PDF, SVG, PNG) gets the same drawing with its text as text.
//
// From the keyboard the plot is one Tab stop with a marked point: Left and
// Right move the mark to the point before or after in the order of atomic
// numbers, Home and End to the first and last, and each move has a
// listening screen reader say the point as its tooltip does ("Iron: 1809
// K"); Enter and Space select the marked element, as a click on its point
// does. While the plot has the focus it shows a focus frame, a ring round
// the marked point and the point's value beside it; none of these is part of
// the page.

#include <functional>
#include <optional>

#include <QPointF>
#include <QString>
#include <QWidget>

#include "ChartFile.h"
#include "ElementTable.h"

class QPainter;

namespace karvelo::windows {

class PlotView : public QWidget {
public:
    explicit PlotView(QWidget* parent = nullptr);

    void SetProperty(display::Property property);
    display::Property Property() const { return property_; }
    // The element the chart shows, highlighted and named.
    void SetSelected(std::optional<catalogue::ElementNumber> element);
    // Told of the element whose point was clicked.
    void OnPointClicked(std::function<void(catalogue::ElementNumber element)> clicked);

    // Paints the plot into a box of the size at the painter's origin, as
    // the widget shows it.
    void PaintPlot(QPainter& painter, const QSize& size) const;

    // Where the record's point is drawn in the widget; none when the
    // property has no value for it.
    std::optional<QPointF> PointOf(catalogue::ElementNumber element) const;

    // The element whose point the keyboard marks: the one the keys last
    // moved to or a click chose, while the property has a value for it;
    // else the selected element's point, else the first point. None only
    // for a property without points.
    std::optional<catalogue::ElementNumber> MarkedPoint() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool event(QEvent* event) override;

private:
    // The element whose point lies under the position.
    std::optional<catalogue::ElementNumber> ElementAt(const QPoint& position) const;
    // Moves the keyboard's mark to the element's point and has a listening
    // screen reader say it.
    void Mark(catalogue::ElementNumber element);
    void PaintFocus(QPainter& painter) const;

    display::Property property_ = display::Property::MeltingPoint;
    std::optional<catalogue::ElementNumber> selected_;
    std::optional<catalogue::ElementNumber> marked_;
    std::function<void(catalogue::ElementNumber)> clicked_;
};

// Writes the plot, at the widget's size while it is shown and at its size
// hint otherwise, to the file in the format: whole or not at all. False,
// with the reason, when it could not be written.
bool SavePlot(const PlotView& plot, const QString& path, display::FileFormat format, QString& reason);

// Asks for a file and writes the plot as PDF, SVG or PNG (by the name's
// suffix or the chosen filter): whole or not at all, and says why when that
// fails.
void SavePlotAs(QWidget& parent, const PlotView& plot);

} // namespace karvelo::windows
