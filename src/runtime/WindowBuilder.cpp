// SPDX-License-Identifier: MIT
#include "WindowBuilder.h"

#include "Controls.h"
#include "FormWindow.h"
#include "LightScheme.h"
#include "Utf8.h"

#include <QPixmap>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <utility>

namespace karvelo::runtime::detail {

namespace {

std::string Join(std::string_view window, std::string_view control)
{
    return std::string(window).append(".").append(control);
}

Qt::WindowFlags FlagsOf(const WindowLayout& layout)
{
    const bool fixed = layout.Border == WindowBorder::FixedDialog;
    const bool dialog = fixed || !layout.ShowInTaskbar;
    Qt::WindowFlags flags =
        Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    flags |= dialog ? Qt::Dialog : Qt::Window;
    if (!fixed && layout.MinButton)
        flags |= Qt::WindowMinimizeButtonHint;
    if (!fixed && layout.MaxButton)
        flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

// The window without its controls.
std::unique_ptr<FormWindow> MakeWindow(const WindowLayout& layout, const BuildOptions& options)
{
    // Without a taskbar entry of its own: a dialog of the owner.
    QWidget* owner = layout.ShowInTaskbar ? nullptr : options.Owner;
    auto window = std::make_unique<FormWindow>(owner, FlagsOf(layout));
    window->Layout = &layout;
    window->setObjectName(ToQString(layout.Name));
    window->setWindowTitle(ToQString(layout.Caption));
    const QIcon icon = options.Icon.isNull() && layout.Icon ? QIcon(QPixmap(layout.Icon)) : options.Icon;
    if (!icon.isNull())
        window->setWindowIcon(icon);
    QPalette scheme = LightScheme();
    if (layout.BackColour) {
        scheme.setColor(QPalette::Window, ToQColor(*layout.BackColour));
        window->setAutoFillBackground(true);
    }
    window->setPalette(scheme);
    const QSize client(ToPixels(layout.ClientWidth), ToPixels(layout.ClientHeight));
    layout.Border == WindowBorder::FixedDialog ? window->setFixedSize(client) : window->resize(client);
    return window;
}

Control& MakeControl(const ControlLayout& layout, QWidget* parent, const std::string& fontFace)
{
    Control& made = *KindOf(layout.Kind).Make(layout, parent);
    QWidget& widget = made.Widget();
    FontSpec font = layout.Font;
    if (font.Face.empty())
        font.Face = fontFace;
    widget.setObjectName(ToQString(layout.Name));
    widget.setFont(MakeFont(font));
    widget.setGeometry(PlacedBox(layout));
    return made;
}

// Gives each control its focus policy and chains the tab stops in the
// order of their TabIndex; returns the first stop, or null.
QWidget* SetTabOrder(const std::vector<Control*>& controls)
{
    std::vector<std::pair<int, QWidget*>> stops;
    for (Control* control : controls) {
        const int index = control->Layout().TabIndex;
        const Qt::FocusPolicy policy = index < 0 ? Qt::NoFocus : control->TabStopPolicy();
        control->Widget().setFocusPolicy(policy);
        if (policy != Qt::NoFocus)
            stops.emplace_back(index, &control->Widget());
    }
    std::stable_sort(stops.begin(), stops.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < stops.size(); ++i) QWidget::setTabOrder(stops[i - 1].second, stops[i].second);
    return stops.empty() ? nullptr : stops.front().second;
}

} // namespace

void CheckLayout(const WindowLayout& layout)
{
    if (layout.BackColour)
        ToQColor(*layout.BackColour);
    std::map<std::string_view, ControlKind> kinds;
    for (const ControlLayout& control : layout.Controls)
        if (!kinds.emplace(control.Name, control.Kind).second)
            throw RuntimeError(Join(layout.Name, control.Name) + " declared twice");
    auto kindOf = [&kinds](const std::string& name) -> std::optional<ControlKindFacts> {
        const auto it = kinds.find(name);
        return it == kinds.end() ? std::nullopt : std::optional(KindOf(it->second));
    };
    for (const ControlLayout& control : layout.Controls) {
        const std::string name = Join(layout.Name, control.Name);
        for (const auto& colour : {control.BackColour, control.ForeColour})
            if (colour)
                ToQColor(*colour);
        const ControlKindFacts& kind = KindOf(control.Kind);
        if (const std::string_view fault = kind.Fault(control); !fault.empty())
            throw RuntimeError(name + ": " + std::string(fault));
        if (control.Parent.empty())
            continue;
        const auto parent = kindOf(control.Parent);
        if (!parent || !parent->HoldsControls || kind.HoldsControls)
            throw RuntimeError(name + " is placed in " + control.Parent +
                               ", which is no frame of the window, or is a frame itself");
    }
    const auto closer = kindOf(layout.CloseClicks);
    if (!layout.CloseClicks.empty() && !(closer && closer->RaisesClick))
        throw RuntimeError(layout.Name + ": closing clicks " + layout.CloseClicks +
                           ", which is no button of the window");
}

BuiltWindow BuildWindow(const WindowLayout& layout, const BuildOptions& options)
{
    BuiltWindow built{MakeWindow(layout, options), std::vector<Control*>(layout.Controls.size(), nullptr)};
    std::map<std::string_view, std::size_t> frames;
    for (std::size_t i = 0; i < layout.Controls.size(); ++i)
        if (KindOf(layout.Controls[i].Kind).HoldsControls)
            frames.emplace(layout.Controls[i].Name, i);
    std::function<Control&(std::size_t)> control = [&](std::size_t i) -> Control& {
        if (!built.Controls[i]) {
            const std::string& frame = layout.Controls[i].Parent;
            QWidget* parent = frame.empty() ? built.Window.get() : &control(frames.at(frame)).Widget();
            built.Controls[i] = &MakeControl(layout.Controls[i], parent, options.FontFace);
        }
        return *built.Controls[i];
    };
    for (std::size_t i = 0; i < layout.Controls.size(); ++i) control(i);
    built.Window->FirstTabStop = SetTabOrder(built.Controls);
    return built;
}

} // namespace karvelo::runtime::detail
