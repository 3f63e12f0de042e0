// SPDX-License-Identifier: MIT
// The name suggested for saving the chart, and the file and format a typed
// name comes to under each filter.

#include <QTest>

#include "ChartFile.h"
#include "TestText.h"
#include "Utf8.h"

using karvelo::display::ChartFormat;
using karvelo::display::ChosenChartFile;
using karvelo::display::SuggestedChartName;
using karvelo::runtime::ToQString;

Q_DECLARE_METATYPE(ChartFormat)

class ChartFileTest : public QObject {
    Q_OBJECT

private slots:
    void suggestedNames_data()
    {
        QTest::addColumn<int>("element");
        QTest::addColumn<QString>("name");
        QTest::newRow("before any selection") << 0 << "karvelo.pdf";
        QTest::newRow("iron") << 26 << "karvelo-fe.pdf";
        QTest::newRow("one letter") << 1 << "karvelo-h.pdf";
        QTest::newRow("lanthanum without its mark") << 57 << "karvelo-la.pdf";
        QTest::newRow("systematic symbol") << 110 << "karvelo-uun.pdf";
        QTest::newRow("113 has no symbol") << 113 << "karvelo-113.pdf";
        QTest::newRow("111 has no symbol") << 111 << "karvelo-111.pdf";
    }

    void suggestedNames()
    {
        QFETCH(int, element);
        QFETCH(QString, name);
        QCOMPARE(ToQString(SuggestedChartName(element)), name);
    }

    void chosenFiles_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("name");
        QTest::addColumn<ChartFormat>("format");
        const QString pdf = "PDF document (*.pdf)";
        const QString svg = "SVG image (*.svg)";
        const QString png = "PNG image (*.png)";
        QTest::newRow("pdf under its filter") << "/d/chart.pdf" << pdf << "/d/chart.pdf" << ChartFormat::Pdf;
        QTest::newRow("svg under its filter") << "/d/chart.svg" << svg << "/d/chart.svg" << ChartFormat::Svg;
        QTest::newRow("no suffix: the filter's") << "/d/chart" << png << "/d/chart.png" << ChartFormat::Png;
        QTest::newRow("typed suffix wins") << "/d/chart.png" << pdf << "/d/chart.png" << ChartFormat::Png;
        QTest::newRow("in capitals") << "/d/CHART.SVG" << pdf << "/d/CHART.SVG" << ChartFormat::Svg;
        QTest::newRow("another suffix is kept") << "/d/chart.txt" << svg << "/d/chart.txt.svg" << ChartFormat::Svg;
        QTest::newRow("a folder named .pdf") << "/d.pdf/chart" << svg << "/d.pdf/chart.svg" << ChartFormat::Svg;
        QTest::newRow("unknown filter: PDF") << "/d/chart"
                                             << "All files (*)"
                                             << "/d/chart.pdf" << ChartFormat::Pdf;
    }

    void chosenFiles()
    {
        QFETCH(QString, typed);
        QFETCH(QString, filter);
        QFETCH(QString, name);
        QFETCH(ChartFormat, format);
        const auto chosen = ChosenChartFile(typed.toStdString(), filter.toStdString());
        QCOMPARE(ToQString(chosen.Name), name);
        QCOMPARE(chosen.Format, format);
    }
};

QTEST_APPLESS_MAIN(ChartFileTest)
#include "tst_chartfile.moc"
