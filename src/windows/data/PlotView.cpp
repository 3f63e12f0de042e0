// SPDX-License-Identifier: MIT
#include "PlotView.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QToolTip>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "ChartFile.h"
#include "ChartFont.h"
#include "Decimal.h"
#include "Notation.h"
#include "OutputWords.h"
#include "FormRuntime.h"
#include "Accessibility.h"
#include "Output.h"
#include "PageOutput.h"
#include "Utf8.h"

namespace karvelo::windows {

namespace {

using runtime::ToQString;

constexpr double TextPoints = 9;
constexpr double TitlePoints = 11;
constexpr int BoldWeight = 700;
constexpr double Padding = 10;   // around the plot
constexpr double TickLength = 5; // outside the plot area
constexpr double MinorTickLength = 3;
constexpr double TickGap = 3; // between a tick and its label
constexpr double PointRadius = 3.5;
constexpr double SelectedRadius = 6.5;
constexpr double HitRadius = 6;    // how near a point the pointer must be
constexpr double LabelRise = 3;    // how far the selected point's name reaches down beside it
constexpr int TargetIntervals = 6; // of the linear value axis
constexpr int FirstNumber = 1;
constexpr int LastNumber = 118;
constexpr int NumberTickStep = 10;
constexpr char SuggestedName[] = "karvelo-plot.pdf";

// The keyboard's mark, the focus and the legend.
constexpr double MarkRadius = SelectedRadius + 3.5; // the ring round the marked point
constexpr double MarkPen = 2;
constexpr double MarkHalo = 4;       // the white under the ring
constexpr double BoxPadding = 3;     // round the marked point's value
constexpr double FocusFrame = 2;     // the frame round the plot with the focus
constexpr double LegendGap = 4;      // between a legend's point and its text
constexpr double LegendSpacing = 14; // between the legend's entries

const QColor Ink(0, 0, 0);
const QColor GridColour(225, 225, 225);
const QColor PointColour(31, 86, 160);   // blue
const QColor SelectedColour(213, 94, 0); // vermilion, apart from the blue for any colour vision
const QColor Halo(255, 255, 255);

QFont TextFont() { return runtime::MakeFont({.Face = resources::LayoutFontFace, .Points = TextPoints}); }

QFont BoldFont()
{
    return runtime::MakeFont({.Face = resources::LayoutFontFace, .Points = TextPoints, .Weight = BoldWeight});
}

QFont TitleFont()
{
    return runtime::MakeFont({.Face = resources::LayoutFontFace, .Points = TitlePoints, .Weight = BoldWeight});
}

// "1000", "0.001": a power of ten as a decimal, whatever the locale.
QString PowerOfTen(int exponent)
{
    if (exponent >= 0)
        return QStringLiteral("1") + QString(exponent, QLatin1Char('0'));
    return QStringLiteral("0.") + QString(-exponent - 1, QLatin1Char('0')) + QStringLiteral("1");
}

// A multiple of a tick step as a decimal: steps are 1, 2 or 5 times a power
// of ten, so that the decimals the step has are enough.
QString TickText(double value, double step)
{
    const int decimals = std::max(0, static_cast<int>(-std::floor(std::log10(step))));
    if (decimals == 0)
        return ToQString(display::Decimal(static_cast<int>(std::lround(value))));
    std::array<char, 32> digits{};
    const auto result =
        std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed, decimals);
    return QString::fromLatin1(digits.data(), static_cast<qsizetype>(result.ptr - digits.data()));
}

struct Tick {
    double Value = 0;
    QString Label; // empty for a minor tick
};

// The value axis: linear from 0 to a round number above the highest value,
// or logarithmic over whole decades.
struct ValueAxis {
    double Low = 0;
    double High = 1;
    bool Logarithmic = false;
    std::vector<Tick> Ticks;

