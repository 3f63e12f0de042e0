// SPDX-License-Identifier: MIT
#include "MainWindow.h"

#include <utility>

#include <QAction>
#include <QApplication>
#include <QWidget>

#include "AboutWindow.h"
#include "ArrowKeys.h"
#include "ChartFont.h"
#include "ChartLook.h"
#include "ChartOutput.h"
#include "DataWindow.h"
#include "ElementCatalog.h"
#include "ElementSearch.h"
#include "FormulaWindow.h"
#include "KeyboardWindow.h"
#include "Output.h"
#include "PanelText.h"
#include "ProgramIcon.h"
#include "Selection.h"
#include "SpokenSummary.h"
#include "ViewWindow.h"
#include "WindowHooks.h"

namespace karvelo::windows {

using runtime::Event;

std::string ObjectNameOf(DeclaredRole role)
{
    if (role.Is().Of == Part::ElementButton)
        return ElementButtonName(*ElementNumber::Of(role.Is().Which));
    return std::string(*NameIn(FixedRows, role.Is()));
}

std::optional<Role> RoleOf(std::string_view name)
{
    if (const std::optional<ElementNumber> element = ElementOfButtonName(name))
        return role::Element(*element);
    for (const Row& row : FixedRows)
        if (row.Name == name)
            return row.Is;
    return std::nullopt;
}

runtime::WindowLayout MainWindowLayout()
{
    runtime::WindowLayout layout{
        .Name = std::string(MainWindowName),
        .Caption = "Karvelo V.1.0.1",
        .ClientWidth = 13020,
        .ClientHeight = 10500,
        .BackColour = ChartBackColour,
        .Border = runtime::WindowBorder::Sizable,
        .MaxButton = false,
        .Icon = resources::ProgramIconXpm(),
        .Controls = ElementGridRows(),
    };
    layout.Controls.reserve(layout.Controls.size() + FixedRows.size());
    for (const Row& row : FixedRows) layout.Controls.push_back(row.Layout());
    return layout;
}

Chart::Chart(runtime::FormRuntime& forms) : forms_(forms)
{
    forms_.SetFontFace(resources::LayoutFontFace);
    forms_.AddWindow(MainWindowLayout());
    forms_.AddWindow(AboutWindowLayout());

    // Each slot is shown by the main window's label whose role is its value.
    panel_.SetObserver([this](display::PanelSlot slot, const std::string& text) {
        runtime::FormRuntime::SetCaption(*slotLabels_[static_cast<std::size_t>(slot)], text);
    });

    // The wire-up: window, source (empty: the window itself), event, handler.
    constexpr std::string_view main = MainWindowName;
    forms_.On(main, "", Event::Load, [this] { Loaded(); });
    forms_.On(main, "", Event::Activate, [this] { forms_.SetVisible(AboutWindowName, false); });
    for (const ElementNumber element : AllElements())
        forms_.On(main, ElementButtonName(element), Event::Click, [this, element] { Select(element); });
    forms_.On(main, NameOf(FixedRows, role::AboutCommand()), Event::Click,
              [this] { forms_.SetVisible(AboutWindowName, true); });
    forms_.On(main, NameOf(FixedRows, role::ExitCommand()), Event::Click, [this] { forms_.End(); });
    WireAboutWindow(forms_);
}

Chart::~Chart() = default;

QWidget& Chart::Control(Role role)
{
    const std::optional<DeclaredRole> declared = DeclaredRole::Of(role);
    if (!declared)
        throw runtime::RuntimeError("no control of the main window has this role");
    return forms_.Control(MainWindowName, ObjectNameOf(*declared));
}

// The element found takes the focus and is selected as a click selects it,
// once per search: "unun" selects Ununnilium at its second letter and not
// again at the third and fourth. A text that finds nothing changes nothing.
void Chart::FindAndSelect(std::string_view typed)
{
    const std::optional<ElementNumber> found = catalogue::FindElement(typed);
    const bool foundBefore = typed.size() > 1 && found == lastFound_;
    lastFound_ = found;
    if (found && !foundBefore)
        runtime::FocusAndClick(Control(role::Element(*found)));
}

// The rows as the frame shows them, in its reading order. Before any
// selection the clipboard keeps what it has.
void Chart::CopyPanel()
{
    std::vector<display::CaptionedRow> rows;
    const auto captionOf = [this](display::PanelSlot slot) {
        return forms_.Caption(MainWindowName, ObjectNameOf(*DeclaredRole::Of(role::Caption(slot))));
    };
    for (const display::PanelSlot slot : frame::ReadingOrder()) rows.push_back({captionOf(slot), slot});
    rows.push_back({captionOf(display::SubshellSlot(1)), display::SubshellSlot(1)});
    const std::string text = display::PanelPlainText(panel_, rows);
    if (shown_ && !text.empty())
        CopyElement(forms_.Window(MainWindowName), *shown_, text, display::PanelHtml(panel_, rows));
}

void Chart::Loaded()
{
    // The main window's commands, in its menu in the table's order, the
    // windows' after a line.
    QWidget& window = forms_.Window(MainWindowName);
    bool opensWindow = false;
    for (const Command command : CommandsIn(WindowId::Main)) {
        if (RowOf(command).OpensWindow && !std::exchange(opensWindow, true))
            menu_.push_back(nullptr);
        menu_.push_back(AddCommand(window, command, context_, [this, command, &window] { Run(command, window); }));
    }
    copy_ = menu_.front();
    copy_->setEnabled(false);
    for (display::PanelSlot slot : display::AllSlots())
        slotLabels_[static_cast<std::size_t>(slot)] = &Control(role::Value(slot));
    panel_.ClearPanel();
    runtime::InstallHooks(forms_.Window(MainWindowName),
                          {
                              .Typed = [this](std::string_view typed) { FindAndSelect(typed); },
                              .ToolTip = [this](std::string_view control) { return ToolTipOf(control); },
                              .Menu = menu_,
                              .MenuFont = {.Face = resources::LayoutFontFace, .Points = 9.75},
                          });

    for (const ElementNumber element : AllElements()) elementButtons_.push_back(&Control(role::Element(element)));
    runtime::MoveFocusWithArrowKeys(elementButtons_);

    // Kept, not asked: the facts are asked for only when an assistive
    // technology asks.
    std::vector<runtime::LabelRelation> labels = PropertiesFrameRelations();
    for (runtime::LabelRelation& legend : LegendRelations()) labels.push_back(std::move(legend));
    runtime::DescribeWindow(forms_.Window(MainWindowName),
                            {.Role = runtime::WindowRole::Frame,
                             .Facts = [this](std::string_view control) { return FactsOf(control); },
                             .Labels = std::move(labels)});
}

void Chart::Select(ElementNumber element, bool announce)
{
    display::SelectElement(panel_, element.Value());
    const std::optional<ElementNumber> before = std::exchange(shown_, element);
    copy_->setEnabled(true);
    if (viewWindow_)
        viewWindow_->SetSelected(shown_);
    if (dataWindow_)
        dataWindow_->SetSelected(shown_);
    if (!runtime::AssistiveTechnologyListens())
        return;
    if (before && before != element)
        runtime::FactsChanged(Control(role::Element(*before)));
    runtime::FactsChanged(Control(role::Element(element)));
    if (announce)
        runtime::Announce(forms_.Window(MainWindowName), display::SpokenSummary(panel_));
}

runtime::AccessibleFacts Chart::FactsOf(std::string_view control) const
{
    const std::optional<Role> role = RoleOf(control);
    if (!role)
        return {};
    if (role->Of == Part::ElementButton) {
        const ElementNumber element = *ElementNumber::Of(role->Which);
        std::string description = ElementDescriptionIn(view_, element);
        if (marked_ && (*marked_)[element.Index()])
            description += ", in the formula";
        return {.Name = ElementAccessibleName(element),
                .Description = std::move(description),
                .Selected = element == shown_};
    }
    if (auto facts = LegendFacts(*role, view_))
        return *facts;
    if (auto facts = PropertiesFrameFacts(*role, panel_))
        return *facts;
    return {};
}

const ChartLink& Chart::Link()
{
    if (!link_)
        link_.emplace(context_, forms_.Window(MainWindowName), [this] { return KeepClear(); });
    return *link_;
}

std::vector<QRect> Chart::KeepClear()
{
    QWidget& main = forms_.Window(MainWindowName);
    QRect grid;
    for (const QWidget* button : elementButtons_) grid |= button->geometry();
    QRect values;
    for (const display::PanelSlot slot : display::AllSlots()) {
        const QWidget* label = slotLabels_[static_cast<std::size_t>(slot)];
        values |= QRect(label->mapTo(&main, QPoint(0, 0)), label->size());
    }
    return {QRect(main.mapToGlobal(grid.topLeft()), grid.size()),
            QRect(main.mapToGlobal(values.topLeft()), values.size())};
}

void Chart::Run(Command command, QWidget& window)
{
    QWidget& main = forms_.Window(MainWindowName);
    switch (command) {
    case Command::Copy: CopyPanel(); return;
    case Command::Print: PrintChart(main, window, view_, shown_); return;
    case Command::SaveChartAs: SaveChartAs(main, window, view_, shown_); return;
    case Command::ShowView: OpenViewWindow(); return;
    case Command::ShowData: OpenDataWindow(); return;
    case Command::ShowFormula: OpenFormulaWindow(); return;
    case Command::ShowKeys: {
        const auto* chartWindow = dynamic_cast<const ChartWindow*>(&window);
        OpenKeyboardWindow(chartWindow ? chartWindow->Id() : WindowId::Main);
        return;
    }
    case Command::SaveRows:
    case Command::PrintSheet:
    case Command::SavePlot: break;
    }
}

void Chart::AddCommands(ChartWindow& window)
{
    for (const Command command : CommandsIn(window.Id()))
        if (!window.Runs(command))
            window.AddCommand(command, [this, command, &window] { Run(command, window); });
}

void Chart::OpenViewWindow()
{
    if (!viewWindow_) {
        viewWindow_ = new ViewWindow(Link(), [this](const display::ChartView& view) { ShowView(view); });
        viewWindow_->SetSelected(shown_);
        AddCommands(*viewWindow_);
    }
    viewWindow_->OpenAndTell();
}

void Chart::OpenDataWindow()
{
    if (!dataWindow_) {
        dataWindow_ = new DataWindow(Link(), [this](ElementNumber element) { Select(element, false); });
        dataWindow_->SetSelected(shown_);
        dataWindow_->SetStateKelvin(ChosenKelvin());
        AddCommands(*dataWindow_);
    }
    dataWindow_->Present();
}

void Chart::OpenFormulaWindow()
{
    if (!formulaWindow_) {
        formulaWindow_ = new FormulaWindow(
            Link(), [this](std::optional<std::vector<ElementNumber>> elements) { Mark(std::move(elements)); },
            [this](ElementNumber element) { Select(element, false); });
        AddCommands(*formulaWindow_);
    }
    formulaWindow_->OpenAndTell();
}

void Chart::OpenKeyboardWindow(WindowId at)
{
    if (!keyboardWindow_) {
        keyboardWindow_ = new KeyboardWindow(Link());
        AddCommands(*keyboardWindow_);
    }
    keyboardWindow_->OpenAt(at);
}

// Asked by the control's objectName: an element button's tooltip, or a
// legend swatch's.
std::string Chart::ToolTipOf(std::string_view control) const
{
    const std::optional<Role> role = RoleOf(control);
    if (!role)
        return {};
    switch (role->Of) {
    case Part::ElementButton: return ElementToolTip(*ElementNumber::Of(role->Which));
    case Part::LegendSwatch: return SwatchToolTip(view_, static_cast<PhaseCategory>(role->Which));
    default: return {};
    }
}

void Chart::ShowView(const display::ChartView& view)
{
    view_ = view;
    ShowButtons();
    ShowLegend(view);
    if (dataWindow_)
        dataWindow_->SetStateKelvin(ChosenKelvin());
}

void Chart::Mark(std::optional<std::vector<ElementNumber>> elements)
{
    std::optional<std::vector<bool>> marked;
    if (elements) {
        marked.emplace(elementButtons_.size(), false);
        for (const ElementNumber element : *elements) (*marked)[element.Index()] = true;
    }
    if (marked == marked_)
        return;
    marked_ = std::move(marked);
    ShowButtons();
    if (runtime::AssistiveTechnologyListens())
        for (QWidget* button : elementButtons_) runtime::FactsChanged(*button);
}

void Chart::ShowButtons()
{
    for (const ElementNumber element : AllElements()) {
        const bool dimmed = marked_ && !(*marked_)[element.Index()];
        runtime::FormRuntime::SetLook(*elementButtons_[element.Index()],
                                      dimmed ? DimmedLook(view_, element) : ElementLook(view_, element));
    }
}

double Chart::ChosenKelvin() const { return viewWindow_ ? viewWindow_->Chosen().Kelvin : display::StartKelvin; }

void Chart::ShowLegend(const display::ChartView& view)
{
    Legend legend = SchemeOf(view.Colours).LegendOf(view);
    if (legend == legend_)
        return;
    for (const CategoryLook& place : CategoryLooks) {
        const LegendEntry& entry = legend.at(static_cast<std::size_t>(place.Category));
        QWidget& swatch = Control(role::Swatch(place.Category));
        QWidget& caption = Control(role::LegendCaption(place.Category));
        runtime::FormRuntime::SetLook(swatch, entry.Look);
        if (entry.Caption)
            runtime::FormRuntime::SetCaption(caption, *entry.Caption);
        else
            runtime::FormRuntime::RestoreCaption(caption);
        swatch.setVisible(entry.Shown);
        caption.setVisible(entry.Shown);
        if (runtime::AssistiveTechnologyListens())
            runtime::FactsChanged(swatch);
    }
    legend_ = std::move(legend);
}

} // namespace karvelo::windows
