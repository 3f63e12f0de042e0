// SPDX-License-Identifier: MIT
// The soak driver: runs the chart in-process (start it on Qt's offscreen
// platform) and feeds it random user input of every kind the chart answers,
// mixed: element clicks, Tab and Shift+Tab, letters and digits typed to find
// an element (with pauses shorter and longer than the typing interval),
// Ctrl+C and Ctrl+Insert, the arrow keys, Home and End, Space and Enter on
// the focused button, Escape on either window, About and Ok by mouse and by
// Alt+A and Alt+O, closing About through the window system, tooltip
// requests on element buttons, legend swatches and controls without a tip,
// the menu and each of its entries, the keys of the added windows, and the
// View and Data windows' controls and closing.
//
// InputModel.h draws the inputs, Driver.h delivers them as Qt delivers real
// ones, Checks.h predicts from the inputs alone and the catalogue
// (CatalogueOracle.h) what the chart must show and checks it after every
// input; ChartControls.h looks up the controls they use. The typing
// interval is shortened from the platform's 400 ms to 15 ms, so that a
// longer pause costs little. The file dialogs see a temporary home folder.
// Every 10,000 inputs it prints the process's resident and proportional
// set size, its open descriptors and the number of widgets.
//
//   karvelo_soak [EVENTS [SEED]]     defaults: 100000 events, seed 1
//
// Ends with status 0 when every check held, the descriptor and widget counts
// stayed where they were after the first 10,000 inputs and the resident set
// grew by at most 16 kB per 10,000 inputs after them; 1 otherwise. A broken
// check ends the run at once with the inputs before it, its step and seed:
// the same two numbers given to scripts/soak.sh run the same inputs up to
// it, unless a typed key's pause came out differently on a busier machine.

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <string>
#include <vector>

#include "ChartFont.h"
#include "FormRuntime.h"
#include "InputModel.h"
#include "MainWindow.h"
#include "ProcessUsage.h"
#include "Soak.h"
#include "SoakText.h"

namespace {

using namespace karvelo::soak;

// The offscreen platform cannot raise a window, grab the keyboard for a
// menu or a list, or pass a dialog's size hints on, and says so each time;
// everything else Qt says passes through.
// Qt's message handler is a plain function, so the one it replaced can only
// be reached through a global.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
QtMessageHandler qtHandler = nullptr;
void DropPlatformNotices(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message != "This plugin does not support raise()" &&
        message != "This plugin does not support grabbing the keyboard" &&
        message != "This plugin does not support propagateSizeHints()")
        qtHandler(type, context, message);
}

} // namespace

int main(int argc, char** argv)
{
    qtHandler = qInstallMessageHandler(DropPlatformNotices);
    // The file dialogs the menu opens read the home folder and keep their
    // history in its configuration: a home of the soak's own, removed at
    // the end, so that the user's is left alone.
    const QTemporaryDir home;
    if (!home.isValid()) {
        Print("no temporary folder for the soak's home");
        return 1;
    }
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(".config")));
    QApplication app(argc, argv);
    long long events = 100000;
    long long seed = 1;
    if (argc > 1)
        events = ParseNumber(argv[1]).value_or(-1);
    if (argc > 2)
        seed = ParseNumber(argv[2]).value_or(-1);
    if (events <= 0 || seed < 0 || seed > 0xFFFFFFFF) {
        Print("usage: karvelo_soak [EVENTS [SEED]]");
        return 2;
    }
    if (!karvelo::resources::RegisterChartFont())
        Print("warning: the built-in font could not be loaded");
    karvelo::runtime::ApplyLook();
    QApplication::setKeyboardInputInterval(TypingIntervalMs);

    karvelo::runtime::FormRuntime forms;
    karvelo::windows::Chart chart(forms);
    forms.Launch(karvelo::windows::MainWindowName);
    Soak soak(forms, static_cast<unsigned>(seed));
    soak.Begin();

    const Sample start = Measure();
    Print("  open descriptors: " + start.OpenFiles.join(", ").toStdString());
    Print("seed " + Number(seed) + ", " + Number(events) + " events; at start: " + Figures(start));
    QElapsedTimer took;
    took.start();
    std::vector<Sample> samples;
    long long step = 0;
    while (soak.Broken().empty() && step < events) {
        if (!soak.Step(++step))
            break;
        if (step % ReportEvery == 0) {
            samples.push_back(Measure());
            soak.Rest();
            Print("events " + Number(step) + ": " + Figures(samples.back()));
            if (samples.back().OpenFiles != start.OpenFiles)
                Print("  open descriptors: " + samples.back().OpenFiles.join(", ").toStdString());
        }
    }

    Print(soak.Counts());
    Print(soak.Pauses());
    Print(Number(step) + " events in " + Number(took.elapsed() / 1000) + " s");
    if (!soak.Broken().empty()) {
        for (const std::string& input : soak.Trail()) Print("  " + input);
        Print("broken at step " + Number(step) + " of seed " + Number(seed) + " (scripts/soak.sh " + Number(step) +
              " " + Number(seed) + "): " + soak.Broken());
        return 1;
    }
    bool good = Level(samples);
    // A short run may miss the rarer inputs; a full one must not.
    if (events >= 100000 && !soak.EveryInputCame()) {
        Print("some kind of input never came");
        good = false;
    }
    Print(good ? "soak passed" : "soak FAILED");
    return good ? 0 : 1;
}
