// SPDX-License-Identifier: MIT
// The Data window: how it opens and hides, the table's rows, filter and
// sorting, the selection shared with the chart both ways, and copying a row.

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTableView>

#include "ElementTable.h"
#include "PlotView.h"
#include "Utf8.h"

#include "ChartFixture.h"

using karvelo::tests::StartedChart;
using karvelo::tests::WaitActive;
using karvelo::tests::WaitFor;

namespace {

constexpr int NameColumn = 2;

QDialog* WindowOf(QWidget& owner, const char* name)
{
    return owner.findChild<QDialog*>(name, Qt::FindDirectChildrenOnly);
}

template <typename Widget> Widget& Child(QDialog& window, const char* name)
{
    auto* widget = window.findChild<Widget*>(name);
    if (widget == nullptr)
        qFatal("the Data window has no %s", name);
    return *widget;
}

// Opens the Data window with Ctrl+D from the focused control of the active
// window.
QDialog& OpenWithCtrlD(StartedChart& chart)
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::ControlModifier);
    QDialog* window = WindowOf(chart.Main(), "DataWindow");
    if (window == nullptr || !WaitActive(*window))
        qFatal("Ctrl+D opened no Data window");
    return *window;
}

QTableView& Table(QDialog& window) { return Child<QTableView>(window, "Table"); }

QString Cell(QTableView& table, int row, int column)
{
    return table.model()->index(row, column).data().toString();
}

// The names in the table's rows, top to bottom.
QStringList Names(QTableView& table)
{
    QStringList names;
    for (int row = 0; row < table.model()->rowCount(); ++row) names << Cell(table, row, NameColumn);
    return names;
}

// The names in the selected rows.
QStringList SelectedNames(QTableView& table)
{
    QStringList names;
    for (const QModelIndex& row : table.selectionModel()->selectedRows(NameColumn)) names << row.data().toString();
    return names;
}

void TypeFilter(QDialog& window, const QString& text)
{
    auto& filter = Child<QLineEdit>(window, "Filter");
    filter.setFocus();
    filter.selectAll();
    QTest::keyClicks(&filter, text);
}

} // namespace

class DataTest : public QObject {
    Q_OBJECT

private slots:
    // Ctrl+D opens one window with every element under the eleven headings;
    // Ctrl+D in the View window, and again in the main window, brings the
    // same one forward, and F2 in it opens the View window.
    void ctrlDOpensOneWindow()
    {
        StartedChart chart;
        QVERIFY(WaitActive(chart.Main()));
        QDialog& window = OpenWithCtrlD(chart);
        QCOMPARE(window.windowTitle(), QStringLiteral("Karvelo Data"));
        QVERIFY(!window.isModal());
        QTableView& table = Table(window);
        QCOMPARE(table.model()->rowCount(), 118);
        QCOMPARE(table.model()->columnCount(), 11);
        QStringList headings;
        for (int column = 0; column < table.model()->columnCount(); ++column)
            headings << table.model()->headerData(column, Qt::Horizontal).toString();
        QCOMPARE(headings, QStringList({"Number", "Symbol", "Name", "Atomic weight", "Melting point (K)",
                                        "Boiling point (K)", "Melting point (\u00B0C)", "Boiling point (\u00B0C)",
                                        "Density", "Valence", "Electron configuration"}));
        QCOMPARE(Names(table).front(), QStringLiteral("Hydrogen"));
        QCOMPARE(Names(table).back(), QStringLiteral("Ununoctium"));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        QDialog* view = WindowOf(chart.Main(), "ViewWindow");
        QVERIFY(view != nullptr);
        QVERIFY(WaitActive(*view));
        view->findChild<QLineEdit*>("Temperature")->setFocus();
        QCOMPARE(&OpenWithCtrlD(chart), &window);
        chart.Main().activateWindow();
        QVERIFY(WaitActive(chart.Main()));
        QCOMPARE(&OpenWithCtrlD(chart), &window);
        QCOMPARE(chart.Main().findChildren<QDialog*>("DataWindow").size(), 1);
    }

