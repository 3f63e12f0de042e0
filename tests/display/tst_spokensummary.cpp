// SPDX-License-Identifier: MIT
// The panel in words: whole summaries of telling records, every marker in
// words, and the configuration row as one text.

#include <QTest>

#include <initializer_list>
#include <utility>

#include "TestText.h"
#include "Utf8.h"
#include "PropertyPanel.h"
#include "Selection.h"
#include "SpokenSummary.h"

using karvelo::display::ConfigurationText;
using karvelo::display::PanelSlot;
using karvelo::display::PropertyPanel;
using karvelo::display::SelectElement;
using karvelo::display::SpokenSummary;
using karvelo::display::SpokenValue;
using karvelo::runtime::ToQString;

namespace {

// The panel after selecting each element in turn.
PropertyPanel Selected(std::initializer_list<int> elements)
{
    PropertyPanel panel;
    panel.ClearPanel();
    for (int element : elements) SelectElement(panel, element);
    return panel;
}

} // namespace

class SpokenSummaryTest : public QObject {
    Q_OBJECT

private slots:
    void wholeSummaries_data()
    {
        QTest::addColumn<int>("element");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("iron") << 26
                              << "Iron, Fe, atomic number 26, atomic weight 55.847, melting point 1809 kelvin, "
                                 "1535.84 degrees Celsius, boiling point 3135 kelvin, 2861.84 degrees Celsius, "
                                 "density 7.86 grams per cubic centimetre, valence 2, 3, electron configuration "
                                 "1s2 2s2 2p6 3s2 3p6 3d6 4s2";
        QTest::newRow("hydrogen: a gas below zero Celsius")
            << 1
            << "Hydrogen, H, atomic number 1, atomic weight 1.00794, melting point 14.025 kelvin, "
               "minus 259.135 degrees Celsius, boiling point 20.268 kelvin, minus 252.892 degrees "
               "Celsius, density 0.0899, gas at 273 kelvin and 1 atmosphere, grams per litre, "
               "valence 1, electron configuration 1s1";
        QTest::newRow("113: nothing known")
            << 113
            << "name no value, symbol no value, atomic number no value, atomic weight no value, "
               "melting point no value, boiling point no value, density no value, valence no "
               "value, electron configuration no value";
        QTest::newRow("118: a name and nothing else")
            << 118
            << "Ununoctium, Uuo, atomic number 118, atomic weight no value, melting point no "
               "value, boiling point no value, density no value, valence no value, electron "
               "configuration no value";
    }

    void wholeSummaries()
    {
        QFETCH(int, element);
        QFETCH(QString, spoken);
        QCOMPARE(ToQString(SpokenSummary(Selected({element}))), spoken);
    }

    // Each marker in words, within the summary of a record that carries it.
    void markersInWords_data()
    {
        QTest::addColumn<int>("element");
        QTest::addColumn<QString>("part");
        QTest::newRow("estimated density")
            << 97 << ", density 14 grams per cubic centimetre, estimated, valence 3, 4,";
        QTest::newRow("most stable isotope") << 97 << ", atomic weight 247, most stable isotope,";
        QTest::newRow("isotope with decimals") << 43 << ", atomic weight 98.91, most stable isotope,";
        QTest::newRow("kelvin and Celsius without value")
            << 97 << ", melting point no value, boiling point no value,";
        QTest::newRow("one temperature without value")
            << 98 << ", melting point 900 kelvin, 626.84 degrees Celsius, boiling point no value,";
        QTest::newRow("estimate gone from the kelvin slot")
            << 6
            << ", melting point 4100 kelvin, 3826.84 degrees Celsius, boiling point 4470 kelvin, "
               "4196.84 degrees Celsius,";
        QTest::newRow("a gas density") << 7
                                       << ", density 1.251, gas at 273 kelvin and 1 atmosphere, grams per litre,";
        QTest::newRow("a density without value") << 85 << ", density no value,";
        QTest::newRow("lanthanum without the caption's mark") << 57 << "Lanthanum, La, ";
        QTest::newRow("a whole-number Celsius value") << 17 << ", minus 101 degrees Celsius,";
        QTest::newRow("bromine's Celsius exactly, where the frame shows -7.26000000000005")
            << 35
            << ", melting point 265.90 kelvin, minus 7.26 degrees Celsius, boiling point 332.25 kelvin, "
               "59.09 degrees Celsius,";
    }

