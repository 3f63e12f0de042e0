// SPDX-License-Identifier: MIT
#pragma once

// Window-wide keyboard, menu and tooltip hooks, the clipboard, and a
// programmatic button press.
//
// The hooks sit on the window alone: the keys that run one action each
// (Escape, the menu's keys) as Qt shortcuts of the window, taken whichever control has the focus while the
// window is active and no menu is open; and one event filter, which hears
// the letters and digits that none of its controls takes (a push button
// leaves them to its window), the context-menu requests that no control
// takes (a button leaves the right mouse button to its window), and the
// tooltip requests that Qt passes on to the window because the control under
// the mouse has no tooltip of its own. Nothing is set on the controls and
// nothing is built or computed until a key, a menu request or a tooltip
// request comes. Keys with a meaning elsewhere (Tab, Space, Enter, the
// arrows, Alt+letter access keys) are never taken.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "FormRuntime.h"

class QAction;
class QWidget;

namespace karvelo::runtime {

struct WindowHooks {
    // Letters and digits typed with no modifier but Shift collect into one
    // text, which this hears, whole, after each key; a pause longer than
    // QApplication::keyboardInputInterval() or Escape starts a new text.
    std::function<void(std::string_view typed)> Typed{};
    // Escape, after the typed text has been dropped.
    std::function<void()> Escape{};
    // The tooltip of the named control of the window, asked when Qt asks;
    // the empty text: none.
    std::function<std::string(std::string_view control)> ToolTip{};
    // The window's menu, opened by the right mouse button anywhere in the
    // window, and by the Menu key and Shift+F10 at the focused control: the
    // actions (a null one is a line between entries), which the program
    // owns and keeps on the window, so that their keys work whether the
    // menu is open or not.
    std::vector<QAction*> Menu{};
    FontSpec MenuFont{};
};

// Installs the hooks on a top-level window; installing again replaces them.
// They live as long as the window.
void InstallHooks(QWidget& window, WindowHooks hooks);

// Gives a button the keyboard focus and clicks it, through the same path as
// a click with the mouse: its Click handler runs.
void FocusAndClick(QWidget& button);

// Puts a text on the clipboard, as plain text and as HTML.
void SetClipboard(std::string_view plainText, std::string_view html);

} // namespace karvelo::runtime
