// SPDX-License-Identifier: MIT
#include "Controls.h"

#include "ControlPaint.h"
#include "Utf8.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QImage>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QRegion>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTransform>
#include <qdrawutil.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>

namespace karvelo::runtime::detail {

namespace {

constexpr int FocusInset = 4;
// A look's mark and hatch keep clear of a button's 2-pixel edge by a pixel.
constexpr int MarkInset = 3;
constexpr double MarkScale = 0.7;
constexpr int FrameCaptionLeft = 7;
constexpr int FrameCaptionPadding = 2;

// "runtime-face" and the numbers, as the pixmap cache's key.
QString FaceKey(std::initializer_list<int> numbers)
{
    std::array<char, 96> text{};
    const std::string_view prefix = "runtime-face";
    char* end = std::copy(prefix.begin(), prefix.end(), text.begin());
    for (const int number : numbers) {
        *end++ = ' ';
        end = std::to_chars(end, text.end(), number).ptr;
    }
    return QString::fromLatin1(text.data(), end - text.data());
}

// The face of a graphical button with its Windows edge. Painted on pixels
// at a whole device scale, it is drawn once per size, colour and state into
// a pixmap and reused, as Qt's own styles keep their bevels: a grid of
// buttons in a few colours shares a handful of faces, pixel for pixel what
// drawing each would give. Any other target (a printer, a picture, an SVG
// generator, a turned or fractional scale) gets the edge drawn as lines.
void DrawFace(QPainter& painter, const QRect& r, const QColor& face, bool down)
{
    auto draw = [&face, down](QPainter& onto, const QRect& box) {
        const QBrush fill(face);
        qDrawWinButton(&onto, box, EdgeShadesOf(face, down), down, &fill);
    };
    const QTransform device = painter.deviceTransform();
    const qreal ratio = device.m11();
    const bool wholePixels = painter.paintEngine()->type() == QPaintEngine::Raster &&
                             device.type() <= QTransform::TxScale && device.m22() == ratio && ratio >= 1 &&
                             ratio == std::round(ratio) && device.dx() == std::round(device.dx()) &&
                             device.dy() == std::round(device.dy());
    if (!wholePixels) {
        draw(painter, r);
        return;
    }
    const QString key = FaceKey({r.width(), r.height(), static_cast<int>(face.rgba()), down ? 1 : 0, int(ratio)});
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = QPixmap(r.size() * static_cast<int>(ratio));
        pixmap.setDevicePixelRatio(ratio);
        QPainter onto(&pixmap);
        draw(onto, QRect(QPoint(0, 0), r.size()));
        onto.end();
        QPixmapCache::insert(key, pixmap);
    }
    painter.drawPixmap(r.topLeft(), pixmap);
}

// A look's mark: bold, at MarkScale of the control's size.
QFont MarkFont(const QFont& of)
{
    QFont mark = of;
    if (of.pointSizeF() > 0)
        mark.setPointSizeF(of.pointSizeF() * MarkScale);
    else
        mark.setPixelSize(std::max(1, static_cast<int>(std::lround(of.pixelSize() * MarkScale))));
    mark.setBold(true);
    return mark;
}

// Windows draws the focus rectangle as alternate pixels.
void DrawFocusRect(QPainter& painter, const QRect& rect, const QColor& colour)
{
    for (int x = rect.left(); x <= rect.right(); x += 2) {
        painter.fillRect(QRect(x, rect.top(), 1, 1), colour);
        painter.fillRect(QRect(x, rect.bottom(), 1, 1), colour);
    }
    for (int y = rect.top(); y <= rect.bottom(); y += 2) {
        painter.fillRect(QRect(rect.left(), y, 1, 1), colour);
        painter.fillRect(QRect(rect.right(), y, 1, 1), colour);
    }
}

// A button caption's two lines, split at its run of blanks; the second is
// empty when the caption has no blank or ends in its run of blanks.
struct Lines {
    QString First;
    QString Second;
    bool Two = false;
};

Lines SplitCaption(const QString& caption)
{
    const qsizetype blank = caption.indexOf(u' ');
    if (blank < 0)
        return {caption, QString(), false};
    qsizetype rest = blank;
    while (rest < caption.size() && caption[rest] == u' ') ++rest;
    return {caption.left(blank), caption.mid(rest), true};
}

int CeilWidth(const QFont& font, const QString& text)
{
    return static_cast<int>(std::ceil(QFontMetricsF(font).horizontalAdvance(text)));
}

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
    return {standard, ToQColor(colour)};
}

