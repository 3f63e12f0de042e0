// SPDX-License-Identifier: MIT
// karvelo_boxes FILE: writes every control of every window with its box in
// pixels in its window's client area, one line each,
//
//   WINDOW CONTROL LEFT TOP WIDTH HEIGHT [autosize]
//   e.g. "Form1 Command26 337 184 45 50"
//
// both named as the widgets' objectNames (and, for the main window and
// About, as in the layouts). A line whose CONTROL is the WINDOW itself gives
// the size of its client area ("ViewWindow ViewWindow 0 0 442 187").
//
// The main window and About come from their layouts: the box is where the
// runtime places the control when it builds the window (runtime::PlacedBox),
// a control in a frame with the frame's place added; every control but an
// AutoSize label keeps it. An AutoSize label, marked "autosize", then
// resizes to its caption, keeping its left edge (its right edge when right
// justified), so on the screen it may be wider, narrower or of another
// height.
//
// The added windows (Keyboard, View, Data) have no layout tables: their
// boxes are read from the windows themselves, built by the chart and opened
// by their keys on Qt's offscreen platform, whose screen CMake gives the
// virtual X display's size, so that each opens at the size it opens at
// there. Every named control that is shown has a line, and two kinds of
// part have lines of their own:
//
//   WINDOW SLIDER/handle LEFT TOP WIDTH HEIGHT         a slider's handle
//   WINDOW TABLE/heading LEFT TOP WIDTH HEIGHT TEXT    a table's column
//                                                      heading, by its text
//
// e.g. "DataWindow Table/heading 404 41 125 24 Melting point (K)", the part
// of the heading that the table shows at that size.
//
// The end-to-end scripts and the benchmark read the file through
// control_box, control_centre and heading_centre (scripts/harness.sh)
// rather than work pixels out of twips or screenshots.

#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QPoint>
#include <QProxyStyle>
#include <QRect>
#include <QSlider>
#include <QTableView>

#include <array>
#include <charconv>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>

#include "AboutWindow.h"
#include "AddedWindows.h"
#include "ChartFont.h"
#include "FormRuntime.h"
#include "MainWindow.h"
#include "SliderHandle.h"
#include "Waiting.h"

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

void WriteBox(std::string& text, std::string_view window, std::string_view control, const QRect& box)
{
    text.append(window).append(" ").append(control);
    for (const int value : {box.x(), box.y(), box.width(), box.height()}) text += " " + Number(value);
}

// The window's controls, one line each. A control in a frame is placed
// relative to the frame; frames are placed in the window itself (the
// runtime puts no frame in another).
void WriteWindow(std::string& text, const WindowLayout& window)
{
    WriteBox(text, window.Name, window.Name,
             QRect(0, 0, karvelo::runtime::ToPixels(window.ClientWidth),
                   karvelo::runtime::ToPixels(window.ClientHeight)));
    text += "\n";
    std::map<std::string_view, QPoint> frames;
    for (const ControlLayout& control : window.Controls)
        if (control.Kind == ControlKind::Frame)
            frames.emplace(control.Name, karvelo::runtime::PlacedBox(control).topLeft());
    for (const ControlLayout& control : window.Controls) {
        QRect box = karvelo::runtime::PlacedBox(control);
        if (!control.Parent.empty())
            box.translate(frames.at(control.Parent));
        WriteBox(text, window.Name, control.Name, box);
        text += control.Kind == ControlKind::Label && control.AutoSize ? " autosize\n" : "\n";
    }
}

// The style as the virtual X display has it. The offscreen platform has no
// desktop theme; Qt on X without a desktop session takes its generic Unix
// theme, which puts icons on the standard buttons of a dialog's button box
// (Close), one pixel taller than without.
class StyleAsOnX : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

// The shown part of each column heading of the table, in the window's
// coordinates, with its text.
void WriteHeadings(std::string& text, const std::string& window, const std::string& name, const QTableView& table,
                   const QWidget& dialog)
{
    const QHeaderView* header = table.horizontalHeader();
    if (!header->isVisibleTo(&dialog) || table.model() == nullptr)
        return;
    const QRect shown = header->rect();
    for (int column = 0; column < header->count(); ++column) {
        const int logical = header->logicalIndex(column);
        const QRect section =
            QRect(header->sectionViewportPosition(logical), 0, header->sectionSize(logical), header->height()) &
            shown;
        if (header->isSectionHidden(logical) || section.isEmpty())
            continue;
        WriteBox(text, window, name + "/heading", section.translated(header->mapTo(&dialog, QPoint(0, 0))));
        text += " " + table.model()->headerData(logical, Qt::Horizontal).toString().toStdString() + "\n";
    }
}

