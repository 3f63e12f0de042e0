// SPDX-License-Identifier: MIT
#pragma once

// Window-wide keyboard and tooltip hooks, the clipboard, and a programmatic
// button press.
//
// The hooks sit on the window alone, as one event filter: they hear the keys
// that none of its controls takes (a push button leaves letters, digits,
// Escape and Ctrl+C to its window) and the tooltip requests that Qt passes
// on to the window because the control under the mouse has no tooltip of
// its own. Nothing is set on the controls and nothing is computed until a
// key or a tooltip request comes. Keys with a meaning elsewhere (Tab, Space,
// Enter, the arrows, Alt+letter access keys) are never taken.

#include <functional>
#include <string>
#include <string_view>

class QWidget;

namespace karvelo::runtime {

struct WindowHooks {
    // Letters and digits typed with no modifier but Shift collect into one
    // text, which this hears, whole, after each key; a pause longer than
    // QApplication::keyboardInputInterval() or Escape starts a new text.
    std::function<void(std::string_view typed)> Typed{};
    // Escape, after the typed text has been dropped.
    std::function<void()> Escape{};
    // The platform's copy key sequence (QKeySequence::Copy: Ctrl+C, Ctrl+Insert).
    std::function<void()> Copy{};
    // The tooltip of the named control of the window, asked when Qt asks;
    // the empty text: none.
    std::function<std::string(std::string_view control)> ToolTip{};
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
