// SPDX-License-Identifier: MIT
// bench_probe: starts one program on the current X display and times it as
// the screen sees it. It watches the root window for the program's top-level
// window being mapped (MapNotify of the window manager's frame) and for every
// change of the screen's contents (X DAMAGE, raw rectangles), and calls the
// window painted once the screen has stayed unchanged for a quiet spell after
// something was drawn inside it. Then it reads the process's CPU time and
// memory from /proc, optionally clicks the window with XTest and times each
// repaint of a given area (from the button's release, which is when a push
// button acts, to the last change inside the area), and kills the program.
//
//   bench_probe [--quiet MS] [--clicks N --area X,Y,W,H --at X,Y ...]
//               [--idle MS] [--log FILE] [--verbose] -- PROGRAM [ARGUMENTS...]
//
// With --idle it waits, once the window is painted, until neither the screen
// nor the process's CPU time has changed for MS milliseconds, and then ends
// the program with SIGTERM and waits for it, so that a tool it runs under
// (callgrind) can write what it counted; work done after the first paint
// counts as long as it comes before that idle spell.
//
// Coordinates of --area and --at are in the program's client area. It prints
// one line "map_us=… paint_us=… cpu_us=… cpu_stat_ms=… pss_kb=…
// private_dirty_kb=…" and, with --clicks, one line "click_us=…" per click
// (click_us=-1 when no repaint of the area came within two seconds).
// It does not judge what was drawn, and it measures nothing after the kill.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/XTest.h>

#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <poll.h>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

std::int64_t MicrosSince(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration_cast<std::chrono::microseconds>(to - from).count();
}

void Write(int fd, std::string_view text)
{
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n <= 0)
            return;
        text.remove_prefix(static_cast<std::size_t>(n));
    }
}

std::string Num(std::int64_t value)
{
    char buffer[24];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc{} ? std::string(buffer, end) : std::string("?");
}

[[noreturn]] void Fail(std::string_view message)
{
    Write(2, "bench_probe: ");
    Write(2, message);
    Write(2, "\n");
    std::exit(2);
}

std::optional<std::int64_t> ParseInt(std::string_view text)
{
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// "A,B,…" with exactly `count` integers.
std::vector<int> ParseList(std::string_view text, std::size_t count)
{
    std::vector<int> values;
    while (true) {
        const auto comma = text.find(',');
        const auto value = ParseInt(text.substr(0, comma));
        if (!value)
            Fail("not a list of integers: " + std::string(text));
        values.push_back(static_cast<int>(*value));
        if (comma == std::string_view::npos)
            break;
        text.remove_prefix(comma + 1);
    }
    if (values.size() != count)
        Fail("wrong number of values in a coordinate list");
    return values;
}

std::string ReadFile(const std::string& path)
{
    std::string text;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return text;
    char buffer[4096];
    ssize_t n = 0;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<std::size_t>(n));
    ::close(fd);
    return text;
}

// The number after "Key:" in a /proc file of "Key: value kB" lines.
std::int64_t Field(const std::string& text, std::string_view key)
{
    const auto at = text.find(std::string(key) + ":");
    if (at == std::string::npos)
        return -1;
    auto begin = text.find_first_not_of(' ', at + key.size() + 1);
    auto end = text.find_first_of(" \n", begin);
    return ParseInt(std::string_view(text).substr(begin, end - begin)).value_or(-1);
}

// utime + stime of the whole process (all threads, dead ones too), in ms.
std::int64_t StatCpuMillis(pid_t pid)
{
    const std::string stat = ReadFile("/proc/" + Num(pid) + "/stat");
    const auto close = stat.rfind(')');
    if (close == std::string::npos)
        return -1;
    std::vector<std::string_view> fields; // from field 3 (state) on
    std::string_view rest = std::string_view(stat).substr(close + 2);
    while (!rest.empty()) {
        const auto space = rest.find(' ');
        fields.push_back(rest.substr(0, space));
        if (space == std::string_view::npos)
            break;
        rest.remove_prefix(space + 1);
    }
    if (fields.size() < 13)
        return -1;
    const auto utime = ParseInt(fields[11]); // field 14
    const auto stime = ParseInt(fields[12]); // field 15
    if (!utime || !stime)
        return -1;
    return (*utime + *stime) * 1000 / sysconf(_SC_CLK_TCK);
}

