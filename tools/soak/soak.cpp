// SPDX-License-Identifier: MIT
// The soak driver: runs the chart in-process (start it on Qt's offscreen
// platform) and feeds it random user input of every kind the chart answers,
// mixed: element clicks, Tab and Shift+Tab, letters and digits typed to find
// an element (with pauses shorter and longer than the typing interval),
// Ctrl+C and Ctrl+Insert, the arrow keys, Home and End, Space and Enter on
// the focused button, Escape on either window, About and Ok by mouse and by
// Alt+A and Alt+O, closing About through the window system, and tooltip
// requests on element buttons, legend swatches and controls without a tip.
//
// Input arrives the way Qt delivers a real one: keys and clicks through the
// platform to the active window, the window manager's activation of the
// main window before a click into it while About is in front, a tooltip
// request as QApplication sends it to the control under the mouse, and
// QWidget::close for the window system's close button. The typing interval
// is shortened from the platform's 400 ms to 15 ms, so that a longer pause
// costs little.
//
// A model of what the user has done so far predicts, from the inputs alone
// and the catalogue, what the chart must show; after every input it checks:
//   - the Properties frame shows exactly the selected element's record (the
//     catalogue's texts and the Celsius texts that element had at start-up),
//     or nothing before the first selection;
//   - that element's button, and no other, is selected for assistive
//     technology;
//   - About is shown only after the inputs that show it and hidden after
//     those that hide it, the main window's activation included, and the
//     active window is About while it is shown and the main window otherwise;
//   - the clipboard holds what the last copy with a selection put there, the
//     frame's rows as shown, and what the soak put there before any;
//   - an element found by typing takes the focus; an arrow key, Home and End
//     move the focus along the grid;
//   - a tooltip request answers with the element's name and the state its
//     colour stands for, a swatch's with that state, any other control's
//     with none;
//   - no handler failed and the chart did not end.
// Every 10,000 inputs it prints the process's resident and proportional set
// size, its open descriptors and the number of widgets.
//
//   karvelo_soak [EVENTS [SEED]]     defaults: 100000 events, seed 1
//
// Ends with status 0 when every check held, the descriptor and widget counts
// stayed where they were after the first 10,000 inputs and the resident set
// grew by at most 16 kB per 10,000 inputs after them; 1 otherwise. A broken
// check ends the run at once with the inputs before it, its step and seed:
// the same two numbers given to scripts/soak.sh run the same inputs up to
// it, unless a typed key's pause came out differently on a busier machine.

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHelpEvent>
#include <QLabel>
#include <QMimeData>
#include <QTest>
#include <QThread>
#include <QThreadPool>
#include <QToolTip>
#include <QWindow>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <deque>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "AboutWindow.h"
#include "ChartFont.h"
#include "ElementCatalog.h"
#include "ElementSearch.h"
#include "FormRuntime.h"
#include "MainWindow.h"
#include "PanelText.h"
#include "PropertyPanel.h"
#include "Selection.h"

namespace {

namespace catalogue = karvelo::catalogue;
namespace display = karvelo::display;
using karvelo::runtime::FormRuntime;
using karvelo::windows::AboutWindowName;
using karvelo::windows::MainWindowName;

// The objectNames of the Properties frame's labels, by slot.
std::string ValueLabel(display::PanelSlot slot)
{
    return karvelo::windows::ObjectNameOf(karvelo::windows::role::Value(slot));
}
std::string CaptionLabelOf(display::PanelSlot slot)
{
    return karvelo::windows::ObjectNameOf(karvelo::windows::role::Caption(slot));
}

constexpr long long ReportEvery = 10000;
constexpr long long AllowedGrowthKb = 16;

// The pause after which the chart starts a new search, shortened from the
// platform's 400 ms.
constexpr int TypingIntervalMs = 15;
constexpr qint64 Millisecond = 1000000; // in nanoseconds
// The chart times a pause in whole milliseconds, by the keys' time stamps
// (taken as each key is sent) or by their arrival, and starts anew only
// beyond the interval: a pause of the first length or more is surely
// longer, one below the second surely shorter.
constexpr qint64 LongerPause = (TypingIntervalMs + 1) * Millisecond;
constexpr qint64 ShorterPause = TypingIntervalMs * Millisecond;
// A key typed with at most this many other inputs since the previous one is
// meant to continue its text: they take a few milliseconds. Counting inputs
// rather than time keeps a run the same on a busier machine; a pause that
// came out longer all the same is told by what the chart then shows.
constexpr long long ShorterPauseInputs = 2;
// The longest an access key's animated click may take.
constexpr int AccessKeyBoundMs = 2000;

std::string Number(long long value)
{
    std::array<char, 24> digits{};
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    return {digits.data(), result.ptr};
}

void Print(const std::string& line)
{
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

std::optional<long long> ParseNumber(std::string_view text)
{
    long long value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size())
        return std::nullopt;
    return value;
}

// The number after "Key:" on the line starting with Key in a /proc file, in kB.
long long ProcField(const char* file, std::string_view key)
{
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.starts_with(key) || line.size() <= key.size() || line[key.size()] != ':')
            continue;
        std::string_view rest(line);
        rest.remove_prefix(key.size() + 1);
        while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
        return ParseNumber(rest.substr(0, rest.find(' '))).value_or(-1);
    }
    return -1;
}

