"""Reads the program's accessibility tree from the desktop's accessibility bus, as a screen reader
does, and checks it against what the program drew.

    check_accessible.py <xprobe> start     names and roles, the chart's title, data and bars
    check_accessible.py <xprobe> keyboard  after Tab, Tab, Space: the first list item is checked
    check_accessible.py <xprobe> menu      after Shift+F10 with the list focused: the move menu
    check_accessible.py <xprobe> moved     after the chart was moved 40 right: its bars' new places

Prints one line per check and ends non-zero if any failed. Runs with Debian's python3, which has
pyatspi.
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

from bus_checks import check, children, exit_with_result, form_window

APP = "moveform"
BAR = (0x66, 0xA4, 0x5B)  # the series colour the program sets
CONTROLS = [("panel", "Panel1"), ("push button", "Button1"), ("push button", "BitBtn1"),
            ("panel", "ScrollBox1"), ("list", "CheckListBox1"), ("chart", "棒グラフの例")]
CHART_LEFT, CHART_MOVE = 33, 40

def pixel(xprobe, x, y):
    out = subprocess.run([xprobe, "pixel", str(x), str(y)], check=True, capture_output=True, text=True).stdout
    return tuple(int(v) for v in out.split())


def points(chart):
    """Each point as (label, value, extents): its name reads "A, 37"."""
    result = []
    for point in children(chart):
        label, _, value = point.name.partition(", ")
        box = point.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        result.append((label, float(value), (box.x, box.y, box.width, box.height)))
    return result


def bar_height(xprobe, x, top, bottom):
    """How many pixels of the bar colour stand on the lowest one in the column at x."""
    y = bottom
    while y >= top and pixel(xprobe, x, y) != BAR:
        y -= 1
    base = y
    while y >= top and pixel(xprobe, x, y) == BAR:
        y -= 1
    return base - y


def check_bars(xprobe, chart):
    """Each point's extents are its bar's column, in which the bar is drawn as high as its value to
    scale, and all the columns stand side by side on one line."""
    data = points(chart)
    check("one child per bar, labelled A to D", ["A", "B", "C", "D"], [label for label, _, _ in data])
    check("values are whole numbers below 50", True, all(v == int(v) and 0 <= v < 50 for _, v, _ in data))
    check("the description reads the data", ", ".join("%s %d" % (n, v) for n, v, _ in data), chart.description)
    check("the columns share one line", 1, len({(box[1], box[3]) for _, _, box in data}))
    check("the columns stand left to right", True,
          all(a[2][0] + a[2][2] <= b[2][0] for a, b in zip(data, data[1:])))
    heights = lambda: [bar_height(xprobe, x + w // 2, y, y + h - 1) for _, _, (x, y, w, h) in data]
    tallest = max(v for _, v, _ in data)
    drawn = heights()
    for _ in range(50):
        if max(drawn) > 0 or tallest == 0:
            break
        time.sleep(0.1)
        drawn = heights()
    check("the tallest bar is drawn in its column", True, max(drawn) > 0 or tallest == 0)
    scale = max(drawn) / tallest if tallest > 0 else 0
    for (name, value, _), height in zip(data, drawn):
        check("bar %s drawn in its column as high as its value %d to scale" % (name, value), True,
              abs(height - value * scale) <= 1.5)
    return data


def start(xprobe):
    window = form_window(APP)
    check("the form: a frame named by its caption", ("frame", "Form1"), (window.getRoleName(), window.name))
    controls = children(window)
    check("each control named, in a fitting role", CONTROLS, [(c.getRoleName(), c.name) for c in controls])
    items = children(controls[4])
    check("the check-list items", ["AAA", "BBB", "CCC"], [item.name for item in items])
    check("the items are check boxes", ["check box"] * 3, [item.getRoleName() for item in items])
    check("no item checked", [False] * 3, [item.getState().contains(pyatspi.STATE_CHECKED) for item in items])
    check_bars(xprobe, controls[5])


def keyboard(xprobe):
    controls = children(form_window(APP))
    check("the list has the focus", True, lambda: controls[4].getState().contains(pyatspi.STATE_FOCUSED))
    check("Space checked the first item", [True, False, False],
          lambda: [item.getState().contains(pyatspi.STATE_CHECKED) for item in children(controls[4])])


def focus_after(key, entry):
    """Presses key and returns the objects that then take the focus, as a screen reader hears of
    them, in order, once the last is the menu entry of that name or 10 s have passed."""
    focused = []

    def record(event):
        if event.detail1 == 1:
            focused.append(event.source)

    pyatspi.Registry.registerEventListener(record, "object:state-changed:focused")
    # The registry tells the program of the new listener before it answers the registration; a
    # call to the program made now is answered after that news, and the key comes after both.
    form_window(APP).childCount
    subprocess.run(["xdotool", "key", key], check=True)
    context = GLib.MainContext.default()
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline and not (focused and is_entry(focused[-1], entry)):
        while context.iteration(False):
            pass
        time.sleep(0.02)
    pyatspi.Registry.deregisterEventListener(record, "object:state-changed:focused")
    return focused


def is_entry(acc, name):
    return (acc.getRoleName(), acc.name) == ("menu item", name)


def menu(xprobe):
    focused = focus_after("shift+F10", "CheckListBox1")
    entry = focused[-1] if focused else None
    check("the focused control's entry takes the focus", ("menu item", "CheckListBox1"),
          (entry.getRoleName(), entry.name) if entry else None)
    entries = children(entry.parent) if entry else []
    check("in a menu", "popup menu", entry.parent.getRoleName() if entry else None)
    check("an entry for each control, named as the control",
          [("menu item", name) for _, name in CONTROLS], [(e.getRoleName(), e.name) for e in entries])
    focused = focus_after("End", "棒グラフの例")
    check("End reaches the last entry", "棒グラフの例", focused[-1].name if focused else None)
    subprocess.run(["xdotool", "key", "Escape"], check=True)


def moved(xprobe):
    window = form_window(APP)
    chart = children(window)[5]
    frame_left = window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).x
    check("the chart's extents moved with it", CHART_LEFT + CHART_MOVE,
          lambda: chart.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).x - frame_left)
    check_bars(xprobe, chart)


if __name__ == "__main__":
    {"start": start, "keyboard": keyboard, "menu": menu, "moved": moved}[sys.argv[2]](sys.argv[1])
    exit_with_result()
