// SPDX-License-Identifier: MIT
#include "KeyboardWindow.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ChartFont.h"
#include "FormRuntime.h"
#include "ChartDialog.h"
#include "KeyList.h"
#include "MainWindow.h"
#include "Utf8.h"

namespace karvelo::windows {

namespace {

using runtime::ToQString;

constexpr char WindowName[] = "KeyboardWindow";
constexpr int MeaningWidth = 520;

QTableWidget* KeyTable(QWidget& parent)
{
    constexpr int rows = static_cast<int>(std::size(display::KeyList));
    auto* table = new QTableWidget(rows, 2, &parent);
    table->setObjectName(QStringLiteral("Keys"));
    table->setHorizontalHeaderLabels(
        {ToQString(display::KeyColumnHeading), ToQString(display::MeaningColumnHeading)});
    for (int row = 0; row < rows; ++row) {
        const display::KeyRow& keys = display::KeyList[row];
        table->setItem(row, 0, new QTableWidgetItem(ToQString(display::PlainKeyText(keys.Keys))));
        table->setItem(row, 1, new QTableWidgetItem(ToQString(display::PlainKeyText(keys.Meaning))));
    }
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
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

QDialog& Built(QWidget& owner)
{
    // A title bar with a close button only, as on the About window.
    auto* window = new QDialog(&owner, ChartDialogFlags);
    DressAsChartDialog(*window, owner, WindowName, QStringLiteral("Karvelo Keyboard"));

    auto* layout = new QVBoxLayout(window);
    layout->addWidget(KeyTable(*window));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, window);
    buttons->setObjectName(QStringLiteral("Buttons"));
    buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("Close"));
    QObject::connect(buttons, &QDialogButtonBox::rejected, window, &QDialog::reject);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    return *window;
}

} // namespace

void ShowKeyboardWindow(QWidget& owner)
{
    auto* window = owner.findChild<QDialog*>(WindowName, Qt::FindDirectChildrenOnly);
    if (!window)
        window = &Built(owner);
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace karvelo::windows