Paint PaintOr(const std::optional<Colour>& colour, QPalette::ColorRole standard)
{
    return colour ? MakePaint(*colour, standard) : Paint{standard};
}

Paint BackOf(const ControlLayout& layout) { return PaintOr(layout.BackColour, QPalette::Button); }
Paint ForeOf(const ControlLayout& layout) { return PaintOr(layout.ForeColour, QPalette::ButtonText); }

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

// "&About" → "About"; "&&" gives one "&".
QString WithoutAccessKey(const QString& caption)
{
    QString text;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;
        text += caption[i];
    }
    return text;
}

template <typename Kind> const ControlKindFacts& FactsOf()
{
    static constexpr ControlKindFacts facts{.Make = &Kind::Make,
                                            .Place = &Kind::Place,
                                            .RaisesClick = Kind::RaisesClick,
                                            .HoldsControls = Kind::HoldsControls,
                                            .Fault = &Kind::Fault};
    return facts;
}

} // namespace

const ControlKindFacts& KindOf(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Label: return FactsOf<Label>();
    case ControlKind::Button: return FactsOf<Button>();
    case ControlKind::GraphicalButton: return FactsOf<GraphicalButton>();
    case ControlKind::Frame: return FactsOf<Frame>();
    case ControlKind::Swatch: return FactsOf<Swatch>();
    case ControlKind::Line: return FactsOf<Line>();
    case ControlKind::Image: return FactsOf<Image>();
    }
    throw RuntimeError("unknown kind of control");
}

// Control

// A widget may be asked about before its control is whole (Qt's
// accessibility asks while it is being built); the cast finds none then.
Control* ControlOf(QWidget* widget) { return dynamic_cast<Control*>(widget); }

QRect Control::Place(const ControlLayout& layout)
{
    const Rect& box = layout.Box;
    return {ToPixels(box.Left), ToPixels(box.Top), ToPixels(box.Width), ToPixels(box.Height)};
}

QString Control::AccessibleName() const { return ToQString(layout_.Caption).trimmed(); }

void Control::OnClick(const std::function<void()>& /*handler*/) {}

bool Control::SetCaption(const QString& /*text*/) { return false; }

// Label

