// SPDX-License-Identifier: MIT
#include "TableHeadings.h"

#include <QPainter>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionHeaderV2>
#include <QTableView>
#include <QtMath>

#include <cstddef>

namespace karvelo::windows {

namespace {

constexpr char16_t Ellipsis = u'\u2026';
// Any width, to learn how much of a section's width its heading's label
// loses to the margins and the sort indicator.
constexpr int ProbeWidth = 200;

} // namespace

TableHeadings::TableHeadings(QTableView& table) : QHeaderView(Qt::Horizontal, &table)
{
    table.setHorizontalHeader(this);
    // Scrolling moves what is drawn and draws only what comes into view:
    // the sections cut by either edge are drawn again whole.
    connect(table.horizontalScrollBar(), &QScrollBar::valueChanged, viewport(), [this] { viewport()->update(); });
    connect(this, &QHeaderView::sectionResized, this, [this] {
        if (!fitting_)
            userSized_ = true;
    });
    connect(this, &QHeaderView::sortIndicatorChanged, this, [this] { FitToEdge(); });
}

void TableHeadings::KeepWidths()
{
    widths_.clear();
    for (int section = 0; section < count(); ++section) widths_.push_back(sectionSize(section));
    userSized_ = false;
    FitToEdge();
}

void TableHeadings::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    const QRect shown = rect.intersected(viewport()->rect());
    if (shown.isEmpty())
        return;
    QStyleOptionHeaderV2 section;
    initStyleOption(&section);
    initStyleOptionForIndex(&section, logicalIndex);
    section.rect = shown;
    const QRect label = style()->subElementRect(QStyle::SE_HeaderLabel, &section, this);
    section.text = section.fontMetrics.elidedText(section.text, Qt::ElideRight, label.width());
    style()->drawControl(QStyle::CE_Header, &section, painter, this);
}

void TableHeadings::resizeEvent(QResizeEvent* event)
{
    QHeaderView::resizeEvent(event);
    FitToEdge();
}

int TableHeadings::LeastShown(int section) const
{
    QStyleOptionHeaderV2 option;
    initStyleOption(&option);
    initStyleOptionForIndex(&option, section);
    option.rect = QRect(0, 0, ProbeWidth, height());
    const int lost = ProbeWidth - style()->subElementRect(QStyle::SE_HeaderLabel, &option, this).width();
    return lost + qCeil(option.fontMetrics.horizontalAdvance(option.text.left(1) + QChar(Ellipsis))) + 1;
}

void TableHeadings::FitToEdge()
{
    if (userSized_ || widths_.size() != static_cast<std::size_t>(count()))
        return;
    std::vector<int> fitted = widths_;
    const int edge = viewport()->width();
    std::vector<int> before; // the shown sections left of the one at the edge
    int start = 0;
    for (int visual = 0; visual < count(); ++visual) {
        const int section = logicalIndex(visual);
        if (isSectionHidden(section))
            continue;
        const int width = widths_[static_cast<std::size_t>(section)];
        if (start + width > edge) {
            const int shown = edge - start;
            if (shown > 0 && shown < LeastShown(section) && !before.empty()) {
                const int share = shown / static_cast<int>(before.size());
                const int rest = shown % static_cast<int>(before.size());
                for (std::size_t i = 0; i < before.size(); ++i)
                    fitted[static_cast<std::size_t>(before[i])] += share + (static_cast<int>(i) < rest ? 1 : 0);
            }
            break;
        }
        before.push_back(section);
        start += width;
    }
    const QScopedValueRollback ownResize(fitting_, true);
    for (int section = 0; section < count(); ++section)
        if (sectionSize(section) != fitted[static_cast<std::size_t>(section)])
            resizeSection(section, fitted[static_cast<std::size_t>(section)]);
}

} // namespace karvelo::windows