struct Sample {
    long long RssKb = 0;
    long long PssKb = 0;
    long long Descriptors = 0;
    long long Widgets = 0;
    long long Threads = 0;
    QStringList OpenFiles; // what each descriptor refers to
};

// Lets posted events, window-system events and deferred deletions run, as
// the event loop would between two inputs.
void Settle()
{
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Qt's global thread pool keeps worker threads (each with an event
// descriptor) alive for 30 s after they last had work; they are ended first,
// and a tooltip that happens to be up is closed, so that only what the chart
// holds is counted.
Sample Measure()
{
    // Qt fades a tooltip out over a moment before it deletes it.
    QToolTip::hideText();
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }))
        Print("warning: a tooltip stayed up");
    Settle();
    QThreadPool::globalInstance()->waitForDone();
    QStringList files;
    const QDir descriptors("/proc/self/fd");
    for (const QFileInfo& entry : descriptors.entryInfoList(QDir::Files | QDir::System))
        files << entry.fileName() + " " + entry.symLinkTarget();
    return {ProcField("/proc/self/status", "VmRSS"),   ProcField("/proc/self/smaps_rollup", "Pss"),
            static_cast<long long>(files.size()),      static_cast<long long>(QApplication::allWidgets().size()),
            ProcField("/proc/self/status", "Threads"), files};
}

// The offscreen platform cannot raise a window and says so on every About;
// everything else Qt says passes through.
// Qt's message handler is a plain function, so the one it replaced can only
// be reached through a global.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
QtMessageHandler qtHandler = nullptr;
void DropRaiseNotice(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message != "This plugin does not support raise()")
        qtHandler(type, context, message);
}

QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// What the labels must show once element N is selected (0: none yet, all
// empty): the record's texts, the kelvin texts without their estimate mark,
// and the Celsius texts as a fresh panel derives them.
using ExpectedLabels = std::vector<std::pair<std::string, QString>>; // name, text

ExpectedLabels ExpectedFor(int element)
{
    ExpectedLabels expected;
    const auto text = [](std::string_view value) { return ToQString(value); };
    const auto withoutEstimate = [](std::string_view value) {
        return ToQString(value.ends_with('~') ? value.substr(0, value.size() - 1) : value);
    };
    if (element == 0) {
        for (display::PanelSlot slot : display::AllSlots()) expected.emplace_back(ValueLabel(slot), QString());
        return expected;
    }
    display::PropertyPanel fresh;
    display::SelectElement(fresh, element);
    const catalogue::ElementRecord& record = catalogue::ElementAt(element);
    expected = {
        {"Label8", text(record.AtomicNumber)},
        {"Label10", text(record.Name)},
        {"Label9", text(record.Symbol)},
        {"Label25", text(record.AtomicWeight)},
        {"Label26", withoutEstimate(record.BoilingPointK)},
        {"Label39", withoutEstimate(record.MeltingPointK)},
        {"Label20", text(record.Density)},
        {"Label42", text(record.Valence)},
    };
    for (int pair = 1; pair <= display::ConfigurationPairCount; ++pair) {
        const catalogue::ShellEntry& entry = record.Configuration[pair - 1];
        expected.emplace_back("Label" + Number(53 + 2 * pair), text(entry.Subshell));
        expected.emplace_back("Label" + Number(54 + 2 * pair), text(entry.Electrons));
    }
    for (display::PanelSlot slot :
         {display::PanelSlot::MeltingPointCelsius, display::PanelSlot::BoilingPointCelsius})
        expected.emplace_back(ValueLabel(slot), ToQString(fresh.SlotText(slot)));
    return expected;
}

enum class Input { Click, Tab, Typed, Copy, Arrow, HomeEnd, SpaceEnter, Escape, About, Ok, Close, ToolTip };
constexpr std::size_t InputCount = 12;
constexpr std::array<std::string_view, InputCount> InputNames{
    "click",       "tab",    "typed", "copy", "arrow", "home-end",
    "space-enter", "escape", "about", "ok",   "close", "tooltip",
};

// How often each input comes, in parts of 100, while the main window is
// active and while About is. A user cannot rest the mouse on the main window
// for a tooltip while About is in front (Qt shows none then), nor close a
// hidden About; Alt+O on the main window and Alt+A on About find no button.
constexpr std::array<int, InputCount> WhileMainIsActive{38, 10, 6, 5, 11, 4, 8, 4, 3, 1, 0, 10};
constexpr std::array<int, InputCount> WhileAboutIsActive{20, 6, 5, 5, 6, 4, 14, 12, 6, 12, 10, 0};
constexpr int Sum(const std::array<int, InputCount>& weights)
{
    int sum = 0;
    for (int weight : weights) sum += weight;
    return sum;
}
static_assert(Sum(WhileMainIsActive) == 100 && Sum(WhileAboutIsActive) == 100);

