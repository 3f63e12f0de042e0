// SPDX-License-Identifier: MIT
// Every element in one table: the cells and their numbers, the state column
// at a temperature, the order of the rows under each column at its awkward
// rows, the filter (the states' words counted against the catalogue), and
// the table as text, HTML, CSV and a plot.

#include <QByteArray>
#include <QList>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "ChartView.h"
#include "ElementCatalog.h"
#include "ElementTable.h"
#include "Selection.h"
#include "TestText.h"
#include "Utf8.h"

using karvelo::catalogue::ElementCount;
using karvelo::display::CellNumber;
using karvelo::display::CellNumberText;
using karvelo::display::CellText;
using karvelo::display::ColumnHeading;
using karvelo::display::CountStates;
using karvelo::display::ExactCelsiusText;
using karvelo::display::KeepsRow;
using karvelo::display::PlotDescription;
using karvelo::display::PlotPoint;
using karvelo::display::PlotPoints;
using karvelo::display::Property;
using karvelo::display::RowsAsCsv;
using karvelo::display::RowsAsHtml;
using karvelo::display::RowsAsText;
using karvelo::display::SortedRecords;
using karvelo::display::State;
using karvelo::display::StateAt;
using karvelo::display::StateCounts;
using karvelo::display::TableColumn;
using karvelo::runtime::ToQString;
using karvelo::tests::DecimalText;

Q_DECLARE_METATYPE(karvelo::display::TableColumn)
Q_DECLARE_METATYPE(karvelo::display::Property)
Q_DECLARE_METATYPE(karvelo::display::State)

namespace {

constexpr double NoNumber = std::numeric_limits<double>::quiet_NaN();
// A run of rows that may stand anywhere in the order.
constexpr int Anywhere = -1;

const QList<int> DensityMissing{85,  87,  98,  99,  100, 101, 102, 103, 104, 105, 106, 107,
                                108, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118};
const QList<int> MeltingMissing{91,  97,  99,  100, 101, 102, 103, 104, 105, 106, 107,
                                108, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118};
const QList<int> BoilingMissing{91,  93,  96,  97,  98,  99,  100, 101, 102, 103, 104, 105, 106,
                                107, 108, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118};
const QList<int> WeightMissing{111, 113, 114, 115, 116, 117, 118};
const QList<int> ValenceMissing{104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118};
const QList<int> NameMissing{111, 112, 113, 114, 115, 116, 117};
const QList<int> SymbolMissing{111, 112, 113, 115, 116, 117};

// Where the run stands in the records, contiguous and in its order; -1 when
// it does not.
qsizetype IndexOfRun(const std::vector<int>& records, const QList<int>& run)
{
    for (std::size_t start = 0; start + static_cast<std::size_t>(run.size()) <= records.size(); ++start) {
        bool matches = true;
        for (qsizetype i = 0; i < run.size() && matches; ++i)
            matches = records[start + static_cast<std::size_t>(i)] == run[i];
        if (matches)
            return static_cast<qsizetype>(start);
    }
    return -1;
}

QString RecordsText(const std::vector<int>& records)
{
    QStringList texts;
    for (int record : records) texts << DecimalText(record);
    return texts.join(' ');
}

QList<int> AllRecords()
{
    QList<int> records;
    for (int record = 1; record <= ElementCount; ++record) records << record;
    return records;
}

} // namespace