// Run time of the live threads in nanoseconds (schedstat), far finer than
// the clock ticks of /proc/PID/stat.
std::int64_t ThreadsCpuMicros(pid_t pid)
{
    const std::string tasks = "/proc/" + Num(pid) + "/task";
    DIR* dir = ::opendir(tasks.c_str());
    if (!dir)
        return -1;
    std::int64_t total = 0;
    while (const dirent* entry = ::readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        const std::string text = ReadFile(tasks + "/" + entry->d_name + "/schedstat");
        total += ParseInt(std::string_view(text).substr(0, text.find(' '))).value_or(0);
    }
    ::closedir(dir);
    return total / 1000;
}

struct Box {
    int X = 0, Y = 0, W = 0, H = 0;
    bool Meets(const Box& other) const
    {
        return X < other.X + other.W && other.X < X + W && Y < other.Y + other.H && other.Y < Y + H;
    }
};

struct Options {
    int QuietMs = 100;
    int Clicks = 0;
    int IdleMs = 0;
    std::optional<Box> Area;
    std::vector<std::pair<int, int>> Targets;
    std::string Log = "/dev/null";
    bool Verbose = false;
    std::vector<char*> Command;
};

Options ParseOptions(int argc, char* argv[])
{
    Options options;
    int i = 1;
    auto value = [&](std::string_view name) -> std::string_view {
        if (i + 1 >= argc)
            Fail("missing value after " + std::string(name));
        return argv[++i];
    };
    for (; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--") {
            ++i;
            break;
        }
        if (arg == "--quiet")
            options.QuietMs = static_cast<int>(ParseInt(value(arg)).value_or(-1));
        else if (arg == "--clicks")
            options.Clicks = static_cast<int>(ParseInt(value(arg)).value_or(-1));
        else if (arg == "--area") {
            const auto v = ParseList(value(arg), 4);
            options.Area = Box{v[0], v[1], v[2], v[3]};
        } else if (arg == "--at") {
            const auto v = ParseList(value(arg), 2);
            options.Targets.emplace_back(v[0], v[1]);
        } else if (arg == "--idle")
            options.IdleMs = static_cast<int>(ParseInt(value(arg)).value_or(-1));
        else if (arg == "--log")
            options.Log = std::string(value(arg));
        else if (arg == "--verbose")
            options.Verbose = true;
        else
            Fail("unknown option " + std::string(arg));
    }
    for (; i < argc; ++i) options.Command.push_back(argv[i]);
    options.Command.push_back(nullptr);
    if (options.Command.size() < 2)
        Fail("no program given after --");
    if (options.QuietMs <= 0 || options.Clicks < 0 || options.IdleMs < 0)
        Fail("bad --quiet, --clicks or --idle");
    if (options.Clicks > 0 && (!options.Area || options.Targets.empty()))
        Fail("--clicks needs --area and at least one --at");
    return options;
}

class ScreenWatch {
public:
    explicit ScreenWatch(bool verbose) : display_(XOpenDisplay(nullptr)), verbose_(verbose)
    {
        if (!display_)
            Fail("cannot open the X display");
        int error = 0;
        if (!XDamageQueryExtension(display_, &damageEvent_, &error))
            Fail("the X server lacks the DAMAGE extension");
        int major = 0;
        int minor = 0;
        if (!XTestQueryExtension(display_, &error, &error, &major, &minor))
            Fail("the X server lacks the XTEST extension");
        root_ = DefaultRootWindow(display_);
        XSelectInput(display_, root_, SubstructureNotifyMask);
        damage_ = XDamageCreate(display_, root_, XDamageReportRawRectangles);
        pidAtom_ = XInternAtom(display_, "_NET_WM_PID", False);
        XSync(display_, False);
        start_ = Clock::now();
    }

    ~ScreenWatch() { XCloseDisplay(display_); }
    ScreenWatch(const ScreenWatch&) = delete;
    ScreenWatch& operator=(const ScreenWatch&) = delete;
    ScreenWatch(ScreenWatch&&) = delete;
    ScreenWatch& operator=(ScreenWatch&&) = delete;

    Display* Dpy() const { return display_; }
    Window Root() const { return root_; }

    // What the screen reported, in the order it came.
    struct Report {
        Clock::time_point At;
        std::optional<Box> Damaged;
        Window Mapped = 0; // a new top-level window of the root
    };

