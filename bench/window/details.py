#!/usr/bin/env python3
"""Details window benchmark; run through bench/window/details.sh, which
provides the X display.

Each round starts the calculator, types the typical use (20 mA, 2 V, 3 LEDs,
12 V) and waits for its result, then presses F2: the details window is
built on that first F2. Measured: the time from F2's arrival in the program
to the details window's first paint flushed, the main thread's CPU time
over the same span (what a loaded machine does not inflate), and the growth of the resident
size from just before F2 to half a second after that paint. The medians and
the worst of the rounds are printed; nothing is asserted.
"""
import os
import statistics
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import measure  # noqa: E402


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


def one_round(build):
    os.environ["LEDCALC_PROBE_DETAILS"] = "1"
    program = measure.Program(build, ["ledcalc_probed"])
    program.wait_first_paint()
    measure.type_inputs(program, measure.INPUTS)
    time.sleep(0.8)  # the next calculation tick shows 300 ohms
    program.drain()
    measure.xdotool("key", "F2")
    f2 = wait_for(program, "probe f2-ns ")
    painted = wait_for(program, "probe details-paint-ns ")
    time.sleep(0.5)
    after = resident_kilobytes(program.process.pid)
    milliseconds = (int(painted[2]) - int(f2[2])) / 1e6
    cpu = (int(painted[4]) - int(f2[6])) / 1e6
    growth = (after - int(f2[4])) / 1024
    # Esc first: the details window hides, and the main window's close then
    # ends the program with no other window of it left to ask.
    measure.xdotool("key", "Escape")
    time.sleep(0.2)
    program.close()
    return milliseconds, cpu, growth


def main():
    build = sys.argv[1]
    measure.CLOSER = os.path.join(build, "wm_close")
    rounds = int(os.environ.get("BENCH_RUNS", "20"))
    times, cpus, growths = [], [], []
    for _ in range(rounds):
        milliseconds, cpu, growth = one_round(build)
        times.append(milliseconds)
        cpus.append(cpu)
        growths.append(growth)
    print(f"F2 to the details window's first paint: median {statistics.median(times):.1f} ms, "
          f"worst {max(times):.1f} ms ({rounds} starts)")
    print(f"the main thread's CPU time for it: median {statistics.median(cpus):.1f} ms, worst {max(cpus):.1f} ms")
    print(f"resident size grown by the open details window: median {statistics.median(growths):.2f} MiB, "
          f"most {max(growths):.2f} MiB")


if __name__ == "__main__":
    main()
