// SPDX-License-Identifier: MIT
// The chart's built-in font: every control of both windows gets it, "†" and
// "°" come out as real glyphs in both weights, and a machine whose only fonts
// are DejaVu renders both windows exactly as a machine with Comic Neue
// installed does.
//
// The DejaVu-only machine is this test run again as a child process under a
// private fontconfig set-up (FONTCONFIG_FILE) that lists only the DejaVu
// folder; with --render-to DIR the child saves its renderings and the font
// families it saw there, and ends.

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QImage>
#include <QProcess>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>
#include <utility>
#include <vector>

#include "ChartFixture.h"
#include "TestText.h"

using karvelo::tests::DecimalText;
using karvelo::tests::StartedChart;

namespace {

const QString DejaVuOnlyConfig = QStringLiteral(KARVELO_DEJAVU_ONLY_FONTS_CONF);
const QString Artifacts = QStringLiteral(KARVELO_FONT_ARTIFACTS);

// What the user sees in the three states that carry the marked texts: "†"
// (hydrogen's density), "°" (the Celsius captions), the widest value
// (bromine's -7.26000000000005) and the About window.
std::vector<std::pair<QString, QImage>> RenderScenes()
{
    StartedChart chart;
    std::vector<std::pair<QString, QImage>> scenes;
    chart.Button("Command1").click();
    scenes.emplace_back("hydrogen", chart.Main().grab().toImage());
    chart.Button("Command35").click();
    scenes.emplace_back("bromine", chart.Main().grab().toImage());
    chart.forms->SetVisible("Form2", true);
    scenes.emplace_back("about", chart.About().grab().toImage());
    return scenes;
}

bool SaveScenes(const QString& directory, const QString& prefix)
{
    QDir().mkpath(directory);
    const auto scenes = RenderScenes();
    return std::ranges::all_of(scenes, [&](const auto& scene) {
        const auto& [name, image] = scene;
        return image.save(directory + "/" + prefix + name + ".png");
    });
}

// The child's part: render, save, and list the families it could use.
int RenderTo(const QString& directory)
{
    if (!SaveScenes(directory, ""))
        return 2;
    QFile families(directory + "/families.txt");
    if (!families.open(QIODevice::WriteOnly))
        return 2;
    families.write(QFontDatabase::families().join('\n').toUtf8());
    return 0;
}

// Glyph index 0 is the font's missing-glyph box.
int MissingGlyphs(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    int missing = 0;
    for (const QGlyphRun& run : layout.glyphRuns())
        for (quint32 glyph : run.glyphIndexes()) missing += glyph == 0 ? 1 : 0;
    return missing;
}

int DifferingPixels(const QImage& a, const QImage& b)
{
    const QImage left = a.convertToFormat(QImage::Format_RGB32);
    const QImage right = b.convertToFormat(QImage::Format_RGB32);
    int differing = 0;
    for (int y = 0; y < left.height(); ++y)
        for (int x = 0; x < left.width(); ++x) differing += left.pixel(x, y) != right.pixel(x, y) ? 1 : 0;
    return differing;
}

} // namespace

class FontTest : public QObject {
    Q_OBJECT

private slots:
    void everyControlGetsTheChartFont()
    {
        const bool comicSansInstalled = QFontDatabase::families().contains("Comic Sans MS");
        const QString expected = comicSansInstalled ? "Comic Sans MS" : "Comic Neue";
        StartedChart chart;
        int controls = 0;
        for (QWidget* window : {&chart.Main(), &chart.About()})
            for (QWidget* control : window->findChildren<QWidget*>()) {
                if (control->isWindow() || control->objectName().isEmpty() ||
                    control->objectName().startsWith("qt_"))
                    continue;
                QVERIFY2(QFontInfo(control->font()).family() == expected,
                         qPrintable(control->objectName() + ": " + QFontInfo(control->font()).family()));
                ++controls;
            }
        QVERIFY2(controls > 200, qPrintable(DecimalText(controls)));
    }

    void markedTextsHaveGlyphs_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("bold");
        QTest::newRow("dagger, regular") << QString::fromUtf8("0.0899\u2020") << false;
        QTest::newRow("dagger, bold") << QString::fromUtf8("0.0899\u2020") << true;
        QTest::newRow("degree, regular") << QString::fromUtf8("Melting Point, \u00b0C :") << false;
        QTest::newRow("degree, bold") << QString::fromUtf8("Melting Point, \u00b0C :") << true;
    }

    void markedTextsHaveGlyphs()
    {
        QFETCH(QString, text);
        QFETCH(bool, bold);
        QFont font("Comic Sans MS");
        font.setPointSizeF(12);
        font.setBold(bold);
        QCOMPARE(MissingGlyphs(text, font), 0);
    }

    void rendersAlikeWithOnlyDejaVu()
    {
        QVERIFY(SaveScenes(Artifacts, "normal-"));
        const QString dejaVu = Artifacts + "/dejavu-only";
        QDir(dejaVu).removeRecursively();

        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("FONTCONFIG_FILE", DejaVuOnlyConfig);
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(), {"--render-to", dejaVu});
        QVERIFY(child.waitForFinished(120000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);

        // The child really had nothing but DejaVu, the built-in faces and the
        // generic names Qt lists for fontconfig's aliases.
        const QStringList generic{"Monospace", "Sans Serif", "Serif"};
        QFile familyList(dejaVu + "/families.txt");
        QVERIFY(familyList.open(QIODevice::ReadOnly));
        const QStringList families = QString::fromUtf8(familyList.readAll()).split('\n');
        QVERIFY(families.contains("DejaVu Sans"));
        for (const QString& family : families)
            QVERIFY2(family.startsWith("DejaVu") || family == "Comic Neue" || generic.contains(family),
                     qPrintable(family));

        for (const QString scene : {"hydrogen", "bromine", "about"}) {
            const QImage normal(Artifacts + "/normal-" + scene + ".png");
            const QImage only(dejaVu + "/" + scene + ".png");
            QVERIFY2(!normal.isNull() && !only.isNull(), qPrintable(scene));
            QCOMPARE(only.size(), normal.size());
            QVERIFY2(DifferingPixels(normal, only) == 0,
                     qPrintable(scene + ": " + DecimalText(DifferingPixels(normal, only)) + " pixels differ"));
        }
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (!karvelo::resources::RegisterChartFont())
        return 1;
    karvelo::runtime::ApplyLook();
    if (argc == 3 && QByteArray(argv[1]) == "--render-to")
        return RenderTo(QString::fromLocal8Bit(argv[2]));
    FontTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_font.moc"
