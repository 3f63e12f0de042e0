// SPDX-License-Identifier: MIT
// What the runtime tells assistive technology without knowing what its
// windows are for: roles by kind, names from captions without padding and
// "&", the program's facts, label relations, what is not exposed, the press
// action; and arrow keys among a set of buttons by position.

#include "AccessibleFaces.h"
#include "Accessibility.h"
#include "ArrowKeys.h"
#include "FormRuntime.h"
#include "Waiting.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QtTest>

#include <string>

using namespace karvelo::runtime;
using karvelo::tests::ChildNames;
using karvelo::tests::Face;
using karvelo::tests::Related;
using karvelo::tests::WaitActive;
using karvelo::tests::WaitExposed;

namespace {

constexpr FontSpec Font{.Points = 9.75};

ControlLayout Label(std::string name, std::string caption, Rect box, std::string parent = {})
{
    return {.Kind = ControlKind::Label,
            .Name = std::move(name),
            .Caption = std::move(caption),
            .Box = box,
            .Font = Font,
            .Parent = std::move(parent)};
}

ControlLayout Button(std::string name, std::string caption, Rect box, int tabIndex)
{
    return {.Kind = ControlKind::GraphicalButton,
            .Name = std::move(name),
            .Caption = std::move(caption),
            .Box = box,
            .Font = Font,
            .BackColour = 0x000080FF,
            .TabIndex = tabIndex};
}

// A window with a control of each kind, and buttons in an uneven grid:
//   A  .  B
//   C  D
//      E     (E a little lower than a row step, still under D)
WindowLayout Panel()
{
    WindowLayout window{.Name = "Panel", .Caption = "Panel", .ClientWidth = 9000, .ClientHeight = 6000};
    // clang-format off
    window.Controls = {
        Button("A", "&A", {0, 0, 600, 600}, 0),
        Button("B", "B  ", {1500, 0, 600, 600}, 1),
        Button("C", "C", {0, 750, 600, 600}, 2),
        Button("D", "D", {750, 750, 600, 600}, 3),
        Button("E", "E", {750, 1560, 600, 600}, 4),
        Label("Legend", " Solid ", {3000, 0, 900, 300}),
        Label("Caption", "Melting Point :", {3000, 450, 1800, 300}),
        Label("Value", "1809", {4800, 450, 900, 300}),
        Label("Empty", "", {3000, 900, 900, 300}),
        Label("Part", "2p", {3000, 1350, 900, 300}),
        {.Kind = ControlKind::Line, .Name = "Bar", .Box = {3000, 1800, 900, 0}},
        {.Kind = ControlKind::Swatch, .Name = "Swatch", .Box = {3000, 2100, 255, 255},
         .BackColour = 0x000080FF, .TabIndex = 5},
        {.Kind = ControlKind::Frame, .Name = "Frame1", .Caption = "Properties",
         .Box = {0, 3000, 6000, 1500}, .Font = Font},
        Label("Inner", "Inner", {240, 375, 900, 300}, "Frame1"),
        Label("InnerEmpty", "", {240, 750, 900, 300}, "Frame1"),
    };
    // clang-format on
    return window;
}

struct Described {
    FormRuntime Runtime;
    int Clicks = 0;

    explicit Described(bool describe = true)
    {
        Runtime.AddWindow(Panel());
        Runtime.On("Panel", "A", Event::Click, [this] { ++Clicks; });
        if (describe)
            Runtime.On("Panel", "", Event::Load, [this] {
                DescribeWindow(Runtime.Window("Panel"),
                               {.Role = WindowRole::Dialog,
                                .Facts =
                                    [](std::string_view control) {
                                        if (control == "Swatch")
                                            return AccessibleFacts{.Name = "orange: solid",
                                                                   .Description = "a colour"};
                                        if (control == "B")
                                            return AccessibleFacts{.Selected = true};
                                        return AccessibleFacts{.Hidden = control == "Part"};
                                    },
                                .Labels = {{"Caption", "Value"}, {"Legend", "Swatch"}, {"Caption", "Empty"}}});
            });
    }

