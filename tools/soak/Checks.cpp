// SPDX-License-Identifier: MIT
#include "Checks.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include <algorithm>
#include <array>
#include <string_view>
#include <tuple>
#include <vector>

#include "CatalogueOracle.h"
#include "ChartControls.h"
#include "Driver.h"
#include "ElementCatalog.h"
#include "ElementSearch.h"
#include "FormRuntime.h"
#include "InputModel.h"
#include "PanelText.h"
#include "PropertiesFrame.h"
#include "PropertyPanel.h"
#include "Selection.h"
#include "SoakText.h"

namespace karvelo::soak {

namespace {

QRgb Colour(const QWidget& widget) { return widget.palette().color(widget.backgroundRole()).rgb(); }

// The rules the grid keeps: in a's row, b's centre lies within a's height; in
// its column, within its width.
bool InRow(const QRect& a, const QRect& b) { return b.center().y() >= a.top() && b.center().y() <= a.bottom(); }
bool InColumn(const QRect& a, const QRect& b) { return b.center().x() >= a.left() && b.center().x() <= a.right(); }

} // namespace

Checks::Checks(runtime::FormRuntime& forms, const ChartControls& controls) : forms_(forms), controls_(controls)
{
    faces_.push_back(nullptr);
    for (int element = 0; element <= catalogue::ElementCount; ++element) expected_.push_back(ExpectedFor(element));
    for (int element = 1; element <= catalogue::ElementCount; ++element) {
        QAbstractButton* button = controls_.Elements[static_cast<std::size_t>(element)];
        elementOf_[button] = element;
        faces_.push_back(QAccessible::queryAccessibleInterface(button));
    }
    for (const auto& [swatch, label] : controls_.Legend) {
        const QString state = TextOf(label).trimmed().toLower();
        stateOfColour_[Colour(*swatch)] = state;
        colourOfState_[state] = Colour(*swatch);
        tipOf_[swatch] = "Colour of " + state + " elements";
    }
    laidOut_.push_back(0);
    for (int element = 1; element <= catalogue::ElementCount; ++element)
        laidOut_.push_back(Colour(*controls_.Elements[static_cast<std::size_t>(element)]));
    for (int element = 1; element <= catalogue::ElementCount; ++element) {
        const QWidget* button = controls_.Elements[static_cast<std::size_t>(element)];
        const std::string_view name = catalogue::ElementAt(element).Name;
        const auto state = stateOfColour_.find(Colour(*button));
        if (state == stateOfColour_.end())
            Fail("element " + Number(element) + "'s button has no colour of the legend");
        else
            tipOf_[button] = (name == "-" ? "Element " + QString::number(element) : ToQString(name)) + " \u2014 " +
                             state->second;
    }
    copies_.resize(controls_.Elements.size());
}

void Checks::Fail(const std::string& what)
{
    if (broken_.empty())
        broken_ = what;
}

int Checks::FocusedElement() const
{
    const auto found = elementOf_.find(QApplication::focusWidget());
    return found == elementOf_.end() ? 0 : found->second;
}

void Checks::ExpectAbout(bool shown)
{
    aboutShown_ = shown;
    front_ = shown ? Window::About : Window::Main;
}

void Checks::MainActivated()
{
    aboutShown_ = false;
    front_ = Window::Main;
    if (controls_.AboutVisible())
        Fail("About stayed shown when the main window was activated");
}

void Checks::ExpectCopy()
{
    if (aboutShown_ || selected_ == 0)
        return;
    auto& copy = copies_[static_cast<std::size_t>(selected_)];
    if (!copy)
        copy = ExpectedCopy(selected_);
    std::tie(clipboard_, clipboardHtml_) = *copy;
}

void Checks::ExpectPress(const QWidget* focus)
{
    if (aboutShown_)
        ExpectAbout(focus != controls_.OkButton);
    else if (focus == controls_.AboutButton)
        ExpectAbout(true);
    else if (const auto found = elementOf_.find(focus); found != elementOf_.end())
        selected_ = found->second;
}

void Checks::ExpectEscape()
{
    if (aboutShown_) {
        ExpectAbout(false);
    } else {
        typing_.Text.clear();
        typing_.Known = true;
    }
}

TypedKey Checks::ExpectTyped(char c, qint64 sent, qint64 returned)
{
    // The chart timed the pause somewhere between these two bounds.
    const bool surelyNew = typing_.Returned < 0 || sent - typing_.Returned >= LongerPause;
    const bool surelyGoesOn = !surelyNew && returned - typing_.Sent < ShorterPause;
    std::vector<Search> searches;
    if (!surelyGoesOn)
        searches.push_back(Predict(std::string(1, c)));
    if (!surelyNew && typing_.Known)
        searches.push_back(Predict(typing_.Text + c));
    Search search = searches.front();
    bool known = true;
    if (searches.size() > 1) {
        if (searches[0].Selected == searches[1].Selected)
            known = searches[0].Text == searches[1].Text;
        else if (!ShowsElement(searches[0].Selected))
            search = searches[1];
    }
    typing_ = {.Text = search.Text, .Known = known, .LastFound = search.Found, .Sent = sent, .Returned = returned};
    selected_ = search.Selected;
    if (search.Selects && known && QApplication::focusWidget() != controls_.Elements[*search.Found])
        Fail("\"" + search.Text + "\" found element " + Number(*search.Found) + " but the focus is on " +
             Driver::FocusName());
    return {.Text = search.Text,
            .Before = surelyNew      ? Pause::Longer
                      : surelyGoesOn ? Pause::Shorter
                                     : Pause::Unclear,
            .Either = searches.size() > 1};
}

Checks::Search Checks::Predict(std::string text) const
{
    Search search{.Text = std::move(text), .Found = std::nullopt, .Selected = selected_};
    if (const std::optional<catalogue::ElementNumber> found = catalogue::FindElement(search.Text))
        search.Found = found->Value();
    search.Selects = search.Found && !(search.Text.size() > 1 && search.Found == typing_.LastFound);
    if (search.Selects)
        search.Selected = *search.Found;
    return search;
}

bool Checks::ShowsElement(int element) const
{
    return std::ranges::all_of(expected_[static_cast<std::size_t>(element)],
                               [](const auto& label) { return TextOf(label.first) == label.second; });
}

QRect Checks::Place(int element) const
{
    const QWidget* button = controls_.Elements[static_cast<std::size_t>(element)];
    return {button->mapTo(controls_.Main, QPoint(0, 0)), button->size()};
}

void Checks::CheckArrow(int from, Qt::Key key)
{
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
        Fail("the arrow key moved the focus from element " + Number(from) + " to " + Driver::FocusName() +
             (inLine != 0 ? ", not to element " + Number(inLine) + " next in line" : ", not ahead"));
}

void Checks::CheckHomeEnd(int from, bool end)
{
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
             Driver::FocusName() + ", not to element " + Number(expected));
}

