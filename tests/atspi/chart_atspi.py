# SPDX-License-Identifier: MIT
"""The chart through a real AT-SPI client, as a screen reader sees it.

Run by chart_atspi.sh inside a private session bus on a virtual display:
turns accessibility on as an assistive technology does, starts the chart
with a HOME of its own, and reads roles, names, states and relations over
AT-SPI; presses Iron through its Press action and records every event that
follows; opens and closes the About dialog; copies and saves by the keys and
hears what each announces; reads the Data window's cells and drives its plot
by the keys. The first failed check is printed and ends the
run, as in the harness's scripts: what follows mostly depends on it. Each
wait ends as soon as what it waits for comes, after its own few seconds,
or at once when the chart has ended. Exit status 0 when every check
passed, else 1. The events land in ARTIFACTS.
"""

import os
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

import pyatspi  # noqa: E402

IRON_SUMMARY = (
    "Iron, Fe, atomic number 26, atomic weight 55.847, melting point 1809 kelvin, "
    "1535.84 degrees Celsius, boiling point 3135 kelvin, 2861.84 degrees Celsius, "
    "density 7.86 grams per cubic centimetre, valence 2, 3, electron configuration "
    "1s2 2s2 2p6 3s2 3p6 3d6 4s2"
)
IRON_CONFIGURATION = "1s2 2s2 2p6 3s2 3p6 3d6 4s2"
FIXED_FRAME_TEXTS = 14  # eleven captions and three notes
KEY_ROWS = 15  # the rows of the README's Keyboard table of the main window

START_SECONDS = 20  # for the chart to register, as the harness waits for its window
WINDOW_SECONDS = 5  # for a window, a menu or an event after a key or an action

checks = 0
program = None  # the chart


class CheckFailed(Exception):
    pass


def check(condition, what):
    """Counts a check; a failed one is printed and ends the run."""
    global checks
    checks += 1
    if not condition:
        print("FAIL: " + what, flush=True)
        raise CheckFailed(what)
    return condition


def chart_ended():
    return program is not None and program.poll() is not None


def pump(seconds, until=None):
    """Runs the client's main loop for up to `seconds`, or until `until()`,
    or until the chart has ended."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end and not chart_ended():
        while context.iteration(False):
            pass
        if until and until():
            return True
        time.sleep(0.01)
    return bool(until and until())


def enable_accessibility():
    """What an assistive technology does when it starts: org.a11y.Status.IsEnabled."""
    bus = Gio.bus_get_sync(Gio.BusType.SESSION)
    bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                  GLib.Variant("(ssv)", ("org.a11y.Status", "IsEnabled", GLib.Variant("b", True))),
                  None, Gio.DBusCallFlags.NONE, 10000, None)


def find_application(name):
    """The application `name` once it shows a window, or None after
    START_SECONDS or when the chart has ended."""
    end = time.monotonic() + START_SECONDS
    while time.monotonic() < end and not chart_ended():
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == name and app.childCount > 0:
                return app
        time.sleep(0.05)
    return None


def role(obj):
    return obj.getRoleName()


def states(obj):
    return obj.getState()


def related(obj, relation):
    names = []
    for rel in obj.getRelationSet():
        if rel.getRelationType() == relation:
            names += [rel.getTarget(i).name for i in range(rel.getNTargets())]
    return names


def child_named(parent, name):
    for child in parent:
        if child is not None and child.name == name:
            return child
    return None


def press(obj):
    action = obj.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    check("Press" in names, "%r offers Press (it offers %r)" % (obj.name, names))
    action.doAction(names.index("Press"))


def walk(obj, depth=0, deepest=3):
    yield obj, depth
    if depth < deepest:
        for child in obj:
            if child is not None:
                yield from walk(child, depth + 1, deepest)


def main(checks_to_run=None):
    """Starts the chart and runs the checks (run_checks unless told), which
    take the artifacts folder and the chart's HOME."""
    global program
    chart, artifacts = sys.argv[1], sys.argv[2]
    os.makedirs(artifacts, exist_ok=True)
    enable_accessibility()
    failed = False
    with tempfile.TemporaryDirectory() as home:
        program = subprocess.Popen([chart], env=dict(os.environ, HOME=home))
        try:
            (checks_to_run or run_checks)(artifacts, home)
        except CheckFailed:
            failed = True
            print("stopped at the first failure" + (" (the chart has ended)" if chart_ended() else ""),
                  flush=True)
        finally:
            program.terminate()
            try:
                program.wait(timeout=5)
            except subprocess.TimeoutExpired:
                program.kill()
                program.wait()
    print("%d passed, %d failed" % (checks - failed, int(failed)), flush=True)
    return 1 if failed else 0


