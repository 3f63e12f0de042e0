// SPDX-License-Identifier: MIT
#include "FormRuntime.h"

#include "AccessibleInterfaces.h"
#include "Controls.h"
#include "FormWindow.h"
#include "LightScheme.h"
#include "Utf8.h"
#include "WindowBuilder.h"

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QIcon>
#include <QRect>

#include <algorithm>
#include <cmath>
#include <exception>
#include <map>

namespace karvelo::runtime {

namespace {

std::string_view EventName(Event event)
{
    constexpr std::string_view names[] = {"Load", "Activate", "Click"};
    return names[static_cast<int>(event)];
}

std::string Join(std::string_view window, std::string_view control)
{
    std::string name(window);
    if (!control.empty())
        name.append(".").append(control);
    return name;
}

void ReportAsWarning(std::string_view line) { qWarning("%s", std::string(line).c_str()); }

// Runs a handler; what it throws ends it and is reported as one line,
// "error in <where>.<event>: <what>".
void RunReporting(const Handler& handler, const std::string& where, Event event,
                  const std::function<void(std::string_view)>& report)
{
    std::string failure;
    try {
        handler();
        return;
    } catch (const std::exception& error) {
        failure = error.what();
    } catch (...) {
        failure = "unknown error";
    }
    report(
        std::string("error in ").append(where).append(".").append(EventName(event)).append(": ").append(failure));
}

} // namespace

// Fonts are sized in pixels at 96 dots per inch, whatever the screen reports,
// so the layouts' twip boxes fit their texts everywhere.
QFont MakeFont(const FontSpec& wanted)
{
    QFont font;
    if (!wanted.Face.empty())
        font.setFamilies({ToQString(wanted.Face)});
    font.setPixelSize(static_cast<int>(std::lround(wanted.Points * 96.0 / 72.0)));
    font.setWeight(static_cast<QFont::Weight>(std::clamp(wanted.Weight, 100, 900)));
    return font;
}

QColor ToQColor(Colour colour)
{
    if (colour == SystemWindowBackground)
        return LightScheme().color(QPalette::Base);
    if (colour == SystemWindowText)
        return LightScheme().color(QPalette::Text);
    if (colour > 0x00FFFFFF)
        throw RuntimeError(std::string("colour ")
                               .append(std::to_string(colour))
                               .append(" is neither 0x00BBGGRR nor 5 or 8 of the system's scheme"));
    const Channels channels = ChannelsOf(colour);
    return {channels.Red, channels.Green, channels.Blue};
}

QRect PlacedBox(const ControlLayout& control) { return detail::KindOf(control.Kind).Place(control); }

void ApplyLook()
{
    QApplication::setStyle("Fusion");
    // Also drops the per-class palettes a platform theme gives, which would
    // otherwise win over the windows' own.
    QApplication::setPalette(LightScheme());
}

// One declared window: its layout, its handlers and, once built, its widgets.
struct WindowState {
    WindowLayout Layout;
    std::map<std::string, std::size_t, std::less<>> ControlIndex;
    Handler Load;
    Handler Activate;
    std::vector<Handler> Clicks; // by control index
    std::unique_ptr<detail::FormWindow> Widget;
    std::vector<detail::Control*> Controls; // by control index

    std::size_t Find(std::string_view control) const
    {
        const auto it = ControlIndex.find(control);
        if (it == ControlIndex.end())
            throw RuntimeError(Layout.Name + " has no control named " + std::string(control));
        return it->second;
    }
};

// The declared windows, built on first use, and the events between them:
// handlers run and reported, the Activate rule, closing, the end.
struct FormRuntime::Impl {
    std::map<std::string, std::unique_ptr<WindowState>, std::less<>> Windows;
    std::vector<WindowState*> BuildOrder;
    const WindowState* LastActive = nullptr;
    QIcon WindowIcon;
    std::string FontFace;
    bool Ended = false;
    std::function<void(std::string_view)> Reporter = ReportAsWarning;

