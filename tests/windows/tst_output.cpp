// SPDX-License-Identifier: MIT
// The chart printed and saved: the PDF page against the window, its fonts,
// images, texts and paper; the SVG and the PNG; a save that fails; the file
// suggested; the print dialog. The files are checked with the tools a user
// would reach for (poppler's, librsvg's) and kept in test-artifacts.

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

#include <clocale>
#include <string>

#include "ChartFixture.h"
#include "ChartOutput.h"

using karvelo::display::ChartFormat;
using karvelo::tests::StartedChart;
using karvelo::tests::WaitActive;
using karvelo::tests::WaitFor;

Q_DECLARE_METATYPE(ChartFormat)

namespace {

const QString Artifacts = QStringLiteral(KARVELO_OUTPUT_ARTIFACTS);

// Where the tests write, for the whole run.
const QTemporaryDir& Folder()
{
    static const QTemporaryDir folder;
    return folder;
}

struct ToolRun {
    int Status = -1;
    QString Out;
    QString Errors;
};

ToolRun Run(const QString& program, const QStringList& arguments)
{
    QProcess tool;
    tool.start(program, arguments);
    if (!tool.waitForFinished(30000)) {
        tool.kill();
        tool.waitForFinished();
        return {-1, {}, program + QStringLiteral(" did not finish")};
    }
    return {tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1,
            QString::fromUtf8(tool.readAllStandardOutput()), QString::fromUtf8(tool.readAllStandardError())};
}

// The smallest rectangle holding every pixel that is not white paper.
QRect Inked(const QImage& image)
{
    QRect inked;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 250 || qBlue(image.pixel(x, y)) < 250)
                inked |= QRect(x, y, 1, 1);
    return inked;
}

// The mean difference of two images of one size, per channel, 0 to 255.
double MeanDifference(const QImage& a, const QImage& b)
{
    const QImage first = a.convertToFormat(QImage::Format_RGB32);
    const QImage second = b.convertToFormat(QImage::Format_RGB32);
    double total = 0;
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x) {
            const QRgb p = first.pixel(x, y);
            const QRgb q = second.pixel(x, y);
            total += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return total / (3.0 * first.width() * first.height());
}

// The chart with iron selected.
struct IronChart : StartedChart {
    IronChart() { QTest::mouseClick(&Button("Command26"), Qt::LeftButton); }
};

// Sets LC_PAPER for the life of the object.
class PaperLocale {
public:
    explicit PaperLocale(const char* name)
        : previous_(std::setlocale(LC_PAPER, nullptr)), found_(std::setlocale(LC_PAPER, name) != nullptr)
    {
    }
    PaperLocale(const PaperLocale&) = delete;
    PaperLocale& operator=(const PaperLocale&) = delete;
    PaperLocale(PaperLocale&&) = delete;
    PaperLocale& operator=(PaperLocale&&) = delete;
    ~PaperLocale() { std::setlocale(LC_PAPER, previous_.c_str()); }
    bool Found() const { return found_; }

private:
    std::string previous_;
    bool found_;
};

} // namespace

class OutputTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(Folder().isValid());
        QVERIFY(QDir().mkpath(Artifacts));
    }

    // The page rendered from the PDF, scaled back to the window's size, is
    // the window: same layout, same colours, to within what rendering text
    // and edges twice over changes.
    void pdfPageIsTheWindow()
    {
        IronChart chart;
        QVERIFY(WaitActive(chart.Main()));
        const QString pdf = Folder().filePath("iron.pdf");
        QString reason;
        QVERIFY2(karvelo::windows::SaveChart(chart.Main(), pdf, ChartFormat::Pdf, reason), qPrintable(reason));
        const ToolRun render =
            Run("pdftoppm", {"-r", "150", "-png", "-singlefile", pdf, Folder().filePath("page")});
        QVERIFY2(render.Status == 0, qPrintable(render.Errors));
        const QImage page(Folder().filePath("page.png"));
        const QRect chartOnPage = Inked(page);
        QVERIFY(!chartOnPage.isEmpty());
        const QImage scaled =
            page.copy(chartOnPage).scaled(868, 700, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage window = chart.Main().grab(QRect(0, 0, 868, 700)).toImage();
        scaled.save(Artifacts + "/iron-pdf-page.png");
        window.save(Artifacts + "/iron-window.png");
        const double difference = MeanDifference(scaled, window);
        qInfo("PDF page of iron (%dx%d on the page at 150 dpi) against the window: %.2f per channel on average",
              chartOnPage.width(), chartOnPage.height(), difference);
        QVERIFY2(difference <= 8, qPrintable(QString::number(difference)));
        // The designed proportions, the page fitted within its margins.
        QVERIFY(std::abs(chartOnPage.width() * 700.0 / chartOnPage.height() - 868) < 4);
    }

    void pdfIsTextInTheChartFont()
    {
        IronChart chart;
        const QString pdf = Folder().filePath("fonts.pdf");
        QString reason;
        QVERIFY2(karvelo::windows::SaveChart(chart.Main(), pdf, ChartFormat::Pdf, reason), qPrintable(reason));
        QFile::copy(pdf, Artifacts + "/iron.pdf");

        const ToolRun fonts = Run("pdffonts", {pdf});
        QCOMPARE(fonts.Status, 0);
        for (const char* face : {"ComicNeue-Regular", "ComicNeue-Bold"}) {
            const QStringList line = fonts.Out.section(face, 1, 1).section('\n', 0, 0).simplified().split(' ');
            // type, encoding, then "emb": "CID TrueType Identity-H yes …"
            QVERIFY2(line.size() > 3 && line[3] == "yes", qPrintable(fonts.Out));
        }
        const ToolRun images = Run("pdfimages", {"-list", pdf});
        QCOMPARE(images.Status, 0);
        QCOMPARE(images.Out.trimmed().split('\n').size(), 2); // the two heading lines, no image
        const ToolRun text = Run("pdftotext", {pdf, "-"});
        QCOMPARE(text.Status, 0);
        for (const char* shown :
             {"Properties", "Element Name:", "Iron", "Fe", "55.847", "1535.84", "2861.84", "Karvelo", "About"})
            QVERIFY2(text.Out.contains(shown), shown);
    }

    void pdfPaperFollowsTheLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("size");
        QTest::newRow("C: A4") << "C"
                               << "842 x 595 pts (A4)";
        QTest::newRow("German: A4") << "de_DE.UTF-8"
                                    << "842 x 595 pts (A4)";
        QTest::newRow("American: Letter") << "en_US.UTF-8"
                                          << "792 x 612 pts (letter)";
    }

    void pdfPaperFollowsTheLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QString, size);
        StartedChart chart;
        const QString pdf = Folder().filePath("paper.pdf");
        {
            const PaperLocale paper(locale.toLatin1().constData());
            QVERIFY2(paper.Found(),
                     qPrintable("no locale " + locale + " (LOCPATH=" + qEnvironmentVariable("LOCPATH")));
            QString reason;
            QVERIFY(karvelo::windows::SaveChart(chart.Main(), pdf, ChartFormat::Pdf, reason));
        }
        const ToolRun info = Run("pdfinfo", {pdf});
        QVERIFY2(info.Out.contains("Page size:       " + size), qPrintable(info.Out));
        QVERIFY(info.Out.contains("Pages:           1"));
    }

    // Logical units, texts as text in the family the chart renders with,
    // no picture, and librsvg renders it without a word.
    void svgIsTextInLogicalUnits()
    {
        IronChart chart;
        const QString svg = Folder().filePath("iron.svg");
        QString reason;
        QVERIFY2(karvelo::windows::SaveChart(chart.Main(), svg, ChartFormat::Svg, reason), qPrintable(reason));
        QFile::copy(svg, Artifacts + "/iron.svg");
        QFile file(svg);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        QVERIFY(text.contains("viewBox=\"0 0 868 700\""));
        QVERIFY(!text.contains("<image"));
        QVERIFY(text.count("<text") > 250);
        const QString family = QFontInfo(chart.Control("Command26").font()).family();
        QCOMPARE(family, QString("Comic Neue"));
        QVERIFY(text.contains("font-family=\"Comic Neue\""));
        QVERIFY(!text.contains("Comic Sans MS"));
        for (const char* shown : {">Properties</text>", ">Iron</text>", ">1535.84</text>"})
            QVERIFY2(text.contains(shown), shown);

        const QString png = Folder().filePath("svg.png");
        const ToolRun render = Run("rsvg-convert", {"-o", png, svg});
        QCOMPARE(render.Status, 0);
        QCOMPARE(render.Errors, QString());
        QCOMPARE(QImage(png).size(), QSize(868, 700));
    }

    // Twice the window's logical size, at a resolution that prints it at
    // the window's size; scaled back, it is the window.
    void pngIsTwiceTheWindow()
    {
        IronChart chart;
        QVERIFY(WaitActive(chart.Main()));
        const QString png = Folder().filePath("iron.png");
        QString reason;
        QVERIFY2(karvelo::windows::SaveChart(chart.Main(), png, ChartFormat::Png, reason), qPrintable(reason));
        QFile::copy(png, Artifacts + "/iron.png");
        const QImage image(png);
        QCOMPARE(image.size(), QSize(1736, 1400));
        QCOMPARE(qRound(image.dotsPerMeterX() * 0.0254), 192);
        const QImage window = chart.Main().grab(QRect(0, 0, 868, 700)).toImage();
        const double difference =
            MeanDifference(image.scaled(868, 700, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), window);
        QVERIFY2(difference <= 8, qPrintable(QString::number(difference)));
    }

    void aFailedSaveLeavesNothing_data()
    {
        QTest::addColumn<QString>("name"); // in an empty folder
        QTest::addColumn<ChartFormat>("format");
        QTest::newRow("a missing folder") << "missing/chart.pdf" << ChartFormat::Pdf;
        QTest::newRow("a name too long") << QString(300, 'a') + ".png" << ChartFormat::Png;
        QTest::newRow("a folder in the way") << "taken.svg" << ChartFormat::Svg;
    }

    void aFailedSaveLeavesNothing()
    {
        QFETCH(QString, name);
        QFETCH(ChartFormat, format);
        StartedChart chart;
        QTemporaryDir empty;
        QVERIFY(QDir(empty.path()).mkdir("taken.svg"));
        QString reason;
        QVERIFY(!karvelo::windows::SaveChart(chart.Main(), empty.filePath(name), format, reason));
        QVERIFY(!reason.isEmpty());
        QCOMPARE(QDir(empty.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList("taken.svg"));
    }

    // In Documents when there is one, else at home; named after the
    // selection.
    void suggestedFile()
    {
        QTemporaryDir home;
        const QByteArray previous = qgetenv("HOME");
        qputenv("HOME", home.path().toUtf8());
        const QString atHome = karvelo::windows::SuggestedChartPath(0);
        QVERIFY(QDir(home.path()).mkdir("Documents"));
        const QString inDocuments = karvelo::windows::SuggestedChartPath(26);
        qputenv("HOME", previous);
        QCOMPARE(atHome, home.filePath("karvelo.pdf"));
        QCOMPARE(inDocuments, home.filePath("Documents/karvelo-fe.pdf"));
    }

    // Ctrl+P opens Qt's print dialog on the chart, modal to it, for one
    // landscape page named after the selection; cancelled, it prints
    // nothing.
    void ctrlPOpensThePrintDialog()
    {
        IronChart chart;
        QVERIFY(WaitActive(chart.Main()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
        QPrintDialog* dialog = nullptr;
        QVERIFY(WaitFor(
            [&] { return (dialog = chart.Main().findChild<QPrintDialog*>()) != nullptr && dialog->isVisible(); }));
        QCOMPARE(dialog->windowModality(), Qt::WindowModal);
        QCOMPARE(dialog->printer()->pageLayout().orientation(), QPageLayout::Landscape);
        QCOMPARE(dialog->printer()->docName(), QString("karvelo-fe"));
        const QString output = dialog->printer()->outputFileName();
        dialog->reject();
        QVERIFY(WaitFor([&] { return chart.Main().findChild<QPrintDialog*>() == nullptr; }));
        QVERIFY(output.isEmpty() || !QFile::exists(output));
    }
};

KARVELO_TEST_MAIN(OutputTest)
#include "tst_output.moc"
