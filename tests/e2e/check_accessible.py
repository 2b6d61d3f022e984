"""Reads the program's accessibility tree from the desktop's accessibility bus, as a screen reader
does, and checks it against what the program drew.

    check_accessible.py <xprobe> start     names and roles, the chart's title, data and bars
    check_accessible.py <xprobe> keyboard  after Tab, Tab, Space: the first list item is checked
    check_accessible.py <xprobe> moved     after the chart was moved 40 right: its bars' new places

Prints one line per check and ends non-zero if any failed. Runs with Debian's python3, which has
pyatspi.
"""
import subprocess
import sys

import pyatspi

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
    result = []
    for point in children(chart):
        box = point.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        result.append((point.name, point.queryValue().currentValue, (box.x, box.y, box.width, box.height)))
    return result


def check_bars(xprobe, chart):
    """Each point's extents are its bar as drawn, and its value is the bar's height to scale."""
    data = points(chart)
    check("one child per bar, labelled A to D", ["A", "B", "C", "D"], [name for name, _, _ in data])
    check("values are whole numbers below 50", True, all(v == int(v) and 0 <= v < 50 for _, v, _ in data))
    check("the description reads the data", ", ".join("%s %d" % (n, v) for n, v, _ in data), chart.description)
    for name, value, (x, y, width, height) in data:
        middle = x + width // 2
        bottom = y + height
        if value > 0:
            check("bar %s drawn inside its extents" % name, (BAR, BAR),
                  lambda: (pixel(xprobe, middle, y), pixel(xprobe, middle, bottom - 1)))
        check("bar %s drawn no further than its extents" % name, (True, True),
              lambda: (pixel(xprobe, middle, y - 1) != BAR, pixel(xprobe, middle, bottom) != BAR))
    tallest_value = max(v for _, v, _ in data)
    tallest_height = max(box[3] for _, _, box in data)
    if tallest_value > 0:
        for name, value, box in data:
            to_scale = abs(box[3] - value * tallest_height / tallest_value) <= 1.5
            check("bar %s as high as its value %d to scale" % (name, value), True, to_scale)
    return data


def start(xprobe):
    window = form_window(APP)
    check("the form: a frame named by its caption", ("frame", "Form1"), (window.getRoleName(), window.name))
    controls = children(window)
    check("each control named, in a fitting role", CONTROLS, [(c.getRoleName(), c.name) for c in controls])
    items = children(controls[4])
    check("the check-list items", ["AAA", "BBB", "CCC"], [item.name for item in items])
    check("no item checked", [False] * 3, [item.getState().contains(pyatspi.STATE_CHECKED) for item in items])
    check_bars(xprobe, controls[5])


def keyboard(xprobe):
    controls = children(form_window(APP))
    check("the list has the focus", True, lambda: controls[4].getState().contains(pyatspi.STATE_FOCUSED))
    check("Space checked the first item", [True, False, False],
          lambda: [item.getState().contains(pyatspi.STATE_CHECKED) for item in children(controls[4])])


def moved(xprobe):
    window = form_window(APP)
    chart = children(window)[5]
    frame_left = window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).x
    check("the chart's extents moved with it", CHART_LEFT + CHART_MOVE,
          lambda: chart.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).x - frame_left)
    check_bars(xprobe, chart)


if __name__ == "__main__":
    {"start": start, "keyboard": keyboard, "moved": moved}[sys.argv[2]](sys.argv[1])
    exit_with_result()