void Checks::CheckToolTip(const QWidget& control, const QString& before, const QString& shown)
{
    // In a property's view the legend's swatches stand for its ends and for
    // no value.
    const int colouring = shown_[static_cast<std::size_t>(Window::View)] ? view_.Colouring : 0;
    for (std::size_t place = 0; place < controls_.Legend.size(); ++place)
        if (controls_.Legend[place].first == &control && colouring > 1) {
            const QString expected = QString::fromStdString(PropertyLegendTip(colouring, place));
            if (shown != expected)
                Fail("the tooltip of " + NameOf(control) + " is \"" + shown.toStdString() + "\", expected \"" +
                     expected.toStdString() + "\"");
            return;
        }
    const auto tip = tipOf_.find(&control);
    // A control without a tip shows none; one that was up fades out over a
    // moment, as Qt hides it.
    const bool right = tip != tipOf_.end() ? shown == tip->second : shown.isEmpty() || shown == before;
    if (!right)
        Fail("the tooltip of " + NameOf(control) + " is \"" + shown.toStdString() + "\", expected \"" +
             (tip != tipOf_.end() ? tip->second.toStdString() : "") + "\"");
}

void Checks::Check()
{
    if (forms_.HasEnded()) {
        Fail("the chart ended");
        return;
    }
    for (const auto& [label, text] : expected_[static_cast<std::size_t>(selected_)])
        if (const QString shown = TextOf(label); shown != text)
            Fail("with element " + Number(selected_) + " selected, " + NameOf(*label) + " shows \"" +
                 shown.toStdString() + "\", expected \"" + text.toStdString() + "\"");
    for (int element = 1; element <= catalogue::ElementCount; ++element)
        if (static_cast<bool>(faces_[static_cast<std::size_t>(element)]->state().selected) !=
            (element == selected_))
            Fail("element " + Number(element) + "'s button is " +
                 (element == selected_ ? "not selected" : "selected") +
                 " for assistive technology, with element " + Number(selected_) + " selected");
    if (controls_.AboutVisible() != aboutShown_)
        Fail(aboutShown_ ? "About is hidden, expected shown" : "About is shown, expected hidden");
    CheckWindows();
    const QMimeData* data = QApplication::clipboard()->mimeData();
    const QString text = data ? data->text() : QString();
    const QString html = data && data->hasHtml() ? data->html() : QString();
    if (text != clipboard_ || html != clipboardHtml_)
        Fail("the clipboard holds \"" + text.toStdString() + "\" (HTML " + Number(html.size()) +
             " characters), expected \"" + clipboard_.toStdString() + "\" (HTML " + Number(clipboardHtml_.size()) +
             " characters)");
}