def run_checks(artifacts, home):
    app = find_application("Karvelo")
    check(app is not None, "the chart registers with the AT-SPI registry as Karvelo")
    frames = [child for child in app if child is not None and role(child) == "frame"]
    check(len(frames) == 1, "one frame (found roles %r)" % [role(c) for c in app])
    main_window = frames[0]
    check(main_window.name == "Karvelo V.1.0.1", "the main window is named by its title")

    # What is exposed: no lines, no nameless or padded names.
    for obj, depth in walk(main_window):
        check(role(obj) != "separator", "no line is exposed (%r)" % obj.name)
        check(obj.name != "" and obj.name == obj.name.strip(),
              "a %s at depth %d is named without padding: %r" % (role(obj), depth, obj.name))

    iron = child_named(main_window, "Iron, Fe, 26")
    check(iron is not None, "the iron button is named 'Iron, Fe, 26'")
    check(role(iron) == "push button", "iron is a push button")
    # Each button's description: its state, then its place in the chart.
    places = {
        "Hydrogen, H, 1": "gas, period 1, group 1 A",
        "Iron, Fe, 26": "solid, period 4, group 8 A",
        "Lanthanum, La, 57": "solid, period 6, group 3 A",
        "Cerium, Ce, 58": "solid, period 6, lanthanide",
        "Helium, He, 2": "gas, period 1, group 8",
    }
    for name, description in places.items():
        button = child_named(main_window, name)
        check(button is not None, "a button is named %r" % name)
        check(button.description == description,
              "%r is described as %r (%r)" % (name, description, button.description))
    check(not states(iron).contains(pyatspi.STATE_SELECTED), "no element is selected at start")
    for name in ("Element 111", "Element 114, Uuq", "Element 113", "Ununoctium, Uuo, 118"):
        check(child_named(main_window, name) is not None, "a button is named %r" % name)

    swatch = child_named(main_window, "orange: solid")
    check(swatch is not None, "the solid swatch is named by colour and meaning")
    check(related(swatch, pyatspi.RELATION_LABELLED_BY) == ["Solid"],
          "the swatch is labelled by 'Solid' (%r)" % related(swatch, pyatspi.RELATION_LABELLED_BY))
    legend = child_named(main_window, "Solid")
    check(legend is not None and related(legend, pyatspi.RELATION_LABEL_FOR) == ["orange: solid"],
          "the legend label 'Solid' is the label for its swatch")

    frame = child_named(main_window, "Properties")
    check(frame is not None and role(frame) == "panel", "the Properties frame is a panel")
    check(frame.childCount == FIXED_FRAME_TEXTS,
          "before a selection the frame exposes only its %d fixed texts (%d)"
          % (FIXED_FRAME_TEXTS, frame.childCount))

    # A press on iron, and every event it emits.
    events = []

    def record(event):
        source = event.source
        events.append((event.type, role(source), source.name, event.detail1))

    kinds = ["object:state-changed", "object:property-change:accessible-name",
             "object:property-change:accessible-description", "object:children-changed",
             "object:text-changed", "object:announcement", "window"]
    pyatspi.Registry.registerEventListener(record, *kinds)

    def spoken():
        return [e for e in events if e[0] == "object:state-changed:showing" and e[3] == 1
                and e[1] == "notification"]

    press(iron)
    pump(WINDOW_SECONDS, until=lambda: spoken())
    pump(0.3)
    with open(os.path.join(artifacts, "iron-press-events.txt"), "w", encoding="utf-8") as log:
        for event in events:
            log.write("%s | %s | %r | %d\n" % event)
    pyatspi.Registry.deregisterEventListener(record, *kinds)
    check(len(spoken()) == 1, "one notification becomes showing after the press (%d)" % len(spoken()))
    if spoken():
        check(spoken()[0][2] == IRON_SUMMARY,
              "the notification carries the summary, got %r" % spoken()[0][2])

    check(states(iron).contains(pyatspi.STATE_SELECTED), "iron is selected after the press")
    values = {
        "Element Name: Iron": "Element Name:",
        "Melting Point, °C: 1535.84": "Melting Point, °C :",
        "Density at 300K (g/cc): 7.86": "Density at 300K (g/cc):",
        "Valence: 2, 3": "Valence :",
        IRON_CONFIGURATION: "Electron Configuration :",
    }
    # Each value says its caption, which is not said again beside it; the
    # configuration, one text, is labelled by its caption.
    for value, caption in values.items():
        slot = child_named(frame, value)
        check(slot is not None, "the frame shows %r" % value)
        check(role(slot) == "label", "%r is a label" % value)
        if value == IRON_CONFIGURATION:
            check(related(slot, pyatspi.RELATION_LABELLED_BY) == [caption],
                  "%r is labelled by %r" % (value, caption))
        else:
            check(child_named(frame, caption) is None, "%r is not said beside %r" % (caption, value))
    check(frame.childCount == FIXED_FRAME_TEXTS - 10 + 10 + 1,
          "after iron: the notes, the configuration's caption, ten values and one configuration text (%d)"
          % frame.childCount)
    check(all(child.name in values or child.name in values.values() or ":" in child.name
              or child.name.startswith(("~", "(1)", "\u2020")) for child in frame),
          "no configuration part is exposed alone")

    # The About dialog: its role and the texts a screen reader reads on opening.
    press(child_named(main_window, "About"))

    def about():
        for child in app:
            if child is not None and role(child) == "dialog" and \
                    states(child).contains(pyatspi.STATE_SHOWING):
                return child
        return None

    pump(WINDOW_SECONDS, until=lambda: about() is not None)
    dialog = about()
    check(dialog is not None, "About opens a dialog")
    check(dialog.name == "About Karvelo V.1.0.1", "the dialog is named by its title")
    texts = [child.name for child in dialog if role(child) == "label"]
    check(texts == ["Karvelo.", "This is a freeware.", "Developed by : the Karvelo developers.",
                    "e-mail : karvelo@example.org"], "the dialog's texts: %r" % texts)
    ok = child_named(dialog, "Ok")
    check(ok is not None and role(ok) == "push button", "the dialog has its Ok button")
    press(ok)
    pump(WINDOW_SECONDS, until=lambda: about() is None)
    check(about() is None, "Ok closes the dialog")

    check_keyboard_window(app)
    check_menu(app)
    check_announcements(app, home, artifacts)


