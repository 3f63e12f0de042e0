// SPDX-License-Identifier: MIT
#include "Accessibility.h"
#include "MenuEntries.h"

#include "AccessibleInterfaces.h"
#include "Controls.h"
#include "FormRuntime.h"
#include "FormWindow.h"
#include "Utf8.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>

#include <memory>
#include <vector>

namespace karvelo::runtime {

namespace {

using detail::Control;
using detail::ControlOf;
using Relations = QList<QPair<QAccessibleInterface*, QAccessible::Relation>>;

const WindowAccessibility* DescriptionOf(const QWidget* widget)
{
    const detail::FormWindow* window = detail::FormWindowOf(widget);
    return window ? window->Accessible.get() : nullptr;
}

// What the program says of a control, asked now.
AccessibleFacts FactsOf(const Control& control)
{
    const WindowAccessibility* description = DescriptionOf(&control.Widget());
    if (!description || !description->Facts)
        return {};
    return description->Facts(control.Layout().Name);
}

// Whether an assistive technology is shown the widget: any widget but a
// control that its kind or the program hides.
bool IsExposed(QWidget& widget)
{
    const Control* control = ControlOf(&widget);
    return control == nullptr || (control->IsExposed() && !FactsOf(*control).Hidden);
}

// A runtime window or control, and the controls in it as the children an
// assistive technology is shown, in the order they were built; otherwise as
// Qt describes a plain widget.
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
    std::vector<QWidget*> Children() const
    {
        std::vector<QWidget*> children;
        for (QWidget* child : widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!child->isWindow() && IsExposed(*child))
                children.push_back(child);
        return children;
    }
};

// A control of a runtime window, presented as its kind says, with what the
// program adds. Its control is looked up on the first question, not when Qt
// creates the interface, which happens while the widget is still being
// built.
class ControlFace : public RuntimeFace {
public:
    explicit ControlFace(QWidget* widget) : RuntimeFace(widget) {}

    QAccessible::Role role() const override
    {
        const Control* control = Shown();
        return control ? control->AccessibleRole() : QAccessibleWidget::role();
    }

    QString text(QAccessible::Text which) const override
    {
        const Control* control = Shown();
        if (!control)
            return QAccessibleWidget::text(which);
        switch (which) {
        case QAccessible::Name: {
            const AccessibleFacts facts = FactsOf(*control);
            return facts.Name.empty() ? control->AccessibleName() : ToQString(facts.Name);
        }
        case QAccessible::Description: return ToQString(FactsOf(*control).Description);
        case QAccessible::Accelerator: return control->AccessKey();
        default: return QAccessibleWidget::text(which);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        const Control* control = Shown();
        if (!control)
            return state;
        state.pressed = control->IsDown();
        if (FactsOf(*control).Selected) {
            state.selectable = true;
            state.selected = true;
        }
        return state;
    }

    Relations relations(QAccessible::Relation match) const override
    {
        Relations found = QAccessibleWidget::relations(match);
        const WindowAccessibility* description = DescriptionOf(widget());
        const Control* control = Shown();
        if (!description || !control)
            return found;
        const std::string& name = control->Layout().Name;
        auto add = [&](const std::string& other, QAccessible::Relation relation) {
            auto* related = widget()->window()->findChild<QWidget*>(ToQString(other));
            if (related && ControlOf(related) && IsExposed(*related))
                found.append({QAccessible::queryAccessibleInterface(related), relation});
        };
        for (const LabelRelation& pair : description->Labels) {
            if (match.testFlag(QAccessible::Label) && pair.Labelled == name)
                add(pair.Label, QAccessible::Label);
            if (match.testFlag(QAccessible::Labelled) && pair.Label == name)
                add(pair.Labelled, QAccessible::Labelled);
        }
        return found;
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (IsPressable())
            names.prepend(pressAction());
        return names;
    }
    void doAction(const QString& action) override
    {
        if (IsPressable() && action == pressAction())
            Shown()->Press();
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
    Control* Shown() const
    {
        if (!control_)
            control_ = ControlOf(widget());
        return control_;
    }
    bool IsPressable() const
    {
        const Control* control = Shown();
        return control != nullptr && control->Kind().RaisesClick;
    }

    mutable Control* control_ = nullptr;
};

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
    const detail::FormWindow* window = detail::FormWindowOf(widget);
    if (!window)
        return nullptr;
    if (window == widget)
        return new WindowFace(widget);
    return new ControlFace(widget);
}

} // namespace

void detail::InstallAccessibility()
{
    QAccessible::installFactory(RuntimeInterface);
    SayMenuKeys();
}

void DescribeWindow(QWidget& window, WindowAccessibility description)
{
    if (detail::FormWindow* form = detail::FormWindowOf(&window); form == &window)
        form->Accessible = std::make_shared<const WindowAccessibility>(std::move(description));
}

bool AssistiveTechnologyListens() { return QAccessible::isActive(); }

void Announce(QWidget& window, std::string_view text)
{
    if (!AssistiveTechnologyListens())
        return;
    // A dialog the runtime did not build says it through its owner.
    for (QWidget* speaker = &window; speaker != nullptr;
         speaker = speaker->parentWidget() ? speaker->parentWidget()->window() : nullptr)
        if (auto* face = dynamic_cast<WindowFace*>(QAccessible::queryAccessibleInterface(speaker))) {
            face->Announce(ToQString(text));
            return;
        }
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
