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

#include <QKeySequence>

#include "Accessibility.h"
#include "ChartRoles.h"
#include "ChartView.h"
#include "ColourScheme.h"
#include "FormRuntime.h"
#include "KeyList.h"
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

// The keys of a command of the main window's menu, the first as the key
// list writes it ("Ctrl+P"): the platform's, where it has keys for the
// command; none for MenuCommand::None.
QList<QKeySequence> KeysOfCommand(display::MenuCommand command);

class ViewWindow;
class DataWindow;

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
    // the keys, tooltips and what assistive technology is told set up.
    void Loaded();
    void FindAndSelect(std::string_view typed);
    void CopyPanel();
    std::vector<runtime::MenuEntry> MenuEntries();
    // Fills the panel with the element, and has a listening screen reader
    // say what it shows (unless told not to: a row of the Data window is
    // read from the table itself).
    void Select(ElementNumber element, bool announce = true);
    runtime::AccessibleFacts FactsOf(std::string_view control) const;
    std::string ToolTipOf(std::string_view control) const;
    // Opens the View window, building it the first time.
    void OpenViewWindow();
    // Shows every element button and the legend as the view has them.
    void ShowView(const display::ChartView& view);
    void ShowLegend(const display::ChartView& view);
    // Opens the Data window, building it the first time.
    void OpenDataWindow();

    runtime::FormRuntime& forms_;
    display::PropertyPanel panel_;
    // The element the panel shows, 0 before the first selection.
    int shown_ = 0;
    // The labels that show the panel's slots, by slot, looked up once when
    // the main window is built.
    std::array<QWidget*, display::PanelSlotCount> slotLabels_{};
    // The element buttons by atomic number less one, looked up once too.
    std::vector<QWidget*> elementButtons_;
    // What the search text found at its previous key.
    std::optional<int> lastFound_;
    // How the chart is shown, and the window that chooses it (none until
    // first opened).
    display::ChartView view_;
    // What the legend shows (none: as laid out, never changed).
    std::optional<Legend> legend_;
    std::unique_ptr<ViewWindow> viewWindow_;
    // The table of every element (none until first opened).
    std::unique_ptr<DataWindow> dataWindow_;
};

} // namespace karvelo::windows
