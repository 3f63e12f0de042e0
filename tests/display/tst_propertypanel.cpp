// SPDX-License-Identifier: MIT
// The property panel: slot names and pairs, exact storage, the observer and
// the order of ClearPanel.

#include <QStringList>
#include <QTest>

#include <array>
#include <charconv>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "SlotKey.h"
#include "TestText.h"
#include "Utf8.h"
#include "PropertyPanel.h"

using karvelo::display::AllSlots;
using karvelo::display::ConfigurationPairCount;
using karvelo::display::CountSlot;
using karvelo::display::PanelSlot;
using karvelo::display::PropertyPanel;
using karvelo::tests::SlotKey;
using karvelo::display::SubshellSlot;

using karvelo::tests::DecimalText;
using karvelo::runtime::ToQString;

namespace {

// The clearing order: the ten value slots, then the configuration pairs
// from the left, each subshell before its count.
QStringList clearOrder()
{
    QStringList names{
        "ElementName",        "ElementSymbol",      "AtomicNumber", "AtomicWeight",        "Valence",
        "MeltingPointKelvin", "BoilingPointKelvin", "Density",      "MeltingPointCelsius", "BoilingPointCelsius"};
    for (int pair = 1; pair <= 18; ++pair) names << "Subshell" + DecimalText(pair) << "Count" + DecimalText(pair);
    return names;
}

QStringList namesOf(const std::vector<PanelSlot>& order)
{
    QStringList names;
    for (PanelSlot slot : order) names << SlotKey(slot);
    return names;
}

// Every write the observer hears, as "name=text".
struct WriteLog {
    QStringList writes;
    PropertyPanel::Observer observer()
    {
        return
            [this](PanelSlot slot, const std::string& text) { writes << SlotKey(slot) + '=' + ToQString(text); };
    }
};

} // namespace

class PropertyPanelTest : public QObject {
    Q_OBJECT

private slots:
    void pairsCoverTheConfigurationSlotsInOrder();
    void numbersOutsideThePairsNameNoSlot_data();
    void numbersOutsideThePairsNameNoSlot();
    void startsEmpty();
    void storesTextsExactly_data();
    void storesTextsExactly();
    void observerHearsEveryWrite();
    void clearPanelEmptiesEverySlotInOrder();
};

// Pairs 1 to 18, subshell before count, are the last 36 slots of the
// clearing order, each exactly once.
void PropertyPanelTest::pairsCoverTheConfigurationSlotsInOrder()
{
    std::vector<PanelSlot> pairs;
    for (int pair = 1; pair <= ConfigurationPairCount; ++pair) {
        pairs.push_back(SubshellSlot(pair));
        pairs.push_back(CountSlot(pair));
    }
    QCOMPARE(namesOf(pairs), clearOrder().mid(10));
}

void PropertyPanelTest::numbersOutsideThePairsNameNoSlot_data()
{
    QTest::addColumn<int>("pair");
    QTest::newRow("0") << 0;
    QTest::newRow("19") << 19;
    QTest::newRow("-1") << -1;
    QTest::newRow("INT_MIN") << std::numeric_limits<int>::min();
    QTest::newRow("INT_MAX") << std::numeric_limits<int>::max();
}

void PropertyPanelTest::numbersOutsideThePairsNameNoSlot()
{
    QFETCH(int, pair);
    PropertyPanel panel;
    for (PanelSlot slot : {SubshellSlot(pair), CountSlot(pair)}) {
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, panel.SetSlot(slot, "x"));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, panel.SlotText(slot));
    }
    for (PanelSlot slot : AllSlots()) QVERIFY(panel.SlotText(slot).empty());
}

void PropertyPanelTest::startsEmpty()
{
    const PropertyPanel panel;
    for (PanelSlot slot : AllSlots()) QVERIFY2(panel.SlotText(slot).empty(), qPrintable(SlotKey(slot)));
}

// Each text goes into every slot in turn and must come back unchanged from
// that slot alone.
void PropertyPanelTest::storesTextsExactly_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("estimate marker kept") << QByteArray("4100~");
    QTest::newRow("gas marker") << QByteArray("0.0899\u2020");
    QTest::newRow("no-value marker") << QByteArray("-");
    QTest::newRow("blanks around") << QByteArray("  12  ");
    QTest::newRow("line break") << QByteArray("a\nb");
    QTest::newRow("embedded NUL") << QByteArray("a\0b", 3);
    QTest::newRow("longer than any catalogue text") << QByteArray(1000, 'x');
    QTest::newRow("empty") << QByteArray();
}

void PropertyPanelTest::storesTextsExactly()
{
    QFETCH(QByteArray, text);
    const std::string_view written(text.constData(), static_cast<std::size_t>(text.size()));
    for (PanelSlot slot : AllSlots()) {
        PropertyPanel panel;
        for (PanelSlot other : AllSlots()) panel.SetSlot(other, "other");
        panel.SetSlot(slot, written);
        for (PanelSlot other : AllSlots()) {
            const std::string expected = other == slot ? std::string(written) : std::string("other");
            QVERIFY2(panel.SlotText(other) == expected,
                     qPrintable(SlotKey(slot) + " written, " + SlotKey(other) + " read"));
        }
    }
}

void PropertyPanelTest::observerHearsEveryWrite()
{
    PropertyPanel panel;
    WriteLog first;
    panel.SetObserver(first.observer());
    panel.SetSlot(PanelSlot::MeltingPointKelvin, "4100~");
    panel.SetSlot(PanelSlot::Count18, "14");
    panel.SetSlot(PanelSlot::MeltingPointKelvin, "4100~");
    QCOMPARE(first.writes, (QStringList{"MeltingPointKelvin=4100~", "Count18=14", "MeltingPointKelvin=4100~"}));

    WriteLog second;
    panel.SetObserver(second.observer());
    panel.SetSlot(PanelSlot::AtomicNumber, "26");
    QCOMPARE(first.writes.size(), 3);
    QCOMPARE(second.writes, QStringList{"AtomicNumber=26"});

    panel.SetObserver({});
    panel.SetSlot(PanelSlot::AtomicNumber, "27");
    QCOMPARE(second.writes.size(), 1);
    QCOMPARE(ToQString(panel.SlotText(PanelSlot::AtomicNumber)), QStringLiteral("27"));
    QCOMPARE(ToQString(panel.SlotText(PanelSlot::MeltingPointKelvin)), QStringLiteral("4100~"));
}

void PropertyPanelTest::clearPanelEmptiesEverySlotInOrder()
{
    PropertyPanel panel;
    for (PanelSlot slot : AllSlots()) panel.SetSlot(slot, "placeholder");
    WriteLog log;
    panel.SetObserver(log.observer());

    panel.ClearPanel();

    QStringList expected;
    for (const QString& name : clearOrder()) expected << name + '=';
    QCOMPARE(log.writes, expected);
    for (PanelSlot slot : AllSlots()) QVERIFY2(panel.SlotText(slot).empty(), qPrintable(SlotKey(slot)));
}

QTEST_APPLESS_MAIN(PropertyPanelTest)
#include "tst_propertypanel.moc"
