"""A screen reader on a busy machine: its keyboard listener answers each key only after half a
second, taking Right (as a reader takes its own commands) and letting every other key pass; like
any reader it also listens for the focus. Says "listening" once it listens, then each key it is
offered with its modifiers' mask ("Tab 64" with Super held); runs until stopped."""
import time

import pyatspi


def answer(event):
    print(event.event_string, event.modifiers, flush=True)
    time.sleep(0.5)
    return event.event_string == "Right"


pyatspi.Registry.registerEventListener(lambda event: None, "object:state-changed:focused")
pyatspi.Registry.registerKeystrokeListener(
    answer, kind=(pyatspi.KEY_PRESSED_EVENT, pyatspi.KEY_RELEASED_EVENT), mask=pyatspi.allModifiers(),
    synchronous=True, preemptive=True)
print("listening", flush=True)
pyatspi.Registry.start()
