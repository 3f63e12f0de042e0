// SPDX-License-Identifier: MIT
#pragma once

// What the runtime's windows tell assistive technology (screen readers over
// AT-SPI), given through Qt's accessibility interfaces. An interface factory
// answers for every window and control the runtime builds, in place of Qt's
// own interfaces, which Qt creates as widgets are built whether anyone
// listens or not. The interfaces look up their control's layout and ask the
// program for its words only when an assistive technology asks, so start-up
// computes none of them and keeps no more than what DescribeWindow is given.
//
// Without a word from the program a control is presented by its kind (a
// label as static text, a button as a push button with its press action, a
// frame as a grouping, a swatch or an image as a graphic) and named by its
// caption without padding blanks and "&" marks. Lines and empty labels are
// not exposed at all.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QWidget;

namespace karvelo::runtime {

// The role of a whole window: an application frame or a dialog, whose texts
// a screen reader reads when it opens.
enum class WindowRole { Frame, Dialog };

// What the program says of one control. Empty texts and false flags keep
// what the runtime derives.
struct AccessibleFacts {
    std::string Name{};
    std::string Description{};
    // The one the window shows at the moment, a state without visible mark.
    bool Selected = false;
    // Not exposed, e.g. one part of a row that another control names whole.
    bool Hidden = false;
};

// Asked with a control's layout name, each time an assistive technology
// asks about that control.
using AccessibleFactsOf = std::function<AccessibleFacts(std::string_view control)>;

// Caption Label names control Labelled (label-for and labelled-by).
struct LabelRelation {
    std::string Label;
    std::string Labelled;
};

struct WindowAccessibility {
    WindowRole Role = WindowRole::Frame;
    AccessibleFactsOf Facts{};
    std::vector<LabelRelation> Labels{};
};

// Gives a built window of the runtime its role, facts and label relations,
// replacing what it had. Costs no more than keeping them.
void DescribeWindow(QWidget& window, WindowAccessibility description);

// True while an assistive technology listens.
bool AssistiveTechnologyListens();

// Has a listening screen reader say text: the window's notification object
// takes it as its name and becomes showing, which screen readers read out in
// full; a dialog the runtime did not build says it through the runtime
// window that owns it. Does nothing when none listens.
void Announce(QWidget& window, std::string_view text);

// Tells a listening assistive technology that the control's facts (its
// name, its selected state) have changed.
void FactsChanged(QWidget& control);

} // namespace karvelo::runtime
