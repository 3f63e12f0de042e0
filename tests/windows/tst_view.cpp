// SPDX-License-Identifier: MIT
// The View window: how it opens and hides, what its controls do to the
// chart, the text colour on every button in every view, the legend within
// its area in every view, and the chart and its legend as laid out coming
// back when it hides.

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QSlider>

#include <algorithm>
#include <utility>
#include <vector>

#include "AccessibleFaces.h"
#include "ChartKey.h"
#include "ChartLook.h"
#include "ColourScheme.h"
#include "ChartRoles.h"
#include "MainLayout.h"
#include "Utf8.h"

#include "ChartFixture.h"

using karvelo::display::ChartView;
using karvelo::display::Rgb;
using karvelo::tests::StartedChart;
using karvelo::tests::WaitActive;
using karvelo::tests::WaitFor;
using karvelo::windows::ElementNumber;

namespace {

QDialog* ViewWindowOf(StartedChart& chart)
{
    return chart.Main().findChild<QDialog*>("ViewWindow", Qt::FindDirectChildrenOnly);
}

template <typename Widget> Widget& Child(QDialog& window, const char* name)
{
    auto* widget = window.findChild<Widget*>(name);
    if (widget == nullptr)
        qFatal("the View window has no %s", name);
    return *widget;
}

// Opens the View window with F2 from the main window.
QDialog& OpenWithF2(StartedChart& chart)
{
    QTest::keyClick(&chart.Main(), Qt::Key_F2);
    QDialog* window = ViewWindowOf(chart);
    if (window == nullptr || !WaitActive(*window))
        qFatal("F2 opened no View window");
    return *window;
}

QImage Shot(QWidget& widget) { return widget.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The darkest and lightest grey level inside the button's edge and focus
// mark: its face, any hatch, and its text's ink.
std::pair<int, int> GreyRange(const QImage& image)
{
    int darkest = 255;
    int lightest = 0;
    for (int y = 6; y < image.height() - 6; ++y)
        for (int x = 6; x < image.width() - 6; ++x) {
            const int grey = qGray(image.pixel(x, y));
            darkest = std::min(darkest, grey);
            lightest = std::max(lightest, grey);
        }
    return {darkest, lightest};
}

QRgb ToQRgb(Rgb colour) { return qRgb(colour.Red, colour.Green, colour.Blue); }

QWidget& ElementButton(StartedChart& chart, int element)
{
    return chart.Control(karvelo::windows::ElementButtonName(*ElementNumber::Of(element)).c_str());
}

// The legend's swatches and captions, place by place.
std::vector<QWidget*> LegendControls(StartedChart& chart)
{
    namespace role = karvelo::windows::role;
    std::vector<QWidget*> controls;
    for (const karvelo::windows::CategoryLook& place : karvelo::windows::CategoryLooks)
        for (const karvelo::windows::Role is : {role::Swatch(place.Category), role::LegendCaption(place.Category)})
            controls.push_back(
                &chart.Control(karvelo::windows::ObjectNameOf(*karvelo::windows::DeclaredRole::Of(is)).c_str()));
    return controls;
}

// The legend's area in the main window: 4815 to 8055 twips across, 960 to
// 2010 down.
const QRect LegendArea(QPoint(321, 64), QPoint(536, 133));

// What the legend shows and tells: its area's pixels, and each control's
// box, visibility, caption and the name assistive technology is given.
struct LegendState {
    QImage Pixels;
    QStringList Controls;
    friend bool operator==(const LegendState&, const LegendState&) = default;
};

LegendState LegendNow(StartedChart& chart)
{
    LegendState state{Shot(chart.Main()).copy(LegendArea), {}};
    for (QWidget* control : LegendControls(chart)) {
        const auto* label = qobject_cast<QLabel*>(control);
        const QRect box = control->geometry();
        state.Controls << QString("%1 %2 %3,%4 %5x%6 %7 %8")
                              .arg(control->objectName(), control->isHidden() ? "hidden" : "shown")
                              .arg(box.x())
                              .arg(box.y())
                              .arg(box.width())
                              .arg(box.height())
                              .arg(label != nullptr ? label->text() : QString(),
                                   karvelo::tests::Face(*control)->text(QAccessible::Name));
    }
    return state;
}

} // namespace

class ViewTest : public QObject {
    Q_OBJECT

private slots:
    // The key said in words in each view: the view, its scale and both ends
    // with their elements, and the selected element's value.
    void keySaidInEachView_data()
    {
        QTest::addColumn<karvelo::display::Colouring>("colours");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("said");
        using karvelo::display::Colouring;
        QTest::newRow("as described") << Colouring::AsDescribed << 26 << "";
        QTest::newRow("states at a temperature")
            << Colouring::StateAtTemperature << 26
            << "State at a temperature: orange, solid; light green, liquid; light "
               "cyan, gas; an element without a state, the colour as laid out";
        QTest::newRow("atomic weight")
            << Colouring::AtomicWeight << 26
            << "Atomic weight, linear, from 1.00794 u (hydrogen) to 277 u (element 112); "
               "iron 55.847 u";
        QTest::newRow("density, iron")
            << Colouring::Density << 26
            << "Density, logarithmic, from 0.0000899 g/cc (hydrogen) to 22.5 g/cc (iridium); "
               "iron 7.86 g/cc";
        QTest::newRow("density, none selected")
            << Colouring::Density << 0
            << "Density, logarithmic, from 0.0000899 g/cc (hydrogen) to 22.5 g/cc "
               "(iridium)";
        QTest::newRow("melting point, element 113 without one")
            << Colouring::MeltingPoint << 113
            << "Melting point, linear, from 0.95 K (helium) to about 4100 K (carbon); element 113 has no value";
        QTest::newRow("boiling point, carbon's estimate")
            << Colouring::BoilingPoint << 6
            << "Boiling point, linear, from 4.215 K (helium) to 5869 K (rhenium); carbon about 4470 K";
    }
    void keySaidInEachView()
    {
        QFETCH(karvelo::display::Colouring, colours);
        QFETCH(int, selected);
        QFETCH(QString, said);
        ChartView view;
        view.Colours = colours;
        QCOMPARE(karvelo::runtime::ToQString(karvelo::windows::SpokenKey(view, ElementNumber::Of(selected))),
                 said);
    }