    // 0 at Low to 1 at High.
    double Fraction(double value) const
    {
        if (Logarithmic)
            return (std::log10(value) - std::log10(Low)) / (std::log10(High) - std::log10(Low));
        return (value - Low) / (High - Low);
    }
};

ValueAxis LinearAxis(double highest)
{
    ValueAxis axis;
    const double raw = std::max(highest, 1e-9) / TargetIntervals;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    double step = 10 * power;
    for (const double multiple : {5.0, 2.0, 1.0})
        if (multiple * power >= raw)
            step = multiple * power;
    const int intervals = std::max(1, static_cast<int>(std::ceil(highest / step - 1e-9)));
    axis.High = intervals * step;
    for (int i = 0; i <= intervals; ++i) axis.Ticks.push_back({i * step, TickText(i * step, step)});
    return axis;
}

ValueAxis LogarithmicAxis(double lowest, double highest)
{
    ValueAxis axis;
    axis.Logarithmic = true;
    const int first = static_cast<int>(std::floor(std::log10(lowest)));
    const int last = std::max(first + 1, static_cast<int>(std::ceil(std::log10(highest))));
    axis.Low = std::pow(10.0, first);
    axis.High = std::pow(10.0, last);
    for (int exponent = first; exponent <= last; ++exponent) {
        const double decade = std::pow(10.0, exponent);
        axis.Ticks.push_back({decade, PowerOfTen(exponent)});
        if (exponent < last)
            for (int multiple = 2; multiple <= 9; ++multiple) axis.Ticks.push_back({multiple * decade, {}});
    }
    return axis;
}

// Where everything goes in a box of the size: the plot area, the axes and
// each element's point.
class PlotFrame {
public:
    PlotFrame(display::Property property, const QSizeF& size)
        : points_(display::PlotPoints(property)), title_(ToQString(display::FactsOf(property).Name)),
          caption_(ToQString(display::PlotCaption(property)))
    {
        double lowest = points_.empty() ? 0 : points_.front().Value;
        double highest = 0;
        for (const display::PlotPoint& point : points_) {
            lowest = std::min(lowest, point.Value);
            highest = std::max(highest, point.Value);
        }
        axis_ = display::IsLogarithmic(property) && lowest > 0 ? LogarithmicAxis(lowest, highest)
                                                               : LinearAxis(highest);
        const QFontMetricsF text(TextFont());
        const QFontMetricsF title(TitleFont());
        double labelWidth = 0;
        for (const Tick& tick : axis_.Ticks) labelWidth = std::max(labelWidth, text.horizontalAdvance(tick.Label));
        const double left = Padding + labelWidth + TickGap + TickLength;
        const double top = Padding + title.height() + Padding / 2 + text.height() + Padding / 2;
        const double bottom = Padding + 2 * text.height() + TickGap + TickLength;
        const double right = Padding + text.horizontalAdvance(QStringLiteral("118")) / 2;
        area_ = QRectF(left, top, std::max(1.0, size.width() - left - right),
                       std::max(1.0, size.height() - top - bottom));
        titleBox_ = QRectF(0, Padding, size.width(), title.height());
        captionBox_ = QRectF(Padding, area_.top() - Padding / 2 - text.height(), size.width(), text.height());
        hasEstimates_ = std::any_of(points_.begin(), points_.end(),
                                    [](const display::PlotPoint& point) { return point.Estimate; });
    }

    const std::vector<display::PlotPoint>& Points() const { return points_; }
    const ValueAxis& Axis() const { return axis_; }
    const QString& Title() const { return title_; }
    const QString& Caption() const { return caption_; }
    const QRectF& Area() const { return area_; }
    const QRectF& TitleBox() const { return titleBox_; }
    const QRectF& CaptionBox() const { return captionBox_; }
    // Whether any point is hollow, which the legend then explains.
    bool HasEstimates() const { return hasEstimates_; }

    double X(double number) const
    {
        // Half a step of room before the first element and after the last.
        return area_.left() + area_.width() * (number - FirstNumber + 1) / (LastNumber - FirstNumber + 2);
    }
    double Y(double value) const { return area_.bottom() - area_.height() * axis_.Fraction(value); }
    QPointF PointOf(const display::PlotPoint& point) const { return {X(point.Element.Value()), Y(point.Value)}; }

