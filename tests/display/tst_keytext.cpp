// SPDX-License-Identifier: MIT
// The key lists' texts as a window shows them.

#include <QTest>

#include "KeyText.h"
#include "TestText.h"
#include "Utf8.h"

using karvelo::display::PlainKeyText;
using karvelo::runtime::ToQString;

class KeyTextTest : public QObject {
    Q_OBJECT

private slots:
    void plainText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("plain");
        QTest::newRow("no markup") << "About, Exit"
                                   << "About, Exit";
        QTest::newRow("code spans") << "its symbol (`fe`, `i`)"
                                    << "its symbol (\u201Cfe\u201D, \u201Ci\u201D)";
        QTest::newRow("straight quotes stay") << "one \"caption value\" line"
                                              << "one \"caption value\" line";
    }

    void plainText()
    {
        QFETCH(QString, text);
        QFETCH(QString, plain);
        QCOMPARE(ToQString(PlainKeyText(text.toStdString())), plain);
    }
};

QTEST_APPLESS_MAIN(KeyTextTest)
#include "tst_keytext.moc"
