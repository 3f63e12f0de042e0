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

// The counts' size and rise, as parts of the text's size and ascent.
constexpr double CountScale = 0.7;
constexpr double CountRise = 0.38;
constexpr char16_t Ellipsis = u'\u2026';

// The digit a superscript digit stands for; none for any other character.
std::optional<QChar> DigitOf(QChar c)
{
    switch (c.unicode()) {
    case u'\u2070': return QLatin1Char('0');
    case u'\u00B9': return QLatin1Char('1');
    case u'\u00B2': return QLatin1Char('2');
    case u'\u00B3': return QLatin1Char('3');
    default: break;
    }
    if (c.unicode() >= u'\u2074' && c.unicode() <= u'\u2079')
        return QChar(u'4' + (c.unicode() - u'\u2074'));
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

// A stretch of the text in one size: ordinary characters, or the digits
// of superscripts.
struct Run {
    QString Text;
    bool Raised = false;
};

// A line of text split into its runs, measured and drawn in the text's
// font and the counts' font.
class RaisedLine {
public:
    RaisedLine(const QString& text, const QFont& font)
        : font_(font), countFont_(CountFont(font)), metrics_(font_), countMetrics_(countFont_)
    {
        for (const QChar c : text) {
            const std::optional<QChar> digit = DigitOf(c);
            if (runs_.empty() || runs_.back().Raised != digit.has_value())
                runs_.push_back({{}, digit.has_value()});
            runs_.back().Text += digit.value_or(c);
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
            Run part{{}, run.Raised};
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
        if (kept.empty() || kept.back().Raised)
            kept.push_back({{}, false});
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
            painter.setFont(run.Raised ? countFont_ : font_);
            painter.drawText(QPointF(x, run.Raised ? baseline - CountRise * ascent : baseline), run.Text);
            x += MetricsOf(run).horizontalAdvance(run.Text);
        }
        painter.restore();
    }

private:
    const QFontMetricsF& MetricsOf(const Run& run) const { return run.Raised ? countMetrics_ : metrics_; }

    QFont font_;
    QFont countFont_;
    QFontMetricsF metrics_;
    QFontMetricsF countMetrics_;
    std::vector<Run> runs_;
};

} // namespace

double RaisedWidth(const QString& text, const QFont& font) { return RaisedLine(text, font).Width(); }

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