// The legend's swatches and the labels that name their states.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> Legend{{
    {"Picture3", "Label11"},
    {"Picture2", "Label13"},
    {"Picture1", "Label12"},
    {"Picture4", "Label14"},
    {"Picture5", "Label91"},
}};

// Controls of the main window that have no tooltip.
constexpr std::array<std::string_view, 4> Untipped{"Command119", "Command120", "Label1", "Label5"};

// What the chart has collected of a typed search, as far as the soak knows.
struct Typing {
    std::string Text;
    // false after a key whose pause could have been taken either way with
    // the same result: the next key then waits a longer pause.
    bool Known = true;
    std::optional<int> LastFound;
    // When the last key that reached the main window was sent and returned,
    // on the soak's clock; -1 before the first.
    qint64 Sent = -1;
    qint64 Returned = -1;
};

class Soak {
public:
    Soak(FormRuntime& forms, unsigned seed)
        : forms_(forms), random_(seed), main_(&forms.Window(MainWindowName)),
          about_(&forms.Window(AboutWindowName)), aboutButton_(Button(MainWindowName, "Command119")),
          exitButton_(Button(MainWindowName, "Command120")), okButton_(Button(AboutWindowName, "Command1"))
    {
        elements_.push_back(nullptr);
        faces_.push_back(nullptr);
        for (int element = 0; element <= catalogue::ElementCount; ++element)
            expected_.push_back(ExpectedFor(element));
        for (int element = 1; element <= catalogue::ElementCount; ++element) {
            QAbstractButton* button = Button(MainWindowName, "Command" + Number(element));
            elements_.push_back(button);
            elementOf_[button] = element;
            faces_.push_back(QAccessible::queryAccessibleInterface(button));
        }
        for (const auto& [name, label] : Legend) {
            QWidget* swatch = &forms_.Control(MainWindowName, name);
            swatches_.push_back(swatch);
            const QString state = Text(label).trimmed().toLower();
            stateOfColour_[Colour(*swatch)] = state;
            tipOf_[swatch] = "Colour of " + state + " elements";
        }
        for (int element = 1; element <= catalogue::ElementCount; ++element) {
            const std::string_view name = catalogue::ElementAt(element).Name;
            const auto state = stateOfColour_.find(Colour(*elements_[element]));
            if (state == stateOfColour_.end())
                Fail("element " + Number(element) + "'s button wears no colour of the legend");
            else
                tipOf_[elements_[element]] =
                    (name == "-" ? "Element " + QString::number(element) : ToQString(name)) + " \u2014 " +
                    state->second;
        }
        for (std::string_view name : Untipped) untipped_.push_back(&forms_.Control(MainWindowName, name));
        copies_.resize(elements_.size());
        forms_.SetErrorReporter([this](std::string_view line) { Fail("a handler failed: " + std::string(line)); });
        clock_.start();
    }

    // The chart's state at start-up, and a clipboard text of the soak's own
    // that no copy before a selection may replace.
    void Begin()
    {
        if (!QTest::qWaitFor([this] { return QApplication::activeWindow() == main_; }))
            Fail("the main window did not become active at start-up");
        clipboard_ = "left by the soak before any copy";
        QApplication::clipboard()->setText(clipboard_);
        Settle();
        Check();
    }

    // One input and the checks after it; false once a check failed. The run
    // opens with a copy by either key, before anything is selected.
    bool Step(long long step)
    {
        step_ = step;
        ++sinceTyped_;
        const Input input = step <= 2 ? Input::Copy : Choose();
        ++counts_[static_cast<std::size_t>(input)];
        switch (input) {
        case Input::Click: Click(); break;
        case Input::Tab: Tab(); break;
        case Input::Typed: TypeKey(); break;
        case Input::Copy: Copy(step == 1 ? false : step == 2 ? true : Chance(50)); break;
        case Input::Arrow: Arrow(); break;
        case Input::HomeEnd: HomeEnd(); break;
        case Input::SpaceEnter: SpaceEnter(); break;
        case Input::Escape: Escape(); break;
        case Input::About: About(); break;
        case Input::Ok: Ok(); break;
        case Input::Close: Close(); break;
        case Input::ToolTip: ToolTip(); break;
        }
        Settle();
        Check();
        return broken_.empty();
    }

    // The caller waited a while between two inputs.
    void Rest() { sinceTyped_ += Waited; }

    const std::string& Broken() const { return broken_; }
    const std::deque<std::string>& Trail() const { return trail_; }
    std::string Pauses() const
    {
        return "typed keys on the main window: " + Number(afterLonger_) +
               " after a pause longer than the interval, " + Number(afterShorter_) + " after a shorter one, " +
               Number(unclear_) + " after one too close to the interval to tell beforehand";
    }

    std::string Counts() const
    {
        std::string line = "inputs:";
        for (std::size_t i = 0; i < InputCount; ++i)
            line.append(i == 0 ? " " : ", ").append(InputNames[i]).append(" ").append(Number(counts_[i]));
        return line;
    }