Label::Label(const ControlLayout& layout, QWidget* parent)
    : QLabel(ToQString(layout.Caption), parent), Control(*this, layout), autoSize_(layout.AutoSize)
{
    setTextFormat(Qt::PlainText);
    setAlignment((layout.Align == Alignment::Right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
    setWordWrap(!autoSize_);
    setFocusPolicy(Qt::NoFocus);
    // A label's box may reach into a button beside it (a heading's into the
    // top edge of the button under it); a click there is the button's.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    if (layout.Border == LabelBorder::Sunken) {
        setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
        setIndent(0);
    }
}

Control* Label::Make(const ControlLayout& layout, QWidget* parent)
{
    auto* label = new Label(layout, parent);
    label->setAutoFillBackground(layout.Opaque);
    Apply(*label, ForeOf(layout), BackOf(layout));
    return label;
}

// As QLabel paints plain text: its frame, then the text in the contents
// rectangle, wrapped when the label wraps.
void Label::PaintOnPage(QPainter& painter)
{
    if (autoFillBackground())
        painter.fillRect(rect(), palette().brush(backgroundRole()));
    drawFrame(&painter);
    painter.setFont(font());
    const int flags =
        static_cast<int>(alignment()) | Qt::TextForceLeftToRight | (wordWrap() ? Qt::TextWordWrap : 0);
    style()->drawItemText(&painter, contentsRect(), flags, palette(), isEnabled(), text(), foregroundRole());
}

bool Label::SetCaption(const QString& text)
{
    startCaption_ = false;
    setText(text);
    if (autoSize_)
        FitCaption(true);
    return true;
}

bool Label::RestoreCaption()
{
    setText(ToQString(Layout().Caption));
    startCaption_ = true;
    if (autoSize_) {
        setGeometry(Kind().Place(Layout()));
        FitCaption(false);
    }
    return true;
}

void Label::Loaded()
{
    if (autoSize_ && startCaption_)
        FitCaption(false);
}

void Label::FitCaption(bool mayShrink)
{
    const int border = 2 * frameWidth();
    const QRect box = geometry();
    // At start the trailing blanks of a caption are padding the box may cut.
    QString shown = text();
    while (!mayShrink && shown.endsWith(u' ')) shown.chop(1);
    int width = CeilWidth(font(), shown) + border;
    int height = QFontMetrics(font()).height() + border;
    if (!mayShrink) {
        if (width <= box.width() && height <= box.height())
            return;
        width = std::max(width, box.width());
        height = std::max(height, box.height());
    }
    const int left = alignment() & Qt::AlignRight ? box.x() + box.width() - width : box.x();
    setGeometry(left, box.y(), width, height);
}

// Button

Button::Button(const ControlLayout& layout, QWidget* parent)
    : QPushButton(ToQString(layout.Caption), parent), Control(*this, layout)
{
}

Control* Button::Make(const ControlLayout& layout, QWidget* parent) { return new Button(layout, parent); }

QString Button::AccessibleName() const { return WithoutAccessKey(text()).trimmed(); }

QString Button::AccessKey() const { return QKeySequence::mnemonic(text()).toString(QKeySequence::NativeText); }

void Button::OnClick(const std::function<void()>& handler)
{
    QObject::connect(this, &QAbstractButton::clicked, this, handler);
}

bool Button::SetCaption(const QString& text)
{
    setText(text);
    return true;
}

void Button::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (!event->isAutoRepeat())
            click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void Button::PaintOnPage(QPainter& painter)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver | QStyle::State_Sunken);
    option.state |= QStyle::State_Raised;
    // Fusion paints a push button's bevel from its pixmap cache whenever the
    // painter merely translates or scales; under a shear it paints shapes.
    // This one moves nothing by a millionth of a pixel.
    constexpr double Unmeasurable = 1e-9;
    painter.save();
    painter.shear(Unmeasurable, Unmeasurable);
    style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, this);
    painter.restore();
    // The caption as QCommonStyle places it for a whole push button.
    QStyleOptionButton caption = option;
    caption.rect = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    painter.save();
    painter.setFont(font());
    style()->drawControl(QStyle::CE_PushButtonLabel, &caption, &painter, this);
    painter.restore();
}

// GraphicalButton

Control* GraphicalButton::Make(const ControlLayout& layout, QWidget* parent)
{
    auto* button = new GraphicalButton(layout, parent);
    Apply(*button, ForeOf(layout), BackOf(layout));
    return button;
}

bool GraphicalButton::hitButton(const QPoint& pos) const { return rect().contains(pos); }

void GraphicalButton::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    PaintFace(painter, true);
}

void GraphicalButton::PaintOnPage(QPainter& painter) { PaintFace(painter, false); }

