// SPDX-License-Identifier: MIT
#pragma once

// The form runtime: builds top-level windows and their controls from
// declarative layouts, delivers Load, Activate and Click to handlers
// registered by window and control name, and ends the program.
//
// A layout is plain data in its designer's units: twips (15 to a logical
// pixel), colours as 0x00BBGGRR or a system colour 0x800000nn, fonts by face,
// points and weight. Every window and control carries its layout name as its
// Qt objectName. The runtime knows nothing of what the windows are for.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class QColor;
class QFont;
class QIcon;
class QRect;
class QWidget;

namespace karvelo::runtime {

using Twips = int;
using Colour = std::uint32_t;

inline constexpr int TwipsPerPixel = 15;
inline constexpr Colour SystemWindowBackground = 0x80000005;
inline constexpr Colour SystemWindowText = 0x80000008;

// The channels of a layout colour 0x00BBGGRR (a system colour's number
// gives none of them), and the layout colour of channels: the one place the
// layout's colours are taken apart and put together.
struct Channels {
    std::uint8_t Red = 0;
    std::uint8_t Green = 0;
    std::uint8_t Blue = 0;
    friend constexpr bool operator==(const Channels&, const Channels&) = default;
};

constexpr Channels ChannelsOf(Colour colour)
{
    return {static_cast<std::uint8_t>(colour & 0xFFU), static_cast<std::uint8_t>((colour >> 8U) & 0xFFU),
            static_cast<std::uint8_t>((colour >> 16U) & 0xFFU)};
}

constexpr Colour ColourOf(Channels channels)
{
    return static_cast<Colour>(channels.Blue) << 16U | static_cast<Colour>(channels.Green) << 8U | channels.Red;
}

static_assert(ChannelsOf(0x000080FF) == Channels{255, 128, 0} && ColourOf(ChannelsOf(0x00C0FFFF)) == 0x00C0FFFF);

// Twips in whole logical pixels, rounded to the nearest (halves away from
// zero).
constexpr int ToPixels(Twips twips)
{
    return twips >= 0 ? (2 * twips + TwipsPerPixel) / (2 * TwipsPerPixel)
                      : -((-2 * twips + TwipsPerPixel) / (2 * TwipsPerPixel));
}
static_assert(ToPixels(7) == 0 && ToPixels(8) == 1 && ToPixels(-8) == -1 && ToPixels(13020) == 868);

// A failed runtime operation (an unknown window or control, a caption set on
// a control that has none). Raised inside a handler it ends that handler;
// the runtime reports it and keeps running.
struct RuntimeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class ControlKind {
    Label,           // text label
    Button,          // push button in the standard style
    GraphicalButton, // push button that paints its own back colour
    Frame,           // captioned frame; its children are placed relative to it
    Swatch,          // picture box showing nothing but its back colour
    Line,            // straight line
    Image,           // a picture at its natural size
};

struct Rect {
    Twips Left = 0;
    Twips Top = 0;
    Twips Width = 0;
    Twips Height = 0;
};

struct FontSpec {
    // Empty: the runtime's face (FormRuntime::SetFontFace) in a layout, Qt's
    // default family elsewhere.
    std::string_view Face{};
    double Points = 12.0;
    int Weight = 400; // 400 regular, 700 bold
};

enum class Alignment { Left, Right };
enum class LabelBorder { None, Sunken };

// One row of a window's layout: one control.
struct ControlLayout {
    ControlKind Kind = ControlKind::Label;
    std::string Name{};
    std::string Caption{};
    // For a Line: Left/Top is (X1, Y1) and Width/Height is (X2 - X1, Y2 - Y1).
    Rect Box{};
    FontSpec Font{};
    // A standard button keeps the style's own colours and ignores both.
    std::optional<Colour> BackColour{}; // none: the button face
    std::optional<Colour> ForeColour{}; // none: the button text (a line: window text)
    // Labels only.
    bool AutoSize = true;
    Alignment Align = Alignment::Left;
    bool Opaque = false;
    LabelBorder Border = LabelBorder::None;
    // Focus order among the window's controls; -1 for a control that never
    // takes the focus.
    int TabIndex = -1;
    // The Frame that holds this control, or empty for the window itself.
    std::string Parent{};
    int LineWidth = 1;                    // Line only, in pixels
    const char* const* Picture = nullptr; // Image only: XPM data
};

// How a graphical button or a swatch is shown beyond its layout row, for a
// program that recolours them at run time. The default is the row's look.
struct ControlLook {
    std::optional<Colour> Back{}; // none: the row's back colour
    std::optional<Colour> Fore{}; // none: the row's fore colour (graphical buttons only)
    // Thin diagonal lines in a darker shade over the back colour, which a
    // black-and-white print shows too.
    bool Hatched = false;
    // A small text set in a corner of a graphical button that its caption
    // leaves clear, or in the middle of a swatch; empty: none.
    std::string Mark{};
    // A graphical button's caption lines (see ControlKind::GraphicalButton);
    // a hidden line leaves its place empty.
    bool FirstLine = true;
    bool SecondLine = true;
    friend bool operator==(const ControlLook&, const ControlLook&) = default;
};

enum class WindowBorder { Sizable, FixedDialog };

struct WindowLayout {
    std::string Name{};
    std::string Caption{};
    Twips ClientWidth = 0;
    Twips ClientHeight = 0;
    std::optional<Colour> BackColour{}; // none: the platform's dialog colour
    WindowBorder Border = WindowBorder::Sizable;
    bool MinButton = true;
    bool MaxButton = true;
    // false: a dialog transient for the program's first window, which
    // window managers keep out of the taskbar.
    bool ShowInTaskbar = true;
    const char* const* Icon = nullptr; // XPM data; see FormRuntime::SetWindowIcon
    // Closing through the window system clicks this button; empty: closing
    // ends the program.
    std::string CloseClicks{};
    std::vector<ControlLayout> Controls{};
};

// The font a FontSpec describes, as the runtime gives it to every control.
QFont MakeFont(const FontSpec& wanted);

// A layout colour: 0x00BBGGRR, or the light scheme's colour for one of the
// system's (SystemWindowBackground, SystemWindowText). Throws RuntimeError
// for any other value.
QColor ToQColor(Colour colour);

// Where the runtime places a control in its parent (its frame, or the
// window's client area), in pixels: each twip figure of its box rounded to
// the nearest pixel; a line as a bar LineWidth pixels thick centred on it;
// an image at its box's top-left corner in its picture's natural size. An
// AutoSize label later resizes to its caption (see SetCaption).
QRect PlacedBox(const ControlLayout& control);

enum class Event { Load, Activate, Click };
using Handler = std::function<void()>;

// Sets the one look the runtime renders everywhere: Fusion with its light
// scheme. Call once, after creating the application object and before
// building any window.
void ApplyLook();

// Every operation that names a window or a control throws RuntimeError for
// a name the layouts do not have. All calls come from the user-interface
// thread, after the QApplication exists.
class FormRuntime {
public:
    FormRuntime();
    ~FormRuntime();
    FormRuntime(const FormRuntime&) = delete;
    FormRuntime& operator=(const FormRuntime&) = delete;
    FormRuntime(FormRuntime&&) = delete;
    FormRuntime& operator=(FormRuntime&&) = delete;