    bool EveryInputCame() const
    {
        return std::ranges::all_of(counts_, [](long long count) { return count > 0; });
    }

private:
    QAbstractButton* Button(std::string_view window, std::string_view name)
    {
        return qobject_cast<QAbstractButton*>(&forms_.Control(window, name));
    }
    QString Text(std::string_view label)
    {
        const auto* shown = qobject_cast<QLabel*>(&forms_.Control(MainWindowName, label));
        return shown ? shown->text() : QString();
    }
    static QRgb Colour(const QWidget& widget) { return widget.palette().color(widget.backgroundRole()).rgb(); }

    bool Chance(int percent) { return std::uniform_int_distribution<int>(0, 99)(random_) < percent; }
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    QPoint PointIn(const QWidget& widget)
    {
        return {Between(1, std::max(1, widget.width() - 2)), Between(1, std::max(1, widget.height() - 2))};
    }

    void Fail(const std::string& what)
    {
        if (broken_.empty())
            broken_ = what;
    }
    void Note(const std::string& what)
    {
        trail_.push_back("step " + Number(step_) + ": " + what);
        if (trail_.size() > 12)
            trail_.pop_front();
    }

    Input Choose()
    {
        const auto& weights = aboutShown_ ? WhileAboutIsActive : WhileMainIsActive;
        // A word being typed goes on, most of the time, with its next key.
        if (!aboutShown_ && wordAt_ < word_.size() && Chance(70))
            return Input::Typed;
        std::discrete_distribution<std::size_t> pick(weights.begin(), weights.end());
        for (;;) {
            const auto input = static_cast<Input>(pick(random_));
            // Space or Enter on Exit would end the chart.
            if (input != Input::SpaceEnter || QApplication::focusWidget() != exitButton_)
                return input;
        }
    }

    // Keys go where the platform sends them: to the window with the focus.
    static QWindow* KeyWindow() { return QGuiApplication::focusWindow(); }
    static std::string FocusName()
    {
        const QWidget* focus = QApplication::focusWidget();
        return focus ? focus->objectName().toStdString() : "nothing";
    }
    int FocusedElement() const
    {
        const auto found = elementOf_.find(QApplication::focusWidget());
        return found == elementOf_.end() ? 0 : found->second;
    }