    // Each colouring is registered once, with a scheme of its own, the
    // chart as laid out (the view the window starts at and gives back)
    // first.
    void eachColouringHasOneScheme()
    {
        const auto colourings = karvelo::windows::Colourings();
        QCOMPARE(colourings.front(), ChartView{}.Colours);
        for (std::size_t i = 0; i < colourings.size(); ++i)
            for (std::size_t j = i + 1; j < colourings.size(); ++j) {
                QVERIFY(colourings[i] != colourings[j]);
                QVERIFY(&karvelo::windows::SchemeOf(colourings[i]) != &karvelo::windows::SchemeOf(colourings[j]));
            }
    }

    // F2 and the menu's entry open one window, titled as it should be; F2
    // again brings the same one forward.
    void f2OpensOneWindow()
    {
        StartedChart chart;
        QVERIFY(WaitActive(chart.Main()));
        QDialog& window = OpenWithF2(chart);
        QCOMPARE(window.windowTitle(), QStringLiteral("Karvelo View"));
        QVERIFY(!window.isModal());
        chart.Main().activateWindow();
        QVERIFY(WaitActive(chart.Main()));
        QCOMPARE(&OpenWithF2(chart), &window);
        QCOMPARE(chart.Main().findChildren<QDialog*>("ViewWindow").size(), 1);

        auto& colourBy = Child<QComboBox>(window, "ColourBy");
        QStringList entries;
        for (int i = 0; i < colourBy.count(); ++i) entries << colourBy.itemText(i);
        QCOMPARE(entries, QStringList({"State as described", "State at a temperature", "Atomic weight", "Density",
                                       "Melting point", "Boiling point"}));
        QCOMPARE(colourBy.currentIndex(), 0);
        QCOMPARE(Child<QSlider>(window, "TemperatureSlider").value(), 298);
        QCOMPARE(Child<QLineEdit>(window, "Temperature").text(), QStringLiteral("298 K"));
    }

