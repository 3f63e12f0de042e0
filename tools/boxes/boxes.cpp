// SPDX-License-Identifier: MIT
// karvelo_boxes FILE: writes every control of the main window and of About
// with its box in pixels in its window's client area, one line each,
//
//   WINDOW CONTROL LEFT TOP WIDTH HEIGHT [autosize]
//   e.g. "Form1 Command26 337 184 45 50"
//
// both named as in the layouts (and as the widgets' objectNames). The box is
// where the runtime places the control when it builds the window
// (runtime::PlacedBox), a control in a frame with the frame's place added;
// every control but an AutoSize label keeps it. An AutoSize label, marked
// "autosize", then resizes to its caption, keeping its left edge (its right
// edge when right justified), so on the screen it may be wider, narrower or
// of another height.
// The end-to-end scripts read the file through control_box and
// control_centre (scripts/harness.sh) rather than work pixels out of twips.

#include <QPoint>
#include <QRect>

#include <array>
#include <charconv>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>

#include "AboutWindow.h"
#include "FormRuntime.h"
#include "MainWindow.h"

namespace {

using karvelo::runtime::ControlKind;
using karvelo::runtime::ControlLayout;
using karvelo::runtime::WindowLayout;

std::string Number(int value)
{
    std::array<char, 16> digits{};
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    return {digits.data(), result.ptr};
}

// The window's controls, one line each. A control in a frame is placed
// relative to the frame; frames are placed in the window itself (the
// runtime puts no frame in another).
void WriteWindow(std::string& text, const WindowLayout& window)
{
    std::map<std::string_view, QPoint> frames;
    for (const ControlLayout& control : window.Controls)
        if (control.Kind == ControlKind::Frame)
            frames.emplace(control.Name, karvelo::runtime::PlacedBox(control).topLeft());
    for (const ControlLayout& control : window.Controls) {
        QRect box = karvelo::runtime::PlacedBox(control);
        if (!control.Parent.empty())
            box.translate(frames.at(control.Parent));
        text += window.Name + " " + control.Name + " " + Number(box.x()) + " " + Number(box.y()) + " " +
                Number(box.width()) + " " + Number(box.height());
        text += control.Kind == ControlKind::Label && control.AutoSize ? " autosize\n" : "\n";
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: karvelo_boxes FILE\n", stderr);
        return 2;
    }
    std::string text =
        "# Every control of both windows: WINDOW CONTROL LEFT TOP WIDTH HEIGHT [autosize], in pixels in\n"
        "# the window's client area, as the runtime places it when it builds the window. A label marked\n"
        "# autosize then resizes to its caption; every other control keeps its box.\n"
        "# Written by karvelo_boxes (tools/boxes) from the layouts; not to be edited.\n";
    WriteWindow(text, karvelo::windows::MainWindowLayout());
    WriteWindow(text, karvelo::windows::AboutWindowLayout());
    std::FILE* file = std::fopen(argv[1], "w");
    if (!file)
        return 1;
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    return std::fclose(file) == 0 && written ? 0 : 1;
}
