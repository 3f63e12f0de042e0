// SPDX-License-Identifier: MIT
// The keyboard list against the README's Keyboard table, row by row, and
// its text as a window shows it.

#include <QFile>
#include <QTest>

#include "KeyList.h"
#include "TestText.h"
#include "Utf8.h"

using karvelo::display::KeyList;
using karvelo::display::PlainKeyText;
using karvelo::runtime::ToQString;

namespace {

// The cells of each row of the table under "## Keyboard", its heading row
// first; the separator row is left out.
QList<QStringList> ReadmeKeyboardTable()
{
    QFile readme(QStringLiteral(KARVELO_README));
    if (!readme.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    const QStringList lines = QString::fromUtf8(readme.readAll()).split(u'\n');
    QList<QStringList> rows;
    const qsizetype section = lines.indexOf(QStringLiteral("## Keyboard"));
    if (section < 0)
        return {};
    qsizetype line = section + 1;
    while (line < lines.size() && !lines[line].startsWith(u'|')) ++line;
    for (; line < lines.size() && lines[line].startsWith(u'|'); ++line) {
        const QString row = lines[line].trimmed();
        if (row.startsWith(QStringLiteral("|---")))
            continue;
        QStringList cells = row.mid(1, row.size() - 2).split(QStringLiteral(" | "));
        for (QString& cell : cells) cell = cell.trimmed();
        rows << cells;
    }
    return rows;
}

} // namespace

class KeyListTest : public QObject {
    Q_OBJECT

private slots:
    void readmeTableIsTheList()
    {
        const QList<QStringList> table = ReadmeKeyboardTable();
        QVERIFY2(!table.isEmpty(), "README.md has a table under \"## Keyboard\"");
        QCOMPARE(table.front(), QStringList({ToQString(karvelo::display::KeyColumnHeading),
                                             ToQString(karvelo::display::MeaningColumnHeading)}));
        QList<QStringList> listed;
        for (const auto& row : KeyList) listed << QStringList({ToQString(row.Keys), ToQString(row.Meaning)});
        // Row by row, so that a difference names its row.
        const QList<QStringList> readme = table.mid(1);
        for (qsizetype i = 0; i < std::min(readme.size(), listed.size()); ++i) QCOMPARE(readme[i], listed[i]);
        QCOMPARE(readme.size(), listed.size());
    }

    void theNewKeysAreListed_data()
    {
        QTest::addColumn<QString>("keys");
        for (const char* keys : {"Ctrl+P", "Ctrl+S", "F1", "Menu, Shift+F10"}) QTest::newRow(keys) << keys;
    }

    void theNewKeysAreListed()
    {
        QFETCH(QString, keys);
        QVERIFY(std::any_of(std::begin(KeyList), std::end(KeyList),
                            [&keys](const auto& row) { return ToQString(row.Keys) == keys; }));
    }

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

QTEST_APPLESS_MAIN(KeyListTest)
#include "tst_keylist.moc"
