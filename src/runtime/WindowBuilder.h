// SPDX-License-Identifier: MIT
#pragma once

// Checking a window's layout and building the window from it. Private to the
// runtime: FormRuntime checks each layout as it is declared and builds the
// window on its first use; wiring handlers to it is FormRuntime's.

#include <QIcon>

#include <memory>
#include <string>
#include <vector>

#include "FormRuntime.h"

class QWidget;

namespace karvelo::runtime::detail {

class Control;
class FormWindow;

// Throws RuntimeError for the first rule the layout breaks: a control
// declared twice, a colour that is no layout colour, a row its kind does not
// allow, a parent that is no frame (or a frame in a frame), a close that
// clicks no button.
void CheckLayout(const WindowLayout& layout);

// What every window is built with.
struct BuildOptions {
    // The window that a window without a taskbar entry belongs to.
    QWidget* Owner = nullptr;
    // The icon of every window; none: the layout's picture.
    QIcon Icon{};
    // The face of every layout font that names none.
    std::string FontFace{};
};

struct BuiltWindow {
    std::unique_ptr<FormWindow> Window;
    std::vector<Control*> Controls; // in the order of the layout's rows
};

// Builds the window hidden, its controls in their colours, fonts and places,
// in the Tab order the layout gives. A frame is built before the controls
// it holds.
BuiltWindow BuildWindow(const WindowLayout& layout, const BuildOptions& options);

} // namespace karvelo::runtime::detail
