// SPDX-License-Identifier: MIT
#pragma once

// Texts whose superscript digits (the electron configuration's counts,
// written "\u2070" to "\u2079"; a charge's digits and its signs "\u207A"
// and "\u207B") and subscript digits (a formula's counts, "\u2080" to
// "\u2089") are drawn as the Properties frame draws its counts: ordinary
// digits and signs of the same font at a smaller size, raised or lowered.
// The chart's font has only "\u00B9", "\u00B2" and "\u00B3" of them, and the
// others would come from whatever font the system falls back to, larger
// and unlike them. The text itself, which the copy, the CSV and assistive
// technology read, keeps its superscripts and subscripts.

#include <QString>
#include <QStyledItemDelegate>

class QFont;
class QPainter;
class QRectF;

namespace karvelo::windows {

// The width the text takes drawn in the font with its superscript digits
// raised and its subscript digits lowered.
double RaisedWidth(const QString& text, const QFont& font);

// The height a line of such text takes in the font, centred on the font's
// own line: room for a raised and a lowered digit alike, whether the text
// has them or not.
double RaisedLineHeight(const QFont& font);

// Draws the text in the font and the painter's pen within the box, at its
// left or right (as the alignment says) and centred from top to bottom,
// its superscript digits raised and its subscript digits lowered. A text
// wider than the box is cut and ends in "\u2026".
void PaintRaised(QPainter& painter, const QRectF& box, Qt::Alignment alignment, const QString& text,
                 const QFont& font);

// A table's cells drawn with their superscript digits raised, in the
// view's look otherwise (background, selection, focus).
class RaisedCountsDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace karvelo::windows