    void filter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("symbol or name") << "fe" << QStringList({"Iron", "Fermium"});
        QTest::newRow("blanks and case") << " FE " << QStringList({"Iron", "Fermium"});
        QTest::newRow("number") << "79" << QStringList({"Gold"});
        QTest::newRow("nothing") << "xyz" << QStringList();
    }

    // The rows the filter keeps, in the table's order; emptied, every row
    // comes back.
    void filter()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, names);
        StartedChart chart;
        QVERIFY(WaitActive(chart.Main()));
        QDialog& window = OpenWithCtrlD(chart);
        TypeFilter(window, text);
        QCOMPARE(Names(Table(window)), names);
        Child<QLineEdit>(window, "Filter").clear();
        QCOMPARE(Table(window).model()->rowCount(), 118);
    }

    void sorting_data()
    {
        QTest::addColumn<bool>("byHeader");
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("descending");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        // A value of "-" is last in both orders, and rows of equal values
        // keep the order of their numbers: Ununoctium is the last of them.
        QTest::newRow("header, ascending") << true << 4 << false << "Helium"
                                           << "Ununoctium";
        QTest::newRow("header, descending") << true << 4 << true << "Carbon"
                                            << "Ununoctium";
        QTest::newRow("Sort by, ascending") << false << 8 << false << "Hydrogen"
                                            << "Ununoctium";
        QTest::newRow("Sort by, descending") << false << 8 << true << "Iridium"
                                             << "Ununoctium";
    }

    // A numeric column sorted by a click on its header (a second click turns
    // the order round) or by the Sort by controls, which follow each other.
    void sorting()
    {
        QFETCH(bool, byHeader);
        QFETCH(int, column);
        QFETCH(bool, descending);
        QFETCH(QString, first);
        QFETCH(QString, last);
        StartedChart chart;
        QVERIFY(WaitActive(chart.Main()));
        QDialog& window = OpenWithCtrlD(chart);
        QTableView& table = Table(window);
        QHeaderView& header = *table.horizontalHeader();
        auto& sortBy = Child<QComboBox>(window, "SortBy");
        auto& order = Child<QCheckBox>(window, "Descending");
        if (byHeader) {
            const QPoint at(header.sectionViewportPosition(column) + header.sectionSize(column) / 2,
                            header.height() / 2);
            QTest::mouseClick(header.viewport(), Qt::LeftButton, {}, at);
            if (descending)
                QTest::mouseClick(header.viewport(), Qt::LeftButton, {}, at);
            QCOMPARE(sortBy.currentIndex(), column);
            QCOMPARE(order.isChecked(), descending);
        } else {
            sortBy.setFocus();
            sortBy.setCurrentIndex(column);
            if (descending)
                QTest::keyClick(&order, Qt::Key_Space);
            QCOMPARE(header.sortIndicatorSection(), column);
            QCOMPARE(header.sortIndicatorOrder(), descending ? Qt::DescendingOrder : Qt::AscendingOrder);
        }
        const QStringList names = Names(table);
        QCOMPARE(names.front(), first);
        QCOMPARE(names.back(), last);
        QCOMPARE(Cell(table, 117, column), QStringLiteral("-"));
    }

    void choosingARowSelectsItsElement_data()
    {
        QTest::addColumn<bool>("byKeys");
        QTest::newRow("mouse") << false;
        QTest::newRow("keys") << true;
    }

    // A row chosen with the mouse or the keys fills the Properties frame as
    // a click on the element's button does, and the Data window keeps the
    // keyboard.
    void choosingARowSelectsItsElement()
    {
        QFETCH(bool, byKeys);
        StartedChart chart;
        QVERIFY(WaitActive(chart.Main()));
        QDialog& window = OpenWithCtrlD(chart);
        QTableView& table = Table(window);
        TypeFilter(window, "fe");
        if (byKeys) {
            table.setFocus();
            QTest::keyClick(&table, Qt::Key_Down);
            QTest::keyClick(&table, Qt::Key_Up);
        } else {
            const QRect cell = table.visualRect(table.model()->index(0, NameColumn));
            QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, cell.center());
        }
        QCOMPARE(SelectedNames(table), QStringList({"Iron"}));
        QCOMPARE(chart.LabelText("Label10"), QStringLiteral("Iron"));
        QCOMPARE(QApplication::activeWindow(), &window);
    }

    // An element selected in the chart selects its row, or no row while the
    // filter hides it.
    void theChartsSelectionSelectsItsRow()
    {
        StartedChart chart;
        QVERIFY(WaitActive(chart.Main()));
        QDialog& window = OpenWithCtrlD(chart);
        QTableView& table = Table(window);
        QTest::mouseClick(&chart.Button("Command80"), Qt::LeftButton);
        QCOMPARE(chart.LabelText("Label10"), QStringLiteral("Mercury"));
        QCOMPARE(SelectedNames(table), QStringList({"Mercury"}));
        TypeFilter(window, "fe");
        QCOMPARE(SelectedNames(table), QStringList());
        QTest::mouseClick(&chart.Button("Command26"), Qt::LeftButton);
        QCOMPARE(SelectedNames(table), QStringList({"Iron"}));
        Child<QLineEdit>(window, "Filter").clear();
        QCOMPARE(SelectedNames(table), QStringList({"Iron"}));
        QCOMPARE(chart.LabelText("Label10"), QStringLiteral("Iron"));
    }

    // A click on a point selects its element as a row does; the Plot
    // control chooses the property.
    void clickingAPointSelectsItsElement()
    {
        StartedChart chart;
        QVERIFY(WaitActive(chart.Main()));
        QDialog& window = OpenWithCtrlD(chart);
        auto& plot = Child<karvelo::windows::PlotView>(window, "Plot");
        Child<QComboBox>(window, "PlotProperty").setCurrentIndex(1);
        QCOMPARE(plot.Property(), karvelo::display::Property::Density);
        const std::optional<QPointF> iron = plot.PointOf(26);
        QVERIFY(iron.has_value());
        QTest::mouseClick(&plot, Qt::LeftButton, {}, iron->toPoint());
        QCOMPARE(chart.LabelText("Label10"), QStringLiteral("Iron"));
        QCOMPARE(SelectedNames(Table(window)), QStringList({"Iron"}));
    }

    // Ctrl+C in the table copies the selected row, with the headings, as
    // text and as an HTML table.
    void ctrlCCopiesTheSelectedRow()
    {
        StartedChart chart;
        QVERIFY(WaitActive(chart.Main()));
        QTest::mouseClick(&chart.Button("Command26"), Qt::LeftButton);
        QDialog& window = OpenWithCtrlD(chart);
        QTableView& table = Table(window);
        table.setFocus();
        QApplication::clipboard()->setText("before");
        QTest::keyClick(&table, Qt::Key_C, Qt::ControlModifier);
        const std::vector<int> iron{26};
        QCOMPARE(QApplication::clipboard()->text(),
                 karvelo::runtime::ToQString(karvelo::display::RowsAsText(iron)));
        QVERIFY(QApplication::clipboard()->text().contains(QStringLiteral("\tIron\t")));
        QVERIFY(QApplication::clipboard()->mimeData()->hasHtml());
    }

    void hidingHandsActivationBack_data()
    {
        QTest::addColumn<bool>("byEscape");
        QTest::newRow("Escape") << true;
        QTest::newRow("Close") << false;
    }

    void hidingHandsActivationBack()
    {
        QFETCH(bool, byEscape);
        StartedChart chart;
        QVERIFY(WaitActive(chart.Main()));
        QDialog& window = OpenWithCtrlD(chart);
        TypeFilter(window, "fe");
        if (byEscape)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        else
            window.findChild<QPushButton*>("Close")->click();
        QVERIFY(WaitFor([&] { return !window.isVisible(); }));
        QVERIFY(WaitActive(chart.Main()));
    }
};

KARVELO_TEST_MAIN(DataTest)
#include "tst_data.moc"
