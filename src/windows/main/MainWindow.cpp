// SPDX-License-Identifier: MIT
#include "MainWindow.h"

#include <utility>

#include "AboutWindow.h"
#include "ArrowKeys.h"
#include "ChartFont.h"
#include "ChartOutput.h"
#include "ElementCatalog.h"
#include "ElementSearch.h"
#include "KeyboardWindow.h"
#include "PanelText.h"
#include "ProgramIcon.h"
#include "Selection.h"
#include "SpokenSummary.h"
#include "WindowHooks.h"

namespace karvelo::windows {

using runtime::ControlKind;
using runtime::ControlLayout;
using runtime::Event;

namespace {

// A command button of the main window.
struct CommandButton {
    std::string_view Name;
    std::string_view Caption;
    runtime::Rect Box;
    int TabIndex = 0;
};

constexpr CommandButton AboutButton{"Command119", "&About", {1950, 1320, 975, 495}, 130};
constexpr CommandButton ExitButton{"Command120", "&Exit", {3030, 1320, 975, 495}, 131};

ControlLayout LayoutOf(const CommandButton& button)
{
    return {.Kind = ControlKind::Button,
            .Name = std::string(button.Name),
            .Caption = std::string(button.Caption),
            .Box = button.Box,
            .Font = {.Points = 12},
            .TabIndex = button.TabIndex};
}

} // namespace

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
    layout.Controls.push_back(LayoutOf(AboutButton));
    layout.Controls.push_back(LayoutOf(ExitButton));
    for (auto* region : {&LegendAndHeadingRows, &PropertiesFrameRows})
        for (ControlLayout& row : region()) layout.Controls.push_back(std::move(row));
    return layout;
}

Chart::Chart(runtime::FormRuntime& forms) : forms_(forms)
{
    forms_.SetFontFace(resources::LayoutFontFace);
    forms_.AddWindow(MainWindowLayout());
    forms_.AddWindow(AboutWindowLayout());

    // Each slot is shown by the main window's label that SlotName names.
    panel_.SetObserver([this](display::PanelSlot slot, const std::string& text) {
        runtime::FormRuntime::SetCaption(*slotLabels_[static_cast<std::size_t>(slot)], text);
    });

    // The wire-up: window, source (empty: the window itself), event, handler.
    constexpr std::string_view main = MainWindowName;
    forms_.On(main, "", Event::Load, [this] { Loaded(); });
    forms_.On(main, "", Event::Activate, [this] { forms_.SetVisible(AboutWindowName, false); });
    for (int element = 1; element <= catalogue::ElementCount; ++element)
        forms_.On(main, ElementButton(element), Event::Click, [this, element] { Select(element); });
    forms_.On(main, AboutButton.Name, Event::Click, [this] { forms_.SetVisible(AboutWindowName, true); });
    forms_.On(main, ExitButton.Name, Event::Click, [this] { forms_.End(); });
    WireAboutWindow(forms_);
}

// The element found takes the focus and is selected as a click selects it,
// once per search: "unun" selects Ununnilium at its second letter and not
// again at the third and fourth. A text that finds nothing changes nothing.
void Chart::FindAndSelect(std::string_view typed)
{
    const std::optional<int> element = catalogue::FindElement(typed);
    const bool foundBefore = typed.size() > 1 && element == lastFound_;
    lastFound_ = element;
    if (element && !foundBefore)
        runtime::FocusAndClick(forms_.Control(MainWindowName, ElementButton(*element)));
}

// The captions as the frame shows them. Before any selection the clipboard
// keeps what it has.
void Chart::CopyPanel()
{
    const display::CaptionOf caption = [this](display::PanelSlot slot) {
        return forms_.Caption(MainWindowName, CaptionLabelOf(slot));
    };
    const std::string text = display::PanelPlainText(panel_, caption);
    if (!text.empty())
        runtime::SetClipboard(text, display::PanelHtml(panel_, caption));
}

void Chart::Loaded()
{
    for (display::PanelSlot slot : display::AllSlots())
        slotLabels_[static_cast<std::size_t>(slot)] = &forms_.Control(MainWindowName, display::SlotName(slot));
    panel_.ClearPanel();
    runtime::InstallHooks(forms_.Window(MainWindowName),
                          {
                              .Typed = [this](std::string_view typed) { FindAndSelect(typed); },
                              .Copy = [this] { CopyPanel(); },
                              .ToolTip =
                                  [](std::string_view control) {
                                      std::string tip = ElementToolTip(control);
                                      return tip.empty() ? SwatchToolTip(control) : tip;
                                  },
                              .Menu = MenuEntries(),
                              .MenuFont = {.Face = resources::LayoutFontFace, .Points = 9.75},
                          });

    std::vector<QWidget*> elementButtons;
    for (int element = 1; element <= catalogue::ElementCount; ++element)
        elementButtons.push_back(&forms_.Control(MainWindowName, ElementButton(element)));
    runtime::MoveFocusWithArrowKeys(std::move(elementButtons));

    // Kept, not asked: the facts are asked for only when an assistive
    // technology asks.
    std::vector<runtime::LabelRelation> labels = PropertiesFrameRelations();
    for (runtime::LabelRelation& legend : LegendRelations()) labels.push_back(std::move(legend));
    runtime::DescribeWindow(forms_.Window(MainWindowName),
                            {.Role = runtime::WindowRole::Frame,
                             .Facts = [this](std::string_view control) { return FactsOf(control); },
                             .Labels = std::move(labels)});
}

// The main window's menu, and the keys it shows.
std::vector<runtime::MenuEntry> Chart::MenuEntries()
{
    QWidget& window = forms_.Window(MainWindowName);
    return {
        {.Text = "Copy",
         .Keys = "Ctrl+C",
         .Run = [this] { CopyPanel(); },
         .Enabled = [this] { return shown_ != 0; }},
        {.Text = "Print\u2026", .Keys = "Ctrl+P", .Run = [this, &window] { PrintChart(window, shown_); }},
        {.Text = "Save Chart As\u2026", .Keys = "Ctrl+S", .Run = [this, &window] { SaveChartAs(window, shown_); }},
        {},
        {.Text = "Keyboard", .Keys = "F1", .Run = [&window] { ShowKeyboardWindow(window); }},
    };
}

void Chart::Select(int element)
{
    display::SelectElement(panel_, element);
    const int before = std::exchange(shown_, element);
    if (!runtime::AssistiveTechnologyListens())
        return;
    if (before != 0 && before != element)
        runtime::FactsChanged(forms_.Control(MainWindowName, ElementButton(before)));
    runtime::FactsChanged(forms_.Control(MainWindowName, ElementButton(element)));
    runtime::Announce(forms_.Window(MainWindowName), display::SpokenSummary(panel_));
}

runtime::AccessibleFacts Chart::FactsOf(std::string_view control) const
{
    if (const std::optional<int> element = ElementOfButton(control))
        return {.Name = ElementButtonName(*element),
                .Description = ElementButtonDescription(*element),
                .Selected = *element == shown_};
    if (auto facts = LegendFacts(control))
        return *facts;
    if (auto facts = PropertiesFrameFacts(control, panel_))
        return *facts;
    return {};
}

} // namespace karvelo::windows