    // Declares a window; it is built on its first use.
    void AddWindow(WindowLayout layout);

    // The icon every window is built with in place of its layout's picture
    // (the program's icon from the desktop's icon theme, in all its sizes).
    // Call before the windows are built.
    void SetWindowIcon(const QIcon& icon);

    // The face of every layout font that names none. Call before the windows
    // are built.
    void SetFontFace(std::string face);

    // Wires a handler. An empty control names the window itself (Load,
    // Activate); Click needs a button. Throws RuntimeError for a name the
    // layouts do not have or an event the control cannot raise.
    void On(std::string_view window, std::string_view control, Event event, Handler handler);

    // The window's single instance, built hidden on first use, which
    // delivers its Load.
    QWidget& Window(std::string_view window);
    bool IsCreated(std::string_view window) const;

    // true: shown modeless and activated (centred on the screen the first
    // time, afterwards where it was); false: hidden, nothing destroyed.
    void SetVisible(std::string_view window, bool visible);
    bool IsVisible(std::string_view window) const;

    // The named control of a window (building the window if need be).
    QWidget& Control(std::string_view window, std::string_view control);

    // A label's or button's caption: shown exactly, the empty text
    // included; an AutoSize label resizes to it, keeping its left edge (its
    // right edge when right justified). The second form takes a control
    // looked up once with Control(), for callers that write it often.
    void SetCaption(std::string_view window, std::string_view control, std::string_view text);
    static void SetCaption(QWidget& control, std::string_view text);
    std::string Caption(std::string_view window, std::string_view control);

    // Shows a graphical button or a swatch looked up with Control() in the
    // look, and repaints it when the look changed; ControlLook{} restores
    // its row's. Throws RuntimeError for any other kind of control.
    static void SetLook(QWidget& control, const ControlLook& look);

    // Gives a label looked up with Control() its row's caption back, and an
    // AutoSize label the box it had at start (its row's, or wider where the
    // caption needs it), as SetCaption with another text left it. Throws
    // RuntimeError for any other kind of control.
    static void RestoreCaption(QWidget& control);

    // Start-up: build the window, deliver Load, show it centred with the
    // focus on its first tab stop, deliver Activate. Returns at once.
    void Launch(std::string_view firstWindow);

    // Ends the program at once: no handler runs after it.
    void End();
    bool HasEnded() const;

    // Where a failure inside a handler is reported, one line each, e.g.
    // "error in Main.Ok.Click: <what>". By default the line is a Qt warning
    // (qWarning); an empty function restores that.
    void SetErrorReporter(std::function<void(std::string_view)> reporter);

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

} // namespace karvelo::runtime
