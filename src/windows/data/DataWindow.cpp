// SPDX-License-Identifier: MIT
#include "DataWindow.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QShortcut>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <string>

#include "ChartDialog.h"
#include "ChartFont.h"
#include "ChartOutput.h"
#include "ElementCatalog.h"
#include "ElementTable.h"
#include "FormRuntime.h"
#include "KeyList.h"
#include "MainWindow.h"
#include "PlotView.h"
#include "PropertySheet.h"
#include "Utf8.h"
#include "ViewPlace.h"
#include "WindowHooks.h"

namespace karvelo::windows {

namespace {

using display::TableColumn;
using runtime::ToQString;

constexpr char WindowName[] = "DataWindow";
constexpr char MessageTitle[] = "Karvelo";
constexpr char SuggestedName[] = "karvelo-data.csv";
constexpr int Rows = catalogue::ElementCount;
constexpr int Columns = static_cast<int>(display::TableColumnCount);
// The window's size when it first opens, at most; the screen may give less.
constexpr int StartWidth = 1100;
constexpr int StartHeight = 720;
// The narrowest the window opens at so as to stand beside the chart.
constexpr int NarrowestBeside = 480;

// The names of the plot's properties, in the order of AllPlotProperties.
constexpr std::array<const char*, display::AllPlotProperties.size()> PlotNames{"Atomic weight", "Density",
                                                                               "Melting point", "Boiling point"};

// The files the rows are saved as, in the order the save dialog offers them.
enum class TableFormat { Csv, Pdf };
struct TableFileType {
    TableFormat Format;
    const char* Filter;
    const char* Suffix;
};
constexpr std::array<TableFileType, 2> TableFileTypes{{
    {TableFormat::Csv, "CSV table (*.csv)", ".csv"},
    {TableFormat::Pdf, "PDF property sheet (*.pdf)", ".pdf"},
}};

// The row of each element, row i holding record i + 1; the texts are read
// once.
class ElementModel : public QAbstractTableModel {
public:
    explicit ElementModel(QObject* parent) : QAbstractTableModel(parent)
    {
        cells_.reserve(static_cast<std::size_t>(Rows) * Columns);
        for (int record = 1; record <= Rows; ++record)
            for (const TableColumn column : display::AllTableColumns)
                cells_.push_back(ToQString(display::CellText(record, column)));
    }

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : Rows; }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : Columns; }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid())
            return {};
        if (role == Qt::DisplayRole)
            return cells_[(static_cast<std::size_t>(index.row()) * Columns) +
                          static_cast<std::size_t>(index.column())];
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
        return section >= 0 && section < Columns ? ToQString(display::ColumnHeading(ColumnAt(section)))
                                                 : QVariant();
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

    static TableColumn ColumnAt(int column) { return display::AllTableColumns[static_cast<std::size_t>(column)]; }

private:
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

    void sort(int column, Qt::SortOrder order) override
    {
        if (column >= 0 && column < Columns) {
            descending_ = order == Qt::DescendingOrder;
            const std::vector<int> sorted = display::SortedRecords(ElementModel::ColumnAt(column), !descending_);
            for (std::size_t rank = 0; rank < sorted.size(); ++rank)
                rank_[static_cast<std::size_t>(sorted[rank] - 1)] = static_cast<int>(rank);
        }
        QSortFilterProxyModel::sort(column, order);
    }

    // The record of the row as shown.
    int RecordAt(int row) const { return mapToSource(index(row, 0)).row() + 1; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& /*sourceParent*/) const override
    {
        return display::KeepsRow(sourceRow + 1, filter_);
    }

    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override
    {
        const int l = rank_[static_cast<std::size_t>(left.row())];
        const int r = rank_[static_cast<std::size_t>(right.row())];
        return descending_ ? l > r : l < r;
    }

private:
    std::string filter_;
    std::array<int, Rows> rank_{};
    bool descending_ = false;
};

QLabel* BuddyLabel(const char* text, QWidget& buddy, QWidget* parent)
{
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setObjectName(buddy.objectName() + QStringLiteral("Label"));
    label->setBuddy(&buddy);
    return label;
}

// The format and file a name typed under one of the filters comes to: a
// name ending in ".csv" or ".pdf" (in any case) is saved so; any other name
// gets the filter's suffix.
std::pair<TableFormat, QString> ChosenTableFile(const QString& typed, const QString& filter)
{
    for (const TableFileType& type : TableFileTypes)
        if (typed.endsWith(QLatin1String(type.Suffix), Qt::CaseInsensitive))
            return {type.Format, typed};
    for (const TableFileType& type : TableFileTypes)
        if (filter == QLatin1String(type.Filter))
            return {type.Format, typed + QLatin1String(type.Suffix)};
    return {TableFileTypes.front().Format, typed + QLatin1String(TableFileTypes.front().Suffix)};
}

} // namespace

