// SPDX-License-Identifier: MIT
#pragma once

// The widgets behind the layouts' controls that Qt has no ready equivalent
// for; lines and the image are plain Qt widgets. Private to the runtime: the
// windows reach them only as QWidget through FormRuntime::Control. Each
// paints in the palette roles its window gives, on the screen and, through
// PaintOnPage, onto any painter as shapes and text.

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

namespace karvelo::runtime {
struct WindowLayout;
struct WindowAccessibility;
} // namespace karvelo::runtime

namespace karvelo::runtime::detail {

// A text label: plain text, no mnemonic, left or right justified at the top,
// with an optional 2-pixel sunken edge. With AutoSize it resizes to each new
// text keeping its top and its left edge (its right edge when right
// justified); without it the box is fixed and the text wraps at word
// boundaries. Handles no input: the mouse goes through it to what lies
// beneath.
class Label : public QLabel {
public:
    Label(const QString& text, bool autoSize, bool rightAligned, bool sunken, QWidget* parent);
    void SetCaption(const QString& text);
    // Paints the label at the painter's origin as it shows on the screen.
    void PaintOnPage(QPainter& painter);
    // At start the layout's box stands, unless its caption, less trailing
    // blanks, does not fit. Does nothing once a caption was set, which
    // fitted the box already: a placeholder replaced while the window is
    // built is never measured.
    void GrowToCaption();

private:
    // Sizes the box to the caption; without mayShrink only a box too small
    // for its caption changes (the layout's box stands at start).
    void FitCaption(bool mayShrink);
    bool autoSize_;
    bool startCaption_ = true; // still the caption the layout gave
};

// A push button in the standard style. Enter and Return click it as Space
// does; "&" in its text marks the access key.
class Button : public QPushButton {
public:
    using QPushButton::QPushButton;

    // Paints the button at the painter's origin as the style paints it at
    // rest, without focus or hover marks, as shapes and text: never from
    // the style's pixmap cache.
    virtual void PaintOnPage(QPainter& painter) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// A push button in graphical style: it paints its whole face itself in the
// palette's button colour, whatever the desktop theme, with a Windows button
// edge shaded from that colour, a 1-pixel text shift while pressed, and a
// dotted focus rectangle. The caption is drawn as two centred lines split at
// its run of blanks ("26      Fe" shows "26" above "Fe"); text() stays the
// exact caption.
class GraphicalButton : public Button {
public:
    using Button::Button;

    // Paints the face at the painter's origin, without a focus rectangle.
    void PaintOnPage(QPainter& painter) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    void PaintFace(QPainter& painter, bool focusMark) const;
};

// A captioned frame: its back colour, an etched edge from half the caption's
// height down, and the caption set into the top edge. Its children stand
// relative to its top-left corner. Takes no focus and no input.
class Frame : public QWidget {
public:
    Frame(QString caption, QWidget* parent);
    // Paints the frame, not its children, at the painter's origin.
    void PaintOnPage(QPainter& painter) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintEdgeAndCaption(QPainter& painter) const;
    QString caption_;
};

// A colour swatch: a box in its back colour inside a sunken edge.
class Swatch : public QFrame {
public:
    explicit Swatch(QWidget* parent);
    // Paints the swatch at the painter's origin.
    void PaintOnPage(QPainter& painter);
};

// A top-level window of the runtime, with hooks for the runtime to hear of
// its activation and of a close request from the window system. The close
// itself is refused unless the program has ended; the runtime decides what
// follows.
class FormWindow : public QWidget {
public:
    using QWidget::QWidget;

    // Creates the platform window without turning any child into a native
    // window (QWidget::winId would make the owner's children native too).
    using QWidget::create;

    std::function<void()> Activated;
    std::function<void()> CloseRequested;
    std::function<bool()> MayClose;
    // Its layout, and what assistive technology is told beyond it.
    const WindowLayout* Layout = nullptr;
    std::shared_ptr<const WindowAccessibility> Accessible;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};

} // namespace karvelo::runtime::detail
