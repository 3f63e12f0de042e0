# SPDX-License-Identifier: MIT
"""data_table.py WHAT: the Data window's table as an AT-SPI client reads it.

  shape      the numbers of rows and columns, "ROWS COLUMNS", then each
             column's header and its description, tab between, one a line
  rows       the number of rows
  names      the Name cells of the rows, top to bottom, one a line
  selected   the Name cells of the selected rows, one a line
  focused    the role and name of the focused object in the window

Run with the system's Python (it has the AT-SPI bindings) on the session bus
the chart was started on, after accessibility was turned on there. Status 1
when the window or its table is not found within 10 s.
"""

import sys
import time

import gi

gi.require_version("Atspi", "2.0")
import pyatspi  # noqa: E402

TITLE = "Karvelo Data"


def window_titled(title):
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.name != "Karvelo":
            continue
        for window in app:
            if window is not None and window.name == title:
                return window
    return None


# The cells are left out of the walks: there are more than a thousand.
def controls(obj, depth=0):
    yield obj
    if depth < 6 and obj.getRoleName() != "table":
        for child in obj:
            if child is not None:
                yield from controls(child, depth + 1)


def table_of(window):
    for obj in controls(window):
        if obj.getRoleName() == "table":
            return obj
    return None


def found(seconds=10):
    end = time.monotonic() + seconds
    while True:
        window = window_titled(TITLE)
        table = table_of(window) if window is not None else None
        if table is not None or time.monotonic() >= end:
            return window, table
        time.sleep(0.1)


def main():
    what = sys.argv[1]
    window, table = found()
    if table is None:
        print("no table in a window titled %r" % TITLE, file=sys.stderr)
        return 1
    cells = table.queryTable()
    if what == "shape":
        print(cells.nRows, cells.nColumns)
        for column in range(cells.nColumns):
            header = cells.getColumnHeader(column)
            print("%s\t%s" % (header.name if header is not None else "", cells.getColumnDescription(column)))
    elif what == "rows":
        print(cells.nRows)
    elif what in ("names", "selected"):
        headings = [cells.getColumnDescription(column) for column in range(cells.nColumns)]
        rows = range(cells.nRows) if what == "names" else cells.getSelectedRows()
        for row in rows:
            print(cells.getAccessibleAt(row, headings.index("Name")).name)
    elif what == "focused":
        for obj in controls(window):
            if obj.getState().contains(pyatspi.STATE_FOCUSED):
                print("%s\t%s" % (obj.getRoleName(), obj.name))
    else:
        print("unknown request %r" % what, file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main())
