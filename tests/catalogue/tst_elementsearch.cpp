// SPDX-License-Identifier: MIT
// Finding an element from typed text: symbol, then number, then the start
// of a name, and what finds nothing.

#include <QTest>

#include <optional>
#include <string>

#include "ElementCatalog.h"
#include "ElementSearch.h"
#include "TestText.h"
#include "Utf8.h"

using karvelo::catalogue::ElementAt;
using karvelo::catalogue::ElementCount;
using karvelo::catalogue::ElementNumber;
using karvelo::catalogue::RecordOf;
using karvelo::catalogue::FindElement;
using karvelo::tests::DecimalText;
using karvelo::runtime::ToQString;

class ElementSearchTest : public QObject {
    Q_OBJECT

private slots:
    void findsTheElement_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("element"); // 0: none
        QTest::newRow("symbol") << "fe" << 26;
        QTest::newRow("symbol in capitals") << "FE" << 26;
        QTest::newRow("symbol mixed case") << "fE" << 26;
        QTest::newRow("one-letter symbol before names starting with it") << "i" << 53;
        QTest::newRow("two-letter symbol before a name") << "ir" << 77;
        QTest::newRow("h is hydrogen, not helium") << "h" << 1;
        QTest::newRow("ca is the symbol of calcium, before carbon's name") << "ca" << 20;
        QTest::newRow("three-letter symbol") << "uuq" << 114;
        QTest::newRow("number 7") << "7" << 7;
        QTest::newRow("number 79") << "79" << 79;
        QTest::newRow("number 118") << "118" << 118;
        QTest::newRow("113 by the button's number, record shows -") << "113" << 113;
        QTest::newRow("117 likewise") << "117" << 117;
        QTest::newRow("leading zero") << "026" << 26;
        QTest::newRow("name start") << "iro" << 26;
        QTest::newRow("whole name") << "iron" << 26;
        QTest::newRow("name in capitals") << "GOLD" << 79;
        QTest::newRow("first name by number") << "unun" << 110;
        QTest::newRow("later name once it differs") << "ununo" << 118;
        QTest::newRow("cali is californium, calcium is calc") << "cali" << 98;
        QTest::newRow("e: first name starting with it") << "e" << 63;

        QTest::newRow("empty") << "" << 0;
        QTest::newRow("no such symbol or name") << "q" << 0;
        QTest::newRow("symbol plus a letter") << "fex" << 0;
        QTest::newRow("zero") << "0" << 0;
        QTest::newRow("past the last button") << "119" << 0;
        QTest::newRow("far too many digits") << "99999999999999999999" << 0;
        QTest::newRow("digits and letters") << "26fe" << 0;
        QTest::newRow("the no-value marker") << "-" << 0;
        QTest::newRow("a blank") << " " << 0;
        QTest::newRow("name with a trailing blank") << "iron " << 0;
        QTest::newRow("non-ASCII letter") << "\u00e9" << 0;
    }

    void findsTheElement()
    {
        QFETCH(QString, typed);
        QFETCH(int, element);
        const std::string text = typed.toStdString();
        const auto found = FindElement(text);
        QCOMPARE(found ? found->Value() : 0, element);
    }

    // Over the whole catalogue: each symbol and each number finds its own
    // element, and each whole name finds the first element of that name.
    void everySymbolNumberAndNameFindsItsElement()
    {
        for (int element = 1; element <= ElementCount; ++element) {
            const auto& record = ElementAt(element);
            const QString where = "element " + DecimalText(element);
            QVERIFY2(FindElement(DecimalText(element).toStdString()) == ElementNumber::Of(element),
                     qPrintable(where));
            if (record.Symbol != "-")
                QVERIFY2(FindElement(record.Symbol) == ElementNumber::Of(element),
                         qPrintable(where + " " + ToQString(record.Symbol)));
            if (record.Name != "-")
                QVERIFY2(FindElement(record.Name) && RecordOf(*FindElement(record.Name)).Name == record.Name,
                         qPrintable(where + " " + ToQString(record.Name)));
        }
    }
};

QTEST_APPLESS_MAIN(ElementSearchTest)
#include "tst_elementsearch.moc"
