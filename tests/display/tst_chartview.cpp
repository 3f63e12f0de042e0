// SPDX-License-Identifier: MIT
// The chart's views: states at a temperature at the edges of the rule, the
// counts they add up to, what the Temperature field accepts, and the
// colours, values and words of the property views.

#include <QTest>

#include <cmath>
#include <vector>

#include "ChartView.h"
#include "Cividis.h"
#include "PropertyFacts.h"
#include "Utf8.h"

using karvelo::display::Black;
using karvelo::display::CelsiusText;
using karvelo::display::Cividis;
using karvelo::display::CividisEntries;
using karvelo::display::ContrastRatio;
using karvelo::display::CountsLine;
using karvelo::display::CountStates;
using karvelo::display::ElementNumber;
using karvelo::display::HighestEndText;
using karvelo::display::KelvinText;
using karvelo::display::LowestEndText;
using karvelo::display::NoValueGrey;
using karvelo::display::PlaceOnScale;
using karvelo::display::Property;
using karvelo::display::PropertyColour;
using karvelo::display::PropertyValue;
using karvelo::display::ReadableTextOn;
using karvelo::display::ReadTemperature;
using karvelo::display::RelativeLuminance;
using karvelo::display::Rgb;
using karvelo::display::ScaleOf;
using karvelo::display::State;
using karvelo::display::StateAt;
using karvelo::display::StateCounts;
using karvelo::display::StateLetter;
using karvelo::display::PropertyFact;
using karvelo::display::StateFact;
using karvelo::display::ValueText;
using karvelo::display::White;
using karvelo::runtime::ToQString;

Q_DECLARE_METATYPE(karvelo::display::Property)

namespace {

// 'S', 'L', 'G', or '-' for no state.
QChar LetterOf(State state) { return QChar::fromLatin1(StateLetter(state).value_or('-')); }

QString ColourText(Rgb colour)
{
    return QStringLiteral("(%1, %2, %3)").arg(colour.Red).arg(colour.Green).arg(colour.Blue);
}

} // namespace

class ChartViewTest : public QObject {
    Q_OBJECT

private slots:
    void stateAt_data()
    {
        QTest::addColumn<int>("element");
        QTest::addColumn<double>("kelvin");
        QTest::addColumn<QChar>("letter");
        QTest::newRow("iron just below melting") << 26 << 1808.99 << QChar('S');
        QTest::newRow("iron at melting") << 26 << 1809.0 << QChar('L');
        QTest::newRow("iron just below boiling") << 26 << 3134.99 << QChar('L');
        QTest::newRow("iron at boiling") << 26 << 3135.0 << QChar('G');
        QTest::newRow("arsenic below its boiling point") << 33 << 875.9 << QChar('S');
        QTest::newRow("arsenic at its boiling point") << 33 << 876.0 << QChar('G');
        QTest::newRow("arsenic below its melting point") << 33 << 1080.0 << QChar('G');
        QTest::newRow("arsenic at its melting point") << 33 << 1081.0 << QChar('G');
        QTest::newRow("neptunium below melting") << 93 << 909.9 << QChar('S');
        QTest::newRow("neptunium at melting, no boiling") << 93 << 910.0 << QChar('-');
        QTest::newRow("curium below melting") << 96 << 1339.9 << QChar('S');
        QTest::newRow("curium at melting, no boiling") << 96 << 1340.0 << QChar('-');
        QTest::newRow("californium below estimated melting") << 98 << 899.9 << QChar('S');
        QTest::newRow("californium at estimated melting") << 98 << 900.0 << QChar('-');
        QTest::newRow("carbon below estimated melting") << 6 << 4099.0 << QChar('S');
        QTest::newRow("carbon at estimated melting") << 6 << 4100.0 << QChar('L');
        QTest::newRow("carbon below estimated boiling") << 6 << 4469.0 << QChar('L');
        QTest::newRow("carbon at estimated boiling") << 6 << 4470.0 << QChar('G');
        QTest::newRow("helium at 0 K") << 2 << 0.0 << QChar('S');
        QTest::newRow("rhenium, highest boiling point, at 6000 K") << 75 << 6000.0 << QChar('G');
        QTest::newRow("mercury at 298 K") << 80 << 298.0 << QChar('L');
        QTest::newRow("protactinium, no points") << 91 << 298.0 << QChar('-');
        QTest::newRow("element 113") << 113 << 298.0 << QChar('-');
        QTest::newRow("element 0") << 0 << 298.0 << QChar('-');
        QTest::newRow("element 119") << 119 << 298.0 << QChar('-');
        QTest::newRow("element -1") << -1 << 298.0 << QChar('-');
    }

