// SPDX-License-Identifier: MIT
// The Formula window: the result of a formula as it is typed, a refusal
// with its characters selected, the formula's elements marked on the chart
// as a layer of their own over the View window's colouring, the chart
// given back pixel for pixel, copying, amounts both ways, a row selecting
// its element, the list of formulas entered, and code points turned into
// the field's positions.

#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QTableView>

#include <set>

#include "AccessibleFaces.h"
#include "ChartRoles.h"
#include "Formula.h"
#include "FormulaTable.h"
#include "FormulaWindow.h"
#include "Utf8.h"

#include "ChartFixture.h"

using karvelo::catalogue::ElementNumber;
using karvelo::display::CharacterRange;
using karvelo::runtime::ToQString;
using karvelo::tests::StartedChart;
using karvelo::tests::WaitActive;
using karvelo::tests::WaitFor;
using karvelo::windows::TextSpan;

Q_DECLARE_METATYPE(CharacterRange)
Q_DECLARE_METATYPE(TextSpan)

namespace {

constexpr int SymbolColumn = 1;

template <typename Widget> Widget& Child(QWidget& window, const char* name)
{
    auto* widget = window.findChild<Widget*>(name);
    if (widget == nullptr)
        qFatal("no %s in %s", name, qPrintable(window.objectName()));
    return *widget;
}

QDialog* WindowOf(QWidget& main, const char* name)
{
    return main.findChild<QDialog*>(name, Qt::FindDirectChildrenOnly);
}

// Opens the window with its keys from the focused control of the active
// window.
QDialog& Open(StartedChart& chart, const char* name, QKeyCombination keys)
{
    QTest::keyClick(QApplication::focusWidget(), keys.key(), keys.keyboardModifiers());
    QDialog* window = WindowOf(chart.Main(), name);
    if (window == nullptr || !WaitActive(*window))
        qFatal("%s did not open", name);
    return *window;
}

QDialog& OpenFormula(StartedChart& chart) { return Open(chart, "FormulaWindow", Qt::CTRL | Qt::Key_M); }

QLineEdit& Field(QDialog& window) { return *Child<QComboBox>(window, "Formula").lineEdit(); }

// Types the text as keys over the whole text of the Formula field; the
// empty text, by Delete.
void Type(QDialog& window, const QString& text)
{
    QLineEdit& field = Field(window);
    field.selectAll();
    if (text.isEmpty())
        QTest::keyClick(&field, Qt::Key_Delete);
    else
        QTest::keyClicks(&field, text);
}

QImage Shot(QWidget& widget) { return widget.grab().toImage().convertToFormat(QImage::Format_RGB32); }

QWidget& Button(StartedChart& chart, int element)
{
    return chart.Control(karvelo::windows::ElementButtonName(*ElementNumber::Of(element)).c_str());
}

// Every element button's face.
std::vector<QImage> Buttons(StartedChart& chart)
{
    std::vector<QImage> faces;
    for (int element = 1; element <= karvelo::catalogue::ElementCount; ++element)
        faces.push_back(Shot(Button(chart, element)));
    return faces;
}

// The elements whose buttons look as they did, and none other: each of
// marked as in before, every other changed.
void CompareMarks(const std::vector<QImage>& before, const std::vector<QImage>& now, const std::set<int>& marked)
{
    for (int element = 1; element <= karvelo::catalogue::ElementCount; ++element) {
        const bool same =
            before[static_cast<std::size_t>(element - 1)] == now[static_cast<std::size_t>(element - 1)];
        QVERIFY2(same == marked.contains(element), qPrintable(QString::number(element)));
    }
}

// Every element: none marked, every button as it was.
std::set<int> EveryElement()
{
    std::set<int> all;
    for (int element = 1; element <= karvelo::catalogue::ElementCount; ++element) all.insert(element);
    return all;
}

QString Shown(QDialog& window, const char* label) { return Child<QLabel>(window, label).text(); }
QString Spoken(QDialog& window, const char* label) { return Child<QLabel>(window, label).accessibleName(); }

karvelo::display::FormulaResult ResultOf(const char* formula)
{
    return *karvelo::display::ReadFormula(formula).Result;
}

} // namespace