// The added window's shown controls of ours, the parts Qt makes and names
// itself and the unnamed ones left out; a slider's handle and a table's
// headings too.
void WriteAddedWindow(std::string& text, const QDialog& dialog)
{
    const std::string window = dialog.objectName().toStdString();
    WriteBox(text, window, window, QRect(QPoint(0, 0), dialog.size()));
    text += "\n";
    for (const QWidget* control : dialog.findChildren<QWidget*>()) {
        const QString name = control->objectName();
        if (!karvelo::tests::IsNamedControl(*control, dialog) || !control->isVisibleTo(&dialog))
            continue;
        const QPoint place = control->mapTo(&dialog, QPoint(0, 0));
        WriteBox(text, window, name.toStdString(), QRect(place, control->size()));
        text += "\n";
        if (const auto* slider = qobject_cast<const QSlider*>(control)) {
            WriteBox(text, window, name.toStdString() + "/handle",
                     karvelo::tests::SliderHandle(*slider).translated(place));
            text += "\n";
        }
        if (const auto* table = qobject_cast<const QTableView*>(control))
            WriteHeadings(text, window, name.toStdString(), *table, dialog);
    }
}

// Every added window, opened by its key from the chart's main window and
// hidden again; false when one did not open or close.
bool WriteAddedWindows(std::string& text)
{
    karvelo::runtime::FormRuntime forms;
    const karvelo::windows::Chart chart(forms);
    forms.Launch(karvelo::windows::MainWindowName);
    QWidget& main = forms.Window(karvelo::windows::MainWindowName);
    if (!karvelo::tests::WaitActive(main))
        return false;
    for (const karvelo::tests::AddedWindow& added : karvelo::tests::AddedWindows) {
        const QDialog* dialog = karvelo::tests::OpenAddedWindow(main, added);
        if (dialog == nullptr) {
            std::fprintf(stderr, "karvelo_boxes: %s did not open\n", added.Name);
            return false;
        }
        WriteAddedWindow(text, *dialog);
        if (!karvelo::tests::HideAddedWindow(main)) {
            std::fprintf(stderr, "karvelo_boxes: %s did not close\n", added.Name);
            return false;
        }
    }
    return true;
}

// The offscreen platform says on each dialog that it cannot raise it or
// pass its size hints on; everything else Qt says passes through.
// Qt's message handler is a plain function, so the one it replaced can only
// be reached through a global.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
QtMessageHandler qtHandler = nullptr;
void DropPlatformNotices(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message != "This plugin does not support raise()" &&
        message != "This plugin does not support propagateSizeHints()")
        qtHandler(type, context, message);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: karvelo_boxes FILE\n", stderr);
        return 2;
    }
    qtHandler = qInstallMessageHandler(DropPlatformNotices);
    const QApplication app(argc, argv);
    if (!karvelo::resources::RegisterChartFont())
        std::fputs("karvelo_boxes: the built-in font could not be loaded\n", stderr);
    karvelo::runtime::ApplyLook();
    // QApplication takes the style and deletes it at its end, which the
    // analyzer does not see.
    // NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks)
    QApplication::setStyle(new StyleAsOnX(QApplication::style()->name()));

    std::string text =
        "# Every control of every window: WINDOW CONTROL LEFT TOP WIDTH HEIGHT [autosize], in pixels in\n"
        "# the window's client area; a line whose CONTROL is the WINDOW gives the client area's size.\n"
        "# Form1 and Form2 as the runtime places each control when it builds the window (a label marked\n"
        "# autosize then resizes to its caption; every other control keeps its box); the added windows\n"
        "# as they open on a screen of the virtual X display's size, with SLIDER/handle for a slider's\n"
        "# handle and TABLE/heading ... TEXT for each shown column heading of a table.\n"
        "# Written by karvelo_boxes (tools/boxes); not to be edited.\n";
    // NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)
    WriteWindow(text, karvelo::windows::MainWindowLayout());
    WriteWindow(text, karvelo::windows::AboutWindowLayout());
    if (!WriteAddedWindows(text))
        return 1;
    std::FILE* file = std::fopen(argv[1], "w");
    if (!file)
        return 1;
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    return std::fclose(file) == 0 && written ? 0 : 1;
}
