// SPDX-License-Identifier: MIT
#include "FormRuntime.h"

#include "Accessibility.h"
#include "Controls.h"
#include "LightScheme.h"
#include "Utf8.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFont>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QStyle>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <exception>
#include <map>

namespace karvelo::runtime {

using detail::ToQString;

namespace {

int Px(Twips twips) { return static_cast<int>(std::lround(twips / double(TwipsPerPixel))); }

QRect PxRect(const Rect& box) { return {Px(box.Left), Px(box.Top), Px(box.Width), Px(box.Height)}; }

// A layout colour for a widget: the palette role the widget paints with and,
// for a fixed colour, the colour that role takes in the widget's palette.
struct Paint {
    QPalette::ColorRole Role = QPalette::NoRole;
    QColor Fixed{};
};

Paint MakePaint(Colour colour, QPalette::ColorRole standard)
{
    if (colour == SystemWindowBackground)
        return {QPalette::Base};
    if (colour == SystemWindowText)
        return {QPalette::Text};
    if (colour > 0x00FFFFFF)
        throw RuntimeError("colour " + std::to_string(colour) +
                           " is neither 0x00BBGGRR nor 5 or 8 "
                           "of the system's scheme");
    return {standard, QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF))};
}

Paint PaintOr(const std::optional<Colour>& colour, QPalette::ColorRole standard)
{
    return colour ? MakePaint(*colour, standard) : Paint{standard};
}

// Gives the widget the roles it paints its text and background with. Fixed
// colours go into a palette of its own that sets nothing else, so the other
// roles stay those of its window.
void Apply(QWidget& widget, const Paint& fore, const Paint& back)
{
    widget.setForegroundRole(fore.Role);
    widget.setBackgroundRole(back.Role);
    QPalette own;
    for (const Paint* paint : {&fore, &back})
        if (paint->Fixed.isValid())
            own.setColor(paint->Role, paint->Fixed);
    if (own.resolveMask() != 0)
        widget.setPalette(own);
}

// One builder per kind of control: the widget in its colours, and its box
// in pixels.
struct MadeControl {
    QWidget* Control = nullptr;
    QRect Box;
};
using Builder = MadeControl (*)(const ControlLayout& layout, QWidget* parent);

Paint BackOf(const ControlLayout& layout) { return PaintOr(layout.BackColour, QPalette::Button); }
Paint ForeOf(const ControlLayout& layout) { return PaintOr(layout.ForeColour, QPalette::ButtonText); }

MadeControl MakeLabel(const ControlLayout& layout, QWidget* parent)
{
    auto* label = new detail::Label(ToQString(layout.Caption), layout.AutoSize, layout.Align == Alignment::Right,
                                    layout.Border == LabelBorder::Sunken, parent);
    label->setAutoFillBackground(layout.Opaque);
    Apply(*label, ForeOf(layout), BackOf(layout));
    return {label, PxRect(layout.Box)};
}

MadeControl MakeButton(const ControlLayout& layout, QWidget* parent)
{
    return {new detail::Button(ToQString(layout.Caption), parent), PxRect(layout.Box)};
}

MadeControl MakeGraphicalButton(const ControlLayout& layout, QWidget* parent)
{
    auto* button = new detail::GraphicalButton(ToQString(layout.Caption), parent);
    Apply(*button, ForeOf(layout), BackOf(layout));
    return {button, PxRect(layout.Box)};
}

MadeControl MakeFrame(const ControlLayout& layout, QWidget* parent)
{
    auto* frame = new detail::Frame(ToQString(layout.Caption), parent);
    // The caption's own role, which none of the labels standing in the
    // frame paints with, so that a caption colour does not reach them.
    Apply(*frame, PaintOr(layout.ForeColour, QPalette::WindowText), BackOf(layout));
    return {frame, PxRect(layout.Box)};
}

MadeControl MakeSwatch(const ControlLayout& layout, QWidget* parent)
{
    auto* swatch = new detail::Swatch(parent);
    Apply(*swatch, {QPalette::WindowText}, BackOf(layout));
    return {swatch, PxRect(layout.Box)};
}

// A bar of LineWidth pixels (see PlacedBox).
MadeControl MakeLine(const ControlLayout& layout, QWidget* parent)
{
    auto* line = new QWidget(parent);
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    line->setAutoFillBackground(true);
    Apply(*line, {QPalette::WindowText}, PaintOr(layout.ForeColour, QPalette::Text));
    return {line, PlacedBox(layout)};
}

// At the picture's natural size (see PlacedBox).
MadeControl MakeImage(const ControlLayout& layout, QWidget* parent)
{
    auto* image = new QLabel(parent);
    if (layout.Picture)
        image->setPixmap(QPixmap(layout.Picture));
    return {image, PlacedBox(layout)};
}

