#!/usr/bin/env python3
"""Window benchmark driver; run through bench/window/run.sh, which provides
the X display.

(a) start-up: time from process start to the first paint flushed, and the
    peak RSS, of the calculator and of the bare window with as many widgets,
    started alternately in pairs (ledcalc then bare, bare then ledcalc, ...):
    the ratio of each pair is taken, and the median of the ratios is given
    with their spread, since both programs of a pair meet nearly the same
    load of the machine. Pairs of the bare window against itself show what
    the method can resolve (1.00 with a small spread). The phases of
    start-up, as the probe stamps them, are given as a table of medians;
(b) idle: with filled inputs (typed with xdotool, the caret left blinking
    in the last field), the main thread's wake-ups a second over 10 s (its
    voluntary and involuntary context switches) and the CPU time of all
    threads over 20 s, of the calculator and of the bare window, which has
    no timer at all;
(c) latency: 20 keys typed into the supply field (alternately a 0, which
    makes 12 V 120 V, and Backspace), each at a random moment of an idle
    window, and the time from the key's arrival in the program to the new
    warning line painted and flushed; also from the xdotool call on.

With a second build directory (an earlier version of the calculator, built
with this benchmark's probe) (b) and (c) are also run on that one, in the
same rounds, so that both meet the same load of the machine.

Each pair is printed as medians over several runs, with its ratio. Nothing
is asserted: the figures are for reading.
"""
import os
import queue
import random
import statistics
import subprocess
import sys
import threading
import time

# Known-values mode: LEDI 20 mA, LEDU 2 V, LEDs 3, Gerilim 12 V gives 300 ohms.
# wm_close of the main build directory, which closes any program's window.
CLOSER = None

INPUTS = [("LEDI", "20"), ("LEDU", "2"), ("LEDs", "3"), ("Gerilim", "12")]
# The bare window's first four line edits take the same texts.
BARE_INPUTS = [("edit0", "20"), ("edit1", "2"), ("edit2", "3"), ("edit3", "12")]
# Typed into the supply field (the last one filled, so it has the focus):
# each key changes the maximum, and so the warning line.
LATENCY_KEYS = [("0", "Maksimum 60 Adet"), ("BackSpace", "Maksimum 6 Adet")]


