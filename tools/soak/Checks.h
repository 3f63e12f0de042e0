// SPDX-License-Identifier: MIT
#pragma once

// What a user relies on, predicted from the inputs so far and the catalogue
// alone, and the checks that the chart shows it:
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
//     colour means, a swatch's with that state, any other control's
//     with none;
//   - the Keyboard, View and Data windows are shown only after the inputs
//     that show them and hidden after those that hide them, and the active
//     window is the one in front;
//   - the menu offers its entries, Copy only once an element is selected; a
//     modal dialog its entries open is the one they name (Save Chart As
//     suggests the selected element's file name), and cancelling it changes
//     nothing;
//   - the View window shows its choice (Colour by, the slider and the
//     Temperature field, the counts line the soak counts from the
//     catalogue, a message only under a refused text, the check boxes), and
//     the chart's element buttons show the colour the soak works out for
//     each from the catalogue and the legend (a property's values ordered
//     along the colour map, from its dark end to its light end; grey
//     without a value), with text on them exactly when a line or a state
//     letter is shown; the chart as laid out once the window is hidden;
//   - the Data window shows the rows the soak keeps under the filter, in
//     the order it sorts them by the chosen column and order, its Sort by
//     and Descending controls and the heading agree, and the plot shows the
//     chosen property; its selected row is the selected element's, or none
//     when the filter hides it or nothing is selected;
//   - the chart did not end.
// The first check that fails is kept; later ones add nothing.

#include <QRect>
#include <QRgb>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ChartControls.h"
#include "InputModel.h"

class QAccessibleInterface;
class QImage;
class QWidget;

namespace karvelo::runtime {
class FormRuntime;
}

namespace karvelo::soak {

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

// How the pause before a typed key came out, as far as the soak can tell.
enum class Pause { Longer, Shorter, Unclear };

// What a typed key did to the search, as far as the soak can tell.
struct TypedKey {
    std::string Text; // the search text after it
    Pause Before = Pause::Longer;
    bool Either = false; // the pause could have been taken either way
};

// What the View window has chosen, as far as the soak knows.
struct ViewChoice {
    int Colouring = 0; // the entry of Colour by
    double Kelvin = 298;
    std::array<bool, ViewCheckCount> Checked{false, true, true}; // letters, symbols, numbers
    QString Field = "298 K";                                     // the Temperature field's text
    bool Refused = false;                                        // a message under the field
};

// What the Data window has been told, as far as the soak knows.
struct DataChoice {
    QString Filter;
    std::size_t Column = 0; // sorted by, in the order of the headings
    bool Descending = false;
    int Plot = 2; // the entry of Plot: Melting point
};

// A modal dialog as it was seen before the soak cancelled it.
struct ModalSeen {
    QString Class;
    QString Title;
    QString File; // a file dialog's chosen file
};

class Checks {
public:
    Checks(runtime::FormRuntime& forms, const ChartControls& controls);

    // The first check that failed; empty while every check held.
    const std::string& Broken() const { return broken_; }
    void Fail(const std::string& what);

    // What the user has done, as far as it shows.
    int Selected() const { return selected_; }
    bool AboutShown() const { return aboutShown_; }
    Window Front() const { return front_; }
    // Whether each window is shown, by Window (the main window always).
    const std::array<bool, WindowCount>& Shown() const { return shown_; }
    const ViewChoice& View() const { return view_; }
    const DataChoice& Data() const { return data_; }
    const Typing& LastTyped() const { return typing_; }
    // The element whose button has the focus, 0 for none.
    int FocusedElement() const;

    // What the inputs change.
    void ExpectClipboard(const QString& text) { clipboard_ = text; }
    void ExpectSelected(int element) { selected_ = element; }
    void ExpectAbout(bool shown);
    // An added window is shown and in front; or hidden, which hands the
    // keyboard back to the window it was opened from (the one in front when
    // it was shown), or to the main window when that one is hidden.
    void ExpectShown(Window window);
    void ExpectHidden(Window window);
    // A shown window was brought to the front, as a window manager does on a
    // click into it.
    void Activated(Window window);

    // The menu is open: its entries and which of them can be chosen.
    void CheckMenu(const QStringList& entries, const std::vector<bool>& enabled);
    // The modal dialog a menu entry opened, none when none came.
    void CheckModal(MenuEntry entry, const std::optional<ModalSeen>& seen);

