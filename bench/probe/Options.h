// SPDX-License-Identifier: MIT
#pragma once

// bench_probe's command line.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ProbeBasics.h"

namespace probe {

struct Options {
    int QuietMs = 100;
    int Clicks = 0;
    int IdleMs = 0;
    int DragSteps = 0;
    int WindowClicks = 0;
    int TypedKeys = 0;
    std::vector<std::string> Keys; // key names as XStringToKeysym takes them, typed in turn
    std::optional<Box> Area;
    std::vector<std::pair<int, int>> Targets;
    std::string OpenKey; // key names as XStringToKeysym takes them, joined by '+'
    std::optional<std::pair<int, int>> DragFrom;
    std::optional<std::pair<int, int>> DragTo;
    std::string Log = "/dev/null";
    bool Verbose = false;
    std::vector<char*> Command; // ends with nullptr, for execvp
};

// The options before "--" and the command after it; fails (exit status 2)
// on anything it does not take.
Options ParseOptions(int argc, char* argv[]);

} // namespace probe
