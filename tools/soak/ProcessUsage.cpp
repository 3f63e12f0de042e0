// SPDX-License-Identifier: MIT
#include "ProcessUsage.h"

#include <QApplication>
#include <QBackingStore>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPixmapCache>
#include <QTest>
#include <QThreadPool>
#include <QToolTip>

#include <fstream>
#include <malloc.h>
#include <string_view>

#include "Driver.h"
#include "SoakText.h"

namespace karvelo::soak {

namespace {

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

// The bytes of every top-level window's backing store, in kB.
long long WindowPixelsKb()
{
    qint64 bytes = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (const QBackingStore* store = window->backingStore()) {
            const qreal ratio = window->devicePixelRatioF();
            bytes += qRound64(store->size().width() * ratio) * qRound64(store->size().height() * ratio) * 4;
        }
    return bytes / 1024;
}

} // namespace

Sample Measure()
{
    // Qt fades a tooltip out over a moment before it deletes it.
    QToolTip::hideText();
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }))
        Print("warning: a tooltip stayed up");
    Driver::Settle();
    QThreadPool::globalInstance()->waitForDone();
    // What Qt keeps by design, which is not the chart's: a text field keeps
    // every edit for its undo as long as it lives, a history that grows with
    // each key typed into the Filter and Temperature fields and that setting
    // a field's own text again drops (the same text is no change); the
    // style keeps pictures of the parts of controls it has drawn, by size
    // and state, in Qt's pixmap cache (up to 10 MB); and the allocator keeps
    // what was freed. All three are given back, so that
    // what the chart holds is counted.
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* field = qobject_cast<QLineEdit*>(widget))
            field->setText(field->text());
    QPixmapCache::clear();
    malloc_trim(0);
    QStringList files;
    const QDir descriptors("/proc/self/fd");
    for (const QFileInfo& entry : descriptors.entryInfoList(QDir::Files | QDir::System))
        files << entry.fileName() + " " + entry.symLinkTarget();
    const struct mallinfo2 heap = mallinfo2();
    return {.RssKb = ProcField("/proc/self/status", "VmRSS"),
            .PssKb = ProcField("/proc/self/smaps_rollup", "Pss"),
            .HeapKb = static_cast<long long>((heap.uordblks + heap.hblkhd) / 1024),
            .WindowPixelsKb = WindowPixelsKb(),
            .Descriptors = static_cast<long long>(files.size()),
            .Widgets = static_cast<long long>(QApplication::allWidgets().size()),
            .Threads = ProcField("/proc/self/status", "Threads"),
            .OpenFiles = files};
}

std::string Figures(const Sample& sample)
{
    return "RSS " + Number(sample.RssKb) + " kB, PSS " + Number(sample.PssKb) + " kB, heap " +
           Number(sample.HeapKb) + " kB (windows " + Number(sample.WindowPixelsKb) + " kB), descriptors " +
           Number(sample.Descriptors) + ", widgets " + Number(sample.Widgets) + ", threads " +
           Number(sample.Threads);
}

bool Level(const std::vector<Sample>& samples)
{
    if (samples.size() < 2)
        return true;
    const Sample& warm = samples.front(); // after the first 10,000 events: warm-up done
    const Sample& last = samples.back();
    const long long intervals = static_cast<long long>(samples.size()) - 1;
    const long long growth = last.RssKb - warm.RssKb;
    const long long pssGrowth = last.PssKb - warm.PssKb;
    Print("after warm-up (" + Number(intervals) + " x 10000 events): RSS " + Number(warm.RssKb) + " -> " +
          Number(last.RssKb) + " kB, " + Number(growth / intervals) + " kB per 10000 events (" + Number(growth) +
          " kB in all); PSS " + Number(warm.PssKb) + " -> " + Number(last.PssKb) + " kB (" + Number(pssGrowth) +
          " kB); heap in use " + Number(warm.HeapKb) + " -> " + Number(last.HeapKb) + " kB (" +
          Number(last.HeapKb - warm.HeapKb) + " kB), of which the windows' backing stores " +
          Number(warm.WindowPixelsKb) + " -> " + Number(last.WindowPixelsKb) + " kB");
    bool flat = true;
    for (const Sample& sample : samples)
        flat = flat && sample.Descriptors == warm.Descriptors && sample.Widgets == warm.Widgets;
    Print(std::string("descriptors and widgets ") + (flat ? "flat" : "NOT flat") + ": " +
          Number(warm.Descriptors) + " -> " + Number(last.Descriptors) + " descriptors, " + Number(warm.Widgets) +
          " -> " + Number(last.Widgets) + " widgets");
    const bool slim = growth <= AllowedGrowthKb * intervals;
    if (!slim)
        Print("the resident set grew by more than " + Number(AllowedGrowthKb) + " kB per 10000 events");
    return flat && slim;
}

} // namespace karvelo::soak