    // Typing a temperature chooses the state view and colours the chart;
    // a text that is not a temperature shows why and changes nothing.
    void typedTemperature()
    {
        StartedChart chart;
        QVERIFY(WaitActive(chart.Main()));
        QDialog& window = OpenWithF2(chart);
        auto& field = Child<QLineEdit>(window, "Temperature");
        field.setFocus();
        field.selectAll();
        QTest::keyClicks(&field, "2000 K");
        QTest::keyClick(&field, Qt::Key_Return);
        QVERIFY(window.isVisible());
        QCOMPARE(Child<QComboBox>(window, "ColourBy").currentIndex(), 1);
        QCOMPARE(Child<QSlider>(window, "TemperatureSlider").value(), 2000);
        QCOMPARE(Child<QLabel>(window, "Counts").text(),
                 QStringLiteral("At 2000 K (1726.84 \u00B0C): 18 solid, 37 liquid, 38 gas, 25 without data"));
        QVERIFY(Child<QLabel>(window, "TemperatureMessage").text().isEmpty());
        // The counts line says how to list the elements it counts.
        QCOMPARE(karvelo::tests::Face(Child<QLabel>(window, "Counts"))->text(QAccessible::Description),
                 QStringLiteral("Ctrl+D and type liquid to list them"));
        // A button's description says its fact in the view before its place.
        QCOMPARE(karvelo::tests::Face(ElementButton(chart, 26))->text(QAccessible::Description),
                 QStringLiteral("liquid at 2000 K, period 4, group 8 A"));
        Child<QComboBox>(window, "ColourBy").setCurrentIndex(3);
        QCOMPARE(karvelo::tests::Face(ElementButton(chart, 26))->text(QAccessible::Description),
                 QStringLiteral("density 7.86 g/cc, period 4, group 8 A"));
        Child<QComboBox>(window, "ColourBy").setCurrentIndex(1);
        const QImage hot = Shot(chart.Main());
        const int width = window.width();

        // The message shows under the field, the window as wide as before.
        for (const char* refused : {"abc", "7000 K", "-300 \u00B0C"}) {
            field.selectAll();
            QTest::keyClicks(&field, QString::fromUtf8(refused));
            QTest::keyClick(&field, Qt::Key_Return);
            QVERIFY2(!Child<QLabel>(window, "TemperatureMessage").text().isEmpty(), refused);
            QVERIFY(Child<QLabel>(window, "TemperatureMessage").isVisible());
            window.layout()->activate();
            QCOMPARE(window.width(), width);
            QCOMPARE(Child<QSlider>(window, "TemperatureSlider").value(), 2000);
            QCOMPARE(Shot(chart.Main()), hot);
        }

        Child<QSlider>(window, "TemperatureSlider").setValue(2500);
        QCOMPARE(field.text(), QStringLiteral("2500 K"));
        QVERIFY(Child<QLabel>(window, "TemperatureMessage").text().isEmpty());
        QVERIFY(!Child<QLabel>(window, "TemperatureMessage").isVisible());
    }

