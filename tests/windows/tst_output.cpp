// SPDX-License-Identifier: MIT
// The chart printed and saved: the PDF page against the window, its fonts,
// images, texts and paper; the SVG and the PNG; a view's key under the chart
// and the page it makes; a save that fails; the file suggested; the print
// dialog. The files are checked with the tools a user would reach for
// (poppler's, librsvg's) and kept in test-artifacts.

#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "ChartFixture.h"
#include "ChartKey.h"
#include "ChartOutput.h"
#include "FileChecks.h"
#include "Output.h"
#include "PropertyFacts.h"

using karvelo::catalogue::ElementNumber;
using karvelo::display::ChartView;
using karvelo::display::Colouring;
using karvelo::display::FileFormat;
using karvelo::display::FileType;
using karvelo::display::Property;
using namespace karvelo::tests; // the fixture, the bounded waits, the file checks

Q_DECLARE_METATYPE(FileFormat)
Q_DECLARE_METATYPE(ChartView)
Q_DECLARE_METATYPE(karvelo::windows::KeyCounts)

namespace {

const QString Artifacts = QStringLiteral(KARVELO_OUTPUT_ARTIFACTS);
constexpr ElementNumber Iron = 26;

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

// The chart's font at the legend's size, which the key is written in.
QFont KeyFont()
{
    return karvelo::runtime::MakeFont({.Face = karvelo::resources::LayoutFontFace, .Points = 9.75});
}

const ChartView DensityView{.Colours = Colouring::Density};
const ChartView HotView{.Colours = Colouring::StateAtTemperature, .Kelvin = 2000, .StateLetters = true};
const ChartView LettersView{.StateLetters = true, .Symbols = false};

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The key of the view with the element marked, alone on white.
QImage KeyImage(const ChartView& view, int element, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    karvelo::windows::PaintKey(painter, QRect(QPoint(0, 0), size), view,
                               karvelo::catalogue::ElementNumber::Of(element), KeyFont());
    return image;
}

// The smallest rectangle holding every pixel in which the images differ.
QRect Differing(const QImage& a, const QImage& b)
{
    QRect differing;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                differing |= QRect(x, y, 1, 1);
    return differing;
}

// HOME is a fresh folder for the life of the object.
class HomeFolder {
public:
    HomeFolder() : previous_(qgetenv("HOME")) { qputenv("HOME", folder_.path().toUtf8()); }
    HomeFolder(const HomeFolder&) = delete;
    HomeFolder& operator=(const HomeFolder&) = delete;
    HomeFolder(HomeFolder&&) = delete;
    HomeFolder& operator=(HomeFolder&&) = delete;
    ~HomeFolder() { qputenv("HOME", previous_); }
    QString Path() const { return folder_.path(); }

private:
    QTemporaryDir folder_;
    QByteArray previous_;
};

// Answers the next modal dialog of the type once it shows, as a user would
// while the code that opened it waits: the dialog a static Qt function
// opens, say. A dialog of another type that is still there after 10 s is
// closed, so that a test which waits for the wrong one fails rather than
// hangs.
template <typename Dialog> void AnswerNextModal(std::function<void(Dialog&)> answer)
{
    auto* poll = new QTimer(QApplication::instance());
    QObject::connect(poll, &QTimer::timeout, [poll, answer = std::move(answer), bound = QDeadlineTimer(10000)] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* dialog = qobject_cast<Dialog*>(modal);
        if (dialog == nullptr && !bound.hasExpired())
            return;
        poll->stop();
        poll->deleteLater();
        if (dialog != nullptr)
            answer(*dialog);
        else if (modal != nullptr)
            modal->close();
    });
    poll->start(10);
}

// Types the name over the one the save dialog shows and accepts it, as
// Return does.
void TypeAndAccept(QFileDialog& dialog, const QString& name)
{
    auto* edit = dialog.findChild<QLineEdit*>("fileNameEdit");
    QVERIFY(edit);
    edit->setText(name);
    static_cast<QDialog&>(dialog).accept(); // QFileDialog's own, which it keeps protected
}