def key(*names):
    """Keys to the focused window, one after the other, as the user would press them."""
    subprocess.run(["xdotool", "key", "--clearmodifiers", *names], check=False, timeout=10)


def showing(app, wanted_role, name=None):
    for obj, _ in walk(app):
        if role(obj) == wanted_role and (name is None or obj.name == name) and \
                states(obj).contains(pyatspi.STATE_SHOWING):
            return obj
    return None


def main_window_active(app):
    """Whether the chart's main window is the active one, which keys reach."""
    return any(child is not None and role(child) == "frame" and states(child).contains(pyatspi.STATE_ACTIVE)
               for child in app)


def check_keyboard_window(app):
    """F1: a dialog whose table of keys a screen reader can walk."""
    # A dialog that has just closed hands activation back a moment later; a
    # key sent before that reaches no window.
    check(pump(WINDOW_SECONDS, until=lambda: main_window_active(app)),
          "the main window is active again after the About dialog")
    key("F1")
    pump(WINDOW_SECONDS, until=lambda: showing(app, "dialog", "Karvelo Keyboard") is not None)
    window = showing(app, "dialog", "Karvelo Keyboard")
    check(window is not None, "F1 opens a dialog named 'Karvelo Keyboard'")
    # The main window's page, in a page tab list of one page a window.
    table = next((obj for obj, _ in walk(window, deepest=6)
                  if role(obj) == "table" and states(obj).contains(pyatspi.STATE_SHOWING)), None)
    check(table is not None, "the Keyboard window shows a table")
    cells = table.queryTable()
    check(cells.nColumns == 2 and cells.nRows == KEY_ROWS,
          "the table has 2 columns and %d rows (%d, %d)" % (KEY_ROWS, cells.nColumns, cells.nRows))
    headers = [cells.getColumnHeader(i).name for i in range(cells.nColumns)]
    check(headers == ["Keys", "In the main window"], "the columns are headed %r" % headers)
    rows = {cells.getAccessibleAt(r, 0).name: cells.getAccessibleAt(r, 1).name for r in range(cells.nRows)}
    check(rows.get("F1") == "show this list in the Keyboard window; Escape or its Close button hides it",
          "the row of F1 reads %r" % rows.get("F1"))
    for keys in ("Ctrl+P", "Ctrl+S", "Menu, Shift+F10", "Tab, Shift+Tab"):
        check(keys in rows, "the table lists %r" % keys)
    key("Escape")
    pump(WINDOW_SECONDS, until=lambda: showing(app, "dialog", "Karvelo Keyboard") is None)
    check(showing(app, "dialog", "Karvelo Keyboard") is None, "Escape closes the Keyboard window")