class Program:
    """One started program with the probe's lines collected from stderr."""

    def __init__(self, build, argv, wrapper=()):
        """wrapper: a command the program runs under (valgrind and its options)."""
        env = dict(os.environ, LEDCALC_PROBE="1")
        self.started = time.monotonic_ns()
        self.process = subprocess.Popen([*wrapper, os.path.join(build, argv[0])] + argv[1:], env=env,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True,
                                        encoding="utf-8", errors="replace")
        self.lines = queue.Queue()
        self.edits, self.texts = {}, {}
        self.keys, self.warnings = [], []  # (ns) and (ns, text), as the probe saw them
        self.phases = {}  # start-up phase -> ns
        threading.Thread(target=self._read, daemon=True).start()
        self.build = build

    def _read(self):
        for line in self.process.stderr:
            self.lines.put(line.rstrip("\n"))
        self.lines.put(None)

    def _take(self, line):
        parts = line.split(" ", 2)
        if len(parts) == 3 and parts[0] == "probe" and parts[1] == "edit":
            name, x, y, w, h = parts[2].split()
            self.edits[name] = (int(x), int(y), int(w), int(h))
        elif len(parts) >= 2 and parts[0] == "probe" and parts[1] == "text":
            name, _, text = (parts[2] if len(parts) == 3 else "").partition(" ")
            self.texts[name] = text
        elif len(parts) == 3 and parts[0] == "probe" and parts[1] == "phase":
            name, at = parts[2].split()
            self.phases.setdefault(name, int(at))
        elif len(parts) == 3 and parts[0] == "probe" and parts[1] == "key-ns":
            self.keys.append(int(parts[2]))
        elif len(parts) == 3 and parts[0] == "probe" and parts[1] == "warning-ns":
            at, _, text = parts[2].partition(" ")
            self.warnings.append((int(at), text))

    def wait_first_paint(self, timeout=30):
        """Seconds from start to the first flushed paint, and the widget count."""
        deadline = time.monotonic() + timeout
        while True:
            line = self.lines.get(timeout=max(0.1, deadline - time.monotonic()))
            if line is None:
                raise RuntimeError("program ended before its first paint")
            self._take(line)
            if line.startswith("probe first-paint-ns "):
                parts = line.split()
                painted = (int(parts[2]) - self.started) / 1e9
                widgets = int(parts[4])
                self.startup_cpu = int(parts[6]) / 1e9 if len(parts) > 6 else None
                # The edit geometry lines follow at once.
                time.sleep(0.2)
                self.drain()
                return painted, widgets

    def drain(self):
        while True:
            try:
                line = self.lines.get_nowait()
            except queue.Empty:
                return
            if line is not None:
                self._take(line)

    def cpu_seconds(self):
        """CPU time of all the process's threads so far, in nanosecond steps
        (the scheduler's own account, finer than utime + stime ticks)."""
        total = 0
        tasks = f"/proc/{self.process.pid}/task"
        for task in os.listdir(tasks):
            try:
                with open(f"{tasks}/{task}/schedstat") as stat:
                    total += int(stat.read().split()[0])
            except FileNotFoundError:  # a thread that just ended
                pass
        return total / 1e9

    def main_thread_switches(self):
        """Context switches of the main thread so far, voluntary and not:
        each is a wake-up of the event loop (or a preemption)."""
        count = 0
        with open(f"/proc/{self.process.pid}/task/{self.process.pid}/status") as status:
            for line in status:
                if line.startswith(("voluntary_ctxt_switches:", "nonvoluntary_ctxt_switches:")):
                    count += int(line.split()[1])
        return count

    def close(self, timeout=30):
        """Closes the window like a window manager; returns peak RSS in MiB."""
        deadline = time.monotonic() + timeout
        while subprocess.call([CLOSER, str(self.process.pid)]) != 0:
            if time.monotonic() > deadline:
                raise RuntimeError("no window to close")
            time.sleep(0.1)
        _, status, usage = os.wait4(self.process.pid, 0)
        self.process.returncode = os.waitstatus_to_exitcode(status)
        time.sleep(0.1)
        self.drain()
        if self.process.returncode != 0:
            raise RuntimeError(f"exit status {self.process.returncode}")
        return usage.ru_maxrss / 1024


def xdotool(*args):
    subprocess.check_call(["xdotool", *args])


# The bottom right corner of run.sh's 1024 x 768 screen.
POINTER_AWAY = ("1023", "767")

PHASES = ["qt-init", "fonts", "window", "components", "icon", "title", "show", "paint"]


def startup(build, argv):
    """Start to first paint (s), peak RSS (MiB), widgets, the phases (ms
    from process start) and the CPU time up to the first paint (ms, None
    from a probe that does not report it)."""
    program = Program(build, argv)
    painted, widgets = program.wait_first_paint()
    time.sleep(0.5)
    rss = program.close()
    phases = {name: (at - program.started) / 1e6 for name, at in program.phases.items()}
    phases["first paint flushed"] = painted * 1000
    cpu = program.startup_cpu * 1000 if program.startup_cpu is not None else None
    return painted, rss, widgets, phases, cpu


def quartiles(values):
    q = statistics.quantiles(values, n=4, method="inclusive")
    return q[0], statistics.median(values), q[2]


def paired(label, unit, pairs, names):
    """pairs: [(a, b)]; prints both medians and the median ratio a / b with
    its interquartile range and extremes."""
    a = [x for x, _ in pairs]
    b = [y for _, y in pairs]
    ratios = [x / y for x, y in pairs]
    low, mid, high = quartiles(ratios)
    print(f"{label:<28} {names[0]} {statistics.median(a):8.2f} {unit:<4} {names[1]} {statistics.median(b):8.2f} "
          f"{unit:<4} ratio {mid:5.3f} (quartiles {low:5.3f}-{high:5.3f}, extremes {min(ratios):5.3f}-"
          f"{max(ratios):5.3f}, {len(pairs)} pairs)")


