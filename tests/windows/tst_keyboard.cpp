// SPDX-License-Identifier: MIT
// The main window's keyboard beyond focus and buttons: typing to find an
// element, copying the Properties frame, the tooltips of the buttons and
// swatches, the menu on the right button and the Keyboard window.

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontInfo>
#include <QHelpEvent>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolTip>

#include "TestText.h"
#include "Utf8.h"

#include "ChartFixture.h"

using karvelo::tests::StartedChart;
using karvelo::tests::WaitActive;
using karvelo::tests::WaitFor;

namespace {

// Shorter than the platform's usual 400 ms, to keep the pauses short.
constexpr int TypingInterval = 150;

// Types the text into whatever has the focus, key by key: "|" means a
// pause longer than the typing interval, "^" for Escape.
void Type(const QString& keys)
{
    for (QChar key : keys) {
        if (key == '|')
            QTest::qWait(2 * TypingInterval);
        else if (key == '^')
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        else
            QTest::keyClicks(QApplication::focusWidget(), QString(key));
    }
}

QString FocusName() { return QApplication::focusWidget()->objectName(); }

// Every value and configuration text the frame shows.
QStringList PanelTexts(StartedChart& chart)
{
    QStringList texts;
    for (int label : {8, 9, 10, 20, 25, 26, 39, 42, 49, 50})
        texts << chart.LabelText(QString("Label%1").arg(label));
    for (int label = 55; label <= 90; ++label) texts << chart.LabelText(QString("Label%1").arg(label));
    return texts;
}

QMenu* OpenMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

// What the window system's right button comes to: a context-menu request to
// the control under the mouse, which Qt passes on to its parents while none
// takes it. (QTest's mouse click reaches the control alone.)
void RightClick(QWidget& control, QPoint at)
{
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, control.mapToGlobal(at));
    QApplication::sendEvent(&control, &request);
}

QDialog* KeyboardWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->windowTitle() == "Karvelo Keyboard")
            return qobject_cast<QDialog*>(window);
    return nullptr;
}

