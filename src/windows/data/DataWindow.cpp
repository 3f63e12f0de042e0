// SPDX-License-Identifier: MIT
#include "DataWindow.h"

#include <QAbstractTableModel>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <string>

#include "Accessibility.h"
#include "ChartFont.h"
#include "WindowHooks.h"
#include "ElementCatalog.h"
#include "ElementTable.h"
#include "FormRuntime.h"
#include "Output.h"
#include "OutputWords.h"
#include "PlotView.h"
#include "PropertySheet.h"
#include "RaisedCounts.h"
#include "TableHeadings.h"
#include "Utf8.h"

namespace karvelo::windows {

namespace {

using display::TableColumn;
using runtime::ToQString;

constexpr char SuggestedName[] = "karvelo-data.csv";
constexpr int Rows = catalogue::ElementCount;
constexpr int Columns = static_cast<int>(display::TableColumnCount);
// The window's size when it first opens, at most; the screen may give less.
constexpr int StartWidth = 1100;
constexpr int StartHeight = 720;
// The narrowest the window opens at so as to stand beside the chart.
constexpr int NarrowestBeside = 480;

constexpr int StateColumn = static_cast<int>(TableColumn::State);
// The rows a filter leaves are said once it has not changed for this long.
constexpr int FilterSettleMilliseconds = 500;
static_assert(display::AllTableColumns[StateColumn] == TableColumn::State);

} // namespace

// The row of each element, row i holding record i + 1; the texts are read
// once, the states again at each new temperature.
class ElementModel : public QAbstractTableModel {
public:
    explicit ElementModel(QObject* parent) : QAbstractTableModel(parent)
    {
        cells_.reserve(static_cast<std::size_t>(Rows) * Columns);
        for (int record = 1; record <= Rows; ++record)
            for (const TableColumn column : display::AllTableColumns)
                cells_.push_back(ToQString(display::CellText(record, column, stateKelvin_)));
    }

    // The state column's cells and heading at the temperature.
    void SetStateKelvin(double kelvin)
    {
        stateKelvin_ = kelvin;
        for (int record = 1; record <= Rows; ++record)
            cells_[CellIndex(record - 1, StateColumn)] =
                ToQString(display::CellText(record, TableColumn::State, stateKelvin_));
        emit headerDataChanged(Qt::Horizontal, StateColumn, StateColumn);
        emit dataChanged(index(0, StateColumn), index(Rows - 1, StateColumn), {Qt::DisplayRole});
    }

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : Rows; }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : Columns; }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid())
            return {};
        if (role == Qt::DisplayRole)
            return cells_[CellIndex(index.row(), index.column())];
        if (role == Qt::AccessibleTextRole)
            return SpokenCell(index);
        if (role == Qt::TextAlignmentRole && display::IsNumericColumn(ColumnAt(index.column())))
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        if (orientation == Qt::Vertical)
            return section + 1;
        return section >= 0 && section < Columns
                   ? ToQString(display::ColumnHeading(ColumnAt(section), stateKelvin_))
                   : QVariant();
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

    static TableColumn ColumnAt(int column) { return display::AllTableColumns[static_cast<std::size_t>(column)]; }

private:
    static std::size_t CellIndex(int row, int column)
    {
        return (static_cast<std::size_t>(row) * Columns) + static_cast<std::size_t>(column);
    }

    // What a screen reader reads for a cell, whichever cell of a row it
    // comes to first: the element, the column's heading and the text
    // shown ("Iron, Melting point (K): 1809"); the name alone in the Name
    // column ("Name: Iron").
    QString SpokenCell(const QModelIndex& index) const
    {
        const TableColumn column = ColumnAt(index.column());
        QString shown = headerData(index.column(), Qt::Horizontal, Qt::DisplayRole).toString() +
                        QStringLiteral(": ") + cells_[CellIndex(index.row(), index.column())];
        const std::optional<catalogue::ElementNumber> element = catalogue::ElementNumber::Of(index.row() + 1);
        if (column == TableColumn::Name || !element)
            return shown;
        return ToQString(display::ElementName(*element)) + QStringLiteral(", ") + shown;
    }

    double stateKelvin_ = display::StartKelvin;
    std::vector<QString> cells_;
};

// The rows the filter keeps, in the order of the sorted column. Qt sorts in
// descending order by reversing lessThan, which would put "-" first and
// ties in descending record order; so the rank of each record in the order
// is worked out once per sort, and lessThan compares ranks the way round
// that leaves the rows in rank order after Qt's reversal.
class ElementRows : public QSortFilterProxyModel {
public:
    explicit ElementRows(QObject* parent) : QSortFilterProxyModel(parent) { rank_.fill(0); }

