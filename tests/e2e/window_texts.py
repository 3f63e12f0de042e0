# SPDX-License-Identifier: MIT
"""window_texts.py TITLE: the names of the labels in the chart's window
titled TITLE, one a line, as an AT-SPI client reads them.

Run with the system's Python (it has the AT-SPI bindings) on the session bus
the chart was started on, after accessibility was turned on there. Status 1
when no such window is found within 10 s.
"""

import sys
import time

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


def labels(obj, depth=0):
    if obj.getRoleName() == "label":
        yield obj.name
    if depth < 6:
        for child in obj:
            if child is not None:
                yield from labels(child, depth + 1)


def main():
    end = time.monotonic() + 10
    window = window_titled(sys.argv[1])
    while window is None and time.monotonic() < end:
        time.sleep(0.1)
        window = window_titled(sys.argv[1])
    if window is None:
        print("no window titled %r" % sys.argv[1], file=sys.stderr)
        return 1
    for name in labels(window):
        print(name)
    return 0


if __name__ == "__main__":
    sys.exit(main())
