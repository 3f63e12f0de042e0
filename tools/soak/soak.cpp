// SPDX-License-Identifier: MIT
// The soak driver: runs the chart in-process (start it on Qt's offscreen
// platform) and feeds it random user events: element clicks, Tab, About and
// Ok. After every 1,000 events it reads the Properties frame's labels and
// compares them with the catalogue record of the element last clicked and
// with the Celsius texts that element had at start-up; every 10,000 events
// it prints the process's resident and proportional set size, its open
// descriptors and the number of widgets.
//
//   karvelo_soak [EVENTS [SEED]]     defaults: 100000 events, seed 1
//
// Ends with status 0 when no check failed, the descriptor and widget counts
// stayed where they were after the first 10,000 events and the resident set
// grew by at most 16 kB per 10,000 events after them; 1 otherwise.

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QTest>
#include <QThreadPool>

#include <array>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "ChartFont.h"
#include "ElementCatalog.h"
#include "FormRuntime.h"
#include "MainWindow.h"
#include "PropertyPanel.h"
#include "Selection.h"

namespace {

namespace catalogue = karvelo::catalogue;
namespace display = karvelo::display;
using karvelo::runtime::FormRuntime;

constexpr long long CheckEvery = 1000;
constexpr long long ReportEvery = 10000;
constexpr long long AllowedGrowthKb = 16;

std::string Number(long long value)
{
    std::array<char, 24> digits{};
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    return {digits.data(), result.ptr};
}

void Print(const std::string& line)
{
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

std::optional<long long> ParseNumber(std::string_view text)
{
    long long value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc())
        return std::nullopt;
    return value;
}

// The number after "Key:" on the line starting with Key in a /proc file, in kB.
long long ProcField(const char* file, std::string_view key)
{
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.starts_with(key) || line.size() <= key.size() || line[key.size()] != ':')
            continue;
        std::string_view rest(line);
        rest.remove_prefix(key.size() + 1);
        while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
        return ParseNumber(rest.substr(0, rest.find(' '))).value_or(-1);
    }
    return -1;
}

struct Sample {
    long long RssKb = 0;
    long long PssKb = 0;
    long long Descriptors = 0;
    long long Widgets = 0;
    long long Threads = 0;
    QStringList OpenFiles; // what each descriptor refers to
};

// Qt's global thread pool keeps worker threads (each with an event
// descriptor) alive for 30 s after they last had work; they are ended first,
// so that only what the chart holds is counted.
Sample Measure()
{
    QThreadPool::globalInstance()->waitForDone();
    QStringList files;
    const QDir descriptors("/proc/self/fd");
    for (const QFileInfo& entry : descriptors.entryInfoList(QDir::Files | QDir::System))
        files << entry.fileName() + " " + entry.symLinkTarget();
    return {ProcField("/proc/self/status", "VmRSS"),   ProcField("/proc/self/smaps_rollup", "Pss"),
            static_cast<long long>(files.size()),      static_cast<long long>(QApplication::allWidgets().size()),
            ProcField("/proc/self/status", "Threads"), files};
}

// The offscreen platform cannot raise a window and says so on every About;
// everything else Qt says passes through.
// Qt's message handler is a plain function, so the one it replaced can only
// be reached through a global.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
QtMessageHandler qtHandler = nullptr;
void DropRaiseNotice(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message != "This plugin does not support raise()")
        qtHandler(type, context, message);
}

// What the labels must show once element N was the last one clicked (0: none
// yet, all empty): the record's texts, the kelvin texts without their
// estimate mark, and the Celsius texts as a fresh panel derives them.
struct Expected {
    std::vector<std::pair<std::string, std::string>> Labels; // name, text
};

Expected ExpectedFor(int element)
{
    Expected expected;
    const auto withoutEstimate = [](std::string_view text) {
        return std::string(text.ends_with('~') ? text.substr(0, text.size() - 1) : text);
    };
    if (element > 0) {
        display::PropertyPanel fresh;
        display::SelectElement(fresh, element);
        const catalogue::ElementRecord& record = catalogue::ElementAt(element);
        expected.Labels = {
            {"Label8", std::string(record.AtomicNumber)},
            {"Label10", std::string(record.Name)},
            {"Label9", std::string(record.Symbol)},
            {"Label25", std::string(record.AtomicWeight)},
            {"Label26", withoutEstimate(record.BoilingPointK)},
            {"Label39", withoutEstimate(record.MeltingPointK)},
            {"Label20", std::string(record.Density)},
            {"Label42", std::string(record.Valence)},
        };
        for (int pair = 1; pair <= display::ConfigurationPairCount; ++pair) {
            const catalogue::ShellEntry& entry = record.Configuration[pair - 1];
            expected.Labels.emplace_back("Label" + Number(53 + 2 * pair), entry.Subshell);
            expected.Labels.emplace_back("Label" + Number(54 + 2 * pair), entry.Electrons);
        }
        for (display::PanelSlot slot : {display::PanelSlot::Label49, display::PanelSlot::Label50})
            expected.Labels.emplace_back(display::SlotName(slot), fresh.SlotText(slot));
    } else {
        for (display::PanelSlot slot : display::AllSlots())
            expected.Labels.emplace_back(display::SlotName(slot), "");
    }
    return expected;
}

// The labels that differ from what element N must show, one message each.
std::vector<std::string> Mismatches(FormRuntime& forms, const Expected& expected, int element)
{
    std::vector<std::string> found;
    for (const auto& [name, text] : expected.Labels) {
        const auto* label = qobject_cast<QLabel*>(&forms.Control("Form1", name));
        const std::string shown = label ? label->text().toStdString() : "<not a label>";
        if (shown != text)
            found.push_back(std::string("element ")
                                .append(Number(element))
                                .append(": ")
                                .append(name)
                                .append(" shows \"")
                                .append(shown)
                                .append("\", expected \"")
                                .append(text)
                                .append("\""));
    }
    return found;
}

