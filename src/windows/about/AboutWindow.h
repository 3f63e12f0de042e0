// SPDX-License-Identifier: MIT
#pragma once

// The About window: names the program, shows its icon, credits and a
// contact line. Its one behaviour is Ok, which hides it; Escape presses Ok.

#include <string_view>

#include "FormRuntime.h"

namespace karvelo::windows {

inline constexpr std::string_view AboutWindowName = "Form2";

runtime::WindowLayout AboutWindowLayout();

// Wires the Ok button of the About window, and Escape to it, and tells
// assistive technology that the window is a dialog.
void WireAboutWindow(runtime::FormRuntime& forms);

} // namespace karvelo::windows