    // The element whose point is nearest the position within reach; the
    // selected element's larger point reaches further.
    std::optional<display::ElementNumber> ElementAt(const QPointF& position,
                                                    std::optional<display::ElementNumber> selected) const
    {
        std::optional<display::ElementNumber> found;
        double nearest = 0;
        for (const display::PlotPoint& point : points_) {
            const QPointF offset = PointOf(point) - position;
            const double distance = std::hypot(offset.x(), offset.y());
            const double reach = point.Element == selected ? SelectedRadius + 1 : HitRadius;
            if (distance <= reach && (!found || distance < nearest)) {
                found = point.Element;
                nearest = distance;
            }
        }
        return found;
    }

private:
    std::vector<display::PlotPoint> points_;
    QString title_;
    QString caption_; // over the value axis
    ValueAxis axis_;
    QRectF area_;
    QRectF titleBox_;
    QRectF captionBox_;
    bool hasEstimates_ = false;
};

// "Fe", or "Element 112" for an element without a symbol.
QString LabelOf(display::ElementNumber element)
{
    const std::string_view symbol = catalogue::RecordOf(element).Symbol;
    return symbol != catalogue::NoValue
               ? ToQString(symbol)
               : QStringLiteral("Element ") + ToQString(display::Decimal(element.Value()));
}

// "Iron: 1809 K", the value as the table shows it; a gas's density, marked
// "\u2020", is in g/l.
QString ToolTipText(display::Property property, display::ElementNumber element)
{
    const QString value = ToQString(display::CellText(element.Value(), display::FactsOf(property).Column));
    const QString unit = ToQString(display::PlotUnitOf(property, element));
    return ToQString(display::ElementName(element)) + QStringLiteral(": ") + value +
           (unit.isEmpty() ? QString() : QStringLiteral(" ") + unit);
}

void PaintAxes(QPainter& painter, const PlotFrame& frame)
{
    const QRectF& area = frame.Area();
    const QFontMetricsF metrics(painter.font());
    // Grid lines at the labelled values, under everything else.
    painter.setPen(QPen(GridColour, 1));
    for (const Tick& tick : frame.Axis().Ticks)
        if (!tick.Label.isEmpty())
            painter.drawLine(QPointF(area.left(), frame.Y(tick.Value)),
                             QPointF(area.right(), frame.Y(tick.Value)));

    painter.setPen(QPen(Ink, 1));
    painter.drawLine(area.bottomLeft(), area.topLeft());
    painter.drawLine(area.bottomLeft(), area.bottomRight());
    for (const Tick& tick : frame.Axis().Ticks) {
        const double y = frame.Y(tick.Value);
        const double length = tick.Label.isEmpty() ? MinorTickLength : TickLength;
        painter.drawLine(QPointF(area.left() - length, y), QPointF(area.left(), y));
        if (tick.Label.isEmpty())
            continue;
        const QRectF box(0, y - metrics.height() / 2, area.left() - TickLength - TickGap, metrics.height());
        painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter, tick.Label);
    }

    std::vector<int> numbers{FirstNumber};
    for (int number = NumberTickStep; number < LastNumber; number += NumberTickStep) numbers.push_back(number);
    numbers.push_back(LastNumber);
    for (const int number : numbers) {
        const double x = frame.X(number);
        painter.drawLine(QPointF(x, area.bottom()), QPointF(x, area.bottom() + TickLength));
        const QString label = ToQString(display::Decimal(number));
        const double width = metrics.horizontalAdvance(label) + 2;
        painter.drawText(QRectF(x - width / 2, area.bottom() + TickLength + TickGap, width, metrics.height()),
                         Qt::AlignCenter, label);
    }
    painter.drawText(QRectF(area.left(), area.bottom() + TickLength + TickGap + metrics.height(), area.width(),
                            metrics.height()),
                     Qt::AlignCenter, QStringLiteral("Atomic number"));
}

void PaintPoint(QPainter& painter, const QPointF& at, double radius, const QColor& colour, bool hollow)
{
    painter.setPen(QPen(colour, 1.2));
    painter.setBrush(hollow ? QBrush(Qt::white) : QBrush(colour));
    painter.drawEllipse(at, radius, radius);
}

// The selected point's name beside it, over it to the right where it fits,
// else to the left.
void PaintSelectedName(QPainter& painter, const PlotFrame& frame, const QPointF& at, const QString& name)
{
    const QFontMetricsF metrics(painter.font());
    const double width = metrics.horizontalAdvance(name) + 2;
    double left = at.x() + SelectedRadius;
    if (left + width > frame.Area().right())
        left = at.x() - SelectedRadius - width;
    const double top = std::max(frame.Area().top(), at.y() - SelectedRadius - metrics.height() + LabelRise);
    painter.setPen(SelectedColour);
    painter.drawText(QRectF(left, top, width, metrics.height()), Qt::AlignCenter, name);
}

// What a filled and a hollow point stand for, on the caption's line at the
// right end of the plot area.
void PaintLegend(QPainter& painter, const PlotFrame& frame)
{
    const QFontMetricsF metrics(painter.font());
    const std::array<std::pair<QString, bool>, 2> entries{{
        {QStringLiteral("Value"), false},
        {QStringLiteral("Estimate (~)"), true},
    }};
    double width = 0;
    for (const auto& [text, hollow] : entries)
        width +=
            (width > 0 ? LegendSpacing : 0) + 2 * PointRadius + LegendGap + metrics.horizontalAdvance(text) + 2;
    const QRectF& line = frame.CaptionBox();
    double x = frame.Area().right() - width;
    for (const auto& [text, hollow] : entries) {
        PaintPoint(painter, QPointF(x + PointRadius, line.center().y()), PointRadius, PointColour, hollow);
        x += 2 * PointRadius + LegendGap;
        const double textWidth = metrics.horizontalAdvance(text) + 2;
        painter.setPen(Ink);
        painter.drawText(QRectF(x, line.top(), textWidth, line.height()), Qt::AlignLeft | Qt::AlignVCenter, text);
        x += textWidth + LegendSpacing;
    }
}

