// SPDX-License-Identifier: MIT
#pragma once

// The program as the desktop knows it: the application id that names its
// desktop file, its metainfo and its themed icon, and the icon itself.
// Only start-up uses this; the windows' layouts keep the built-in picture.

#include <string_view>

class QIcon;

namespace karvelo::resources {

// "org.example.karvelo", after the contact address karvelo@example.org.
std::string_view ApplicationId() noexcept;

// The program icon from the icon theme, under the application id, in every
// size the theme holds; the built-in 32-pixel picture where it holds none.
// The theme is only asked when the hicolor theme holds the program's icon,
// as it does where the program is installed.
QIcon ProgramIcon();

// Names the desktop file (on Wayland this is the app id) and makes
// ProgramIcon() the application's icon, which Qt gives every top-level
// window that has none of its own, so that task bars and switchers find it
// at their size. Call before any window is built.
void ApplyDesktopIdentity();

} // namespace karvelo::resources