class ElementTableTest : public QObject {
    Q_OBJECT

private slots:
    void cellText_data()
    {
        QTest::addColumn<int>("record");
        QTest::addColumn<TableColumn>("column");
        QTest::addColumn<QString>("text");
        QTest::newRow("iron melting point in Celsius") << 26 << TableColumn::MeltingPointCelsius << "1535.84";
        QTest::newRow("bromine melting point in Celsius, exactly")
            << 35 << TableColumn::MeltingPointCelsius << "-7.26";
        QTest::newRow("carbon estimate in kelvin") << 6 << TableColumn::MeltingPointKelvin << "4100~";
        QTest::newRow("carbon estimate in Celsius") << 6 << TableColumn::MeltingPointCelsius << "3826.84~";
        QTest::newRow("helium below 0 Celsius") << 2 << TableColumn::MeltingPointCelsius << "-272.21";
        QTest::newRow("neptunium no boiling point") << 93 << TableColumn::BoilingPointCelsius << "-";
        QTest::newRow("neptunium bracketed weight") << 93 << TableColumn::AtomicWeight << "(237.048)";
        QTest::newRow("hydrogen gas density") << 1 << TableColumn::Density << "0.0899†";
        QTest::newRow("berkelium estimated density") << 97 << TableColumn::Density << "14~";
        QTest::newRow("iron valences") << 26 << TableColumn::Valence << "2, 3";
        QTest::newRow("record 113 number") << 113 << TableColumn::Number << "-";
        QTest::newRow("record 114 symbol") << 114 << TableColumn::Symbol << "Uuq";
        QTest::newRow("hydrogen configuration") << 1 << TableColumn::Configuration << "1s¹";
        QTest::newRow("iron configuration") << 26 << TableColumn::Configuration << "1s² 2s² 2p⁶ 3s² 3p⁶ 3d⁶ 4s²";
        QTest::newRow("chromium configuration, a departure")
            << 24 << TableColumn::Configuration << "1s² 2s² 2p⁶ 3s² 3p⁶ 3d⁵ 4s¹";
        QTest::newRow("ytterbium configuration, two-digit counts")
            << 70 << TableColumn::Configuration << "1s² 2s² 2p⁶ 3s² 3p⁶ 3d¹⁰ 4s² 4p⁶ 4d¹⁰ 4f¹⁴ 5s² 5p⁶ 6s²";
        QTest::newRow("record 111 has no configuration") << 111 << TableColumn::Configuration << "";
        QTest::newRow("record 0") << 0 << TableColumn::Name << "";
        QTest::newRow("record 119") << 119 << TableColumn::Number << "";
    }

    void cellText()
    {
        QFETCH(int, record);
        QFETCH(TableColumn, column);
        QFETCH(QString, text);
        QCOMPARE(ToQString(CellText(record, column)), text);
    }

    // The Celsius cells are the exact Celsius texts of the kelvin cells,
    // record by record, and their numbers those texts without the marker.
    void celsiusCellsAreExact()
    {
        for (int record = 1; record <= ElementCount; ++record) {
            for (const auto& [kelvin, celsius] :
                 {std::pair{TableColumn::MeltingPointKelvin, TableColumn::MeltingPointCelsius},
                  std::pair{TableColumn::BoilingPointKelvin, TableColumn::BoilingPointCelsius}}) {
                const std::string cell = CellText(record, celsius);
                QCOMPARE(cell, ExactCelsiusText(CellText(record, kelvin)));
                std::string number = cell == "-" ? std::string() : cell;
                if (number.ends_with('~'))
                    number.pop_back();
                QCOMPARE(CellNumberText(record, celsius), number);
            }
        }
    }

    // The state column's heading names its temperature as the View window
    // writes it; its cells are the states at it, "-" for none.
    void stateColumn_data()
    {
        QTest::addColumn<double>("kelvin");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<int>("record");
        QTest::addColumn<QString>("text");
        QTest::newRow("iron solid at 298 K") << 298.0 << "State at 298 K" << 26 << "solid";
        QTest::newRow("mercury liquid at 298 K") << 298.0 << "State at 298 K" << 80 << "liquid";
        QTest::newRow("hydrogen gas at 298 K") << 298.0 << "State at 298 K" << 1 << "gas";
        QTest::newRow("iron liquid at 2000 K") << 2000.0 << "State at 2000 K" << 26 << "liquid";
        QTest::newRow("iron liquid at its melting point") << 1809.0 << "State at 1809 K" << 26 << "liquid";
        QTest::newRow("iron gas at its boiling point") << 3135.0 << "State at 3135 K" << 26 << "gas";
        QTest::newRow("a temperature with decimals") << 1726.84 << "State at 1726.84 K" << 26 << "solid";
        QTest::newRow("neptunium without a boiling point above its melting point")
            << 5000.0 << "State at 5000 K" << 93 << "-";
        QTest::newRow("neptunium solid below its melting point") << 298.0 << "State at 298 K" << 93 << "solid";
        QTest::newRow("record 113 without data") << 298.0 << "State at 298 K" << 113 << "-";
        QTest::newRow("record 0") << 298.0 << "State at 298 K" << 0 << "";
    }