void Click(FormRuntime& forms, std::string_view window, std::string_view button)
{
    QTest::mouseClick(&forms.Control(window, button), Qt::LeftButton);
}

} // namespace

// Reads the options, then runs and reports the soak in one visible sequence.
// NOLINTNEXTLINE(readability-function-cognitive-complexity)
int main(int argc, char** argv)
{
    qtHandler = qInstallMessageHandler(DropRaiseNotice);
    QApplication app(argc, argv);
    long long events = 100000;
    unsigned seed = 1;
    if (argc > 1)
        events = ParseNumber(argv[1]).value_or(-1);
    if (argc > 2)
        seed = static_cast<unsigned>(ParseNumber(argv[2]).value_or(1));
    if (events <= 0) {
        Print("usage: karvelo_soak [EVENTS [SEED]]");
        return 2;
    }
    if (!karvelo::resources::RegisterChartFont())
        Print("warning: the built-in font could not be loaded");
    karvelo::runtime::ApplyLook(app);

    FormRuntime forms;
    karvelo::windows::Chart chart(forms);
    forms.Launch("Form1");
    QApplication::processEvents();

    std::vector<Expected> expected;
    for (int element = 0; element <= catalogue::ElementCount; ++element) expected.push_back(ExpectedFor(element));

    std::mt19937 random(seed);
    std::uniform_int_distribution<int> percent(0, 99);
    std::uniform_int_distribution<int> anyElement(1, catalogue::ElementCount);
    int lastElement = 0;
    long long mismatches = 0;
    long long counts[4] = {}; // clicks, Tab, About, Ok
    std::vector<Sample> samples;

    const Sample start = Measure();
    Print("  open descriptors: " + start.OpenFiles.join(", ").toStdString());
    Print("seed " + Number(seed) + ", " + Number(events) + " events; at start: RSS " + Number(start.RssKb) +
          " kB, PSS " + Number(start.PssKb) + " kB, descriptors " + Number(start.Descriptors) + ", widgets " +
          Number(start.Widgets) + ", threads " + Number(start.Threads));
    for (long long event = 1; event <= events; ++event) {
        const int roll = percent(random);
        if (roll < 85) {
            lastElement = anyElement(random);
            Click(forms, "Form1", "Command" + Number(lastElement));
            ++counts[0];
        } else if (roll < 94) {
            QWidget* focus = QApplication::focusWidget();
            QTest::keyClick(focus ? focus : &forms.Window("Form1"), Qt::Key_Tab);
            ++counts[1];
        } else if (roll < 97 || !forms.IsVisible("Form2")) {
            Click(forms, "Form1", "Command119");
            ++counts[2];
        } else {
            Click(forms, "Form2", "Command1");
            ++counts[3];
        }
        QApplication::processEvents();
        if (forms.HasEnded()) {
            Print("the chart ended after event " + Number(event));
            return 1;
        }

        if (event % CheckEvery == 0)
            for (const std::string& mismatch : Mismatches(forms, expected[lastElement], lastElement)) {
                ++mismatches;
                Print("mismatch after event " + Number(event) + ": " + mismatch);
            }
        if (event % ReportEvery == 0) {
            const Sample now = Measure();
            samples.push_back(now);
            Print("events " + Number(event) + ": RSS " + Number(now.RssKb) + " kB, PSS " + Number(now.PssKb) +
                  " kB, descriptors " + Number(now.Descriptors) + ", widgets " + Number(now.Widgets) +
                  ", threads " + Number(now.Threads) + ", mismatches " + Number(mismatches));
            if (now.OpenFiles != start.OpenFiles)
                Print("  open descriptors: " + now.OpenFiles.join(", ").toStdString());
        }
    }

    Print("events: " + Number(counts[0]) + " element clicks, " + Number(counts[1]) + " Tab, " + Number(counts[2]) +
          " About, " + Number(counts[3]) + " Ok");
    bool good = mismatches == 0;
    Print("panel mismatches: " + Number(mismatches));
    if (samples.size() >= 2) {
        const Sample& warm = samples.front(); // after the first 10,000 events: warm-up done
        const Sample& last = samples.back();
        const long long intervals = static_cast<long long>(samples.size()) - 1;
        const long long growth = last.RssKb - warm.RssKb;
        const long long pssGrowth = last.PssKb - warm.PssKb;
        Print("after warm-up (" + Number(intervals) + " x 10000 events): RSS " + Number(warm.RssKb) + " -> " +
              Number(last.RssKb) + " kB, " + Number(growth / intervals) + " kB per 10000 events (" +
              Number(growth) + " kB in all); PSS " + Number(warm.PssKb) + " -> " + Number(last.PssKb) + " kB (" +
              Number(pssGrowth) + " kB)");
        bool flat = true;
        for (const Sample& sample : samples)
            flat = flat && sample.Descriptors == warm.Descriptors && sample.Widgets == warm.Widgets;
        Print(std::string("descriptors and widgets ") + (flat ? "flat" : "NOT flat") + ": " +
              Number(warm.Descriptors) + " -> " + Number(last.Descriptors) + " descriptors, " +
              Number(warm.Widgets) + " -> " + Number(last.Widgets) + " widgets");
        good = good && flat && growth <= AllowedGrowthKb * intervals;
    }
    Print(good ? "soak passed" : "soak FAILED");
    return good ? 0 : 1;
}
