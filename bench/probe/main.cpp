// SPDX-License-Identifier: MIT
// bench_probe: starts one program on the current X display and times it as
// the screen sees it. It watches the root window for the program's top-level
// window being mapped (MapNotify of the window manager's frame) and for every
// change of the screen's contents (X DAMAGE, raw rectangles), and calls the
// window painted once the screen has stayed unchanged for a quiet spell after
// something was drawn inside it. Then it reads the process's CPU time and
// memory from /proc, optionally clicks the window with XTest and times each
// repaint of a given area (from the button's release, which is when a push
// button acts, to the last change inside the area), or drags with the mouse
// and times the repaint after each move, and kills the program.
//
//   bench_probe [--quiet MS] [--clicks N --area X,Y,W,H --at X,Y ...]
//               [--open KEYS] [--drag N --area X,Y,W,H --from X,Y --to X,Y]
//               [--open KEYS --window-clicks N --at X,Y ...]
//               [--open KEYS --type N --keys NAME,NAME,...]
//               [--idle MS] [--log FILE] [--verbose] -- PROGRAM [ARGUMENTS...]
//
// With --idle it waits, once the window is painted, until neither the screen
// nor the process's CPU time has changed for MS milliseconds, and then ends
// the program with SIGTERM and waits for it, so that a tool it runs under
// (callgrind) can write what it counted; work done after the first paint
// counts as long as it comes before that idle spell.
//
// With --open, once the window is painted, it presses KEYS (key names as
// XStringToKeysym takes them, joined by '+', e.g. F2 or Control_L+d: all
// pressed in that order, then released in the reverse one) and waits for
// another window of the program to be mapped and painted, as at the start,
// timing both from the first key's press.
//
// With --drag it presses the mouse button at --from, moves the pointer one
// pixel at a time towards --to and back again, N moves in all, and releases
// the button. After each move it waits until the screen has stayed unchanged
// for 50 ms, and takes the time from the move to the last change of the
// screen, and to the last change inside --area.
//
// With --window-clicks it clicks the --at points of the window --open opened
// in turn, N clicks in all, and times each from the button's release to the
// last change of the screen before 50 ms without one.
//
// With --type it presses the keys of --keys (key names as XStringToKeysym
// takes them; one that Shift gives on its key is typed with Shift held) in
// turn, N keys in all, into the window --open opened, and times each from
// the key's press to the last change of the screen before 50 ms without
// one; the key is released after that.
//
// Coordinates of --area are in the program's client area, as are those of
// --at with --clicks; those of --at with --window-clicks and of --from and
// --to are in the window --open opened (without --open, the program's
// window). It prints one line "map_us=… paint_us=… cpu_us=… cpu_stat_ms=…
// pss_kb=… private_dirty_kb=…"; with --open, one line "open_map_us=…
// open_paint_us=…"; with --clicks, one line "click_us=…" per
// click (click_us=-1 when no repaint of the area came within two seconds);
// with --drag, one line "step_us=… area_us=…" per move (-1 for no change of
// the screen, or of the area, within two seconds) and last "drag_cpu_us=…",
// the CPU time all the program's threads took from the first move to the
// end of the last one's repaint; with --window-clicks, one line
// "window_click_us=… cpu_us=…" per click, the CPU time all the program's
// threads took from the release to the end of the quiet spell after it (-1
// for both when the screen did not change within two seconds); with --type,
// one line "key_us=… cpu_us=…" per key, the same from the key's press.
// It does not judge what was drawn, and it measures nothing after the kill.

#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <csignal>
#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "Options.h"
#include "ProbeBasics.h"
#include "ProcessFigures.h"
#include "ScreenWatch.h"