    void stateColumn()
    {
        QFETCH(double, kelvin);
        QFETCH(QString, heading);
        QFETCH(int, record);
        QFETCH(QString, text);
        QCOMPARE(ToQString(ColumnHeading(TableColumn::State, kelvin)), heading);
        QCOMPARE(ToQString(CellText(record, TableColumn::State, kelvin)), text);
        QVERIFY(!CellNumber(record, TableColumn::State).has_value());
        QCOMPARE(CellNumberText(record, TableColumn::State), std::string());
    }

    void cellNumber_data()
    {
        QTest::addColumn<int>("record");
        QTest::addColumn<TableColumn>("column");
        QTest::addColumn<double>("number");
        QTest::addColumn<QString>("numberText");
        QTest::newRow("hydrogen gas density") << 1 << TableColumn::Density << 0.0000899 << "0.0000899";
        QTest::newRow("helium gas density") << 2 << TableColumn::Density << 0.0001787 << "0.0001787";
        QTest::newRow("nitrogen gas density") << 7 << TableColumn::Density << 0.001251 << "0.001251";
        QTest::newRow("iridium density") << 77 << TableColumn::Density << 22.5 << "22.5";
        QTest::newRow("berkelium estimated density") << 97 << TableColumn::Density << 14.0 << "14";
        QTest::newRow("astatine no density") << 85 << TableColumn::Density << NoNumber << "";
        QTest::newRow("carbon estimated melting point")
            << 6 << TableColumn::MeltingPointKelvin << 4100.0 << "4100";
        QTest::newRow("carbon estimated melting point in Celsius")
            << 6 << TableColumn::MeltingPointCelsius << 3826.84 << "3826.84";
        QTest::newRow("bromine melting point in Celsius")
            << 35 << TableColumn::MeltingPointCelsius << -7.26 << "-7.26";
        QTest::newRow("helium melting point in Celsius")
            << 2 << TableColumn::MeltingPointCelsius << -272.21 << "-272.21";
        QTest::newRow("neptunium bracketed weight") << 93 << TableColumn::AtomicWeight << 237.048 << "237.048";
        QTest::newRow("iron number") << 26 << TableColumn::Number << 26.0 << "26";
        QTest::newRow("record 113 number") << 113 << TableColumn::Number << NoNumber << "";
        QTest::newRow("a name is no number") << 26 << TableColumn::Name << NoNumber << "";
        QTest::newRow("a valence is no number") << 26 << TableColumn::Valence << NoNumber << "";
    }

    void cellNumber()
    {
        QFETCH(int, record);
        QFETCH(TableColumn, column);
        QFETCH(double, number);
        QFETCH(QString, numberText);
        const std::optional<double> value = CellNumber(record, column);
        QCOMPARE(value.has_value(), !std::isnan(number));
        if (value)
            QCOMPARE(*value, number);
        QCOMPARE(ToQString(CellNumberText(record, column)), numberText);
    }

