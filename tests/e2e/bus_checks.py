"""What the accessibility-bus scripts share: checks that count failures, and the program's window
as a screen reader finds it on the bus. Runs with Debian's python3, which has pyatspi."""
import sys
import time

import pyatspi

failures = 0


def check(what, expected, actual):
    """actual may be a function: it is asked again until it gives the expected value, for up to
    5 s, as the program may still be catching up with the input that the test gave it."""
    global failures
    if callable(actual):
        read = actual
        for _ in range(50):
            actual = read()
            if actual == expected:
                break
            time.sleep(0.1)
    if expected == actual:
        print("ok: %s" % what)
    else:
        print("FAIL: %s: expected %r, got %r" % (what, expected, actual))
        failures += 1


def children(acc):
    return [acc.getChildAtIndex(i) for i in range(acc.childCount)]


def form_window(app_name):
    """The program's window, once the program is on the bus with it (up to 20 s)."""
    desktop = pyatspi.Registry.getDesktop(0)
    for _ in range(100):
        for app in children(desktop):
            if app is not None and app.name == app_name and app.childCount > 0:
                return app.getChildAtIndex(0)
        time.sleep(0.2)
    sys.exit("FAIL: %s did not show up on the accessibility bus" % app_name)


def exit_with_result():
    sys.exit(1 if failures else 0)
