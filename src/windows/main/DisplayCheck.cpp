// SPDX-License-Identifier: MIT
#include "DisplayCheck.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "Joined.h"

namespace karvelo::windows {
namespace {

std::string_view Env(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::string_view(value) : std::string_view();
}

std::string Quoted(std::string_view text) { return display::Joined({"\"", text, "\""}); }

// Empty when the X server named by DISPLAY accepts a connection.
std::string TryX()
{
    const std::string_view display = Env("DISPLAY");
    if (display.empty())
        return "no X display (DISPLAY is not set)";
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const int error = xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    if (error == 0)
        return {};
    return display::Joined({"cannot open X display ", Quoted(display)});
}

// Empty when a Wayland compositor listens on the socket WAYLAND_DISPLAY
// names, as the Wayland client library finds it.
std::string TryWayland()
{
    if (!Env("WAYLAND_SOCKET").empty())
        return {}; // a connection handed over by the parent: nothing to look up
    const bool named = !Env("WAYLAND_DISPLAY").empty();
    const std::string_view name = named ? Env("WAYLAND_DISPLAY") : "wayland-0";
    std::string path;
    if (name.front() == '/') {
        path = name;
    } else {
        const std::string_view runtimeDir = Env("XDG_RUNTIME_DIR");
        if (runtimeDir.empty())
            return display::Joined({"no Wayland display ", Quoted(name), " (XDG_RUNTIME_DIR is not set)"});
        path = std::string(runtimeDir) + "/" + std::string(name);
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path)
        return display::Joined({"no Wayland compositor at ", Quoted(path), " (path too long)"});
    std::memcpy(address.sun_path, path.data(), path.size());
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // connect() takes any socket address as a sockaddr.
    // NOLINTBEGIN(cppcoreguidelines-pro-type-reinterpret-cast)
    const bool connected =
        socket >= 0 && ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    // NOLINTEND(cppcoreguidelines-pro-type-reinterpret-cast)
    if (socket >= 0)
        ::close(socket);
    if (connected)
        return {};
    return display::Joined(
        {"no Wayland compositor at ", Quoted(path), named ? "" : " (WAYLAND_DISPLAY is not set)"});
}

// The platform names Qt will try, in its order, without their ":options".
std::vector<std::string> PlatformsToTry()
{
    std::vector<std::string> platforms;
    const std::string_view chosen = Env("QT_QPA_PLATFORM");
    if (chosen.empty()) {
        if (!Env("WAYLAND_DISPLAY").empty() || Env("XDG_SESSION_TYPE") == "wayland")
            platforms.emplace_back("wayland");
        platforms.emplace_back("xcb");
        return platforms;
    }
    std::size_t start = 0;
    while (start <= chosen.size()) {
        std::size_t end = chosen.find(';', start);
        if (end == std::string_view::npos)
            end = chosen.size();
        const std::string_view entry = chosen.substr(start, end - start);
        const std::string_view name = entry.substr(0, entry.find(':'));
        if (!name.empty())
            platforms.emplace_back(name);
        start = end + 1;
    }
    return platforms;
}

} // namespace

std::optional<std::string> PrepareWindowSystem()
{
    const bool chosenByUser = !Env("QT_QPA_PLATFORM").empty();
    std::string failures;
    bool xAnswers = false;
    for (const std::string& platform : PlatformsToTry()) {
        std::string failure;
        if (platform == "xcb") {
            failure = TryX();
            xAnswers = failure.empty();
        } else if (platform.starts_with("wayland")) {
            failure = TryWayland();
        }
        if (failure.empty()) {
            if (!chosenByUser && xAnswers && !failures.empty())
                ::setenv("QT_QPA_PLATFORM", "xcb", 1);
            return std::nullopt;
        }
        failures += (failures.empty() ? "" : "; ") + failure;
    }
    if (failures.empty())
        failures = "QT_QPA_PLATFORM names no platform";
    return display::Joined({"karvelo: cannot show a window: ", failures});
}

std::string WindowSystemSettings()
{
    std::string settings;
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        const std::string_view value = Env(name);
        settings += settings.empty() ? "" : ", ";
        settings += name;
        settings += value.empty() ? std::string(" not set") : display::Joined({"=", Quoted(value)});
    }
    return settings;
}

} // namespace karvelo::windows