    void ClickOn(QWidget& control)
    {
        QWidget* window = control.window();
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, control.mapTo(window, PointIn(control)));
    }

    // The window manager activates the main window on a click into it.
    void ActivateMain()
    {
        main_->activateWindow();
        Settle();
        aboutShown_ = false;
        if (forms_.IsVisible(AboutWindowName))
            Fail("About stayed shown when the main window was activated");
    }

    // An access key clicks its button with a short animation; the soak waits
    // for it to end, as a user would see it.
    void AccessKey(Qt::Key key)
    {
        sinceTyped_ += Waited;
        QTest::keyClick(KeyWindow(), key, Qt::AltModifier);
        const bool released = QTest::qWaitFor(
            [this] { return !aboutButton_->isDown() && !exitButton_->isDown() && !okButton_->isDown(); },
            AccessKeyBoundMs);
        if (!released)
            Fail("a button stayed pressed after an access key");
    }

    void Click()
    {
        const int element = Between(1, catalogue::ElementCount);
        if (aboutShown_)
            ActivateMain();
        ClickOn(*elements_[element]);
        selected_ = element;
        Note("click Command" + Number(element));
    }

    void Tab()
    {
        const bool back = Chance(30);
        Note(std::string(back ? "Shift+Tab" : "Tab") + " on " + FocusName());
        QTest::keyClick(KeyWindow(), back ? Qt::Key_Backtab : Qt::Key_Tab,
                        back ? Qt::ShiftModifier : Qt::NoModifier);
    }

    // A word to type: an element's symbol, number or the start of its name,
    // or a few characters that may find nothing; in either case.
    std::string NewWord()
    {
        const int element = Between(1, catalogue::ElementCount);
        const catalogue::ElementRecord& record = catalogue::ElementAt(element);
        const int kind = Between(0, 99);
        std::string word;
        if (kind < 45 && record.Symbol != "-")
            word = record.Symbol;
        else if (kind < 70 || record.Name == "-")
            word = Number(element);
        else if (kind < 90)
            word = record.Name.substr(0, static_cast<std::size_t>(Between(2, 5)));
        else
            for (int i = Between(1, 3); i > 0; --i) word += "qxzjw0123456789"[Between(0, 14)];
        for (char& c : word)
            if (c >= 'a' && c <= 'z' && Chance(25))
                c = static_cast<char>(c - 'a' + 'A');
            else if (c >= 'A' && c <= 'Z' && Chance(50))
                c = static_cast<char>(c - 'A' + 'a');
        return word;
    }

    // A letter as the keyboard sends it (a capital with Shift), a digit now
    // and then from the keypad.
    void SendCharacter(char c)
    {
        if (c >= '0' && c <= '9') {
            QTest::keyClick(KeyWindow(), static_cast<Qt::Key>(Qt::Key_0 + (c - '0')),
                            Chance(15) ? Qt::KeypadModifier : Qt::NoModifier);
            return;
        }
        QTest::keyClick(KeyWindow(), c, c >= 'A' && c <= 'Z' ? Qt::ShiftModifier : Qt::NoModifier);
    }

    // What a typed text does: the element it finds, and whether that is
    // selected (once per search: not again when a longer text finds the
    // same element).
    struct Search {
        std::string Text;
        std::optional<int> Found;
        int Selected = 0; // after the key
        bool Selects = false;
    };

    Search Predict(std::string text) const
    {
        Search search{.Text = std::move(text), .Found = std::nullopt, .Selected = selected_};
        search.Found = catalogue::FindElement(search.Text);
        search.Selects = search.Found && !(search.Text.size() > 1 && search.Found == typing_.LastFound);
        if (search.Selects)
            search.Selected = *search.Found;
        return search;
    }

    bool ShowsElement(int element)
    {
        return std::ranges::all_of(expected_[static_cast<std::size_t>(element)],
                                   [this](const auto& label) { return Text(label.first) == label.second; });
    }

    void TypeKey()
    {
        if (wordAt_ >= word_.size()) {
            word_ = NewWord();
            wordAt_ = 0;
        }
        const char c = word_[wordAt_++];
        const bool wantsPause = Chance(15);
        if (aboutShown_) { // About has no search: the key changes nothing
            Note(std::string("typed '") + c + "' on About");
            SendCharacter(c);
            return;
        }
        const bool longer = typing_.Sent < 0 || !typing_.Known || wantsPause || sinceTyped_ > ShorterPauseInputs;
        sinceTyped_ = 0;
        if (longer && typing_.Returned >= 0) {
            const qint64 wait = typing_.Returned + LongerPause + Millisecond / 10 - clock_.nsecsElapsed();
            if (wait > 0)
                QThread::usleep(static_cast<unsigned long>(wait / 1000 + 1));
        }
        const qint64 sent = clock_.nsecsElapsed();
        SendCharacter(c);
        const qint64 returned = clock_.nsecsElapsed();
        Settle();

        // The chart timed the pause somewhere between these two bounds.
        const bool surelyNew = typing_.Returned < 0 || sent - typing_.Returned >= LongerPause;
        const bool surelyGoesOn = !surelyNew && returned - typing_.Sent < ShorterPause;
        std::vector<Search> searches;
        if (!surelyGoesOn)
            searches.push_back(Predict(std::string(1, c)));
        if (!surelyNew && typing_.Known)
            searches.push_back(Predict(typing_.Text + c));
        ++(surelyNew ? afterLonger_ : surelyGoesOn ? afterShorter_ : unclear_);
        Search search = searches.front();
        bool known = true;
        if (searches.size() > 1) {
            if (searches[0].Selected == searches[1].Selected)
                known = searches[0].Text == searches[1].Text;
            else if (!ShowsElement(searches[0].Selected))
                search = searches[1];
        }
        Note("typed '" + std::string(1, c) + "'" + (longer ? " after a pause" : "") + ": \"" + search.Text + "\"" +
             (searches.size() > 1 ? " (the pause could be either)" : ""));
        typing_ = {
            .Text = search.Text, .Known = known, .LastFound = search.Found, .Sent = sent, .Returned = returned};
        selected_ = search.Selected;
        if (search.Selects && known && QApplication::focusWidget() != elements_[*search.Found])
            Fail("\"" + search.Text + "\" found element " + Number(*search.Found) + " but the focus is on " +
                 FocusName());
    }

    void Copy(bool insert)
    {
        Note(std::string(insert ? "Ctrl+Insert" : "Ctrl+C") + " on " + FocusName());
        QTest::keyClick(KeyWindow(), insert ? Qt::Key_Insert : Qt::Key_C, Qt::ControlModifier);
        // About copies nothing; the main window nothing before a selection.
        if (aboutShown_ || selected_ == 0)
            return;
        if (!copies_[static_cast<std::size_t>(selected_)])
            copies_[static_cast<std::size_t>(selected_)] = ExpectedCopy(selected_);
        std::tie(clipboard_, clipboardHtml_) = *copies_[static_cast<std::size_t>(selected_)];
    }

    // The frame's rows as shown, "caption value" on each line, the
    // configuration's filled pairs run together; and the same rows as the
    // HTML table a fresh panel with the element gives.
    std::pair<QString, QString> ExpectedCopy(int element)
    {
        QString text;
        const auto line = [&text](const QString& caption, const QString& value) {
            text += caption + (value.isEmpty() ? QString() : " " + value) + "\n";
        };
        const auto caption = [this](display::PanelSlot slot) { return Text(CaptionLabelOf(slot)); };
        for (display::PanelSlot slot : karvelo::windows::frame::ReadingOrder())
            line(caption(slot), Text(ValueLabel(slot)));
        QStringList pairs;
        for (int pair = 1; pair <= display::ConfigurationPairCount; ++pair) {
            const QString shell = Text("Label" + Number(53 + 2 * pair)) + Text("Label" + Number(54 + 2 * pair));
            if (!shell.isEmpty())
                pairs << shell;
        }
        line(caption(display::SubshellSlot(1)), pairs.join(' '));
        display::PropertyPanel fresh;
        display::SelectElement(fresh, element);
        std::vector<display::CaptionedRow> rows;
        for (display::PanelSlot slot : karvelo::windows::frame::ReadingOrder())
            rows.push_back({caption(slot).toStdString(), slot});
        rows.push_back({caption(display::SubshellSlot(1)).toStdString(), display::SubshellSlot(1)});
        const std::string html = display::PanelHtml(fresh, rows);
        return {text, ToQString(html)};
    }

    // The rules the grid keeps: in a's row, b's centre lies within a's
    // height; in its column, within its width.
    QRect Place(int element) const
    {
        const QWidget* button = elements_[static_cast<std::size_t>(element)];
        return {button->mapTo(main_, QPoint(0, 0)), button->size()};
    }
    static bool InRow(const QRect& a, const QRect& b)
    {
        return b.center().y() >= a.top() && b.center().y() <= a.bottom();
    }
    static bool InColumn(const QRect& a, const QRect& b)
    {
        return b.center().x() >= a.left() && b.center().x() <= a.right();
    }

    void Arrow()
    {
        static constexpr std::array<Qt::Key, 4> keys{Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right};
        static constexpr std::array<std::string_view, 4> names{"Up", "Down", "Left", "Right"};
        const auto which = static_cast<std::size_t>(Between(0, 3));
        const Qt::Key key = keys[which];
        const int from = aboutShown_ ? 0 : FocusedElement();
        Note(std::string(names[which]) + " on " + FocusName());
        QTest::keyClick(KeyWindow(), key);
        if (from == 0)
            return;
        // Ahead in the key's direction, and in line before any other.
        const bool vertical = key == Qt::Key_Up || key == Qt::Key_Down;
        const int sign = key == Qt::Key_Up || key == Qt::Key_Left ? -1 : 1;
        const QRect a = Place(from);
        const auto ahead = [&](int element) {
            const QPoint step = Place(element).center() - a.center();
            return sign * (vertical ? step.y() : step.x());
        };
        int inLine = 0;
        for (int element = 1; element <= catalogue::ElementCount; ++element) {
            const bool lined = vertical ? InColumn(a, Place(element)) : InRow(a, Place(element));
            if (element != from && lined && ahead(element) > 0 && (inLine == 0 || ahead(element) < ahead(inLine)))
                inLine = element;
        }
        const int to = FocusedElement();
        if (inLine != 0 ? to != inLine : to != from && (to == 0 || ahead(to) <= 0))
            Fail("the arrow key moved the focus from element " + Number(from) + " to " + FocusName() +
                 (inLine != 0 ? ", not to element " + Number(inLine) + " next in line" : ", not ahead"));
    }

    void HomeEnd()
    {
        const bool end = Chance(50);
        const int from = aboutShown_ ? 0 : FocusedElement();
        Note(std::string(end ? "End" : "Home") + " on " + FocusName());
        QTest::keyClick(KeyWindow(), end ? Qt::Key_End : Qt::Key_Home);
        if (from == 0)
            return;
        const QRect a = Place(from);
        int expected = from;
        for (int element = 1; element <= catalogue::ElementCount; ++element) {
            const QRect b = Place(element);
            if (InRow(a, b) && (end ? b.left() > Place(expected).left() : b.left() < Place(expected).left()))
                expected = element;
        }
        if (FocusedElement() != expected)
            Fail(std::string(end ? "End" : "Home") + " moved the focus from element " + Number(from) + " to " +
                 FocusName() + ", not to element " + Number(expected));
    }

    void SpaceEnter()
    {
        const int kind = Between(0, 99);
        const Qt::Key key = kind < 50 ? Qt::Key_Space : kind < 85 ? Qt::Key_Return : Qt::Key_Enter;
        QWidget* focus = QApplication::focusWidget();
        Note(std::string(key == Qt::Key_Space    ? "Space"
                         : key == Qt::Key_Return ? "Return"
                                                 : "keypad Enter") +
             " on " + FocusName());
        QTest::keyClick(KeyWindow(), key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        if (aboutShown_)
            aboutShown_ = focus != okButton_;
        else if (focus == aboutButton_)
            aboutShown_ = true;
        else if (const auto found = elementOf_.find(focus); found != elementOf_.end())
            selected_ = found->second;
    }

    void Escape()
    {
        Note("Escape on " + FocusName());
        QTest::keyClick(KeyWindow(), Qt::Key_Escape);
        if (aboutShown_) {
            aboutShown_ = false;
        } else {
            typing_.Text.clear();
            typing_.Known = true;
        }
    }

    void About()
    {
        if (Chance(aboutShown_ ? 30 : 10)) {
            Note(std::string("Alt+A on ") + (aboutShown_ ? "About" : "the main window"));
            AccessKey(Qt::Key_A); // About has no such key: it stays in front
            aboutShown_ = true;
            return;
        }
        Note("click About");
        if (aboutShown_)
            ActivateMain();
        ClickOn(*aboutButton_);
        aboutShown_ = true;
    }

    void Ok()
    {
        if (!aboutShown_ || Chance(20)) {
            Note(std::string("Alt+O on ") + (aboutShown_ ? "About" : "the main window"));
            AccessKey(Qt::Key_O); // the main window has no such key
            aboutShown_ = false;
            return;
        }
        Note("click Ok");
        ClickOn(*okButton_);
        aboutShown_ = false;
    }

    // The window system's close button, which About's Ok answers.
    void Close()
    {
        Note("close About");
        about_->close();
        aboutShown_ = false;
    }

    // Resting the mouse on a control of the main window: QApplication sends
    // the request to the control under the mouse, which passes it on to its
    // window.
    void ToolTip()
    {
        const int kind = Between(0, 99);
        QWidget* control = kind < 75   ? elements_[static_cast<std::size_t>(Between(1, catalogue::ElementCount))]
                           : kind < 95 ? swatches_[static_cast<std::size_t>(Between(0, 4))]
                                       : untipped_[static_cast<std::size_t>(Between(0, 3))];
        Note("tooltip on " + control->objectName().toStdString());
        const QString before = QToolTip::isVisible() ? QToolTip::text() : QString();
        const QPoint at = PointIn(*control);
        QHelpEvent help(QEvent::ToolTip, at, control->mapToGlobal(at));
        QCoreApplication::sendEvent(control, &help);
        const QString shown = QToolTip::isVisible() ? QToolTip::text() : QString();
        const auto tip = tipOf_.find(control);
        // A control without a tip shows none; one that was up fades out
        // over a moment, as Qt hides it.
        const bool right = tip != tipOf_.end() ? shown == tip->second : shown.isEmpty() || shown == before;
        if (!right)
            Fail("the tooltip of " + control->objectName().toStdString() + " is \"" + shown.toStdString() +
                 "\", expected \"" + (tip != tipOf_.end() ? tip->second.toStdString() : "") + "\"");
    }

    // The invariants, after every input.
    void Check()
    {
        if (forms_.HasEnded()) {
            Fail("the chart ended");
            return;
        }
        for (const auto& [name, text] : expected_[static_cast<std::size_t>(selected_)])
            if (const QString shown = Text(name); shown != text)
                Fail("with element " + Number(selected_) + " selected, " + name + " shows \"" +
                     shown.toStdString() + "\", expected \"" + text.toStdString() + "\"");
        for (int element = 1; element <= catalogue::ElementCount; ++element)
            if (static_cast<bool>(faces_[static_cast<std::size_t>(element)]->state().selected) !=
                (element == selected_))
                Fail("element " + Number(element) + "'s button is " +
                     (element == selected_ ? "not selected" : "selected") +
                     " for assistive technology, with element " + Number(selected_) + " selected");
        if (forms_.IsVisible(AboutWindowName) != aboutShown_)
            Fail(aboutShown_ ? "About is hidden, expected shown" : "About is shown, expected hidden");
        QWidget* active = aboutShown_ ? about_ : main_;
        if (QApplication::activeWindow() != active)
            Fail(std::string("the active window is ") +
                 (QApplication::activeWindow() ? QApplication::activeWindow()->objectName().toStdString()
                                               : "none") +
                 ", expected " + active->objectName().toStdString());
        const QMimeData* data = QApplication::clipboard()->mimeData();
        const QString text = data ? data->text() : QString();
        const QString html = data && data->hasHtml() ? data->html() : QString();
        if (text != clipboard_ || html != clipboardHtml_)
            Fail("the clipboard holds \"" + text.toStdString() + "\" (HTML " + Number(html.size()) +
                 " characters), expected \"" + clipboard_.toStdString() + "\" (HTML " +
                 Number(clipboardHtml_.size()) + " characters)");
    }

    FormRuntime& forms_;
    std::mt19937 random_;
    QElapsedTimer clock_;

    QWidget* main_ = nullptr;
    QWidget* about_ = nullptr;
    QAbstractButton* aboutButton_ = nullptr;
    QAbstractButton* exitButton_ = nullptr;
    QAbstractButton* okButton_ = nullptr;
    std::vector<QAbstractButton*> elements_; // by atomic number, [0] unused
    std::map<const QWidget*, int> elementOf_;
    std::vector<QAccessibleInterface*> faces_;
    std::vector<QWidget*> swatches_;
    std::vector<QWidget*> untipped_;
    std::map<QRgb, QString> stateOfColour_;
    std::map<const QWidget*, QString> tipOf_;
    std::vector<ExpectedLabels> expected_;
    std::vector<std::optional<std::pair<QString, QString>>> copies_;

    // What the user has done, as far as it shows.
    int selected_ = 0;
    bool aboutShown_ = false;
    QString clipboard_;
    QString clipboardHtml_;
    Typing typing_;
    std::string word_;
    std::size_t wordAt_ = 0;

    std::array<long long, InputCount> counts_{};
    long long step_ = 0;
    // Inputs since the last typed key that reached the main window, a wait
    // counting as many.
    static constexpr long long Waited = 100;
    long long sinceTyped_ = Waited;
    long long afterLonger_ = 0;
    long long afterShorter_ = 0;
    long long unclear_ = 0;
    std::string broken_;
    std::deque<std::string> trail_;
};

