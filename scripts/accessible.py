# SPDX-License-Identifier: MIT
"""accessible.py WHAT TITLE: the chart's window titled TITLE as an AT-SPI
client reads it, printed one item a line.

  labels     the names of its labels
  focused    the role and name of its focused object, tab between
  shape      the numbers of rows and columns of its table, "ROWS COLUMNS",
             then each column's header and its description, tab between
  rows       the number of rows of its table
  names      the Name cells of the table's rows, top to bottom, as a screen
             reader reads them ("Name: Iron")
  selected   the Name cells of the table's selected rows, read so
  cells      every cell of the table as a screen reader reads it, a row a
             line, tab between the cells

Run with the system's Python (it has the AT-SPI bindings) on the session bus
the chart was started on, after accessibility was turned on there: the
harness's `accessible WHAT TITLE`. It asks once and waits for nothing, so
that the caller's wait is the only one: status 1 when there is no such
window (or table) at the moment, 2 for a request it does not know.
"""

import sys

import gi

gi.require_version("Atspi", "2.0")
import pyatspi  # noqa: E402


def window_titled(title):
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.name != "Karvelo":
            continue
        for window in app:
            if window is not None and window.name == title:
                return window
    return None


# The walks leave a table's cells out: the Data window's are more than a
# thousand.
def walk(obj, depth=0):
    yield obj
    if depth < 6 and obj.getRoleName() != "table":
        for child in obj:
            if child is not None:
                yield from walk(child, depth + 1)


def labels(window):
    for obj in walk(window):
        if obj.getRoleName() == "label":
            print(obj.name)
    return 0


def focused(window):
    for obj in walk(window):
        if obj.getState().contains(pyatspi.STATE_FOCUSED):
            print("%s\t%s" % (obj.getRoleName(), obj.name))
    return 0


def table_request(what):
    def answer(window):
        table = next((obj for obj in walk(window) if obj.getRoleName() == "table"), None)
        if table is None:
            print("no table in the window", file=sys.stderr)
            return 1
        cells = table.queryTable()
        if what == "shape":
            print(cells.nRows, cells.nColumns)
            for column in range(cells.nColumns):
                header = cells.getColumnHeader(column)
                print("%s\t%s" % (header.name if header is not None else "",
                                  cells.getColumnDescription(column)))
        elif what == "rows":
            print(cells.nRows)
        elif what == "cells":
            for row in range(cells.nRows):
                print("\t".join(cells.getAccessibleAt(row, column).name for column in range(cells.nColumns)))
        else:
            headings = [cells.getColumnDescription(column) for column in range(cells.nColumns)]
            rows = range(cells.nRows) if what == "names" else cells.getSelectedRows()
            for row in rows:
                print(cells.getAccessibleAt(row, headings.index("Name")).name)
        return 0
    return answer


REQUESTS = {
    "labels": labels,
    "focused": focused,
    **{what: table_request(what) for what in ("shape", "rows", "names", "selected", "cells")},
}


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in REQUESTS:
        print("usage: accessible.py %s TITLE" % "|".join(REQUESTS), file=sys.stderr)
        return 2
    window = window_titled(sys.argv[2])
    if window is None:
        print("no window titled %r" % sys.argv[2], file=sys.stderr)
        return 1
    return REQUESTS[sys.argv[1]](window)


if __name__ == "__main__":
    sys.exit(main())
