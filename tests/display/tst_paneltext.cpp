// SPDX-License-Identifier: MIT
// The panel as text to copy: nothing before a selection, the HTML table,
// a record without values, mark-up in a text, and the configuration row as
// copied, as marked up and as spoken, for every element and for pairs half
// filled.

#include <QTest>

#include <vector>
#include <string>
#include <string_view>

#include "ElementCatalog.h"
#include "PanelText.h"
#include "PropertyPanel.h"
#include "Selection.h"
#include "SpokenSummary.h"
#include "TestText.h"
#include "Utf8.h"

using karvelo::catalogue::ElementAt;
using karvelo::catalogue::ElementCount;
using karvelo::catalogue::ShellEntry;
using karvelo::display::CaptionedRow;
using karvelo::display::ConfigurationText;
using karvelo::display::CountSlot;
using karvelo::display::PanelHtml;
using karvelo::display::PanelPlainText;
using karvelo::display::PanelSlot;
using karvelo::display::PropertyPanel;
using karvelo::display::SelectElement;
using karvelo::display::SpokenSummary;
using karvelo::display::SubshellSlot;
using karvelo::tests::DecimalText;
using karvelo::runtime::ToQString;

namespace {

// The frame's rows as it reads them: the left column top to bottom, the
// right column top to bottom, then the configuration row.
const std::vector<CaptionedRow> Captions{
    {"Element Name:", PanelSlot::ElementName},
    {"Element Symbol:", PanelSlot::ElementSymbol},
    {"Atomic Number:", PanelSlot::AtomicNumber},
    {"Atomic Weight (1):", PanelSlot::AtomicWeight},
    {"Valence :", PanelSlot::Valence},
    {"Density at 300K (g/cc):", PanelSlot::Density},
    {"Melting Point, K:", PanelSlot::MeltingPointKelvin},
    {"Boiling Point, K:", PanelSlot::BoilingPointKelvin},
    {"Melting Point, \u00b0C :", PanelSlot::MeltingPointCelsius},
    {"Boiling Point, \u00b0C :", PanelSlot::BoilingPointCelsius},
    {"Electron Configuration :", PanelSlot::Subshell1},
};

} // namespace

class PanelTextTest : public QObject {
    Q_OBJECT

private slots:
    void nothingBeforeASelectionOrAfterClearing()
    {
        PropertyPanel panel;
        QCOMPARE(PanelPlainText(panel, Captions), std::string());
        QCOMPARE(PanelHtml(panel, Captions), std::string());
        SelectElement(panel, 26);
        QVERIFY(!PanelPlainText(panel, Captions).empty());
        panel.ClearPanel();
        QCOMPARE(PanelPlainText(panel, Captions), std::string());
        QCOMPARE(PanelHtml(panel, Captions), std::string());
    }

    void htmlTableOfHydrogen()
    {
        PropertyPanel panel;
        SelectElement(panel, 1);
        QCOMPARE(ToQString(PanelHtml(panel, Captions)),
                 QString("<meta charset=\"utf-8\">\n<table>\n"
                         "<tr><td>Element Name:</td><td>Hydrogen</td></tr>\n"
                         "<tr><td>Element Symbol:</td><td>H</td></tr>\n"
                         "<tr><td>Atomic Number:</td><td>1</td></tr>\n"
                         "<tr><td>Atomic Weight (1):</td><td>1.00794</td></tr>\n"
                         "<tr><td>Valence :</td><td>1</td></tr>\n"
                         "<tr><td>Density at 300K (g/cc):</td><td>0.0899\u2020</td></tr>\n"
                         "<tr><td>Melting Point, K:</td><td>14.025</td></tr>\n"
                         "<tr><td>Boiling Point, K:</td><td>20.268</td></tr>\n"
                         "<tr><td>Melting Point, \u00b0C :</td><td>-259.135</td></tr>\n"
                         "<tr><td>Boiling Point, \u00b0C :</td><td>-252.892</td></tr>\n"
                         "<tr><td>Electron Configuration :</td><td>1s<sup>1</sup></td></tr>\n"
                         "</table>\n"));
    }

    // Element 113: every value "-", no configuration, and no blank after
    // the caption of the empty configuration row.
    void plainTextOfAnUnknownElement()
    {
        PropertyPanel panel;
        SelectElement(panel, 113);
        QCOMPARE(ToQString(PanelPlainText(panel, Captions)), QString("Element Name: -\n"
                                                                     "Element Symbol: -\n"
                                                                     "Atomic Number: -\n"
                                                                     "Atomic Weight (1): -\n"
                                                                     "Valence : -\n"
                                                                     "Density at 300K (g/cc): -\n"
                                                                     "Melting Point, K: -\n"
                                                                     "Boiling Point, K: -\n"
                                                                     "Melting Point, \u00b0C : -\n"
                                                                     "Boiling Point, \u00b0C : -\n"
                                                                     "Electron Configuration :\n"));
        QVERIFY(PanelHtml(panel, Captions).find("<td>Electron Configuration :</td><td></td>") !=
                std::string::npos);
    }