QString CopyWithKeys(QKeySequence::StandardKey copy = QKeySequence::Copy)
{
    const QKeyCombination keys = QKeySequence(copy)[0];
    QTest::keyClick(QApplication::focusWidget(), keys.key(), keys.keyboardModifiers());
    return QApplication::clipboard()->text();
}

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setKeyboardInputInterval(TypingInterval); }
    void cleanup() { QToolTip::hideText(); }

    void typedTextSelects_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("element");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("clicks"); // on the element's button
        QTest::newRow("symbol fe") << "fe" << 26 << "Iron" << 1;
        QTest::newRow("symbol in capitals") << "FE" << 26 << "Iron" << 1;
        QTest::newRow("symbol i") << "i" << 53 << "Iodine" << 1;
        QTest::newRow("symbol ir") << "ir" << 77 << "Iridium" << 1;
        QTest::newRow("number 7") << "7" << 7 << "Nitrogen" << 1;
        QTest::newRow("number 79") << "79" << 79 << "Gold" << 1;
        QTest::newRow("number 118") << "118" << 118 << "Ununoctium" << 1;
        QTest::newRow("number 113, shown as -") << "113" << 113 << "-" << 1;
        QTest::newRow("name iro") << "iro" << 26 << "Iron" << 1;
        QTest::newRow("name unun, first by number") << "unun" << 110 << "Ununnilium" << 1;
        QTest::newRow("a pause restarts: f, then e") << "f|e" << 63 << "Europium" << 1;
        QTest::newRow("a pause restarts: 7, then 9") << "7|9" << 9 << "Fluorine" << 1;
        QTest::newRow("Escape restarts: f, then e") << "f^e" << 63 << "Europium" << 1;
        QTest::newRow("after a pause the same text again") << "fe|fe" << 26 << "Iron" << 2;
    }

    // The button found takes the focus and is clicked, once, so the panel
    // shows what a click shows, Celsius values included.
    void typedTextSelects()
    {
        QFETCH(QString, keys);
        QFETCH(int, element);
        QFETCH(QString, name);
        QFETCH(int, clicks);
        StartedChart chart;
        QVERIFY(WaitActive(chart.Main()));
        const QString button = QString("Command%1").arg(element);
        QSignalSpy clicked(&chart.Button(button), &QAbstractButton::clicked);
        Type(keys);
        QCOMPARE(FocusName(), button);
        QCOMPARE(chart.LabelText("Label10"), name);
        QCOMPARE(clicked.size(), clicks);

        StartedChart byMouse;
        QTest::mouseClick(&byMouse.Button(button), Qt::LeftButton);
        QCOMPARE(PanelTexts(chart), PanelTexts(byMouse));
    }

    // Keys from the window system carry the times they were typed at: those
    // decide, not when the program gets to them.
    void typingIsTimedByTheKeysOwnStamps_data()
    {
        QTest::addColumn<int>("stampedApart"); // ms between the two keys' stamps
        QTest::addColumn<int>("handledApart"); // ms between handling them
        QTest::addColumn<QString>("name");
        QTest::newRow("typed together, handled late") << 50 << 2 * TypingInterval << "Iron";
        QTest::newRow("typed with a pause, handled at once") << 2 * TypingInterval << 0 << "Europium";
    }

    void typingIsTimedByTheKeysOwnStamps()
    {
        QFETCH(int, stampedApart);
        QFETCH(int, handledApart);
        QFETCH(QString, name);
        StartedChart chart;
        QVERIFY(WaitActive(chart.Main()));
        auto press = [](Qt::Key key, const QString& text, quint64 stamp) {
            QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
            event.setTimestamp(stamp);
            QApplication::sendEvent(QApplication::focusWidget(), &event);
        };
        constexpr quint64 start = 100000;
        press(Qt::Key_F, "f", start);
        QTest::qWait(handledApart);
        press(Qt::Key_E, "e", start + quint64(stampedApart));
        QCOMPARE(chart.LabelText("Label10"), name);
    }

    void textThatFindsNothingChangesNothing()
    {
        StartedChart chart;
        QVERIFY(WaitActive(chart.Main()));
        Type("fe");
        const QStringList iron = PanelTexts(chart);
        QCOMPARE(iron.at(9), QString("2861.84"));
        Type("x|q|0|jq");
        QCOMPARE(PanelTexts(chart), iron);
        QCOMPARE(FocusName(), QString("Command26"));
        // Before any selection, too.
        StartedChart fresh;
        QVERIFY(WaitActive(fresh.Main()));
        const QString focus = FocusName();
        Type("q");
        QCOMPARE(fresh.LabelText("Label10"), QString());
        QCOMPARE(FocusName(), focus);
    }

    void typingWorksFromAnyControl_data()
    {
        QTest::addColumn<QString>("from");
        QTest::newRow("About") << "Command119";
        QTest::newRow("Exit") << "Command120";
        QTest::newRow("a legend swatch") << "Picture1";
        QTest::newRow("another element") << "Command1";
    }

    void typingWorksFromAnyControl()
    {
        QFETCH(QString, from);
        StartedChart chart;
        QVERIFY(WaitActive(chart.Main()));
        chart.Control(from.toUtf8().constData()).setFocus();
        Type("79");
        QCOMPARE(chart.LabelText("Label10"), QString("Gold"));
        QCOMPARE(FocusName(), QString("Command79"));
    }

    // Tab, Space and the access keys do what they did; letters typed with
    // Ctrl or Alt find nothing.
    void otherKeysKeepTheirMeaning()
    {
        StartedChart chart;
        QVERIFY(WaitActive(chart.Main()));
        Type("fe");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(FocusName(), QString("Command27"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(chart.LabelText("Label10"), QString("Cobalt"));
        QTest::qWait(2 * TypingInterval);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::AltModifier);
        QCOMPARE(chart.LabelText("Label10"), QString("Cobalt"));
        QCOMPARE(FocusName(), QString("Command27"));
        // Alt+A is About's access key, not "a" typed (which would find aluminium).
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::AltModifier);
        QVERIFY(WaitFor([&] { return chart.forms->IsVisible("Form2"); }));
        QCOMPARE(chart.LabelText("Label10"), QString("Cobalt"));
    }

    void copyPutsTheFrameOnTheClipboard_data()
    {
        QTest::addColumn<int>("element");
        QTest::addColumn<QString>("text");
        QTest::newRow("iron") << 26
                              << "Element Name: Iron\n"
                                 "Element Symbol: Fe\n"
                                 "Atomic Number: 26\n"
                                 "Atomic Weight (1): 55.847\n"
                                 "Valence : 2, 3\n"
                                 "Density at 300K (g/cc): 7.86\n"
                                 "Melting Point, K: 1809\n"
                                 "Boiling Point, K: 3135\n"
                                 "Melting Point, \u00b0C : 1535.84\n"
                                 "Boiling Point, \u00b0C : 2861.84\n"
                                 "Electron Configuration : 1s2 2s2 2p6 3s2 3p6 3d6 4s2\n";
        QTest::newRow("berkelium, an estimated density and no melting point")
            << 97
            << "Element Name: Berkelium\n"
               "Element Symbol: Bk\n"
               "Atomic Number: 97\n"
               "Atomic Weight (1): (247)\n"
               "Valence : 3, 4\n"
               "Density at 300K (g/cc): 14~\n"
               "Melting Point, K: -\n"
               "Boiling Point, K: -\n"
               "Melting Point, \u00b0C : -\n"
               "Boiling Point, \u00b0C : -\n"
               "Electron Configuration : 1s2 2s2 2p6 3s2 3p6 3d10 4s2 4p6 4d10 4f14 5s2 5p6 "
               "5d10 5f9 6s2 6p6 7s2\n";
        QTest::newRow("nitrogen, a gas density") << 7
                                                 << "Element Name: Nitrogen\n"
                                                    "Element Symbol: N\n"
                                                    "Atomic Number: 7\n"
                                                    "Atomic Weight (1): 14.00674\n"
                                                    "Valence : 1, 2, 3, 4, 5\n"
                                                    "Density at 300K (g/cc): 1.251\u2020\n"
                                                    "Melting Point, K: 63.14\n"
                                                    "Boiling Point, K: 77.35\n"
                                                    "Melting Point, \u00b0C : -210.02\n"
                                                    "Boiling Point, \u00b0C : -195.81\n"
                                                    "Electron Configuration : 1s2 2s2 2p3\n";
        QTest::newRow("technetium, isotope brackets")
            << 43
            << "Element Name: Technetium\n"
               "Element Symbol: Tc\n"
               "Atomic Number: 43\n"
               "Atomic Weight (1): (98.91)\n"
               "Valence : 4, 6, 7\n"
               "Density at 300K (g/cc): 11.5\n"
               "Melting Point, K: 2473\n"
               "Boiling Point, K: 4538\n"
               "Melting Point, \u00b0C : 2199.84\n"
               "Boiling Point, \u00b0C : 4264.84\n"
               "Electron Configuration : 1s2 2s2 2p6 3s2 3p6 3d10 4s2 4p6 4d5 5s2\n";
        // The kelvin texts as shown: selection drops carbon's estimate marks.
        QTest::newRow("carbon, kelvin estimates as shown") << 6
                                                           << "Element Name: Carbon\n"
                                                              "Element Symbol: C\n"
                                                              "Atomic Number: 6\n"
                                                              "Atomic Weight (1): 12.011\n"
                                                              "Valence : 2, 4\n"
                                                              "Density at 300K (g/cc): 2.62\n"
                                                              "Melting Point, K: 4100\n"
                                                              "Boiling Point, K: 4470\n"
                                                              "Melting Point, \u00b0C : 3826.84\n"
                                                              "Boiling Point, \u00b0C : 4196.84\n"
                                                              "Electron Configuration : 1s2 2s2 2p2\n";
    }

    void copyPutsTheFrameOnTheClipboard()
    {
        QFETCH(int, element);
        QFETCH(QString, text);
        StartedChart chart;
        QVERIFY(WaitActive(chart.Main()));
        QTest::mouseClick(&chart.Button(QString("Command%1").arg(element)), Qt::LeftButton);
        QCOMPARE(CopyWithKeys(), text);
        const QMimeData* data = QApplication::clipboard()->mimeData();
        QVERIFY(data->hasHtml());
        const QString name = text.section('\n', 0, 0).section(": ", 1);
        QVERIFY(data->html().contains("<tr><td>Element Name:</td><td>" + name + "</td></tr>"));
        QCOMPARE(data->html().count("<tr>"), 11);
    }

    void copyWorksFromAnyControlWithEitherKey()
    {
        StartedChart chart;
        QVERIFY(WaitActive(chart.Main()));
        Type("au");
        for (const char* control : {"Picture5", "Command120", "Command1"}) {
            QApplication::clipboard()->setText("before");
            chart.Control(control).setFocus();
            QVERIFY2(CopyWithKeys().startsWith("Element Name: Gold\n"), control);
        }
        QApplication::clipboard()->setText("before");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Insert, Qt::ControlModifier);
        QVERIFY(QApplication::clipboard()->text().startsWith("Element Name: Gold\n"));
    }

    void copyBeforeAnySelectionLeavesTheClipboard()
    {
        StartedChart chart;
        QVERIFY(WaitActive(chart.Main()));
        QApplication::clipboard()->setText("left alone");
        QCOMPARE(CopyWithKeys(), QString("left alone"));
    }

    void tooltipsNameTheElementAndItsState_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("tip"); // empty: none
        // clang-format off
        QTest::newRow("iron") << "Command26" << "Iron \u2014 solid";
        QTest::newRow("hydrogen") << "Command1" << "Hydrogen \u2014 gas";
        QTest::newRow("mercury") << "Command80" << "Mercury \u2014 liquid";
        QTest::newRow("technetium") << "Command43" << "Technetium \u2014 synthetically prepared";
        QTest::newRow("113") << "Command113" << "Element 113 \u2014 not yet known";
        QTest::newRow("111, no name") << "Command111" << "Element 111 \u2014 synthetically prepared";
        QTest::newRow("114, a symbol but no name") << "Command114" << "Element 114 \u2014 synthetically prepared";
        QTest::newRow("gas swatch") << "Picture1" << "Colour of gas elements";
        QTest::newRow("not-yet-known swatch") << "Picture5" << "Colour of not yet known elements";
        QTest::newRow("About") << "Command119" << "";
        QTest::newRow("a caption") << "Label5" << "";
        // clang-format on
    }

    // Qt asks the control under the mouse, which passes the request to its
    // window.
    void tooltipsNameTheElementAndItsState()
    {
        QFETCH(QString, control);
        QFETCH(QString, tip);
        StartedChart chart;
        QVERIFY(WaitActive(chart.Main()));
        QWidget& widget = chart.Control(control.toUtf8().constData());
        const QPoint inside(widget.width() / 2, widget.height() / 2);
        QHelpEvent request(QEvent::ToolTip, inside, widget.mapToGlobal(inside));
        QApplication::sendEvent(&widget, &request);
        QCOMPARE(QToolTip::isVisible(), !tip.isEmpty());
        if (!tip.isEmpty())
            QCOMPARE(QToolTip::text(), tip);
    }

    void rightButtonOpensTheMenu_data()
    {
        QTest::addColumn<QString>("control"); // empty: the window's own background
        QTest::newRow("an element button") << "Command26";
        QTest::newRow("About") << "Command119";
        QTest::newRow("a caption in the frame") << "Label5";
        QTest::newRow("a legend swatch") << "Picture3";
        QTest::newRow("the background") << "";
    }

    // Anywhere, the same four entries; it selects nothing and changes no
    // panel text, and Copy is greyed while nothing is selected.
    void rightButtonOpensTheMenu()
    {
        QFETCH(QString, control);
        StartedChart chart;
        QVERIFY(WaitActive(chart.Main()));
        QWidget& target = control.isEmpty() ? chart.Main() : chart.Control(control.toUtf8().constData());
        const QPoint at = control.isEmpty() ? QPoint(400, 4) : target.rect().center();
        QVERIFY(!control.isEmpty() || chart.Main().childAt(at) == nullptr);
        QSignalSpy clicked(&chart.Button("Command26"), &QAbstractButton::clicked);
        const QStringList panel = PanelTexts(chart);
        RightClick(target, at);
        QVERIFY(WaitFor([&] { return OpenMenu() != nullptr; }));
        QStringList entries;
        for (const QAction* action : OpenMenu()->actions())
            entries << (action->isSeparator() ? "-" : action->text() + " | " + action->shortcut().toString());
        QCOMPARE(entries, QStringList({"Copy | Ctrl+C", "Print\u2026 | Ctrl+P", "Save Chart As\u2026 | Ctrl+S",
                                       "-", "View\u2026 | F2", "Data\u2026 | Ctrl+D", "Formula\u2026 | Ctrl+M",
                                       "Keyboard | F1"}));
        QVERIFY(!OpenMenu()->actions().front()->isEnabled());
        QCOMPARE(OpenMenu()->font().family(), chart.Control("Command26").font().family());
        QCOMPARE(OpenMenu()->pos(), target.mapToGlobal(at));
        OpenMenu()->close();
        QCOMPARE(clicked.size(), 0);
        QCOMPARE(PanelTexts(chart), panel);
    }

    void menuCopiesWhatCtrlCCopies()
    {
        StartedChart chart;
        QVERIFY(WaitActive(chart.Main()));
        Type("fe");
        const QString copied = CopyWithKeys();
        QApplication::clipboard()->setText("before");
        RightClick(chart.Control("Label10"), QPoint(2, 2));
        QVERIFY(WaitFor([&] { return OpenMenu() != nullptr; }));
        QAction* copy = OpenMenu()->actions().front();
        QVERIFY(copy->isEnabled());
        copy->trigger();
        QCOMPARE(QApplication::clipboard()->text(), copied);
        OpenMenu()->close();
    }

    void menuKeysOpenItAtTheFocus_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Menu") << int(Qt::Key_Menu) << int(Qt::NoModifier);
        QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
    }

    void menuKeysOpenItAtTheFocus()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        StartedChart chart;
        QVERIFY(WaitActive(chart.Main()));
        QWidget& focus = chart.Control("Picture5");
        focus.setFocus();
        QTest::keyClick(&focus, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY(WaitFor([&] { return OpenMenu() != nullptr; }));
        QCOMPARE(OpenMenu()->pos(), focus.mapToGlobal(focus.rect().center()));
        OpenMenu()->close();
        // F10 alone opens nothing.
        QTest::keyClick(&focus, Qt::Key_F10);
        QVERIFY(OpenMenu() == nullptr);
    }

    // Each opening builds the menu anew and the one closed before goes, so
    // that nothing Qt ties to a popup's window piles up over many openings;
    // a screen reader's interface for an entry, which Qt keeps by the
    // action, follows it to the menu that shows it.
    void menuIsBuiltForEachOpening()
    {
        StartedChart chart;
        QVERIFY(WaitActive(chart.Main()));
        QPointer<QMenu> before;
        QAccessibleInterface* entry = nullptr;
        for (int opening = 0; opening < 3; ++opening) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Menu);
            QVERIFY(WaitFor([&] { return OpenMenu() != nullptr; }));
            QMenu* menu = OpenMenu();
            QVERIFY(before.isNull());
            QCOMPARE(chart.Main().findChildren<QMenu*>().size(), 1);
            QAction* copy = menu->actions().front();
            if (entry == nullptr)
                entry = QAccessible::queryAccessibleInterface(copy);
            QCOMPARE(QAccessible::queryAccessibleInterface(copy), entry);
            QVERIFY(entry != nullptr && entry->isValid());
            QCOMPARE(entry->window(), menu->windowHandle());
            QVERIFY(!entry->state().invisible);
            QCOMPARE(entry->text(QAccessible::Name), copy->text().remove('&'));
            menu->close();
            QVERIFY(WaitFor([] { return OpenMenu() == nullptr; }));
            before = menu;
        }
    }

    // The window opens at the main window's keys; Escape and Close hide it,
    // F1 brings the same window back, and the chart stays usable beside it.
    void keyboardWindowListsEveryKey()
    {
        StartedChart chart;
        QVERIFY(WaitActive(chart.Main()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        QDialog* window = KeyboardWindow();
        QVERIFY(window != nullptr);
        QVERIFY(WaitFor([&] { return window->isVisible(); }));
        QVERIFY(!window->isModal());
        QVERIFY(WaitActive(*window));
        auto* pages = window->findChild<QTabWidget*>();
        QVERIFY(pages != nullptr);
        auto* table = pages->currentWidget()->findChild<QTableWidget*>();
        QVERIFY(table != nullptr);
        QCOMPARE(table->horizontalHeaderItem(0)->text(), QString("Keys"));
        QCOMPARE(table->horizontalHeaderItem(1)->text(), QString("In the main window"));
        QCOMPARE(QFontInfo(table->font()).family(), QFontInfo(chart.Control("Command26").font()).family());
        QCOMPARE(window->palette().color(QPalette::Window), chart.Main().palette().color(QPalette::Window));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(WaitFor([&] { return !window->isVisible(); }));
        QVERIFY(WaitActive(chart.Main()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        QVERIFY(WaitFor([&] { return window->isVisible(); }));
        QCOMPARE(KeyboardWindow(), window);
        QTest::mouseClick(&chart.Button("Command79"), Qt::LeftButton);
        QCOMPARE(chart.LabelText("Label10"), QString("Gold"));
        QVERIFY(window->isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        QVERIFY(WaitActive(*window));
        window->findChild<QPushButton*>("Close")->click();
        QVERIFY(WaitFor([&] { return !window->isVisible(); }));
    }

    void menuOpensTheKeyboardWindow()
    {
        StartedChart chart;
        QVERIFY(WaitActive(chart.Main()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Menu);
        QVERIFY(WaitFor([&] { return OpenMenu() != nullptr; }));
        OpenMenu()->actions().back()->trigger();
        QVERIFY(WaitFor([&] { return KeyboardWindow() != nullptr && KeyboardWindow()->isVisible(); }));
    }

    // Worked out when asked: no control carries a tooltip of its own.
    void noTooltipIsSetAtStartUp()
    {
        StartedChart chart;
        for (const QWidget* widget : chart.Main().findChildren<QWidget*>())
            QVERIFY2(widget->toolTip().isEmpty(), qPrintable(widget->objectName()));
    }
};

KARVELO_TEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
