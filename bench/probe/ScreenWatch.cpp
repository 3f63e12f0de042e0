// SPDX-License-Identifier: MIT
#include "ScreenWatch.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <poll.h>
#include <string>

namespace probe {

ScreenWatch::ScreenWatch(bool verbose) : display_(XOpenDisplay(nullptr)), verbose_(verbose)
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

ScreenWatch::~ScreenWatch() { XCloseDisplay(display_); }

bool ScreenWatch::Watch(Clock::time_point deadline, const std::function<bool(const Report&)>& seen)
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

bool ScreenWatch::Settle(std::chrono::milliseconds quiet, std::chrono::milliseconds limit)
{
    const auto end = Clock::now() + limit;
    while (Clock::now() < end) {
        const auto spell = std::min(Clock::now() + quiet, end);
        if (!Watch(spell, [](const Report&) { return true; }))
            return Clock::now() >= spell;
    }
    return false;
}

// The depth is that of the window tree, a handful of levels.
// NOLINTNEXTLINE(misc-no-recursion)
Window ScreenWatch::FindClient(Window top, pid_t pid)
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

Box ScreenWatch::OnScreen(Window window)
{
    XWindowAttributes attributes;
    XGetWindowAttributes(display_, window, &attributes);
    int x = 0;
    int y = 0;
    Window child = 0;
    XTranslateCoordinates(display_, window, root_, 0, 0, &x, &y, &child);
    return {x, y, attributes.width, attributes.height};
}

void ScreenWatch::Note(Clock::time_point at, std::string_view what) const
{
    if (verbose_)
        Write(2, Num(MicrosSince(start_, at)) + " us: " + std::string(what) + "\n");
}

void ScreenWatch::Trace(const Report& report) const
{
    if (!verbose_)
        return;
    std::string line = Num(MicrosSince(start_, report.At)) + " us: ";
    if (report.Damaged)
        line += "damage " + Num(report.Damaged->X) + "," + Num(report.Damaged->Y) + " " + Num(report.Damaged->W) +
                "x" + Num(report.Damaged->H);
    else
        line += "map " + Num(static_cast<std::int64_t>(report.Mapped));
    Write(2, line + "\n");
}

} // namespace probe