    // The View window's inputs: an entry of Colour by; the slider's new
    // value; a temperature typed and entered, with what it means; a check
    // box clicked.
    void ExpectColouring(int entry);
    void ExpectSliderValue(int kelvin);
    void ExpectTemperature(const QString& typed, std::optional<double> kelvin);
    void ExpectToggled(int box);
    // The Data window's inputs: a filter text; a click on a column's
    // heading, a column chosen in Sort by, the Descending box clicked; an
    // entry of Plot.
    void ExpectFilter(const QString& text);
    void ExpectHeadingClick(std::size_t column);
    void ExpectSortBy(std::size_t column);
    void ExpectDescendingToggled();
    void ExpectPlot(int entry);
    // The records of the Data window's rows as the soak expects them shown,
    // top to bottom.
    std::vector<int> ExpectedRows() const;
    // The main window was activated, which hides About.
    void MainActivated();
    // Ctrl+C or Ctrl+Insert: About copies nothing, the main window nothing
    // before a selection.
    void ExpectCopy();
    // Space or Enter on the focused control: Ok hides About and About shows
    // it, an element button selects its element.
    void ExpectPress(const QWidget* focus);
    // Escape hides About, or starts a new search on the main window.
    void ExpectEscape();
    // A key typed on the main window, sent and returned at these times: the
    // element its search finds, and the focus on it.
    TypedKey ExpectTyped(char c, qint64 sent, qint64 returned);

    // Where the focus went from element `from` (0: from no element, which is
    // not checked) after an arrow key, Home or End.
    void CheckArrow(int from, Qt::Key key);
    void CheckHomeEnd(int from, bool end);
    // The tooltip shown after asking the control for one, with what was
    // shown before.
    void CheckToolTip(const QWidget& control, const QString& before, const QString& shown);

    // The invariants, after every input.
    void Check();

private:
    using ExpectedLabels = std::vector<std::pair<const QWidget*, QString>>; // label, text
    ExpectedLabels ExpectedFor(int element) const;
    std::pair<QString, QString> ExpectedCopy(int element) const;

    // What a typed text does: the element it finds, and whether that is
    // selected (once per search: not again when a longer text finds the
    // same element).
    struct Search {
        std::string Text;
        std::optional<int> Found;
        int Selected = 0; // after the key
        bool Selects = false;
    };
    Search Predict(std::string text) const;
    bool ShowsElement(int element) const;

    QRect Place(int element) const;

    // The added windows' checks (Checks.cpp leaves them to WindowChecks.cpp).
    void CheckWindows();
    void CheckView();
    void CheckData();
    void CheckRows();
    void CheckDataChoices();
    // The colour of each element button and whether it shows any text, read
    // from the main window's rendering, against the view it must show.
    void CheckChartLook();
    QRgb CheckButtonFace(const QImage& image, const ViewChoice& view, int element);
    void CheckPropertyOrder(const std::vector<QRgb>& backs, int colouring);

    runtime::FormRuntime& forms_;
    const ChartControls& controls_;
    std::map<const QWidget*, int> elementOf_;
    std::vector<QAccessibleInterface*> faces_; // by atomic number, [0] unused
    std::map<QRgb, QString> stateOfColour_;
    std::map<const QWidget*, QString> tipOf_;
    std::vector<ExpectedLabels> expected_;
    std::vector<std::optional<std::pair<QString, QString>>> copies_;

    int selected_ = 0;
    bool aboutShown_ = false;
    Window front_ = Window::Main;
    std::array<bool, WindowCount> shown_{true, false, false, false, false};
    std::array<Window, WindowCount> opener_{}; // by Window: what it hands back to
    ViewChoice view_;
    DataChoice data_;
    // The chart's look or the Data window's rows and choices may have
    // changed since they were last checked.
    bool lookChanged_ = false;
    bool dataChanged_ = false;
    // The records the filter keeps (by record number, [0] unused), and the
    // counts line of the temperature it was last made for.
    double countsFor_ = -1;
    QString counts_;
    // The colours of the legend's states, and each button's as laid out.
    std::map<QString, QRgb> colourOfState_;
    std::vector<QRgb> laidOut_; // by atomic number, [0] unused
    QString clipboard_;
    QString clipboardHtml_;
    Typing typing_;
    std::string broken_;
};

} // namespace karvelo::soak
