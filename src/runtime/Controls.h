// SPDX-License-Identifier: MIT
#pragma once

// The kinds of control a layout row can ask for, one class each. Private to
// the runtime: the windows reach a control only as a QWidget through
// FormRuntime::Control, and the runtime's own services reach its kind
// through ControlOf.
//
// Each class holds all that its kind does: how it is built from its layout
// row, how it paints on a page (as shapes and text, in the palette roles its
// window gives, as on the screen at rest), what assistive technology is told
// of it, whether it is a tab stop, and whether it has a caption to read and
// set. A new kind is a new class here and one case in KindOf.

#include <QAccessible>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <string_view>

#include "FormRuntime.h"

namespace karvelo::runtime::detail {

class Control;

// What the runtime knows of a kind of control before building one.
struct ControlKindFacts {
    // Builds the control in its colours as a child of parent.
    Control* (*Make)(const ControlLayout& layout, QWidget* parent) = nullptr;
    // Where the control is placed in its parent, in pixels (PlacedBox).
    QRect (*Place)(const ControlLayout& layout) = nullptr;
    // Raises Click; closing a window may click it.
    bool RaisesClick = false;
    // Other controls may be placed in it; it is never placed in another.
    bool HoldsControls = false;
    // What a layout row of this kind gets wrong, or the empty text.
    std::string_view (*Fault)(const ControlLayout& layout) = nullptr;
};

// Throws RuntimeError for a value outside the enumeration.
const ControlKindFacts& KindOf(ControlKind kind);

// What the runtime asks of every control, whatever its kind. Each kind's
// class derives from a Qt widget and from this.
class Control {
public:
    Control(QWidget& widget, const ControlLayout& layout) : widget_(widget), layout_(layout) {}
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    Control(Control&&) = delete;
    Control& operator=(Control&&) = delete;
    virtual ~Control() = default;

    QWidget& Widget() const { return widget_; }
    // The row it was built from; it lives as long as the runtime.
    const ControlLayout& Layout() const { return layout_; }
    const ControlKindFacts& Kind() const { return KindOf(layout_.Kind); }

    // Paints the control, not the controls it holds, at the painter's
    // origin as it shows on the screen at rest: no focus mark, no hover or
    // pressed look, and never from a pixmap of the style's.
    virtual void PaintOnPage(QPainter& painter) = 0;

    // What assistive technology is told when the program adds nothing: the
    // role, and the name (by default the layout's caption without padding
    // blanks).
    virtual QAccessible::Role AccessibleRole() const = 0;
    virtual QString AccessibleName() const;
    // false: not shown to assistive technology at all.
    virtual bool IsExposed() const { return true; }
    // The key that presses it ("Alt+A"), or the empty text.
    virtual QString AccessKey() const { return {}; }
    // Held down at the moment.
    virtual bool IsDown() const { return false; }
    // Clicks it as the mouse does; does nothing unless it raises Click.
    virtual void Press() {}
    // Runs handler on each click; does nothing unless it raises Click.
    virtual void OnClick(const std::function<void()>& handler);

    // The focus policy it takes with a place in the Tab order; NoFocus:
    // never a tab stop.
    virtual Qt::FocusPolicy TabStopPolicy() const { return Qt::NoFocus; }

    // The caption, exactly as shown; none for a kind without one.
    virtual std::optional<QString> Caption() const { return std::nullopt; }
    // Replaces the caption; false for a kind without one.
    virtual bool SetCaption(const QString& text);
    // Shows the layout's caption again as at start (see
    // FormRuntime::RestoreCaption); false for a kind that cannot.
    virtual bool RestoreCaption() { return false; }

    // Shows the control in the look (see FormRuntime::SetLook); false for a
    // kind that takes none.
    virtual bool SetLook(const ControlLook& /*look*/) { return false; }

    // Called once the window's Load has run.
    virtual void Loaded() {}

    // The facts of a kind that differ from these are declared again by its
    // class; KindOf reads them.
    static constexpr bool RaisesClick = false;
    static constexpr bool HoldsControls = false;
    static std::string_view Fault(const ControlLayout& /*layout*/) { return {}; }
    // Each twip figure of the layout's box rounded to the nearest pixel.
    static QRect Place(const ControlLayout& layout);

private:
    QWidget& widget_;
    const ControlLayout& layout_;
};

// The control behind a widget; null for a widget the runtime did not build
// as a control.
Control* ControlOf(QWidget* widget);

// A text label: plain text, no mnemonic, left or right justified at the top,
// with an optional 2-pixel sunken edge. With AutoSize it resizes to each new
// text keeping its top and its left edge (its right edge when right
// justified); without it the box is fixed and the text wraps at word
// boundaries. Handles no input: the mouse goes through it to what lies
// beneath. Not exposed while its text is empty.
class Label : public QLabel, public Control {
public:
    Label(const ControlLayout& layout, QWidget* parent);
    static Control* Make(const ControlLayout& layout, QWidget* parent);

