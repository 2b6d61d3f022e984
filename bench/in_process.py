#!/usr/bin/env python3
"""Prints the in-process benchmarks (Google Benchmark JSON on stdin, with repetitions): the
medians of the program's figures next to the baseline window's with their ratio, then how costs
grow with the number of controls on generated forms and with the items of a generated list.

Usage: form-benchmarks --benchmark_format=json --benchmark_repetitions=N | in_process.py"""

import json
import sys

PAIRS = [
    ("build the form", "buildForm", "buildBaselineWindow", "<= 1.50x"),
    ("paint the chart at 251x145", "paintChart", "paintBaselineChart", "<= 1.00x"),
    # The baseline lays out inside its painting, so the chart's layout is set against that.
    ("lay the chart out (baseline: its whole paint)", "layOutChart", "paintBaselineChart", "small"),
]

SIZES = (6, 100, 1000)
ITEMS = (1000, 10000, 100000)

# CPU per pointer move while dragging: grouped, the dragged panel shares the form with one panel
# holding all the others, so Qt's own cost of a move stays the same and any growth is the
# program's; flat, all controls share the form and Qt's own move grows with them.
MOVES = [
    ("CPU per move, drag, grouped (us)", "dragOnGeneratedForm/grouped"),
    ("  the same with repaint (us)", "dragOnGeneratedForm/grouped_repaint"),
    ("CPU per move, drag, all on the form (us)", "dragOnGeneratedForm/flat"),
    ("  Qt's own move alone (us)", "moveOnGeneratedForm/flat"),
    ("  the drag with repaint (us)", "dragOnGeneratedForm/flat_repaint"),
    ("  Qt's own move alone with repaint (us)", "moveOnGeneratedForm/flat_repaint"),
]


def main():
    # Medians: one run now and then lands on a busy moment of the machine.
    times = {run["run_name"]: run["real_time"] for run in json.load(sys.stdin)["benchmarks"]
             if run.get("aggregate_name") == "median"}
    for name, mine, theirs, goal in PAIRS:
        print(f"{name + ' (us)':<46} {times[mine]:>10.2f} {times[theirs]:>10.2f} "
              f"{times[mine] / times[theirs]:>6.2f}x  {goal}")

    print()
    print(f"{'generated forms: controls':<46} {SIZES[0]:>10} {SIZES[1]:>10} {SIZES[2]:>10}  ratio  goal")
    build = [times[f"buildGeneratedForm/{n}"] for n in SIZES]
    print(f"{'build the form (us)':<46} " + " ".join(f"{t:>10.1f}" for t in build))
    # Linear means each control adds the same: the cost per control from 100 to 1000 against
    # that from 6 to 100 (the form itself, built once, drops out of both).
    small = (build[1] - build[0]) / (SIZES[1] - SIZES[0])
    large = (build[2] - build[1]) / (SIZES[2] - SIZES[1])
    print(f"{'  each further control (us)':<46} {'':>10} {small:>10.2f} {large:>10.2f} "
          f"{large / small:>5.2f}x  <= 1.20x")
    lists = [times[f"buildGeneratedList/{n}"] * 1000 for n in ITEMS]
    print(f"{'build a list of 1000, 10000, 100000 items (us)':<46} " + " ".join(f"{t:>10.0f}" for t in lists))
    small = (lists[1] - lists[0]) / (ITEMS[1] - ITEMS[0])
    large = (lists[2] - lists[1]) / (ITEMS[2] - ITEMS[1])
    print(f"{'  each further item (us)':<46} {'':>10} {small:>10.2f} {large:>10.2f} "
          f"{large / small:>5.2f}x  <= 1.20x")
    for name, key in MOVES:
        moves = [times[f"{key}/{n}"] for n in SIZES]
        goal = "<= 1.10x" if key == "dragOnGeneratedForm/grouped" else ""
        print(f"{name:<46} " + " ".join(f"{t:>10.2f}" for t in moves) +
              f" {moves[2] / moves[0]:>5.2f}x  {goal}")


if __name__ == "__main__":
    main()
