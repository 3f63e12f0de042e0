// SPDX-License-Identifier: MIT
// The colours the chart renders, sampled from its pixels and compared with
// the colours the chart must show, written out here as red, green and blue:
// the button faces of each state, the legend swatches, the window, the
// frame's caption and the value texts after a selection.

#include <QAbstractButton>

#include "ChartFixture.h"
#include "RenderedLook.h"

using karvelo::tests::LookInWindow;
using karvelo::tests::RenderWindow;
using karvelo::tests::StartedChart;

namespace {

const QColor Orange(255, 128, 0);
const QColor LightGreen(128, 255, 128);
const QColor LightCyan(128, 255, 255);
const QColor LightYellow(255, 255, 128);
const QColor Olive(192, 192, 0);
const QColor PaleYellow(255, 255, 192);
const QColor Blue(0, 0, 255);
const QColor Red(255, 0, 0);
const QColor DarkRed(128, 0, 0);

} // namespace

class ColoursTest : public QObject {
    Q_OBJECT

private slots:
    // "face": the pixel left of a button's centred caption, inside its raised
    // edge, or the middle of a swatch, or a corner of the window's own
    // background. "ink": the text's colour, the rendered colour farthest from
    // the control's background.
    void renderedColours_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("selected"); // element clicked first; 0: none
        QTest::addColumn<QString>("probe");
        QTest::addColumn<QColor>("expected");

        QTest::newRow("solid iron") << "Command26" << 0 << "face" << Orange;
        QTest::newRow("solid gallium") << "Command31" << 0 << "face" << Orange;
        QTest::newRow("solid lanthanum") << "Command57" << 0 << "face" << Orange;
        QTest::newRow("liquid mercury") << "Command80" << 0 << "face" << LightGreen;
        QTest::newRow("liquid cesium") << "Command55" << 0 << "face" << LightGreen;
        QTest::newRow("gas hydrogen") << "Command1" << 0 << "face" << LightCyan;
        QTest::newRow("gas radon") << "Command86" << 0 << "face" << LightCyan;
        QTest::newRow("synthetic technetium") << "Command43" << 0 << "face" << LightYellow;
        QTest::newRow("synthetic 118") << "Command118" << 0 << "face" << LightYellow;
        QTest::newRow("not yet known 113") << "Command113" << 0 << "face" << Olive;
        QTest::newRow("not yet known 117") << "Command117" << 0 << "face" << Olive;

        QTest::newRow("swatch solid") << "Picture3" << 0 << "face" << Orange;
        QTest::newRow("swatch liquid") << "Picture2" << 0 << "face" << LightGreen;
        QTest::newRow("swatch gas") << "Picture1" << 0 << "face" << LightCyan;
        QTest::newRow("swatch synthetic") << "Picture4" << 0 << "face" << LightYellow;
        QTest::newRow("swatch not yet known") << "Picture5" << 0 << "face" << Olive;

        QTest::newRow("window") << "Form1" << 0 << "face" << PaleYellow;
        QTest::newRow("frame caption") << "Frame1" << 0 << "ink" << DarkRed;

        QTest::newRow("iron: atomic number") << "Label8" << 26 << "ink" << Blue;
        QTest::newRow("iron: name") << "Label10" << 26 << "ink" << Blue;
        QTest::newRow("iron: melting point K") << "Label39" << 26 << "ink" << Blue;
        QTest::newRow("iron: boiling point K") << "Label26" << 26 << "ink" << Blue;
        QTest::newRow("iron: melting point C") << "Label49" << 26 << "ink" << Red;
        QTest::newRow("iron: boiling point C") << "Label50" << 26 << "ink" << Red;
        QTest::newRow("iron: subshell 1s") << "Label55" << 26 << "ink" << Blue;
        QTest::newRow("hydrogen: melting point C") << "Label49" << 1 << "ink" << Red;
    }

    void renderedColours()
    {
        QFETCH(QString, control);
        QFETCH(int, selected);
        QFETCH(QString, probe);
        QFETCH(QColor, expected);
        StartedChart chart;
        if (selected > 0)
            chart.Button(QStringLiteral("Command%1").arg(selected)).click();

        QWidget& window = chart.Main();
        QWidget& widget = control == QLatin1String("Form1") ? window : chart.Control(control.toUtf8().constData());
        const QImage rendered = RenderWindow(window);
        QColor seen;
        if (probe == QLatin1String("ink")) {
            const karvelo::tests::Look look = LookInWindow(widget, rendered);
            QVERIFY2(look.Ink, "nothing drawn");
            seen = *look.Ink;
        } else {
            QPoint point(widget.width() / 2, widget.height() / 2);
            if (&widget == &window)
                point = QPoint(window.width() - 4, window.height() - 4);
            else if (qobject_cast<QAbstractButton*>(&widget))
                point = QPoint(5, widget.height() / 2);
            seen = rendered.pixelColor(widget.mapTo(&window, point));
        }
        QCOMPARE(seen.name(), expected.name());
    }
};

KARVELO_TEST_MAIN(ColoursTest)
#include "tst_colours.moc"