    Impl() = default;
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;
    Impl(Impl&&) = delete;
    Impl& operator=(Impl&&) = delete;
    ~Impl()
    {
        Ended = true; // no handler runs while the windows go
        // Later windows may be owned by the first one: release them first.
        // A range-for over std::views::reverse does not compile with clang 14
        // and libstdc++ 12.
        // NOLINTNEXTLINE(modernize-loop-convert)
        for (auto it = BuildOrder.rbegin(); it != BuildOrder.rend(); ++it) (*it)->Widget.reset();
    }

    WindowState& Find(std::string_view name) const
    {
        const auto it = Windows.find(name);
        if (it == Windows.end())
            throw RuntimeError(std::string("no window named ").append(name));
        return *it->second;
    }

    WindowState& Built(std::string_view name)
    {
        WindowState& window = Find(name);
        if (!window.Widget)
            Build(window);
        return window;
    }

    void Build(WindowState& window);
    void Wire(WindowState& window);
    void Dispatch(const WindowState& window, const Handler& wired, std::string_view control, Event event);
    void WindowActivated(const WindowState& window);
    void CloseRequested(WindowState& window);
    void End();
};

// Load runs once the window is whole and hidden; after it, the controls are
// told, so that only the captions the layout gave are measured.
void FormRuntime::Impl::Build(WindowState& window)
{
    detail::BuiltWindow built = detail::BuildWindow(
        window.Layout, {.Owner = BuildOrder.empty() ? nullptr : BuildOrder.front()->Widget.get(),
                        .Icon = WindowIcon,
                        .FontFace = FontFace});
    window.Widget = std::move(built.Window);
    window.Controls = std::move(built.Controls);
    Wire(window);
    BuildOrder.push_back(&window);
    Dispatch(window, window.Load, {}, Event::Load);
    for (detail::Control* control : window.Controls) control->Loaded();
}

// Connects the window's activation, close requests and clicks to this.
void FormRuntime::Impl::Wire(WindowState& window)
{
    detail::FormWindow& widget = *window.Widget;
    widget.Activated = [this, &window] { WindowActivated(window); };
    widget.CloseRequested = [this, &window] { CloseRequested(window); };
    widget.MayClose = [this] { return Ended; };
    for (std::size_t i = 0; i < window.Controls.size(); ++i)
        window.Controls[i]->OnClick([this, &window, i] {
            Dispatch(window, window.Clicks[i], window.Layout.Controls[i].Name, Event::Click);
        });
}

void FormRuntime::Impl::Dispatch(const WindowState& window, const Handler& wired, std::string_view control,
                                 Event event)
{
    if (Ended || !wired)
        return;
    // A copy, so that a handler may rewire its own event.
    const Handler handler = wired;
    RunReporting(handler, Join(window.Layout.Name, control), event, Reporter);
}

// Activate follows a change of the active window within the program; coming
// back from another application to the same window is no such change.
void FormRuntime::Impl::WindowActivated(const WindowState& window)
{
    if (Ended || LastActive == &window)
        return;
    LastActive = &window;
    Dispatch(window, window.Activate, {}, Event::Activate);
}

void FormRuntime::Impl::CloseRequested(WindowState& window)
{
    if (Ended)
        return;
    if (window.Layout.CloseClicks.empty())
        End();
    else
        window.Controls[window.Find(window.Layout.CloseClicks)]->Press();
}

void FormRuntime::Impl::End()
{
    if (Ended)
        return;
    Ended = true;
    for (WindowState* window : BuildOrder) window->Widget->Dismiss(false);
    QCoreApplication::exit(0);
}

FormRuntime::FormRuntime() : impl_(std::make_unique<Impl>()) { detail::InstallAccessibility(); }
FormRuntime::~FormRuntime() = default;

void FormRuntime::AddWindow(WindowLayout layout)
{
    if (impl_->Windows.contains(layout.Name))
        throw RuntimeError(std::string("window ").append(layout.Name).append(" declared twice"));
    detail::CheckLayout(layout);
    auto window = std::make_unique<WindowState>();
    window->Layout = std::move(layout);
    const auto& controls = window->Layout.Controls;
    for (std::size_t i = 0; i < controls.size(); ++i) window->ControlIndex.emplace(controls[i].Name, i);
    window->Clicks.resize(controls.size());
    const std::string name = window->Layout.Name;
    impl_->Windows.emplace(name, std::move(window));
}

void FormRuntime::SetWindowIcon(const QIcon& icon) { impl_->WindowIcon = icon; }

void FormRuntime::SetFontFace(std::string face) { impl_->FontFace = std::move(face); }

void FormRuntime::On(std::string_view window, std::string_view control, Event event, Handler handler)
{
    WindowState& state = impl_->Find(window);
    if (control.empty()) {
        if (event == Event::Click)
            throw RuntimeError(std::string(window) + " cannot raise Click; its buttons can");
        (event == Event::Load ? state.Load : state.Activate) = std::move(handler);
        return;
    }
    const std::size_t index = state.Find(control);
    if (event != Event::Click || !detail::KindOf(state.Layout.Controls[index].Kind).RaisesClick)
        throw RuntimeError(Join(window, control) + " cannot raise " + std::string(EventName(event)));
    state.Clicks[index] = std::move(handler);
}

QWidget& FormRuntime::Window(std::string_view window) { return *impl_->Built(window).Widget; }

bool FormRuntime::IsCreated(std::string_view window) const { return impl_->Find(window).Widget != nullptr; }

void FormRuntime::SetVisible(std::string_view window, bool visible)
{
    WindowState& state = impl_->Built(window);
    if (impl_->Ended)
        return;
    if (visible)
        state.Widget->Present();
    else
        state.Widget->Dismiss(true);
}

bool FormRuntime::IsVisible(std::string_view window) const
{
    const WindowState& state = impl_->Find(window);
    return state.Widget && state.Widget->isVisible();
}

QWidget& FormRuntime::Control(std::string_view window, std::string_view control)
{
    WindowState& state = impl_->Built(window);
    return state.Controls[state.Find(control)]->Widget();
}

void FormRuntime::SetCaption(std::string_view window, std::string_view control, std::string_view text)
{
    SetCaption(Control(window, control), text);
}

void FormRuntime::SetCaption(QWidget& control, std::string_view text)
{
    detail::Control* shown = detail::ControlOf(&control);
    if (shown == nullptr || !shown->SetCaption(ToQString(text)))
        throw RuntimeError(control.objectName().toStdString() + " has no caption");
}

void FormRuntime::SetLook(QWidget& control, const ControlLook& look)
{
    detail::Control* shown = detail::ControlOf(&control);
    if (shown == nullptr || !shown->SetLook(look))
        throw RuntimeError(control.objectName().toStdString() + " takes no look");
}

void FormRuntime::RestoreCaption(QWidget& control)
{
    detail::Control* shown = detail::ControlOf(&control);
    if (shown == nullptr || !shown->RestoreCaption())
        throw RuntimeError(control.objectName().toStdString() + " has no caption of its row to restore");
}

std::string FormRuntime::Caption(std::string_view window, std::string_view control)
{
    WindowState& state = impl_->Built(window);
    const std::optional<QString> caption = state.Controls[state.Find(control)]->Caption();
    if (!caption)
        throw RuntimeError(Join(window, control) + " has no caption");
    return caption->toStdString();
}

void FormRuntime::Launch(std::string_view firstWindow)
{
    WindowState& state = impl_->Built(firstWindow);
    if (impl_->Ended)
        return;
    state.Widget->Present();
    // Delivered here rather than on the window system's activation, which
    // may come late or not at all; when it comes it finds nothing changed.
    impl_->WindowActivated(state);
}

void FormRuntime::End() { impl_->End(); }

bool FormRuntime::HasEnded() const { return impl_->Ended; }

void FormRuntime::SetErrorReporter(std::function<void(std::string_view)> reporter)
{
    impl_->Reporter = reporter ? std::move(reporter) : ReportAsWarning;
}

} // namespace karvelo::runtime