    // Hands every report to `seen` until it returns true (then true) or
    // until `deadline` passes (then false).
    bool Watch(Clock::time_point deadline, const std::function<bool(const Report&)>& seen)
    {
        while (true) {
            while (XPending(display_)) {
                XEvent event;
                XNextEvent(display_, &event);
                Report report{.At = Clock::now(), .Damaged = std::nullopt, .Mapped = 0};
                if (event.type == damageEvent_ + XDamageNotify) {
                    // Xlib's event union, read as its type says.
                    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast)
                    const auto& d = reinterpret_cast<XDamageNotifyEvent&>(event);
                    report.Damaged = Box{d.area.x, d.area.y, d.area.width, d.area.height};
                    if (!d.more)
                        XDamageSubtract(display_, damage_, None, None);
                } else if (event.type == MapNotify && event.xmap.event == root_ && !event.xmap.override_redirect) {
                    report.Mapped = event.xmap.window;
                } else {
                    continue;
                }
                Trace(report);
                if (seen(report))
                    return true;
            }
            const auto now = Clock::now();
            if (now >= deadline)
                return false;
            pollfd fd{.fd = ConnectionNumber(display_), .events = POLLIN, .revents = 0};
            const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now);
            ::poll(&fd, 1, static_cast<int>(wait.count()) + 1);
        }
    }

    // Waits until nothing has changed on the screen for `quiet`; false when
    // that did not happen before `limit`.
    bool Settle(std::chrono::milliseconds quiet, std::chrono::milliseconds limit)
    {
        const auto end = Clock::now() + limit;
        while (Clock::now() < end) {
            const auto spell = std::min(Clock::now() + quiet, end);
            if (!Watch(spell, [](const Report&) { return true; }))
                return Clock::now() >= spell;
        }
        return false;
    }

    // The window in the tree under `top` (itself included) whose _NET_WM_PID
    // is `pid`, or 0.
    // The depth is that of the window tree, a handful of levels.
    // NOLINTNEXTLINE(misc-no-recursion)
    Window FindClient(Window top, pid_t pid)
    {
        Atom type = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display_, top, pidAtom_, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                               &data) == Success &&
            data) {
            // Xlib returns 32-bit properties as longs in bytes.
            // NOLINTBEGIN(cppcoreguidelines-pro-type-reinterpret-cast)
            const bool match = count == 1 && format == 32 &&
                               *reinterpret_cast<unsigned long*>(data) == static_cast<unsigned long>(pid);
            // NOLINTEND(cppcoreguidelines-pro-type-reinterpret-cast)
            XFree(data);
            if (match)
                return top;
        }
        Window rootReturn = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned int n = 0;
        Window found = 0;
        if (XQueryTree(display_, top, &rootReturn, &parent, &children, &n)) {
            for (unsigned int i = 0; i < n && !found; ++i) found = FindClient(children[i], pid);
            if (children)
                XFree(children);
        }
        return found;
    }

    // The window's rectangle in root coordinates.
    Box OnScreen(Window window)
    {
        XWindowAttributes attributes;
        XGetWindowAttributes(display_, window, &attributes);
        int x = 0;
        int y = 0;
        Window child = 0;
        XTranslateCoordinates(display_, window, root_, 0, 0, &x, &y, &child);
        return {x, y, attributes.width, attributes.height};
    }

    void Note(Clock::time_point at, std::string_view what) const
    {
        if (verbose_)
            Write(2, Num(MicrosSince(start_, at)) + " us: " + std::string(what) + "\n");
    }

private:
    void Trace(const Report& report) const
    {
        if (!verbose_)
            return;
        std::string line = Num(MicrosSince(start_, report.At)) + " us: ";
        if (report.Damaged)
            line += "damage " + Num(report.Damaged->X) + "," + Num(report.Damaged->Y) + " " +
                    Num(report.Damaged->W) + "x" + Num(report.Damaged->H);
        else
            line += "map " + Num(static_cast<std::int64_t>(report.Mapped));
        Write(2, line + "\n");
    }

    Display* display_ = nullptr;
    Window root_ = 0;
    Damage damage_ = 0;
    Atom pidAtom_ = 0;
    int damageEvent_ = 0;
    bool verbose_ = false;
    Clock::time_point start_;
};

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

// Waits until neither the screen nor the process's CPU time (in clock ticks)
// changed for `idle`, then ends the process with SIGTERM and waits for it.
void EndWhenIdle(ScreenWatch& screen, pid_t pid, std::chrono::milliseconds idle)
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

} // namespace