void GraphicalButton::PaintFace(QPainter& painter, bool focusMark) const
{
    const QRect r = rect();
    const QColor face = look_.Back ? ToQColor(*look_.Back) : palette().color(backgroundRole());
    const QColor text = look_.Fore ? ToQColor(*look_.Fore) : palette().color(foregroundRole());
    const bool down = isDown();
    DrawFace(painter, r, face, down);
    if (look_.Hatched)
        DrawHatch(painter, r.adjusted(2, 2, -2, -2), face);

    const Lines lines = SplitCaption(this->text());
    const int lineHeight = QFontMetrics(font()).height();
    const int shift = down ? 1 : 0;
    const int top = (r.height() - (lines.Two ? 2 : 1) * lineHeight) / 2 + shift;
    constexpr int flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine | Qt::TextShowMnemonic;
    painter.setFont(font());
    painter.setPen(text);
    if (look_.FirstLine)
        painter.drawText(QRect(shift, top, r.width(), lineHeight), flags, lines.First);
    if (lines.Two && look_.SecondLine)
        painter.drawText(QRect(shift, top + lineHeight, r.width(), lineHeight), flags, lines.Second);
    if (!mark_.isEmpty()) {
        painter.setFont(MarkFont(font()));
        painter.drawText(markAt_ + QPoint(shift, shift), mark_);
    }

    if (focusMark && hasFocus())
        DrawFocusRect(painter, r.adjusted(FocusInset, FocusInset, -FocusInset, -FocusInset), text);
}

bool GraphicalButton::SetLook(const ControlLook& look)
{
    if (look == look_)
        return true;
    const bool newMark = look.Mark != look_.Mark;
    look_ = look;
    if (newMark) {
        mark_ = ToQString(look_.Mark);
        if (!mark_.isEmpty())
            markAt_ = MarkOrigin();
    }
    update();
    return true;
}

QPoint GraphicalButton::MarkOrigin() const
{
    const QRect r = rect();
    const QFontMetrics metrics(font());
    const Lines lines = SplitCaption(text());
    const int lineHeight = metrics.height();
    const int top = (r.height() - (lines.Two ? 2 : 1) * lineHeight) / 2;
    // The ink of each caption line where PaintFace draws it, a pixel wider.
    QRegion taken;
    const auto take = [&](const QString& line, int lineTop) {
        if (line.isEmpty())
            return;
        const int left = (r.width() - metrics.horizontalAdvance(line)) / 2;
        taken +=
            metrics.tightBoundingRect(line).translated(left, lineTop + metrics.ascent()).adjusted(-1, -1, 1, 1);
    };
    take(lines.First, top);
    if (lines.Two)
        take(lines.Second, top + lineHeight);

    const QRect ink = QFontMetrics(MarkFont(font())).tightBoundingRect(mark_);
    const QRect inside = r.adjusted(MarkInset, MarkInset, -MarkInset, -MarkInset);
    const std::array<QPoint, 4> corners{
        inside.topLeft(), QPoint(inside.right() - ink.width() + 1, inside.top()),
        QPoint(inside.right() - ink.width() + 1, inside.bottom() - ink.height() + 1),
        QPoint(inside.left(), inside.bottom() - ink.height() + 1)};
    QPoint chosen = corners[2];
    for (const QPoint& corner : corners)
        if (!taken.intersects(QRect(corner, ink.size()))) {
            chosen = corner;
            break;
        }
    return chosen - ink.topLeft();
}

// Frame

Frame::Frame(const ControlLayout& layout, QWidget* parent)
    : QWidget(parent), Control(*this, layout), caption_(ToQString(layout.Caption))
{
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
}

Control* Frame::Make(const ControlLayout& layout, QWidget* parent)
{
    auto* frame = new Frame(layout, parent);
    // The caption's own role, which none of the labels it holds paints
    // with, so that a caption colour does not reach them.
    Apply(*frame, PaintOr(layout.ForeColour, QPalette::WindowText), BackOf(layout));
    return frame;
}

void Frame::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    PaintEdgeAndCaption(painter);
}

// The background too, which on the screen Qt fills before the paint event.
void Frame::PaintOnPage(QPainter& painter)
{
    painter.fillRect(rect(), palette().brush(backgroundRole()));
    painter.setFont(font());
    PaintEdgeAndCaption(painter);
}

