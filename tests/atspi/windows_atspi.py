#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The windows the chart adds, as a screen reader hears them over AT-SPI.

Run by chart_atspi.sh as its CHECKS, with chart_atspi.py's start, waits and
counting: a selection in the chart after the Data window was opened and
hidden moves the focus to the element's button and to nothing in that
window; a choice of the View window says its label and entry as it takes
the focus and its new entry once when it changes; the View window's key
says the view in words, the selected element's value included; the counts
of the states go with the states' view; the Data window's filter lists the
elements in a state at the View window's temperature.
"""

import os
import sys

import chart_atspi as at
from chart_atspi import check, key, pump, role, states

import pyatspi

GOLD = "Gold, Au, 79"
WEIGHT_KEY = ("Atomic weight, linear, from 1.00794 u (hydrogen) to 277 u (element 112); "
              "gold 196.96654 u")
DENSITY_KEY = ("Density, logarithmic, from 0.0000899 g/cc (hydrogen) to 22.5 g/cc (iridium); "
               "gold 19.3 g/cc")


def dialog_named(app, name):
    return next((child for child in app if child is not None and role(child) == "dialog"
                 and child.name == name and states(child).contains(pyatspi.STATE_SHOWING)), None)


def focused_in(window):
    return next((obj for obj, _ in at.walk(window, deepest=6)
                 if states(obj).contains(pyatspi.STATE_FOCUSED)), None)


def labels_of(window):
    return {obj.name: obj for obj, _ in at.walk(window, deepest=6)
            if role(obj) == "label" and states(obj).contains(pyatspi.STATE_SHOWING)}


def check_focus_stays(app, events):
    """After Ctrl+D and Escape, a selection in the chart gives the focus to
    the element's button and reports none in the hidden table."""
    key("ctrl+d")
    pump(at.WINDOW_SECONDS, until=lambda: at.active_dialog(app, "Karvelo Data") is not None)
    check(at.active_dialog(app, "Karvelo Data") is not None, "Ctrl+D opens the Data window")
    key("Escape")
    check(pump(at.WINDOW_SECONDS, until=lambda: at.main_window_active(app)),
          "Escape hides the Data window and the main window is active again")
    # The window manager gives the keyboard focus a moment after the
    # activation AT-SPI reports; keys sent before it reach no window and
    # raise no event at all, so they are sent again.
    pump(0.3)
    del events[:]
    key("a", "u")
    if not pump(at.WINDOW_SECONDS / 2, until=lambda: events):
        key("a", "u")
    pump(at.WINDOW_SECONDS, until=lambda: any(e[1] == "push button" and e[2] == GOLD for e in events))
    pump(0.5)
    with open(os.path.join(artifacts, "focus-after-data.txt"), "w", encoding="utf-8") as log:
        log.write("".join("%s | %s | %r\n" % event for event in events))
    check(any(e[1] == "push button" and e[2] == GOLD for e in events),
          "typing au gives the focus to the Gold button (%r)" % events)
    strays = [e for e in events if e[1] in ("table cell", "table")]
    check(not strays, "no focus is reported in the hidden Data window's table (%r)" % strays)


def check_view_window(app, heard):
    """F2: the choice says its label and entry; Down says the new entry
    once; the key says the view; the counts go with the states."""
    key("F2")
    pump(at.WINDOW_SECONDS, until=lambda: at.active_dialog(app, "Karvelo View") is not None)
    view = at.active_dialog(app, "Karvelo View")
    check(view is not None, "F2 opens the View window")
    choice = focused_in(view)
    check(choice is not None and role(choice) == "combo box", "the focus is on a combo box (%r)"
          % (choice and role(choice)))
    named = at.related(choice, pyatspi.RELATION_LABELLED_BY)
    check(named == ["Colour by, State as described"],
          "the choice is labelled by its label and entry (%r)" % named)
    said = heard.after("Down", "State at a temperature")
    check(said[:1] == ["State at a temperature"] and said.count("State at a temperature") == 1,
          "Down says the new entry once (%r)" % said)
    check(at.related(choice, pyatspi.RELATION_LABELLED_BY) == ["Colour by, State at a temperature"],
          "the label follows the entry")
    counts = [name for name in labels_of(view) if name.startswith("At 298 K")]
    check(len(counts) == 1, "the counts line shows in the states' view (%r)" % counts)

    # Each entry is said at once, its key once the choice has rested; the
    # next key waits for that, as the texts are read from the one
    # notification object when the events arrive.
    for entry, spoken_key in (("Atomic weight", WEIGHT_KEY), ("Density", DENSITY_KEY)):
        said = heard.after("Down", spoken_key)
        check(said == [entry, spoken_key], "Down says %r, then the key in words, each once (%r)" % (entry, said))
    texts = labels_of(view)
    check(DENSITY_KEY in texts, "the key says the view in words (%r)"
          % [name for name in texts if name.startswith("Density")])
    check(not any(name.startswith("At 298 K") for name in texts),
          "the counts of the states are not shown in a property's view")
    key("Escape")
    check(pump(at.WINDOW_SECONDS, until=lambda: at.main_window_active(app)),
          "Escape hides the View window")


