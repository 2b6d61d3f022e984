#!/usr/bin/env python3
"""Measures moveform.exe and the same window written the plain Windows way side by side under
Wine, on the X display in $DISPLAY and the Wine prefix in $WINEPREFIX, the runs of the two
interleaved, and prints one table, each figure with its ratio to the baseline.

Usage: wine_measure.py <wine> <moveform.exe> <baseline.exe> <redraw-timer.exe> <startup-phases.exe>
                       <frame-poll> <xprobe>"""

import os
import statistics
import subprocess
import sys

import measure

# A move costs the program a few tens of microseconds under Wine: more moves and runs than on
# Linux, for enough clock ticks of 10 ms.
DRAG_RUNS = 5
DRAG_MOVES = 8000
REPAINT_RUNS = 5
REPAINT_ROUNDS = 20
PHASE_RUNS = 11
PHASES = {
    "display": "the process's first window (the system's display)",
    "initialize": "the application's set-up",
    "create": "the form read and built, with its windows",
    "show": "the form shown until every window has painted",
}
GOAL_SIZE_KB = 600


def repaints(program, wine, redraw_timer, tools):
    """Median milliseconds of each repaint the timer asks a freshly started form for, by window."""
    run = measure.Running(program, *tools)
    measure.wait_until_quiet(run.pid)
    lines = subprocess.run([wine, redraw_timer, str(REPAINT_ROUNDS)], check=True, capture_output=True,
                           text=True).stdout.split("\n")
    run.close()
    return {name: float(ms) for name, ms in (line.split() for line in lines if line.strip())}


def phases(wine, startup_phases):
    """Median milliseconds of each of the program's own start-up steps, by step."""
    runs = []
    for _ in range(PHASE_RUNS):
        output = subprocess.run([wine, startup_phases], check=True, capture_output=True, text=True).stdout
        lines = output.split("\n")
        runs.append({step: float(ms) for step, ms in (line.split() for line in lines if line.strip())})
    return {step: statistics.median(run[step] for run in runs) for step in PHASES}


def main():
    wine, moveform, baseline, redraw_timer, startup_phases, frame_poll, xprobe = sys.argv[1:8]
    tools = (frame_poll, xprobe)
    programs = {"moveform": [wine, moveform], "baseline": [wine, baseline]}
    rows = []

    starts = measure.startup(programs, tools)
    rows.append(("start-up to first frame (ms, median of %d)" % measure.STARTUP_RUNS, starts["moveform"],
                 starts["baseline"], "<= 1.10x"))
    drags = {name: [] for name in programs}
    for _ in range(DRAG_RUNS):
        for name, program in programs.items():
            drags[name].append(measure.drag(program, tools, DRAG_MOVES))
    moves = {name: [statistics.median(column) for column in zip(*runs)] for name, runs in drags.items()}
    rows.append(("peak resident memory (MiB, median of %d)" % DRAG_RUNS, moves["moveform"][1] / 1024,
                 moves["baseline"][1] / 1024, "<= 1.05x"))
    rows.append(("CPU per pointer move while dragging (us)", moves["moveform"][0] * 1e6, moves["baseline"][0] * 1e6,
                 "<= 1.10x"))

    painted = {name: [] for name in programs}
    for _ in range(REPAINT_RUNS):
        for name, program in programs.items():
            painted[name].append(repaints(program, wine, redraw_timer, tools))
    for window in painted["baseline"][0]:
        mine, theirs = (statistics.median(run[window] for run in painted[name]) for name in programs)
        label = "the whole form" if window == "Form1" else window
        rows.append((f"repaint {label} (ms, median of {REPAINT_RUNS})", mine, theirs, "<= 1.20x"))
    rows.append(("executable, stripped (KB)", os.path.getsize(moveform) / 1024, os.path.getsize(baseline) / 1024,
                 f"<= {GOAL_SIZE_KB} KB"))

    print(f"{'measure':<46} {'moveform':>10} {'baseline':>10} {'ratio':>7}  goal")
    for name, mine, theirs, goal in rows:
        print(f"{name:<46} {mine:>10.2f} {theirs:>10.2f} {measure.ratio(mine, theirs):>7}  {goal}")
    print()
    print(f"moveform.exe's own start-up, timed inside (ms, median of {PHASE_RUNS})")
    for step, ms in phases(wine, startup_phases).items():
        print(f"  {PHASES[step]:<52} {ms:>10.2f}")


if __name__ == "__main__":
    main()
