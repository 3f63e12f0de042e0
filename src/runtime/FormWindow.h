// SPDX-License-Identifier: MIT
#pragma once

// A top-level window of the runtime. Private to the runtime: the windows
// reach it only as a QWidget through FormRuntime::Window.

#include <QWidget>

#include <functional>
#include <memory>

namespace karvelo::runtime {
struct WindowLayout;
struct WindowAccessibility;
} // namespace karvelo::runtime

namespace karvelo::runtime::detail {

// Reports its activation and a close request from the window system to the
// runtime, and refuses the close itself unless the program has ended: the
// runtime decides what follows. Shows itself centred on the screen the
// first time, afterwards where it was.
class FormWindow : public QWidget {
public:
    using QWidget::QWidget;

    // Creates the platform window without turning any child into a native
    // window (QWidget::winId would make the owner's children native too).
    using QWidget::create;

    // Shows the window modeless and activates it, with the focus on its
    // first tab stop: centred on the primary screen the first time,
    // afterwards where it was.
    void Present();
    // Hides the window; when it was active and activateOwner is true, the
    // window it belongs to becomes active, as a window manager would make
    // it.
    void Dismiss(bool activateOwner);

    std::function<void()> Activated;
    std::function<void()> CloseRequested;
    std::function<bool()> MayClose;
    // Its layout, and what assistive technology is told beyond it.
    const WindowLayout* Layout = nullptr;
    std::shared_ptr<const WindowAccessibility> Accessible;
    // Takes the focus each time the window is presented; none: no control.
    QWidget* FirstTabStop = nullptr;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Centre();
    bool shownOnce_ = false;
};

// The runtime window a widget is in (the widget itself for a window); null
// for a widget outside the runtime's windows.
FormWindow* FormWindowOf(const QWidget* widget);

} // namespace karvelo::runtime::detail