    void stateAt()
    {
        QFETCH(int, element);
        QFETCH(double, kelvin);
        QFETCH(QChar, letter);
        QCOMPARE(LetterOf(StateAt(element, kelvin)), letter);
    }

    void counts_data()
    {
        QTest::addColumn<double>("kelvin");
        QTest::addColumn<int>("solid");
        QTest::addColumn<int>("liquid");
        QTest::addColumn<int>("gas");
        QTest::addColumn<int>("withoutData");
        QTest::newRow("298 K") << 298.0 << 83 << 2 << 11 << 22;
        QTest::newRow("2000 K") << 2000.0 << 18 << 37 << 38 << 25;
    }

    void counts()
    {
        QFETCH(double, kelvin);
        QFETCH(int, solid);
        QFETCH(int, liquid);
        QFETCH(int, gas);
        QFETCH(int, withoutData);
        const StateCounts counts = CountStates(kelvin);
        QCOMPARE(counts.Solid, solid);
        QCOMPARE(counts.Liquid, liquid);
        QCOMPARE(counts.Gas, gas);
        QCOMPARE(counts.WithoutData, withoutData);
    }

    void countsLine_data()
    {
        QTest::addColumn<double>("kelvin");
        QTest::addColumn<QString>("line");
        QTest::newRow("298 K") << 298.0 << "At 298 K (24.84 \u00B0C): 83 solid, 2 liquid, 11 gas, 22 without data";
        QTest::newRow("2000 K") << 2000.0
                                << "At 2000 K (1726.84 \u00B0C): 18 solid, 37 liquid, 38 gas, 25 without data";
    }

    void countsLine()
    {
        QFETCH(double, kelvin);
        QFETCH(QString, line);
        QCOMPARE(ToQString(CountsLine(kelvin)), line);
    }

    // The Celsius of a temperature as the View window writes it, exactly:
    // where the difference in double would be written "-17.1300000000001".
    void celsiusText_data()
    {
        QTest::addColumn<double>("kelvin");
        QTest::addColumn<QString>("celsius");
        QTest::newRow("298 K") << 298.0 << "24.84";
        QTest::newRow("256.03 K, inexact in double") << 256.03 << "-17.13";
        QTest::newRow("bromine's melting point") << 265.9 << "-7.26";
        QTest::newRow("typed 26.85 \u00B0C") << 300.01 << "26.85";
        QTest::newRow("the offset: zero") << 273.16 << "0";
        QTest::newRow("0 K") << 0.0 << "-273.16";
        QTest::newRow("6000 K") << 6000.0 << "5726.84";
    }

    void celsiusText()
    {
        QFETCH(double, kelvin);
        QFETCH(QString, celsius);
        QCOMPARE(ToQString(CelsiusText(kelvin)), celsius);
    }

