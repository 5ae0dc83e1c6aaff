#!/usr/bin/env python3
"""Window benchmark driver; run through bench/window/run.sh, which provides
the X display.

(a) start-up: time from process start to the first paint flushed, and the
    peak RSS, of the calculator and of the bare window with as many widgets;
(b) idle CPU: CPU time used over 20 s by the open calculator with filled
    inputs (typed with xdotool) and by the bare window with an empty 1 ms
    timer.

Each pair is printed as medians over several runs, with its ratio. Nothing
is asserted: the figures are for reading.
"""
import os
import queue
import statistics
import subprocess
import sys
import threading
import time

# Known-values mode: LEDI 20 mA, LEDU 2 V, LEDs 3, Gerilim 12 V gives 300 ohms.
INPUTS = [("LEDI", "20"), ("LEDU", "2"), ("LEDs", "3"), ("Gerilim", "12")]


class Program:
    """One started program with the probe's lines collected from stderr."""

    def __init__(self, build, argv):
        env = dict(os.environ, LEDCALC_PROBE="1")
        self.started = time.monotonic_ns()
        self.process = subprocess.Popen([os.path.join(build, argv[0])] + argv[1:], env=env,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        self.lines = queue.Queue()
        self.edits, self.texts = {}, {}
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

    def wait_first_paint(self, timeout=30):
        """Seconds from start to the first flushed paint, and the widget count."""
        deadline = time.monotonic() + timeout
        while True:
            line = self.lines.get(timeout=max(0.1, deadline - time.monotonic()))
            if line is None:
                raise RuntimeError("program ended before its first paint")
            if line.startswith("probe first-paint-ns "):
                parts = line.split()
                painted = (int(parts[2]) - self.started) / 1e9
                widgets = int(parts[4])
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

    def close(self, timeout=30):
        """Closes the window like a window manager; returns peak RSS in MiB."""
        closer = os.path.join(self.build, "wm_close")
        deadline = time.monotonic() + timeout
        while subprocess.call([closer, str(self.process.pid)]) != 0:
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


def startup(build, argv):
    program = Program(build, argv)
    painted, widgets = program.wait_first_paint()
    time.sleep(0.5)
    return painted, program.close(), widgets


def type_inputs(program):
    for name, text in INPUTS:
        x, y, w, h = program.edits[name]
        xdotool("mousemove", str(x + w // 2), str(y + h // 2), "click", "1")
        time.sleep(0.1)
        xdotool("type", "--delay", "30", text)
    xdotool("mousemove", "0", "0")


def idle_cpu(build, argv, fill, seconds):
    program = Program(build, argv)
    program.wait_first_paint()
    if fill:
        type_inputs(program)
    time.sleep(1.5)  # the next calculation tick shows the results
    before = program.cpu_seconds()
    time.sleep(seconds)
    used = program.cpu_seconds() - before
    program.close()
    if fill:
        shown = {name: program.texts.get(name) for name, _ in INPUTS + [("OEdit", None)]}
        if [shown[name] for name, _ in INPUTS] != [text for _, text in INPUTS] or shown["OEdit"] != "300":
            raise RuntimeError(f"inputs not filled as typed: {shown}")
    return used


def pair(label, unit, ours, base):
    a, b = statistics.median(ours), statistics.median(base)
    ratio = a / b if b else float("inf")
    print(f"{label:<28} ledcalc {a:9.3f} {unit:<4} bare {b:9.3f} {unit:<4} ratio {ratio:5.2f}"
          f"   (runs: {', '.join(f'{v:.3f}' for v in ours)} | {', '.join(f'{v:.3f}' for v in base)})")


def main():
    build = sys.argv[1]
    runs = int(os.environ.get("BENCH_RUNS", "9"))
    cpu_runs = int(os.environ.get("BENCH_CPU_RUNS", "5"))
    seconds = float(os.environ.get("BENCH_CPU_SECONDS", "20"))

    start = {"ledcalc": [], "bare": []}
    rss = {"ledcalc": [], "bare": []}
    widgets = {}
    for run in range(runs):
        order = [("ledcalc", ["ledcalc_probed"]), ("bare", ["bare_window"])]
        for name, argv in (order if run % 2 == 0 else order[::-1]):
            painted, peak, count = startup(build, argv)
            start[name].append(painted * 1000)
            rss[name].append(peak)
            widgets[name] = count
    print(f"widgets: ledcalc {widgets['ledcalc']}, bare {widgets['bare']}")
    pair("start to first paint", "ms", start["ledcalc"], start["bare"])
    pair("peak RSS", "MiB", rss["ledcalc"], rss["bare"])

    cpu = {"ledcalc": [], "bare": []}
    for run in range(cpu_runs):
        cpu["ledcalc"].append(idle_cpu(build, ["ledcalc_probed"], True, seconds))
        cpu["bare"].append(idle_cpu(build, ["bare_window", "--timer"], False, seconds))
    pair(f"CPU over {seconds:.0f} s (bare: 1 ms timer)", "s", cpu["ledcalc"], cpu["bare"])


if __name__ == "__main__":
    main()
