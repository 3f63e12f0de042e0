// SPDX-License-Identifier: MIT
// The chart as assistive technology sees it, in-process through Qt's
// accessibility interfaces: roles, names and states of the buttons and the
// legend, values named with their captions and tied to them, what is not
// exposed, the About dialog, an assistive press, and the arrow keys moving
// through the grid by position.

#include <algorithm>
#include <QAccessible>

#include "AccessibleFaces.h"
#include "ChartFixture.h"
#include "TestText.h"

using karvelo::tests::ChildTexts;
using karvelo::tests::Face;
using karvelo::tests::Related;
using karvelo::tests::StartedChart;
using karvelo::tests::WaitActive;

class AccessTest : public QObject {
    Q_OBJECT

private slots:
    void namesRolesAndStates_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        const int button = QAccessible::Button;
        // clang-format off
        QTest::newRow("iron") << "Command26" << button << "Iron, Fe, 26" << "solid, period 4, group 8 A";
        QTest::newRow("mercury") << "Command80" << button << "Mercury, Hg, 80" << "liquid, period 6, group 2 B";
        QTest::newRow("helium") << "Command2" << button << "Helium, He, 2" << "gas, period 1, group 8";
        QTest::newRow("lanthanum without mark") << "Command57" << button << "Lanthanum, La, 57"
                                                << "solid, period 6, group 3 A";
        QTest::newRow("cerium") << "Command58" << button << "Cerium, Ce, 58" << "solid, period 6, lanthanide";
        QTest::newRow("uranium") << "Command92" << button << "Uranium, U, 92" << "solid, period 7, actinide";
        QTest::newRow("111 without name") << "Command111" << button << "Element 111"
                                          << "synthetically prepared, period 7, group 1 B";
        QTest::newRow("114 with its symbol") << "Command114" << button << "Element 114, Uuq"
                                             << "synthetically prepared, period 7, group 4 B";
        QTest::newRow("113") << "Command113" << button << "Element 113" << "not yet known, period 7, group 3 B";
        QTest::newRow("118 named") << "Command118" << button << "Ununoctium, Uuo, 118"
                                   << "synthetically prepared, period 7, group 8";
        QTest::newRow("About without &") << "Command119" << button << "About" << "";
        QTest::newRow("legend label without blanks") << "Label14" << int(QAccessible::StaticText)
                                                     << "Synthetically Prepared" << "";
        QTest::newRow("swatch: colour and meaning") << "Picture4" << int(QAccessible::Graphic)
            << "light yellow: synthetically prepared" << "";
        QTest::newRow("olive swatch") << "Picture5" << int(QAccessible::Graphic)
                                      << "olive: not yet known" << "";
        QTest::newRow("frame") << "Frame1" << int(QAccessible::Grouping) << "Properties" << "";
        // clang-format on
    }

    void namesRolesAndStates()
    {
        QFETCH(QString, control);
        QFETCH(int, role);
        QFETCH(QString, name);
        QFETCH(QString, description);
        StartedChart chart;
        QAccessibleInterface* face = Face(chart.Control(control.toUtf8().constData()));
        QVERIFY(face);
        QCOMPARE(int(face->role()), role);
        QCOMPARE(face->text(QAccessible::Name), name);
        QCOMPARE(face->text(QAccessible::Description), description);
    }

    void legendSwatchesAndLabelsAreTied()
    {
        StartedChart chart;
        QCOMPARE(Related(Face(chart.Control("Picture3")), QAccessible::Label), QStringList{"Label11"});
        QCOMPARE(Related(Face(chart.Control("Label11")), QAccessible::Labelled), QStringList{"Picture3"});
        QCOMPARE(Related(Face(chart.Control("Label91")), QAccessible::Labelled), QStringList{"Picture5"});
    }

    void valuesSpeakWithTheirCaptions_data()
    {
        QTest::addColumn<int>("element");
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("name");
        // clang-format off
        QTest::newRow("iron, Celsius") << 26 << "Label49" << "Label16" << "Melting Point, °C: 1535.84";
        QTest::newRow("bromine, Celsius exactly where the label shows -7.26000000000005")
            << 35 << "Label49" << "Label16" << "Melting Point, °C: minus 7.26";
        QTest::newRow("iron, name") << 26 << "Label10" << "Label5" << "Element Name: Iron";
        QTest::newRow("iron, valence") << 26 << "Label42" << "Label41" << "Valence: 2, 3";
        QTest::newRow("hydrogen, gas density") << 1 << "Label20" << "Label19"
            << "Density at 300K (g/cc): 0.0899, gas at 273 kelvin and 1 atmosphere, grams per litre";
        QTest::newRow("hydrogen, below zero") << 1 << "Label50" << "Label46"
                                              << "Boiling Point, °C: minus 252.892";
        QTest::newRow("isotope") << 97 << "Label25" << "Label15"
                                 << "Atomic Weight (1): 247, most stable isotope";
        QTest::newRow("no value") << 113 << "Label8" << "Label4" << "Atomic Number: no value";
        QTest::newRow("configuration as one text") << 26 << "Label55" << "Label92"
                                                   << "1s2 2s2 2p6 3s2 3p6 3d6 4s2";
        // clang-format on
    }

    void valuesSpeakWithTheirCaptions()
    {
        QFETCH(int, element);
        QFETCH(QString, slot);
        QFETCH(QString, caption);
        QFETCH(QString, name);
        StartedChart chart;
        chart.Button("Command" + QString::number(element)).click();
        QAccessibleInterface* value = Face(chart.Control(slot.toUtf8().constData()));
        QCOMPARE(value->text(QAccessible::Name), name);
        // The configuration, one text without its caption, is labelled by
        // it; every other value says its caption itself.
        const QStringList label = slot == "Label55" ? QStringList{caption} : QStringList{};
        QCOMPARE(Related(value, QAccessible::Label), label);
    }

    // Empty slots, the configuration's 35 other labels and the lines are
    // not exposed; the notes always are, and each caption label until its
    // value shows, which then says the caption itself: read in order, as a
    // screen reader reviews the window, each caption is said once.
    void onlyWhatShowsIsExposed()
    {
        StartedChart chart;
        QAccessibleInterface* frame = Face(chart.Control("Frame1"));
        const QStringList fixed{
            "Element Name:",
            "Density at 300K (g/cc):",
            "Element Symbol:",
            "Melting Point, K:",
            "Atomic Number:",
            "Boiling Point, K:",
            "Atomic Weight (1):",
            "Melting Point, °C :",
            "Valence :",
            "Boiling Point, °C :",
            "Electron Configuration :",
            "~  Estimated values.",
            "(1)  Based upon Carbon-12 ( ) indicates most stable or best known isotope.",
            "\u2020  Refers to the gaseous state at 273K an 1atm and are given in units of g/l."};
        QCOMPARE(ChildTexts(frame), fixed);
        QVERIFY(Related(Face(chart.Control("Label92")), QAccessible::Labelled).isEmpty());

        chart.Button("Command26").click();
        const QStringList iron = ChildTexts(frame);
        QCOMPARE(iron.size(), fixed.size() + 1);
        QCOMPARE(iron.count("1s2 2s2 2p6 3s2 3p6 3d6 4s2"), 1);
        QCOMPARE(iron.count("Electron Configuration :"), 1);
        for (const QString& name : iron) QVERIFY2(!name.isEmpty() && name == name.trimmed(), qPrintable(name));
        for (const QString& caption : fixed.mid(0, 10)) {
            const QString words = caption.chopped(1).trimmed();
            QCOMPARE(iron.count(caption), 0);
            QCOMPARE(std::count_if(iron.begin(), iron.end(),
                                   [&words](const QString& name) { return name.startsWith(words + ": "); }),
                     1);
        }

        chart.Button("Command111").click();
        QCOMPARE(ChildTexts(frame).size(), fixed.size());
        QVERIFY(Related(Face(chart.Control("Label92")), QAccessible::Labelled).isEmpty());

        QAccessibleInterface* window = Face(chart.Main());
        for (int i = 0; i < window->childCount(); ++i) QVERIFY(window->child(i)->role() != QAccessible::Separator);
        QCOMPARE(window->indexOfChild(frame), window->childCount() - 1);
    }

    void theShownElementIsSelected()
    {
        StartedChart chart;
        auto selected = [&chart](const char* button) {
            return bool(Face(chart.Control(button))->state().selected);
        };
        QVERIFY(!selected("Command26"));
        chart.Button("Command26").click();
        QVERIFY(selected("Command26"));
        chart.Button("Command8").click();
        QVERIFY(!selected("Command26"));
        QVERIFY(selected("Command8"));
        QVERIFY(!selected("Command119"));
    }

    void anAssistivePressSelects()
    {
        StartedChart chart;
        QAccessibleActionInterface* actions = Face(chart.Control("Command26"))->actionInterface();
        QVERIFY(actions);
        QCOMPARE(actions->actionNames().value(0), QAccessibleActionInterface::pressAction());
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(chart.LabelText("Label10"), QString("Iron"));
    }

    void windowsAreAFrameAndADialog()
    {
        StartedChart chart;
        QAccessibleInterface* main = Face(chart.Main());
        QCOMPARE(main->role(), QAccessible::Window);
        QCOMPARE(main->text(QAccessible::Name), QString("Karvelo V.1.0.1"));

        QAccessibleInterface* about = Face(chart.About());
        QCOMPARE(about->role(), QAccessible::Dialog);
        QCOMPARE(ChildTexts(about),
                 (QStringList{"Karvelo icon", "Karvelo.", "This is a freeware.",
                              "Developed by : the Karvelo developers.", "e-mail : karvelo@example.org", "Ok"}));
        QAccessibleInterface* ok = about->child(about->childCount() - 1);
        QCOMPARE(ok->text(QAccessible::Accelerator), QString("Alt+O"));
    }

    void arrowKeysMoveByPosition_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");
        QTest::newRow("down from nickel") << 28 << int(Qt::Key_Down) << 46;
        QTest::newRow("up from palladium") << 46 << int(Qt::Key_Up) << 28;
        QTest::newRow("right across the gap of period 1") << 1 << int(Qt::Key_Right) << 2;
        QTest::newRow("left back") << 2 << int(Qt::Key_Left) << 1;
        QTest::newRow("down to the lowered magnesium") << 4 << int(Qt::Key_Down) << 12;
        QTest::newRow("right from magnesium") << 12 << int(Qt::Key_Right) << 13;
        QTest::newRow("left to magnesium") << 13 << int(Qt::Key_Left) << 12;
        QTest::newRow("sodium to magnesium") << 11 << int(Qt::Key_Right) << 12;
        QTest::newRow("down from sodium, not to magnesium") << 11 << int(Qt::Key_Down) << 19;
        QTest::newRow("actinium down to the f-block") << 89 << int(Qt::Key_Down) << 58;
        QTest::newRow("cerium up to period 7") << 58 << int(Qt::Key_Up) << 104;
        QTest::newRow("110 down to the lanthanides") << 110 << int(Qt::Key_Down) << 64;
        QTest::newRow("lanthanum down") << 57 << int(Qt::Key_Down) << 89;
        QTest::newRow("nothing left of lithium") << 3 << int(Qt::Key_Left) << 3;
        QTest::newRow("nothing above boron") << 5 << int(Qt::Key_Up) << 5;
        QTest::newRow("nothing above iron") << 26 << int(Qt::Key_Up) << 26;
        QTest::newRow("nothing below thorium") << 90 << int(Qt::Key_Down) << 90;
        QTest::newRow("home of period 4") << 26 << int(Qt::Key_Home) << 19;
        QTest::newRow("end of period 4") << 26 << int(Qt::Key_End) << 36;
        QTest::newRow("end of period 1") << 1 << int(Qt::Key_End) << 2;
        QTest::newRow("home of period 3 from magnesium") << 12 << int(Qt::Key_Home) << 11;
        QTest::newRow("end of the lanthanides") << 64 << int(Qt::Key_End) << 71;
        QTest::newRow("home of period 7") << 110 << int(Qt::Key_Home) << 87;
    }

    void arrowKeysMoveByPosition()
    {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        StartedChart chart;
        QVERIFY(WaitActive(chart.Main()));
        chart.Button("Command" + QString::number(from)).setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QCOMPARE(QApplication::focusWidget()->objectName(), "Command" + QString::number(to));
        QCOMPARE(chart.LabelText("Label10"), QString()); // moving selects nothing
    }

    // The arrows leave Tab as it was: from wherever they led, Tab goes on
    // in the chart's own order.
    void tabGoesOnFromWhereTheArrowsLed()
    {
        StartedChart chart;
        QVERIFY(WaitActive(chart.Main()));
        chart.Button("Command28").setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("Command47"));
        chart.Button("Command12").setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("Command11"));
    }
};

KARVELO_TEST_MAIN(AccessTest)
#include "tst_access.moc"
