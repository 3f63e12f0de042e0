// SPDX-License-Identifier: MIT
// The name suggested for saving the chart, the file and format a typed name
// comes to under each filter of a page's and of the table's types, and the
// words a screen reader is told after a save or a copy.

#include <QTest>

#include <vector>

#include <optional>
#include <span>

#include "ChartFile.h"
#include "ElementNumber.h"
#include "OutputWords.h"
#include "TestText.h"
#include "Utf8.h"

using karvelo::catalogue::ElementNumber;
using karvelo::display::ChosenFileOf;
using karvelo::display::FileFormat;
using karvelo::display::FileType;
using karvelo::display::SuggestedChartName;
using karvelo::runtime::ToQString;

Q_DECLARE_METATYPE(FileFormat)
Q_DECLARE_METATYPE(std::span<const FileType>)

class ChartFileTest : public QObject {
    Q_OBJECT

private slots:
    void suggestedNames_data()
    {
        QTest::addColumn<int>("element"); // 0: none shown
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
        QCOMPARE(ToQString(SuggestedChartName(ElementNumber::Of(element))), name);
    }

    void chosenFiles_data()
    {
        QTest::addColumn<std::span<const FileType>>("types");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("name");
        QTest::addColumn<FileFormat>("format");
        const std::span<const FileType> page = karvelo::display::PageFileTypes;
        const std::span<const FileType> table = karvelo::display::TableFileTypes;
        const QString pdf = "PDF document (*.pdf)";
        const QString svg = "SVG image (*.svg)";
        const QString png = "PNG image (*.png)";
        const QString csv = "CSV table (*.csv)";
        const QString sheet = "PDF property sheet (*.pdf)";
        QTest::newRow("pdf under its filter")
            << page << "/d/chart.pdf" << pdf << "/d/chart.pdf" << FileFormat::Pdf;
        QTest::newRow("svg under its filter")
            << page << "/d/chart.svg" << svg << "/d/chart.svg" << FileFormat::Svg;
        QTest::newRow("no suffix: the filter's") << page << "/d/chart" << png << "/d/chart.png" << FileFormat::Png;
        QTest::newRow("typed suffix wins") << page << "/d/chart.png" << pdf << "/d/chart.png" << FileFormat::Png;
        QTest::newRow("in capitals") << page << "/d/CHART.SVG" << pdf << "/d/CHART.SVG" << FileFormat::Svg;
        QTest::newRow("another suffix is kept")
            << page << "/d/chart.txt" << svg << "/d/chart.txt.svg" << FileFormat::Svg;
        QTest::newRow("a folder named .pdf")
            << page << "/d.pdf/chart" << svg << "/d.pdf/chart.svg" << FileFormat::Svg;
        QTest::newRow("unknown filter: PDF") << page << "/d/chart"
                                             << "All files (*)"
                                             << "/d/chart.pdf" << FileFormat::Pdf;
        QTest::newRow("table: no suffix, CSV") << table << "/d/rows" << csv << "/d/rows.csv" << FileFormat::Csv;
        QTest::newRow("table: no suffix, sheet")
            << table << "/d/rows" << sheet << "/d/rows.pdf" << FileFormat::Pdf;
        QTest::newRow("table: .pdf typed under CSV")
            << table << "/d/rows.PDF" << csv << "/d/rows.PDF" << FileFormat::Pdf;
        QTest::newRow("table: a page's suffix is not the table's")
            << table << "/d/rows.png" << csv << "/d/rows.png.csv" << FileFormat::Csv;
        QTest::newRow("table: the page's PDF filter is unknown")
            << table << "/d/rows" << pdf << "/d/rows.csv" << FileFormat::Csv;
    }

    void chosenFiles()
    {
        QFETCH(std::span<const FileType>, types);
        QFETCH(QString, typed);
        QFETCH(QString, filter);
        QFETCH(QString, name);
        QFETCH(FileFormat, format);
        const auto chosen = ChosenFileOf(types, typed.toStdString(), filter.toStdString());
        QCOMPARE(ToQString(chosen.Name), name);
        QCOMPARE(chosen.Format, format);
    }

    void announcements_data()
    {
        QTest::addColumn<int>("element");
        QTest::addColumn<QString>("copied");
        QTest::newRow("gold") << 79 << "Copied Gold";
        QTest::newRow("hydrogen, the first") << 1 << "Copied Hydrogen";
        QTest::newRow("113 has no name") << 113 << "Copied Element 113";
        QTest::newRow("111 has no name") << 111 << "Copied Element 111";
        QTest::newRow("ununoctium, the last") << 118 << "Copied Ununoctium";
    }

    void announcements()
    {
        QFETCH(int, element);
        QFETCH(QString, copied);
        QCOMPARE(ToQString(karvelo::display::CopiedWords(*ElementNumber::Of(element))), copied);
    }

    void rowsSaid_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("said");
        QTest::newRow("none") << 1 << 0 << "No rows";
        QTest::newRow("one") << 79 << 1 << "1 row: Gold";
        QTest::newRow("a nameless one among them") << 112 << 2 << "2 rows: Element 112, Element 113";
        QTest::newRow("as many as are named") << 1 << int(karvelo::display::RowsNamed)
                                              << "40 rows: Hydrogen, Helium, Lithium, Beryllium, Boron, "
                                                 "Carbon, Nitrogen, Oxygen, Fluorine, Neon, Sodium, Magnesium, "
                                                 "Aluminum, Silicon, Phosphorus, Sulfur, Chlorine, Argon, "
                                                 "Potassium, Calcium, Scandium, Titanium, Vanadium, Chromium, "
                                                 "Manganese, Iron, Cobalt, Nickel, Copper, Zinc, Gallium, "
                                                 "Germanium, Arsenic, Selenium, Bromine, Krypton, Rubidium, "
                                                 "Strontium, Yttrium, Zirconium";
        QTest::newRow("one more, counted only") << 1 << int(karvelo::display::RowsNamed) + 1 << "41 rows";
    }

    // The rows a filter leaves, as heard: named in order up to the limit.
    void rowsSaid()
    {
        QFETCH(int, first);
        QFETCH(int, count);
        QFETCH(QString, said);
        std::vector<ElementNumber> rows;
        for (int record = first; record < first + count; ++record) rows.push_back(*ElementNumber::Of(record));
        QCOMPARE(ToQString(karvelo::display::RowsWords(rows)), said);
    }
};

QTEST_APPLESS_MAIN(ChartFileTest)
#include "tst_chartfile.moc"