def check_menu(app):
    """The Menu key: the menu's entries, with their keys. Qt keeps popups
    out of the application's children; a screen reader meets the menu
    through the item that takes the focus."""
    shown = []
    focused = []

    def record(event):
        if event.detail1 == 1 and role(event.source) == "popup menu":
            shown.append(event.source)
        if event.detail1 == 1 and role(event.source) == "menu item":
            focused.append(event.source)

    kinds = ["object:state-changed:showing", "object:state-changed:focused"]
    pyatspi.Registry.registerEventListener(record, *kinds)
    check(pump(WINDOW_SECONDS, until=lambda: main_window_active(app)),
          "the main window is active again after the Keyboard window")
    key("Menu")
    check(pump(WINDOW_SECONDS, until=lambda: shown), "the Menu key shows a popup menu")
    key("Down")
    pump(WINDOW_SECONDS, until=lambda: focused)
    pyatspi.Registry.deregisterEventListener(record, *kinds)
    check(focused, "Down in the menu gives its first entry the focus")
    menu = focused[0].parent
    items = [child for child in menu if child is not None and role(child) == "menu item"]
    names = [item.name for item in items]
    check(names == ["Copy", "Print\u2026", "Save Chart As\u2026", "View\u2026", "Data\u2026",
                    "Formula\u2026", "Keyboard"],
          "the menu's entries are %r" % names)
    check(focused[0].name == "Copy", "Copy, enabled after a selection, takes the focus first")
    bindings = []
    for item in items:
        action = item.queryAction()
        bindings.append(action.getKeyBinding(0) if action.nActions else "")
    check(all(("Ctrl+%s" % letter) in binding for letter, binding in zip("CPS", bindings)),
          "the entries tell their keys: %r" % bindings)
    descriptions = [item.description for item in items]
    check(descriptions == ["Ctrl+C", "Ctrl+P", "Ctrl+S", "F2", "Ctrl+D", "Ctrl+M", "F1"],
          "each entry is described by its keys, which a screen reader says after its name: %r" % descriptions)
    key("Escape")


class Announcements:
    """The texts of the notifications that become showing while it listens."""

    def __init__(self):
        self.texts = []
        pyatspi.Registry.registerEventListener(self._record, "object:state-changed:showing")

    def _record(self, event):
        try:
            if event.detail1 == 1 and role(event.source) == "notification":
                self.texts.append(event.source.name)
        except GLib.Error:
            pass  # an object gone by the time the event is read, such as a closed dialog's

    def after(self, keys, expected, seconds=10):
        """Presses the keys; the texts announced until `expected` and a moment after."""
        start = len(self.texts)
        if keys:
            key(keys)
        pump(seconds, until=lambda: expected in self.texts[start:])
        pump(0.3)
        return self.texts[start:]

    def close(self):
        pyatspi.Registry.deregisterEventListener(self._record, "object:state-changed:showing")


def check_announcements(app, home, artifacts):
    """Ctrl+C in the chart and in the Data window says "Copied " and the
    element's name once; a save through the dialog says "Saved " and the
    file's name once."""
    heard = Announcements()
    try:
        pump(10, until=lambda: main_window_active(app))
        said = heard.after("ctrl+c", "Copied Iron")
        check(said == ["Copied Iron"], "Ctrl+C with iron selected announces 'Copied Iron' once (%r)" % said)

        saved = os.path.join(home, "atspi-chart.png")
        key("ctrl+s")
        pump(10, until=lambda: showing(app, "dialog", "Save Chart As") is not None)
        if check(showing(app, "dialog", "Save Chart As") is not None, "Ctrl+S opens the save dialog"):
            # The name typed over the suggested one, which the dialog selects.
            subprocess.run(["xdotool", "type", "--delay", "15", saved], check=False, timeout=30)
            said = heard.after("Return", "Saved atspi-chart.png")
            check(said == ["Saved atspi-chart.png"],
                  "the save announces 'Saved atspi-chart.png' once, without its folder (%r)" % said)
            check(os.path.getsize(saved) > 0 if os.path.exists(saved) else False, "the PNG is written")

        # Element 113, which has no name, found by typing its number.
        pump(10, until=lambda: main_window_active(app))
        key("1", "1", "3")
        element = child_named(main_window_of(app), "Element 113")
        pump(5, until=lambda: states(element).contains(pyatspi.STATE_SELECTED))
        check(states(element).contains(pyatspi.STATE_SELECTED), "typing 113 selects element 113")
        key("ctrl+d")
        pump(10, until=lambda: active_dialog(app, "Karvelo Data") is not None)
        data = active_dialog(app, "Karvelo Data")
        if check(data is not None, "Ctrl+D opens the Data window"):
            # The Filter field has the focus first, and keeps Ctrl+C for its
            # text; three Tabs, past Sort by and Descending, reach the table.
            table = next((obj for obj, _ in walk(data) if role(obj) == "table"), None)
            key("Tab", "Tab", "Tab")
            pump(5, until=lambda: table is not None and states(table).contains(pyatspi.STATE_FOCUSED))
            check(table is not None and states(table).contains(pyatspi.STATE_FOCUSED), "Tab reaches the table")
            said = heard.after("ctrl+c", "Copied Element 113")
            check(said == ["Copied Element 113"],
                  "Ctrl+C in the Data window announces 'Copied Element 113' once (%r)" % said)
            check_data_window(data, table, heard)
            key("Escape")
    finally:
        heard.close()
    with open(os.path.join(artifacts, "announcements.txt"), "w", encoding="utf-8") as log:
        log.write("".join(text + "\n" for text in heard.texts))