class DataWindow::Dialog : public QDialog {
public:
    Dialog(QWidget& owner, Hooks hooks)
        : QDialog(&owner, ChartDialogFlags | Qt::WindowMinMaxButtonsHint), owner_(owner), hooks_(std::move(hooks))
    {
        DressAsChartDialog(*this, owner_, WindowName, QStringLiteral("Karvelo Data"));
        Build();
    }

    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;
    Dialog(Dialog&&) = delete;
    Dialog& operator=(Dialog&&) = delete;
    ~Dialog() override = default;

    void OpenBeside()
    {
        if (!placed_) {
            const QScreen* screen = owner_.screen();
            const QRect available = screen ? screen->availableGeometry() : owner_.frameGeometry();
            const QSize frameExtra = owner_.frameGeometry().size() - owner_.size();
            // Narrower than its start, where that lets it open beside the
            // chart rather than over it; the table scrolls.
            const QRect chart = owner_.frameGeometry();
            const int room =
                std::max(available.right() - chart.right(), chart.left() - available.left()) - frameExtra.width();
            const int width = room < StartWidth && room >= NarrowestBeside ? room : StartWidth;
            resize(QSize(width, StartHeight).boundedTo(available.size() - frameExtra));
            move(PlaceBeside(owner_.frameGeometry(), size() + frameExtra, available));
            placed_ = true;
        }
        show();
        raise();
        activateWindow();
    }

    void SetSelected(int element)
    {
        selected_ = element;
        plot_->SetSelected(element);
        ShowSelectedRow();
    }

    std::vector<int> RowsShown() const
    {
        std::vector<int> records;
        records.reserve(static_cast<std::size_t>(rows_->rowCount()));
        for (int row = 0; row < rows_->rowCount(); ++row) records.push_back(rows_->RecordAt(row));
        return records;
    }

private:
    void Build()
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

        auto* model = new ElementModel(this);
        rows_ = new ElementRows(this);
        rows_->setSourceModel(model);

        table_ = new QTableView(this);
        table_->setObjectName(QStringLiteral("Table"));
        table_->setAccessibleName(QStringLiteral("Elements"));
        table_->setModel(rows_);
        table_->setSelectionBehavior(QAbstractItemView::SelectRows);
        table_->setSelectionMode(QAbstractItemView::SingleSelection);
        table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table_->setTabKeyNavigation(false);
        table_->verticalHeader()->hide();
        // Cells are one line: laid out once, not measured again for wrapping.
        table_->setWordWrap(false);
        // One line of text a row, as a list shows it.
        table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
        QHeaderView* header = table_->horizontalHeader();
        header->setSectionsClickable(true);
        header->setSortIndicatorShown(true);
        // Qt's header starts at descending; the table starts in the order
        // of the atomic numbers.
        header->setSortIndicator(0, Qt::AscendingOrder);
        table_->setSortingEnabled(true);
        table_->resizeColumnsToContents();