class FormulaTest : public QObject {
    Q_OBJECT

private slots:
    void typingShowsTheResult_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("mass");
        QTest::addColumn<QString>("hill");
        QTest::addColumn<QString>("atoms");
        QTest::addColumn<QString>("parts");
        QTest::addColumn<QList<int>>("marked");
        // clang-format off
        QTest::newRow("hydrate") << "CuSO4\u00B75H2O" << "249.686 g/mol" << "CuH10O9S" << "21"
                                 << "CuSO4: 159.6096 g/mol, 63.92 %; 5H2O: 90.07640 g/mol, 36.08 %"
                                 << QList<int>{29, 16, 8, 1};
        QTest::newRow("acid") << "H2SO4" << "98.079 g/mol" << "H2O4S" << "7" << "" << QList<int>{1, 16, 8};
        QTest::newRow("ion with brackets and a charge") << "[Fe(CN)6]4-" << "211.953 g/mol" << "C6FeN6" << "13"
                                                        << "" << QList<int>{26, 6, 7};
        // clang-format on
    }
    // The result follows the keys: the molar mass, the Hill formula, the
    // atoms, the composition table in the formula's order and each part's
    // share; the formula's elements keep their faces on the chart and every
    // other button is dimmed.
    void typingShowsTheResult()
    {
        QFETCH(QString, formula);
        QFETCH(QString, mass);
        QFETCH(QString, hill);
        QFETCH(QString, atoms);
        QFETCH(QString, parts);
        QFETCH(QList<int>, marked);
        StartedChart chart;
        QVERIFY(WaitActive(chart.Main()));
        QDialog& window = OpenFormula(chart);
        const std::vector<QImage> before = Buttons(chart);
        Type(window, formula);
        QCOMPARE(Shown(window, "MolarMass"), mass);
        QCOMPARE(Spoken(window, "HillFormula"), hill);
        QCOMPARE(Shown(window, "AtomCount"), atoms);
        QCOMPARE(Spoken(window, "Parts"), parts);
        QCOMPARE(Child<QLabel>(window, "Parts").isVisible(), !parts.isEmpty());
        QVERIFY(Spoken(window, "ReadAs").startsWith(QStringLiteral("Read as ")));
        QVERIFY(!Shown(window, "MassNotes").isEmpty());

        const QAbstractItemModel& table = *Child<QTableView>(window, "Composition").model();
        QCOMPARE(table.rowCount(), marked.size());
        for (int row = 0; row < table.rowCount(); ++row)
            QCOMPARE(table.index(row, SymbolColumn).data().toString(),
                     ToQString(karvelo::catalogue::RecordOf(*ElementNumber::Of(marked[row])).Symbol));
        CompareMarks(before, Buttons(chart), {marked.begin(), marked.end()});
    }

    // A refused text says why under the field, selects the characters it
    // concerns once it is said (Return here), and leaves the last result,
    // greyed, and the chart's marks as they were; the window keeps its size.
    // A key typed then goes on from the cursor.
    void aRefusalKeepsTheMarks()
    {
        StartedChart chart;
        QVERIFY(WaitActive(chart.Main()));
        QDialog& window = OpenFormula(chart);
        Type(window, QStringLiteral("CuSO4\u00B75H2O"));
        const QSize size = window.size();
        const std::vector<QImage> marked = Buttons(chart);
        Type(window, QStringLiteral("co2"));
        const karvelo::display::FormulaRefusal refusal = *karvelo::display::ReadFormula("co2").Refusal;
        auto& message = Child<QLabel>(window, "FormulaMessage");
        QVERIFY(message.isVisible());
        QCOMPARE(message.text(), ToQString(refusal.Message));
        QVERIFY(message.text().contains(QStringLiteral("Co2")));
        QVERIFY(!Child<QWidget>(window, "Results").isEnabled());
        QCOMPARE(Shown(window, "MolarMass"), QStringLiteral("249.686 g/mol"));
        QLineEdit& field = Field(window);
        QVERIFY(!field.hasSelectedText());
        QTest::keyClick(&field, Qt::Key_Return);
        QCOMPARE(refusal.Where, (CharacterRange{1, 2}));
        QCOMPARE(field.selectedText(), QStringLiteral("co"));
        CompareMarks(marked, Buttons(chart), EveryElement());
        QCOMPARE(window.size(), size);

        QTest::keyClick(&field, Qt::Key_3);
        QCOMPARE(field.text(), QStringLiteral("co23"));
        Type(window, QString(karvelo::display::FormulaMaxCharacters + 1, u'H'));
        QVERIFY(message.isVisible());
        QCOMPARE(window.size(), size);
        // An empty field shows nothing and takes the marks off.
        Type(window, QString());
        QVERIFY(!message.isVisible());
        QVERIFY(Shown(window, "MolarMass").isEmpty());
        QCOMPARE(Child<QTableView>(window, "Composition").model()->rowCount(), 0);
    }

    void layers_data()
    {
        QTest::addColumn<bool>("viewFirst");
        QTest::newRow("View window closed first") << true;
        QTest::newRow("Formula window closed first") << false;
    }
    // The formula's marks lie over the View window's colouring; closing
    // either window takes off only its own layer, and closing both gives
    // back the chart pixel for pixel.
    void layers()
    {
        QFETCH(bool, viewFirst);
        StartedChart chart;
        QVERIFY(WaitActive(chart.Main()));
        // The focused button shows its focus mark while the main window is
        // active, and so do the buttons compared with it.
        const QImage laidOut = Shot(chart.Main());
        const std::vector<QImage> laidOutButtons = Buttons(chart);
        QDialog& view = Open(chart, "ViewWindow", Qt::Key_F2);
        Child<QComboBox>(view, "ColourBy").setCurrentText(QStringLiteral("Density"));
        const std::vector<QImage> density = Buttons(chart);
        QDialog& formula = OpenFormula(chart);
        Type(formula, QStringLiteral("H2O"));
        CompareMarks(density, Buttons(chart), {1, 8});

        QDialog& first = viewFirst ? view : formula;
        first.activateWindow();
        QVERIFY(WaitActive(first));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(WaitFor([&] { return !first.isVisible(); }));
        // Each hands the keyboard back to the window it was opened from.
        QVERIFY(WaitActive(viewFirst ? chart.Main() : static_cast<QWidget&>(view)));
        if (viewFirst)
            CompareMarks(laidOutButtons, Buttons(chart), {1, 8});
        else
            CompareMarks(density, Buttons(chart), EveryElement());

        QDialog& second = viewFirst ? formula : view;
        second.activateWindow();
        QVERIFY(WaitActive(second));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(WaitFor([&] { return !second.isVisible(); }));
        QVERIFY(WaitActive(chart.Main()));
        QCOMPARE(Shot(chart.Main()), laidOut);
    }

    // Escape gives back the chart pixel for pixel, focus mark included;
    // opening the window again marks the formula it still shows.
    void escapeGivesBackTheChart()
    {
        StartedChart chart;
        QVERIFY(WaitActive(chart.Main()));
        QTest::mouseClick(&chart.Button("Command26"), Qt::LeftButton);
        const QImage before = Shot(chart.Main());
        QDialog& window = OpenFormula(chart);
        const std::vector<QImage> unmarked = Buttons(chart);
        Type(window, QStringLiteral("Fe2O3"));
        QVERIFY(Shot(chart.Main()) != before);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(WaitFor([&] { return !window.isVisible(); }));
        QVERIFY(WaitActive(chart.Main()));
        QCOMPARE(Shot(chart.Main()), before);
        OpenFormula(chart);
        CompareMarks(unmarked, Buttons(chart), {26, 8});
    }

    void copy_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("selected");
        QTest::newRow("nothing selected in Formula") << "Formula" << false;
        QTest::newRow("text selected in Formula") << "Formula" << true;
        QTest::newRow("nothing selected in Mass") << "Grams" << false;
        QTest::newRow("text selected in Mass") << "Grams" << true;
    }
    // Ctrl+C copies the formula, its molar mass and its table as text and
    // as HTML, unless text is selected in the field with the focus: then
    // that text.
    void copy()
    {
        QFETCH(QString, field);
        QFETCH(bool, selected);
        StartedChart chart;
        QVERIFY(WaitActive(chart.Main()));
        QDialog& window = OpenFormula(chart);
        Type(window, QStringLiteral("CuSO4\u00B75H2O"));
        auto& grams = Child<QLineEdit>(window, "Grams");
        QTest::keyClicks(&grams, QStringLiteral("12.5"));
        QLineEdit& focused = field == QStringLiteral("Grams") ? grams : Field(window);
        focused.setFocus();
        QVERIFY(
            WaitFor([&] { return focused.hasFocus() || QApplication::focusWidget() == focused.parentWidget(); }));
        if (selected)
            focused.setSelection(0, 4);
        else
            focused.deselect();
        QApplication::clipboard()->setText(QStringLiteral("before"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
        const QMimeData& copied = *QApplication::clipboard()->mimeData();
        if (selected) {
            QCOMPARE(copied.text(), focused.text().left(4));
            return;
        }
        const karvelo::display::FormulaResult result = ResultOf("CuSO4\u00B75H2O");
        QCOMPARE(copied.text(), ToQString(karvelo::display::FormulaAsText(result)));
        QVERIFY(copied.text().contains(QStringLiteral("249.686 g/mol")));
        QVERIFY(copied.text().contains(QStringLiteral("Copper\tCu\t1\t")));
        QVERIFY(copied.hasHtml());
        QVERIFY(copied.html().contains(QStringLiteral("CuSO<sub>4</sub>")));
        QVERIFY(copied.html().contains(QStringLiteral("<th>Mass %</th>")));
    }

    void amounts_data()
    {
        QTest::addColumn<QString>("typedIn");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("other");
        QTest::addColumn<QString>("ofWater"); // the other amount for H2O
        QTest::newRow("grams to moles") << "Grams"
                                        << "36.0306"
                                        << "Moles"
                                        << "2";
        QTest::newRow("moles to grams") << "Moles"
                                        << "0.5"
                                        << "Grams"
                                        << "9.00764";
        QTest::newRow("refused") << "Grams"
                                 << "-3"
                                 << "Moles"
                                 << "";
    }
    // Either amount gives the other and the number of formula units, as the
    // formula reader works them out; a new formula works them out again.
    void amounts()
    {
        QFETCH(QString, typedIn);
        QFETCH(QString, typed);
        QFETCH(QString, other);
        QFETCH(QString, ofWater);
        StartedChart chart;
        QVERIFY(WaitActive(chart.Main()));
        QDialog& window = OpenFormula(chart);
        Type(window, QStringLiteral("H2O"));
        QTest::keyClicks(&Child<QLineEdit>(window, typedIn.toLatin1().constData()), typed);
        QCOMPARE(Child<QLineEdit>(window, other.toLatin1().constData()).text(), ofWater);
        for (const char* formula : {"H2O", "H2O2"}) {
            if (Field(window).text() != QString::fromUtf8(formula))
                Type(window, QString::fromUtf8(formula));
            const karvelo::display::FormulaResult result = ResultOf(formula);
            const karvelo::display::Amounts amounts =
                typedIn == QStringLiteral("Grams")
                    ? karvelo::display::AmountsFromGrams(result, typed.toStdString())
                    : karvelo::display::AmountsFromMoles(result, typed.toStdString());
            QCOMPARE(Child<QLineEdit>(window, other.toLatin1().constData()).text(),
                     ToQString(other == QStringLiteral("Moles") ? amounts.Moles : amounts.Grams));
            QCOMPARE(Shown(window, "FormulaUnits"), ToQString(amounts.FormulaUnits));
            QCOMPARE(Shown(window, "AmountMessage"), ToQString(amounts.Refusal));
            QCOMPARE(Child<QLabel>(window, "AmountMessage").isVisible(), !amounts.Refusal.empty());
        }
    }

    void choosingARowSelectsItsElement_data()
    {
        QTest::addColumn<bool>("byKeys");
        QTest::newRow("mouse") << false;
        QTest::newRow("keys") << true;
    }
    // A row chosen with the mouse or the keys selects its element in the
    // chart; the Formula window keeps the keyboard.
    void choosingARowSelectsItsElement()
    {
        QFETCH(bool, byKeys);
        StartedChart chart;
        QVERIFY(WaitActive(chart.Main()));
        QDialog& window = OpenFormula(chart);
        Type(window, QStringLiteral("CuSO4"));
        auto& table = Child<QTableView>(window, "Composition");
        if (byKeys) {
            table.setFocus();
            QTest::keyClick(&table, Qt::Key_Home);
            QTest::keyClick(&table, Qt::Key_Down);
        } else {
            QTest::mouseClick(table.viewport(), Qt::LeftButton, {},
                              table.visualRect(table.model()->index(1, 0)).center());
        }
        QCOMPARE(chart.LabelText("Label10"), QStringLiteral("Sulfur"));
        QCOMPARE(QApplication::activeWindow(), &window);
        // Each cell is read with its element and its column's heading.
        QAccessibleInterface* cell = karvelo::tests::Face(table)->tableInterface()->cellAt(1, 2);
        QVERIFY(cell);
        QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("Sulfur, Atoms: 1"));
    }

    // The formulas that read, once entered (Return) or said, are in the
    // field's list once each; Up brings back the one before.
    void theListKeepsTheFormulasEntered()
    {
        StartedChart chart;
        QVERIFY(WaitActive(chart.Main()));
        QDialog& window = OpenFormula(chart);
        auto& field = Child<QComboBox>(window, "Formula");
        for (const char* formula : {"H2O", "NaCl", "co2", "H2O"}) {
            Type(window, QString::fromUtf8(formula));
            QTest::keyClick(&Field(window), Qt::Key_Return);
        }
        Type(window, QStringLiteral("CO2"));
        QVERIFY(WaitFor([&] { return field.count() == 3; }));
        QCOMPARE(field.itemText(2), QStringLiteral("CO2"));
        QCOMPARE(Field(window).text(), QStringLiteral("CO2"));
        QCOMPARE(field.itemText(0), QStringLiteral("H2O"));
        QCOMPARE(field.itemText(1), QStringLiteral("NaCl"));
        QTest::keyClick(&field, Qt::Key_Up);
        QCOMPARE(Field(window).text(), QStringLiteral("NaCl"));
        QCOMPARE(Shown(window, "MolarMass"), QStringLiteral("58.4425 g/mol"));
    }

    void spanOfCharacters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<CharacterRange>("range");
        QTest::addColumn<TextSpan>("span");
        const QString bold = QString::fromUcs4(U"\U0001D407"); // two UTF-16 units
        QTest::newRow("plain") << "co2" << CharacterRange{1, 2} << TextSpan{0, 2};
        QTest::newRow("after a separator") << "CuSO4\u00B75Xx" << CharacterRange{8, 9} << TextSpan{7, 2};
        QTest::newRow("after a character of two units") << bold + "Xx" << CharacterRange{2, 3} << TextSpan{2, 2};
        QTest::newRow("a character of two units") << "H" + bold + "O" << CharacterRange{2, 2} << TextSpan{1, 2};
        QTest::newRow("at the end") << "NaCl" + bold << CharacterRange{5, 5} << TextSpan{4, 2};
        QTest::newRow("past the end") << "H2" << CharacterRange{3, 3} << TextSpan{2, 0};
    }
    // The reader counts code points from 1; the field, UTF-16 units from 0.
    void spanOfCharacters()
    {
        QFETCH(QString, text);
        QFETCH(CharacterRange, range);
        QFETCH(TextSpan, span);
        const TextSpan found = karvelo::windows::SpanOf(text, range);
        QCOMPARE(found.Start, span.Start);
        QCOMPARE(found.Length, span.Length);
    }
};

KARVELO_TEST_MAIN(FormulaTest)
#include "tst_formulawindow.moc"
