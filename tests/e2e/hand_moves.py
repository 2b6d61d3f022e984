"""Moves the pointer through the points x1 y1 x2 y2 ... on the screen as a hand on a mouse does:
through the XTest extension, which the X server takes in as a device's input, raw motions
included (a warp of the pointer, as xdotool's, is none)."""
import sys
import time

from Xlib import X, display
from Xlib.ext import xtest

coordinates = [int(value) for value in sys.argv[1:]]
screen = display.Display()
for x, y in zip(coordinates[::2], coordinates[1::2]):
    xtest.fake_input(screen, X.MotionNotify, x=x, y=y)
    screen.sync()
    time.sleep(0.02)