    // Texts go into the HTML escaped and into the plain text as written.
    void markUpInATextIsEscapedInHtmlOnly()
    {
        PropertyPanel panel;
        panel.SetSlot(PanelSlot::ElementName, "<b>A & \"B\"</b>");
        panel.SetSlot(PanelSlot::Subshell1, "1s");
        panel.SetSlot(PanelSlot::Count1, "<2>");
        const std::string html = PanelHtml(panel, Captions);
        QVERIFY(html.find("<td>&lt;b&gt;A &amp; &quot;B&quot;&lt;/b&gt;</td>") != std::string::npos);
        QVERIFY(html.find("1s<sup>&lt;2&gt;</sup>") != std::string::npos);
        const std::string text = PanelPlainText(panel, Captions);
        QVERIFY(text.starts_with("Element Name: <b>A & \"B\"</b>\nElement Symbol:\n"));
        QVERIFY(text.ends_with("Electron Configuration : 1s<2>\n"));
    }

    // The copied line, the HTML cell and the spoken summary each give the
    // record's configuration, its entries that name a subshell, in order.
    // Every unused entry is empty in both its texts, so that no record
    // shows a count without its subshell.
    void configurationOfEveryElement()
    {
        for (int element = 1; element <= ElementCount; ++element) {
            QStringList plain;
            QStringList html;
            for (const ShellEntry& entry : ElementAt(element).Configuration) {
                if (entry.Subshell.empty()) {
                    QVERIFY2(entry.Electrons.empty(), qPrintable(DecimalText(element)));
                    continue;
                }
                plain << ToQString(entry.Subshell) + ToQString(entry.Electrons);
                html << ToQString(entry.Subshell) + "<sup>" + ToQString(entry.Electrons) + "</sup>";
            }
            PropertyPanel panel;
            SelectElement(panel, element);
            const QString configuration = plain.join(' ');
            QCOMPARE(ToQString(ConfigurationText(panel)), configuration);
            QVERIFY2(ToQString(PanelPlainText(panel, Captions))
                         .endsWith("\nElectron Configuration :" +
                                   (configuration.isEmpty() ? QString() : " " + configuration) + "\n"),
                     qPrintable(DecimalText(element)));
            QVERIFY2(ToQString(PanelHtml(panel, Captions))
                         .endsWith("<tr><td>Electron Configuration :</td><td>" + html.join(' ') +
                                   "</td></tr>\n</table>\n"),
                     qPrintable(DecimalText(element)));
            QVERIFY2(ToQString(SpokenSummary(panel))
                         .endsWith(", electron configuration " +
                                   (configuration.isEmpty() ? QString("no value") : configuration)),
                     qPrintable(DecimalText(element)));
        }
    }

    // A pair counts when either of its texts is shown: a subshell without
    // its count, or a count without its subshell, is copied and spoken as
    // the frame shows it; only a pair with both texts empty is left out.
    void halfFilledPairsAreKept_data()
    {
        QTest::addColumn<QStringList>("texts"); // subshell, count; pair by pair
        QTest::addColumn<QString>("configuration");
        QTest::addColumn<QString>("html");
        QTest::newRow("count alone") << QStringList{"1s", "2", "", "2"} << "1s2 2"
                                     << "1s<sup>2</sup> <sup>2</sup>";
        QTest::newRow("subshell alone") << QStringList{"1s", "2", "2s", ""} << "1s2 2s"
                                        << "1s<sup>2</sup> 2s<sup></sup>";
        QTest::newRow("empty pair between") << QStringList{"1s", "2", "", "", "", "1"} << "1s2 1"
                                            << "1s<sup>2</sup> <sup>1</sup>";
        QTest::newRow("last pair alone")
            << QStringList(34, QString()) /* pairs 1 to 17 */ + QStringList{"7s", "2"} << "7s2"
            << "7s<sup>2</sup>";
    }

    void halfFilledPairsAreKept()
    {
        QFETCH(QStringList, texts);
        QFETCH(QString, configuration);
        QFETCH(QString, html);
        PropertyPanel panel;
        for (qsizetype i = 0; i + 1 < texts.size(); i += 2) {
            const int pair = static_cast<int>(i / 2) + 1;
            panel.SetSlot(SubshellSlot(pair), texts[i].toStdString());
            panel.SetSlot(CountSlot(pair), texts[i + 1].toStdString());
        }
        QCOMPARE(ToQString(ConfigurationText(panel)), configuration);
        QVERIFY(ToQString(PanelPlainText(panel, Captions))
                    .endsWith("Electron Configuration : " + configuration + "\n"));
        QVERIFY(ToQString(PanelHtml(panel, Captions)).contains("<td>" + html + "</td>"));
        QVERIFY(ToQString(SpokenSummary(panel)).endsWith(", electron configuration " + configuration));
    }
};

QTEST_APPLESS_MAIN(PanelTextTest)
#include "tst_paneltext.moc"