def startup_pairs(first, second, count):
    """Alternating pairs of start-ups; returns the pairs of each figure and
    the phase stamps of both programs."""
    starts, rss, cpus, phases, widgets = [], [], [], ([], []), {}
    # The pointer outside every window, as both programs must meet the same
    # conditions: where Xvfb leaves it, at the screen's centre, it lies over
    # a field of the centred calculator, which then loads the text cursor's
    # theme at each start, and over nothing of the bare window at the corner.
    xdotool("mousemove", *POINTER_AWAY)
    time.sleep(0.5)
    for n in range(count):
        order = [(0, first), (1, second)] if n % 2 == 0 else [(1, second), (0, first)]
        result = [None, None]
        for index, (where, argv) in order:
            painted, peak, count_, stamps, cpu = startup(where, argv)
            result[index] = (painted * 1000, peak, cpu)
            phases[index].append(stamps)
            widgets[index] = count_
        starts.append((result[0][0], result[1][0]))
        rss.append((result[0][1], result[1][1]))
        if result[0][2] is not None and result[1][2] is not None:
            cpus.append((result[0][2], result[1][2]))
    return starts, rss, cpus, phases, widgets


def phase_table(columns):
    """columns: [(name, [phases of each run])]: the median time from process
    start to each phase, and the phase's own share (from the one before)."""
    header = f"{'phase (ms from start)':<22}" + "".join(f"{name:>22}" for name, _ in columns)
    print(header)
    previous = {name: 0.0 for name, _ in columns}
    for phase in PHASES + ["first paint flushed"]:
        cells = []
        for name, runs in columns:
            values = [run[phase] for run in runs if phase in run]
            if not values:
                cells.append(f"{'-':>22}")
                continue
            at = statistics.median(values)
            cells.append(f"{at:9.1f} (+{at - previous[name]:6.1f}) ")
            previous[name] = at
        print(f"{phase:<22}" + "".join(f"{cell:>22}" for cell in cells))


