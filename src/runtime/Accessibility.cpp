// SPDX-License-Identifier: MIT
#include "Accessibility.h"

#include "Controls.h"
#include "FormRuntime.h"
#include "Utf8.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeySequence>
#include <QLabel>
#include <QPointer>
#include <QWindow>

#include <memory>
#include <vector>

namespace karvelo::runtime {

using detail::ToQString;

namespace {

using Relations = QList<QPair<QAccessibleInterface*, QAccessible::Relation>>;

// "&About" → "About"; "&&" stands for one "&".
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

detail::FormWindow* FormWindowOf(const QWidget* widget)
{
    return widget ? dynamic_cast<detail::FormWindow*>(widget->window()) : nullptr;
}

const WindowAccessibility* DescriptionOf(const QWidget* widget)
{
    const detail::FormWindow* window = FormWindowOf(widget);
    return window ? window->Accessible.get() : nullptr;
}

class ControlFace;
ControlFace* FaceOf(QWidget* widget);

// A runtime window or control, and the controls that stand in it as the
// children an assistive technology is shown; otherwise as Qt describes a
// plain widget.
class RuntimeFace : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    int childCount() const override { return static_cast<int>(Children().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const auto children = Children();
        return index >= 0 && index < static_cast<int>(children.size())
                   ? QAccessible::queryAccessibleInterface(children[std::size_t(index)])
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const auto children = Children();
        for (std::size_t i = 0; i < children.size(); ++i)
            if (child && child->object() == children[i])
                return static_cast<int>(i);
        return -1;
    }

private:
    // The child controls an assistive technology is shown, in build order.
    std::vector<QWidget*> Children() const;
};

// A control of a runtime window. Its layout row is found by name on the
// first question, not when Qt creates the interface, which happens while the
// widget is still being built.
class ControlFace : public RuntimeFace {
public:
    explicit ControlFace(QWidget* widget) : RuntimeFace(widget) {}

    const ControlLayout* Row() const
    {
        if (!row_) {
            const detail::FormWindow* window = FormWindowOf(widget());
            if (!window || !window->Layout)
                return nullptr;
            const std::string name = widget()->objectName().toStdString();
            for (const ControlLayout& row : window->Layout->Controls)
                if (row.Name == name)
                    row_ = &row;
        }
        return row_;
    }

    AccessibleFacts Facts() const
    {
        const WindowAccessibility* description = DescriptionOf(widget());
        const ControlLayout* row = Row();
        if (!description || !description->Facts || !row)
            return {};
        return description->Facts(row->Name);
    }

    bool IsExposed() const
    {
        const ControlLayout* row = Row();
        if (!row)
            return true;
        if (row->Kind == ControlKind::Line)
            return false;
        if (const auto* label = qobject_cast<const QLabel*>(widget());
            row->Kind == ControlKind::Label && label != nullptr && label->text().isEmpty())
            return false;
        return !Facts().Hidden;
    }

    QAccessible::Role role() const override
    {
        const ControlLayout* row = Row();
        if (!row)
            return QAccessibleWidget::role();
        switch (row->Kind) {
        case ControlKind::Label: return QAccessible::StaticText;
        case ControlKind::Button:
        case ControlKind::GraphicalButton: return QAccessible::Button;
        case ControlKind::Frame: return QAccessible::Grouping;
        case ControlKind::Line: return QAccessible::Separator;
        case ControlKind::Swatch:
        case ControlKind::Image: return QAccessible::Graphic;
        }
        return QAccessibleWidget::role();
    }

    QString text(QAccessible::Text which) const override
    {
        const ControlLayout* row = Row();
        if (!row)
            return QAccessibleWidget::text(which);
        switch (which) {
        case QAccessible::Name: {
            const AccessibleFacts facts = Facts();
            if (!facts.Name.empty())
                return ToQString(facts.Name);
            if (const auto* label = qobject_cast<const QLabel*>(widget()))
                return label->text().trimmed();
            if (const auto* button = qobject_cast<const QAbstractButton*>(widget()))
                return WithoutAccessKey(button->text()).trimmed();
            return ToQString(row->Caption).trimmed();
        }
        case QAccessible::Description: return ToQString(Facts().Description);
        case QAccessible::Accelerator:
            if (const auto* button = qobject_cast<const QAbstractButton*>(widget()))
                return QKeySequence::mnemonic(button->text()).toString(QKeySequence::NativeText);
            return {};
        default: return QAccessibleWidget::text(which);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget()))
            state.pressed = button->isDown();
        if (Row() != nullptr && Facts().Selected) {
            state.selectable = true;
            state.selected = true;
        }
        return state;
    }

