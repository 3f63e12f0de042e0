// SPDX-License-Identifier: MIT
// The Data window's plot and property sheet on paper and on the screen: the
// sheet's PDF pages (headings, page numbers, fonts, no images, rows whole),
// the plot saved as PDF and SVG with its texts as text, a click and a
// pointer resting on a point. Files are checked with poppler's and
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

    // Every page has the header row and its number; the rows are all
    // there, each whole on one page; the text is text in embedded fonts.
    void sheetPages_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<std::vector<int>>("records");
        QTest::addColumn<QString>("paper");
        QTest::addColumn<bool>("severalPages");
        QTest::newRow("all, A4") << "C" << AllRecords() << "842 x 595 pts (A4)" << true;
        QTest::newRow("all, Letter") << "en_US.UTF-8" << AllRecords() << "792 x 612 pts (letter)" << true;
        QTest::newRow("iron alone") << "C" << std::vector<int>{26} << "842 x 595 pts (A4)" << false;
        QTest::newRow("no rows") << "C" << std::vector<int>{} << "842 x 595 pts (A4)" << false;
    }

    void sheetPages()
    {
        QFETCH(QString, locale);
        QFETCH(std::vector<int>, records);
        QFETCH(QString, paper);
        QFETCH(bool, severalPages);
        const QString pdf = RunFolder().filePath("sheet.pdf");
        {
            const PaperLocale paperLocale(locale.toLatin1().constData());
            QVERIFY2(paperLocale.Found(), qPrintable(locale));
            QFile file(pdf);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QVERIFY(karvelo::windows::WritePropertySheet(file, records));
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
                QVERIFY2(text.contains(ToQString(karvelo::display::ColumnHeading(column))),
                         qPrintable(DecimalText(page) + ": " + text.left(300)));
            QVERIFY2(text.contains(QStringLiteral("Page %1 of %2").arg(page).arg(pages)),
                     qPrintable(text.right(200)));
            texts << text;
        }
        // Each row whole on one page, its cells in order.
        for (const int record : records) {
            QStringList cells;
            for (const TableColumn column : karvelo::display::AllTableColumns)
                cells << ToQString(karvelo::display::CellText(record, column));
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
        karvelo::windows::PrintPropertySheet(window, records);
        QPrintDialog* dialog = nullptr;
        QVERIFY(WaitFor(
            [&] { return (dialog = window.findChild<QPrintDialog*>()) != nullptr && dialog->isVisible(); }));
        QCOMPARE(dialog->windowModality(), Qt::WindowModal);
        QCOMPARE(dialog->printer()->pageLayout().orientation(), QPageLayout::Landscape);
        QCOMPARE(dialog->printer()->docName(), QString("karvelo-sheet"));
        QCOMPARE(dialog->minPage(), 1);
        QBuffer written;
        QVERIFY(written.open(QIODevice::WriteOnly));
        QVERIFY(karvelo::windows::WritePropertySheet(written, records));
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
    void plotIsTextOnThePage_data()
    {
        QTest::addColumn<Property>("property");
        QTest::addColumn<FileFormat>("format");
        QTest::addColumn<QStringList>("texts");
        const QStringList melting{"Melting point", "K", "4000", "Atomic number", "118", "Fe"};
        const QStringList density{"Density", "g/cc (logarithmic scale)", "0.0001", "1", "10", "Fe"};
        const QStringList weight{"Atomic weight", "200", "Fe"};
        QTest::newRow("melting-point.pdf") << Property::MeltingPoint << FileFormat::Pdf << melting;
        QTest::newRow("melting-point.svg") << Property::MeltingPoint << FileFormat::Svg << melting;
        QTest::newRow("density.pdf") << Property::Density << FileFormat::Pdf << density;
        QTest::newRow("density.svg") << Property::Density << FileFormat::Svg << density;
        QTest::newRow("atomic-weight.svg") << Property::AtomicWeight << FileFormat::Svg << weight;
    }

    void plotIsTextOnThePage()
    {
        QFETCH(Property, property);
        QFETCH(FileFormat, format);
        QFETCH(QStringList, texts);
        const ShownPlot shown(property, 26);
        const bool pdf = format == FileFormat::Pdf;
        const QString file = RunFolder().filePath(pdf ? "plot.pdf" : "plot.svg");
        QString reason;
        QVERIFY2(karvelo::windows::SavePlot(shown.plot, file, format, reason), qPrintable(reason));
        Keep(file, Artifacts, QStringLiteral("plot-") + QTest::currentDataTag());
        if (pdf) {
            const QString words = " " + PdfText(file) + " ";
            for (const QString& shownText : texts)
                QVERIFY2(words.contains(" " + shownText + " "), qPrintable(shownText + " in " + words));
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

    // What the widget shows is what PaintPlot paints.
    void paintPlotIsTheWidget()
    {
        ShownPlot shown(Property::Density, 79);
        QVERIFY(WaitExposed(shown.plot));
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