// What the labels must show once element N is selected (0: none yet, all
// empty): the record's texts, the kelvin texts without their estimate mark,
// and the Celsius texts as a fresh panel derives them.
Checks::ExpectedLabels Checks::ExpectedFor(int element) const
{
    ExpectedLabels expected;
    const auto withoutEstimate = [](std::string_view value) {
        return ToQString(value.ends_with('~') ? value.substr(0, value.size() - 1) : value);
    };
    if (element == 0) {
        for (display::PanelSlot slot : display::AllSlots())
            expected.emplace_back(controls_.SlotLabel(slot), QString());
        return expected;
    }
    display::PropertyPanel fresh;
    display::SelectElement(fresh, element);
    const catalogue::ElementRecord& record = catalogue::ElementAt(element);
    const ChartControls::RecordLabels& labels = controls_.Record;
    expected = {
        {labels.AtomicNumber, ToQString(record.AtomicNumber)},
        {labels.Name, ToQString(record.Name)},
        {labels.Symbol, ToQString(record.Symbol)},
        {labels.AtomicWeight, ToQString(record.AtomicWeight)},
        {labels.BoilingPointK, withoutEstimate(record.BoilingPointK)},
        {labels.MeltingPointK, withoutEstimate(record.MeltingPointK)},
        {labels.Density, ToQString(record.Density)},
        {labels.Valence, ToQString(record.Valence)},
    };
    for (std::size_t pair = 0; pair < controls_.Pairs.size(); ++pair) {
        const catalogue::ShellEntry& entry = record.Configuration[pair];
        expected.emplace_back(controls_.Pairs[pair].first, ToQString(entry.Subshell));
        expected.emplace_back(controls_.Pairs[pair].second, ToQString(entry.Electrons));
    }
    for (display::PanelSlot slot :
         {display::PanelSlot::MeltingPointCelsius, display::PanelSlot::BoilingPointCelsius})
        expected.emplace_back(controls_.SlotLabel(slot), ToQString(fresh.SlotText(slot)));
    return expected;
}

// The frame's rows as shown, "caption value" on each line, the
// configuration's filled pairs run together; and the same rows as the HTML
// table a fresh panel with the element gives.
std::pair<QString, QString> Checks::ExpectedCopy(int element) const
{
    QString text;
    const auto line = [&text](const QString& caption, const QString& value) {
        text += caption + (value.isEmpty() ? QString() : " " + value) + "\n";
    };
    const auto caption = [this](display::PanelSlot slot) { return TextOf(controls_.CaptionLabel(slot)); };
    for (display::PanelSlot slot : windows::frame::ReadingOrder())
        line(caption(slot), TextOf(controls_.SlotLabel(slot)));
    QStringList pairs;
    for (const auto& [subshell, count] : controls_.Pairs) {
        const QString shell = TextOf(subshell) + TextOf(count);
        if (!shell.isEmpty())
            pairs << shell;
    }
    line(caption(display::SubshellSlot(1)), pairs.join(' '));
    display::PropertyPanel fresh;
    display::SelectElement(fresh, element);
    std::vector<display::CaptionedRow> rows;
    for (display::PanelSlot slot : windows::frame::ReadingOrder())
        rows.push_back({caption(slot).toStdString(), slot});
    rows.push_back({caption(display::SubshellSlot(1)).toStdString(), display::SubshellSlot(1)});
    const std::string html = display::PanelHtml(fresh, rows);
    return {text, ToQString(html)};
}

} // namespace karvelo::soak
