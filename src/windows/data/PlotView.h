// SPDX-License-Identifier: MIT
#pragma once

// A property against the atomic number: one point per element with a
// value, estimates hollow, the selected element highlighted and named, a
// logarithmic value axis for a property on such a scale (density). Pointing
// at a point shows its name and value; clicking it selects the element.
// Drawn with QPainter only, so that a page (PDF, SVG, PNG) gets the same
// drawing with its text as text.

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

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    // The element whose point lies under the position.
    std::optional<catalogue::ElementNumber> ElementAt(const QPoint& position) const;

    display::Property property_ = display::Property::MeltingPoint;
    std::optional<catalogue::ElementNumber> selected_;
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
