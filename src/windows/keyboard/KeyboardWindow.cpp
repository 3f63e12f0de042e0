// SPDX-License-Identifier: MIT
#include "KeyboardWindow.h"

#include <QHeaderView>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <string>

#include "KeyText.h"
#include "Utf8.h"

namespace karvelo::windows {

namespace {

using runtime::ToQString;

constexpr int MeaningWidth = 520;

QTableWidget* KeyTable(WindowId window, QWidget& parent)
{
    const std::vector<ListedKey> keys = KeysIn(window);
    const int rows = static_cast<int>(keys.size());
    auto* table = new QTableWidget(rows, 2, &parent);
    table->setObjectName(QStringLiteral("Keys"));
    table->setAccessibleName(ToQString(WindowHeading(window)));
    table->setHorizontalHeaderLabels({ToQString(KeyColumnHeading), ToQString(WindowHeading(window))});
    for (int row = 0; row < rows; ++row) {
        const ListedKey& key = keys[static_cast<std::size_t>(row)];
        table->setItem(row, 0, new QTableWidgetItem(ToQString(display::PlainKeyText(key.Keys))));
        table->setItem(row, 1, new QTableWidgetItem(ToQString(display::PlainKeyText(key.Meaning))));
    }
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the table for the next control.
    table->setTabKeyNavigation(false);
    table->setWordWrap(true);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Fixed);
    table->setColumnWidth(1, MeaningWidth);
    table->resizeColumnToContents(0);
    table->resizeRowsToContents();
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    table->setCurrentCell(0, 0);
    return table;
}

} // namespace

KeyboardWindow::KeyboardWindow(const ChartLink& link)
    : ChartWindow(link, WindowId::Keyboard, "KeyboardWindow", QStringLiteral("Karvelo Keyboard")),
      pages_(new QTabWidget(this))
{
    pages_->setObjectName(QStringLiteral("Pages"));
    for (const WindowId window : AllWindowIds) {
        auto* page = new QWidget(pages_);
        auto* layout = new QVBoxLayout(page);
        layout->addWidget(KeyTable(window, *page));
        layout->addStretch(1);
        pages_->addTab(page, ToQString(WindowTitleWords(window)));
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_);
    layout->addWidget(ButtonRow());
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void KeyboardWindow::OpenAt(WindowId window)
{
    pages_->setCurrentIndex(static_cast<int>(window));
    Present();
}

} // namespace karvelo::windows
