// SPDX-License-Identifier: MIT
// What every window the chart adds has of its base and of the command
// table: where it opens, Tab and Shift+Tab round every control, the hand-back
// of activation and focus to the window it was opened from, one action per
// command that works there with the table's text and keys, and the
// README's and the manual page's keys read from the same table.

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QWindow>

#include <algorithm>
#include <set>

#include "ChartWindow.h"
#include "Commands.h"
#include "KeyText.h"
#include "Utf8.h"

#include "ChartFixture.h"

using karvelo::runtime::ToQString;
using karvelo::tests::StartedChart;
using karvelo::tests::WaitActive;
using karvelo::tests::WaitFor;
using karvelo::windows::Command;
using karvelo::windows::WindowId;

Q_DECLARE_METATYPE(WindowId)

namespace {

// The window's objectName and the keys that open it from the main window.
struct Opening {
    const char* Name = nullptr;
    QKeyCombination Keys;
};

Opening OpeningOf(WindowId window)
{
    switch (window) {
    case WindowId::View: return {"ViewWindow", Qt::Key_F2};
    case WindowId::Data: return {"DataWindow", Qt::CTRL | Qt::Key_D};
    case WindowId::Formula: return {"FormulaWindow", Qt::CTRL | Qt::Key_M};
    case WindowId::Keyboard: return {"KeyboardWindow", Qt::Key_F1};
    case WindowId::Main: break;
    }
    return {"Form1", {}};
}

void Press(QKeyCombination keys)
{
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : QApplication::activeWindow(), keys.key(), keys.keyboardModifiers());
}

// Opens the window with its keys from the window active now.
QWidget& Open(StartedChart& chart, WindowId window)
{
    if (window == WindowId::Main) {
        chart.Main().activateWindow();
        if (!WaitActive(chart.Main()))
            qFatal("the main window is not active");
        return chart.Main();
    }
    const Opening opening = OpeningOf(window);
    Press(opening.Keys);
    auto* opened = chart.Main().findChild<QDialog*>(opening.Name, Qt::FindDirectChildrenOnly);
    if (opened == nullptr || !WaitActive(*opened))
        qFatal("%s did not open", opening.Name);
    return *opened;
}

// The controls that Tab stops at: shown, enabled, taking the focus by Tab.
std::set<QWidget*> TabStops(QWidget& window)
{
    std::set<QWidget*> stops;
    for (QWidget* widget : window.findChildren<QWidget*>())
        if (widget->isVisibleTo(&window) && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus) &&
            widget->focusProxy() == nullptr)
            stops.insert(widget);
    return stops;
}

QString Named(const QWidget* widget)
{
    return widget == nullptr ? QStringLiteral("(none)")
                             : widget->objectName() + QStringLiteral(" (") + widget->metaObject()->className() +
                                   QStringLiteral(")");
}

