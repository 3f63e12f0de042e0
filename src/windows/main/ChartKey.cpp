// SPDX-License-Identifier: MIT
#include "ChartKey.h"

#include <QColor>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "ElementCatalog.h"
#include "Notation.h"
#include "PhaseCategory.h"
#include "Utf8.h"

namespace karvelo::windows {

namespace {

using runtime::ToQString;

constexpr int Padding = 5;       // around the key's contents
constexpr int RowGap = 4;        // between its rows
constexpr int CaptionGap = 5;    // between a swatch and its caption
constexpr int EntrySpacing = 18; // between one swatch's caption and the next swatch
constexpr int MarkHeight = 6;    // the triangle over the bar
constexpr int MarkHalfWidth = 4;
constexpr int HatchStep = 5;
constexpr double HatchShade = 0.22;
constexpr double BorderShade = 0.55;
constexpr int MapEntries = 256;
constexpr double MapOverlap = 0.5; // hides seams between the bar's rects on a page
constexpr int TextFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;

QColor ToColour(display::Rgb colour) { return {colour.Red, colour.Green, colour.Blue}; }

display::Rgb ToRgb(runtime::Colour colour)
{
    return {static_cast<std::uint8_t>(colour & 0xFF), static_cast<std::uint8_t>((colour >> 8) & 0xFF),
            static_cast<std::uint8_t>((colour >> 16) & 0xFF)};
}

QColor Darker(const QColor& colour, double amount)
{
    const auto channel = [amount](int value) { return static_cast<int>(std::lround(value * (1 - amount))); };
    return {channel(colour.red()), channel(colour.green()), channel(colour.blue())};
}

const QColor Ink = ToColour(display::Black);

// A swatch of the key and what it means: a colour, hatched or not, with a
// letter on it, and a caption beside it.
struct Entry {
    display::Rgb Back;
    bool Hatched = false;
    QString Letter;
    QString Caption;
};

Entry NoValueEntry(const char* caption) { return {display::NoValueGrey, true, {}, QString::fromLatin1(caption)}; }

Entry CategoryEntry(PhaseCategory category)
{
    const CategoryLook& look = LookOf(category);
    return {ToRgb(look.Colour), false, QString(QChar::fromLatin1(look.Letter)),
            ToQString(look.LegendCaption).trimmed()};
}

// "Not shown: symbols and atomic numbers"; empty when both are shown.
QString HiddenTexts(const display::ChartView& view)
{
    if (!view.Symbols && !view.AtomicNumbers)
        return QStringLiteral("Not shown: symbols and atomic numbers");
    if (!view.Symbols)
        return QStringLiteral("Not shown: symbols");
    if (!view.AtomicNumbers)
        return QStringLiteral("Not shown: atomic numbers");
    return {};
}

QFont BoldOf(const QFont& font)
{
    QFont bold = font;
    bold.setBold(true);
    return bold;
}

QString SymbolOf(int element)
{
    const std::string_view symbol = catalogue::ElementAt(element).Symbol;
    return symbol != catalogue::NoValue ? ToQString(symbol) : QString::number(element);
}

// Lays the key out row by row from the top of its box. Without a painter it
// only measures, so that the height reported is the height painted.
class KeyLayout {
public:
    KeyLayout(QPainter* painter, const QRect& box, const QFont& font)
        : painter_(painter), box_(box), font_(font), bold_(BoldOf(font)), metrics_(font), boldMetrics_(bold_),
          top_(box.top() + Padding)
    {
    }

    int Height() const { return top_ + Padding - box_.top(); }

    // The view's name in bold, and a note at the right of the same row, or
    // of the next when both do not fit.
    void Title(const QString& title, const QString& note)
    {
        const int line = std::max(metrics_.height(), boldMetrics_.height());
        const int titleWidth = boldMetrics_.horizontalAdvance(title);
        const int noteWidth = metrics_.horizontalAdvance(note);
        Text(QRect(Left(), top_, titleWidth, line), bold_, title);
        if (!note.isEmpty()) {
            if (titleWidth + EntrySpacing + noteWidth > Width())
                top_ += line;
            Text(QRect(Right() - noteWidth, top_, noteWidth, line), font_, note);
        }
        top_ += line + RowGap;
    }