    // A run of records that the order under the column holds, at the place
    // given (or anywhere): its first and last rows, estimates, brackets,
    // gas densities, ties and the rows without a value.
    void sortedRecords_data()
    {
        QTest::addColumn<TableColumn>("column");
        QTest::addColumn<bool>("ascending");
        QTest::addColumn<QList<int>>("run");
        QTest::addColumn<int>("at");
        const auto last = [](const QList<int>& run) { return ElementCount - static_cast<int>(run.size()); };
        const auto withMissing = [](QList<int> run, const QList<int>& missing) { return run << missing; };

        QTest::newRow("density ascending: gases first, hydrogen the smallest")
            << TableColumn::Density << true << QList<int>{1, 2, 10, 7, 8, 9, 18, 36, 54, 3} << 0;
        QTest::newRow("density ascending: iridium the largest, then no value")
            << TableColumn::Density << true << withMissing({76, 77}, DensityMissing) << last(DensityMissing) - 2;
        QTest::newRow("density descending: iridium first")
            << TableColumn::Density << false << QList<int>{77, 76, 78, 75} << 0;
        QTest::newRow("density descending: hydrogen the smallest, then no value")
            << TableColumn::Density << false << withMissing({2, 1}, DensityMissing) << last(DensityMissing) - 2;
        QTest::newRow("density: a tie in record order, ascending")
            << TableColumn::Density << true << QList<int>{27, 28} << Anywhere;
        QTest::newRow("density: a tie in record order, descending")
            << TableColumn::Density << false << QList<int>{27, 28} << Anywhere;

        QTest::newRow("melting ascending: helium first")
            << TableColumn::MeltingPointKelvin << true << QList<int>{2, 1, 10, 8, 9, 7} << 0;
        QTest::newRow("melting ascending: carbon's estimate the highest, then no value")
            << TableColumn::MeltingPointKelvin << true << withMissing({74, 6}, MeltingMissing)
            << last(MeltingMissing) - 2;
        QTest::newRow("melting descending: carbon's estimate first")
            << TableColumn::MeltingPointKelvin << false << QList<int>{6, 74, 75} << 0;
        QTest::newRow("melting descending: no value last")
            << TableColumn::MeltingPointKelvin << false << withMissing({1, 2}, MeltingMissing)
            << last(MeltingMissing) - 2;
        QTest::newRow("melting: a tie in record order, ascending")
            << TableColumn::MeltingPointKelvin << true << QList<int>{59, 61} << Anywhere;
        QTest::newRow("melting: a tie in record order, descending")
            << TableColumn::MeltingPointKelvin << false << QList<int>{59, 61} << Anywhere;
        QTest::newRow("melting in Celsius ascending: below zero first")
            << TableColumn::MeltingPointCelsius << true << QList<int>{2, 1, 10, 8, 9, 7} << 0;
        QTest::newRow("melting in Celsius descending: no value last")
            << TableColumn::MeltingPointCelsius << false << withMissing({1, 2}, MeltingMissing)
            << last(MeltingMissing) - 2;

        QTest::newRow("boiling ascending: helium first, estimates by value")
            << TableColumn::BoilingPointKelvin << true << QList<int>{2, 1, 10} << 0;
        QTest::newRow("boiling ascending: no value last")
            << TableColumn::BoilingPointKelvin << true << withMissing({74, 75}, BoilingMissing)
            << last(BoilingMissing) - 2;
        QTest::newRow("boiling descending: rhenium first")
            << TableColumn::BoilingPointKelvin << false << QList<int>{75, 74, 73, 76, 90, 41} << 0;
        QTest::newRow("boiling descending: no value last")
            << TableColumn::BoilingPointKelvin << false << withMissing({1, 2}, BoilingMissing)
            << last(BoilingMissing) - 2;
        QTest::newRow("boiling: a tie in record order, descending")
            << TableColumn::BoilingPointKelvin << false << QList<int>{59, 61} << Anywhere;
        QTest::newRow("boiling in Celsius descending: rhenium first")
            << TableColumn::BoilingPointCelsius << false << QList<int>{75, 74, 73} << 0;

        QTest::newRow("weight ascending: brackets read as numbers, a tie in record order")
            << TableColumn::AtomicWeight << true << QList<int>{91, 90, 93, 92, 95, 94, 96, 97, 98} << Anywhere;
        QTest::newRow("weight descending: brackets read as numbers, a tie in record order")
            << TableColumn::AtomicWeight << false << QList<int>{98, 96, 97, 94, 95, 92, 93, 90, 91} << Anywhere;
        QTest::newRow("weight descending: record 112 first")
            << TableColumn::AtomicWeight << false << QList<int>{112, 110, 109, 108, 106, 107, 105, 104, 103} << 0;
        QTest::newRow("weight ascending: no value last")
            << TableColumn::AtomicWeight << true << withMissing({110, 112}, WeightMissing)
            << last(WeightMissing) - 2;
        QTest::newRow("weight descending: no value last")
            << TableColumn::AtomicWeight << false << withMissing({2, 1}, WeightMissing) << last(WeightMissing) - 2;

        QTest::newRow("valence ascending: by the first number")
            << TableColumn::Valence << true << QList<int>{2, 10, 18, 36, 54, 86, 1, 3, 7} << 0;
        QTest::newRow("valence descending: by the first number")
            << TableColumn::Valence << false << QList<int>{73, 14, 32, 40, 43, 72, 90, 91, 5} << 0;
        QTest::newRow("valence descending: no value last")
            << TableColumn::Valence << false << ValenceMissing << last(ValenceMissing);

        QTest::newRow("name ascending") << TableColumn::Name << true << QList<int>{89, 13, 95, 51, 18} << 0;
        QTest::newRow("name ascending: no name last")
            << TableColumn::Name << true << withMissing({30, 40}, NameMissing) << last(NameMissing) - 2;
        QTest::newRow("name descending") << TableColumn::Name << false << QList<int>{40, 30, 39, 70, 54} << 0;
        QTest::newRow("name descending: no name last")
            << TableColumn::Name << false << withMissing({13, 89}, NameMissing) << last(NameMissing) - 2;
        QTest::newRow("symbol ascending: a shorter symbol first")
            << TableColumn::Symbol << true << QList<int>{5, 56, 4, 107, 83, 97, 35} << Anywhere;
        QTest::newRow("symbol descending: no symbol last")
            << TableColumn::Symbol << false << withMissing({47, 89}, SymbolMissing) << last(SymbolMissing) - 2;

        QTest::newRow("state ascending at 298 K: solids first")
            << TableColumn::State << true << QList<int>{3, 4, 5, 6, 11, 12} << 0;
        QTest::newRow("state descending at 298 K: gases, then bromine and mercury")
            << TableColumn::State << false << QList<int>{1, 2, 7, 8, 9, 10, 17, 18, 36, 54, 86, 35, 80} << 0;

        QTest::newRow("number ascending") << TableColumn::Number << true << AllRecords() << 0;
        QTest::newRow("number descending: 113 keeps its place")
            << TableColumn::Number << false << QList<int>{118, 117, 116, 115, 114, 113, 112} << 0;
        QTest::newRow("configuration descending")
            << TableColumn::Configuration << false << QList<int>{118, 117, 116, 115, 114, 113, 112} << 0;
    }

