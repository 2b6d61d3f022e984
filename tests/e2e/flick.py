"""Presses the left button where the pointer is, jumps the pointer to x y and releases there,
with a pause of the given milliseconds after the press and none between jump and release: as fast
as remote-control tools and scripted input do, faster than a hand."""
import sys
import time

from Xlib import X, display
from Xlib.ext import xtest

x, y, pause = int(sys.argv[1]), int(sys.argv[2]), float(sys.argv[3])
screen = display.Display()
xtest.fake_input(screen, X.ButtonPress, 1)
screen.sync()
time.sleep(pause / 1000)
xtest.fake_input(screen, X.MotionNotify, x=x, y=y)
xtest.fake_input(screen, X.ButtonRelease, 1)
screen.sync()