    void SetFilter(const QString& text)
    {
        filter_ = text.toStdString();
        invalidateRowsFilter();
    }

    // The states at the temperature: the rows of a state the filter names,
    // and their order when sorted by the state column.
    void SetStateKelvin(double kelvin)
    {
        stateKelvin_ = kelvin;
        if (sortColumn() == StateColumn)
            Rank(StateColumn);
        invalidate();
    }

    void sort(int column, Qt::SortOrder order) override
    {
        if (column >= 0 && column < Columns) {
            descending_ = order == Qt::DescendingOrder;
            Rank(column);
        }
        QSortFilterProxyModel::sort(column, order);
    }

    // The record of the row as shown.
    int RecordAt(int row) const { return mapToSource(index(row, 0)).row() + 1; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& /*sourceParent*/) const override
    {
        return display::KeepsRow(sourceRow + 1, filter_, stateKelvin_);
    }

    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override
    {
        const int l = rank_[static_cast<std::size_t>(left.row())];
        const int r = rank_[static_cast<std::size_t>(right.row())];
        return descending_ ? l > r : l < r;
    }

private:
    void Rank(int column)
    {
        const std::vector<int> sorted =
            display::SortedRecords(ElementModel::ColumnAt(column), !descending_, stateKelvin_);
        for (std::size_t rank = 0; rank < sorted.size(); ++rank)
            rank_[static_cast<std::size_t>(sorted[rank] - 1)] = static_cast<int>(rank);
    }

    std::string filter_;
    double stateKelvin_ = display::StartKelvin;
    std::array<int, Rows> rank_{};
    bool descending_ = false;
};

namespace {

// A table that reports its current cell to assistive technology only while
// it has the focus. QTableView reports each change of the current cell as a
// focus event even while its window is hidden, and a screen reader follows
// it there away from the control the user is on: the rows that follow the
// chart's selection would pull the reader into this window at every click.
// Taking the focus, the table reports its current cell.
class QuietTable : public QTableView {
public:
    using QTableView::QTableView;

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override
    {
        if (hasFocus())
            QTableView::currentChanged(current, previous);
        else
            QAbstractItemView::currentChanged(current, previous); // NOLINT(bugprone-parent-virtual-call)
    }

    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override
    {
        if (hasFocus())
            QTableView::selectionChanged(selected, deselected);
        else
            QAbstractItemView::selectionChanged(selected, deselected); // NOLINT(bugprone-parent-virtual-call)
    }

    void focusInEvent(QFocusEvent* event) override
    {
        QTableView::focusInEvent(event);
        if (QAccessible::isActive() && currentIndex().isValid())
            QTableView::currentChanged(currentIndex(), currentIndex());
    }
};

} // namespace

DataWindow::DataWindow(const ChartLink& link, Select select)
    : ChartWindow(link, WindowId::Data, "DataWindow", QStringLiteral("Karvelo Data"), Qt::WindowMinMaxButtonsHint),
      select_(link.Guarded(std::move(select)))
{
    Build();
}

// Narrower than its start, where that lets it open beside the chart rather
// than over it; the table scrolls.
QSize DataWindow::OpeningSize(const QRect& screen, const QRect& main)
{
    const QSize frameExtra = main.size() - Link().Main().size();
    const int room = std::max(screen.right() - main.right(), main.left() - screen.left()) - frameExtra.width();
    const int width = room < StartWidth && room >= NarrowestBeside ? room : StartWidth;
    return {width, StartHeight};
}

void DataWindow::SetStateKelvin(double kelvin)
{
    if (kelvin == stateKelvin_)
        return;
    stateKelvin_ = kelvin;
    {
        const QScopedValueRollback quiet(following_, true);
        model_->SetStateKelvin(kelvin);
        rows_->SetStateKelvin(kelvin);
    }
    sortBy_->setItemText(StateColumn, ToQString(display::ColumnHeading(TableColumn::State, kelvin)));
    table_->resizeColumnToContents(StateColumn);
    ShowSelectedRow();
}

void DataWindow::SetSelected(std::optional<catalogue::ElementNumber> element)
{
    selected_ = element;
    plot_->SetSelected(element);
    ShowSelectedRow();
}

std::vector<int> DataWindow::RowsShown() const
{
    std::vector<int> records;
    records.reserve(static_cast<std::size_t>(rows_->rowCount()));
    for (int row = 0; row < rows_->rowCount(); ++row) records.push_back(rows_->RecordAt(row));
    return records;
}