    Relations relations(QAccessible::Relation match) const override
    {
        Relations found = QAccessibleWidget::relations(match);
        const WindowAccessibility* description = DescriptionOf(widget());
        const ControlLayout* row = Row();
        if (!description || !row)
            return found;
        auto add = [&](const std::string& name, QAccessible::Relation relation) {
            auto* other = widget()->window()->findChild<QWidget*>(ToQString(name));
            if (ControlFace* face = FaceOf(other); face && face->IsExposed())
                found.append({face, relation});
        };
        for (const LabelRelation& pair : description->Labels) {
            if (match.testFlag(QAccessible::Label) && pair.Labelled == row->Name)
                add(pair.Label, QAccessible::Label);
            if (match.testFlag(QAccessible::Labelled) && pair.Label == row->Name)
                add(pair.Labelled, QAccessible::Labelled);
        }
        return found;
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (qobject_cast<const QAbstractButton*>(widget()))
            names.prepend(pressAction());
        return names;
    }
    void doAction(const QString& action) override
    {
        auto* button = qobject_cast<QAbstractButton*>(widget());
        if (button && action == pressAction())
            button->click();
        else
            QAccessibleWidget::doAction(action);
    }
    QStringList keyBindingsForAction(const QString& action) const override
    {
        if (action == pressAction())
            if (const QString key = text(QAccessible::Accelerator); !key.isEmpty())
                return {key};
        return QAccessibleWidget::keyBindingsForAction(action);
    }

private:
    mutable const ControlLayout* row_ = nullptr;
};

ControlFace* FaceOf(QWidget* widget)
{
    return widget ? dynamic_cast<ControlFace*>(QAccessible::queryAccessibleInterface(widget)) : nullptr;
}

std::vector<QWidget*> RuntimeFace::Children() const
{
    std::vector<QWidget*> children;
    for (QObject* object : widget()->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (!child || child->isWindow())
            continue;
        if (ControlFace* face = FaceOf(child); !face || face->IsExposed())
            children.push_back(child);
    }
    return children;
}

// The object through which a window has a screen reader say something: a
// notification that becomes showing with the text as its name. It has no
// widget and nothing on the screen.
class Announcement : public QAccessibleInterface {
public:
    explicit Announcement(QWidget* window) : window_(window) {}

    QString Text;
    bool Showing = false;

    bool isValid() const override { return !window_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return window_ ? window_->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override
    {
        return window_ ? QAccessible::queryAccessibleInterface(window_.data()) : nullptr;
    }
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
    QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
    QString text(QAccessible::Text which) const override { return which == QAccessible::Name ? Text : QString(); }
    void setText(QAccessible::Text /*which*/, const QString& /*text*/) override {}
    // A point at the window's corner, so that it is never what the mouse
    // points at.
    QRect rect() const override
    {
        return window_ ? QRect(window_->mapToGlobal(QPoint(0, 0)), QSize(0, 0)) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = !Showing;
        state.offscreen = !Showing;
        return state;
    }

private:
    QPointer<QWidget> window_;
};

void Send(QAccessibleInterface* face, QAccessible::Event type)
{
    QAccessibleEvent event(face, type);
    QAccessible::updateAccessibility(&event);
}

// A runtime window: the role the program gives it, its exposed controls and,
// once something has been announced, its notification as the last child.
class WindowFace : public RuntimeFace {
public:
    explicit WindowFace(QWidget* window) : RuntimeFace(window) {}

    QAccessible::Role role() const override
    {
        const WindowAccessibility* description = DescriptionOf(widget());
        if (!description)
            return RuntimeFace::role();
        return description->Role == WindowRole::Dialog ? QAccessible::Dialog : QAccessible::Window;
    }

    int childCount() const override { return RuntimeFace::childCount() + (announcement_ ? 1 : 0); }
    QAccessibleInterface* child(int index) const override
    {
        if (announcement_ && index == RuntimeFace::childCount())
            return announcement_;
        return RuntimeFace::child(index);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (announcement_ && child == announcement_)
            return RuntimeFace::childCount();
        return RuntimeFace::indexOfChild(child);
    }

    void Announce(const QString& text)
    {
        const bool first = announcement_ == nullptr;
        if (first) {
            announcement_ = new Announcement(widget());
            QAccessible::registerAccessibleInterface(announcement_);
        }
        if (announcement_->Showing) {
            announcement_->Showing = false;
            Send(announcement_, QAccessible::ObjectHide);
        }
        announcement_->Text = text;
        announcement_->Showing = true;
        if (first)
            Send(announcement_, QAccessible::ObjectCreated);
        Send(announcement_, QAccessible::NameChanged);
        Send(announcement_, QAccessible::ObjectShow);
    }

private:
    // Owned by Qt's interface cache once registered.
    Announcement* announcement_ = nullptr;
};

// Called by Qt for every object it needs an interface for, also while
// widgets are being built: it creates the interface and computes nothing.
QAccessibleInterface* RuntimeInterface(const QString& /*className*/, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (dynamic_cast<detail::FormWindow*>(widget))
        return new WindowFace(widget);
    if (FormWindowOf(widget))
        return new ControlFace(widget);
    return nullptr;
}

} // namespace

void InstallAccessibility() { QAccessible::installFactory(RuntimeInterface); }

void DescribeWindow(QWidget& window, WindowAccessibility description)
{
    if (auto* form = dynamic_cast<detail::FormWindow*>(&window))
        form->Accessible = std::make_shared<const WindowAccessibility>(std::move(description));
}

bool AssistiveTechnologyListens() { return QAccessible::isActive(); }

void Announce(QWidget& window, std::string_view text)
{
    if (!AssistiveTechnologyListens())
        return;
    if (auto* face = dynamic_cast<WindowFace*>(QAccessible::queryAccessibleInterface(&window)))
        face->Announce(ToQString(text));
}

void FactsChanged(QWidget& control)
{
    if (!AssistiveTechnologyListens())
        return;
    QAccessible::State changed;
    changed.selected = true;
    QAccessibleStateChangeEvent state(&control, changed);
    QAccessible::updateAccessibility(&state);
    QAccessibleEvent name(&control, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&name);
}

} // namespace karvelo::runtime