    void readTemperature_data()
    {
        const QString notATemperature = QStringLiteral("Type a temperature such as 300 K or 26.85 \u00B0C.");
        const QString outside = QStringLiteral("Choose a temperature from 0 K to 6000 K.");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kelvin"); // KelvinText of the reading; empty when refused
        QTest::addColumn<QString>("refusal");
        QTest::newRow("number") << "300"
                                << "300"
                                << "";
        QTest::newRow("kelvin") << "300 K"
                                << "300"
                                << "";
        QTest::newRow("kelvin, no blank") << "300K"
                                          << "300"
                                          << "";
        QTest::newRow("blanks, small k") << " 300 k "
                                         << "300"
                                         << "";
        QTest::newRow("celsius") << "26.85 \u00B0C"
                                 << "300.01"
                                 << "";
        QTest::newRow("celsius without degree") << "26.85 C"
                                                << "300.01"
                                                << "";
        QTest::newRow("celsius, no blank") << "26.85\u00B0C"
                                           << "300.01"
                                           << "";
        QTest::newRow("celsius, small c") << "26.85 \u00B0c"
                                          << "300.01"
                                          << "";
        QTest::newRow("negative celsius") << "-40 \u00B0C"
                                          << "233.16"
                                          << "";
        QTest::newRow("zero") << "0"
                              << "0"
                              << "";
        QTest::newRow("highest") << "6000"
                                 << "6000"
                                 << "";
        QTest::newRow("lowest in celsius") << "-273.16 \u00B0C"
                                           << "0"
                                           << "";
        QTest::newRow("highest in celsius") << "5726.84 C"
                                            << "6000"
                                            << "";
        QTest::newRow("empty") << ""
                               << "" << notATemperature;
        QTest::newRow("blanks") << "   "
                                << "" << notATemperature;
        QTest::newRow("letters") << "abc"
                                 << "" << notATemperature;
        QTest::newRow("comma") << "1,5"
                               << "" << notATemperature;
        QTest::newRow("exponent") << "1e3"
                                  << "" << notATemperature;
        QTest::newRow("fahrenheit") << "300 F"
                                    << "" << notATemperature;
        QTest::newRow("two signs") << "--4"
                                   << "" << notATemperature;
        QTest::newRow("plus sign") << "+4"
                                   << "" << notATemperature;
        QTest::newRow("unit alone") << "K"
                                    << "" << notATemperature;
        QTest::newRow("degree with kelvin") << "300 \u00B0K"
                                            << "" << notATemperature;
        QTest::newRow("below 0 K") << "-1"
                                   << "" << outside;
        QTest::newRow("above 6000 K") << "6001"
                                      << "" << outside;
        QTest::newRow("below 0 K in celsius") << "-300 \u00B0C"
                                              << "" << outside;
        QTest::newRow("above 6000 K in celsius") << "5800 C"
                                                 << "" << outside;
        QTest::newRow("beyond any double") << QString(400, QChar('9')) << "" << outside;
    }

