// SPDX-License-Identifier: MIT
#pragma once

// The chart: the main window's layout, its handlers and their wire-up.
//
// Chart owns the property panel and shows it through the labels of the
// Properties frame; every other piece of state (windows, visibility) lives
// in the form runtime.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QObject>
#include <QPointer>

#include "Accessibility.h"
#include "ChartRoles.h"
#include "ChartView.h"
#include "ChartWindow.h"
#include "ColourScheme.h"
#include "Commands.h"
#include "FormRuntime.h"
#include "MainLayout.h"
#include "PhaseCategory.h"
#include "PropertyPanel.h"
#include "WindowHooks.h"

class QWidget;

namespace karvelo::windows {

// The main window's pale yellow, 0x00BBGGRR.
inline constexpr runtime::Colour ChartBackColour = 0x00C0FFFF;

// The element buttons' rows, generated from the chart's cells; the main
// window's layout joins them and the fixed rows of MainLayout.h.
std::vector<runtime::ControlLayout> ElementGridRows();
runtime::WindowLayout MainWindowLayout();

// What hovering shows, worked out only when asked: an element button's name
// and state in words ("Iron \u2014 solid"), a legend swatch's meaning in the
// view ("Colour of solid elements").
std::string ElementToolTip(ElementNumber element);
std::string SwatchToolTip(const display::ChartView& view, PhaseCategory place);

// What assistive technology is told of each region's controls, beyond their
// captions: the facts of one control (none for a role the region does not
// have) and the caption labels that name other controls.
// "Iron, Fe, 26", "Element 111", "Element 114, Uuq" (the description, the
// state and the place in words, is ElementDescriptionIn's).
std::string ElementAccessibleName(ElementNumber element);
std::optional<runtime::AccessibleFacts> LegendFacts(Role role, const display::ChartView& view);
std::vector<runtime::LabelRelation> LegendRelations();
std::optional<runtime::AccessibleFacts> PropertiesFrameFacts(Role role, const display::PropertyPanel& panel);
std::vector<runtime::LabelRelation> PropertiesFrameRelations();

class ViewWindow;
class DataWindow;
class FormulaWindow;
class KeyboardWindow;

class Chart {
public:
    // Declares both windows to the runtime and wires every handler.
    explicit Chart(runtime::FormRuntime& forms);
    ~Chart();
    Chart(const Chart&) = delete;
    Chart& operator=(const Chart&) = delete;
    Chart(Chart&&) = delete;
    Chart& operator=(Chart&&) = delete;

    const display::PropertyPanel& Panel() const { return panel_; }

private:
    // The main window's control with the role (building the window if need
    // be).
    QWidget& Control(Role role);
    // The main window's Load: the slot labels looked up, the panel cleared,
    // the commands, keys, tooltips and what assistive technology is told
    // set up.
    void Loaded();
    void FindAndSelect(std::string_view typed);
    void CopyPanel();
    // Fills the panel with the element, and has a listening screen reader
    // say what it shows (unless told not to: a row of the Data window is
    // read from the table itself).
    void Select(ElementNumber element, bool announce = true);
    runtime::AccessibleFacts FactsOf(std::string_view control) const;
    std::string ToolTipOf(std::string_view control) const;

    // What the chart's windows share of it, made once the main window is.
    const ChartLink& Link();
    // Runs a command of the chart in the window (the main window, or one
    // it added that leaves the command to the chart).
    void Run(Command command, QWidget& window);
    // Gives the chart window an action for each command that works there
    // and that the window does not run itself.
    void AddCommands(ChartWindow& window);
    // The main window's areas that the chart's windows keep clear of when
    // they open: the element grid and the Properties frame's values.
    std::vector<QRect> KeepClear();

    // Each opens its window, building it the first time.
    void OpenViewWindow();
    void OpenDataWindow();
    void OpenFormulaWindow();
    void OpenKeyboardWindow(WindowId at);
    // Shows every element button and the legend as the view has them, and
    // passes the View window's temperature on to the Data window.
    void ShowView(const display::ChartView& view);
    // The temperature the View window has chosen, shown or hidden (hidden,
    // it gives back the chart as laid out but keeps its choice); 298 K
    // before it is first opened.
    double ChosenKelvin() const;
    void ShowLegend(const display::ChartView& view);
    // Marks the elements on the chart over whatever view it shows: theirs
    // keep their faces, the others' are dimmed; none: no marks.
    void Mark(std::optional<std::vector<ElementNumber>> elements);
    // Shows every element button as the view and the marks have it.
    void ShowButtons();

    runtime::FormRuntime& forms_;
    // What the chart's windows call into the chart through: gone with the
    // chart, so that nothing calls a chart that is gone.
    QObject context_;
    display::PropertyPanel panel_;
    // The element the panel shows.
    std::optional<ElementNumber> shown_;
    // The labels that show the panel's slots, by slot, looked up once when
    // the main window is built.
    std::array<QWidget*, display::PanelSlotCount> slotLabels_{};
    // The element buttons by atomic number less one, looked up once too.
    std::vector<QWidget*> elementButtons_;
    // What the search text found at its previous key.
    std::optional<ElementNumber> lastFound_;
    // The main window's menu: its commands' actions, a null one for the
    // line between them.
    std::vector<QAction*> menu_;
    QAction* copy_ = nullptr;
    std::optional<ChartLink> link_;
    // How the chart is shown.
    display::ChartView view_;
    // The elements the Formula window marks, by atomic number less one;
    // none: no marks.
    std::optional<std::vector<bool>> marked_;
    // What the legend shows (none: as laid out, never changed).
    std::optional<Legend> legend_;
    // The chart's windows, children of the main window, which owns them;
    // none until first opened.
    QPointer<ViewWindow> viewWindow_;
    QPointer<DataWindow> dataWindow_;
    QPointer<FormulaWindow> formulaWindow_;
    QPointer<KeyboardWindow> keyboardWindow_;
};

} // namespace karvelo::windows
