// SPDX-License-Identifier: MIT
// The Data window's plot and property sheet on paper and on the screen: the
// sheet's PDF pages (headings, page numbers, fonts, no images, rows whole),
// the plot saved as PDF and SVG with its texts as text and its legend, a
// click and a pointer resting on a point, the keys that move the plot's
// mark and select its element, and the mark's ring. Files are checked with poppler's and
// librsvg's tools and kept in test-artifacts.

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QImage>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "ChartFixture.h"
#include "ElementTable.h"
#include "FileChecks.h"
#include "PlotView.h"
#include "PropertySheet.h"
#include "RaisedCounts.h"
#include "TestText.h"
#include "Utf8.h"

using karvelo::display::FileFormat;
using karvelo::display::Property;
using karvelo::display::TableColumn;
using karvelo::runtime::ToQString;
using namespace karvelo::tests; // the fixture, the bounded waits, the file checks

Q_DECLARE_METATYPE(FileFormat)
Q_DECLARE_METATYPE(Property)

namespace {

const QString Artifacts = QStringLiteral(KARVELO_OUTPUT_ARTIFACTS);

std::vector<int> AllRecords()
{
    std::vector<int> records(118);
    std::iota(records.begin(), records.end(), 1);
    return records;
}

// Every font in the file is embedded; the chart's faces are among them.
void VerifyFontsEmbedded(const QString& pdf)
{
    const QList<PdfFont> fonts = PdfFonts(pdf);
    QVERIFY(!fonts.isEmpty());
    QVERIFY(std::any_of(fonts.begin(), fonts.end(),
                        [](const auto& font) { return font.Name.endsWith("ComicNeue-Regular"); }));
    for (const PdfFont& font : fonts) QVERIFY2(font.Embedded, qPrintable(font.Name));
}

// The rows of the image with ink (darker than mid grey): the first and the
// last; none for a blank image.
std::optional<std::pair<int, int>> InkRows(const QImage& image)
{
    std::optional<std::pair<int, int>> rows;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                rows = std::pair(rows ? rows->first : y, y);
                break;
            }
    return rows;
}

// The text drawn black on white as a table cell or the sheet draws it.
QImage Raised(const QString& text, const QFont& font)
{
    QImage image(160, 80, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    karvelo::windows::PaintRaised(painter, QRectF(10, 0, 140, 80), Qt::AlignLeft, text, font);
    return image;
}

// The plot shown at its size hint with the property and selection.
struct ShownPlot {
    ShownPlot(Property property, int selected)
    {
        plot.SetProperty(property);
        plot.SetSelected(karvelo::catalogue::ElementNumber::Of(selected));
        plot.resize(plot.sizeHint());
        plot.show();
    }
    karvelo::windows::PlotView plot;
};

} // namespace

class PlotSheetTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(RunFolder().isValid());
        QVERIFY(QDir().mkpath(Artifacts));
    }

    // Every page has the header row, the states' heading at the sheet's
    // temperature, and its number; the rows are all there, each whole on one
    // page; the text is text in embedded fonts.
    void sheetPages_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<std::vector<int>>("records");
        QTest::addColumn<double>("kelvin");
        QTest::addColumn<QString>("paper");
        QTest::addColumn<bool>("severalPages");
        QTest::newRow("all, A4") << "C" << AllRecords() << 298.0 << "842 x 595 pts (A4)" << true;
        QTest::newRow("all, Letter, at 2000 K")
            << "en_US.UTF-8" << AllRecords() << 2000.0 << "792 x 612 pts (letter)" << true;
        QTest::newRow("iron alone, liquid at 1809.5 K")
            << "C" << std::vector<int>{26} << 1809.5 << "842 x 595 pts (A4)" << false;
        QTest::newRow("no rows") << "C" << std::vector<int>{} << 298.0 << "842 x 595 pts (A4)" << false;
    }

    void sheetPages()
    {
        QFETCH(QString, locale);
        QFETCH(std::vector<int>, records);
        QFETCH(double, kelvin);
        QFETCH(QString, paper);
        QFETCH(bool, severalPages);
        const QString pdf = RunFolder().filePath("sheet.pdf");
        {
            const PaperLocale paperLocale(locale.toLatin1().constData());
            QVERIFY2(paperLocale.Found(), qPrintable(locale));
            QFile file(pdf);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QVERIFY(karvelo::windows::WritePropertySheet(file, records, kelvin));
        }
        Keep(pdf, Artifacts,
             QStringLiteral("sheet-%1.pdf").arg(QTest::currentDataTag()).replace(", ", "-").replace(' ', '-'));

        QCOMPARE(PdfPageSize(pdf), paper);
        const int pages = PdfPageCount(pdf);
        qInfo("%d pages", pages);
        QVERIFY(severalPages ? pages >= 2 : pages == 1);

        QStringList texts;
        for (int page = 1; page <= pages; ++page) {
            const QString text = PdfText(pdf, page);
            for (const TableColumn column : karvelo::display::AllTableColumns)
                QVERIFY2(text.contains(ToQString(karvelo::display::ColumnHeading(column, kelvin))),
                         qPrintable(DecimalText(page) + ": " + text.left(300)));
            QVERIFY2(text.contains(QStringLiteral("Page %1 of %2").arg(page).arg(pages)),
                     qPrintable(text.right(200)));
            texts << text;
        }
        // Each row whole on one page, its cells in order (an empty one, a
        // configuration not known, prints nothing); the configuration's
        // counts, drawn raised, are digits in the text.
        for (const int record : records) {
            QStringList cells;
            for (const TableColumn column : karvelo::display::AllTableColumns) {
                const std::string text = karvelo::display::CellText(record, column, kelvin);
                if (text.empty())
                    continue;
                const QString cell = ToQString(text);
                cells << (column == TableColumn::Configuration ? cell.normalized(QString::NormalizationForm_KC)
                                                               : cell);
            }
            const QString row = cells.join(' ');
            QVERIFY2(std::any_of(texts.begin(), texts.end(),
                                 [&row](const QString& text) { return text.contains(row); }),
                     qPrintable(row));
        }
        VerifyFontsEmbedded(pdf);
        QCOMPARE(PdfImageCount(pdf), 0);
    }

    // Printing opens Qt's print dialog on the sheet, modal to its window,
    // landscape, its pages offered for a range; accepted, it prints the
    // pages the PDF has, laid out alike.
    void printDialogPrintsThePages()
    {
        const std::vector<int> records = AllRecords();
        QWidget window;
        window.show();
        QVERIFY(WaitExposed(window));
        karvelo::windows::PrintPropertySheet(window, records, karvelo::display::StartKelvin);
        QPrintDialog* dialog = nullptr;
        QVERIFY(WaitFor(
            [&] { return (dialog = window.findChild<QPrintDialog*>()) != nullptr && dialog->isVisible(); }));
        QCOMPARE(dialog->windowModality(), Qt::WindowModal);
        QCOMPARE(dialog->printer()->pageLayout().orientation(), QPageLayout::Landscape);
        QCOMPARE(dialog->printer()->docName(), QString("karvelo-sheet"));
        QCOMPARE(dialog->minPage(), 1);
        QBuffer written;
        QVERIFY(written.open(QIODevice::WriteOnly));
        QVERIFY(karvelo::windows::WritePropertySheet(written, records, karvelo::display::StartKelvin));
        const QString pdf = RunFolder().filePath("written.pdf");
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(written.data()) == written.data().size());
        file.close();
        const int pages = PdfPageCount(pdf);
        QCOMPARE(dialog->maxPage(), pages);

        // Printed to a file, as the dialog offers where there is no printer;
        // off X it suggests a folder, not a file.
        auto* name = dialog->findChild<QLineEdit*>("filename");
        QVERIFY(name);
        name->setText(RunFolder().filePath("printed.pdf"));
        // A failed print says so in a message box, which would wait for ever.
        QTimer closer;
        closer.setSingleShot(true);
        QObject::connect(&closer, &QTimer::timeout, [] {
            if (QWidget* message = QApplication::activeModalWidget())
                message->close();
        });
        closer.start(10000);
        dialog->accept();
        const QString printed = dialog->printer()->outputFileName();
        QCOMPARE(printed, RunFolder().filePath("printed.pdf"));
        Keep(printed, Artifacts, "sheet-printed.pdf");
        QCOMPARE(PdfPageCount(printed), pages);
        for (const int page : {1, pages})
            QVERIFY(PdfText(printed, page).contains(QStringLiteral("Page %1 of %2").arg(page).arg(pages)));
    }

    // The plot's texts on the page as text: the title, the value axis's
    // unit and labels, the selected element's name.
    // The legend of filled and hollow points comes with the properties
    // that have estimates (carbon's melting point, berkelium's density),
    // not with the atomic weight, which has none.
    void plotIsTextOnThePage_data()
    {
        QTest::addColumn<Property>("property");
        QTest::addColumn<FileFormat>("format");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<bool>("legend");
        const QStringList melting{"Melting point", "K", "4000", "Atomic number", "118", "Fe"};
        const QStringList density{"Density", "g/cc (logarithmic scale)", "0.0001", "1", "10", "Fe"};
        const QStringList weight{"Atomic weight", "200", "Fe"};
        QTest::newRow("melting-point.pdf") << Property::MeltingPoint << FileFormat::Pdf << melting << true;
        QTest::newRow("melting-point.svg") << Property::MeltingPoint << FileFormat::Svg << melting << true;
        QTest::newRow("density.pdf") << Property::Density << FileFormat::Pdf << density << true;
        QTest::newRow("density.svg") << Property::Density << FileFormat::Svg << density << true;
        QTest::newRow("atomic-weight.svg") << Property::AtomicWeight << FileFormat::Svg << weight << false;
    }

    void plotIsTextOnThePage()
    {
        QFETCH(Property, property);
        QFETCH(FileFormat, format);
        QFETCH(QStringList, texts);
        QFETCH(bool, legend);
        const ShownPlot shown(property, 26);
        const QStringList legendTexts{"Value", "Estimate (~)"};
        const bool pdf = format == FileFormat::Pdf;
        const QString file = RunFolder().filePath(pdf ? "plot.pdf" : "plot.svg");
        QString reason;
        QVERIFY2(karvelo::windows::SavePlot(shown.plot, file, format, reason), qPrintable(reason));
        Keep(file, Artifacts, QStringLiteral("plot-") + QTest::currentDataTag());
        if (pdf) {
            const QString words = " " + PdfText(file) + " ";
            for (const QString& shownText : texts)
                QVERIFY2(words.contains(" " + shownText + " "), qPrintable(shownText + " in " + words));
            for (const QString& legendText : legendTexts)
                QVERIFY2(words.contains(" " + legendText + " ") == legend, qPrintable(legendText));
            VerifyFontsEmbedded(file);
            QCOMPARE(PdfImageCount(file), 0);
            return;
        }
        QFile svg(file);
        QVERIFY(svg.open(QIODevice::ReadOnly));
        const QString content = QString::fromUtf8(svg.readAll());
        QVERIFY(!content.contains("<image"));
        QVERIFY(content.contains("font-family=\"Comic Neue\""));
        for (const QString& shownText : texts)
            QVERIFY2(content.contains(">" + shownText + "</text>"), qPrintable(shownText));
        for (const QString& legendText : legendTexts)
            QVERIFY2(content.contains(">" + legendText + "</text>") == legend, qPrintable(legendText));
        const QString png = RunFolder().filePath("plot-svg.png");
        const ToolRun render = RunTool("rsvg-convert", {"-o", png, file});
        QCOMPARE(render.Status, 0);
        QCOMPARE(render.Errors, QString());
        QCOMPARE(QImage(png).size(), shown.plot.sizeHint());
    }

    // Twice the plot's size, at a resolution that prints it at the
    // plot's size; scaled back, it is the plot on the screen.
    void pngIsTwiceThePlot_data()
    {
        QTest::addColumn<Property>("property");
        QTest::newRow("melting-point.png") << Property::MeltingPoint;
        QTest::newRow("density.png") << Property::Density;
    }

    void pngIsTwiceThePlot()
    {
        QFETCH(Property, property);
        ShownPlot shown(property, 26);
        QVERIFY(WaitExposed(shown.plot));
        const QString png = RunFolder().filePath("plot.png");
        QString reason;
        QVERIFY2(karvelo::windows::SavePlot(shown.plot, png, FileFormat::Png, reason), qPrintable(reason));
        Keep(png, Artifacts, QStringLiteral("plot-") + QTest::currentDataTag());
        const QImage image(png);
        QCOMPARE(image.size(), shown.plot.size() * 2);
        QCOMPARE(qRound(image.dotsPerMeterX() * 0.0254), 192);
        const QImage scaled = image.scaled(shown.plot.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                  .convertToFormat(QImage::Format_RGB32);
        const QImage widget = shown.plot.grab().toImage().convertToFormat(QImage::Format_RGB32);
        double difference = 0;
        for (int y = 0; y < widget.height(); ++y)
            for (int x = 0; x < widget.width(); ++x)
                difference += std::abs(qGray(scaled.pixel(x, y)) - qGray(widget.pixel(x, y)));
        difference /= widget.width() * widget.height();
        QVERIFY2(difference <= 8, qPrintable(QString::number(difference)));
    }

    // Iron's point is painted where the widget finds it: selecting iron
    // recolours it there, a click on it reports iron, and the pointer
    // resting on it shows its value as the table writes it.
    void ironsPoint_data()
    {
        QTest::addColumn<Property>("property");
        QTest::addColumn<QString>("tip");
        QTest::newRow("melting point") << Property::MeltingPoint << "Iron: 1809 K";
        QTest::newRow("boiling point") << Property::BoilingPoint << "Iron: 3135 K";
        QTest::newRow("density") << Property::Density << "Iron: 7.86 g/cc";
        QTest::newRow("atomic weight") << Property::AtomicWeight << "Iron: 55.847";
    }

    void ironsPoint()
    {
        QFETCH(Property, property);
        QFETCH(QString, tip);
        ShownPlot shown(property, 0);
        QVERIFY(WaitExposed(shown.plot));
        QCOMPARE(shown.plot.accessibleName(), QString("Plot"));
        QCOMPARE(shown.plot.accessibleDescription(), ToQString(karvelo::display::PlotDescription(property)));
        const std::optional<QPointF> iron = shown.plot.PointOf(26);
        QVERIFY(iron);
        const QPoint at = iron->toPoint();

        const QImage plain = shown.plot.grab().toImage();
        shown.plot.SetSelected(karvelo::catalogue::ElementNumber(26));
        const QImage selected = shown.plot.grab().toImage();
        QVERIFY(plain.pixel(at) != QColor(Qt::white).rgb());
        QVERIFY(selected.pixel(at) != QColor(Qt::white).rgb());
        QVERIFY(selected.pixel(at) != plain.pixel(at));

        std::vector<int> clicked;
        shown.plot.OnPointClicked(
            [&clicked](karvelo::catalogue::ElementNumber element) { clicked.push_back(element.Value()); });
        QTest::mouseClick(&shown.plot, Qt::LeftButton, {}, at);
        QTest::mouseClick(&shown.plot, Qt::LeftButton, {}, QPoint(2, 2)); // no point there
        QCOMPARE(clicked, std::vector<int>{26});

        QHelpEvent help(QEvent::ToolTip, at, shown.plot.mapToGlobal(at));
        QApplication::sendEvent(&shown.plot, &help);
        QCOMPARE(QToolTip::text(), tip);
        QToolTip::hideText();
    }

    // A gas's density is written as the table writes it, in g/l.
    void gasDensityTip()
    {
        ShownPlot shown(Property::Density, 0);
        QVERIFY(WaitExposed(shown.plot));
        const std::optional<QPointF> hydrogen = shown.plot.PointOf(1);
        QVERIFY(hydrogen);
        QHelpEvent help(QEvent::ToolTip, hydrogen->toPoint(), shown.plot.mapToGlobal(hydrogen->toPoint()));
        QApplication::sendEvent(&shown.plot, &help);
        QCOMPARE(QToolTip::text(), QString("Hydrogen: 0.0899\u2020 g/l"));
        QToolTip::hideText();
    }

    void keysMoveTheMark_data()
    {
        QTest::addColumn<Property>("property");
        QTest::addColumn<int>("selected"); // 0: none
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("marked");
        const Property melting = Property::MeltingPoint;
        using Keys = QList<int>;
        // clang-format off
        QTest::newRow("starts at the selected element") << melting << 26 << Keys{} << 26;
        QTest::newRow("starts at the first without a selection") << melting << 0 << Keys{} << 1;
        QTest::newRow("starts at the first when the selected has no value") << melting << 99 << Keys{} << 1;
        QTest::newRow("right from iron to cobalt") << melting << 26 << Keys{Qt::Key_Right} << 27;
        QTest::newRow("left from iron to manganese") << melting << 26 << Keys{Qt::Key_Left} << 25;
        QTest::newRow("right past protactinium, which has none") << melting << 90 << Keys{Qt::Key_Right} << 92;
        QTest::newRow("home") << melting << 26 << Keys{Qt::Key_Home} << 1;
        QTest::newRow("end: californium, the last with a value") << melting << 26 << Keys{Qt::Key_End} << 98;
        QTest::newRow("left from the end past berkelium") << melting << 26 << Keys{Qt::Key_End, Qt::Key_Left}
                                                          << 96;
        QTest::newRow("left stays at the first") << melting << 1 << Keys{Qt::Key_Left} << 1;
        QTest::newRow("right stays at the last") << melting << 98 << Keys{Qt::Key_Right} << 98;
        QTest::newRow("density: from polonium past astatine and francium") << Property::Density << 84
                                                                   << Keys{Qt::Key_Right, Qt::Key_Right} << 88;
        QTest::newRow("up and down leave it") << melting << 26 << Keys{Qt::Key_Up, Qt::Key_Down} << 26;
        // clang-format on
    }

    // Left and Right go from point to point in the order of atomic numbers,
    // past the elements without a value; Home and End to the ends.
    void keysMoveTheMark()
    {
        QFETCH(Property, property);
        QFETCH(int, selected);
        QFETCH(QList<int>, keys);
        QFETCH(int, marked);
        ShownPlot shown(property, selected);
        QVERIFY(WaitActive(shown.plot));
        shown.plot.setFocus(Qt::TabFocusReason);
        for (const int key : keys) QTest::keyClick(&shown.plot, Qt::Key(key));
        QCOMPARE(shown.plot.MarkedPoint(), karvelo::catalogue::ElementNumber::Of(marked));
    }

    void enterAndSpaceSelectTheMarkedElement_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }

    // The marked element is selected as a click on its point selects it;
    // a click marks the point it selects.
    void enterAndSpaceSelectTheMarkedElement()
    {
        QFETCH(int, key);
        ShownPlot shown(Property::MeltingPoint, 26);
        QVERIFY(WaitActive(shown.plot));
        std::vector<int> clicked;
        shown.plot.OnPointClicked(
            [&clicked](karvelo::catalogue::ElementNumber element) { clicked.push_back(element.Value()); });
        shown.plot.setFocus(Qt::TabFocusReason);
        QTest::keyClick(&shown.plot, Qt::Key_Right);
        QTest::keyClick(&shown.plot, Qt::Key(key));
        const std::optional<QPointF> gold = shown.plot.PointOf(79);
        QVERIFY(gold);
        QTest::mouseClick(&shown.plot, Qt::LeftButton, {}, gold->toPoint());
        QCOMPARE(shown.plot.MarkedPoint(), karvelo::catalogue::ElementNumber::Of(79));
        QTest::keyClick(&shown.plot, Qt::Key(key));
        QCOMPARE(clicked, (std::vector<int>{27, 79, 79}));
    }

    // With the focus, the plot has a frame round it and a ring round the
    // marked point, apart from the selected point's colour; without, it is
    // the page's drawing.
    void theFocusShowsFrameAndRing()
    {
        ShownPlot shown(Property::MeltingPoint, 26);
        QVERIFY(WaitActive(shown.plot));
        shown.plot.clearFocus();
        const QImage before = shown.plot.grab().toImage();
        shown.plot.setFocus(Qt::TabFocusReason);
        QTest::keyClick(&shown.plot, Qt::Key_End);
        const QImage focused = shown.plot.grab().toImage();
        // Californium's point, apart from its neighbours: the ring passes
        // a few pixels over it, where there was white.
        const std::optional<QPointF> californium = shown.plot.PointOf(98);
        QVERIFY(californium);
        int darkest = 255;
        for (int above = 8; above <= 11; ++above) {
            const QPoint at = californium->toPoint() - QPoint(0, above);
            QCOMPARE(before.pixelColor(at), QColor(Qt::white));
            darkest = std::min(darkest, qGray(focused.pixel(at)));
        }
        QVERIFY2(darkest < 80, qPrintable(QString::number(darkest)));
        const QPoint edge(1, focused.height() / 2);
        QCOMPARE(focused.pixelColor(edge), shown.plot.palette().color(QPalette::Highlight));
        QVERIFY(before.pixelColor(edge) != focused.pixelColor(edge));
        shown.plot.clearFocus();
        QCOMPARE(shown.plot.grab().toImage(), before);
    }

    // The ten superscript digits of the configurations are drawn alike:
    // their ink starts and ends on the same rows, over the baseline of the
    // letters beside them and smaller than the text's digits. (The chart's
    // font has only the first three, and a fallback font's others stood
    // taller and lower.)
    void superscriptDigitsAreDrawnAlike()
    {
        const QFont font = karvelo::runtime::MakeFont({.Face = karvelo::resources::LayoutFontFace, .Points = 24});
        const std::optional<std::pair<int, int>> letter = InkRows(Raised("s", font));
        const std::optional<std::pair<int, int>> digit = InkRows(Raised("5", font));
        QVERIFY(letter && digit);
        const QString superscripts =
            QStringLiteral("\u2070\u00B9\u00B2\u00B3\u2074\u2075\u2076\u2077\u2078\u2079");
        std::optional<std::pair<int, int>> first;
        for (const QChar superscript : superscripts) {
            const std::optional<std::pair<int, int>> ink = InkRows(Raised(QString(superscript), font));
            QVERIFY2(ink, qPrintable(QString(superscript)));
            first = first.value_or(*ink);
            QVERIFY2(std::abs(ink->first - first->first) <= 1 && std::abs(ink->second - first->second) <= 1,
                     qPrintable(QString(superscript)));
            QVERIFY(ink->second < letter->second - 4);
            QVERIFY(ink->second - ink->first < digit->second - digit->first);
        }
        // A text wider than its box is cut with an ellipsis, never spilled.
        const QImage cut =
            Raised(QStringLiteral("1s\u00B2 2s\u00B2 2p\u2076 3s\u00B2 3p\u2076 3d\u00B9\u2070"), font);
        for (int y = 0; y < cut.height(); ++y) QCOMPARE(cut.pixelColor(151, y), QColor(Qt::white));
    }

    // What the widget shows without the focus is what PaintPlot paints.
    void paintPlotIsTheWidget()
    {
        ShownPlot shown(Property::Density, 79);
        QVERIFY(WaitExposed(shown.plot));
        shown.plot.clearFocus();
        const QImage widget = shown.plot.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QImage painted(widget.size(), QImage::Format_RGB32);
        painted.setDevicePixelRatio(widget.devicePixelRatio());
        painted.fill(Qt::black);
        {
            QPainter painter(&painted);
            shown.plot.PaintPlot(painter, shown.plot.size());
        }
        QCOMPARE(painted, widget);
    }
};

KARVELO_TEST_MAIN(PlotSheetTest)
#include "tst_plotsheet.moc"