        auto* plotChoice = new QComboBox(this);
        plotChoice->setObjectName(QStringLiteral("PlotProperty"));
        for (const char* name : PlotNames) plotChoice->addItem(QString::fromUtf8(name));
        plot_ = new PlotView(this);
        plot_->setObjectName(QStringLiteral("Plot"));
        for (std::size_t i = 0; i < display::AllPlotProperties.size(); ++i)
            if (display::AllPlotProperties[i] == plot_->Property())
                plotChoice->setCurrentIndex(static_cast<int>(i));
        auto* savePlot = new QPushButton(QStringLiteral("Save Plot As\u2026"), this);
        savePlot->setObjectName(QStringLiteral("SavePlot"));
        savePlot->setAutoDefault(false);

        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
        buttons->setObjectName(QStringLiteral("Buttons"));
        buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("Close"));
        auto* save = buttons->addButton(QStringLiteral("Save As\u2026"), QDialogButtonBox::ActionRole);
        save->setObjectName(QStringLiteral("SaveTable"));
        auto* print = buttons->addButton(QStringLiteral("Print\u2026"), QDialogButtonBox::ActionRole);
        print->setObjectName(QStringLiteral("PrintTable"));
        // Return in the Filter field enters the text, and never closes the
        // window.
        for (QAbstractButton* button : buttons->buttons())
            if (auto* push = qobject_cast<QPushButton*>(button))
                push->setAutoDefault(false);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

        auto* controls = new QHBoxLayout;
        controls->addWidget(BuddyLabel("Filter", *filter_, this));
        controls->addWidget(filter_, 1);
        controls->addSpacing(12);
        controls->addWidget(BuddyLabel("Sort by", *sortBy_, this));
        controls->addWidget(sortBy_);
        controls->addWidget(descending_);
        controls->addStretch(1);

        auto* plotArea = new QWidget(this);
        plotArea->setObjectName(QStringLiteral("PlotArea"));
        auto* plotControls = new QHBoxLayout;
        plotControls->addWidget(BuddyLabel("Plot", *plotChoice, plotArea));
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
                hooks_.Select(rows_->RecordAt(chosen.front().row()));
        });
        connect(plotChoice, &QComboBox::currentIndexChanged, this, [this](int index) {
            if (index >= 0 && index < static_cast<int>(display::AllPlotProperties.size()))
                plot_->SetProperty(display::AllPlotProperties[static_cast<std::size_t>(index)]);
        });
        plot_->OnPointClicked([this](int record) { hooks_.Select(record); });
        connect(savePlot, &QPushButton::clicked, this, [this] { SavePlotAs(*this, *plot_); });
        connect(save, &QPushButton::clicked, this, [this] { SaveRows(); });
        connect(print, &QPushButton::clicked, this, [this] { PrintRows(); });

        const auto shortcut = [this](const QList<QKeySequence>& keys, auto action) {
            auto* keysOf = new QShortcut(this);
            keysOf->setKeys(keys);
            connect(keysOf, &QShortcut::activated, this, action);
        };
        shortcut(QKeySequence::keyBindings(QKeySequence::Copy), [this] { CopyRows(); });
        shortcut(QKeySequence::keyBindings(QKeySequence::Save), [this] { SaveRows(); });
        shortcut(QKeySequence::keyBindings(QKeySequence::Print), [this] { PrintRows(); });
        shortcut(KeysOfCommand(display::MenuCommand::ShowViews), [this] { hooks_.OpenView(); });
    }

    // Selects the selected element's row, or nothing when the filter hides
    // it, without telling the chart.
    void ShowSelectedRow()
    {
        const QScopedValueRollback quiet(following_, true);
        const QModelIndex row =
            selected_ > 0 ? rows_->mapFromSource(rows_->sourceModel()->index(selected_ - 1, 0)) : QModelIndex();
        if (!row.isValid()) {
            table_->selectionModel()->clearSelection();
            return;
        }
        // A row chosen in the table keeps the column the keys are in.
        if (!table_->selectionModel()->isRowSelected(row.row()))
            table_->selectionModel()->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect |
                                                               QItemSelectionModel::Rows);
        table_->scrollTo(row);
    }

    void ScrollToSelected()
    {
        const QModelIndexList chosen = table_->selectionModel()->selectedRows();
        if (!chosen.isEmpty())
            table_->scrollTo(chosen.front());
    }

    // The selected row as text and as an HTML table; with none selected the
    // clipboard keeps what it has.
    void CopyRows()
    {
        std::vector<int> records;
        for (const QModelIndex& row : table_->selectionModel()->selectedRows())
            records.push_back(rows_->RecordAt(row.row()));
        if (!records.empty())
            runtime::SetClipboard(display::RowsAsText(records), display::RowsAsHtml(records));
    }

    void SaveRows()
    {
        QStringList filters;
        for (const TableFileType& type : TableFileTypes) filters << QString::fromLatin1(type.Filter);
        QString filter = filters.front();
        const QString typed = QFileDialog::getSaveFileName(this, QStringLiteral("Save As"),
                                                           InDocuments(QString::fromLatin1(SuggestedName)),
                                                           filters.join(QStringLiteral(";;")), &filter);
        if (typed.isEmpty())
            return;
        const auto [format, path] = ChosenTableFile(typed, filter);
        const bool sheet = format == TableFormat::Pdf;
        const std::vector<int> records = RowsShown();
        QString reason;
        const bool saved = SaveAtomically(
            path,
            [sheet, &records](QIODevice& out, QString& /*reason*/) {
                if (sheet)
                    return WritePropertySheet(out, records);
                const std::string csv = display::RowsAsCsv(records);
                return out.write(csv.data(), static_cast<qint64>(csv.size())) == static_cast<qint64>(csv.size());
            },
            reason);
        if (!saved)
            QMessageBox::warning(this, QString::fromLatin1(MessageTitle),
                                 QStringLiteral("The table could not be saved as \u201C%1\u201D: %2.")
                                     .arg(QDir::toNativeSeparators(path), reason));
    }

    void PrintRows() { PrintPropertySheet(*this, RowsShown()); }

    QWidget& owner_;
    Hooks hooks_;
    int selected_ = 0;
    bool placed_ = false;
    // Set while the table follows the chart, whose selection is then not
    // told back to it.
    bool following_ = false;
    QLineEdit* filter_ = nullptr;
    QComboBox* sortBy_ = nullptr;
    QCheckBox* descending_ = nullptr;
    ElementRows* rows_ = nullptr;
    QTableView* table_ = nullptr;
    PlotView* plot_ = nullptr;
};

DataWindow::DataWindow(QWidget& owner, Hooks hooks) : dialog_(std::make_unique<Dialog>(owner, std::move(hooks))) {}

DataWindow::~DataWindow() = default;

void DataWindow::Open() { dialog_->OpenBeside(); }

void DataWindow::SetSelected(int element) { dialog_->SetSelected(element); }

std::vector<int> DataWindow::RowsShown() const { return dialog_->RowsShown(); }

QWidget& DataWindow::Window() { return *dialog_; }

} // namespace karvelo::windows
