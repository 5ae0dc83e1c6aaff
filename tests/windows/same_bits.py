#!/usr/bin/env python3
"""ledcalc-cli.exe under Wine gives the same bytes as this machine's build:
    same_bits.py <linux ledcalc-cli> <wine-run.sh> <ledcalc-cli.exe>

1,000 inputs (a fixed seed): 50 calls of 20 supplies each, known values and
LED types, counts that the check tick lowers, with and without --series and
tolerances; for each call the JSON, the CSV, the text and the exit status
must be byte-identical (a row that cannot be worked out is written with its
outcome like the others, so every row counts).
"""

import random
import subprocess
import sys

TYPES = ["kirmizi", "amber", "turuncu", "sari", "yesil", "mavi", "beyaz", "parlak-kirmizi"]
SERIES = ["E6", "E12", "E24", "E48", "E96", "E192"]


def decimal(value, places):
    text = f"{value:.{places}f}".rstrip("0").rstrip(".")
    return text.replace(".", ",")


def calls(rng):
    for i in range(50):
        args = []
        for _ in range(20):
            args += ["-s", decimal(rng.uniform(0.5, 400), rng.choice([0, 1, 2, 3]))]
        if i % 3 == 0:
            args += ["-t", rng.choice(TYPES)]
        else:
            args += ["-u", decimal(rng.uniform(1.2, 4), 2), "-i", decimal(rng.uniform(0.1, 1000), rng.choice([0, 1, 3]))]
        args += ["-n", str(rng.randint(1, 12))]
        if i % 4 == 1:
            args += ["--series", rng.choice(SERIES), "--supply-tolerance", decimal(rng.uniform(0, 20), 1)]
        if i % 5 == 2:
            args += ["--preset", rng.choice(["usb", "li-ion", "car", "truck"]), "--current-limit", "20"]
        yield args


def run(command):
    done = subprocess.run(command, capture_output=True, timeout=120)
    return done.returncode, done.stdout, done.stderr


def main():
    if len(sys.argv) != 4:
        print(__doc__.splitlines()[0], file=sys.stderr)
        return 2
    linux, wine, exe = sys.argv[1:]
    rng = random.Random(29)
    failures = 0
    for n, args in enumerate(calls(rng)):
        for mode in (["--json"], ["--csv"], []):
            here = run([linux, *args, *mode])
            there = run([wine, exe, *args, *mode])
            if here != there:
                failures += 1
                print(f"call {n} {' '.join(mode)}: differs: {' '.join(args)}")
                print(f"  status {here[0]} / {there[0]}; stdout {len(here[1])} / {len(there[1])} bytes;"
                      f" stderr {here[2][:200]!r} / {there[2][:200]!r}")
    print("same bytes for 1000 inputs" if failures == 0 else f"{failures} calls differ")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
