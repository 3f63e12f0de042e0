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

#include "ColourScheme.h"
#include "ControlPaint.h"
#include "FormRuntime.h"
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
constexpr double BorderShade = 0.55;
constexpr int MapEntries = 256;
constexpr double MapOverlap = 0.5; // hides seams between the bar's rects on a page
constexpr int TextFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;

using runtime::Darker;

QColor ToColour(display::Rgb colour) { return runtime::ToQColor(ToLayoutColour(colour)); }

const QColor Ink = ToColour(display::Black);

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
    void Entries(const std::vector<KeyEntry>& entries)
    {
        const QSize swatch = SwatchSize();
        int x = Left();
        for (const KeyEntry& entry : entries) {
            const QString caption = ToQString(entry.Caption);
            const int captionWidth = metrics_.horizontalAdvance(caption);
            const int width = swatch.width() + CaptionGap + captionWidth;
            if (x > Left() && x + width > Right()) {
                x = Left();
                top_ += swatch.height() + RowGap;
            }
            Swatch(QRect(QPoint(x, top_), swatch), entry.Back, entry.Hatched, ToQString(entry.Letter));
            Text(QRect(x + swatch.width() + CaptionGap, top_, captionWidth, swatch.height()), font_, caption);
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
    // swatch aside at its right ("No value"), and the values of its ends
    // under it.
    void Bar(const KeyBar& bar)
    {
        const QSize swatch(SwatchSize().width(), metrics_.height());
        const QString asideCaption = bar.Aside ? ToQString(bar.Aside->Caption) : QString();
        const int asideWidth =
            bar.Aside ? swatch.width() + CaptionGap + metrics_.horizontalAdvance(asideCaption) + EntrySpacing : 0;
        const int barLeft = Left();
        const int barWidth = std::max(1, Width() - asideWidth);

        const int markTop = top_;
        const int barTop = markTop + boldMetrics_.height() + MarkHeight;
        if (painter_) {
            PaintMap(QRect(barLeft, barTop, barWidth, swatch.height()), bar.Map);
            if (bar.MarkPlace)
                PaintMark(barLeft + *bar.MarkPlace * barWidth, markTop, barTop, ToQString(bar.MarkLabel));
        }
        if (bar.Aside) {
            const int asideLeft = Right() - (asideWidth - EntrySpacing);
            Swatch(QRect(QPoint(asideLeft, barTop), swatch), bar.Aside->Back, bar.Aside->Hatched,
                   ToQString(bar.Aside->Letter));
            Text(QRect(asideLeft + swatch.width() + CaptionGap, barTop,
                       asideWidth - EntrySpacing - swatch.width() - CaptionGap, swatch.height()),
                 font_, asideCaption);
        }

        top_ = barTop + swatch.height() + RowGap / 2;
        const QString lowest = ToQString(bar.LowestEnd);
        const QString highest = ToQString(bar.HighestEnd);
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
        if (hatched)
            runtime::DrawHatch(*painter_, where, colour);
        painter_->setPen(QPen(Darker(colour, BorderShade), 0));
        painter_->drawRect(where.adjusted(0, 0, -1, -1));
        if (!letter.isEmpty()) {
            painter_->setFont(bold_);
            painter_->setPen(ToColour(display::ReadableTextOn(back)));
            painter_->drawText(where, Qt::AlignCenter | Qt::TextSingleLine, letter);
        }
    }

    // The map's entries as adjacent rects, lowest at the left, in a frame.
    void PaintMap(const QRect& bar, display::Rgb (*map)(double place)) const
    {
        const double step = static_cast<double>(bar.width()) / MapEntries;
        for (int i = 0; i < MapEntries; ++i) {
            const double left = bar.left() + i * step;
            const double width = step + (i + 1 < MapEntries ? MapOverlap : 0);
            painter_->fillRect(QRectF(left, bar.top(), width, bar.height()),
                               ToColour(map(i / static_cast<double>(MapEntries - 1))));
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

// What the key shows: its scheme's contents, with the hidden texts at the
// right of the title and the counts line only where it is shown.
KeyContents ContentsOf(const display::ChartView& view, std::optional<ElementNumber> selected, KeyCounts counts)
{
    KeyContents key = SchemeOf(view.Colours).Key(view, selected);
    if (counts == KeyCounts::Left)
        key.Counts.clear();
    return key;
}

// Lays out (and with a painter, paints) the key of a view that is not the
// chart as laid out.
void LayOut(KeyLayout& key, const display::ChartView& view, std::optional<ElementNumber> selected,
            KeyCounts counts)
{
    const KeyContents contents = ContentsOf(view, selected, counts);
    key.Title(ToQString(contents.Title), HiddenTexts(view));
    if (!contents.Entries.empty())
        key.Entries(contents.Entries);
    if (contents.Bar)
        key.Bar(*contents.Bar);
    for (const std::string& line : contents.Lines) key.Line(ToQString(line));
    if (!contents.Counts.empty())
        key.Line(ToQString(contents.Counts));
}

} // namespace

int KeyHeight(const display::ChartView& view, int width, const QFont& font, KeyCounts counts)
{
    if (view.IsDescribed())
        return 0;
    KeyLayout key(nullptr, QRect(0, 0, width, 0), font);
    LayOut(key, view, std::nullopt, counts);
    return key.Height();
}

bool SameKey(const display::ChartView& a, const display::ChartView& b, KeyCounts counts)
{
    return a.IsDescribed() == b.IsDescribed() && HiddenTexts(a) == HiddenTexts(b) &&
           ContentsOf(a, std::nullopt, counts) == ContentsOf(b, std::nullopt, counts);
}

std::string SpokenKey(const display::ChartView& view, std::optional<ElementNumber> selected)
{
    if (view.IsDescribed())
        return {};
    std::string spoken = SchemeOf(view.Colours).Key(view, selected).Spoken;
    if (const QString hidden = HiddenTexts(view); !hidden.isEmpty())
        spoken.append("; ").append(hidden.toLower().toStdString());
    return spoken;
}

void PaintKey(QPainter& painter, const QRect& box, const display::ChartView& view,
              std::optional<ElementNumber> selected, const QFont& font, KeyCounts counts)
{
    if (view.IsDescribed())
        return;
    painter.save();
    painter.setClipRect(box, Qt::IntersectClip);
    KeyLayout key(&painter, box, font);
    LayOut(key, view, selected, counts);
    painter.restore();
}

} // namespace karvelo::windows