    // The swatches with their captions, left to right, on as many rows as
    // the width needs.
    void Entries(const std::vector<Entry>& entries)
    {
        const QSize swatch = SwatchSize();
        int x = Left();
        for (const Entry& entry : entries) {
            const int captionWidth = metrics_.horizontalAdvance(entry.Caption);
            const int width = swatch.width() + CaptionGap + captionWidth;
            if (x > Left() && x + width > Right()) {
                x = Left();
                top_ += swatch.height() + RowGap;
            }
            Swatch(QRect(QPoint(x, top_), swatch), entry.Back, entry.Hatched, entry.Letter);
            Text(QRect(x + swatch.width() + CaptionGap, top_, captionWidth, swatch.height()), font_,
                 entry.Caption);
            x += width + EntrySpacing;
        }
        top_ += swatch.height() + RowGap;
    }

    // A line of text, wrapped at words when it is wider than the key.
    void Line(const QString& text)
    {
        const QRect bounds = metrics_.boundingRect(QRect(Left(), top_, Width(), 0), Qt::TextWordWrap, text);
        const int height = std::max(bounds.height(), metrics_.height());
        if (painter_) {
            painter_->setFont(font_);
            painter_->setPen(Ink);
            painter_->drawText(QRect(Left(), top_, Width(), height), Qt::AlignLeft | Qt::TextWordWrap, text);
        }
        top_ += height + RowGap;
    }

    // The colour map as a bar, the mark of the element's value over it, the
    // "No value" swatch at its right, and the values of its ends under it.
    void Bar(display::Property property, int element)
    {
        const Entry noValue = NoValueEntry("No value");
        const QSize swatch(SwatchSize().width(), metrics_.height());
        const int noValueWidth = swatch.width() + CaptionGap + metrics_.horizontalAdvance(noValue.Caption);
        const int barLeft = Left();
        const int barWidth = std::max(1, Width() - noValueWidth - EntrySpacing);

        const int markTop = top_;
        const int barTop = markTop + boldMetrics_.height() + MarkHeight;
        if (painter_) {
            PaintMap(QRect(barLeft, barTop, barWidth, swatch.height()));
            if (const std::optional<double> value = display::PropertyValue(element, property))
                PaintMark(barLeft + display::PlaceOnScale(property, *value) * barWidth, markTop, barTop,
                          SymbolOf(element));
        }
        const int noValueLeft = Right() - noValueWidth;
        Swatch(QRect(QPoint(noValueLeft, barTop), swatch), noValue.Back, true, {});
        Text(QRect(noValueLeft + swatch.width() + CaptionGap, barTop, noValueWidth - swatch.width() - CaptionGap,
                   swatch.height()),
             font_, noValue.Caption);

        top_ = barTop + swatch.height() + RowGap / 2;
        const QString lowest = ToQString(display::LowestEndText(property));
        const QString highest = ToQString(display::HighestEndText(property));
        const int lowestWidth = metrics_.horizontalAdvance(lowest);
        const int highestWidth = metrics_.horizontalAdvance(highest);
        Text(QRect(barLeft, top_, lowestWidth, metrics_.height()), font_, lowest);
        // Under the lowest when the bar is too short for both on one row.
        if (lowestWidth + EntrySpacing + highestWidth > barWidth)
            top_ += metrics_.height();
        Text(QRect(barLeft + barWidth - highestWidth, top_, highestWidth, metrics_.height()), font_, highest);
        top_ += metrics_.height() + RowGap;
    }

private:
    int Left() const { return box_.left() + Padding; }
    int Right() const { return box_.left() + box_.width() - Padding; }
    int Width() const { return std::max(1, Right() - Left()); }
    QSize SwatchSize() const { return {metrics_.height() * 2, metrics_.height() + 4}; }

    void Text(const QRect& where, const QFont& font, const QString& text) const
    {
        if (!painter_)
            return;
        painter_->setFont(font);
        painter_->setPen(Ink);
        painter_->drawText(where, TextFlags, text);
    }

    // A framed swatch of the colour, hatched or with the letter on it in
    // black or white, whichever reads better on it.
    void Swatch(const QRect& where, display::Rgb back, bool hatched, const QString& letter) const
    {
        if (!painter_)
            return;
        const QColor colour = ToColour(back);
        painter_->fillRect(where, colour);
        if (hatched) {
            painter_->save();
            painter_->setClipRect(where, Qt::IntersectClip);
            painter_->setPen(QPen(Darker(colour, HatchShade), 0));
            for (int x = where.left() - where.height(); x <= where.right(); x += HatchStep)
                painter_->drawLine(QPoint(x, where.bottom()), QPoint(x + where.height(), where.top()));
            painter_->restore();
        }
        painter_->setPen(QPen(Darker(colour, BorderShade), 0));
        painter_->drawRect(where.adjusted(0, 0, -1, -1));
        if (!letter.isEmpty()) {
            painter_->setFont(bold_);
            painter_->setPen(ToColour(display::ReadableTextOn(back)));
            painter_->drawText(where, Qt::AlignCenter | Qt::TextSingleLine, letter);
        }
    }