// The README's table headed "| Keys | <heading> |", its rows without the
// heading and the separator.
QList<QStringList> ReadmeTable(const QString& heading)
{
    QFile readme(QStringLiteral(KARVELO_README));
    if (!readme.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    const QStringList lines = QString::fromUtf8(readme.readAll()).split(u'\n');
    const qsizetype head = lines.indexOf(QStringLiteral("| Keys | ") + heading + QStringLiteral(" |"));
    QList<QStringList> rows;
    if (head < 0)
        return rows;
    for (qsizetype line = head + 2; line < lines.size() && lines[line].startsWith(u'|'); ++line) {
        const QString row = lines[line].trimmed();
        QStringList cells = row.mid(1, row.size() - 2).split(QStringLiteral(" | "));
        for (QString& cell : cells) cell = cell.trimmed();
        rows << cells;
    }
    return rows;
}

// The manual page's section of the window's keys ("Keyboard" for the main
// window, "In the View window" for the others), its roff requests, quotes
// and font changes taken out.
QString ManualPageKeys(WindowId window)
{
    QFile page(QStringLiteral(KARVELO_MANUAL_PAGE));
    if (!page.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    const QString heading = window == WindowId::Main
                                ? QStringLiteral(".SS Keyboard")
                                : QStringLiteral(".SS ") + ToQString(karvelo::windows::WindowHeading(window));
    QString text;
    bool inside = false;
    for (QString line : QString::fromUtf8(page.readAll()).split(u'\n')) {
        if (line.startsWith(QStringLiteral(".SS")) || line.startsWith(QStringLiteral(".SH"))) {
            inside = line == heading;
            continue;
        }
        if (!inside || line.startsWith(QStringLiteral(".\\\"")))
            continue;
        line.remove(QRegularExpression(QStringLiteral("^\\.[A-Z]+ ?")));
        line.remove(QChar(u'"'));
        text += line.replace(QStringLiteral("\\-"), QStringLiteral("-")) + u' ';
    }
    return text;
}

void AddEveryWindow()
{
    QTest::addColumn<WindowId>("window");
    for (const WindowId window : karvelo::windows::AllWindowIds)
        QTest::newRow(karvelo::windows::WindowTitleWords(window).data()) << window;
}

} // namespace

class ChartWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void placing_data()
    {
        QTest::addColumn<QRect>("main");
        QTest::addColumn<QList<QRect>>("keepClear");
        QTest::addColumn<QPoint>("expected");
        const QList<QRect> none;
        QTest::addRow("room on the right") << QRect(100, 50, 900, 750) << none << QPoint(1000, 50);
        QTest::addRow("room on the left only") << QRect(800, 50, 900, 750) << none << QPoint(300, 50);
        QTest::addRow("on neither side: over the corner")
            << QRect(200, 100, 1500, 750) << none << QPoint(1200, 450);
        QTest::addRow("kept on the screen") << QRect(100, 700, 900, 750) << none << QPoint(1000, 680);
        // A main window as wide as the screen: the nearest place to its
        // corner that covers none of the areas it keeps clear.
        QTest::addRow("below the areas kept clear")
            << QRect(0, 0, 1920, 700) << QList<QRect>{QRect(0, 0, 1300, 400), QRect(1400, 300, 500, 200)}
            << QPoint(1420, 500);
        // Nowhere clear: over the corner, as before.
        QTest::addRow("nowhere clear") << QRect(0, 0, 1920, 1080) << QList<QRect>{QRect(0, 0, 1920, 1080)}
                                       << QPoint(1420, 680);
    }
    void placing()
    {
        QFETCH(QRect, main);
        QFETCH(QList<QRect>, keepClear);
        QFETCH(QPoint, expected);
        const QRect screen(0, 0, 1920, 1080);
        const QSize window(500, 400);
        const QPoint place =
            karvelo::windows::PlaceWindow(main, window, screen, {keepClear.begin(), keepClear.end()});
        QCOMPARE(place, expected);
        QVERIFY(screen.contains(QRect(place, window)));
    }

    // Tab and Shift+Tab each visit every control that takes the focus once,
    // the one in the order of the other turned round, and come back to the
    // first.
    void tabGoesRoundEveryControl_data() { AddEveryWindow(); }
    void tabGoesRoundEveryControl()
    {
        QFETCH(WindowId, window);
        if (window == WindowId::Main)
            QSKIP("the main window's tab order is the layout's, checked by the layout test");
        StartedChart chart;
        QVERIFY(WaitActive(chart.Main()));
        QWidget& opened = Open(chart, window);
        const std::set<QWidget*> stops = TabStops(opened);
        QVERIFY(stops.size() >= 2);
        QWidget* first = QApplication::focusWidget();
        QVERIFY(stops.count(first) == 1);

        const auto walk = [&](Qt::KeyboardModifiers modifiers) {
            QList<QWidget*> visited{first};
            for (std::size_t step = 0; step < stops.size(); ++step) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
                visited << QApplication::focusWidget();
            }
            return visited;
        };
        const QList<QWidget*> forward = walk(Qt::NoModifier);
        QStringList names;
        for (const QWidget* widget : forward) names << Named(widget);
        const auto size = static_cast<qsizetype>(stops.size());
        QVERIFY2(std::set<QWidget*>(forward.begin(), forward.begin() + size) == stops,
                 qPrintable(names.join(", ")));
        QVERIFY2(forward[size] == first, qPrintable(names.join(", ")));

        const QList<QWidget*> backward = walk(Qt::ShiftModifier);
        QList<QWidget*> turned(forward.begin(), forward.begin() + size + 1);
        std::reverse(turned.begin(), turned.end());
        QCOMPARE(backward, turned);
    }

    // Hidden by Escape, a window gives activation back to the window it was
    // opened from, with the focus where it was there.
    void escapeHandsBackToTheOpener_data()
    {
        QTest::addColumn<WindowId>("from");
        QTest::addColumn<WindowId>("opened");
        QTest::newRow("View from Data") << WindowId::Data << WindowId::View;
        QTest::newRow("Data from View") << WindowId::View << WindowId::Data;
        QTest::newRow("Formula from Data") << WindowId::Data << WindowId::Formula;
        for (const WindowId from : {WindowId::Main, WindowId::View, WindowId::Data, WindowId::Formula})
            QTest::addRow("Keyboard from %s", karvelo::windows::WindowTitleWords(from).data())
                << from << WindowId::Keyboard;
    }
    void escapeHandsBackToTheOpener()
    {
        QFETCH(WindowId, from);
        QFETCH(WindowId, opened);
        StartedChart chart;
        QVERIFY(WaitActive(chart.Main()));
        QWidget& opener = Open(chart, from);
        // The focus one stop further than where the window put it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        QWidget& window = Open(chart, opened);
        QCOMPARE(QApplication::activeWindow(), &window);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(WaitFor([&] { return !window.isVisible(); }));
        QVERIFY(WaitActive(opener));
        QCOMPARE(Named(QApplication::focusWidget()), Named(focus));
    }

    // Escape, Close and the window system's close hide a window; it keeps
    // its native window, which Qt would otherwise make anew at each showing,
    // and gives activation back.
    void closingKeepsTheNativeWindow_data()
    {
        QTest::addColumn<WindowId>("window");
        QTest::addColumn<QString>("how");
        for (const WindowId window : karvelo::windows::AllWindowIds)
            if (window != WindowId::Main)
                for (const char* how : {"Escape", "Close", "window system"})
                    QTest::addRow("%s, %s", karvelo::windows::WindowTitleWords(window).data(), how)
                        << window << QString::fromLatin1(how);
    }
    void closingKeepsTheNativeWindow()
    {
        QFETCH(WindowId, window);
        QFETCH(QString, how);
        StartedChart chart;
        QVERIFY(WaitActive(chart.Main()));
        QWidget& opened = Open(chart, window);
        const WId native = opened.windowHandle()->winId();
        for (int closing = 0; closing < 2; ++closing) {
            if (how == QStringLiteral("Escape"))
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            else if (how == QStringLiteral("Close"))
                opened.findChild<QPushButton*>(QStringLiteral("Close"))->click();
            else
                opened.windowHandle()->close();
            QVERIFY(WaitFor([&] { return !opened.isVisible(); }));
            QVERIFY(WaitActive(chart.Main()));
            QVERIFY(opened.windowHandle() != nullptr && opened.windowHandle()->handle() != nullptr);
            QCOMPARE(&Open(chart, window), &opened);
            QCOMPARE(opened.windowHandle()->winId(), native);
        }
    }

    // Each window has one action for each command that works there, with
    // the table's text and keys, and no other; no two of them share a key.
    void everyWindowHasItsCommands_data() { AddEveryWindow(); }
    void everyWindowHasItsCommands()
    {
        QFETCH(WindowId, window);
        StartedChart chart;
        QVERIFY(WaitActive(chart.Main()));
        QWidget& opened = Open(chart, window);
        QStringList actions;
        std::set<QString> keys;
        for (const QAction* action : opened.actions()) {
            actions << action->text() + QStringLiteral(" | ") +
                           QKeySequence::listToString(action->shortcuts(), QKeySequence::PortableText);
            for (const QKeySequence& key : action->shortcuts())
                QVERIFY2(keys.insert(key.toString()).second, qPrintable(key.toString()));
        }
        QStringList expected;
        for (const Command command : karvelo::windows::CommandsIn(window))
            expected << ToQString(karvelo::windows::RowOf(command).Text) + QStringLiteral(" | ") +
                            QKeySequence::listToString(karvelo::windows::KeysOf(command),
                                                       QKeySequence::PortableText);
        actions.sort();
        expected.sort();
        QCOMPARE(actions, expected);
    }

    // F1, F2, Ctrl+D and Ctrl+M open their windows from every window; F1
    // opens the Keyboard window at the page of the window it came from.
    void windowKeysWorkEverywhere_data() { AddEveryWindow(); }
    void windowKeysWorkEverywhere()
    {
        QFETCH(WindowId, window);
        StartedChart chart;
        QVERIFY(WaitActive(chart.Main()));
        for (const WindowId other : {WindowId::Keyboard, WindowId::View, WindowId::Data, WindowId::Formula}) {
            Open(chart, window);
            QWidget& shown = Open(chart, other);
            if (other == WindowId::Keyboard) {
                auto* pages = shown.findChild<QTabWidget*>();
                QVERIFY(pages != nullptr);
                QCOMPARE(pages->currentIndex(), static_cast<int>(window));
            }
        }
    }

    // The chart goes before the runtime and its windows, as when the
    // program ends: a window that hides or reports afterwards calls nothing
    // of the chart (the sanitizer build catches a call that would).
    void windowsOutliveTheChartSafely()
    {
        StartedChart chart;
        QVERIFY(WaitActive(chart.Main()));
        QWidget& view = Open(chart, WindowId::View);
        view.findChild<QComboBox*>("ColourBy")->setCurrentIndex(3);
        QWidget& data = Open(chart, WindowId::Data);
        QWidget& formula = Open(chart, WindowId::Formula);
        formula.findChild<QComboBox*>("Formula")->setEditText(QStringLiteral("H2O"));
        Open(chart, WindowId::Keyboard);
        data.findChild<QLineEdit*>("Filter")->setText(QStringLiteral("fe"));
        chart.chart.reset();
        formula.findChild<QComboBox*>("Formula")->setEditText(QStringLiteral("NaCl"));
        static_cast<QDialog&>(view).reject();
        static_cast<QDialog&>(data).reject();
        static_cast<QDialog&>(formula).reject();
        for (QAction* action : view.actions()) action->trigger();
        QVERIFY(!view.isVisible());
    }

    // Ctrl+P in the View window prints the chart as shown: the print
    // dialog opens over the View window, which is active again when the
    // dialog closes.
    void ctrlPInTheViewWindowPrints()
    {
        StartedChart chart;
        QVERIFY(WaitActive(chart.Main()));
        QWidget& view = Open(chart, WindowId::View);
        Press(Qt::CTRL | Qt::Key_P);
        QPrintDialog* dialog = nullptr;
        QVERIFY(WaitFor([&] {
            dialog = chart.Main().findChild<QPrintDialog*>();
            return dialog != nullptr && dialog->isVisible();
        }));
        QCOMPARE(dialog->parentWidget(), &view);
        dialog->reject();
        QVERIFY(WaitActive(view));
    }

    // The README's Keyboard tables are the command table's, window by
    // window, and the Keyboard window shows the same rows.
    void readmeAndKeyboardWindowListTheTable_data() { AddEveryWindow(); }
    void readmeAndKeyboardWindowListTheTable()
    {
        QFETCH(WindowId, window);
        QList<QStringList> listed;
        for (const auto& key : karvelo::windows::KeysIn(window))
            listed << QStringList({ToQString(key.Keys), ToQString(key.Meaning)});
        const QList<QStringList> readme = ReadmeTable(ToQString(karvelo::windows::WindowHeading(window)));
        QVERIFY2(!readme.isEmpty(), "README.md has the window's Keyboard table");
        for (qsizetype i = 0; i < std::min(readme.size(), listed.size()); ++i) QCOMPARE(readme[i], listed[i]);
        QCOMPARE(readme.size(), listed.size());

        StartedChart chart;
        QVERIFY(WaitActive(chart.Main()));
        QWidget& keyboard = Open(chart, WindowId::Keyboard);
        auto* pages = keyboard.findChild<QTabWidget*>();
        QVERIFY(pages != nullptr);
        auto* table = pages->widget(static_cast<int>(window))->findChild<QTableWidget*>();
        QVERIFY(table != nullptr);
        QCOMPARE(table->horizontalHeaderItem(1)->text(), ToQString(karvelo::windows::WindowHeading(window)));
        QCOMPARE(table->rowCount(), listed.size());
        for (int row = 0; row < table->rowCount(); ++row) {
            QCOMPARE(table->item(row, 0)->text(),
                     ToQString(karvelo::display::PlainKeyText(listed[row][0].toStdString())));
            QCOMPARE(table->item(row, 1)->text(),
                     ToQString(karvelo::display::PlainKeyText(listed[row][1].toStdString())));
        }
    }

    // The manual page names every key of each window in its section.
    void manualPageNamesEveryKey_data() { AddEveryWindow(); }
    void manualPageNamesEveryKey()
    {
        QFETCH(WindowId, window);
        const QString section = ManualPageKeys(window);
        QVERIFY2(!section.isEmpty(), "the manual page has a section of the window's keys");
        for (const auto& key : karvelo::windows::KeysIn(window))
            for (const QString& name : ToQString(key.Keys).split(QStringLiteral(", ")))
                QVERIFY2(section.contains(name, Qt::CaseInsensitive), qPrintable(name));
    }
};

KARVELO_TEST_MAIN(ChartWindowsTest)
#include "tst_chartwindows.moc"