void Frame::PaintEdgeAndCaption(QPainter& painter) const
{
    const int lineHeight = QFontMetrics(font()).height();
    const int top = lineHeight / 2;
    qDrawShadeRect(&painter, QRect(0, top, width(), height() - top), palette(), true);
    if (caption_.isEmpty())
        return;
    const QRect captionBox(FrameCaptionLeft, 0, CeilWidth(font(), caption_) + 2 * FrameCaptionPadding, lineHeight);
    painter.fillRect(captionBox, palette().color(backgroundRole()));
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(captionBox, Qt::AlignCenter | Qt::TextSingleLine, caption_);
}

// Swatch

Swatch::Swatch(const ControlLayout& layout, QWidget* parent) : QFrame(parent), Control(*this, layout)
{
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setAutoFillBackground(true);
}

Control* Swatch::Make(const ControlLayout& layout, QWidget* parent)
{
    auto* swatch = new Swatch(layout, parent);
    Apply(*swatch, {QPalette::WindowText}, BackOf(layout));
    return swatch;
}

void Swatch::PaintOnPage(QPainter& painter)
{
    painter.fillRect(rect(), palette().brush(backgroundRole()));
    PaintInside(painter);
    drawFrame(&painter);
}

bool Swatch::SetLook(const ControlLook& look)
{
    if (look != look_) {
        look_ = look;
        update();
    }
    return true;
}

void Swatch::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    PaintInside(painter);
    painter.end();
    QFrame::paintEvent(event);
}

// The look's back colour, under the edge too (whose lines, drawn a device
// pixel wide, leave part of it bare above a scale of 1), and its hatch and
// mark inside the edge.
void Swatch::PaintInside(QPainter& painter) const
{
    const QRect inside = contentsRect();
    QColor back = palette().color(backgroundRole());
    if (look_.Back) {
        back = ToQColor(*look_.Back);
        painter.fillRect(rect(), back);
    }
    if (look_.Hatched)
        DrawHatch(painter, inside, back);
    if (look_.Mark.empty())
        return;
    painter.setFont(MarkFont(font()));
    painter.setPen(look_.Fore ? ToQColor(*look_.Fore) : palette().color(QPalette::WindowText));
    painter.drawText(inside, Qt::AlignCenter | Qt::TextSingleLine, ToQString(look_.Mark));
}

// Line

Line::Line(const ControlLayout& layout, QWidget* parent) : QWidget(parent), Control(*this, layout)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAutoFillBackground(true);
}

Control* Line::Make(const ControlLayout& layout, QWidget* parent)
{
    auto* line = new Line(layout, parent);
    Apply(*line, {QPalette::WindowText}, PaintOr(layout.ForeColour, QPalette::Text));
    return line;
}

QRect Line::Place(const ControlLayout& layout)
{
    const QRect box = Control::Place(layout);
    const int width = std::max(layout.LineWidth, 1);
    return {box.left(), box.top() - width / 2, box.width(), width};
}

std::string_view Line::Fault(const ControlLayout& layout)
{
    return layout.Box.Height != 0 ? "lines are horizontal" : "";
}

void Line::PaintOnPage(QPainter& painter) { painter.fillRect(rect(), palette().brush(backgroundRole())); }

// Image

Image::Image(const ControlLayout& layout, QWidget* parent) : QLabel(parent), Control(*this, layout)
{
    if (layout.Picture)
        setPixmap(QPixmap(layout.Picture));
}

Control* Image::Make(const ControlLayout& layout, QWidget* parent) { return new Image(layout, parent); }

QRect Image::Place(const ControlLayout& layout)
{
    QRect box = Control::Place(layout);
    box.setSize(layout.Picture ? QImage(layout.Picture).size() : QSize(0, 0));
    return box;
}

void Image::PaintOnPage(QPainter& painter)
{
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    style()->drawItemPixmap(&painter, contentsRect(), static_cast<int>(alignment()), pixmap());
}

} // namespace karvelo::runtime::detail