    // Through all six views, with letters, and back: every button's text is
    // painted in black or white, whichever reads better on its face, so no
    // text is left white on a light colour after a dark view.
    void everyButtonsTextReadsInEveryView()
    {
        StartedChart chart;
        QVERIFY(WaitActive(chart.Main()));
        QDialog& window = OpenWithF2(chart);
        Child<QLineEdit>(window, "Temperature").setText("1500 K");
        Child<QSlider>(window, "TemperatureSlider").setValue(1500);
        auto& colourBy = Child<QComboBox>(window, "ColourBy");
        std::vector<int> order = {1, 2, 3, 4, 5, 0, 3, 0};
        for (const int index : order) {
            colourBy.setCurrentIndex(index);
            ChartView view;
            view.Colours = karvelo::windows::Colourings()[static_cast<std::size_t>(index)];
            view.Kelvin = 1500;
            for (const ElementNumber element : karvelo::windows::AllElements()) {
                const Rgb back = karvelo::windows::BackColourIn(view, element);
                const Rgb text = karvelo::display::ReadableTextOn(back);
                const int face = qGray(ToQRgb(back));
                const auto [darkest, lightest] = GreyRange(Shot(ElementButton(chart, element.Value())));
                const QString where = QString("%1 in view %2").arg(element.Value()).arg(index);
                // Black ink, and nothing lighter than the face; or white ink,
                // and nothing darker.
                if (text == karvelo::display::Black)
                    QVERIFY2(darkest <= 64 && lightest <= face + 8, qPrintable(where));
                else
                    QVERIFY2(lightest >= 192 && darkest >= face - 8, qPrintable(where));
            }
        }
    }

    // In every view, each control of the legend that shows lies within the
    // legend's area and clear of the others, at any scale.
    void legendFitsItsAreaInEveryView()
    {
        StartedChart chart;
        QVERIFY(WaitActive(chart.Main()));
        QDialog& window = OpenWithF2(chart);
        auto& colourBy = Child<QComboBox>(window, "ColourBy");
        for (int index = 0; index < colourBy.count(); ++index) {
            colourBy.setCurrentIndex(index);
            std::vector<QWidget*> shown;
            for (QWidget* control : LegendControls(chart))
                if (!control->isHidden())
                    shown.push_back(control);
            QVERIFY2(shown.size() >= 4, qPrintable(colourBy.itemText(index)));
            for (std::size_t i = 0; i < shown.size(); ++i) {
                const QString where = colourBy.itemText(index) + ": " + shown[i]->objectName();
                QVERIFY2(LegendArea.contains(shown[i]->geometry()), qPrintable(where));
                for (std::size_t j = i + 1; j < shown.size(); ++j)
                    QVERIFY2(!shown[i]->geometry().intersects(shown[j]->geometry()),
                             qPrintable(where + " and " + shown[j]->objectName()));
            }
        }
    }

    // Hidden by Escape, the window gives back the chart exactly as laid out,
    // the legend too after each view, and the focus where it was.
    void hidingGivesBackTheChartAsLaidOut()
    {
        StartedChart chart;
        QVERIFY(WaitActive(chart.Main()));
        ElementButton(chart, 26).setFocus();
        const QImage before = Shot(chart.Main());
        const LegendState legend = LegendNow(chart);
        QDialog& window = OpenWithF2(chart);
        auto& colourBy = Child<QComboBox>(window, "ColourBy");
        for (int index = 1; index < colourBy.count(); ++index) {
            colourBy.setCurrentIndex(index);
            // The state views keep the legend as laid out, the others change it.
            const bool changed = index >= 2;
            QCOMPARE(LegendNow(chart) != legend, changed);
            colourBy.setCurrentIndex(0);
            QCOMPARE(LegendNow(chart), legend);
        }
        colourBy.setCurrentIndex(3);
        Child<QCheckBox>(window, "StateLetters").setChecked(true);
        Child<QCheckBox>(window, "Symbols").setChecked(false);
        QVERIFY(Shot(chart.Main()) != before);
        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(WaitFor([&] { return !window.isVisible(); }));
        QVERIFY(WaitActive(chart.Main()));
        QCOMPARE(QApplication::focusWidget(), &ElementButton(chart, 26));
        QCOMPARE(Shot(chart.Main()), before);
        QCOMPARE(LegendNow(chart), legend);
        // Opened again, the window shows its choice again.
        QVERIFY(&OpenWithF2(chart) == &window);
        QVERIFY(Shot(chart.Main()) != before);
    }
};

KARVELO_TEST_MAIN(ViewTest)
#include "tst_view.moc"