// The chart with iron selected.
struct IronChart : StartedChart {
    IronChart() { QTest::mouseClick(&Button("Command26"), Qt::LeftButton); }
};

// Ctrl+P in the active chart, and the print dialog it shows; null when none
// shows.
QPrintDialog* PressCtrlP(StartedChart& chart)
{
    if (!WaitActive(chart.Main()))
        return nullptr;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
    QPrintDialog* dialog = nullptr;
    return WaitFor([&] {
        return (dialog = chart.Main().findChild<QPrintDialog*>()) != nullptr && dialog->isVisible();
    })
               ? dialog
               : nullptr;
}

} // namespace

class OutputTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(RunFolder().isValid());
        QVERIFY(QDir().mkpath(Artifacts));
    }

    // The page rendered from the PDF, scaled back to the window's size, is
    // the window: same layout, same colours, to within what rendering text
    // and edges twice over changes.
    void pdfPageIsTheWindow()
    {
        IronChart chart;
        QVERIFY(WaitActive(chart.Main()));
        const QString pdf = RunFolder().filePath("iron.pdf");
        QString reason;
        QVERIFY2(karvelo::windows::SaveChart(chart.Main(), {}, std::nullopt, pdf, FileFormat::Pdf, reason),
                 qPrintable(reason));
        const ToolRun render =
            RunTool("pdftoppm", {"-r", "150", "-png", "-singlefile", pdf, RunFolder().filePath("page")});
        QVERIFY2(render.Status == 0, qPrintable(render.Errors));
        const QImage page(RunFolder().filePath("page.png"));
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
        const QString pdf = RunFolder().filePath("fonts.pdf");
        QString reason;
        QVERIFY2(karvelo::windows::SaveChart(chart.Main(), {}, std::nullopt, pdf, FileFormat::Pdf, reason),
                 qPrintable(reason));
        Keep(pdf, Artifacts, "iron.pdf");

        const QList<PdfFont> fonts = PdfFonts(pdf);
        for (const char* face : {"ComicNeue-Regular", "ComicNeue-Bold"})
            QVERIFY2(std::any_of(fonts.begin(), fonts.end(),
                                 [face](const auto& font) { return font.Name.endsWith(face) && font.Embedded; }),
                     face);
        QCOMPARE(PdfImageCount(pdf), 0);
        const QString text = PdfText(pdf);
        for (const char* shown :
             {"Properties", "Element Name:", "Iron", "Fe", "55.847", "1535.84", "2861.84", "Karvelo", "About"})
            QVERIFY2(text.contains(shown), shown);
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
        const QString pdf = RunFolder().filePath("paper.pdf");
        {
            const PaperLocale paper(locale.toLatin1().constData());
            QVERIFY2(paper.Found(),
                     qPrintable("no locale " + locale + " (LOCPATH=" + qEnvironmentVariable("LOCPATH")));
            QString reason;
            QVERIFY(karvelo::windows::SaveChart(chart.Main(), {}, std::nullopt, pdf, FileFormat::Pdf, reason));
        }
        QCOMPARE(PdfPageSize(pdf), size);
        QCOMPARE(PdfPageCount(pdf), 1);
    }

    // Logical units, texts as text in the family the chart renders with,
    // no picture, and librsvg renders it without a word.
    void svgIsTextInLogicalUnits()
    {
        IronChart chart;
        const QString svg = RunFolder().filePath("iron.svg");
        QString reason;
        QVERIFY2(karvelo::windows::SaveChart(chart.Main(), {}, std::nullopt, svg, FileFormat::Svg, reason),
                 qPrintable(reason));
        Keep(svg, Artifacts, "iron.svg");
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

        const QString png = RunFolder().filePath("svg.png");
        const ToolRun render = RunTool("rsvg-convert", {"-o", png, svg});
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
        const QString png = RunFolder().filePath("iron.png");
        QString reason;
        QVERIFY2(karvelo::windows::SaveChart(chart.Main(), {}, std::nullopt, png, FileFormat::Png, reason),
                 qPrintable(reason));
        Keep(png, Artifacts, "iron.png");
        const QImage image(png);
        QCOMPARE(image.size(), QSize(1736, 1400));
        QCOMPARE(qRound(image.dotsPerMeterX() * 0.0254), 192);
        const QImage window = chart.Main().grab(QRect(0, 0, 868, 700)).toImage();
        const double difference =
            MeanDifference(image.scaled(868, 700, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), window);
        QVERIFY2(difference <= 8, qPrintable(QString::number(difference)));
    }

    // A view's key is on the page as text, its colours as shapes.
    void keyIsTextOnThePage_data()
    {
        QTest::addColumn<ChartView>("view");
        QTest::addColumn<FileFormat>("format");
        QTest::addColumn<QStringList>("texts");
        const QStringList density{"Density (logarithmic scale)",
                                  Text(karvelo::display::LowestEndText(Property::Density)),
                                  Text(karvelo::display::HighestEndText(Property::Density)), "No value"};
        const QStringList hot{"State at a temperature",
                              Text(karvelo::display::CountsLine(2000)),
                              "Solid",
                              "Liquid",
                              "Gas",
                              "Without a state at this temperature"};
        const QStringList letters{"State as described", "Not shown: symbols", "Synthetically Prepared",
                                  "Not Yet Known"};
        QTest::newRow("density.pdf") << DensityView << FileFormat::Pdf << density;
        QTest::newRow("density.svg") << DensityView << FileFormat::Svg << density;
        QTest::newRow("state-2000K.pdf") << HotView << FileFormat::Pdf << hot;
        QTest::newRow("letters-no-symbols.svg") << LettersView << FileFormat::Svg << letters;
    }

    void keyIsTextOnThePage()
    {
        QFETCH(ChartView, view);
        QFETCH(FileFormat, format);
        QFETCH(QStringList, texts);
        IronChart chart;
        const bool pdf = format == FileFormat::Pdf;
        const QString file = RunFolder().filePath(pdf ? "key.pdf" : "key.svg");
        QString reason;
        QVERIFY2(karvelo::windows::SaveChart(chart.Main(), view, Iron, file, format, reason), qPrintable(reason));
        Keep(file, Artifacts, QTest::currentDataTag());
        QString content;
        if (pdf) {
            content = PdfText(file);
            QCOMPARE(PdfImageCount(file), 0);
        } else {
            QFile svg(file);
            QVERIFY(svg.open(QIODevice::ReadOnly));
            content = QString::fromUtf8(svg.readAll());
            QVERIFY(!content.contains("<image"));
            const int height = 700 + karvelo::windows::KeyHeight(view, 868, KeyFont());
            QVERIFY2(content.contains(QString("viewBox=\"0 0 868 %1\"").arg(height)),
                     qPrintable(content.left(600)));
        }
        for (const QString& shown : texts)
            QVERIFY2(content.contains(pdf ? shown : ">" + shown + "</text>"), qPrintable(shown));
    }

    // With or without a key, the page is scaled to fill the printable area
    // of the paper (10 mm margins) in one dimension, keeping its
    // proportions, and centred on it.
    void pageFitsThePrintableArea_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<ChartView>("view");
        QTest::addColumn<QRectF>("printable"); // in points, landscape
        const QRectF a4(28.35, 28.35, 785.3, 538.3);
        const QRectF letter(28.35, 28.35, 735.3, 555.3);
        QTest::newRow("A4, as laid out") << "C" << ChartView{} << a4;
        QTest::newRow("A4, density") << "C" << DensityView << a4;
        QTest::newRow("Letter, as laid out") << "en_US.UTF-8" << ChartView{} << letter;
        QTest::newRow("Letter, state at 2000 K") << "en_US.UTF-8" << HotView << letter;
    }

    void pageFitsThePrintableArea()
    {
        QFETCH(QString, locale);
        QFETCH(ChartView, view);
        QFETCH(QRectF, printable);
        IronChart chart;
        const QString pdf = RunFolder().filePath("fitted.pdf");
        {
            const PaperLocale paper(locale.toLatin1().constData());
            QVERIFY(paper.Found());
            QString reason;
            QVERIFY2(karvelo::windows::SaveChart(chart.Main(), view, Iron, pdf, FileFormat::Pdf, reason),
                     qPrintable(reason));
        }
        // At 144 dpi, two pixels to a point.
        const ToolRun render =
            RunTool("pdftoppm", {"-r", "144", "-png", "-singlefile", pdf, RunFolder().filePath("fitted")});
        QVERIFY2(render.Status == 0, qPrintable(render.Errors));
        const QRect inked = Inked(QImage(RunFolder().filePath("fitted.png")));
        const QRectF painted(inked.x() / 2.0, inked.y() / 2.0, inked.width() / 2.0, inked.height() / 2.0);
        const double pageHeight = 700 + karvelo::windows::KeyHeight(view, 868, KeyFont());
        qInfo("painted %.1f x %.1f pt at (%.1f, %.1f); the printable area %.1f x %.1f pt", painted.width(),
              painted.height(), painted.x(), painted.y(), printable.width(), printable.height());
        QVERIFY(std::abs(painted.center().x() - printable.center().x()) <= 1);
        QVERIFY(std::abs(painted.center().y() - printable.center().y()) <= 1);
        QVERIFY(std::abs(painted.height() - printable.height()) <= 1);
        QVERIFY(std::abs(painted.width() - painted.height() * 868 / pageHeight) <= 1.5);
    }

    // The PNG of a view is the chart's PNG with the key under it, twice the
    // key's height taller.
    void pngGrowsByTheKey_data()
    {
        QTest::addColumn<ChartView>("view");
        QTest::newRow("density.png") << DensityView;
        QTest::newRow("state-2000K.png") << HotView;
    }

    void pngGrowsByTheKey()
    {
        QFETCH(ChartView, view);
        IronChart chart;
        QVERIFY(WaitActive(chart.Main()));
        const QString plain = RunFolder().filePath("plain.png");
        const QString keyed = RunFolder().filePath("keyed.png");
        QString reason;
        QVERIFY2(karvelo::windows::SaveChart(chart.Main(), {}, Iron, plain, FileFormat::Png, reason),
                 qPrintable(reason));
        QVERIFY2(karvelo::windows::SaveChart(chart.Main(), view, Iron, keyed, FileFormat::Png, reason),
                 qPrintable(reason));
        Keep(keyed, Artifacts, QTest::currentDataTag());
        const QImage image(keyed);
        const int keyHeight = karvelo::windows::KeyHeight(view, 868, KeyFont());
        qInfo("the key is %d pixels tall", keyHeight);
        QVERIFY(keyHeight > 0);
        QCOMPARE(image.size(), QSize(1736, 1400 + 2 * keyHeight));
        QCOMPARE(qRound(image.dotsPerMeterX() * 0.0254), 192);
        QCOMPARE(image.copy(0, 0, 1736, 1400), QImage(plain));
    }

    // The key paints within the height it reports, to its last row, at the
    // page's width and at a narrow one that wraps its swatches.
    void keyHeightIsWhatItPaints_data()
    {
        QTest::addColumn<ChartView>("view");
        QTest::addColumn<int>("width");
        QTest::newRow("as laid out: no key") << ChartView{} << 868;
        QTest::newRow("density") << DensityView << 868;
        QTest::newRow("density, narrow") << DensityView << 300;
        QTest::newRow("state at 2000 K") << HotView << 868;
        QTest::newRow("state at 2000 K, narrow") << HotView << 200;
        QTest::newRow("letters without symbols") << LettersView << 868;
        QTest::newRow("letters without symbols, narrow") << LettersView << 300;
        QTest::newRow("weights without numbers")
            << ChartView{.Colours = Colouring::AtomicWeight, .AtomicNumbers = false} << 868;
    }

    void keyHeightIsWhatItPaints()
    {
        QFETCH(ChartView, view);
        QFETCH(int, width);
        const int height = karvelo::windows::KeyHeight(view, width, KeyFont());
        const QRect inked = Inked(KeyImage(view, 26, QSize(width, 400)));
        qInfo("%d pixels tall at %d wide", height, width);
        if (view.IsDescribed()) {
            QCOMPARE(height, 0);
            QVERIFY(inked.isEmpty());
            return;
        }
        QVERIFY(!inked.isEmpty());
        QVERIFY2(inked.bottom() < height && inked.bottom() >= height - 16,
                 qPrintable(QString::number(inked.bottom())));
        QVERIFY(inked.right() < width);
    }

    // The selected element is marked over the bar at its value, lower
    // values further left; an element without a value, or none, is not.
    void keyMarksTheSelectedValue()
    {
        const QSize size(868, karvelo::windows::KeyHeight(DensityView, 868, KeyFont()));
        const QImage unmarked = KeyImage(DensityView, 0, size);
        int withoutDensity = 1;
        while (withoutDensity <= 118 &&
               karvelo::display::PropertyValue(*karvelo::display::ElementNumber::Of(withoutDensity),
                                               Property::Density))
            ++withoutDensity;
        QVERIFY(withoutDensity <= 118);
        QVERIFY(Differing(KeyImage(DensityView, withoutDensity, size), unmarked).isEmpty());

        int previous = -1;
        for (const int element : {1, 26, 77}) { // hydrogen (the lowest), iron, iridium (the highest)
            const QRect mark = Differing(KeyImage(DensityView, element, size), unmarked);
            QVERIFY(!mark.isEmpty());
            QVERIFY2(mark.center().x() > previous, qPrintable(QString::number(element)));
            previous = mark.center().x();
        }
    }

    // Two views have the same key when it paints alike: a key that leaves
    // out what changed need not be painted again, and one that shows it
    // must be. Each pair of views here paints either alike or not.
    void sameKeyIsWhatItPaints_data()
    {
        using karvelo::windows::KeyCounts;
        QTest::addColumn<ChartView>("a");
        QTest::addColumn<ChartView>("b");
        QTest::addColumn<KeyCounts>("counts");
        QTest::addColumn<bool>("same");
        ChartView cold = HotView;
        cold.Kelvin = 300;
        ChartView denser = DensityView;
        denser.Kelvin = 5000;
        QTest::newRow("other temperature, counts left") << HotView << cold << KeyCounts::Left << true;
        QTest::newRow("other temperature, counts shown") << HotView << cold << KeyCounts::Shown << false;
        QTest::newRow("other temperature, density") << DensityView << denser << KeyCounts::Shown << true;
        QTest::newRow("symbols off") << DensityView << ChartView{.Colours = Colouring::Density, .Symbols = false}
                                     << KeyCounts::Left << false;
        QTest::newRow("other colouring")
            << DensityView << ChartView{.Colours = Colouring::AtomicWeight} << KeyCounts::Left << false;
        QTest::newRow("the same view") << HotView << HotView << KeyCounts::Shown << true;
    }

    void sameKeyIsWhatItPaints()
    {
        using karvelo::windows::KeyCounts;
        QFETCH(ChartView, a);
        QFETCH(ChartView, b);
        QFETCH(KeyCounts, counts);
        QFETCH(bool, same);
        const QSize size(420, 300);
        const auto image = [&](const ChartView& view) {
            QImage key(size, QImage::Format_RGB32);
            key.fill(Qt::white);
            QPainter painter(&key);
            karvelo::windows::PaintKey(painter, QRect(QPoint(0, 0), size), view,
                                       karvelo::catalogue::ElementNumber(26), KeyFont(), counts);
            return key;
        };
        const bool paintedAlike =
            image(a) == image(b) && karvelo::windows::KeyHeight(a, 420, KeyFont(), counts) ==
                                        karvelo::windows::KeyHeight(b, 420, KeyFont(), counts);
        QCOMPARE(paintedAlike, same);
        QCOMPARE(karvelo::windows::SameKey(a, b, counts), same);
        QCOMPARE(karvelo::windows::SameKey(b, a, counts), same);
    }

    void aFailedSaveLeavesNothing_data()
    {
        QTest::addColumn<QString>("name"); // in an empty folder
        QTest::addColumn<FileFormat>("format");
        QTest::newRow("a missing folder") << "missing/chart.pdf" << FileFormat::Pdf;
        QTest::newRow("a name too long") << QString(300, 'a') + ".png" << FileFormat::Png;
        QTest::newRow("a folder in the way") << "taken.svg" << FileFormat::Svg;
    }

    void aFailedSaveLeavesNothing()
    {
        QFETCH(QString, name);
        QFETCH(FileFormat, format);
        StartedChart chart;
        QTemporaryDir empty;
        QVERIFY(QDir(empty.path()).mkdir("taken.svg"));
        QString reason;
        QVERIFY(
            !karvelo::windows::SaveChart(chart.Main(), {}, std::nullopt, empty.filePath(name), format, reason));
        QVERIFY(!reason.isEmpty());
        QCOMPARE(QDir(empty.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList("taken.svg"));
    }

    // The save dialog offers the request's types under its title, starts at
    // the suggested name in Documents, and the typed name's suffix, else the
    // chosen filter, gives the format the writer is asked for and the file's
    // name; the file holds what the writer wrote.
    void saveAsThroughTheDialog_data()
    {
        QTest::addColumn<bool>("table");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<FileFormat>("format");
        QTest::newRow("page: the filter's suffix") << false << "plain" << 1 << "plain.svg" << FileFormat::Svg;
        QTest::newRow("page: the typed suffix") << false << "named.png" << 0 << "named.png" << FileFormat::Png;
        QTest::newRow("table: the first filter") << true << "rows" << 0 << "rows.csv" << FileFormat::Csv;
        QTest::newRow("table: a sheet by its suffix")
            << true << "sheet.PDF" << 0 << "sheet.PDF" << FileFormat::Pdf;
    }

    void saveAsThroughTheDialog()
    {
        QFETCH(bool, table);
        QFETCH(QString, typed);
        QFETCH(int, filter);
        QFETCH(QString, saved);
        QFETCH(FileFormat, format);
        const HomeFolder home;
        QVERIFY(QDir(home.Path()).mkdir("Documents"));
        const QString folder = home.Path() + "/Documents";
        QWidget window;
        window.show();
        const std::span<const FileType> types = table ? std::span<const FileType>(karvelo::display::TableFileTypes)
                                                      : std::span<const FileType>(karvelo::display::PageFileTypes);
        const QString suggested = "suggested" + Text(types.front().Suffix);
        std::optional<FileFormat> asked;
        const karvelo::windows::SaveRequest request{
            .Title = "Save Test As",
            .SuggestedName = suggested,
            .Types = types,
            .Noun = "test",
            .Write = [&asked](QIODevice& out, FileFormat chosen, QString& /*reason*/) {
                asked = chosen;
                return out.write("written") == 7;
            }};
        QString title;
        QStringList offered;
        QStringList startedAt;
        AnswerNextModal<QFileDialog>([&](QFileDialog& dialog) {
            title = dialog.windowTitle();
            offered = dialog.nameFilters();
            startedAt = dialog.selectedFiles();
            // The filter first: choosing a filter changes a typed suffix.
            dialog.selectNameFilter(offered.value(filter));
            TypeAndAccept(dialog, folder + "/" + typed);
        });
        const std::optional<QString> path = karvelo::windows::SaveAs(window, request);
        QCOMPARE(title, QString("Save Test As"));
        QStringList filters;
        for (const FileType& type : types) filters << Text(type.Filter);
        QCOMPARE(offered, filters);
        QCOMPARE(startedAt, QStringList(folder + "/" + suggested));
        QCOMPARE(path.value_or("(none)"), folder + "/" + saved);
        QCOMPARE(asked, std::optional<FileFormat>(format));
        QFile file(*path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("written"));
    }

    // A save that fails says so in one message under the program's name,
    // naming what was saved, the file and the reason, and leaves nothing
    // behind, partial or temporary.
    void aFailedSaveSaysWhichAndWhy_data()
    {
        QTest::addColumn<QString>("noun");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("refusal"); // the writer's; none: it writes
        QTest::newRow("the writer refuses, half way") << "plot"
                                                      << "plot.png"
                                                      << "the points ran out";
        QTest::newRow("a missing folder") << "chart"
                                          << "missing/chart.pdf" << QString();
    }

    void aFailedSaveSaysWhichAndWhy()
    {
        QFETCH(QString, noun);
        QFETCH(QString, name);
        QFETCH(QString, refusal);
        const HomeFolder home;
        QTemporaryDir target;
        QWidget window;
        window.show();
        const karvelo::windows::SaveRequest request{
            .Title = "Save Test As",
            .SuggestedName = "suggested.pdf",
            .Types = karvelo::display::PageFileTypes,
            .Noun = noun,
            .Write = [&refusal](QIODevice& out, FileFormat /*format*/, QString& reason) {
                out.write("half of it");
                reason = refusal;
                return refusal.isEmpty();
            }};
        AnswerNextModal<QFileDialog>([&](QFileDialog& dialog) { TypeAndAccept(dialog, target.filePath(name)); });
        QString title;
        QString message;
        AnswerNextModal<QMessageBox>([&](QMessageBox& box) {
            title = box.windowTitle();
            message = box.text();
            box.accept();
        });
        QVERIFY(!karvelo::windows::SaveAs(window, request));
        QCOMPARE(title, QString("Karvelo"));
        const QString opening =
            QString("The %1 could not be saved as \u201C%2\u201D: ").arg(noun, target.filePath(name));
        QVERIFY2(message.startsWith(opening) && message.endsWith('.'), qPrintable(message));
        const QString reason = message.mid(opening.size()).chopped(1);
        QVERIFY2(refusal.isEmpty() ? !reason.isEmpty() : reason == refusal, qPrintable(reason));
        QCOMPARE(QDir(target.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList());
    }

    // In Documents when there is one, else at home; named after the
    // selection.
    void suggestedFile()
    {
        const HomeFolder home;
        QCOMPARE(karvelo::windows::SuggestedChartPath(std::nullopt), home.Path() + "/karvelo.pdf");
        QVERIFY(QDir(home.Path()).mkdir("Documents"));
        QCOMPARE(karvelo::windows::SuggestedChartPath(Iron), home.Path() + "/Documents/karvelo-fe.pdf");
    }

    // Ctrl+P opens Qt's print dialog on the chart, modal to it, for one
    // landscape page named after the selection; cancelled, it prints
    // nothing.
    void ctrlPOpensThePrintDialog()
    {
        IronChart chart;
        QPrintDialog* dialog = PressCtrlP(chart);
        QVERIFY(dialog);
        QCOMPARE(dialog->windowModality(), Qt::WindowModal);
        QCOMPARE(dialog->printer()->pageLayout().orientation(), QPageLayout::Landscape);
        QCOMPARE(dialog->printer()->docName(), QString("karvelo-fe"));
        const QString output = dialog->printer()->outputFileName();
        dialog->reject();
        QVERIFY(WaitFor([&] { return chart.Main().findChild<QPrintDialog*>() == nullptr; }));
        QVERIFY(output.isEmpty() || !QFile::exists(output));
    }

    // Printed to a file, as the dialog offers where there is no printer, the
    // chart is one page of the locale's paper, landscape, as its PDF is, and
    // the page offers no range of pages.
    void printedChartIsOnePage()
    {
        IronChart chart;
        QPrintDialog* dialog = PressCtrlP(chart);
        QVERIFY(dialog);
        QVERIFY(!dialog->testOption(QAbstractPrintDialog::PrintPageRange));
        auto* name = dialog->findChild<QLineEdit*>("filename");
        QVERIFY(name);
        const QString printed = RunFolder().filePath("printed-chart.pdf");
        name->setText(printed);
        dialog->accept();
        QCOMPARE(dialog->printer()->outputFileName(), printed);
        Keep(printed, Artifacts, "iron-printed.pdf");
        QCOMPARE(PdfPageCount(printed), 1);
        QCOMPARE(PdfPageSize(printed), QString("842 x 595 pts (A4)"));
        const QString text = PdfText(printed);
        for (const char* shown : {"Properties", "Iron", "1535.84"}) QVERIFY2(text.contains(shown), shown);
    }
};

KARVELO_TEST_MAIN(OutputTest)
#include "tst_output.moc"
