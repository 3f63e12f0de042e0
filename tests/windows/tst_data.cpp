// SPDX-License-Identifier: MIT
// The Data window: how it opens and hides, the table's rows, filter and
// sorting, the state column following the View window's temperature, the
// selection shared with the chart both ways, and copying a row.

#include <QAbstractItemModel>
#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSlider>
#include <QTableView>

#include "AccessibleFaces.h"
#include "ElementTable.h"
#include "PlotView.h"
#include "Utf8.h"

#include "ChartFixture.h"

using karvelo::tests::StartedChart;
using karvelo::tests::WaitActive;
using karvelo::tests::WaitFor;

namespace {

constexpr int NameColumn = 2;
constexpr int StateColumn = 11;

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

// Opens the View window with F2 from the focused control of the active
// window.
QDialog& OpenWithF2(StartedChart& chart)
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    QDialog* window = WindowOf(chart.Main(), "ViewWindow");
    if (window == nullptr || !WaitActive(*window))
        qFatal("F2 opened no View window");
    return *window;
}

QString StateHeading(QTableView& table)
{
    return table.model()->headerData(StateColumn, Qt::Horizontal).toString();
}

// The table's column of states, top to bottom.
QStringList States(QTableView& table)
{
    QStringList states;
    for (int row = 0; row < table.model()->rowCount(); ++row) states << Cell(table, row, StateColumn);
    return states;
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
    // Ctrl+D opens one window with every element under the twelve headings;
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
        QCOMPARE(table.model()->columnCount(), 12);
        QStringList headings;
        for (int column = 0; column < table.model()->columnCount(); ++column)
            headings << table.model()->headerData(column, Qt::Horizontal).toString();
        QCOMPARE(headings, QStringList({"Number", "Symbol", "Name", "Atomic weight", "Melting point (K)",
                                        "Boiling point (K)", "Melting point (\u00B0C)", "Boiling point (\u00B0C)",
                                        "Density", "Valence", "Electron configuration", "State at 298 K"}));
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
        QTest::newRow("a state at 298 K") << "Liquid" << QStringList({"Bromine", "Mercury"});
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

    // F2, Tab, 2000, Return, Ctrl+D, "liquid": the 37 liquids at 2000 K,
    // under the heading of that temperature.
    void theFilterListsTheLiquidsAtTheViewsTemperature()
    {
        StartedChart chart;
        QVERIFY(WaitActive(chart.Main()));
        QDialog& view = OpenWithF2(chart);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Temperature"));
        QTest::keyClicks(QApplication::focusWidget(), "2000");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(view.findChild<QSlider*>("TemperatureSlider")->value(), 2000);
        QDialog& window = OpenWithCtrlD(chart);
        QCOMPARE(QApplication::focusWidget(), &Child<QLineEdit>(window, "Filter"));
        QTest::keyClicks(QApplication::focusWidget(), "liquid");
        QTableView& table = Table(window);
        QCOMPARE(StateHeading(table), QStringLiteral("State at 2000 K"));
        QCOMPARE(table.model()->rowCount(), 37);
        QCOMPARE(States(table), QStringList(37, QStringLiteral("liquid")));
        QVERIFY(Names(table).contains(QStringLiteral("Iron")));
    }

    // The open window follows each new temperature: the heading, the Sort
    // by entry, the cells, the order sorted by the column and the rows a
    // state's word keeps; hiding the View window keeps its temperature.
    void theStateColumnFollowsTheTemperature()
    {
        StartedChart chart;
        QVERIFY(WaitActive(chart.Main()));
        QDialog& view = OpenWithF2(chart);
        QDialog& window = OpenWithCtrlD(chart);
        QTableView& table = Table(window);
        auto& sortBy = Child<QComboBox>(window, "SortBy");
        QCOMPARE(sortBy.itemText(StateColumn), QStringLiteral("State at 298 K"));
        sortBy.setCurrentIndex(StateColumn);
        QTest::keyClick(&Child<QCheckBox>(window, "Descending"), Qt::Key_Space);
        QCOMPARE(Names(table).mid(0, 3), QStringList({"Hydrogen", "Helium", "Nitrogen"}));
        QCOMPARE(States(table).count(QStringLiteral("gas")), 11);

        auto& slider = *view.findChild<QSlider*>("TemperatureSlider");
        slider.setValue(2000);
        QCOMPARE(StateHeading(table), QStringLiteral("State at 2000 K"));
        QCOMPARE(sortBy.itemText(StateColumn), QStringLiteral("State at 2000 K"));
        QCOMPARE(States(table).count(QStringLiteral("gas")), 38);
        QCOMPARE(States(table).count(QStringLiteral("liquid")), 37);
        // Descending: the gases, the liquids, the solids, then no state.
        QStringList expected =
            QStringList(38, "gas") + QStringList(37, "liquid") + QStringList(18, "solid") + QStringList(25, "-");
        QCOMPARE(States(table), expected);
        QCOMPARE(Names(table).front(), QStringLiteral("Hydrogen"));
        QCOMPARE(Cell(table, 117, StateColumn), QStringLiteral("-"));

        TypeFilter(window, "gas");
        QCOMPARE(table.model()->rowCount(), 38);
        slider.setValue(298);
        QCOMPARE(table.model()->rowCount(), 11);
        slider.setValue(2000);
        QCOMPARE(table.model()->rowCount(), 38);

        view.findChild<QPushButton*>("Close")->click();
        QVERIFY(WaitFor([&] { return !view.isVisible(); }));
        QCOMPARE(StateHeading(table), QStringLiteral("State at 2000 K"));
        QCOMPARE(table.model()->rowCount(), 38);
    }

    // A window opened after the temperature changed starts at it; the copy
    // says the state at it.
    void aNewWindowStartsAtTheChosenTemperature()
    {
        StartedChart chart;
        QVERIFY(WaitActive(chart.Main()));
        QDialog& view = OpenWithF2(chart);
        view.findChild<QSlider*>("TemperatureSlider")->setValue(1810);
        view.findChild<QPushButton*>("Close")->click();
        QVERIFY(WaitFor([&] { return !view.isVisible(); }));
        QVERIFY(WaitActive(chart.Main()));
        QTest::mouseClick(&chart.Button("Command26"), Qt::LeftButton);
        QDialog& window = OpenWithCtrlD(chart);
        QTableView& table = Table(window);
        QCOMPARE(StateHeading(table), QStringLiteral("State at 1810 K"));
        QCOMPARE(Cell(table, 25, StateColumn), QStringLiteral("liquid"));
        table.setFocus();
        QTest::keyClick(&table, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(),
                 karvelo::runtime::ToQString(karvelo::display::RowsAsText(std::vector<int>{26}, 1810)));
        QVERIFY(QApplication::clipboard()->text().contains(QStringLiteral("\tState at 1810 K\n")));
        QVERIFY(QApplication::clipboard()->text().endsWith(QStringLiteral("\tliquid\n")));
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

    // Tab reaches the plot from the Plot choice, at the selected element's
    // point; Right and Enter select the next element with a value in the
    // chart and its row, and the plot keeps the keyboard.
    void thePlotByKeyboard()
    {
        StartedChart chart;
        QVERIFY(WaitActive(chart.Main()));
        QTest::mouseClick(&chart.Button("Command26"), Qt::LeftButton);
        QDialog& window = OpenWithCtrlD(chart);
        auto& plot = Child<karvelo::windows::PlotView>(window, "Plot");
        Child<QComboBox>(window, "PlotProperty").setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), &plot);
        QCOMPARE(plot.MarkedPoint(), karvelo::catalogue::ElementNumber::Of(26));
        QTest::keyClick(&plot, Qt::Key_Right);
        QTest::keyClick(&plot, Qt::Key_Return);
        QCOMPARE(chart.LabelText("Label10"), QStringLiteral("Cobalt"));
        QCOMPARE(SelectedNames(Table(window)), QStringList({"Cobalt"}));
        QCOMPARE(QApplication::focusWidget(), &plot);
        QCOMPARE(QApplication::activeWindow(), &window);
        QTest::keyClick(&plot, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("SavePlot"));
    }

    void cellsAreReadWithTheirElement_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("spoken");
        // clang-format off
        QTest::newRow("melting point") << "fe" << 4 << "1809" << "Iron, Melting point (K): 1809";
        QTest::newRow("number") << "fe" << 0 << "26" << "Iron, Number: 26";
        QTest::newRow("the name alone") << "fe" << NameColumn << "Iron" << "Name: Iron";
        QTest::newRow("an estimate") << "at" << 5 << "610.0~" << "Astatine, Boiling point (K): 610.0~";
        QTest::newRow("no value") << "es" << 8 << "-" << "Einsteinium, Density: -";
        QTest::newRow("element without a name") << "113" << 1 << "-" << "Element 113, Symbol: -";
        QTest::newRow("configuration") << "h" << 10 << "1s\u00B9" << "Hydrogen, Electron configuration: 1s\u00B9";
        // clang-format on
    }

    // A screen reader reads each cell with its element and its column's
    // heading, wherever the keys enter a row; the table shows the value
    // alone.
    void cellsAreReadWithTheirElement()
    {
        QFETCH(QString, filter);
        QFETCH(int, column);
        QFETCH(QString, shown);
        QFETCH(QString, spoken);
        StartedChart chart;
        QVERIFY(WaitActive(chart.Main()));
        QDialog& window = OpenWithCtrlD(chart);
        QTableView& table = Table(window);
        TypeFilter(window, filter);
        QCOMPARE(Cell(table, 0, column), shown);
        QAccessibleTableInterface* cells = karvelo::tests::Face(table)->tableInterface();
        QVERIFY(cells);
        QAccessibleInterface* cell = cells->cellAt(0, column);
        QVERIFY(cell);
        QCOMPARE(cell->text(QAccessible::Name), spoken);
    }

    void everyShownColumnHasItsHeading_data()
    {
        QTest::addColumn<int>("width");
        // The opening width, and the narrower ones the window takes to
        // open beside the chart, down to the narrowest.
        for (const int width : {1100, 1000, 900, 800, 700, 586, 480}) QTest::addRow("%d", width) << width;
    }

    // At the window's opening sizes every column that shows, whole or in
    // part, shows its heading: ink within what is seen of its section, and
    // none at the table's edge, where a heading that does not fit ends in
    // "…" instead of being cut.
    void everyShownColumnHasItsHeading()
    {
        QFETCH(int, width);
        StartedChart chart;
        QVERIFY(WaitActive(chart.Main()));
        QDialog& window = OpenWithCtrlD(chart);
        window.resize(width, 720);
        QVERIFY(WaitFor([&] { return window.width() == width; }));
        QHeaderView& header = *Table(window).horizontalHeader();
        QWidget& strip = *header.viewport();
        QCoreApplication::processEvents();
        const QImage image = strip.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const int edge = strip.width();
        int shownSections = 0;
        for (int section = 0; section < header.count(); ++section) {
            const int left = header.sectionViewportPosition(section);
            const int right = left + header.sectionSize(section);
            const int shownLeft = std::max(left, 0);
            const int shownRight = std::min(right, edge);
            if (shownRight <= shownLeft)
                continue;
            ++shownSections;
            const QString heading = header.model()->headerData(section, Qt::Horizontal).toString();
            std::optional<int> firstInk;
            int lastInk = 0;
            for (int x = shownLeft + 2; x < shownRight - 2; ++x)
                for (int y = 2; y < image.height() - 2; ++y)
                    if (qGray(image.pixel(x, y)) < 100) {
                        firstInk = firstInk.value_or(x);
                        lastInk = x;
                        break;
                    }
            QVERIFY2(firstInk, qPrintable(heading + " is blank"));
            if (right > edge)
                QVERIFY2(lastInk < edge - 4, qPrintable(heading + " runs into the table's edge"));
        }
        QVERIFY(shownSections >= 4);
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