Builder BuilderOf(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Label: return MakeLabel;
    case ControlKind::Button: return MakeButton;
    case ControlKind::GraphicalButton: return MakeGraphicalButton;
    case ControlKind::Frame: return MakeFrame;
    case ControlKind::Swatch: return MakeSwatch;
    case ControlKind::Line: return MakeLine;
    case ControlKind::Image: return MakeImage;
    }
    throw RuntimeError("unknown kind of control");
}

std::string_view EventName(Event event)
{
    constexpr std::string_view names[] = {"Load", "Activate", "Click"};
    return names[static_cast<int>(event)];
}

bool IsButton(ControlKind kind) { return kind == ControlKind::Button || kind == ControlKind::GraphicalButton; }

std::string Join(std::string_view window, std::string_view control)
{
    std::string name(window);
    if (!control.empty())
        name.append(".").append(control);
    return name;
}

void ReportAsWarning(std::string_view line) { qWarning("%s", std::string(line).c_str()); }

} // namespace

QRect PlacedBox(const ControlLayout& control)
{
    QRect box = PxRect(control.Box);
    if (control.Kind == ControlKind::Line) {
        // Centred on the line from (Left, Top) to (Left + Width, Top).
        const int width = std::max(control.LineWidth, 1);
        box = QRect(box.left(), box.top() - width / 2, box.width(), width);
    } else if (control.Kind == ControlKind::Image) {
        box.setSize(control.Picture ? QImage(control.Picture).size() : QSize(0, 0));
    }
    return box;
}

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
    std::vector<QWidget*> Controls; // by control index
    QWidget* FirstTabStop = nullptr;
    bool ShownOnce = false;

    std::size_t Find(std::string_view control) const
    {
        const auto it = ControlIndex.find(control);
        if (it == ControlIndex.end())
            throw RuntimeError(Layout.Name + " has no control named " + std::string(control));
        return it->second;
    }
};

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
            throw RuntimeError("no window named " + std::string(name));
        return *it->second;
    }

    WindowState& Built(std::string_view name)
    {
        WindowState& window = Find(name);
        if (!window.Widget)
            Build(window);
        return window;
    }

    void Validate(const WindowLayout& layout) const;
    void Build(WindowState& window);
    QWidget* MakeControl(WindowState& window, std::size_t index, QWidget* parent);
    static void SetTabOrder(WindowState& window);
    void Dispatch(const WindowState& window, const Handler& wired, std::string_view control, Event event);
    void WindowActivated(const WindowState& window);
    void CloseRequested(WindowState& window);
    static void Show(WindowState& window);
    void Hide(WindowState& window);
    void End();
};

void FormRuntime::Impl::Validate(const WindowLayout& layout) const
{
    if (Windows.contains(layout.Name))
        throw RuntimeError("window " + layout.Name + " declared twice");
    if (layout.BackColour)
        MakePaint(*layout.BackColour, QPalette::Window);
    std::map<std::string_view, ControlKind> kinds;
    for (const ControlLayout& control : layout.Controls)
        if (!kinds.emplace(control.Name, control.Kind).second)
            throw RuntimeError(Join(layout.Name, control.Name) + " declared twice");
    auto kindOf = [&kinds](const std::string& name) {
        const auto it = kinds.find(name);
        return it == kinds.end() ? std::nullopt : std::optional(it->second);
    };
    for (const ControlLayout& control : layout.Controls) {
        const std::string name = Join(layout.Name, control.Name);
        for (const auto& colour : {control.BackColour, control.ForeColour})
            if (colour)
                MakePaint(*colour, QPalette::Button);
        if (control.Kind == ControlKind::Line && control.Box.Height != 0)
            throw RuntimeError(name + ": lines are horizontal");
        if (!control.Parent.empty() &&
            (kindOf(control.Parent) != ControlKind::Frame || control.Kind == ControlKind::Frame))
            throw RuntimeError(name + " stands in " + control.Parent +
                               ", which is no frame of the window, or is a frame itself");
    }
    const auto closer = kindOf(layout.CloseClicks);
    if (!layout.CloseClicks.empty() && !(closer && IsButton(*closer)))
        throw RuntimeError(layout.Name + ": closing clicks " + layout.CloseClicks +
                           ", which is no button of the window");
}

