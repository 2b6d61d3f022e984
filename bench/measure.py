#!/usr/bin/env python3
"""Measures the program and the baseline window side by side on the X display in $DISPLAY and
prints one table, each figure with its ratio to the baseline.

Usage: measure.py <moveform> <baseline> <frame-poll> <xprobe>"""

import os
import statistics
import subprocess
import sys
import time

STARTUP_RUNS = 15
DRAG_RUNS = 3
DRAG_MOVES = 3000
IDLE_SECONDS = 10
TICK = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid):
    # utime and stime, fields 14 and 15, come after the command name in parentheses.
    fields = open(f"/proc/{pid}/stat").read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICK


def status_field(path, name):
    for line in open(path):
        if line.startswith(name + ":"):
            return int(line.split()[1])
    raise KeyError(name)


def context_switches(pid):
    total = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        path = f"/proc/{pid}/task/{task}/status"
        total += status_field(path, "voluntary_ctxt_switches") + status_field(path, "nonvoluntary_ctxt_switches")
    return total


def wait_until_quiet(pid, quiet=0.3):
    """Waits until the process has used no CPU for a while: it has handled all its input."""
    last = cpu_seconds(pid)
    while True:
        time.sleep(quiet)
        now = cpu_seconds(pid)
        if now == last:
            return
        last = now


class Running:
    """One run of a program, from exec until its first painted frame and on until closed."""

    def __init__(self, program, frame_poll, xprobe, env=None):
        """program: its path, or the command that runs it as a list (an emulator first)."""
        command = program if isinstance(program, list) else [program]
        self.xprobe = xprobe
        self.env = env
        poll = subprocess.Popen([frame_poll, "20"], stdout=subprocess.PIPE, text=True, env=env)
        time.sleep(0.05)  # the poller is connected and looking before the program starts
        started = time.monotonic_ns()
        self.process = subprocess.Popen(command, env=env, stderr=subprocess.DEVNULL)
        painted, window = poll.communicate(timeout=30)[0].split()
        if poll.returncode != 0:
            raise RuntimeError(f"{command[-1]} showed no painted window")
        self.startup_ms = (int(painted) - started) / 1e6
        self.window = window
        self.pid = self.process.pid

    def xdotool(self, *arguments):
        subprocess.run(["xdotool", *map(str, arguments)], check=True, env=self.env)

    def origin(self):
        shell = subprocess.run(["xdotool", "getwindowgeometry", "--shell", self.window], check=True,
                               capture_output=True, text=True, env=self.env).stdout
        values = dict(line.split("=") for line in shell.split())
        return int(values["X"]), int(values["Y"])

    def close(self):
        subprocess.run([self.xprobe, "close", self.window], check=True, env=self.env)
        try:
            return self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            raise RuntimeError("the window did not close within 10 s of the close request") from None


def startup(programs, tools):
    times = {name: [] for name in programs}
    for _ in range(STARTUP_RUNS):
        for name, program in programs.items():
            run = Running(program, *tools)
            times[name].append(run.startup_ms)
            run.close()
    return {name: statistics.median(values) for name, values in times.items()}


def drag(program, tools, moves=DRAG_MOVES):
    """CPU seconds per pointer move while dragging the panel, and peak resident memory (kB) over
    a start, the drag and the close."""
    run = Running(program, *tools)
    x, y = run.origin()
    wait_until_quiet(run.pid)
    run.xdotool("mousemove", x + 40, y + 40, "mousedown", 1)
    wait_until_quiet(run.pid)
    before = cpu_seconds(run.pid)
    path = []
    for step in range(moves):
        # Back and forth across the form, so that the panel stays in view.
        offset = step % 200 if step % 400 < 200 else 200 - step % 200
        path += ["mousemove", x + 40 + offset, y + 40 + offset // 2]
    run.xdotool(*path)
    wait_until_quiet(run.pid)
    per_move = (cpu_seconds(run.pid) - before) / moves
    run.xdotool("mouseup", 1)
    wait_until_quiet(run.pid)
    peak = status_field(f"/proc/{run.pid}/status", "VmHWM")
    run.close()
    return per_move, peak


def idle(program, tools):
    """CPU seconds and context switches (all threads) over IDLE_SECONDS, window open, untouched."""
    run = Running(program, *tools)
    run.xdotool("mousemove", 0, 0)
    wait_until_quiet(run.pid, 1.0)
    cpu, switches = cpu_seconds(run.pid), context_switches(run.pid)
    time.sleep(IDLE_SECONDS)
    cpu, switches = cpu_seconds(run.pid) - cpu, context_switches(run.pid) - switches
    run.close()
    return cpu, switches


def display_lost(program, tools):
    """Seconds from killing the program's X server until the program has ended."""
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    env = dict(os.environ, DISPLAY=":" + xvfb.stdout.readline().strip())
    run = Running(program, *tools, env=env)
    xvfb.kill()
    lost = time.monotonic()
    xvfb.wait()
    status = run.process.wait(timeout=60)
    return time.monotonic() - lost, status


def ratio(value, baseline):
    return f"{value / baseline:.2f}x" if baseline else ("1.00x" if value == baseline else "n/a")


def main():
    moveform, baseline, frame_poll, xprobe = sys.argv[1:5]
    tools = (frame_poll, xprobe)
    programs = {"moveform": moveform, "baseline": baseline}
    rows = []

    starts = startup(programs, tools)
    rows.append(("start-up to first frame (ms, median of %d)" % STARTUP_RUNS, starts["moveform"], starts["baseline"],
                 "<= 1.00x"))
    # CPU time comes in clock ticks, so the drags alternate and the medians are compared.
    drags = {name: [] for name in programs}
    for _ in range(DRAG_RUNS):
        for name, program in programs.items():
            drags[name].append(drag(program, tools))
    moves = {name: [statistics.median(column) for column in zip(*runs)] for name, runs in drags.items()}
    rows.append(("peak resident memory (MiB, median of %d)" % DRAG_RUNS, moves["moveform"][1] / 1024,
                 moves["baseline"][1] / 1024, "<= 1.00x"))
    rows.append(("CPU per pointer move while dragging (us)", moves["moveform"][0] * 1e6, moves["baseline"][0] * 1e6,
                 "<= 1.05x"))
    quiet = {name: idle(program, tools) for name, program in programs.items()}
    rows.append(("idle CPU over %d s (ms)" % IDLE_SECONDS, quiet["moveform"][0] * 1e3, quiet["baseline"][0] * 1e3,
                 "no timers"))
    rows.append(("idle context switches over %d s" % IDLE_SECONDS, quiet["moveform"][1], quiet["baseline"][1],
                 "no timers"))
    lost = {name: display_lost(program, tools) for name, program in programs.items()}
    rows.append(("end after the X server is gone (s)", lost["moveform"][0], lost["baseline"][0], "<= 2 s"))

    print(f"{'measure':<46} {'moveform':>10} {'baseline':>10} {'ratio':>7}  goal")
    for name, mine, theirs, goal in rows:
        print(f"{name:<46} {mine:>10.2f} {theirs:>10.2f} {ratio(mine, theirs):>7}  {goal}")
    print(f"exit status after the X server is gone: moveform {lost['moveform'][1]}, baseline {lost['baseline'][1]}")


if __name__ == "__main__":
    main()