    void sortedRecords()
    {
        QFETCH(TableColumn, column);
        QFETCH(bool, ascending);
        QFETCH(QList<int>, run);
        QFETCH(int, at);
        const std::vector<int> records = SortedRecords(column, ascending);
        QCOMPARE(records.size(), static_cast<std::size_t>(ElementCount));
        const qsizetype index = IndexOfRun(records, run);
        QVERIFY2(index != -1, qPrintable(RecordsText(records)));
        if (at != Anywhere)
            QCOMPARE(index, at);
    }

    // Sorted by state at a temperature: solid, liquid, gas (gas first
    // descending), then the elements without a state in both orders, each
    // group in record order.
    void sortedByState_data()
    {
        QTest::addColumn<double>("kelvin");
        QTest::addColumn<bool>("ascending");
        QTest::newRow("298 K ascending") << 298.0 << true;
        QTest::newRow("298 K descending") << 298.0 << false;
        QTest::newRow("2000 K ascending") << 2000.0 << true;
        QTest::newRow("2000 K descending") << 2000.0 << false;
    }

    void sortedByState()
    {
        QFETCH(double, kelvin);
        QFETCH(bool, ascending);
        const std::array<State, 4> order = ascending
                                               ? std::array{State::Solid, State::Liquid, State::Gas, State::None}
                                               : std::array{State::Gas, State::Liquid, State::Solid, State::None};
        std::vector<int> expected;
        for (const State state : order)
            for (int record = 1; record <= ElementCount; ++record)
                if (StateAt(record, kelvin) == state)
                    expected.push_back(record);
        const std::vector<int> sorted = SortedRecords(TableColumn::State, ascending, kelvin);
        QVERIFY2(sorted == expected, qPrintable(RecordsText(sorted)));
    }