    void PaintOnPage(QPainter& painter) override;
    QAccessible::Role AccessibleRole() const override { return QAccessible::StaticText; }
    QString AccessibleName() const override { return text().trimmed(); }
    bool IsExposed() const override { return !text().isEmpty(); }
    std::optional<QString> Caption() const override { return text(); }
    bool SetCaption(const QString& text) override;
    bool RestoreCaption() override;
    // At start the layout's box is kept, unless its caption, less trailing
    // blanks, does not fit. Does nothing once a caption was set, which
    // fitted the box already: a placeholder replaced while the window is
    // built is never measured.
    void Loaded() override;

private:
    // Sizes the box to the caption; without mayShrink only a box too small
    // for its caption changes (the layout's box is kept at start).
    void FitCaption(bool mayShrink);
    bool autoSize_;
    bool startCaption_ = true; // still the caption the layout gave
};

// A push button in the standard style. Enter and Return click it as Space
// does; "&" in its text marks the access key. A tab stop that takes the
// focus by mouse and keyboard.
class Button : public QPushButton, public Control {
public:
    Button(const ControlLayout& layout, QWidget* parent);
    static Control* Make(const ControlLayout& layout, QWidget* parent);
    static constexpr bool RaisesClick = true;

    // As the style paints it at rest, as shapes and text: never from the
    // style's pixmap cache.
    void PaintOnPage(QPainter& painter) override;
    QAccessible::Role AccessibleRole() const override { return QAccessible::Button; }
    // The caption without its "&" marks and padding blanks.
    QString AccessibleName() const override;
    QString AccessKey() const override;
    bool IsDown() const override { return isDown(); }
    void Press() override { click(); }
    void OnClick(const std::function<void()>& handler) override;
    Qt::FocusPolicy TabStopPolicy() const override { return Qt::StrongFocus; }
    std::optional<QString> Caption() const override { return text(); }
    bool SetCaption(const QString& text) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// A push button in graphical style: it paints its whole face itself in the
// palette's button colour, whatever the desktop theme, with a Windows button
// edge shaded from that colour, a 1-pixel text shift while pressed, and a
// dotted focus rectangle. The caption is drawn as two centred lines split at
// its run of blanks ("26      Fe" shows "26" above "Fe"); text() stays the
// exact caption. A look may change its colours, hatch its face, hide
// either line and set a small mark in the first corner, clockwise from the
// top left, that both lines leave clear.
class GraphicalButton : public Button {
public:
    using Button::Button;
    static Control* Make(const ControlLayout& layout, QWidget* parent);

    // The face without a focus rectangle.
    void PaintOnPage(QPainter& painter) override;
    bool SetLook(const ControlLook& look) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    void PaintFace(QPainter& painter, bool focusMark) const;
    // The baseline origin the mark is drawn at, in the first corner clear
    // of both caption lines (shown or not, so that the mark stays put).
    QPoint MarkOrigin() const;
    ControlLook look_;
    QString mark_;
    QPoint markAt_;
};

// A captioned frame: its back colour, an etched edge from half the caption's
// height down, and the caption set into the top edge. The controls it holds
// are placed relative to its top-left corner. Takes no focus and no input.
class Frame : public QWidget, public Control {
public:
    Frame(const ControlLayout& layout, QWidget* parent);
    static Control* Make(const ControlLayout& layout, QWidget* parent);
    static constexpr bool HoldsControls = true;

    void PaintOnPage(QPainter& painter) override;
    QAccessible::Role AccessibleRole() const override { return QAccessible::Grouping; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintEdgeAndCaption(QPainter& painter) const;
    QString caption_;
};

// A colour swatch: a box in its back colour inside a sunken edge. A tab
// stop reached by the keyboard alone, which takes no key.
class Swatch : public QFrame, public Control {
public:
    Swatch(const ControlLayout& layout, QWidget* parent);
    static Control* Make(const ControlLayout& layout, QWidget* parent);

    void PaintOnPage(QPainter& painter) override;
    QAccessible::Role AccessibleRole() const override { return QAccessible::Graphic; }
    Qt::FocusPolicy TabStopPolicy() const override { return Qt::TabFocus; }
    // Back colour, hatch and a mark in the middle; the other fields do not
    // apply.
    bool SetLook(const ControlLook& look) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintInside(QPainter& painter) const;
    ControlLook look_;
};

// A horizontal line: a bar of LineWidth pixels in its fore colour, centred
// on the line from (Left, Top) to (Left + Width, Top). Takes no input and
// is not exposed to assistive technology.
class Line : public QWidget, public Control {
public:
    Line(const ControlLayout& layout, QWidget* parent);
    static Control* Make(const ControlLayout& layout, QWidget* parent);
    static std::string_view Fault(const ControlLayout& layout);
    static QRect Place(const ControlLayout& layout);

    void PaintOnPage(QPainter& painter) override;
    QAccessible::Role AccessibleRole() const override { return QAccessible::Separator; }
    bool IsExposed() const override { return false; }
};

// A picture at its natural size, its top-left corner where the layout's box
// has it.
class Image : public QLabel, public Control {
public:
    Image(const ControlLayout& layout, QWidget* parent);
    static Control* Make(const ControlLayout& layout, QWidget* parent);
    static QRect Place(const ControlLayout& layout);

    // The picture's pixels, smoothed as a label smooths them on a screen of
    // another ratio.
    void PaintOnPage(QPainter& painter) override;
    QAccessible::Role AccessibleRole() const override { return QAccessible::Graphic; }
    // None: the picture has no text.
    QString AccessibleName() const override { return {}; }
};

} // namespace karvelo::runtime::detail
