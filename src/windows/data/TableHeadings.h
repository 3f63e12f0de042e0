// SPDX-License-Identifier: MIT
#pragma once

// The column headings of a table whose columns are as wide as their
// contents and together wider than the table, which then scrolls: every
// column that shows, whole or in part, shows its heading.
//
// A column cut by the table's edge has its heading in the part that shows,
// ending in "\u2026" where it does not fit, rather than centred in the whole
// column and so, for a wide column, out of sight. Where the last column the
// table shows from its left end would show too little of itself for the
// first letter of its heading and "\u2026", the columns before it share out
// that room, a few pixels each, so that it starts at the edge instead; this
// follows the table's width until the user resizes a column.

#include <QHeaderView>

#include <vector>

class QTableView;

namespace karvelo::windows {

class TableHeadings : public QHeaderView {
public:
    // Becomes the table's horizontal header.
    explicit TableHeadings(QTableView& table);

    // Takes the columns' widths as they are now for the widths their
    // contents need.
    void KeepWidths();

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The columns at their kept widths, the ones before a column that
    // would show too little of itself widened.
    void FitToEdge();
    // The least width of the section that shows the first letter of its
    // heading and "…".
    int LeastShown(int section) const;

    std::vector<int> widths_;
    bool fitting_ = false;
    bool userSized_ = false;
};

} // namespace karvelo::windows
