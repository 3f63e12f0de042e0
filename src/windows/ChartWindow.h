// SPDX-License-Identifier: MIT
#pragma once

// The base of the windows the chart adds (Keyboard, View, Data, and every
// later one): a modeless dialog of the main window, its Qt child and owned
// by it alone, with a title bar that has a close button only, the chart's
// font and back colour. It places itself beside the main window the first
// time it opens (or, on a screen without room, where it covers neither the
// element grid nor the Properties frame's values), makes buddy labels and
// the Close button, leaves no button to take Return as the default, hides
// on Escape and Close, and when it hides hands activation and the focus
// back to the window it was opened from. A window adds only its controls
// and its commands.
//
// What a window tells the chart goes through ChartLink: functions that run
// only while the chart's context object lives, so that a window destroyed
// after the chart (the main window's children go last) calls nothing of it.

#include <QDialog>
#include <QPointer>
#include <QRect>
#include <QSize>

#include <functional>
#include <utility>
#include <vector>

#include "Commands.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace karvelo::windows {

// Where a window's frame of the size opens, on the screen's available area:
// right of the main window's frame where the screen has room, else left of
// it; else where it overlaps none of the areas to keep clear (the element
// grid, the Properties frame's values), the nearest such place to the main
// window's lower right corner; else over that corner (the window's lower
// right corner on the main window's, kept on the screen).
QPoint PlaceWindow(const QRect& main, const QSize& window, const QRect& screen,
                   const std::vector<QRect>& keepClear);

// What the chart's windows share of the chart.
class ChartLink {
public:
    // The function, run only while the chart's context lives; after, it
    // does nothing and returns what a function of its kind returns empty.
    template <typename Run> auto Guarded(Run run) const
    {
        return [context = QPointer<const QObject>(&context_), run = std::move(run)](auto&&... args) {
            using Result = decltype(run(std::forward<decltype(args)>(args)...));
            if (!context)
                return Result();
            return run(std::forward<decltype(args)>(args)...);
        };
    }

    // context: an object the chart owns; main: the main window, parent of
    // every chart window; keepClear: the main window's areas a window must
    // not cover, in global coordinates.
    ChartLink(const QObject& context, QWidget& main, std::function<std::vector<QRect>()> keepClear)
        : context_(context), main_(main), keepClear_(Guarded(std::move(keepClear)))
    {
    }

    const QObject& Context() const { return context_; }
    QWidget& Main() const { return main_; }
    std::vector<QRect> KeepClear() const { return keepClear_(); }

private:
    const QObject& context_;
    QWidget& main_;
    std::function<std::vector<QRect>()> keepClear_;
};

class ChartWindow : public QDialog {
public:
    ChartWindow(const ChartLink& link, WindowId id, const char* objectName, const QString& title,
                Qt::WindowFlags extraFlags = {});

    WindowId Id() const { return id_; }

    // Shows and activates the window, placed the first time, and brings it
    // forward when it is showing. The window active before it is the one
    // it hands activation back to when it hides.
    void Present();

    // The command's action in this window (see Commands.h), running the
    // function for as long as the chart's context lives.
    QAction* AddCommand(Command command, std::function<void()> run);
    // Whether the window has the command's action.
    bool Runs(Command command) const;

protected:
    const ChartLink& Link() const { return link_; }

    // A label naming the control, which Alt and its underlined letter (the
    // text's "&") focus, and which assistive technology reads as its name.
    QLabel* BuddyLabel(const QString& text, QWidget& buddy, QWidget* parent = nullptr);

    // A row of the buttons, Close at its right end ("Close", which hides the
    // window); Tab visits them in that order.
    QWidget* ButtonRow(std::initializer_list<QPushButton*> buttons = {});
    // The window's size when it first opens, before placing; by default
    // its size hint. Called once, just before the first showing.
    virtual QSize OpeningSize(const QRect& screen, const QRect& main);

    void showEvent(QShowEvent* event) override;
    // Escape, Close and the window system's close hide the window and keep
    // its native window for the next showing.
    void done(int result) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void HandBack();
    void SpeakChoice(QComboBox& choice);

    ChartLink link_;
    WindowId id_;
    bool placed_ = false;
    bool prepared_ = false;
    QPointer<QWidget> opener_;
    std::vector<Command> commands_;
};

} // namespace karvelo::windows