    void keepsRow_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QList<int>>("kept");
        QTest::newRow("symbol of iron, name of fermium") << "fe" << QList<int>{26, 100};
        QTest::newRow("case and blanks ignored") << " \tFE " << QList<int>{26, 100};
        QTest::newRow("names beginning with C, carbon's symbol")
            << "c" << QList<int>{6, 17, 20, 24, 27, 29, 48, 55, 58, 96, 98};
        QTest::newRow("the beginning of a name") << "iRo" << QList<int>{26};
        QTest::newRow("record number") << "26" << QList<int>{26};
        QTest::newRow("record 113 by its number") << "113" << QList<int>{113};
        QTest::newRow("a record without a name by its symbol") << "uuq" << QList<int>{114};
        QTest::newRow("the no-value marker finds nothing") << "-" << QList<int>{};
        QTest::newRow("a number beyond the records") << "119" << QList<int>{};
        QTest::newRow("empty") << "" << AllRecords();
        QTest::newRow("blanks alone") << "  " << AllRecords();
    }

    void keepsRow()
    {
        QFETCH(QString, filter);
        QFETCH(QList<int>, kept);
        QList<int> found;
        for (int record = 1; record <= ElementCount; ++record)
            if (KeepsRow(record, filter.toStdString()))
                found << record;
        QCOMPARE(found, kept);
    }

    // A state's word, the whole text, keeps the rows in that state at the
    // temperature: as many as the counts line counts from the catalogue,
    // each in that state. Any other text keeps the rule of names.
    void keepsRowByState_data()
    {
        QTest::addColumn<double>("kelvin");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<State>("state");
        QTest::addColumn<int>("count");
        QTest::newRow("solid at 298 K") << 298.0 << "solid" << State::Solid << 83;
        QTest::newRow("liquid at 298 K") << 298.0 << "liquid" << State::Liquid << 2;
        QTest::newRow("gas at 298 K") << 298.0 << "gas" << State::Gas << 11;
        QTest::newRow("without data at 298 K") << 298.0 << "without data" << State::None << 22;
        QTest::newRow("solid at 2000 K") << 2000.0 << "solid" << State::Solid << 18;
        QTest::newRow("liquid at 2000 K") << 2000.0 << "liquid" << State::Liquid << 37;
        QTest::newRow("gas at 2000 K") << 2000.0 << "gas" << State::Gas << 38;
        QTest::newRow("without data at 2000 K") << 2000.0 << "without data" << State::None << 25;
        QTest::newRow("case and blanks ignored") << 2000.0 << " \tLiQuId " << State::Liquid << 37;
        QTest::newRow("without data in capitals") << 298.0 << "WITHOUT DATA" << State::None << 22;
    }

    void keepsRowByState()
    {
        QFETCH(double, kelvin);
        QFETCH(QString, filter);
        QFETCH(State, state);
        QFETCH(int, count);
        const StateCounts counts = CountStates(kelvin);
        const int counted = state == State::Solid    ? counts.Solid
                            : state == State::Liquid ? counts.Liquid
                            : state == State::Gas    ? counts.Gas
                                                     : counts.WithoutData;
        QCOMPARE(counted, count);
        int kept = 0;
        for (int record = 1; record <= ElementCount; ++record) {
            if (!KeepsRow(record, filter.toStdString(), kelvin))
                continue;
            ++kept;
            QCOMPARE(StateAt(record, kelvin), state);
        }
        QCOMPARE(kept, count);
    }

    // Only the whole word names a state: a part of one, or a state's word
    // among others, is read as a symbol, number or name.
    void keepsRowByStateWordsOnly_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QList<int>>("kept");
        QTest::newRow("the beginning of a state's word") << "liq" << QList<int>{};
        QTest::newRow("without alone") << "without" << QList<int>{};
        QTest::newRow("two words") << "solid gas" << QList<int>{};
    }

    void keepsRowByStateWordsOnly()
    {
        QFETCH(QString, filter);
        QFETCH(QList<int>, kept);
        QList<int> found;
        for (int record = 1; record <= ElementCount; ++record)
            if (KeepsRow(record, filter.toStdString(), 2000))
                found << record;
        QCOMPARE(found, kept);
    }

    void rowsAsText()
    {
        const std::vector<int> records{26, 1};
        QCOMPARE(ToQString(RowsAsText(records)),
                 "Number\tSymbol\tName\tAtomic weight\tMelting point (K)\tBoiling point (K)\t"
                 "Melting point (°C)\tBoiling point (°C)\tDensity\tValence\tElectron configuration\t"
                 "State at 298 K\n"
                 "26\tFe\tIron\t55.847\t1809\t3135\t1535.84\t2861.84\t7.86\t2, 3\t1s² 2s² 2p⁶ 3s² 3p⁶ 3d⁶ "
                 "4s²\tsolid\n"
                 "1\tH\tHydrogen\t1.00794\t14.025\t20.268\t-259.135\t-252.892\t0.0899†\t1\t1s¹\tgas\n");
        QCOMPARE(ToQString(RowsAsText({})), ToQString(RowsAsText(records)).section('\n', 0, 0) + '\n');
    }

    void rowsAsHtml()
    {
        const std::vector<int> records{113};
        QCOMPARE(ToQString(RowsAsHtml(records)),
                 "<meta charset=\"utf-8\">\n<table>\n"
                 "<tr><th>Number</th><th>Symbol</th><th>Name</th><th>Atomic weight</th>"
                 "<th>Melting point (K)</th><th>Boiling point (K)</th><th>Melting point (°C)</th>"
                 "<th>Boiling point (°C)</th><th>Density</th><th>Valence</th>"
                 "<th>Electron configuration</th><th>State at 298 K</th></tr>\n"
                 "<tr><td>-</td><td>-</td><td>-</td><td>-</td><td>-</td><td>-</td><td>-</td><td>-</td>"
                 "<td>-</td><td>-</td><td></td><td>-</td></tr>\n"
                 "</table>\n");
    }

    // At 2000 K: the states' heading and words, the exact Celsius values
    // (bromine's), an estimate's marker kept beside its value without it
    // (carbon's).
    void rowsAsCsv()
    {
        const std::vector<int> records{1, 6, 26, 35, 113};
        const QByteArray csv = QByteArray::fromStdString(RowsAsCsv(records, 2000));
        const QByteArray expected =
            "\xEF\xBB\xBF"
            "Number,Number value,Symbol,Name,Atomic weight,Atomic weight value,"
            "Melting point (K),Melting point (K) value,Boiling point (K),Boiling point (K) value,"
            "Melting point (°C),Melting point (°C) value,Boiling point (°C),Boiling point (°C) value,"
            "Density,Density value,Valence,Electron configuration,State at 2000 K\r\n"
            "1,1,H,Hydrogen,1.00794,1.00794,14.025,14.025,20.268,20.268,"
            "-259.135,-259.135,-252.892,-252.892,0.0899†,0.0000899,1,1s¹,gas\r\n"
            "6,6,C,Carbon,12.011,12.011,4100~,4100,4470~,4470,"
            "3826.84~,3826.84,4196.84~,4196.84,2.62,2.62,\"2, 4\",1s² 2s² 2p²,solid\r\n"
            "26,26,Fe,Iron,55.847,55.847,1809,1809,3135,3135,"
            "1535.84,1535.84,2861.84,2861.84,7.86,7.86,\"2, 3\",1s² 2s² 2p⁶ 3s² 3p⁶ 3d⁶ 4s²,liquid\r\n"
            "35,35,Br,Bromine,79.904,79.904,265.90,265.90,332.25,332.25,"
            "-7.26,-7.26,59.09,59.09,3.12,3.12,\"1, 5\",1s² 2s² 2p⁶ 3s² 3p⁶ 3d¹⁰ 4s² 4p⁵,gas\r\n"
            "-,,-,-,-,,-,,-,,-,,-,,-,,-,,-\r\n";
        QCOMPARE(csv, expected);
    }

    void plotDescription_data()
    {
        QTest::addColumn<Property>("property");
        QTest::addColumn<QString>("description");
        QTest::newRow("melting point") << Property::MeltingPoint
                                       << "Melting point against atomic number: from 0.95 K (helium) to 4100 K "
                                          "(carbon)";
        QTest::newRow("boiling point") << Property::BoilingPoint
                                       << "Boiling point against atomic number: from 4.215 K (helium) to 5869 K "
                                          "(rhenium)";
        QTest::newRow("density") << Property::Density
                                 << "Density against atomic number: from 0.0000899 g/cc (hydrogen) to 22.5 g/cc "
                                    "(iridium)";
        QTest::newRow("atomic weight, an element without a name")
            << Property::AtomicWeight
            << "Atomic weight against atomic number: from 1.00794 (hydrogen) to 277 (element 112)";
    }

    void plotDescription()
    {
        QFETCH(Property, property);
        QFETCH(QString, description);
        QCOMPARE(ToQString(PlotDescription(property)), description);
    }

    void plotPoints_data()
    {
        QTest::addColumn<Property>("property");
        QTest::addColumn<int>("record");
        QTest::addColumn<double>("value"); // NaN: no point
        QTest::addColumn<bool>("estimate");
        QTest::newRow("carbon's estimated melting point") << Property::MeltingPoint << 6 << 4100.0 << true;
        QTest::newRow("californium's estimated melting point") << Property::MeltingPoint << 98 << 900.0 << true;
        QTest::newRow("iron's melting point") << Property::MeltingPoint << 26 << 1809.0 << false;
        QTest::newRow("no melting point for protactinium") << Property::MeltingPoint << 91 << NoNumber << false;
        QTest::newRow("hydrogen's gas density") << Property::Density << 1 << 0.0000899 << false;
        QTest::newRow("berkelium's estimated density") << Property::Density << 97 << 14.0 << true;
        QTest::newRow("neptunium's bracketed weight") << Property::AtomicWeight << 93 << 237.048 << false;
        QTest::newRow("astatine's estimated boiling point") << Property::BoilingPoint << 85 << 610.0 << true;
        QTest::newRow("no weight for record 113") << Property::AtomicWeight << 113 << NoNumber << false;
    }

    void plotPoints()
    {
        QFETCH(Property, property);
        QFETCH(int, record);
        QFETCH(double, value);
        QFETCH(bool, estimate);
        const std::vector<PlotPoint> points = PlotPoints(property);
        const auto point = std::find_if(points.begin(), points.end(),
                                        [record](const PlotPoint& p) { return p.Element.Value() == record; });
        QCOMPARE(point != points.end(), !std::isnan(value));
        if (point == points.end())
            return;
        QCOMPARE(point->Value, value);
        QCOMPARE(point->Estimate, estimate);
        QVERIFY(std::is_sorted(points.begin(), points.end(),
                               [](const PlotPoint& a, const PlotPoint& b) { return a.Element < b.Element; }));
    }
};

QTEST_APPLESS_MAIN(ElementTableTest)
#include "tst_elementtable.moc"
