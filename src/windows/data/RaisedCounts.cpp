// SPDX-License-Identifier: MIT
#include "RaisedCounts.h"

#include <QApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QRectF>
#include <QStyle>
#include <QtMath>

#include <algorithm>
#include <optional>
#include <vector>

namespace karvelo::windows {

namespace {

// The counts' size, and how far their baseline lies above (raised) or
// below (lowered) the text's, as parts of the text's size and ascent.
constexpr double CountScale = 0.7;
constexpr double CountRise = 0.38;
constexpr double CountDrop = 0.2;
constexpr char16_t Ellipsis = u'\u2026';

enum class Place { OnTheLine, Raised, Lowered };

// What a superscript or subscript character stands for, and where it is
// drawn; none for any other character.
struct Shifted {
    QChar Plain;
    Place Where;
};

std::optional<Shifted> ShiftedOf(QChar c)
{
    const char16_t code = c.unicode();
    switch (code) {
    case u'\u2070': return Shifted{QLatin1Char('0'), Place::Raised};
    case u'\u00B9': return Shifted{QLatin1Char('1'), Place::Raised};
    case u'\u00B2': return Shifted{QLatin1Char('2'), Place::Raised};
    case u'\u00B3': return Shifted{QLatin1Char('3'), Place::Raised};
    case u'\u207A': return Shifted{QLatin1Char('+'), Place::Raised};
    case u'\u207B': return Shifted{QChar(u'\u2212'), Place::Raised};
    default: break;
    }
    if (code >= u'\u2074' && code <= u'\u2079')
        return Shifted{QChar(static_cast<char16_t>(u'4' + (code - u'\u2074'))), Place::Raised};
    if (code >= u'\u2080' && code <= u'\u2089')
        return Shifted{QChar(static_cast<char16_t>(u'0' + (code - u'\u2080'))), Place::Lowered};
    return std::nullopt;
}

QFont CountFont(const QFont& font)
{
    QFont small = font;
    if (font.pointSizeF() > 0)
        small.setPointSizeF(font.pointSizeF() * CountScale);
    else
        small.setPixelSize(std::max(1, qRound(font.pixelSize() * CountScale)));
    return small;
}

// A stretch of the text in one size and place: ordinary characters, or the
// digits and signs of superscripts or of subscripts.
struct Run {
    QString Text;
    Place Where = Place::OnTheLine;
};

// A line of text split into its runs, measured and drawn in the text's
// font and the counts' font.
class RaisedLine {
public:
    RaisedLine(const QString& text, const QFont& font)
        : font_(font), countFont_(CountFont(font)), metrics_(font_), countMetrics_(countFont_)
    {
        for (const QChar c : text) {
            const std::optional<Shifted> shifted = ShiftedOf(c);
            const Place where = shifted ? shifted->Where : Place::OnTheLine;
            if (runs_.empty() || runs_.back().Where != where)
                runs_.push_back({{}, where});
            runs_.back().Text += shifted ? shifted->Plain : c;
        }
    }

    double Width() const
    {
        double width = 0;
        for (const Run& run : runs_) width += MetricsOf(run).horizontalAdvance(run.Text);
        return width;
    }

    // Cut to the width with "…" at its end, when it is wider.
    void CutTo(double width)
    {
        if (Width() <= width)
            return;
        const double room = width - metrics_.horizontalAdvance(QChar(Ellipsis));
        std::vector<Run> kept;
        double used = 0;
        for (const Run& run : runs_) {
            const QFontMetricsF& metrics = MetricsOf(run);
            Run part{{}, run.Where};
            for (const QChar c : run.Text) {
                if (used + metrics.horizontalAdvance(part.Text + c) > room)
                    break;
                part.Text += c;
            }
            used += metrics.horizontalAdvance(part.Text);
            const bool whole = part.Text.size() == run.Text.size();
            if (!part.Text.isEmpty())
                kept.push_back(std::move(part));
            if (!whole)
                break;
        }
        if (kept.empty() || kept.back().Where != Place::OnTheLine)
            kept.push_back({{}, Place::OnTheLine});
        kept.back().Text += QChar(Ellipsis);
        runs_ = std::move(kept);
    }

    void Paint(QPainter& painter, const QRectF& box, Qt::Alignment alignment) const
    {
        const double ascent = metrics_.ascent();
        const double baseline = box.top() + (box.height() - ascent - metrics_.descent()) / 2 + ascent;
        double x = alignment & Qt::AlignRight ? box.right() - Width() : box.left();
        painter.save();
        for (const Run& run : runs_) {
            painter.setFont(run.Where == Place::OnTheLine ? font_ : countFont_);
            double y = baseline;
            if (run.Where == Place::Raised)
                y -= CountRise * ascent;
            else if (run.Where == Place::Lowered)
                y += CountDrop * ascent;
            painter.drawText(QPointF(x, y), run.Text);
            x += MetricsOf(run).horizontalAdvance(run.Text);
        }
        painter.restore();
    }

private:
    const QFontMetricsF& MetricsOf(const Run& run) const
    {
        return run.Where == Place::OnTheLine ? metrics_ : countMetrics_;
    }

    QFont font_;
    QFont countFont_;
    QFontMetricsF metrics_;
    QFontMetricsF countMetrics_;
    std::vector<Run> runs_;
};

} // namespace

double RaisedWidth(const QString& text, const QFont& font) { return RaisedLine(text, font).Width(); }

double RaisedLineHeight(const QFont& font)
{
    const QFontMetricsF metrics(font);
    const QFontMetricsF count(CountFont(font));
    const double above = std::max(0.0, (CountRise * metrics.ascent()) + count.ascent() - metrics.ascent());
    const double below = std::max(0.0, (CountDrop * metrics.ascent()) + count.descent() - metrics.descent());
    return 2 * std::max(above, below) + metrics.ascent() + metrics.descent();
}

void PaintRaised(QPainter& painter, const QRectF& box, Qt::Alignment alignment, const QString& text,
                 const QFont& font)
{
    RaisedLine line(text, font);
    line.CutTo(box.width());
    line.Paint(painter, box, alignment);
}

void RaisedCountsDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const
{
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QString text = cell.text;
    cell.text.clear();
    const QWidget* view = cell.widget;
    QStyle* style = view ? view->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, view);

    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    const QRect box =
        style->subElementRect(QStyle::SE_ItemViewItemText, &cell, view).adjusted(margin, 0, -margin, 0);
    const QPalette::ColorGroup group = !(cell.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (cell.state & QStyle::State_Active) ? QPalette::Normal
                                                                             : QPalette::Inactive;
    painter->save();
    painter->setPen(cell.palette.color(group, cell.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                                  : QPalette::Text));
    PaintRaised(*painter, box, cell.displayAlignment, text, cell.font);
    painter->restore();
}

QSize RaisedCountsDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QSize plain = QStyledItemDelegate::sizeHint(option, index);
    const QFontMetricsF metrics(cell.font);
    const double change = RaisedWidth(cell.text, cell.font) - metrics.horizontalAdvance(cell.text);
    return {plain.width() + qCeil(change), plain.height()};
}

} // namespace karvelo::windows
