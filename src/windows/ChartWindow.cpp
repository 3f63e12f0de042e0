// SPDX-License-Identifier: MIT
#include "ChartWindow.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <limits>
#include <optional>

#include "Accessibility.h"
#include "ChartFont.h"
#include "FormRuntime.h"

namespace karvelo::windows {

namespace {

// A title bar with a close button only, as on the About window.
constexpr Qt::WindowFlags DialogFlags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                        Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
constexpr double FontPoints = 9.75;

bool OverlapsAny(const QRect& place, const std::vector<QRect>& areas)
{
    return std::any_of(areas.begin(), areas.end(), [&place](const QRect& area) { return place.intersects(area); });
}

// The window's lower right corner on the main window's, kept on the screen.
QPoint OverTheCorner(const QRect& main, const QSize& window, const QRect& screen)
{
    const int left = std::max(screen.left(), std::min(main.right() + 1, screen.right() + 1) - window.width());
    const int top = std::max(screen.top(), std::min(main.bottom() + 1, screen.bottom() + 1) - window.height());
    return {left, top};
}

} // namespace

QPoint PlaceWindow(const QRect& main, const QSize& window, const QRect& screen,
                   const std::vector<QRect>& keepClear)
{
    const int top =
        std::clamp(main.top(), screen.top(), std::max(screen.top(), screen.bottom() + 1 - window.height()));
    if (main.right() + window.width() <= screen.right())
        return {main.right() + 1, top};
    if (main.left() - window.width() >= screen.left())
        return {main.left() - window.width(), top};

    // The places where a side of the window meets a side of the screen or
    // of an area to keep clear, nearest the corner first.
    const QPoint corner = OverTheCorner(main, window, screen);
    std::vector<int> lefts{screen.left(), screen.right() + 1 - window.width(), corner.x()};
    std::vector<int> tops{screen.top(), screen.bottom() + 1 - window.height(), corner.y()};
    for (const QRect& area : keepClear) {
        lefts.push_back(area.right() + 1);
        lefts.push_back(area.left() - window.width());
        tops.push_back(area.bottom() + 1);
        tops.push_back(area.top() - window.height());
    }
    std::optional<QPoint> best;
    long long nearest = std::numeric_limits<long long>::max();
    for (const int left : lefts)
        for (const int place : tops) {
            const QRect rect(QPoint(left, place), window);
            if (!screen.contains(rect) || OverlapsAny(rect, keepClear))
                continue;
            const long long dx = left - corner.x();
            const long long dy = place - corner.y();
            if (dx * dx + dy * dy < nearest) {
                nearest = dx * dx + dy * dy;
                best = rect.topLeft();
            }
        }
    return best.value_or(corner);
}

ChartWindow::ChartWindow(const ChartLink& link, WindowId id, const char* objectName, const QString& title,
                         Qt::WindowFlags extraFlags)
    : QDialog(&link.Main(), DialogFlags | extraFlags), link_(link), id_(id)
{
    setObjectName(QString::fromLatin1(objectName));
    setWindowTitle(title);
    setFont(runtime::MakeFont({.Face = resources::LayoutFontFace, .Points = FontPoints}));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, link_.Main().palette().color(QPalette::Window));
    setPalette(colours);
    connect(this, &QDialog::finished, this, [this] { HandBack(); });
}

void ChartWindow::Present()
{
    if (QWidget* active = QApplication::activeWindow(); active != this && !isVisible())
        opener_ = active;
    if (!placed_) {
        QWidget& main = link_.Main();
        const QScreen* screen = main.screen();
        const QRect available = screen ? screen->availableGeometry() : main.frameGeometry();
        const QSize frameExtra = main.frameGeometry().size() - main.size();
        resize(OpeningSize(available, main.frameGeometry()).boundedTo(available.size() - frameExtra));
        move(PlaceWindow(main.frameGeometry(), size() + frameExtra, available, link_.KeepClear()));
        placed_ = true;
    }
    show();
    raise();
    activateWindow();
}

QAction* ChartWindow::AddCommand(Command command, std::function<void()> run)
{
    commands_.push_back(command);
    return windows::AddCommand(*this, command, link_.Context(), std::move(run));
}