def check_states_listed(app, heard):
    """F2, back to the states, 2000 and Return in the Temperature field,
    Ctrl+D: "liquid" in the filter leaves the 37 liquids, "gas" the 38
    gases (the counts line's 37 and 38 at 2000 K)."""
    key("F2")
    pump(at.WINDOW_SECONDS, until=lambda: at.active_dialog(app, "Karvelo View") is not None)
    view = at.active_dialog(app, "Karvelo View")
    check(view is not None, "F2 opens the View window again")
    key("Home", "Down", "Tab", "ctrl+a", "2", "0", "0", "0", "Return")
    counts = "At 2000 K (1726.84 \u00B0C): 18 solid, 37 liquid, 38 gas, 25 without data"
    check(pump(at.WINDOW_SECONDS, until=lambda: counts in labels_of(view)),
          "2000 in the Temperature field gives the counts line %r (%r)"
          % (counts, [name for name in labels_of(view) if name.startswith("At ")]))
    key("ctrl+d")
    pump(at.WINDOW_SECONDS, until=lambda: at.active_dialog(app, "Karvelo Data") is not None)
    data = at.active_dialog(app, "Karvelo Data")
    check(data is not None, "Ctrl+D opens the Data window from the View window")
    table = next(obj for obj, _ in at.walk(data, deepest=6) if role(obj) == "table")
    field = next(obj for obj, _ in at.walk(data, deepest=6) if role(obj) == "text")
    heading = table.queryTable().getColumnDescription(table.queryTable().nColumns - 1)
    check(heading == "State at 2000 K", "the last column is headed with the temperature (%r)" % heading)
    check(pump(at.WINDOW_SECONDS, until=lambda: states(field).contains(pyatspi.STATE_FOCUSED)),
          "the filter has the focus")
    for word, rows, said in (("liquid", 37, "37 rows: Beryllium, Aluminum, Silicon, "),
                             ("gas", 38, "38 rows: Hydrogen, Helium, ")):
        start = len(heard.texts)
        key("ctrl+a", "BackSpace", *word)
        check(pump(at.WINDOW_SECONDS, until=lambda rows=rows: table.queryTable().nRows == rows),
              "%r in the filter leaves %d rows (%d)" % (word, rows, table.queryTable().nRows))
        pump(at.WINDOW_SECONDS, until=lambda: any(text.startswith(said) for text in heard.texts[start:]))
        pump(0.7)
        heard_rows = [text for text in heard.texts[start:] if " rows" in text]
        check(len(heard_rows) == 1 and heard_rows[0].startswith(said) and heard_rows[0].count(", ") == rows - 1,
              "then the rows are said once, each named (%r)" % heard_rows)
    key("ctrl+a", "BackSpace", "Escape")
    check(pump(at.WINDOW_SECONDS, until=lambda: at.active_dialog(app, "Karvelo View") is not None),
          "Escape hides the Data window and hands back to the View window it was opened from")
    key("Escape")
    check(pump(at.WINDOW_SECONDS, until=lambda: at.main_window_active(app)),
          "Escape there hides the View window")


def check_formula_window(app, heard):
    """Ctrl+M: the field is named Formula; H2SO4 typed is said once when the
    keys rest; co2 and Return say the refusal once; Ctrl+C with nothing
    selected says the copy."""
    key("ctrl+m")
    pump(at.WINDOW_SECONDS, until=lambda: at.active_dialog(app, "Karvelo Formula") is not None)
    window = at.active_dialog(app, "Karvelo Formula")
    check(window is not None, "Ctrl+M opens the Formula window")
    field = focused_in(window)
    check(field is not None and field.name == "Formula", "the focus is on the field named Formula (%r)"
          % ((field and (role(field), field.name)),))
    result = "H2SO4: 98.079 grams per mole; hydrogen 2.06 %, sulfur 32.69 %, oxygen 65.25 %"
    start = len(heard.texts)
    key("H", "2", "S", "O", "4")
    pump(at.WINDOW_SECONDS, until=lambda: result in heard.texts[start:])
    pump(0.7)
    said = [text for text in heard.texts[start:] if "grams per mole" in text]
    check(said == [result], "the result is said once, when the typing rests (%r)" % said)
    refusal = "co2: did you mean Co2 (cobalt) or CO2 (carbon and oxygen)?"
    key("ctrl+a", "c", "o", "2")
    start = len(heard.texts)
    said = heard.after("Return", refusal, seconds=0.4)
    check(said[:1] == [refusal], "Return says the refusal at once (%r)" % said)
    pump(0.7)
    said = [text for text in heard.texts[start:] if text == refusal]
    check(said == [refusal], "and once (%r)" % said)
    key("ctrl+a", "H", "2", "O", "End")
    said = heard.after("ctrl+c", "Copied H2O")
    check("Copied H2O" in said, "Ctrl+C with nothing selected says the copy (%r)" % said)
    key("Escape")
    check(pump(at.WINDOW_SECONDS, until=lambda: at.main_window_active(app)),
          "Escape hides the Formula window")


def run_window_checks(artifacts_folder, _home):
    global artifacts
    artifacts = artifacts_folder
    app = at.find_application("Karvelo")
    check(app is not None, "the chart registers with the AT-SPI registry as Karvelo")
    check(pump(at.WINDOW_SECONDS, until=lambda: at.main_window_active(app)), "the main window is active")

    events = []

    def record(event):
        try:
            events.append((event.type, role(event.source), event.source.name))
        except Exception:  # an object gone by the time the event is read
            pass

    kinds = ["focus:", "object:state-changed:focused"]
    pyatspi.Registry.registerEventListener(record, *kinds)
    heard = at.Announcements()
    try:
        check_focus_stays(app, events)
        check_view_window(app, heard)
        check_states_listed(app, heard)
        check_formula_window(app, heard)
    finally:
        pyatspi.Registry.deregisterEventListener(record, *kinds)
        heard.close()


artifacts = None

if __name__ == "__main__":
    sys.exit(at.main(run_window_checks))
