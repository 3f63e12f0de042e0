// SPDX-License-Identifier: MIT
#pragma once

// The X display as bench_probe watches it: new top-level windows being
// mapped (MapNotify of the root window's children) and every change of the
// screen's contents (X DAMAGE, raw rectangles).

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string_view>
#include <sys/types.h>

#include "ProbeBasics.h"

namespace probe {

class ScreenWatch {
public:
    // Opens the display and starts watching; fails without the DAMAGE or
    // XTEST extension. With `verbose`, every report goes to standard error.
    explicit ScreenWatch(bool verbose);
    ~ScreenWatch();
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
    bool Watch(Clock::time_point deadline, const std::function<bool(const Report&)>& seen);

    // Waits until nothing has changed on the screen for `quiet`; false when
    // that did not happen before `limit`.
    bool Settle(std::chrono::milliseconds quiet, std::chrono::milliseconds limit);

    // The window in the tree under `top` (itself included) whose _NET_WM_PID
    // is `pid`, or 0.
    Window FindClient(Window top, pid_t pid);

    // The window's rectangle in root coordinates.
    Box OnScreen(Window window);

    // With --verbose, "T us: WHAT" on standard error.
    void Note(Clock::time_point at, std::string_view what) const;

private:
    void Trace(const Report& report) const;

    Display* display_ = nullptr;
    Window root_ = 0;
    Damage damage_ = 0;
    Atom pidAtom_ = 0;
    int damageEvent_ = 0;
    bool verbose_ = false;
    Clock::time_point start_;
};

} // namespace probe