    // The map's entries as adjacent rects, lowest at the left, in a frame.
    void PaintMap(const QRect& bar) const
    {
        const double step = static_cast<double>(bar.width()) / MapEntries;
        for (int i = 0; i < MapEntries; ++i) {
            const double left = bar.left() + i * step;
            const double width = step + (i + 1 < MapEntries ? MapOverlap : 0);
            painter_->fillRect(QRectF(left, bar.top(), width, bar.height()),
                               ToColour(display::Cividis(i / static_cast<double>(MapEntries - 1))));
        }
        painter_->setPen(QPen(Darker(ToColour(display::White), BorderShade), 0));
        painter_->drawRect(bar.adjusted(0, 0, -1, -1));
    }

    // A triangle pointing down at the bar, the symbol over it.
    void PaintMark(double x, int top, int barTop, const QString& symbol) const
    {
        painter_->save();
        painter_->setRenderHint(QPainter::Antialiasing, true);
        painter_->setPen(Qt::NoPen);
        painter_->setBrush(Ink);
        const std::array<QPointF, 3> corners{QPointF(x - MarkHalfWidth, barTop - MarkHeight),
                                             QPointF(x + MarkHalfWidth, barTop - MarkHeight), QPointF(x, barTop)};
        painter_->drawPolygon(corners.data(), static_cast<int>(corners.size()));
        painter_->restore();
        const int width = boldMetrics_.horizontalAdvance(symbol);
        const int left = std::clamp(static_cast<int>(x) - width / 2, Left(), std::max(Left(), Right() - width));
        Text(QRect(left, top, width, boldMetrics_.height()), bold_, symbol);
    }

    QPainter* painter_;
    QRect box_;
    QFont font_;
    QFont bold_;
    QFontMetrics metrics_;
    QFontMetrics boldMetrics_;
    int top_;
};

// Lays out (and with a painter, paints) the key of a view that is not the
// chart as laid out.
void LayOut(KeyLayout& key, const display::ChartView& view, int selectedElement, KeyCounts counts)
{
    const QString name = ToQString(display::ColouringName(view.Colours));
    const QString hidden = HiddenTexts(view);
    if (const std::optional<display::Property> property = display::PropertyOf(view.Colours)) {
        const bool logarithmic = display::ScaleOf(*property).Logarithmic;
        key.Title(logarithmic ? name + QStringLiteral(" (logarithmic scale)") : name, hidden);
        key.Bar(*property, selectedElement);
        return;
    }
    key.Title(name, hidden);
    if (view.Colours == display::Colouring::StateAtTemperature) {
        // An element without a state keeps its colour as laid out.
        key.Entries({CategoryEntry(PhaseCategory::Solid), CategoryEntry(PhaseCategory::Liquid),
                     CategoryEntry(PhaseCategory::Gas)});
        key.Line(QStringLiteral("Without a state at this temperature: the colour as laid out, no letter"));
        if (counts == KeyCounts::Shown)
            key.Line(ToQString(display::CountsLine(view.Kelvin)));
        return;
    }
    std::vector<Entry> categories;
    categories.reserve(CategoryLooks.size());
    for (const CategoryLook& look : CategoryLooks) categories.push_back(CategoryEntry(look.Category));
    key.Entries(categories);
}

} // namespace

int KeyHeight(const display::ChartView& view, int width, const QFont& font, KeyCounts counts)
{
    if (view.IsDescribed())
        return 0;
    KeyLayout key(nullptr, QRect(0, 0, width, 0), font);
    LayOut(key, view, 0, counts);
    return key.Height();
}

bool SameKey(const display::ChartView& a, const display::ChartView& b, KeyCounts counts)
{
    // The temperature shows in the key only in the counts line (LayOut).
    display::ChartView other = b;
    if (counts == KeyCounts::Left || a.Colours != display::Colouring::StateAtTemperature)
        other.Kelvin = a.Kelvin;
    return a == other;
}

void PaintKey(QPainter& painter, const QRect& box, const display::ChartView& view, int selectedElement,
              const QFont& font, KeyCounts counts)
{
    if (view.IsDescribed())
        return;
    painter.save();
    painter.setClipRect(box, Qt::IntersectClip);
    KeyLayout key(&painter, box, font);
    LayOut(key, view, selectedElement, counts);
    painter.restore();
}

} // namespace karvelo::windows