std::string Figures(const Sample& sample)
{
    return "RSS " + Number(sample.RssKb) + " kB, PSS " + Number(sample.PssKb) + " kB, descriptors " +
           Number(sample.Descriptors) + ", widgets " + Number(sample.Widgets) + ", threads " +
           Number(sample.Threads);
}

// Whether memory, descriptors and widgets stayed level after the warm-up,
// with the figures that show it.
bool Level(const std::vector<Sample>& samples)
{
    if (samples.size() < 2)
        return true;
    const Sample& warm = samples.front(); // after the first 10,000 events: warm-up done
    const Sample& last = samples.back();
    const long long intervals = static_cast<long long>(samples.size()) - 1;
    const long long growth = last.RssKb - warm.RssKb;
    const long long pssGrowth = last.PssKb - warm.PssKb;
    Print("after warm-up (" + Number(intervals) + " x 10000 events): RSS " + Number(warm.RssKb) + " -> " +
          Number(last.RssKb) + " kB, " + Number(growth / intervals) + " kB per 10000 events (" + Number(growth) +
          " kB in all); PSS " + Number(warm.PssKb) + " -> " + Number(last.PssKb) + " kB (" + Number(pssGrowth) +
          " kB)");
    bool flat = true;
    for (const Sample& sample : samples)
        flat = flat && sample.Descriptors == warm.Descriptors && sample.Widgets == warm.Widgets;
    Print(std::string("descriptors and widgets ") + (flat ? "flat" : "NOT flat") + ": " +
          Number(warm.Descriptors) + " -> " + Number(last.Descriptors) + " descriptors, " + Number(warm.Widgets) +
          " -> " + Number(last.Widgets) + " widgets");
    const bool slim = growth <= AllowedGrowthKb * intervals;
    if (!slim)
        Print("the resident set grew by more than " + Number(AllowedGrowthKb) + " kB per 10000 events");
    return flat && slim;
}

} // namespace