    void markersInWords()
    {
        QFETCH(int, element);
        QFETCH(QString, part);
        const QString spoken = ToQString(SpokenSummary(Selected({element})));
        QVERIFY2(spoken.contains(part), qPrintable(spoken));
        for (const char* marker : {"~", "\u2020", "(", ")", " -"})
            QVERIFY2(!spoken.contains(QString::fromUtf8(marker)), qPrintable(spoken));
    }

    void spokenValues_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("spoken");
        // clang-format off
        QTest::newRow("plain") << "55.847" << "" << "55.847";
        QTest::newRow("with unit") << "7.86" << "grams per cubic centimetre"
                                   << "7.86 grams per cubic centimetre";
        QTest::newRow("estimate") << "14~" << "" << "14, estimated";
        QTest::newRow("estimate after the unit") << "14~" << "grams per cubic centimetre"
                                                 << "14 grams per cubic centimetre, estimated";
        QTest::newRow("gas brings its unit") << "0.0899\u2020" << "grams per cubic centimetre"
            << "0.0899, gas at 273 kelvin and 1 atmosphere, grams per litre";
        QTest::newRow("isotope") << "(247)" << "" << "247, most stable isotope";
        QTest::newRow("no value") << "-" << "kelvin" << "no value";
        QTest::newRow("empty") << "" << "kelvin" << "no value";
        QTest::newRow("negative") << "-259.135" << "degrees Celsius" << "minus 259.135 degrees Celsius";
        QTest::newRow("a list") << "1, 2, 3, 4, 5" << "" << "1, 2, 3, 4, 5";
        // clang-format on
    }

    void spokenValues()
    {
        QFETCH(QString, text);
        QFETCH(QString, unit);
        QFETCH(QString, spoken);
        QCOMPARE(ToQString(SpokenValue(text.toStdString(), unit.toStdString())), spoken);
    }

    void configurationAsOneText_data()
    {
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<QString>("text");
        QTest::newRow("blank panel") << QList<int>{} << "";
        QTest::newRow("iron") << QList<int>{26} << "1s2 2s2 2p6 3s2 3p6 3d6 4s2";
        QTest::newRow("two-digit counts") << QList<int>{30} << "1s2 2s2 2p6 3s2 3p6 3d10 4s2";
        QTest::newRow("110, all 18 pairs")
            << QList<int>{110} << "1s2 2s2 2p6 3s2 3p6 3d10 4s2 4p6 4d10 4f14 5s2 5p6 5d10 5f14 6s2 6p6 6d8 7s2";
        QTest::newRow("111 after 110: nothing left") << QList<int>{110, 111} << "";
        QTest::newRow("hydrogen after 110") << QList<int>{110, 1} << "1s1";
    }

    void configurationAsOneText()
    {
        QFETCH(QList<int>, selected);
        QFETCH(QString, text);
        PropertyPanel panel;
        panel.ClearPanel();
        for (int element : selected) SelectElement(panel, element);
        QCOMPARE(ToQString(ConfigurationText(panel)), text);
    }

    // Built from the panel, not from the record: what the frame shows is
    // what is said, whatever wrote it.
    void followsThePanelTexts()
    {
        PropertyPanel panel = Selected({26});
        panel.SetSlot(PanelSlot::ElementName, "Rust");
        panel.SetSlot(PanelSlot::Density, "7.86~");
        const QString spoken = ToQString(SpokenSummary(panel));
        QVERIFY(spoken.startsWith("Rust, Fe, atomic number 26,"));
        QVERIFY(spoken.contains(", density 7.86 grams per cubic centimetre, estimated,"));
    }
};

QTEST_APPLESS_MAIN(SpokenSummaryTest)
#include "tst_spokensummary.moc"
