#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Gathers what the benchmarks of one bench/run-bench run wrote into its
folder and prints one table: program x figure, with the bare window's figure
and the ratio to it where there is one, and the goal each figure is held to.

    benchtable.py FOLDER [PLATFORM]

PLATFORM names the Qt platform the reactions ran on (xcb unless given).

FOLDER holds *.results files (tab-separated lines "result, program, figure,
value, bare value", as tovik_startup_bench and tovik_bench print them) and
*.csv files (Qt Test benchmarks run with -csv, named after the screen size
they ran at, e.g. passage-3840x2160.csv).
"""
import csv
import pathlib
import re
import sys

PROGRAMS = re.search(
    r"^set\(TOVIK_PROGRAMS (.*)\)$",
    (pathlib.Path(__file__).resolve().parent.parent / "CMakeLists.txt").read_text(),
    re.M,
).group(1).split()

# Qt Test rows worth a line in the table: (bench, function, tag pattern) ->
# the figure's name. The tag pattern picks the 4K rows; the passage and truvex
# benches run every row once per program (the global data, "spotrel:...").
REACTIONS = [
    ("passage", "judgeClick", r"right click.*3840x2160", "judge a right click + repaint"),
    ("passage", "judgeClick", r"wrong click.*3840x2160", "judge a wrong click + repaint"),
    ("passage", "presentExercise", r"^LoadScreen and repaint, 3840x2160", "present the next exercise + repaint"),
    # A resize on a 3840x2160 screen, the window's frame memory kept: what a
    # relayout and its repaint take, and add to what a bare window takes
    # (paired rounds, the median of their differences).
    ("passage", "relayoutAfterResize", r"^relayout and repaint at 3840x2160$",
     "relayout + repaint, resized at 4K (info)"),
    ("passage", "relayoutAfterResize", r"^bare window: resize and repaint at 3840x2160$",
     "bare window: resize + repaint at 4K"),
    ("passage", "relayoutAfterResize", r"^relayout and repaint at 3840x2160 beyond",
     "relayout + repaint at 4K beyond the bare window's"),
    ("passage", "relayoutAfterResize", r"^relayout and repaint at 3840x2160 to a size not seen before beyond",
     "relayout + repaint at 4K to a new size beyond the bare window's"),
    # From 1920x1080 every window needs a new frame of 33 MB, and the
    # kernel's page faults on it vary by more than the screen's own work.
    ("passage", "relayoutAfterResize", r"^relayout and repaint from 1920x1080 to 3840x2160 beyond",
     "relayout + repaint from 1080 to 4K beyond the bare window's"),
    # The relayout the resize event runs, without any repaint.
    ("passage", "relayoutAfterResize", r"^relayout$", "relayout alone, no repaint (info)"),
    ("passage", "repaintBareWindow", r".*", "bare window: repaint all of it"),
    ("passage", "resizeBareWindow", r".*", "bare window: resize from 1080 to 4K + repaint"),
    ("truvex", "judgeClick", r"right click.*3840x2160", "judge a right click + repaint"),
    ("truvex", "judgeClick", r"wrong click.*3840x2160", "judge a wrong click + repaint"),
    ("truvex", "judgeTypedSentence", r"outer blanks.*3840x2160", "judge a typed answer + repaint"),
    ("truvex", "presentTypingExercise", r"3840x2160", "present the next exercise + repaint"),
    ("pathlo", None, r"3840x2160", None),
    # Tidying a pasted megabyte is not a reaction of its own: the box keeps
    # only its limit of a paste, and judging a full box is the reaction.
    ("gapwise", "judgeFullBox", r"3840x2160", None),
]
REACTION_GOAL_MS = 8.0
PLATFORM = sys.argv[2] if len(sys.argv) > 2 else "xcb"


def verdict(met):
    return "met" if met else "NOT MET"


def read_results(folder, rows):
    for path in sorted(folder.glob("*.results")):
        screen = path.stem.split("-")[-1]
        for line in path.read_text().splitlines():
            parts = line.split("\t")
            if len(parts) != 5 or parts[0] != "result":
                continue
            _, program, figure, value, bare = parts
            value, bare = float(value), float(bare)
            if "memory" in figure:
                extra = value - bare
                informative = "info" in figure or program == "bare+text"
                rows.append((program, f"{figure} @{screen}", f"{value:.1f}", f"{bare:.1f}",
                             f"{extra:+.1f} MiB", "(info)" if informative else "<= +10 MiB",
                             "-" if informative else verdict(extra <= 10)))
                continue
            ratio = value / bare if bare > 0 else None
            goal = 1.15 if "start-up" in figure else 1.3
            # The window with one word is a second yardstick, not a program.
            informative = "CPU" in figure or "title" in figure or program == "bare+text"
            rows.append((program, f"{figure} @{screen}", f"{value:.1f}", f"{bare:.1f}",
                         f"{ratio:.2f}x" if ratio else "-",
                         "(info)" if informative else f"<= {goal}x",
                         "-" if informative or ratio is None else verdict(ratio <= goal)))


def read_csv(folder, rows):
    for path in sorted(folder.glob("*.csv")):
        bench = path.stem.split("-")[0]
        with path.open(newline="") as handle:
            for record in csv.reader(handle):
                if len(record) < 4 or record[0] == "function":
                    continue
                function, tag, metric, value = record[0], record[1], record[2], record[3]
                if metric not in ("WalltimeMilliseconds", "walltime"):
                    continue
                program = bench if bench in PROGRAMS else None
                if ":" in tag and tag.split(":")[0] in PROGRAMS:
                    program, tag = tag.split(":", 1)
                elif tag in PROGRAMS:
                    # A test without data of its own, run for each program.
                    program = tag
                for want_bench, want_function, pattern, figure in REACTIONS:
                    if want_bench != bench or (want_function and want_function != function):
                        continue
                    if not re.search(pattern, tag):
                        continue
                    name = figure or f"{function} {tag}"
                    ms = float(value)
                    yardstick = bool(figure and figure.startswith("bare"))
                    informative = bool(figure and "(info)" in figure)
                    if yardstick:
                        program = "bare"
                    goal = "(yardstick)" if yardstick else "(info)" if informative else f"< {REACTION_GOAL_MS:g} ms"
                    rows.append((program or bench, f"{name} @4K {PLATFORM}" if "3840" in tag or figure else name,
                                 f"{ms:.2f}", "-", "-", goal,
                                 "-" if yardstick or informative else verdict(ms < REACTION_GOAL_MS)))
                    break


def median(values):
    values = sorted(values)
    if not values:
        return None
    mid = len(values) // 2
    return values[mid] if len(values) % 2 else (values[mid - 1] + values[mid]) / 2


def tsc_mhz():
    for line in pathlib.Path("/proc/cpuinfo").read_text().splitlines():
        if line.startswith("cpu MHz"):
            return float(line.split(":")[1])
    return None


def print_split(folder):
    """The start-up split: the dynamic linker (LD_DEBUG=statistics) and the
    steps tovik_startup_split times, medians per program."""
    names = ["bare"] + PROGRAMS
    linker = {}
    mhz = tsc_mhz()
    for name in names:
        runs = {}
        for path in folder.glob(f"ld-{name}-*"):
            run = path.name.split(".")[0]
            match = re.search(r"total startup time in dynamic loader: (\d+) cycles", path.read_text())
            if match:
                # The program's own report is the largest of the run (timeout's is the other).
                runs[run] = max(runs.get(run, 0), int(match.group(1)))
        if runs and mhz:
            linker[name] = median([cycles / (mhz * 1e3) for cycles in runs.values()])
    for size in ("1920x1080", "3840x2160"):
        steps = {}
        order = []
        # The programs' steps give the order; the bare window has three of them.
        for name in PROGRAMS + ["bare"]:
            path = folder / f"split-{name}-{size}.txt"
            if not path.exists():
                continue
            for line in path.read_text().splitlines():
                parts = line.split("\t")
                if len(parts) == 5 and parts[0] == "split":
                    if parts[1] not in order:
                        order.append(parts[1])
                    steps.setdefault(parts[1], {}).setdefault(name, []).append(
                        (float(parts[2]), float(parts[3]), float(parts[4])))
        with_linker = size == "3840x2160" and linker
        if not with_linker and not steps:
            continue
        print()
        print(f"Start-up split at {size}: wall ms / CPU ms of the user-interface thread / peak MiB after the step,")
        print("medians of fresh processes;")
        print("the steps after the linker are runProgram()'s, in its order (the bare window's are its own)")
        header = ["step"] + names

        def cell(samples):
            return (f"{median([s[0] for s in samples]):.1f} / {median([s[1] for s in samples]):.1f}"
                    f" / {median([s[2] for s in samples]):.1f}")

        rows = []
        if with_linker:
            rows.append(["dynamic linker (before main), CPU"] +
                        [f"{linker[n]:.1f}" if n in linker else "-" for n in names])
        for step in order:
            rows.append([step] + [cell(steps[step][n]) if n in steps[step] else "-" for n in names])
        widths = [max(len(row[i]) for row in [header] + rows) for i in range(len(header))]
        for n, row in enumerate([header] + rows):
            print("  ".join(cell.ljust(widths[i]) if i == 0 else cell.rjust(widths[i])
                            for i, cell in enumerate(row)))
            if n == 0:
                print("-" * (sum(widths) + 2 * (len(widths) - 1)))


def main():
    folder = pathlib.Path(sys.argv[1])
    rows = []
    read_results(folder, rows)
    read_csv(folder, rows)
    order = {name: n for n, name in enumerate(["bare", "bare+text"] + PROGRAMS)}
    rows.sort(key=lambda row: order.get(row[0], len(order)))
    header = ("program", "figure", "value", "bare", "x bare", "goal", "verdict")
    widths = [max(len(str(row[i])) for row in [header] + rows) for i in range(len(header))]
    line = lambda row: "  ".join(str(cell).ljust(widths[i]) if i < 2 else str(cell).rjust(widths[i])
                                 for i, cell in enumerate(row))
    print(line(header))
    print("-" * len(line(header)))
    for row in rows:
        print(line(row))
    print_split(folder)


if __name__ == "__main__":
    main()
