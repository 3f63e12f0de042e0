// SPDX-License-Identifier: MIT
#include "AboutWindow.h"

#include "Accessibility.h"
#include "ProgramIcon.h"
#include "WindowHooks.h"

namespace karvelo::windows {

using runtime::ControlKind;
using runtime::ControlLayout;
using runtime::FontSpec;

namespace {

constexpr FontSpec AboutFont{.Points = 11.25};

constexpr std::string_view OkButton = "Command1";
constexpr std::string_view Icon = "Image1";

ControlLayout TextLine(std::string name, std::string caption, runtime::Rect box)
{
    return {.Kind = ControlKind::Label,
            .Name = std::move(name),
            .Caption = std::move(caption),
            .Box = box,
            .Font = AboutFont};
}

} // namespace

runtime::WindowLayout AboutWindowLayout()
{
    // clang-format off
    return {
        .Name = std::string(AboutWindowName),
        .Caption = "About Karvelo V.1.0.1",
        .ClientWidth = 5685,
        .ClientHeight = 1470,
        .Border = runtime::WindowBorder::FixedDialog,
        .MinButton = false,
        .MaxButton = false,
        .ShowInTaskbar = false,
        .Icon = resources::ProgramIconXpm(),
        .CloseClicks = std::string(OkButton),
        .Controls = {
            {.Kind = ControlKind::Image, .Name = std::string(Icon), .Box = {120, 120, 480, 480},
             .Picture = resources::ProgramIconXpm()},
            TextLine("Label1", "Karvelo.", {705, 105, 3270, 300}),
            TextLine("Label5", "This is a freeware.", {705, 465, 1920, 300}),
            TextLine("Label2", "Developed by : the Karvelo developers.", {735, 780, 3585, 300}),
            TextLine("Label4", "e-mail : karvelo@example.org", {1440, 1095, 2865, 300}),
            {.Kind = ControlKind::Button, .Name = std::string(OkButton), .Caption = "&Ok",
             .Box = {4650, 105, 915, 1185}, .Font = AboutFont, .TabIndex = 4},
        },
    };
    // clang-format on
}

void WireAboutWindow(runtime::FormRuntime& forms)
{
    forms.On(AboutWindowName, OkButton, runtime::Event::Click,
             [&forms] { forms.SetVisible(AboutWindowName, false); });
    forms.On(AboutWindowName, "", runtime::Event::Load, [&forms] {
        // Escape does what Ok does.
        runtime::InstallHooks(
            forms.Window(AboutWindowName),
            {
                .Escape = [&forms] { runtime::FocusAndClick(forms.Control(AboutWindowName, OkButton)); },
            });
        // A dialog, so that a screen reader reads its lines when it opens.
        runtime::DescribeWindow(forms.Window(AboutWindowName),
                                {.Role = runtime::WindowRole::Dialog, .Facts = [](std::string_view control) {
                                     return runtime::AccessibleFacts{.Name = control == Icon ? "Karvelo icon"
                                                                                             : std::string()};
                                 }});
    });
}

} // namespace karvelo::windows