// The marked point's text in a box under the point, or over it where the
// plot area has no room below, kept within the area's width.
void PaintMarkedValue(QPainter& painter, const PlotFrame& frame, const QPointF& at, const QString& text)
{
    const QFontMetricsF metrics(painter.font());
    const QSizeF box(metrics.horizontalAdvance(text) + 2 * BoxPadding, metrics.height() + 2 * BoxPadding);
    const QRectF& area = frame.Area();
    const double left =
        std::clamp(at.x() - box.width() / 2, area.left(), std::max(area.left(), area.right() - box.width()));
    double top = at.y() + MarkRadius + 2;
    if (top + box.height() > area.bottom())
        top = at.y() - MarkRadius - 2 - box.height();
    const QRectF place(QPointF(left, top), box);
    painter.setPen(QPen(Ink, 1));
    painter.setBrush(Halo);
    painter.drawRect(place);
    painter.drawText(place, Qt::AlignCenter, text);
}

} // namespace

namespace {

// The plot is presented as a chart, named and described by the widget.
QAccessibleInterface* PlotInterface(const QString& /*className*/, QObject* object)
{
    auto* plot = dynamic_cast<PlotView*>(object);
    return plot ? new QAccessibleWidget(plot, QAccessible::Chart) : nullptr;
}

// The points' elements in the order of their atomic numbers.
std::vector<display::ElementNumber> PointElements(display::Property property)
{
    std::vector<display::ElementNumber> elements;
    for (const display::PlotPoint& point : display::PlotPoints(property)) elements.push_back(point.Element);
    return elements;
}

bool HasPoint(const std::vector<display::ElementNumber>& elements, std::optional<display::ElementNumber> element)
{
    return element && std::find(elements.begin(), elements.end(), *element) != elements.end();
}

} // namespace

PlotView::PlotView(QWidget* parent) : QWidget(parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(PlotInterface);
        return true;
    }();
    static_cast<void>(installed);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QStringLiteral("Plot"));
    setAccessibleDescription(ToQString(display::PlotDescription(property_)));
}

void PlotView::SetProperty(display::Property property)
{
    property_ = property;
    setAccessibleDescription(ToQString(display::PlotDescription(property_)));
    update();
}

void PlotView::SetSelected(std::optional<display::ElementNumber> element)
{
    selected_ = element;
    update();
}

void PlotView::OnPointClicked(std::function<void(display::ElementNumber element)> clicked)
{
    clicked_ = std::move(clicked);
}

QSize PlotView::sizeHint() const { return {640, 400}; }

void PlotView::PaintPlot(QPainter& painter, const QSize& size) const
{
    const PlotFrame frame(property_, size);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRectF(QPointF(0, 0), size), Qt::white);

    painter.setFont(TitleFont());
    painter.setPen(Ink);
    painter.drawText(frame.TitleBox(), Qt::AlignCenter, frame.Title());
    painter.setFont(TextFont());
    painter.drawText(frame.CaptionBox(), Qt::AlignLeft | Qt::AlignVCenter, frame.Caption());
    if (frame.HasEstimates())
        PaintLegend(painter, frame);
    PaintAxes(painter, frame);

    const display::PlotPoint* selected = nullptr;
    for (const display::PlotPoint& point : frame.Points()) {
        if (point.Element == selected_)
            selected = &point;
        else
            PaintPoint(painter, frame.PointOf(point), PointRadius, PointColour, point.Estimate);
    }
    if (selected) {
        const QPointF at = frame.PointOf(*selected);
        PaintPoint(painter, at, SelectedRadius, SelectedColour, selected->Estimate);
        painter.setFont(BoldFont());
        PaintSelectedName(painter, frame, at, LabelOf(selected->Element));
    }
    painter.restore();
}

void PlotView::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    PaintPlot(painter, size());
    if (hasFocus())
        PaintFocus(painter);
}