void FormRuntime::Impl::Build(WindowState& window)
{
    const WindowLayout& layout = window.Layout;
    const bool fixed = layout.Border == WindowBorder::FixedDialog;
    const bool dialog = fixed || !layout.ShowInTaskbar;

    Qt::WindowFlags flags =
        Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    flags |= dialog ? Qt::Dialog : Qt::Window;
    if (!fixed && layout.MinButton)
        flags |= Qt::WindowMinimizeButtonHint;
    if (!fixed && layout.MaxButton)
        flags |= Qt::WindowMaximizeButtonHint;
    // Without a taskbar entry of its own: a dialog of the first window.
    QWidget* owner = !layout.ShowInTaskbar && !BuildOrder.empty() ? BuildOrder.front()->Widget.get() : nullptr;

    auto widget = std::make_unique<detail::FormWindow>(owner, flags);
    widget->Layout = &layout;
    widget->setObjectName(ToQString(layout.Name));
    widget->setWindowTitle(ToQString(layout.Caption));
    const QIcon icon = WindowIcon.isNull() && layout.Icon ? QIcon(QPixmap(layout.Icon)) : WindowIcon;
    if (!icon.isNull())
        widget->setWindowIcon(icon);
    QPalette scheme = LightScheme();
    if (layout.BackColour) {
        const Paint back = MakePaint(*layout.BackColour, QPalette::Window);
        scheme.setColor(QPalette::Window, back.Fixed.isValid() ? back.Fixed : scheme.color(back.Role));
        widget->setAutoFillBackground(true);
    }
    widget->setPalette(scheme);
    const QSize client(Px(layout.ClientWidth), Px(layout.ClientHeight));
    fixed ? widget->setFixedSize(client) : widget->resize(client);

    widget->Activated = [this, &window] { WindowActivated(window); };
    widget->CloseRequested = [this, &window] { CloseRequested(window); };
    widget->MayClose = [this] { return Ended; };

    // A frame is built before the controls that stand in it.
    window.Controls.assign(layout.Controls.size(), nullptr);
    std::function<QWidget*(std::size_t)> built = [&](std::size_t i) {
        if (!window.Controls[i]) {
            const std::string& frame = layout.Controls[i].Parent;
            QWidget* parent = frame.empty() ? widget.get() : built(window.Find(frame));
            window.Controls[i] = MakeControl(window, i, parent);
        }
        return window.Controls[i];
    };
    for (std::size_t i = 0; i < layout.Controls.size(); ++i) built(i);

    window.Widget = std::move(widget);
    SetTabOrder(window);
    BuildOrder.push_back(&window);
    Dispatch(window, window.Load, {}, Event::Load);
    // After Load, which may replace placeholder captions: only the labels
    // that keep their layout's caption are measured against their boxes.
    for (std::size_t i = 0; i < layout.Controls.size(); ++i)
        if (layout.Controls[i].Kind == ControlKind::Label)
            static_cast<detail::Label*>(window.Controls[i])->GrowToCaption();
}

QWidget* FormRuntime::Impl::MakeControl(WindowState& window, std::size_t index, QWidget* parent)
{
    const ControlLayout& layout = window.Layout.Controls[index];
    const MadeControl built = BuilderOf(layout.Kind)(layout, parent);
    QWidget* control = built.Control;
    if (IsButton(layout.Kind))
        QObject::connect(
            static_cast<QAbstractButton*>(control), &QAbstractButton::clicked, control, [this, &window, index] {
                Dispatch(window, window.Clicks[index], window.Layout.Controls[index].Name, Event::Click);
            });
    FontSpec font = layout.Font;
    if (font.Face.empty())
        font.Face = FontFace;
    control->setObjectName(ToQString(layout.Name));
    control->setFont(MakeFont(font));
    control->setGeometry(built.Box);
    return control;
}

void FormRuntime::Impl::SetTabOrder(WindowState& window)
{
    std::vector<std::pair<int, QWidget*>> stops;
    const auto& controls = window.Layout.Controls;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        QWidget* widget = window.Controls[i];
        const bool swatch = controls[i].Kind == ControlKind::Swatch;
        if (controls[i].TabIndex < 0 || !(swatch || IsButton(controls[i].Kind))) {
            widget->setFocusPolicy(Qt::NoFocus);
            continue;
        }
        widget->setFocusPolicy(swatch ? Qt::TabFocus : Qt::StrongFocus);
        stops.emplace_back(controls[i].TabIndex, widget);
    }
    std::stable_sort(stops.begin(), stops.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < stops.size(); ++i) QWidget::setTabOrder(stops[i - 1].second, stops[i].second);
    window.FirstTabStop = stops.empty() ? nullptr : stops.front().second;
}

