// SPDX-License-Identifier: MIT
#pragma once

// The main window's controls: the element buttons, named by one rule, and
// the fixed rows of every other region, joined into one table that the
// compiler checks: each role and each objectName stands once, no fixed row
// takes a name of the element buttons' rule, and every role the handlers
// look up is declared. Lookups by role go through this table.

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "ChartRoles.h"
#include "LegendAndHeadings.h"
#include "PropertiesFrame.h"

namespace karvelo::windows {

inline constexpr std::string_view MainWindowName = "Form1";

// Element button N is named "Command" followed by N.
inline constexpr std::string_view ElementButtonPrefix = "Command";

// The element whose button the name is by the rule above ("Command26": 26);
// none for any other name, "Command026" and "Command119" included.
constexpr std::optional<ElementNumber> ElementOfButtonName(std::string_view name)
{
    if (!name.starts_with(ElementButtonPrefix))
        return std::nullopt;
    const std::string_view digits = name.substr(ElementButtonPrefix.size());
    if (digits.empty() || digits.size() > 3 || digits.front() == '0')
        return std::nullopt;
    int number = 0;
    for (const char digit : digits) {
        if (digit < '0' || digit > '9')
            return std::nullopt;
        number = number * 10 + (digit - '0');
    }
    return ElementNumber::Of(number);
}

std::string ElementButtonName(ElementNumber element);

// The About and Exit buttons.
inline constexpr std::array CommandRows{
    Row{.Is = role::AboutCommand(),
        .Kind = runtime::ControlKind::Button,
        .Name = "Command119",
        .Caption = "&About",
        .Box = {1950, 1320, 975, 495},
        .Font = {.Points = 12},
        .TabIndex = 130},
    Row{.Is = role::ExitCommand(),
        .Kind = runtime::ControlKind::Button,
        .Name = "Command120",
        .Caption = "&Exit",
        .Box = {3030, 1320, 975, 495},
        .Font = {.Points = 12},
        .TabIndex = 131},
};

namespace detail {

template <std::size_t... Sizes> constexpr auto JoinRows(const std::array<Row, Sizes>&... regions)
{
    std::array<Row, (Sizes + ...)> all{};
    auto* next = all.begin();
    ((next = std::ranges::copy(regions, next).out), ...);
    return all;
}

} // namespace detail

// Every row but the element buttons, in the order they follow the buttons
// in the window: the commands, the legend and headings, the frame.
inline constexpr auto FixedRows = detail::JoinRows(CommandRows, legend::Rows, frame::Rows());

// Whether a row of the main window (an element button's, or a fixed row)
// has the role.
constexpr bool IsDeclared(Role role)
{
    if (role.Of == Part::ElementButton)
        return ElementNumber::Of(role.Which).has_value();
    return NameIn(FixedRows, role).has_value();
}

// A role that a row of the main window has. Written as a constant
// (ObjectNameOf(role::ColumnHeading(9))), a role no row has fails to
// compile; a role made at run time goes through Of(), which refuses it.
class DeclaredRole {
public:
    // NOLINTNEXTLINE(google-explicit-constructor): written as a plain role
    consteval DeclaredRole(Role role) : role_(role)
    {
        if (!IsDeclared(role))
            throw "no row of the main window has this role";
    }

    static constexpr std::optional<DeclaredRole> Of(Role role)
    {
        if (!IsDeclared(role))
            return std::nullopt;
        return DeclaredRole(Checked{}, role);
    }

    constexpr Role Is() const { return role_; }

private:
    struct Checked {};
    constexpr DeclaredRole(Checked /*unused*/, Role role) : role_(role) {}
    Role role_;
};

// The objectName of the control with the role.
std::string ObjectNameOf(DeclaredRole role);

// The role of the main window's control with that objectName.
std::optional<Role> RoleOf(std::string_view name);

namespace checks {

constexpr bool NoneNamedAsAnElementButton(std::span<const Row> rows)
{
    return std::ranges::none_of(rows, [](const Row& row) { return ElementOfButtonName(row.Name).has_value(); });
}

// The roles the handlers, tooltips and assistive technology look up: the
// commands, the frame's value and caption labels, the legend's swatches and
// captions.
constexpr bool DeclaresEveryLookedUpRole()
{
    const auto declared = [](Role role) { return NameIn(FixedRows, role).has_value(); };
    bool all = declared(role::AboutCommand()) && declared(role::ExitCommand());
    for (int slot = 0; slot < display::PanelSlotCount; ++slot)
        all = all && declared(role::Value(static_cast<display::PanelSlot>(slot)));
    for (int slot = 0; slot < display::ValueSlotCount; ++slot)
        all = all && declared(role::Caption(static_cast<display::PanelSlot>(slot)));
    all = all && declared(role::Caption(display::SubshellSlot(1)));
    for (const CategoryLook& look : CategoryLooks)
        all = all && declared(role::Swatch(look.Category)) && declared(role::LegendCaption(look.Category));
    return all;
}

// The frame holds its own rows and no other.
constexpr bool FrameHoldsItsRows()
{
    return std::ranges::all_of(FixedRows, [](const Row& row) {
        const bool inFrame =
            row.Is.Of == Part::SlotCaption || row.Is.Of == Part::SlotValue || row.Is.Of == Part::MarkerNote;
        return row.Parent == (inFrame ? frame::FrameName : std::string_view());
    });
}

} // namespace checks

static_assert(checks::EachRoleOnce(FixedRows), "a role is declared twice");
static_assert(checks::EachNameOnce(FixedRows), "an objectName is declared twice");
static_assert(checks::NoneNamedAsAnElementButton(FixedRows), "a fixed row takes an element button's name");
static_assert(checks::DeclaresEveryLookedUpRole(), "a role that is looked up is not declared");
static_assert(checks::FrameHoldsItsRows());
static_assert(display::HoldsEachValueSlotOnce(frame::ReadingOrder()), "the reading order lists a slot twice");

} // namespace karvelo::windows