namespace probe {

namespace {

using std::chrono::milliseconds;

pid_t Launch(const Options& options)
{
    const pid_t pid = ::fork();
    if (pid < 0)
        Fail("fork failed");
    if (pid == 0) {
        const int log = ::open(options.Log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (log >= 0) {
            ::dup2(log, 1);
            ::dup2(log, 2);
        }
        ::execvp(options.Command[0], options.Command.data());
        ::_exit(127);
    }
    return pid;
}

void Stop(pid_t pid)
{
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
}

// A window of the program, from what brought it (the program's exec, or the
// key press of --open) until it was mapped.
struct Started {
    pid_t Pid = 0;
    Clock::time_point Exec;
    Clock::time_point Mapped;
    Box Client; // the window's client area on the screen
};

// Starts the program and waits (30 s at most) for its window to be mapped;
// fails, ending the program, when none comes.
Started StartAndWaitForWindow(ScreenWatch& screen, const Options& options)
{
    Started started;
    started.Exec = Clock::now();
    started.Pid = Launch(options);
    Window client = 0;
    if (!screen.Watch(started.Exec + milliseconds(30000), [&](const ScreenWatch::Report& report) {
            if (!report.Mapped)
                return false;
            client = screen.FindClient(report.Mapped, started.Pid);
            started.Mapped = report.At;
            return client != 0;
        })) {
        Stop(started.Pid);
        Fail("the program's window was never mapped");
    }
    started.Client = screen.OnScreen(client);
    return started;
}

// Painted: something was drawn inside the client area, and then the whole
// screen stayed unchanged for the quiet spell. Returns the time of the last
// change; fails, ending the program, when that did not happen within 30 s
// of the map.
Clock::time_point WaitForPaint(ScreenWatch& screen, const Started& started, milliseconds quiet)
{
    Clock::time_point lastDamage = started.Mapped;
    bool drawnInside = false;
    const auto paintDeadline = started.Mapped + milliseconds(30000);
    while (true) {
        const bool changed =
            screen.Watch(std::min(Clock::now() + quiet, paintDeadline), [&](const ScreenWatch::Report& report) {
                if (!report.Damaged)
                    return false;
                lastDamage = report.At;
                drawnInside = drawnInside || report.Damaged->Meets(started.Client);
                return true;
            });
        if (!changed && drawnInside)
            return lastDamage;
        if (Clock::now() >= paintDeadline) {
            Stop(started.Pid);
            Fail("the program's window was never painted");
        }
    }
}

// The line "map_us=… paint_us=… cpu_us=… cpu_stat_ms=… pss_kb=… private_dirty_kb=…".
void ReportStart(const Started& started, Clock::time_point painted)
{
    const std::int64_t cpuStat = StatCpuMillis(started.Pid);
    const std::int64_t cpu = ThreadsCpuMicros(started.Pid);
    const std::string memory = ReadFile("/proc/" + Num(started.Pid) + "/smaps_rollup");
    Write(1, "map_us=" + Num(MicrosSince(started.Exec, started.Mapped)) +
                 " paint_us=" + Num(MicrosSince(started.Exec, painted)) + " cpu_us=" + Num(cpu) +
                 " cpu_stat_ms=" + Num(cpuStat) + " pss_kb=" + Num(Field(memory, "Pss")) +
                 " private_dirty_kb=" + Num(Field(memory, "Private_Dirty")) + "\n");
}

// Waits until neither the screen nor the process's CPU time (in clock ticks)
// changed for `idle`, then ends the process with SIGTERM and waits for it.
void EndWhenIdle(ScreenWatch& screen, pid_t pid, milliseconds idle)
{
    const auto deadline = Clock::now() + std::chrono::minutes(5);
    std::int64_t cpu = StatCpuMillis(pid);
    while (true) {
        const bool drawn = screen.Watch(
            Clock::now() + idle, [](const ScreenWatch::Report& report) { return report.Damaged.has_value(); });
        const std::int64_t now = StatCpuMillis(pid);
        if (!drawn && now == cpu)
            break;
        cpu = now;
        if (Clock::now() >= deadline) {
            Stop(pid);
            Fail("the program never came to rest");
        }
    }
    ::kill(pid, SIGTERM);
    int status = 0;
    ::waitpid(pid, &status, 0);
    Write(1, "idle_cpu_ms=" + Num(cpu) + "\n");
}

// The times from an input to the screen's repaint, in microseconds, -1 for
// none.
struct RepaintTimes {
    std::int64_t Screen = -1; // to the screen's last change
    std::int64_t Area = -1;   // to the last change inside the area
};

// The repaint after an input made at `input`: watches the screen until 50 ms
// pass without a change once the change waited for has come (inside `area`,
// in root coordinates, with `untilArea`; anywhere otherwise), two seconds
// from the input at the most, and gives the times to the last change of the
// screen and of `area` (when given) in that time.
RepaintTimes TimeRepaint(ScreenWatch& screen, Clock::time_point input, const std::optional<Box>& area,
                         bool untilArea)
{
    std::optional<Clock::time_point> last;
    std::optional<Clock::time_point> lastInArea;
    const auto deadline = input + milliseconds(2000);
    while (Clock::now() < deadline) {
        const bool changed = screen.Watch(std::min(Clock::now() + milliseconds(50), deadline),
                                          [&](const ScreenWatch::Report& report) {
                                              if (!report.Damaged)
                                                  return false;
                                              last = report.At;
                                              if (area && report.Damaged->Meets(*area))
                                                  lastInArea = report.At;
                                              return true;
                                          });
        if (!changed && (untilArea ? lastInArea : last))
            break;
    }
    RepaintTimes times;
    if (last)
        times.Screen = MicrosSince(input, *last);
    if (lastInArea)
        times.Area = MicrosSince(input, *lastInArea);
    return times;
}

// Moves the pointer to a point of the screen and presses the button there,
// letting the screen settle after each (the pressed look is drawn first).
void PressAt(ScreenWatch& screen, int x, int y)
{
    Display* dpy = screen.Dpy();
    XTestFakeMotionEvent(dpy, -1, x, y, CurrentTime);
    XFlush(dpy);
    screen.Settle(milliseconds(30), milliseconds(2000));
    XTestFakeButtonEvent(dpy, 1, True, CurrentTime);
    XFlush(dpy);
    screen.Settle(milliseconds(30), milliseconds(2000));
}

// The times of one click, in microseconds, -1 for none.
struct ClickTimes {
    RepaintTimes Repaint;
    std::int64_t Cpu = -1; // the program's CPU time until the end of the quiet spell
};

// One click at a point of the screen: the pointer moves there, the button
// goes down, and from its release (a button acts on it) the times of the
// repaint; waits for a change of `area` (in root coordinates) when one is
// given, of the screen otherwise.
ClickTimes TimeClick(ScreenWatch& screen, pid_t pid, int x, int y, const std::optional<Box>& area)
{
    PressAt(screen, x, y);
    Display* dpy = screen.Dpy();
    const std::int64_t cpuBefore = ThreadsCpuMicros(pid);
    const auto click = Clock::now();
    screen.Note(click, "release");
    XTestFakeButtonEvent(dpy, 1, False, CurrentTime);
    XFlush(dpy);
    ClickTimes times{.Repaint = TimeRepaint(screen, click, area, area.has_value())};
    if (times.Repaint.Screen >= 0)
        times.Cpu = ThreadsCpuMicros(pid) - cpuBefore;
    return times;
}

// The clicks of --clicks, at the --at points in turn, each as a line
// "click_us=…".
void TimeClicks(ScreenWatch& screen, const Options& options, pid_t pid, const Box& client)
{
    // The area to watch and the targets, from client to root coordinates.
    Box area = *options.Area;
    area.X += client.X;
    area.Y += client.Y;
    for (int i = 0; i < options.Clicks; ++i) {
        const auto [x, y] = options.Targets[static_cast<std::size_t>(i) % options.Targets.size()];
        const ClickTimes times = TimeClick(screen, pid, client.X + x, client.Y + y, area);
        Write(1, "click_us=" + Num(times.Repaint.Area) + "\n");
    }
}

// The clicks of --window-clicks, at the --at points of `window` in turn,
// each as a line "window_click_us=… cpu_us=…".
void TimeWindowClicks(ScreenWatch& screen, const Options& options, pid_t pid, const Box& window)
{
    for (int i = 0; i < options.WindowClicks; ++i) {
        const auto [x, y] = options.Targets[static_cast<std::size_t>(i) % options.Targets.size()];
        const ClickTimes times = TimeClick(screen, pid, window.X + x, window.Y + y, std::nullopt);
        Write(1, "window_click_us=" + Num(times.Repaint.Screen) + " cpu_us=" + Num(times.Cpu) + "\n");
    }
}

// The keys of --type: each one's key code, and whether Shift gives its
// symbol there. Fails, ending the program, for a name without a key.
struct TypedKey {
    KeyCode Code = 0;
    bool Shifted = false;
};

std::vector<TypedKey> KeysToType(Display* dpy, pid_t pid, const std::vector<std::string>& names)
{
    std::vector<TypedKey> keys;
    for (const std::string& name : names) {
        const KeySym symbol = XStringToKeysym(name.c_str());
        const KeyCode code = symbol == NoSymbol ? 0 : XKeysymToKeycode(dpy, symbol);
        if (code == 0) {
            Stop(pid);
            Fail("no key code for " + name);
        }
        int perCode = 0;
        KeySym* symbols = XGetKeyboardMapping(dpy, code, 1, &perCode);
        const bool shifted = symbols != nullptr && perCode > 1 && symbols[0] != symbol && symbols[1] == symbol;
        XFree(symbols);
        keys.push_back({code, shifted});
    }
    return keys;
}

// The keys of --type, in turn, each as a line "key_us=… cpu_us=…".
void TimeTyping(ScreenWatch& screen, const Options& options, pid_t pid)
{
    Display* dpy = screen.Dpy();
    const std::vector<TypedKey> keys = KeysToType(dpy, pid, options.Keys);
    const KeyCode shift = XKeysymToKeycode(dpy, XK_Shift_L);
    for (int i = 0; i < options.TypedKeys; ++i) {
        const TypedKey& key = keys[static_cast<std::size_t>(i) % keys.size()];
        if (key.Shifted) {
            XTestFakeKeyEvent(dpy, shift, True, CurrentTime);
            XFlush(dpy);
            screen.Settle(milliseconds(30), milliseconds(2000));
        }
        const std::int64_t cpuBefore = ThreadsCpuMicros(pid);
        const auto pressed = Clock::now();
        screen.Note(pressed, "key");
        XTestFakeKeyEvent(dpy, key.Code, True, CurrentTime);
        XFlush(dpy);
        const RepaintTimes times = TimeRepaint(screen, pressed, std::nullopt, false);
        const std::int64_t cpu = times.Screen >= 0 ? ThreadsCpuMicros(pid) - cpuBefore : -1;
        Write(1, "key_us=" + Num(times.Screen) + " cpu_us=" + Num(cpu) + "\n");
        XTestFakeKeyEvent(dpy, key.Code, False, CurrentTime);
        if (key.Shifted)
            XTestFakeKeyEvent(dpy, shift, False, CurrentTime);
        XFlush(dpy);
        screen.Settle(milliseconds(30), milliseconds(2000));
    }
}

// Presses the keys of `keys` (key names joined by '+') in turn, releases
// them in the reverse order, and waits for a new top-level window of the
// program to be mapped (30 s at most) and painted; prints the line
// "open_map_us=… open_paint_us=…", both from the first key's press, and
// returns the new window's client area. Fails, ending the program, when a
// key has no key code or no window came.
Box OpenWindow(ScreenWatch& screen, pid_t pid, const std::string& keys, milliseconds quiet)
{
    Display* dpy = screen.Dpy();
    std::vector<KeyCode> codes;
    for (std::size_t begin = 0; begin <= keys.size();) {
        const std::size_t end = std::min(keys.find('+', begin), keys.size());
        const std::string name = keys.substr(begin, end - begin);
        const KeySym symbol = XStringToKeysym(name.c_str());
        const KeyCode code = symbol == NoSymbol ? 0 : XKeysymToKeycode(dpy, symbol);
        if (code == 0) {
            Stop(pid);
            Fail("no key code for " + name);
        }
        codes.push_back(code);
        begin = end + 1;
    }
    Started opened;
    opened.Pid = pid;
    opened.Exec = Clock::now();
    screen.Note(opened.Exec, "keys " + keys);
    for (const KeyCode code : codes) XTestFakeKeyEvent(dpy, code, True, CurrentTime);
    for (std::size_t i = codes.size(); i-- > 0;) XTestFakeKeyEvent(dpy, codes[i], False, CurrentTime);
    XFlush(dpy);
    Window client = 0;
    if (!screen.Watch(opened.Exec + milliseconds(30000), [&](const ScreenWatch::Report& report) {
            if (!report.Mapped)
                return false;
            client = screen.FindClient(report.Mapped, pid);
            opened.Mapped = report.At;
            return client != 0;
        })) {
        Stop(pid);
        Fail("no window came after the keys " + keys);
    }
    opened.Client = screen.OnScreen(client);
    const Clock::time_point painted = WaitForPaint(screen, opened, quiet);
    Write(1, "open_map_us=" + Num(MicrosSince(opened.Exec, opened.Mapped)) +
                 " open_paint_us=" + Num(MicrosSince(opened.Exec, painted)) + "\n");
    return opened.Client;
}

// One move of the pointer, with the button held, to a point of the screen:
// the times of the repaint from the move, until the screen's quiet spell.
RepaintTimes TimeMove(ScreenWatch& screen, int x, int y, const Box& area)
{
    Display* dpy = screen.Dpy();
    const auto moved = Clock::now();
    screen.Note(moved, "move");
    XTestFakeMotionEvent(dpy, -1, x, y, CurrentTime);
    XFlush(dpy);
    return TimeRepaint(screen, moved, area, false);
}

// The drag of --drag, from --from (in `window`) to --to and back as often
// as the moves take, one pixel along the longer axis per move, each as a
// line "step_us=… area_us=…", then the program's CPU time over the moves as
// "drag_cpu_us=…"; --area is in the program's client area.
void TimeDrag(ScreenWatch& screen, const Options& options, pid_t pid, const Box& client, const Box& window)
{
    Box area = *options.Area;
    area.X += client.X;
    area.Y += client.Y;
    const int fromX = window.X + options.DragFrom->first;
    const int fromY = window.Y + options.DragFrom->second;
    const int dx = options.DragTo->first - options.DragFrom->first;
    const int dy = options.DragTo->second - options.DragFrom->second;
    const int length = std::max(std::abs(dx), std::abs(dy));

    PressAt(screen, fromX, fromY);
    const std::int64_t cpuBefore = ThreadsCpuMicros(pid);
    for (int i = 1; i <= options.DragSteps; ++i) {
        // Out to --to and back to --from, again and again.
        const int phase = i % (2 * length);
        const int along = phase <= length ? phase : 2 * length - phase;
        const RepaintTimes times =
            TimeMove(screen, fromX + dx * along / length, fromY + dy * along / length, area);
        Write(1, "step_us=" + Num(times.Screen) + " area_us=" + Num(times.Area) + "\n");
    }
    Write(1, "drag_cpu_us=" + Num(ThreadsCpuMicros(pid) - cpuBefore) + "\n");
    XTestFakeButtonEvent(screen.Dpy(), 1, False, CurrentTime);
    XFlush(screen.Dpy());
}

} // namespace

} // namespace probe

int main(int argc, char* argv[])
{
    using namespace probe;
    using std::chrono::milliseconds;
    const Options options = ParseOptions(argc, argv);
    ScreenWatch screen(options.Verbose);

    // Whatever the last program left behind (its window going away) must be
    // over before the clock starts.
    if (!screen.Settle(milliseconds(150), milliseconds(10000)))
        Fail("the screen never came to rest before the start");

    const Started started = StartAndWaitForWindow(screen, options);
    ReportStart(started, WaitForPaint(screen, started, milliseconds(options.QuietMs)));

    if (options.IdleMs > 0) {
        EndWhenIdle(screen, started.Pid, milliseconds(options.IdleMs));
        return 0;
    }
    const Box window = options.OpenKey.empty()
                           ? started.Client
                           : OpenWindow(screen, started.Pid, options.OpenKey, milliseconds(options.QuietMs));
    if (options.Clicks > 0)
        TimeClicks(screen, options, started.Pid, started.Client);
    if (options.WindowClicks > 0)
        TimeWindowClicks(screen, options, started.Pid, window);
    if (options.DragSteps > 0)
        TimeDrag(screen, options, started.Pid, started.Client, window);
    if (options.TypedKeys > 0)
        TimeTyping(screen, options, started.Pid);
    Stop(started.Pid);
    return 0;
}
