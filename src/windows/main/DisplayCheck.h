// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

namespace karvelo::windows {

// Finds out, before the application object exists, whether the window
// system Qt is about to use can be reached: Qt itself aborts inside the
// application's constructor when none of the platforms it tries opens.
//
// It checks the X display (DISPLAY) and the Wayland compositor's socket
// (WAYLAND_DISPLAY under XDG_RUNTIME_DIR) for the platforms Qt would try:
// those QT_QPA_PLATFORM names, or else Wayland where the session offers it
// and X. A platform it cannot check (offscreen, vnc, ...) counts as usable.
// When QT_QPA_PLATFORM is not set and only X answers, it sets it to "xcb",
// so that an unusable Wayland setting does not keep X from being used.
//
// Returns nothing when a window can be shown; otherwise one line that says
// what failed and which displays were tried.
std::optional<std::string> PrepareWindowSystem();

// The window-system settings Qt goes by, for a message:
// QT_QPA_PLATFORM="xcb", DISPLAY=":0", WAYLAND_DISPLAY not set.
std::string WindowSystemSettings();

} // namespace karvelo::windows