    QWidget& Control(const char* name) { return Runtime.Control("Panel", name); }
};

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void rolesAndNames_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        // clang-format off
        QTest::newRow("button without &") << "A" << int(QAccessible::Button) << "A" << "";
        QTest::newRow("button without blanks") << "B" << int(QAccessible::Button) << "B" << "";
        QTest::newRow("label without padding") << "Legend" << int(QAccessible::StaticText)
                                               << "Solid" << "";
        QTest::newRow("swatch named by the program") << "Swatch" << int(QAccessible::Graphic)
                                                     << "orange: solid" << "a colour";
        QTest::newRow("frame by its caption") << "Frame1" << int(QAccessible::Grouping)
                                              << "Properties" << "";
        // clang-format on
    }

    void rolesAndNames()
    {
        QFETCH(QString, control);
        QFETCH(int, role);
        QFETCH(QString, name);
        QFETCH(QString, description);
        Described panel;
        QAccessibleInterface* face = Face(panel.Control(control.toUtf8().constData()));
        QCOMPARE(int(face->role()), role);
        QCOMPARE(face->text(QAccessible::Name), name);
        QCOMPARE(face->text(QAccessible::Description), description);
    }

    void windowRoleIsTheProgramsChoice()
    {
        Described dialog;
        QCOMPARE(Face(dialog.Runtime.Window("Panel"))->role(), QAccessible::Dialog);
        Described plain(false);
        QCOMPARE(Face(plain.Runtime.Window("Panel"))->role(), QAccessible::Client);
    }

    // Lines, empty labels and what the program hides are left out, in the
    // window and in a frame; a label that gets a text comes in.
    void onlyShownControlsAreExposed()
    {
        Described panel;
        QAccessibleInterface* window = Face(panel.Runtime.Window("Panel"));
        const QStringList exposed{"A", "B", "C", "D", "E", "Legend", "Caption", "Value", "Swatch", "Frame1"};
        QCOMPARE(ChildNames(window), exposed);
        QAccessibleInterface* frame = Face(panel.Control("Frame1"));
        QCOMPARE(ChildNames(frame), QStringList{"Inner"});
        QCOMPARE(frame->indexOfChild(Face(panel.Control("InnerEmpty"))), -1);

        FormRuntime::SetCaption(panel.Control("InnerEmpty"), "now shown");
        QCOMPARE(ChildNames(frame), (QStringList{"Inner", "InnerEmpty"}));
        QCOMPARE(frame->indexOfChild(Face(panel.Control("InnerEmpty"))), 1);
        FormRuntime::SetCaption(panel.Control("Inner"), "");
        QCOMPARE(ChildNames(frame), QStringList{"InnerEmpty"});
    }

    // Both ends of a relation; none to a control that is not exposed.
    void labelsAndWhatTheyLabel()
    {
        Described panel;
        QCOMPARE(Related(Face(panel.Control("Value")), QAccessible::Label), QStringList{"Caption"});
        QCOMPARE(Related(Face(panel.Control("Caption")), QAccessible::Labelled), QStringList{"Value"});
        QCOMPARE(Related(Face(panel.Control("Swatch")), QAccessible::Label), QStringList{"Legend"});
        FormRuntime::SetCaption(panel.Control("Empty"), "shown");
        QCOMPARE(Related(Face(panel.Control("Caption")), QAccessible::Labelled), (QStringList{"Value", "Empty"}));
    }

    void statesAndThePressAction()
    {
        Described panel;
        QVERIFY(Face(panel.Control("B"))->state().selected);
        QVERIFY(!Face(panel.Control("A"))->state().selected);
        QAccessibleInterface* a = Face(panel.Control("A"));
        QCOMPARE(a->text(QAccessible::Accelerator), QString("Alt+A"));
        QAccessibleActionInterface* actions = a->actionInterface();
        QVERIFY(actions);
        QCOMPARE(actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()), QStringList{"Alt+A"});
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(panel.Clicks, 1);
    }

    // With no assistive technology listening, building, showing and
    // changing the window ask the program nothing.
    void startUpAsksNothing()
    {
        FormRuntime runtime;
        runtime.AddWindow(Panel());
        int asked = 0;
        runtime.On("Panel", "", Event::Load, [&runtime, &asked] {
            DescribeWindow(runtime.Window("Panel"), {.Facts =
                                                         [&asked](std::string_view) {
                                                             ++asked;
                                                             return AccessibleFacts{};
                                                         },
                                                     .Labels = {{"Caption", "Value"}}});
        });
        runtime.Launch("Panel");
        QVERIFY(WaitExposed(runtime.Window("Panel")));
        FormRuntime::SetCaption(runtime.Control("Panel", "Value"), "1538");
        runtime.Control("Panel", "A").setFocus();
        QCoreApplication::processEvents();
        QCOMPARE(asked, 0);
        QCOMPARE(Face(runtime.Control("Panel", "Swatch"))->text(QAccessible::Name), QString());
        QCOMPARE(asked, 1);
    }

    void announcingWithNobodyListeningDoesNothing()
    {
        Described panel;
        QVERIFY(!AssistiveTechnologyListens());
        QAccessibleInterface* window = Face(panel.Runtime.Window("Panel"));
        const int children = window->childCount();
        Announce(panel.Runtime.Window("Panel"), "Iron");
        QCOMPARE(window->childCount(), children);
    }

    void arrowKeys_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("to");
        const int none = Qt::NoModifier;
        QTest::newRow("right over the gap") << "A" << int(Qt::Key_Right) << none << "B";
        QTest::newRow("down in the column") << "A" << int(Qt::Key_Down) << none << "C";
        QTest::newRow("down to a lowered button") << "D" << int(Qt::Key_Down) << none << "E";
        QTest::newRow("up, in line first") << "E" << int(Qt::Key_Up) << none << "D";
        QTest::newRow("diagonal when nothing is in line") << "B" << int(Qt::Key_Down) << none << "D";
        QTest::newRow("nothing to the left stays") << "C" << int(Qt::Key_Left) << none << "C";
        QTest::newRow("nothing more aside than ahead") << "E" << int(Qt::Key_Right) << none << "E";
        QTest::newRow("home") << "B" << int(Qt::Key_Home) << none << "A";
        QTest::newRow("end") << "C" << int(Qt::Key_End) << none << "D";
        QTest::newRow("with a modifier the key passes")
            << "A" << int(Qt::Key_Down) << int(Qt::ShiftModifier) << "B";
    }

    void arrowKeys()
    {
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, to);
        Described panel;
        std::vector<QWidget*> buttons;
        for (const char* name : {"A", "B", "C", "D", "E"}) buttons.push_back(&panel.Control(name));
        MoveFocusWithArrowKeys(buttons);
        panel.Runtime.Launch("Panel");
        QVERIFY(WaitActive(panel.Runtime.Window("Panel")));
        panel.Control(from.toUtf8().constData()).setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(QApplication::focusWidget()->objectName(), to);
        QCOMPARE(panel.Clicks, 0);
    }
};

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
