#!/usr/bin/env python3
"""Details window benchmark; run through bench/window/details.sh, which
provides the X display.

Each round starts the calculator, types the typical use (20 mA, 2 V, 3 LEDs,
12 V) and waits for its result, then presses F2: the details window is
built on that first F2. Measured: the time from F2's arrival in the program
to the details window's first paint flushed, the main thread's CPU time
over the same span (what a loaded machine does not inflate), and the growth
of the resident size from just before F2 to half a second after that paint,
with the growth of the malloc heap's bytes in use up to that paint (the
rest is mapped memory: the window's backing store, fonts).

The baseline is the bare window started with --tabs, whose F2 builds a plain
tab window of the details window's size, tabs and widgets (QTabWidget,
QLabel, QLineEdit, ...; no skin, no figures). The two run alternately in
pairs (ledcalc then bare, bare then ledcalc, ...), the same inputs typed in
both, and each figure is given as the medians and the median of the
pairwise ratios with their quartiles and extremes, as measure.py does for
the start-up. Nothing is asserted.

With --callgrind as the second argument, one round of each program runs
under valgrind's callgrind instead, and the instructions from F2's arrival
to that first paint are printed (they do not spread on a loaded machine);
the profiles stay in the folder BENCH_CALLGRIND_DIR names (a temporary one
by default), the F2 span as the part ending in .2; BENCH_CALLGRIND_OPTIONS
adds options of valgrind's.
"""
import glob
import os
import re
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import measure  # noqa: E402

LEDCALC = (["ledcalc_probed"], measure.INPUTS)
BARE_TABS = (["bare_window", "--tabs"], measure.BARE_INPUTS)


def resident_kilobytes(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return -1


def wait_for(program, prefix, timeout=10):
    deadline = time.monotonic() + timeout
    while True:
        line = program.lines.get(timeout=max(0.1, deadline - time.monotonic()))
        if line is None:
            raise RuntimeError("program ended")
        if line.startswith(prefix):
            return line.split()


def press_f2(program, inputs, settle=0.8):
    """Types `inputs`, waits for the calculation tick, presses F2; returns
    the probe's F2 line and its details paint line."""
    program.wait_first_paint(timeout=300)
    measure.type_inputs(program, inputs)
    time.sleep(settle)  # the next calculation tick shows 300 ohms
    program.drain()
    measure.xdotool("key", "F2")
    f2 = wait_for(program, "probe f2-ns ", timeout=300)
    painted = wait_for(program, "probe details-paint-ns ", timeout=300)
    kinds = wait_for(program, "probe details-kinds")
    return f2, painted, kinds


def one_round(build, argv, inputs):
    os.environ["LEDCALC_PROBE_DETAILS"] = "1"
    program = measure.Program(build, argv)
    f2, painted, _ = press_f2(program, inputs)
    time.sleep(0.5)
    after = resident_kilobytes(program.process.pid)
    milliseconds = (int(painted[2]) - int(f2[2])) / 1e6
    cpu = (int(painted[4]) - int(f2[6])) / 1e6
    growth = (after - int(f2[4])) / 1024
    heap = (int(painted[8]) - int(f2[8])) / 1024
    # Esc first: the details window hides, and the main window's close then
    # ends the program with no other window of it left to ask.
    measure.xdotool("key", "Escape")
    time.sleep(0.2)
    program.close()
    return milliseconds, cpu, growth, heap, int(painted[6])


def instructions(profile):
    with open(profile) as text:
        for line in text:
            if line.startswith("summary:") or line.startswith("totals:"):
                return int(line.split()[1])
    raise RuntimeError(f"no instruction count in {profile}")


def callgrind_round(build, argv, inputs, folder, name):
    os.environ["LEDCALC_PROBE_DETAILS"] = "quit"
    out = os.path.join(folder, f"callgrind.{name}")
    for old in glob.glob(out + "*"):
        os.remove(old)
    program = measure.Program(build, argv, wrapper=[
        "valgrind", "--tool=callgrind", f"--callgrind-out-file={out}", "--dump-before=*reportF2*",
        "--dump-before=*reportDetailsPaint*", *os.environ.get("BENCH_CALLGRIND_OPTIONS", "").split()])
    _, painted, kinds = press_f2(program, inputs, settle=3)
    program.process.wait(timeout=120)
    parts = sorted(glob.glob(out + ".*"), key=lambda path: int(re.sub(r".*\.", "", path) or 0))
    if len(parts) < 2:
        raise RuntimeError(f"callgrind wrote {parts}")
    return instructions(parts[1]), int(painted[6]), kinds[2:]


def callgrind(build):
    folder = os.environ.get("BENCH_CALLGRIND_DIR") or tempfile.mkdtemp(prefix="details-callgrind-")
    os.makedirs(folder, exist_ok=True)
    counts = {}
    for name, (argv, inputs) in (("ledcalc", LEDCALC), ("bare", BARE_TABS)):
        counts[name], widgets, kinds = callgrind_round(build, argv, inputs, folder, name)
        print(f"{name}: {counts[name] / 1e6:.1f} M instructions from F2 to the first paint, "
              f"{widgets} widgets: {' '.join(kinds)}")
    print(f"ratio {counts['ledcalc'] / counts['bare']:.3f}; profiles in {folder}")


def main():
    build = sys.argv[1]
    measure.CLOSER = os.path.join(build, "wm_close")
    measure.xdotool("mousemove", *measure.POINTER_AWAY)
    if len(sys.argv) > 2 and sys.argv[2] == "--callgrind":
        callgrind(build)
        return
    pairs = int(os.environ.get("BENCH_RUNS", "20"))
    times, cpus, growths, heaps, widgets = [], [], [], [], {}
    for n in range(pairs):
        order = [(0, LEDCALC), (1, BARE_TABS)] if n % 2 == 0 else [(1, BARE_TABS), (0, LEDCALC)]
        result = [None, None]
        for index, (argv, inputs) in order:
            *result[index], widgets[index] = one_round(build, argv, inputs)
        times.append((result[0][0], result[1][0]))
        cpus.append((result[0][1], result[1][1]))
        growths.append((result[0][2], result[1][2]))
        heaps.append((result[0][3], result[1][3]))
    print(f"widgets of the window F2 builds: details {widgets[0]}, plain tabs {widgets[1]}")
    names = ("details", "tabs")
    measure.paired("F2 to first paint", "ms", times, names)
    measure.paired("main thread CPU for it", "ms", cpus, names)
    measure.paired("resident size grown", "MiB", growths, names)
    measure.paired("of it, malloc heap at paint", "MiB", heaps, names)


if __name__ == "__main__":
    main()