void FormRuntime::Impl::Dispatch(const WindowState& window, const Handler& wired, std::string_view control,
                                 Event event)
{
    if (Ended || !wired)
        return;
    // A copy, so that a handler may rewire its own event.
    const Handler handler = wired;
    std::string failure;
    try {
        handler();
        return;
    } catch (const std::exception& error) {
        failure = error.what();
    } catch (...) {
        failure = "unknown error";
    }
    std::string line = "error in " + Join(window.Layout.Name, control);
    line.append(".").append(EventName(event)).append(": ").append(failure);
    Reporter(line);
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
    if (window.Layout.CloseClicks.empty()) {
        End();
        return;
    }
    QWidget* button = window.Controls[window.Find(window.Layout.CloseClicks)];
    static_cast<QAbstractButton*>(button)->click();
}

void FormRuntime::Impl::Show(WindowState& window)
{
    detail::FormWindow& widget = *window.Widget;
    if (!window.ShownOnce) {
        window.ShownOnce = true;
        widget.create(); // the platform window, for its frame margins
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QMargins frame = widget.windowHandle() ? widget.windowHandle()->frameMargins() : QMargins();
            const QRect available = screen->availableGeometry();
            QRect outer(QPoint(0, 0), widget.size().grownBy(frame));
            outer.moveCenter(available.center());
            // Larger than the screen: from its top-left corner, title bar on
            // the screen, rather than centred off it.
            widget.move(std::max(outer.left(), available.left()), std::max(outer.top(), available.top()));
        }
    }
    // Shown again, the window comes back where it was.
    if (widget.isVisible())
        widget.raise();
    widget.show();
    widget.activateWindow();
    if (window.FirstTabStop)
        window.FirstTabStop->setFocus(Qt::ActiveWindowFocusReason);
}

void FormRuntime::Impl::Hide(WindowState& window)
{
    if (!window.Widget->isVisible())
        return;
    const bool wasActive = QApplication::activeWindow() == window.Widget.get();
    window.Widget->hide();
    // The window it belongs to takes over, as a window manager would do; a
    // window system without one would otherwise leave no window active.
    if (QWidget* owner = window.Widget->parentWidget(); wasActive && owner && !Ended)
        owner->window()->activateWindow();
}

void FormRuntime::Impl::End()
{
    if (Ended)
        return;
    Ended = true;
    for (WindowState* window : BuildOrder) Hide(*window);
    QCoreApplication::exit(0);
}

FormRuntime::FormRuntime() : impl_(std::make_unique<Impl>()) { InstallAccessibility(); }
FormRuntime::~FormRuntime() = default;

void FormRuntime::AddWindow(WindowLayout layout)
{
    impl_->Validate(layout);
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
    if (event != Event::Click || !IsButton(state.Layout.Controls[index].Kind))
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
        impl_->Show(state);
    else
        impl_->Hide(state);
}

bool FormRuntime::IsVisible(std::string_view window) const
{
    const WindowState& state = impl_->Find(window);
    return state.Widget && state.Widget->isVisible();
}

QWidget& FormRuntime::Control(std::string_view window, std::string_view control)
{
    WindowState& state = impl_->Built(window);
    return *state.Controls[state.Find(control)];
}

void FormRuntime::SetCaption(std::string_view window, std::string_view control, std::string_view text)
{
    SetCaption(Control(window, control), text);
}

void FormRuntime::SetCaption(QWidget& control, std::string_view text)
{
    if (auto* label = dynamic_cast<detail::Label*>(&control))
        label->SetCaption(ToQString(text));
    else if (auto* button = qobject_cast<QAbstractButton*>(&control))
        button->setText(ToQString(text));
    else
        throw RuntimeError(control.objectName().toStdString() + " has no caption");
}

std::string FormRuntime::Caption(std::string_view window, std::string_view control)
{
    QWidget& widget = Control(window, control);
    if (auto* label = dynamic_cast<detail::Label*>(&widget))
        return label->text().toStdString();
    if (auto* button = qobject_cast<QAbstractButton*>(&widget))
        return button->text().toStdString();
    throw RuntimeError(Join(window, control) + " has no caption");
}

void FormRuntime::Launch(std::string_view firstWindow)
{
    WindowState& state = impl_->Built(firstWindow);
    if (impl_->Ended)
        return;
    impl_->Show(state);
    // Delivered here rather than on the window system's activation, which
    // may come late or not at all; when it comes it finds nothing changed.
    impl_->WindowActivated(state);
}

int FormRuntime::Start(std::string_view firstWindow)
{
    Launch(firstWindow);
    if (impl_->Ended)
        return 0;
    return QApplication::exec();
}

void FormRuntime::End() { impl_->End(); }

bool FormRuntime::HasEnded() const { return impl_->Ended; }

void FormRuntime::SetErrorReporter(std::function<void(std::string_view)> reporter)
{
    impl_->Reporter = reporter ? std::move(reporter) : ReportAsWarning;
}

} // namespace karvelo::runtime