bool ChartWindow::Runs(Command command) const
{
    return std::find(commands_.begin(), commands_.end(), command) != commands_.end();
}

QLabel* ChartWindow::BuddyLabel(const QString& text, QWidget& buddy, QWidget* parent)
{
    auto* label = new QLabel(text, parent ? parent : this);
    label->setObjectName(buddy.objectName() + QStringLiteral("Label"));
    label->setBuddy(&buddy);
    return label;
}

// Not a QDialogButtonBox: it sets a tab order of its own that keeps Tab
// going round its first buttons, never reaching Close.
QWidget* ChartWindow::ButtonRow(std::initializer_list<QPushButton*> buttons)
{
    auto* row = new QWidget(this);
    row->setObjectName(QStringLiteral("Buttons"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QPushButton* button : buttons) {
        button->setParent(row);
        layout->addWidget(button);
    }
    layout->addStretch(1);
    auto* close = new QPushButton(QStringLiteral("Close"), row);
    close->setObjectName(QStringLiteral("Close"));
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(close);
    QWidget* before = nullptr;
    for (QPushButton* button : buttons) {
        if (before)
            setTabOrder(before, button);
        before = button;
    }
    if (before)
        setTabOrder(before, close);
    return row;
}

QSize ChartWindow::OpeningSize(const QRect& /*screen*/, const QRect& /*main*/) { return sizeHint(); }

void ChartWindow::showEvent(QShowEvent* event)
{
    if (!prepared_) {
        prepared_ = true;
        // Return belongs to the control with the focus (the Temperature
        // field enters its text), never to a default button that would
        // close the window.
        for (QPushButton* button : findChildren<QPushButton*>()) {
            button->setAutoDefault(false);
            button->setDefault(false);
        }
        for (QComboBox* choice : findChildren<QComboBox*>())
            if (!choice->isEditable())
                SpeakChoice(*choice);
    }
    QDialog::showEvent(event);
}

// Qt closes a dialog's native window as the dialog closes, and makes a new
// one at the next showing; each one gone leaves behind a little that Qt
// keeps (a focus connection, and on the offscreen platform a backing-store
// entry). The window hides instead, as the About window does, and the
// signals of a closing dialog follow.
void ChartWindow::done(int result)
{
    setResult(result);
    hide();
    if (result == QDialog::Accepted) {
        emit accepted();
    } else if (result == QDialog::Rejected) {
        emit rejected();
    }
    emit finished(result);
}

// Refused, so that Qt keeps the native window; the window hides.
void ChartWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    if (isVisible())
        reject();
}

// A choice's label names it with its entry, "Colour by, Density", so that a
// screen reader says both as the choice takes the focus. A screen reader
// names a focused combo box by its label alone where it has one, and Qt
// 6.4 gives a combo box no selection interface to read the entry from.
// Orca 43 leaves a combo box's change of entry unsaid: an entry chosen with
// the keys while the list is closed is said once.
void ChartWindow::SpeakChoice(QComboBox& choice)
{
    std::vector<QLabel*> labels;
    for (QLabel* label : findChildren<QLabel*>())
        if (label->buddy() == &choice)
            labels.push_back(label);
    const auto name = [labels](const QString& entry) {
        for (QLabel* label : labels) label->setAccessibleName(label->text() + QStringLiteral(", ") + entry);
    };
    name(choice.currentText());
    connect(&choice, &QComboBox::currentTextChanged, this, [this, &choice, name](const QString& entry) {
        name(entry);
        if (choice.hasFocus() && !choice.view()->isVisible() && runtime::AssistiveTechnologyListens())
            runtime::Announce(*this, entry.toStdString());
    });
}

// Hidden by Escape, Close or the window system, the window gives activation
// back to the window it was opened from, or to the main window when that
// one is gone, unless another window took it meanwhile; a window manager
// would pick any.
void ChartWindow::HandBack()
{
    QWidget* active = QApplication::activeWindow();
    if (active != nullptr && active != this)
        return;
    QWidget* back = opener_ && opener_->isVisible() ? opener_.data() : &link_.Main();
    back->activateWindow();
}

} // namespace karvelo::windows
