// SPDX-License-Identifier: MIT
#pragma once

// The program as the desktop knows it: the application id that names its
// desktop file, its metainfo and its themed icon, and the icon itself, which
// start-up gives every window in place of its layout's built-in picture, so
// that task bars and switchers find it at their size.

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

// Names the desktop file; on Wayland this is the app id, which a window
// takes when it is made: call before any window is built.
void NameDesktopFile();

} // namespace karvelo::resources
