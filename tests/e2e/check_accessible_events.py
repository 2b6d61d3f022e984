"""Starts the commanded form (the program's real form, whose chart changes on commands read from
its standard input) and checks, as a screen reader listening to the desktop's accessibility bus
would, that each change of the chart is told: points that go and come, the description and the
title, and that the tree then shows the new data.

    check_accessible_events.py <commanded_form>

Prints one line per check and ends non-zero if any failed. Runs with Debian's python3, which has
pyatspi.
"""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

from bus_checks import check, children, exit_with_result, form_window

# Qt sends a point's removal only to a client that also listens to state changes, as a screen
# reader does.
EVENTS = ["object:children-changed", "object:state-changed", "object:property-change:accessible-name",
          "object:property-change:accessible-description"]

seen = []


def chart_of(app_name):
    """The form's chart, once the program is on the bus with its window."""
    return children(form_window(app_name))[5]


def record(event):
    seen.append((event.type, event.source))


def events_until(done, seconds=10):
    """Dispatches the bus's events until done(events about the chart) holds, for up to seconds."""
    deadline = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < deadline:
        while context.iteration(False):
            pass
        if done():
            return True
        time.sleep(0.02)
    return False


def kinds(chart):
    return [kind for kind, source in seen if source == chart]


def main(program):
    form = subprocess.Popen([program], stdin=subprocess.PIPE, text=True)

    def send(line):
        form.stdin.write(line + "\n")
        form.stdin.flush()

    try:
        chart = chart_of(os.path.basename(program))
        pyatspi.Registry.registerEventListener(record, *EVENTS)
        # The program hears of a new listener through the bus; until then it sends nothing. Ask
        # for title changes until one is told.
        for attempt in range(20):
            send("title Ready %d" % attempt)
            if events_until(lambda: "object:property-change:accessible-name" in kinds(chart), 0.5):
                break
        check("a title change is told", True, "object:property-change:accessible-name" in kinds(chart))

        del seen[:]
        send("clear")
        events_until(lambda: kinds(chart).count("object:children-changed:remove") >= 4
                     and "object:property-change:accessible-description" in kinds(chart))
        check("clearing tells of four points gone and a new description",
              (4, True), (kinds(chart).count("object:children-changed:remove"),
                          "object:property-change:accessible-description" in kinds(chart)))
        check("after clearing, no points and no data", (0, "no data"), (chart.childCount, chart.description))

        del seen[:]
        send("add 12.5 X")
        events_until(lambda: "object:children-changed:add" in kinds(chart)
                     and "object:property-change:accessible-description" in kinds(chart))
        check("adding tells of one new point and a new description",
              (1, True), (kinds(chart).count("object:children-changed:add"),
                          "object:property-change:accessible-description" in kinds(chart)))
        points = [point.name for point in children(chart)]
        check("after adding, the one point", (["X, 12.5"], "X 12.5"), (points, chart.description))

        del seen[:]
        send("title 新しい題")
        events_until(lambda: "object:property-change:accessible-name" in kinds(chart))
        check("the new title is told and read", (True, "新しい題"),
              ("object:property-change:accessible-name" in kinds(chart), chart.name))
    finally:
        form.stdin.close()
        try:
            form.wait(timeout=10)
        except subprocess.TimeoutExpired:
            form.kill()
            form.wait()
    check("the form ends when its input does", 0, form.returncode)


if __name__ == "__main__":
    main(sys.argv[1])
    exit_with_result()
