// SPDX-License-Identifier: MIT
// Where each element stands, in words: telling elements whole, every
// heading, and the periods checked against the electron configurations.

#include <QTest>

#include <algorithm>

#include "ChartPlace.h"
#include "ElementCatalog.h"
#include "TestText.h"
#include "Utf8.h"

using karvelo::display::ColumnHeading;
using karvelo::display::PeriodOf;
using karvelo::display::SpokenHeading;
using karvelo::display::SpokenPlace;
using karvelo::runtime::ToQString;

class ChartPlaceTest : public QObject {
    Q_OBJECT

private slots:
    void places_data()
    {
        QTest::addColumn<int>("element");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("hydrogen") << 1 << "period 1, group 1 A";
        QTest::newRow("helium, column 18") << 2 << "period 1, group 8";
        QTest::newRow("boron, first B column") << 5 << "period 2, group 3 B";
        QTest::newRow("magnesium, set lower") << 12 << "period 3, group 2 A";
        QTest::newRow("scandium") << 21 << "period 4, group 3 A";
        QTest::newRow("iron, under VIIIA") << 26 << "period 4, group 8 A";
        QTest::newRow("nickel, also under VIIIA") << 28 << "period 4, group 8 A";
        QTest::newRow("copper") << 29 << "period 4, group 1 B";
        QTest::newRow("zinc") << 30 << "period 4, group 2 B";
        QTest::newRow("iodine") << 53 << "period 5, group 7 B";
        QTest::newRow("lanthanum in column 3") << 57 << "period 6, group 3 A";
        QTest::newRow("cerium, first lanthanide") << 58 << "period 6, lanthanide";
        QTest::newRow("lutetium, last lanthanide") << 71 << "period 6, lanthanide";
        QTest::newRow("hafnium, after the gap") << 72 << "period 6, group 4 A";
        QTest::newRow("actinium in column 3") << 89 << "period 7, group 3 A";
        QTest::newRow("thorium, first actinide") << 90 << "period 7, actinide";
        QTest::newRow("lawrencium, last actinide") << 103 << "period 7, actinide";
        QTest::newRow("element 113") << 113 << "period 7, group 3 B";
        QTest::newRow("element 118") << 118 << "period 7, group 8";
    }

    void places()
    {
        QFETCH(int, element);
        QFETCH(QString, spoken);
        QCOMPARE(ToQString(SpokenPlace(*karvelo::catalogue::ElementNumber::Of(element))), spoken);
    }

    void headings_data()
    {
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("spoken");
        const char* const rows[][2] = {
            {"IA", "group 1 A"}, {"IIA", "group 2 A"}, {"IIIA", "group 3 A"}, {"IVA", "group 4 A"},
            {"VA", "group 5 A"}, {"VIA", "group 6 A"}, {"VIIA", "group 7 A"}, {"VIIIA", "group 8 A"},
            {"IB", "group 1 B"}, {"IIB", "group 2 B"}, {"IIIB", "group 3 B"}, {"IVB", "group 4 B"},
            {"VB", "group 5 B"}, {"VIB", "group 6 B"}, {"VIIB", "group 7 B"}, {"VIII", "group 8"},
        };
        for (const auto& row : rows) QTest::newRow(row[0]) << row[0] << row[1];
    }

    void headings()
    {
        QFETCH(QString, heading);
        QFETCH(QString, spoken);
        QCOMPARE(ToQString(SpokenHeading(heading.toStdString())), spoken);
    }

    // Every column carries one of the spoken headings above, and only the
    // three under "VIIIA" share one.
    void everyColumnHasAHeading()
    {
        for (int column = 1; column <= karvelo::display::ColumnCount; ++column) {
            QVERIFY2(!ColumnHeading(column).empty(), qPrintable(QString::number(column)));
            for (int other = column + 1; other <= karvelo::display::ColumnCount; ++other)
                if (ColumnHeading(column) == ColumnHeading(other))
                    QVERIFY(column >= 8 && other <= 10);
        }
        QVERIFY(ColumnHeading(0).empty());
        QVERIFY(ColumnHeading(19).empty());
    }

    // The period is the outermost shell of the configuration, a fact the
    // cell rules do not state; palladium (4d10, no 5s) is the one element
    // whose outermost shell lies below its period.
    void periodsFollowTheOutermostShell()
    {
        for (int element = 1; element <= karvelo::catalogue::ElementCount; ++element) {
            const auto& configuration = karvelo::catalogue::ElementAt(element).Configuration;
            int outermost = 0;
            for (const auto& entry : configuration)
                if (!entry.IsEmpty())
                    outermost = std::max(outermost, entry.Subshell.front() - '0');
            if (outermost == 0) // no configuration: elements 111 to 118
                continue;
            const int expected = element == 46 ? 5 : outermost;
            QVERIFY2(PeriodOf(element) == expected, qPrintable(QString("element %1: period %2, outermost shell %3")
                                                                   .arg(element)
                                                                   .arg(PeriodOf(element))
                                                                   .arg(outermost)));
        }
    }
};

QTEST_APPLESS_MAIN(ChartPlaceTest)
#include "tst_chartplace.moc"
