// SPDX-License-Identifier: MIT
#include "Soak.h"

#include <algorithm>
#include <string_view>

#include "FormRuntime.h"
#include "SoakText.h"

namespace karvelo::soak {

Soak::Soak(runtime::FormRuntime& forms, unsigned seed)
    : controls_(forms), model_(seed, controls_), driver_(controls_), checks_(forms, controls_)
{
    forms.SetErrorReporter(
        [this](std::string_view line) { checks_.Fail("a handler failed: " + std::string(line)); });
}

void Soak::Begin()
{
    if (!driver_.MainBecomesActive())
        checks_.Fail("the main window did not become active at start-up");
    const QString left = "left by the soak before any copy";
    checks_.ExpectClipboard(left);
    Driver::SetClipboard(left);
    Driver::Settle();
    checks_.Check();
}

bool Soak::Step(long long step)
{
    step_ = step;
    ++sinceTyped_;
    const Drawn input = model_.Next(step, checks_.Front(), checks_.Shown());
    ++counts_[static_cast<std::size_t>(input.Kind)];
    switch (input.Kind) {
    case Input::Click: Click(input); break;
    case Input::Tab: Tab(input); break;
    case Input::Typed: TypeKey(input); break;
    case Input::Copy: Copy(input); break;
    case Input::Arrow: Arrow(input); break;
    case Input::HomeEnd: HomeEnd(input); break;
    case Input::SpaceEnter: SpaceEnter(input); break;
    case Input::Escape: Escape(); break;
    case Input::About: About(input); break;
    case Input::Ok: Ok(input); break;
    case Input::Close: Close(); break;
    case Input::ToolTip: ToolTip(input); break;
    case Input::Menu: Menu(input); break;
    case Input::WindowKey: WindowKey(input); break;
    case Input::ViewColour: ViewColour(input); break;
    case Input::ViewSlider: ViewSlider(input); break;
    case Input::ViewTyped: ViewTyped(input); break;
    case Input::ViewCheck: ViewCheck(input); break;
    case Input::DataFilter: DataFilter(input); break;
    case Input::DataSort: DataSort(input); break;
    case Input::DataRow: DataRow(input); break;
    case Input::DataPlot: DataPlot(input); break;
    case Input::DialogClose: DialogClose(input); break;
    }
    Driver::Settle();
    checks_.Check();
    return checks_.Broken().empty();
}

std::string Soak::Counts() const
{
    std::string line = "inputs:";
    for (std::size_t i = 0; i < InputCount; ++i)
        line.append(i == 0 ? " " : ", ").append(InputNames[i]).append(" ").append(Number(counts_[i]));
    return line;
}

std::string Soak::Pauses() const
{
    const auto count = [this](Pause pause) { return Number(pauses_[static_cast<std::size_t>(pause)]); };
    return "typed keys on the main window: " + count(Pause::Longer) + " after a pause longer than the interval, " +
           count(Pause::Shorter) + " after a shorter one, " + count(Pause::Unclear) +
           " after one too close to the interval to tell beforehand";
}

bool Soak::EveryInputCame() const
{
    return std::ranges::all_of(counts_, [](long long count) { return count > 0; });
}

void Soak::Note(const std::string& what)
{
    trail_.push_back("step " + Number(step_) + ": " + what);
    if (trail_.size() > 12)
        trail_.pop_front();
}

void Soak::ActivateMain()
{
    driver_.ActivateMain();
    checks_.MainActivated();
}

void Soak::AccessKey(Qt::Key key)
{
    sinceTyped_ += Waited;
    if (!driver_.AccessKey(key))
        checks_.Fail("a button stayed pressed after an access key");
}

void Soak::Click(const Drawn& input)
{
    if (checks_.Front() != Window::Main)
        ActivateMain();
    Driver::ClickOn(*input.Control, input.At);
    checks_.ExpectSelected(input.Element);
    Note("click " + NameOf(*input.Control));
}

void Soak::Tab(const Drawn& input)
{
    const bool back = input.Other;
    Note(std::string(back ? "Shift+Tab" : "Tab") + " on " + Driver::FocusName());
    Driver::Key(back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
}

// A key that continues the search is typed within a few inputs of the one
// before; any other waits beyond the typing interval first. What the chart
// made of it is told by what it then shows.
void Soak::TypeKey(const Drawn& input)
{
    const char c = input.Character;
    if (checks_.AboutShown()) { // About has no search: the key changes nothing
        Note(std::string("typed '") + c + "' on About");
        Driver::Type(c, input.Keypad);
        return;
    }
    const Typing& last = checks_.LastTyped();
    const bool longer = last.Sent < 0 || !last.Known || input.WantsPause || sinceTyped_ > ShorterPauseInputs;
    sinceTyped_ = 0;
    if (longer && last.Returned >= 0)
        driver_.WaitUntil(last.Returned + LongerPause + Millisecond / 10);
    const qint64 sent = driver_.Now();
    Driver::Type(c, input.Keypad);
    const qint64 returned = driver_.Now();
    Driver::Settle();
    const TypedKey typed = checks_.ExpectTyped(c, sent, returned);
    ++pauses_[static_cast<std::size_t>(typed.Before)];
    Note("typed '" + std::string(1, c) + "'" + (longer ? " after a pause" : "") + ": \"" + typed.Text + "\"" +
         (typed.Either ? " (the pause could be either)" : ""));
}

void Soak::Copy(const Drawn& input)
{
    const bool insert = input.Other;
    Note(std::string(insert ? "Ctrl+Insert" : "Ctrl+C") + " on " + Driver::FocusName());
    Driver::Key(insert ? Qt::Key_Insert : Qt::Key_C, Qt::ControlModifier);
    checks_.ExpectCopy();
}

void Soak::Arrow(const Drawn& input)
{
    const int from = checks_.AboutShown() ? 0 : checks_.FocusedElement();
    Note(std::string(KeyName(input.Key)) + " on " + Driver::FocusName());
    Driver::Key(input.Key);
    checks_.CheckArrow(from, input.Key);
}

void Soak::HomeEnd(const Drawn& input)
{
    const bool end = input.Other;
    const int from = checks_.AboutShown() ? 0 : checks_.FocusedElement();
    Note(std::string(end ? "End" : "Home") + " on " + Driver::FocusName());
    Driver::Key(end ? Qt::Key_End : Qt::Key_Home);
    checks_.CheckHomeEnd(from, end);
}

void Soak::SpaceEnter(const Drawn& input)
{
    const QWidget* focus = Driver::Focus();
    Note(std::string(KeyName(input.Key)) + " on " + Driver::FocusName());
    Driver::Key(input.Key, input.Key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    checks_.ExpectPress(focus);
}

void Soak::Escape()
{
    Note("Escape on " + Driver::FocusName());
    Driver::Key(Qt::Key_Escape);
    checks_.ExpectEscape();
}

void Soak::About(const Drawn& input)
{
    if (input.Other) {
        Note(std::string("Alt+A on ") + (checks_.AboutShown() ? "About" : "the main window"));
        AccessKey(Qt::Key_A); // About has no such key: it stays in front
        checks_.ExpectAbout(true);
        return;
    }
    Note("click About");
    if (checks_.AboutShown())
        ActivateMain();
    Driver::ClickOn(*input.Control, input.At);
    checks_.ExpectAbout(true);
}

void Soak::Ok(const Drawn& input)
{
    if (input.Other) {
        Note(std::string("Alt+O on ") + (checks_.AboutShown() ? "About" : "the main window"));
        AccessKey(Qt::Key_O); // the main window has no such key
        checks_.ExpectAbout(false);
        return;
    }
    Note("click Ok");
    Driver::ClickOn(*input.Control, input.At);
    checks_.ExpectAbout(false);
}

// The window system's close button, which About's Ok answers.
void Soak::Close()
{
    Note("close About");
    driver_.CloseAbout();
    checks_.ExpectAbout(false);
}

void Soak::ToolTip(const Drawn& input)
{
    Note("tooltip on " + NameOf(*input.Control));
    const QString before = Driver::ToolTip();
    const QString shown = Driver::AskToolTip(*input.Control, input.At);
    checks_.CheckToolTip(*input.Control, before, shown);
}

} // namespace karvelo::soak
