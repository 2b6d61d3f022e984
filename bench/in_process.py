#!/usr/bin/env python3
"""Prints the in-process benchmarks (Google Benchmark JSON on stdin) as pairs: the program's
figure, the baseline window's, and their ratio.

Usage: form-benchmarks --benchmark_format=json | in_process.py"""

import json
import sys

PAIRS = [
    ("build the form", "buildForm", "buildBaselineWindow"),
    ("paint the chart at 251x145", "paintChart", "paintBaselineChart"),
    # The baseline lays out inside its painting, so the chart's layout is set against that.
    ("lay the chart out (baseline: its whole paint)", "layOutChart", "paintBaselineChart"),
]


def main():
    times = {run["name"]: run["real_time"] for run in json.load(sys.stdin)["benchmarks"]}
    for name, mine, theirs in PAIRS:
        print(f"{name + ' (us)':<46} {times[mine]:>10.2f} {times[theirs]:>10.2f} {times[mine] / times[theirs]:>6.2f}x")


if __name__ == "__main__":
    main()