def type_inputs(program, inputs):
    for name, text in inputs:
        x, y, w, h = program.edits[name]
        xdotool("mousemove", str(x + w // 2), str(y + h // 2), "click", "1")
        time.sleep(0.1)
        xdotool("type", "--delay", "30", text)
    xdotool("mousemove", "0", "0")


def latencies(program):
    """Types the latency keys; returns (from arrival, from xdotool) in ms."""
    arrival, sent = [], []
    for n in range(20):
        key, expected = LATENCY_KEYS[n % 2]
        time.sleep(random.uniform(0.15, 0.35))  # an idle window, at any phase of its timers
        program.drain()
        keys, warnings = len(program.keys), len(program.warnings)
        start = time.monotonic_ns()
        xdotool("key", key)
        deadline = time.monotonic() + 5
        while not any(text.startswith(expected) for _, text in program.warnings[warnings:]):
            if time.monotonic() > deadline:
                raise RuntimeError(f"no warning line \"{expected}...\" after key {key}")
            time.sleep(0.005)
            program.drain()
        shown = next(at for at, text in program.warnings[warnings:] if text.startswith(expected))
        arrived = program.keys[keys]
        arrival.append((shown - arrived) / 1e6)
        sent.append((shown - start) / 1e6)
    return arrival, sent


def idle_session(build, argv, inputs, seconds, latency):
    """One open window with filled inputs: main-thread wake-ups a second
    over 10 s, CPU seconds over `seconds`, then (if asked) the latencies."""
    program = Program(build, argv)
    program.wait_first_paint()
    type_inputs(program, inputs)
    time.sleep(1.5)  # the next calculation tick shows the results
    cpu_before, switches_before = program.cpu_seconds(), program.main_thread_switches()
    time.sleep(10)
    wakeups = (program.main_thread_switches() - switches_before) / 10
    time.sleep(max(0.0, seconds - 10))
    cpu = program.cpu_seconds() - cpu_before
    delays = None
    if latency:
        delays = latencies(program)  # an even number of keys: back to 12 V
        time.sleep(0.7)  # and the next calculation tick shows 300 ohms again
    program.close()
    names = [name for name, _ in inputs]
    shown = [program.texts.get(name) for name in names]
    expected = [text for _, text in inputs]
    if shown != expected or (latency and program.texts.get("OEdit") != "300"):
        raise RuntimeError(f"inputs not filled as typed: {dict(zip(names, shown))}, "
                           f"OEdit {program.texts.get('OEdit')}")
    return wakeups, cpu, delays


def pair(label, unit, ours, base, names=("ledcalc", "bare")):
    a, b = statistics.median(ours), statistics.median(base)
    ratio = a / b if b else float("inf")
    print(f"{label:<28} {names[0]} {a:9.3f} {unit:<4} {names[1]} {b:9.3f} {unit:<4} ratio {ratio:5.2f}"
          f"   (runs: {', '.join(f'{v:.3f}' for v in ours)} | {', '.join(f'{v:.3f}' for v in base)})")


def latency_line(label, values):
    print(f"{label:<44} median {statistics.median(values):6.2f} ms  worst {max(values):6.2f} ms"
          f"  ({len(values)} keys)")


def main():
    global CLOSER
    build = sys.argv[1]
    CLOSER = os.path.join(build, "wm_close")
    earlier = sys.argv[2] if len(sys.argv) > 2 else None
    pairs = int(os.environ.get("BENCH_PAIRS", "30"))
    cpu_runs = int(os.environ.get("BENCH_CPU_RUNS", "5"))
    seconds = float(os.environ.get("BENCH_CPU_SECONDS", "20"))

    ledcalc, bare = (build, ["ledcalc_probed"]), (build, ["bare_window"])
    starts, rss, cpus, phases, widgets = startup_pairs(ledcalc, bare, pairs)
    print(f"widgets: ledcalc {widgets[0]}, bare {widgets[1]}")
    paired("start to first paint", "ms", starts, ("ledcalc", "bare"))
    paired("CPU to first paint", "ms", cpus, ("ledcalc", "bare"))
    paired("peak RSS", "MiB", rss, ("ledcalc", "bare"))
    columns = [("ledcalc", phases[0]), ("bare", phases[1])]
    if earlier:
        starts, rss, cpus, earlier_phases, _ = startup_pairs((earlier, ["ledcalc_probed"]), bare, pairs)
        paired("earlier: start", "ms", starts, ("earlier", "bare"))
        if cpus:
            paired("earlier: CPU to first paint", "ms", cpus, ("earlier", "bare"))
        paired("earlier: peak RSS", "MiB", rss, ("earlier", "bare"))
        columns.insert(1, ("earlier", earlier_phases[0]))
    starts, rss, cpus, _, _ = startup_pairs(bare, bare, pairs)
    paired("bare against bare: start", "ms", starts, ("bare", "bare"))
    paired("bare against bare: CPU", "ms", cpus, ("bare", "bare"))
    paired("bare against bare: RSS", "MiB", rss, ("bare", "bare"))
    phase_table(columns)
    if cpu_runs == 0:
        return

    sessions = [("ledcalc", build, ["ledcalc_probed"], INPUTS, True),
                ("bare", build, ["bare_window"], BARE_INPUTS, False)]
    if earlier:
        sessions.append(("earlier", earlier, ["ledcalc_probed"], INPUTS, True))
    wakeups = {name: [] for name, *_ in sessions}
    cpu = {name: [] for name, *_ in sessions}
    arrival = {name: [] for name, *_ in sessions}
    sent = {name: [] for name, *_ in sessions}
    for run in range(cpu_runs):
        for name, where, argv, inputs, latency in (sessions if run % 2 == 0 else sessions[::-1]):
            woke, used, delays = idle_session(where, argv, inputs, seconds, latency)
            wakeups[name].append(woke)
            cpu[name].append(used)
            if delays:
                arrival[name] += delays[0]
                sent[name] += delays[1]
    pair("main-thread wake-ups, 10 s", "/s", wakeups["ledcalc"], wakeups["bare"])
    pair(f"CPU over {seconds:.0f} s", "s", cpu["ledcalc"], cpu["bare"])
    if earlier:
        pair("earlier: wake-ups, 10 s", "/s", wakeups["earlier"], wakeups["bare"], ("earlier", "bare"))
        pair(f"earlier: CPU over {seconds:.0f} s", "s", cpu["earlier"], cpu["bare"], ("earlier", "bare"))
    for name in ["ledcalc"] + (["earlier"] if earlier else []):
        latency_line(f"{name}: key arrival to warning line shown", arrival[name])
        latency_line(f"{name}: xdotool call to warning line shown", sent[name])


if __name__ == "__main__":
    main()
