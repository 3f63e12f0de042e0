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
//   - the chart did not end.
// The first check that fails is kept; later ones add nothing.

#include <QRect>
#include <QRgb>
#include <QString>
#include <QtGlobal>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QAccessibleInterface;
class QWidget;

namespace karvelo::runtime {
class FormRuntime;
}

namespace karvelo::soak {

struct ChartControls;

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

class Checks {
public:
    Checks(runtime::FormRuntime& forms, const ChartControls& controls);

    // The first check that failed; empty while every check held.
    const std::string& Broken() const { return broken_; }
    void Fail(const std::string& what);

    // What the user has done, as far as it shows.
    int Selected() const { return selected_; }
    bool AboutShown() const { return aboutShown_; }
    const Typing& LastTyped() const { return typing_; }
    // The element whose button has the focus, 0 for none.
    int FocusedElement() const;

    // What the inputs change.
    void ExpectClipboard(const QString& text) { clipboard_ = text; }
    void ExpectSelected(int element) { selected_ = element; }
    void ExpectAbout(bool shown) { aboutShown_ = shown; }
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
    QString clipboard_;
    QString clipboardHtml_;
    Typing typing_;
    std::string broken_;
};

} // namespace karvelo::soak
