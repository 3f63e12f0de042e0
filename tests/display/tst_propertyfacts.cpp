// SPDX-License-Identifier: MIT
// The table of property facts: the texts each property gives the views, the
// key and the plot, the column of the table each is read from, and the ends
// of each scale over the whole catalogue.

#include <QTest>

#include <cmath>

#include "ElementTable.h"
#include "PropertyFacts.h"
#include "Utf8.h"

using karvelo::catalogue::AllElements;
using karvelo::catalogue::RecordOf;
using karvelo::display::ElementNumber;
using karvelo::display::FactsOf;
using karvelo::display::IsLogarithmic;
using karvelo::display::KeyTitle;
using karvelo::display::PlaceOnScale;
using karvelo::display::PlotCaption;
using karvelo::display::Property;
using karvelo::display::PropertyTable;
using karvelo::display::PropertyValue;
using karvelo::display::ScaleOf;
using karvelo::runtime::ToQString;

Q_DECLARE_METATYPE(karvelo::display::Property)

class PropertyFactsTest : public QObject {
    Q_OBJECT

private slots:
    // The texts the program shows for each property: the name in "Colour
    // by" and "Plot", the key's title, the words over the plot's value axis.
    void shownTexts_data()
    {
        QTest::addColumn<Property>("property");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("keyTitle");
        QTest::addColumn<QString>("plotCaption");
        QTest::newRow("atomic weight") << Property::AtomicWeight << "Atomic weight"
                                       << "Atomic weight"
                                       << "";
        QTest::newRow("density") << Property::Density << "Density"
                                 << "Density (logarithmic scale)"
                                 << "g/cc (logarithmic scale)";
        QTest::newRow("melting point") << Property::MeltingPoint << "Melting point"
                                       << "Melting point"
                                       << "K";
        QTest::newRow("boiling point") << Property::BoilingPoint << "Boiling point"
                                       << "Boiling point"
                                       << "K";
    }

    void shownTexts()
    {
        QFETCH(Property, property);
        QFETCH(QString, name);
        QFETCH(QString, keyTitle);
        QFETCH(QString, plotCaption);
        QCOMPARE(ToQString(FactsOf(property).Name), name);
        QCOMPARE(ToQString(KeyTitle(property)), keyTitle);
        QCOMPARE(ToQString(PlotCaption(property)), plotCaption);
    }

    // The column of the table that shows a property shows the very text its
    // value is read from, for every element.
    void eachPropertyIsReadFromItsColumn()
    {
        for (const auto& facts : PropertyTable)
            for (const ElementNumber element : AllElements())
                QCOMPARE(karvelo::display::CellText(element.Value(), facts.Column),
                         std::string(RecordOf(element).*facts.Field));
    }

    // Over the whole catalogue, every value lies between the ends of its
    // scale, the ends are the values of the elements named for them, and
    // they are placed at 0 and 1; a logarithmic scale starts above 0.
    void scaleEndsHoldEveryValue()
    {
        for (const auto& facts : PropertyTable) {
            const auto& scale = ScaleOf(facts.Is);
            const QByteArray name(facts.Name.data(), static_cast<qsizetype>(facts.Name.size()));
            QVERIFY2(scale.Lowest < scale.Highest, name);
            QVERIFY2(!IsLogarithmic(facts.Is) || scale.Lowest > 0, name);
            QCOMPARE(PropertyValue(scale.LowestElement, facts.Is), scale.Lowest);
            QCOMPARE(PropertyValue(scale.HighestElement, facts.Is), scale.Highest);
            QCOMPARE(PlaceOnScale(facts.Is, scale.Lowest), 0.0);
            QCOMPARE(PlaceOnScale(facts.Is, scale.Highest), 1.0);
            for (const ElementNumber element : AllElements())
                if (const std::optional<double> value = PropertyValue(element, facts.Is))
                    QVERIFY2(*value >= scale.Lowest && *value <= scale.Highest, name);
        }
    }
};

QTEST_GUILESS_MAIN(PropertyFactsTest)
#include "tst_propertyfacts.moc"