    void readTemperature()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kelvin);
        QFETCH(QString, refusal);
        const auto reading = ReadTemperature(typed.toStdString());
        QCOMPARE(ToQString(reading.Refusal), refusal);
        QCOMPARE(reading.Kelvin.has_value(), refusal.isEmpty());
        if (reading.Kelvin)
            QCOMPARE(ToQString(KelvinText(*reading.Kelvin)), kelvin);
    }

    // The Celsius reading holds the kelvin it shows, so that it equals the
    // same temperature typed in kelvin.
    void celsiusReadingEqualsKelvinReading()
    {
        QCOMPARE(ReadTemperature("26.85 \u00B0C").Kelvin, ReadTemperature("300.01").Kelvin);
    }

    void scales_data()
    {
        QTest::addColumn<Property>("property");
        QTest::addColumn<int>("lowestElement");
        QTest::addColumn<double>("lowest");
        QTest::addColumn<int>("highestElement");
        QTest::addColumn<double>("highest");
        QTest::newRow("density, a gas lowest") << Property::Density << 1 << 0.0000899 << 77 << 22.5;
        QTest::newRow("melting point, an estimate highest") << Property::MeltingPoint << 2 << 0.95 << 6 << 4100.0;
    }

    void scales()
    {
        QFETCH(Property, property);
        QFETCH(int, lowestElement);
        QFETCH(double, lowest);
        QFETCH(int, highestElement);
        QFETCH(double, highest);
        const auto& scale = ScaleOf(property);
        QCOMPARE(scale.LowestElement.Value(), lowestElement);
        QCOMPARE(scale.Lowest, lowest);
        QCOMPARE(scale.HighestElement.Value(), highestElement);
        QCOMPARE(scale.Highest, highest);
    }

    void placeOnScale()
    {
        // The middle of a logarithmic scale is the geometric mean of its ends.
        QCOMPARE(PlaceOnScale(Property::Density, std::sqrt(0.0000899 * 22.5)), 0.5);
        QCOMPARE(PlaceOnScale(Property::MeltingPoint, (0.95 + 4100) / 2), 0.5);
        QCOMPARE(PlaceOnScale(Property::MeltingPoint, 0), 0.0);
        QCOMPARE(PlaceOnScale(Property::MeltingPoint, 9000), 1.0);
        QCOMPARE(PlaceOnScale(Property::Density, 0), 0.0);
    }

    void colourMapEnds()
    {
        QCOMPARE(Cividis(0), CividisEntries.front());
        QCOMPARE(Cividis(1), CividisEntries.back());
        QCOMPARE(Cividis(-0.5), CividisEntries.front());
        QCOMPARE(Cividis(1.5), CividisEntries.back());
        QCOMPARE(Cividis(0.5), CividisEntries[128]);
        QCOMPARE(PropertyColour(1, Property::Density), CividisEntries.front());
        QCOMPARE(PropertyColour(77, Property::Density), CividisEntries.back());
        QCOMPARE(PropertyColour(99, Property::Density), std::nullopt);
        QVERIFY(RelativeLuminance(CividisEntries.front()) < RelativeLuminance(CividisEntries.back()));
    }

    void propertyValues_data()
    {
        QTest::addColumn<int>("element");
        QTest::addColumn<Property>("property");
        QTest::addColumn<double>("value");
        QTest::newRow("gas density in g/l") << 1 << Property::Density << 0.0000899;
        QTest::newRow("nitrogen gas density") << 7 << Property::Density << 0.001251;
        QTest::newRow("isotope brackets") << 93 << Property::AtomicWeight << 237.048;
        QTest::newRow("estimated density") << 97 << Property::Density << 14.0;
    }

    void propertyValues()
    {
        QFETCH(int, element);
        QFETCH(Property, property);
        QFETCH(double, value);
        const auto read = PropertyValue(*ElementNumber::Of(element), property);
        QVERIFY(read.has_value());
        QCOMPARE(*read, value);
    }

    void noPropertyValue()
    {
        QCOMPARE(PropertyValue(99, Property::Density), std::nullopt);
        QCOMPARE(PropertyValue(113, Property::AtomicWeight), std::nullopt);
    }

    // Black or white text stays readable on every back colour the chart
    // draws: the map's entries, the grey of no value and the five colours of
    // the chart as laid out.
    void readableText()
    {
        QCOMPARE(ContrastRatio(Black, White), 21.0);
        QCOMPARE(ContrastRatio(White, Black), 21.0);
        // WCAG 2's relative luminance on both sides of its linear toe.
        QVERIFY(std::abs(RelativeLuminance(Rgb{128, 128, 128}) - 0.2158605) < 1e-6);
        QVERIFY(std::abs(RelativeLuminance(Rgb{10, 10, 10}) - 0.0030353) < 1e-6);
        QVERIFY(std::abs(RelativeLuminance(Rgb{0, 0, 255}) - 0.0722) < 1e-9);
        std::vector<Rgb> backs(CividisEntries.begin(), CividisEntries.end());
        backs.insert(backs.end(), {NoValueGrey, Rgb{255, 128, 0}, Rgb{128, 255, 128}, Rgb{128, 255, 255},
                                   Rgb{255, 255, 128}, Rgb{192, 192, 0}});
        for (const Rgb back : backs) {
            const Rgb text = ReadableTextOn(back);
            const double ratio = ContrastRatio(back, text);
            QVERIFY2(ratio >= ContrastRatio(back, Black) && ratio >= ContrastRatio(back, White),
                     qPrintable(ColourText(back)));
            QVERIFY2(ratio >= 4.58, qPrintable(ColourText(back) + QStringLiteral(" %1").arg(ratio)));
        }
        QCOMPARE(ReadableTextOn(CividisEntries.front()), White);
        QCOMPARE(ReadableTextOn(CividisEntries.back()), Black);
    }

    void valueTexts_data()
    {
        QTest::addColumn<Property>("property");
        QTest::addColumn<int>("element");
        QTest::addColumn<QString>("text");
        QTest::newRow("density") << Property::Density << 26 << "7.86 g/cc";
        QTest::newRow("hydrogen, point moved") << Property::Density << 1 << "0.0000899 g/cc";
        QTest::newRow("helium, point moved") << Property::Density << 2 << "0.0001787 g/cc";
        QTest::newRow("nitrogen, point moved") << Property::Density << 7 << "0.001251 g/cc";
        QTest::newRow("estimate marker left out") << Property::MeltingPoint << 6 << "4100 K";
        QTest::newRow("brackets left out") << Property::AtomicWeight << 93 << "237.048 u";
        QTest::newRow("no value") << Property::BoilingPoint << 93 << "";
    }

    void valueTexts()
    {
        QFETCH(Property, property);
        QFETCH(int, element);
        QFETCH(QString, text);
        QCOMPARE(ToQString(ValueText(property, *ElementNumber::Of(element))), text);
    }

    void endTexts()
    {
        QCOMPARE(ToQString(LowestEndText(Property::MeltingPoint)), QStringLiteral("0.95 K (He)"));
        QCOMPARE(ToQString(HighestEndText(Property::MeltingPoint)), QStringLiteral("4100 K (C)"));
        QCOMPARE(ToQString(LowestEndText(Property::Density)), QStringLiteral("0.0000899 g/cc (H)"));
        QCOMPARE(ToQString(HighestEndText(Property::Density)), QStringLiteral("22.5 g/cc (Ir)"));
        // Element 112 has the highest weight and no symbol.
        QCOMPARE(ToQString(HighestEndText(Property::AtomicWeight)), QStringLiteral("277 u (element 112)"));
    }

    void stateFacts_data()
    {
        QTest::addColumn<double>("kelvin");
        QTest::addColumn<int>("element");
        QTest::addColumn<QString>("fact");
        QTest::newRow("state") << 2000.0 << 26 << "liquid at 2000 K";
        QTest::newRow("no state") << 2000.0 << 99 << "no state at 2000 K";
        QTest::newRow("decimal kelvin") << 300.01 << 80 << "liquid at 300.01 K";
    }

    void stateFacts()
    {
        QFETCH(double, kelvin);
        QFETCH(int, element);
        QFETCH(QString, fact);
        QCOMPARE(ToQString(StateFact(*ElementNumber::Of(element), kelvin)), fact);
    }

    void propertyFacts_data()
    {
        QTest::addColumn<Property>("property");
        QTest::addColumn<int>("element");
        QTest::addColumn<QString>("fact");
        QTest::newRow("density") << Property::Density << 26 << "density 7.86 g/cc";
        QTest::newRow("estimate") << Property::MeltingPoint << 6 << "melting point about 4100 K";
        QTest::newRow("no value") << Property::MeltingPoint << 99 << "no melting point given";
        QTest::newRow("atomic weight") << Property::AtomicWeight << 26 << "atomic weight 55.847 u";
        QTest::newRow("gas density") << Property::Density << 1 << "density 0.0899 g/l, a gas";
    }

    void propertyFacts()
    {
        QFETCH(Property, property);
        QFETCH(int, element);
        QFETCH(QString, fact);
        QCOMPARE(ToQString(PropertyFact(property, *ElementNumber::Of(element))), fact);
    }
};

QTEST_GUILESS_MAIN(ChartViewTest)
#include "tst_chartview.moc"