// The focus frame round the plot, and the marked point's ring and value.
void PlotView::PaintFocus(QPainter& painter) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette().color(QPalette::Highlight), FocusFrame));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(FocusFrame / 2, FocusFrame / 2, -FocusFrame / 2, -FocusFrame / 2));
    const std::optional<display::ElementNumber> marked = MarkedPoint();
    if (const std::optional<QPointF> at = marked ? PointOf(*marked) : std::nullopt) {
        painter.setPen(QPen(Halo, MarkHalo));
        painter.drawEllipse(*at, MarkRadius, MarkRadius);
        painter.setPen(QPen(Ink, MarkPen));
        painter.drawEllipse(*at, MarkRadius, MarkRadius);
        painter.setFont(TextFont());
        PaintMarkedValue(painter, PlotFrame(property_, size()), *at, ToolTipText(property_, *marked));
    }
    painter.restore();
}

std::optional<display::ElementNumber> PlotView::MarkedPoint() const
{
    const std::vector<display::ElementNumber> elements = PointElements(property_);
    if (HasPoint(elements, marked_))
        return marked_;
    if (HasPoint(elements, selected_))
        return selected_;
    return elements.empty() ? std::nullopt : std::optional(elements.front());
}

void PlotView::Mark(display::ElementNumber element)
{
    marked_ = element;
    update();
    runtime::Announce(*window(), ToolTipText(property_, element).toStdString());
}

void PlotView::keyPressEvent(QKeyEvent* event)
{
    const std::vector<display::ElementNumber> elements = PointElements(property_);
    const std::optional<display::ElementNumber> marked = MarkedPoint();
    if (!marked || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    const auto at = std::find(elements.begin(), elements.end(), *marked);
    switch (event->key()) {
    case Qt::Key_Left: Mark(at == elements.begin() ? *at : *std::prev(at)); break;
    case Qt::Key_Right: Mark(std::next(at) == elements.end() ? *at : *std::next(at)); break;
    case Qt::Key_Home: Mark(elements.front()); break;
    case Qt::Key_End: Mark(elements.back()); break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (clicked_)
            clicked_(*marked);
        break;
    default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}

// Coming back from another window, the mark stays where it was; reached
// by Tab or otherwise, the keyboard starts at the selected element's point.
void PlotView::focusInEvent(QFocusEvent* event)
{
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        marked_.reset();
    QWidget::focusInEvent(event);
    update();
}

void PlotView::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

std::optional<display::ElementNumber> PlotView::ElementAt(const QPoint& position) const
{
    return PlotFrame(property_, size()).ElementAt(position, selected_);
}

void PlotView::mouseMoveEvent(QMouseEvent* event)
{
    const bool onPoint = ElementAt(event->position().toPoint()).has_value();
    setCursor(onPoint ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (!onPoint)
        QToolTip::hideText();
    QWidget::mouseMoveEvent(event);
}

void PlotView::mousePressEvent(QMouseEvent* event)
{
    const std::optional<display::ElementNumber> element =
        event->button() == Qt::LeftButton ? ElementAt(event->position().toPoint()) : std::nullopt;
    if (element) {
        marked_ = element;
        update();
    }
    if (element && clicked_) {
        clicked_(*element);
        return;
    }
    QWidget::mousePressEvent(event);
}

bool PlotView::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        if (const std::optional<display::ElementNumber> element = ElementAt(help->pos()))
            QToolTip::showText(help->globalPos(), ToolTipText(property_, *element), this);
        else {
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }
    return QWidget::event(event);
}

std::optional<QPointF> PlotView::PointOf(display::ElementNumber element) const
{
    const PlotFrame frame(property_, size());
    for (const display::PlotPoint& point : frame.Points())
        if (point.Element == element)
            return frame.PointOf(point);
    return std::nullopt;
}

namespace {

// The plot as it shows when the file is written: at the widget's size
// while it is shown, at its size hint otherwise.
FileWriter PlotWriter(const PlotView& plot)
{
    return [&plot](QIODevice& out, display::FileFormat format, QString& reason) {
        const QSize size = plot.isVisible() ? plot.size() : plot.sizeHint();
        const runtime::PageJob job{.Size = size,
                                   .Title = ToQString(display::FactsOf(plot.Property()).Name) +
                                            QStringLiteral(" against atomic number"),
                                   .Paint = [&plot, size](QPainter& painter) { plot.PaintPlot(painter, size); }};
        return WritePage(job, out, format, reason);
    };
}

} // namespace

bool SavePlot(const PlotView& plot, const QString& path, display::FileFormat format, QString& reason)
{
    return SaveFile(path, format, PlotWriter(plot), reason);
}

void SavePlotAs(QWidget& parent, const PlotView& plot)
{
    SaveAs(parent, {.Title = QStringLiteral("Save Plot As"),
                    .SuggestedName = QString::fromLatin1(SuggestedName),
                    .Types = display::PageFileTypes,
                    .Noun = QStringLiteral("plot"),
                    .Write = PlotWriter(plot)});
}

} // namespace karvelo::windows
