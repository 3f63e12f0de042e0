// SPDX-License-Identifier: MIT
#include "AboutWindow.h"

#include <array>

#include "Accessibility.h"
#include "ProgramIcon.h"
#include "WindowHooks.h"
#include "ChartRoles.h"
#include "WindowRows.h"

namespace karvelo::windows {

using runtime::ControlKind;
using runtime::FontSpec;

namespace {

constexpr FontSpec AboutFont{.Points = 11.25};

constexpr Row TextLine(AboutText line, std::string_view name, std::string_view caption, runtime::Rect box)
{
    return {.Is = role::AboutLine(line), .Name = name, .Caption = caption, .Box = box, .Font = AboutFont};
}

constexpr Role Icon = role::AboutIcon();
constexpr Role Ok = role::OkCommand();

// The picture is the program icon's XPM, which the runtime's row takes
// apart from the constant rows.
// clang-format off
constexpr std::array Rows{
    Row{.Is = Icon, .Kind = ControlKind::Image, .Name = "Image1", .Box = {120, 120, 480, 480}},
    TextLine(AboutText::Name, "Label1", "Karvelo.", {705, 105, 3270, 300}),
    TextLine(AboutText::Freeware, "Label5", "This is a freeware.", {705, 465, 1920, 300}),
    TextLine(AboutText::Credits, "Label2", "Developed by : the Karvelo developers.", {735, 780, 3585, 300}),
    TextLine(AboutText::Contact, "Label4", "e-mail : karvelo@example.org", {1440, 1095, 2865, 300}),
    Row{.Is = Ok, .Kind = ControlKind::Button, .Name = "Command1", .Caption = "&Ok",
        .Box = {4650, 105, 915, 1185}, .Font = AboutFont, .TabIndex = 4},
};
// clang-format on

static_assert(checks::EachRoleOnce(Rows) && checks::EachNameOnce(Rows));

} // namespace

runtime::WindowLayout AboutWindowLayout()
{
    runtime::WindowLayout layout{
        .Name = std::string(AboutWindowName),
        .Caption = "About Karvelo V.1.0.1",
        .ClientWidth = 5685,
        .ClientHeight = 1470,
        .Border = runtime::WindowBorder::FixedDialog,
        .MinButton = false,
        .MaxButton = false,
        .ShowInTaskbar = false,
        .Icon = resources::ProgramIconXpm(),
        .CloseClicks = std::string(NameOf(Rows, Ok)),
    };
    for (const Row& row : Rows) {
        layout.Controls.push_back(row.Layout());
        if (row.Is == Icon)
            layout.Controls.back().Picture = resources::ProgramIconXpm();
    }
    return layout;
}

void WireAboutWindow(runtime::FormRuntime& forms)
{
    forms.On(AboutWindowName, NameOf(Rows, Ok), runtime::Event::Click,
             [&forms] { forms.SetVisible(AboutWindowName, false); });
    forms.On(AboutWindowName, "", runtime::Event::Load, [&forms] {
        // Escape does what Ok does.
        runtime::InstallHooks(
            forms.Window(AboutWindowName),
            {
                .Escape = [&forms] { runtime::FocusAndClick(forms.Control(AboutWindowName, NameOf(Rows, Ok))); },
            });
        // A dialog, so that a screen reader reads its lines when it opens.
        runtime::DescribeWindow(forms.Window(AboutWindowName),
                                {.Role = runtime::WindowRole::Dialog, .Facts = [](std::string_view control) {
                                     return runtime::AccessibleFacts{
                                         .Name = control == NameOf(Rows, Icon) ? "Karvelo icon" : std::string()};
                                 }});
    });
}

} // namespace karvelo::windows