int main(int argc, char** argv)
{
    qtHandler = qInstallMessageHandler(DropRaiseNotice);
    QApplication app(argc, argv);
    long long events = 100000;
    long long seed = 1;
    if (argc > 1)
        events = ParseNumber(argv[1]).value_or(-1);
    if (argc > 2)
        seed = ParseNumber(argv[2]).value_or(-1);
    if (events <= 0 || seed < 0 || seed > 0xFFFFFFFF) {
        Print("usage: karvelo_soak [EVENTS [SEED]]");
        return 2;
    }
    if (!karvelo::resources::RegisterChartFont())
        Print("warning: the built-in font could not be loaded");
    karvelo::runtime::ApplyLook();
    QApplication::setKeyboardInputInterval(TypingIntervalMs);

    FormRuntime forms;
    karvelo::windows::Chart chart(forms);
    forms.Launch(MainWindowName);
    Soak soak(forms, static_cast<unsigned>(seed));
    soak.Begin();

    const Sample start = Measure();
    Print("  open descriptors: " + start.OpenFiles.join(", ").toStdString());
    Print("seed " + Number(seed) + ", " + Number(events) + " events; at start: " + Figures(start));
    QElapsedTimer took;
    took.start();
    std::vector<Sample> samples;
    long long step = 0;
    while (soak.Broken().empty() && step < events) {
        if (!soak.Step(++step))
            break;
        if (step % ReportEvery == 0) {
            samples.push_back(Measure());
            soak.Rest();
            Print("events " + Number(step) + ": " + Figures(samples.back()));
            if (samples.back().OpenFiles != start.OpenFiles)
                Print("  open descriptors: " + samples.back().OpenFiles.join(", ").toStdString());
        }
    }

    Print(soak.Counts());
    Print(soak.Pauses());
    Print(Number(step) + " events in " + Number(took.elapsed() / 1000) + " s");
    if (!soak.Broken().empty()) {
        for (const std::string& input : soak.Trail()) Print("  " + input);
        Print("broken at step " + Number(step) + " of seed " + Number(seed) + " (scripts/soak.sh " + Number(step) +
              " " + Number(seed) + "): " + soak.Broken());
        return 1;
    }
    bool good = Level(samples);
    // A short run may miss the rarer inputs; a full one must not.
    if (events >= 100000 && !soak.EveryInputCame()) {
        Print("some kind of input never came");
        good = false;
    }
    Print(good ? "soak passed" : "soak FAILED");
    return good ? 0 : 1;
}