class Focus:
    """The names of the objects that take the focus while it listens."""

    def __init__(self):
        self.names = []
        pyatspi.Registry.registerEventListener(self._record, "object:state-changed:focused")

    def _record(self, event):
        try:
            if event.detail1 == 1:
                self.names.append(event.source.name)
        except GLib.Error:
            pass

    def after(self, keys, expected, seconds=5):
        """Presses the keys; whether `expected` took the focus."""
        start = len(self.names)
        key(keys)
        return pump(seconds, until=lambda: expected in self.names[start:])

    def close(self):
        pyatspi.Registry.deregisterEventListener(self._record, "object:state-changed:focused")


def check_data_window(data, table, heard):
    """In the Data window, with element 113 selected and the table focused:
    each cell is read with its element and its column's heading; Tab
    reaches the plot, whose keys move its mark from point to point, past
    the elements without a value, each point read out; Enter selects the
    marked element in the chart, as a row chosen in the table does, without
    a summary."""
    cells = table.queryTable()
    headings = [cells.getColumnDescription(column) for column in range(cells.nColumns)]
    iron = cells.getAccessibleAt(25, headings.index("Melting point (K)"))
    check(iron.name == "Iron, Melting point (K): 1809",
          "iron's melting point is read with its element and heading (%r)" % iron.name)
    focus = Focus()
    try:
        check(focus.after("Right", "Element 113, Symbol: -"),
              "Right in the table reads the next cell with its element and heading (%r)" % focus.names)
        check(focus.after("Tab", "Melting point"), "Tab reaches the Plot choice (%r)" % focus.names)
        check(focus.after("Tab", "Plot"), "Tab reaches the plot (%r)" % focus.names)
    finally:
        focus.close()
    plot = next((obj for obj, _ in walk(data, deepest=6) if role(obj) == "chart" and obj.name == "Plot"), None)
    check(plot is not None and states(plot).contains(pyatspi.STATE_FOCUSED), "the plot is a chart with the focus")
    check(plot.description == "Melting point against atomic number: from 0.95 K (helium) to 4100 K (carbon)",
          "the plot is described by its lowest and highest point (%r)" % plot.description)
    # Element 113 has no melting point: the mark starts at hydrogen's.
    for keys, expected in (("Right", "Helium: 0.95 K"), ("End", "Californium: 900~ K"),
                           ("Left", "Curium: 1340 K")):
        said = heard.after(keys, expected)
        check(said == [expected], "%s on the plot reads out %r once (%r)" % (keys, expected, said))
    curium = child_named(main_window_of(data.parent), "Curium, Cm, 96")
    check(curium is not None and not states(curium).contains(pyatspi.STATE_SELECTED), "curium is not selected yet")
    key("Return")
    pump(WINDOW_SECONDS, until=lambda: states(curium).contains(pyatspi.STATE_SELECTED))
    check(states(curium).contains(pyatspi.STATE_SELECTED), "Enter on the plot selects curium in the chart")


def main_window_of(app):
    return next(child for child in app if child is not None and role(child) == "frame")


def active_dialog(app, name):
    for child in app:
        if child is not None and role(child) == "dialog" and child.name == name and \
                states(child).contains(pyatspi.STATE_ACTIVE):
            return child
    return None


if __name__ == "__main__":
    sys.exit(main())