void DataWindow::Build()
{
    filter_ = new QLineEdit(this);
    filter_->setObjectName(QStringLiteral("Filter"));
    filter_->setAccessibleName(QStringLiteral("Filter"));
    filter_->setClearButtonEnabled(true);

    sortBy_ = new QComboBox(this);
    sortBy_->setObjectName(QStringLiteral("SortBy"));
    for (const TableColumn column : display::AllTableColumns)
        sortBy_->addItem(ToQString(display::ColumnHeading(column)));
    descending_ = new QCheckBox(QStringLiteral("Descending"), this);
    descending_->setObjectName(QStringLiteral("Descending"));

    model_ = new ElementModel(this);
    rows_ = new ElementRows(this);
    rows_->setSourceModel(model_);

    table_ = new QuietTable(this);
    table_->setObjectName(QStringLiteral("Table"));
    table_->setAccessibleName(QStringLiteral("Elements"));
    table_->setModel(rows_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setTabKeyNavigation(false);
    auto* headings = new TableHeadings(*table_);
    table_->verticalHeader()->hide();
    // Cells are one line: laid out once, not measured again for wrapping.
    table_->setWordWrap(false);
    // One line of text a row, as a list shows it.
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    const auto* const configuration =
        std::find(display::AllTableColumns.begin(), display::AllTableColumns.end(), TableColumn::Configuration);
    table_->setItemDelegateForColumn(static_cast<int>(configuration - display::AllTableColumns.begin()),
                                     new RaisedCountsDelegate(table_));
    QHeaderView* header = table_->horizontalHeader();
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    // Qt's header starts at descending; the table starts in the order
    // of the atomic numbers.
    header->setSortIndicator(0, Qt::AscendingOrder);
    table_->setSortingEnabled(true);
    table_->resizeColumnsToContents();
    headings->KeepWidths();

    auto* plotChoice = new QComboBox(this);
    plotChoice->setObjectName(QStringLiteral("PlotProperty"));
    for (const display::Property property : display::AllProperties)
        plotChoice->addItem(ToQString(display::FactsOf(property).Name));
    plot_ = new PlotView(this);
    plot_->setObjectName(QStringLiteral("Plot"));
    for (std::size_t i = 0; i < display::AllProperties.size(); ++i)
        if (display::AllProperties[i] == plot_->Property())
            plotChoice->setCurrentIndex(static_cast<int>(i));
    // The window's own commands, each a button too.
    AddCommand(Command::Copy, [this] { CopyRows(); });
    const auto button = [this](Command command, const char* name, std::function<void()> run) {
        QAction* action = AddCommand(command, std::move(run));
        auto* pushed = new QPushButton(action->text(), this);
        pushed->setObjectName(QString::fromLatin1(name));
        connect(pushed, &QPushButton::clicked, action, &QAction::trigger);
        return pushed;
    };
    QPushButton* savePlot = button(Command::SavePlot, "SavePlot", [this] { SavePlotAs(*this, *plot_); });
    QWidget* buttons = ButtonRow({button(Command::SaveRows, "SaveTable", [this] { SaveRows(); }),
                                  button(Command::PrintSheet, "PrintTable", [this] { PrintRows(); })});

    auto* controls = new QHBoxLayout;
    controls->addWidget(BuddyLabel(QStringLiteral("Filter"), *filter_));
    controls->addWidget(filter_, 1);
    controls->addSpacing(12);
    controls->addWidget(BuddyLabel(QStringLiteral("Sort by"), *sortBy_));
    controls->addWidget(sortBy_);
    controls->addWidget(descending_);
    controls->addStretch(1);

    auto* plotArea = new QWidget(this);
    plotArea->setObjectName(QStringLiteral("PlotArea"));
    auto* plotControls = new QHBoxLayout;
    plotControls->addWidget(BuddyLabel(QStringLiteral("Plot"), *plotChoice, plotArea));
    plotControls->addWidget(plotChoice);
    plotControls->addStretch(1);
    plotControls->addWidget(savePlot);
    auto* plotLayout = new QVBoxLayout(plotArea);
    plotLayout->setContentsMargins(0, 0, 0, 0);
    plotLayout->addLayout(plotControls);
    plotLayout->addWidget(plot_, 1);

    auto* split = new QSplitter(Qt::Vertical, this);
    split->setObjectName(QStringLiteral("TableAndPlot"));
    split->setChildrenCollapsible(false);
    split->addWidget(table_);
    split->addWidget(plotArea);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(controls);
    layout->addWidget(split, 1);
    layout->addWidget(buttons);

    connect(filter_, &QLineEdit::textChanged, this, [this](const QString& text) {
        {
            const QScopedValueRollback quiet(following_, true);
            rows_->SetFilter(text);
        }
        ShowSelectedRow();
        filterSettle_.start();
    });
    // What the filter left is said once typing pauses, as a glance at the
    // table tells it: "2 rows: Iron, Fermium".
    filterSettle_.setSingleShot(true);
    filterSettle_.setInterval(FilterSettleMilliseconds);
    connect(&filterSettle_, &QTimer::timeout, this, [this] {
        if (!filter_->hasFocus() || !runtime::AssistiveTechnologyListens())
            return;
        std::vector<catalogue::ElementNumber> rows;
        for (const int record : RowsShown())
            if (const auto element = catalogue::ElementNumber::Of(record))
                rows.push_back(*element);
        runtime::Announce(*this, display::RowsWords(rows));
    });
    connect(header, &QHeaderView::sortIndicatorChanged, this, [this](int column, Qt::SortOrder order) {
        const QSignalBlocker quietColumn(sortBy_);
        const QSignalBlocker quietOrder(descending_);
        sortBy_->setCurrentIndex(column);
        descending_->setChecked(order == Qt::DescendingOrder);
        ScrollToSelected();
    });
    const auto sortAsChosen = [this] {
        table_->sortByColumn(sortBy_->currentIndex(),
                             descending_->isChecked() ? Qt::DescendingOrder : Qt::AscendingOrder);
    };
    connect(sortBy_, &QComboBox::currentIndexChanged, this, sortAsChosen);
    connect(descending_, &QCheckBox::toggled, this, sortAsChosen);
    connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (following_)
            return;
        const QModelIndexList chosen = table_->selectionModel()->selectedRows();
        if (!chosen.isEmpty())
            if (const auto element = catalogue::ElementNumber::Of(rows_->RecordAt(chosen.front().row())))
                select_(*element);
    });
    connect(plotChoice, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0 && index < static_cast<int>(display::AllProperties.size()))
            plot_->SetProperty(display::AllProperties[static_cast<std::size_t>(index)]);
    });
    plot_->OnPointClicked([this](catalogue::ElementNumber element) { select_(element); });
}

