// SPDX-License-Identifier: MIT
#pragma once

// What the soak's process holds: memory, open descriptors, widgets and
// threads, measured every 10,000 inputs, and whether they stayed level.

#include <QStringList>

#include <string>
#include <vector>

namespace karvelo::soak {

inline constexpr long long ReportEvery = 10000;
inline constexpr long long AllowedGrowthKb = 16;

struct Sample {
    long long RssKb = 0;
    long long PssKb = 0;
    long long HeapKb = 0; // what the allocator has handed out and not had back
    // The windows' backing stores, part of the heap: their size follows what
    // each window shows (the View window is taller with its counts line or a
    // message), not how long the chart has run.
    long long WindowPixelsKb = 0;
    long long Descriptors = 0;
    long long Widgets = 0;
    long long Threads = 0;
    QStringList OpenFiles; // what each descriptor refers to
};

// Qt's global thread pool keeps worker threads (each with an event
// descriptor) alive for 30 s after they last had work; they are ended first,
// and a tooltip that happens to be up is closed; the text fields' undo
// histories, the style's pixmap cache and the allocator's free memory are
// given back: so that only what the chart holds is counted.
Sample Measure();

// "RSS … kB, PSS … kB, heap … kB (windows … kB), descriptors …, widgets …, threads …"
std::string Figures(const Sample& sample);

// Whether memory, descriptors and widgets stayed level after the warm-up
// (the first sample), printing the figures that show it.
bool Level(const std::vector<Sample>& samples);

} // namespace karvelo::soak
