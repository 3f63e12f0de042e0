// SPDX-License-Identifier: MIT
#pragma once

// Layout rows with roles. Every control of a window is declared once, in a
// row that says what the control is for (its role: element button 26, the
// density value, the About command) beside its objectName, place, caption
// and font. Code finds controls by role, never by a name written a second
// time. The rows are constant data, so that the compiler checks that each
// role and each objectName of a window stands once.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "FormRuntime.h"

namespace karvelo::windows {

// The kinds of part the windows are made of; a role is a part and, where a
// window has several of that part, which one.
enum class Part : std::uint8_t {
    ElementButton,   // which: the atomic number
    AboutCommand,    //
    ExitCommand,     //
    Title,           //
    GroupWord,       // "GROUP" over the first column
    ColumnHeading,   // which: the column it stands over, 1 to 18
    GroupBar,        // which: Bar
    LegendSwatch,    // which: the PhaseCategory
    LegendCaption,   // which: the PhaseCategory
    FBlockLabel,     // which: FBlock
    SubgroupNote,    //
    PropertiesFrame, //
    SlotCaption,     // which: the PanelSlot it stands before
    SlotValue,       // which: the PanelSlot it shows
    MarkerNote,      // which: Marker
    // The About window's.
    AboutIcon, //
    AboutLine, // which: AboutText
    OkCommand, //
};

enum class Bar : std::uint8_t { Left, Right };
enum class FBlock : std::uint8_t { Lanthanides, Actinides };
enum class Marker : std::uint8_t { Estimate, IsotopeBrackets, Gas };
enum class AboutText : std::uint8_t { Name, Freeware, Credits, Contact };

struct Role {
    Part Of = Part::Title;
    int Which = 0;
    friend constexpr bool operator==(Role, Role) = default;
};

// One control of a window as its region declares it: the role, the
// objectName, and how it looks. Constant data; Layout() gives the
// runtime's row.
struct Row {
    Role Is{};
    runtime::ControlKind Kind = runtime::ControlKind::Label;
    std::string_view Name{};
    std::string_view Caption{};
    runtime::Rect Box{};
    runtime::FontSpec Font{};
    std::optional<runtime::Colour> BackColour{};
    std::optional<runtime::Colour> ForeColour{};
    bool AutoSize = true;
    runtime::Alignment Align = runtime::Alignment::Left;
    bool Opaque = false;
    runtime::LabelBorder Border = runtime::LabelBorder::None;
    int TabIndex = -1;
    std::string_view Parent{};
    int LineWidth = 1;

    // The runtime's row.
    runtime::ControlLayout Layout() const
    {
        return {.Kind = Kind,
                .Name = std::string(Name),
                .Caption = std::string(Caption),
                .Box = Box,
                .Font = Font,
                .BackColour = BackColour,
                .ForeColour = ForeColour,
                .AutoSize = AutoSize,
                .Align = Align,
                .Opaque = Opaque,
                .Border = Border,
                .TabIndex = TabIndex,
                .Parent = std::string(Parent),
                .LineWidth = LineWidth};
    }
};

namespace checks {

// Whether no two rows have the same value of what (a role, a name).
template <typename What> constexpr bool NoTwoAlike(std::span<const Row> rows, What what)
{
    for (std::size_t a = 0; a < rows.size(); ++a)
        for (std::size_t b = a + 1; b < rows.size(); ++b)
            if (rows[a].*what == rows[b].*what)
                return false;
    return true;
}

constexpr bool EachRoleOnce(std::span<const Row> rows) { return NoTwoAlike(rows, &Row::Is); }
constexpr bool EachNameOnce(std::span<const Row> rows) { return NoTwoAlike(rows, &Row::Name); }

} // namespace checks

// The objectName of the row with the role, if a row has it. Compared by
// value, not through pointers: GCC cannot evaluate a pointer's comparison
// with null at compile time in a build with the sanitizers.
constexpr std::optional<std::string_view> NameIn(std::span<const Row> rows, Role role)
{
    for (const Row& row : rows)
        if (row.Is == role)
            return row.Name;
    return std::nullopt;
}

// The objectName of the row with the role, for a role known when compiling:
// a role no row has fails to compile.
consteval std::string_view NameOf(std::span<const Row> rows, Role role)
{
    const std::optional<std::string_view> name = NameIn(rows, role);
    if (!name)
        throw "no row of the window has this role";
    return *name;
}

} // namespace karvelo::windows