// Selects the selected element's row, or nothing when the filter hides
// it, without telling the chart.
void DataWindow::ShowSelectedRow()
{
    const QScopedValueRollback quiet(following_, true);
    const QModelIndex row =
        selected_ ? rows_->mapFromSource(rows_->sourceModel()->index(selected_->Value() - 1, 0)) : QModelIndex();
    if (!row.isValid()) {
        table_->selectionModel()->clearSelection();
        return;
    }
    // A row chosen in the table keeps the column the keys are in.
    if (!table_->selectionModel()->isRowSelected(row.row()))
        table_->selectionModel()->setCurrentIndex(row,
                                                  QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    table_->scrollTo(row);
}

void DataWindow::ScrollToSelected()
{
    const QModelIndexList chosen = table_->selectionModel()->selectedRows();
    if (!chosen.isEmpty())
        table_->scrollTo(chosen.front());
}

// The selected row as text and as an HTML table; with none selected the
// clipboard keeps what it has.
void DataWindow::CopyRows()
{
    std::vector<int> records;
    for (const QModelIndex& row : table_->selectionModel()->selectedRows())
        records.push_back(rows_->RecordAt(row.row()));
    if (const std::optional<catalogue::ElementNumber> element =
            records.empty() ? std::nullopt : catalogue::ElementNumber::Of(records.front()))
        CopyElement(*this, *element, display::RowsAsText(records, stateKelvin_),
                    display::RowsAsHtml(records, stateKelvin_));
}

// The rows as shown, as a CSV table or a PDF property sheet.
void DataWindow::SaveRows()
{
    const std::vector<int> records = RowsShown();
    SaveAs(*this, {.Title = QStringLiteral("Save As"),
                   .SuggestedName = QString::fromLatin1(SuggestedName),
                   .Types = display::TableFileTypes,
                   .Noun = QStringLiteral("table"),
                   .Write = [this, &records](QIODevice& out, display::FileFormat format, QString& /*reason*/) {
                       if (format == display::FileFormat::Pdf)
                           return WritePropertySheet(out, records, stateKelvin_);
                       const std::string csv = display::RowsAsCsv(records, stateKelvin_);
                       return out.write(csv.data(), static_cast<qint64>(csv.size())) ==
                              static_cast<qint64>(csv.size());
                   }});
}

void DataWindow::PrintRows() { PrintPropertySheet(*this, RowsShown(), stateKelvin_); }

} // namespace karvelo::windows
