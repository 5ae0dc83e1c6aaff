#!/usr/bin/env python3
"""Times two commands as whole processes, in alternating pairs:

    bench/paired.py [-n PAIRS] [--warmup N] 'COMMAND A' 'COMMAND B'

A then B, B then A, and so on, each started without a shell, its output
thrown away; the wall time from the start to the end of each process and
its CPU time (user and system, as the kernel accounts the ended child).
For each figure the medians of A and B and the median of the pairwise
ratios A / B with their quartiles: both commands of a pair meet nearly the
same load of the machine, so the ratio holds where single times spread.
The figures are printed, never checked against a limit.
"""
import argparse
import os
import shlex
import statistics
import time


def run_once(argv):
    """(wall seconds, CPU seconds) of one run of argv."""
    with open(os.devnull, "wb") as null:
        started = time.perf_counter()
        pid = os.posix_spawnp(argv[0], argv, os.environ,
                              file_actions=[(os.POSIX_SPAWN_DUP2, null.fileno(), 1),
                                            (os.POSIX_SPAWN_DUP2, null.fileno(), 2)])
        _, _, usage = os.wait4(pid, 0)
        wall = time.perf_counter() - started
    return wall, usage.ru_utime + usage.ru_stime


def quartiles(values):
    if len(values) < 2:
        return values[0], values[0], values[0]
    low, middle, high = statistics.quantiles(values, n=4, method="inclusive")
    return low, statistics.median(values), high


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("-n", "--pairs", type=int, default=int(os.environ.get("LEDCALC_BENCH_RUNS", "200")))
    parser.add_argument("--warmup", type=int, default=10)
    parser.add_argument("a")
    parser.add_argument("b")
    args = parser.parse_args()
    a, b = shlex.split(args.a), shlex.split(args.b)
    for _ in range(args.warmup):
        run_once(a)
        run_once(b)
    pairs = []
    for n in range(args.pairs):
        if n % 2 == 0:
            first = run_once(a)
            second = run_once(b)
        else:
            second = run_once(b)
            first = run_once(a)
        pairs.append((first, second))
    for index, figure in enumerate(("wall", "cpu")):
        ours = [p[0][index] for p in pairs]
        theirs = [p[1][index] for p in pairs]
        ratios = [x / y for x, y in zip(ours, theirs) if y > 0]
        low, middle, high = quartiles(ratios) if ratios else (float("nan"),) * 3
        print(f"{figure:<5} A {statistics.median(ours) * 1000:8.3f} ms  B {statistics.median(theirs) * 1000:8.3f} ms"
              f"  ratio {middle:.3f} (quartiles {low:.3f}-{high:.3f}, {len(ratios)} pairs)")


if __name__ == "__main__":
    main()