// The options, the rounds and the report read best as the one sequence they are.
// NOLINTNEXTLINE(readability-function-cognitive-complexity)
int main(int argc, char* argv[])
{
    const Options options = ParseOptions(argc, argv);
    using std::chrono::milliseconds;
    const milliseconds quiet(options.QuietMs);
    ScreenWatch screen(options.Verbose);

    // Whatever the last program left behind (its window going away) must be
    // over before the clock starts.
    if (!screen.Settle(milliseconds(150), milliseconds(10000)))
        Fail("the screen never came to rest before the start");

    const auto exec = Clock::now();
    const pid_t pid = Launch(options);

    Window client = 0;
    Box clientBox;
    Clock::time_point mapped;
    if (!screen.Watch(exec + milliseconds(30000), [&](const ScreenWatch::Report& report) {
            if (!report.Mapped)
                return false;
            client = screen.FindClient(report.Mapped, pid);
            mapped = report.At;
            return client != 0;
        })) {
        Stop(pid);
        Fail("the program's window was never mapped");
    }
    clientBox = screen.OnScreen(client);

    // Painted: something was drawn inside the client area, and then the
    // whole screen stayed unchanged for the quiet spell.
    Clock::time_point lastDamage = mapped;
    bool drawnInside = false;
    const auto paintDeadline = mapped + milliseconds(30000);
    while (true) {
        const bool changed =
            screen.Watch(std::min(Clock::now() + quiet, paintDeadline), [&](const ScreenWatch::Report& report) {
                if (!report.Damaged)
                    return false;
                lastDamage = report.At;
                drawnInside = drawnInside || report.Damaged->Meets(clientBox);
                return true;
            });
        if (!changed && drawnInside)
            break;
        if (Clock::now() >= paintDeadline) {
            Stop(pid);
            Fail("the program's window was never painted");
        }
    }

    const std::int64_t cpuStat = StatCpuMillis(pid);
    const std::int64_t cpu = ThreadsCpuMicros(pid);
    const std::string memory = ReadFile("/proc/" + Num(pid) + "/smaps_rollup");
    Write(1, "map_us=" + Num(MicrosSince(exec, mapped)) + " paint_us=" + Num(MicrosSince(exec, lastDamage)) +
                 " cpu_us=" + Num(cpu) + " cpu_stat_ms=" + Num(cpuStat) + " pss_kb=" + Num(Field(memory, "Pss")) +
                 " private_dirty_kb=" + Num(Field(memory, "Private_Dirty")) + "\n");

    if (options.IdleMs > 0) {
        EndWhenIdle(screen, pid, milliseconds(options.IdleMs));
        return 0;
    }

    if (options.Clicks > 0) {
        // The area to watch and the targets, from client to root coordinates.
        Box area = *options.Area;
        area.X += clientBox.X;
        area.Y += clientBox.Y;
        Display* dpy = screen.Dpy();
        for (int i = 0; i < options.Clicks; ++i) {
            const auto [x, y] = options.Targets[static_cast<std::size_t>(i) % options.Targets.size()];
            XTestFakeMotionEvent(dpy, -1, clientBox.X + x, clientBox.Y + y, CurrentTime);
            XFlush(dpy);
            screen.Settle(milliseconds(30), milliseconds(2000));

            // A button acts on its release; the pressed look is drawn first.
            XTestFakeButtonEvent(dpy, 1, True, CurrentTime);
            XFlush(dpy);
            screen.Settle(milliseconds(30), milliseconds(2000));
            const auto click = Clock::now();
            screen.Note(click, "release");
            XTestFakeButtonEvent(dpy, 1, False, CurrentTime);
            XFlush(dpy);
            std::optional<Clock::time_point> repainted;
            const auto clickDeadline = click + milliseconds(2000);
            while (Clock::now() < clickDeadline) {
                const bool changed = screen.Watch(std::min(Clock::now() + milliseconds(50), clickDeadline),
                                                  [&](const ScreenWatch::Report& report) {
                                                      if (!report.Damaged)
                                                          return false;
                                                      if (report.Damaged->Meets(area))
                                                          repainted = report.At;
                                                      return true;
                                                  });
                if (!changed && repainted)
                    break;
            }
            Write(1, "click_us=" + (repainted ? Num(MicrosSince(click, *repainted)) : std::string("-1")) + "\n");
        }
    }

    Stop(pid);
    return 0;
}
