"""Prints the name of the program's control that has the keyboard focus, as a screen reader
finds it on the accessibility bus."""
import sys

import pyatspi

from bus_checks import children, form_window


def focused(acc):
    if acc.getState().contains(pyatspi.STATE_FOCUSED):
        return acc
    for child in children(acc):
        found = focused(child)
        if found is not None:
            return found
    return None


found = focused(form_window(sys.argv[1]))
print(found.name if found is not None else "")
