#!/usr/bin/env python3
"""Every benchmark of the project in one table; run through bench/run-all.sh.

Runs the window benchmark (start-up, RSS, idle wake-ups, key latency), the
details window's (F2), callgrind's instruction counts of a start-up that
quits after its first paint, the core's calculation tick and the command
line's (a typical call beside a C++ hello, memory and time per row as the
table grows), each with modest counts (LEDCALC_BENCH_FULL=1: the scripts'
own), and prints one Markdown table: each figure, its anchor, the ratio
and the goal. A benchmark that cannot run (a program not built, a tool
missing) leaves its rows with the reason, and the others still run.
--update-readme writes the table into README.md between its markers.
The figures are printed, never checked against a goal.
"""
import datetime
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
BEGIN, END = "<!-- bench:begin -->", "<!-- bench:end -->"
FULL = os.environ.get("LEDCALC_BENCH_FULL") == "1"
TYPICAL = ["--supply", "12", "--led-voltage", "2", "--current", "20", "--count", "3"]
SCREEN = "-screen 0 1024x768x24"


def counts(modest):
    """The environment for a script: its own counts when asked for all of
    them, else modest ones (a variable already set is kept)."""
    env = dict(os.environ)
    if not FULL:
        for key, value in modest.items():
            env.setdefault(key, value)
    return env


def run(argv, env=None, timeout=3600):
    """The output of a benchmark script; raises with its last lines when it fails."""
    done = subprocess.run(argv, env=env, cwd=ROOT, capture_output=True, text=True, timeout=timeout)
    if done.returncode != 0:
        tail = " / ".join((done.stderr or done.stdout).strip().splitlines()[-2:])
        raise RuntimeError(f"{os.path.basename(argv[1] if argv[0] == 'sh' else argv[0])}: {tail}")
    return done.stdout


def number(pattern, text, group=1):
    found = re.search(pattern, text, re.M)
    return float(found.group(group)) if found else None


class Table:
    def __init__(self):
        self.rows = []

    def add(self, figure, ours, anchor="", theirs="", ratio="", goal=""):
        self.rows.append((figure, ours, anchor, theirs, ratio, goal))

    def failed(self, figures, reason):
        for figure, goal in figures:
            self.add(figure, f"not measured ({reason})", goal=goal)

    def markdown(self):
        lines = ["| figure | this build | anchor | anchor's figure | ratio (median, quartiles) | goal |",
                 "|---|---|---|---|---|---|"]
        lines += ["| " + " | ".join(row) + " |" for row in self.rows]
        return "\n".join(lines)


def paired_line(label, unit, text):
    """(ours, theirs, ratio, low, high) of a paired line as bench/window/measure.py prints them:
    "label  ours 81.90 ms  bare 76.20 ms  ratio 1.048 (quartiles 0.990-1.100, ...)"."""
    found = re.search(rf"^{re.escape(label)}\s+\D*?([\d.]+)\s+{unit}\s+\D*?([\d.]+)\s+{unit}\s+ratio\s+([\d.]+)"
                      r" \(quartiles ([\d.]+)-([\d.]+)", text, re.M)
    return tuple(float(g) for g in found.groups()) if found else None


def ratio_text(ratio, low=None, high=None):
    return f"{ratio:.3f}" + (f" ({low:.2f}–{high:.2f})" if low is not None else "")


def window(build, table):
    env = counts({"BENCH_PAIRS": "10", "BENCH_CPU_RUNS": "2", "BENCH_CPU_SECONDS": "10"})
    rows = [("start to first paint (clock)", "< 1 × bare window"),
            ("start: CPU time to first paint", "≤ 0.9 × bare window"),
            ("peak RSS at start", "—"), ("idle: main-thread wake-ups", "≤ bare window + 0.5/s"),
            ("key to warning line shown", "—")]
    try:
        out = run(["sh", os.path.join(HERE, "window", "run.sh"), build], env)
    except Exception as error:  # noqa: BLE001 - any failure is reported in the table
        table.failed(rows[:4], error)
        return None
    pairs = int(number(r"(\d+) pairs\)", out) or 0)
    for (figure, goal), label, unit in zip(rows[:3], ["start to first paint", "CPU to first paint", "peak RSS"],
                                            ["ms", "ms", "MiB"]):
        found = paired_line(label, unit, out)
        if found:
            ours, theirs, ratio, low, high = found
            table.add(figure, f"{ours:.1f} {unit}", f"bare window ({pairs} pairs)", f"{theirs:.1f} {unit}",
                      ratio_text(ratio, low, high), goal)
        else:
            table.add(figure, "not in the output", goal=goal)
    wake = re.search(r"^main-thread wake-ups.*?ledcalc\s+([\d.]+)\s+/s\s+bare\s+([\d.]+)", out, re.M)
    if wake:
        ours, theirs = float(wake.group(1)), float(wake.group(2))
        table.add(rows[3][0], f"{ours:.1f}/s", "bare window", f"{theirs:.1f}/s", f"{ours - theirs:+.1f}/s",
                  rows[3][1])
    latency = re.search(r"^ledcalc: key arrival to warning line shown\s+median\s+([\d.]+) ms\s+worst\s+([\d.]+)",
                        out, re.M)
    if latency:
        table.add(rows[4][0], f"{float(latency.group(1)):.2f} ms (worst {float(latency.group(2)):.2f})", "—", "",
                  "", rows[4][1])
    return out


def instructions(argv, env, display=False):
    """Instructions callgrind counts for argv (within one X server when a display is needed)."""
    with tempfile.TemporaryDirectory() as work:
        out = os.path.join(work, "callgrind.out")
        command = ["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}"] + argv
        if display:
            command = ["xvfb-run", "-a", "-s", SCREEN, "sh", "-c",
                       "xdotool mousemove 1023 767 >/dev/null 2>&1; exec \"$@\"", "sh"] + command
        done = subprocess.run(command, env=env, capture_output=True, text=True, timeout=900)
        # The program's own count: a process it forks without a new program
        # (the toolkit may) reports its own when it ends, often first.
        main = re.search(r"^==(\d+)==", done.stderr, re.M)
        found = main and re.search(rf"^=={main.group(1)}== Collected : (\d+)", done.stderr, re.M)
        if not found:
            raise RuntimeError(f"callgrind: {' / '.join(done.stderr.strip().splitlines()[-2:])}")
        return int(found.group(1))


def start_instructions(build, table):
    figure, goal = "start: instructions to first paint (callgrind)", "≤ 0.8 × bare window"
    env = dict(os.environ, LEDCALC_PROBE="1", LEDCALC_PROBE_QUIT="1")
    try:
        ours = instructions([os.path.join(build, "ledcalc_probed")], env, True)
        theirs = instructions([os.path.join(build, "bare_window")], env, True)
    except Exception as error:  # noqa: BLE001
        table.failed([(figure, goal)], error)
        return
    table.add(figure, f"{ours / 1e6:.1f} M", "bare window", f"{theirs / 1e6:.1f} M", ratio_text(ours / theirs), goal)


def details(build, table):
    rows = [("F2 to the details window's first paint", "≤ 1.2 × plain tab window"),
            ("F2: resident size grown", "≤ 1.2 × plain tab window")]
    try:
        out = run(["sh", os.path.join(HERE, "window", "details.sh"), build], counts({"BENCH_RUNS": "8"}))
    except Exception as error:  # noqa: BLE001
        table.failed(rows, error)
        return
    pairs = int(number(r"(\d+) pairs\)", out) or 0)
    for (figure, goal), label, alone, unit in zip(
            rows, ["F2 to first paint", "resident size grown"],
            [r"^F2 to the details window's first paint: median ([\d.]+) ms",
             r"^resident size grown by the open details window: median ([\d.]+) MiB"], ["ms", "MiB"]):
        # In pairs with a plain tab window of the same size and tabs, or alone.
        found = paired_line(label, unit, out)
        if found:
            ours, theirs, ratio, low, high = found
            table.add(figure, f"{ours:.2f} {unit}", f"plain tab window ({pairs} pairs)", f"{theirs:.2f} {unit}",
                      ratio_text(ratio, low, high), goal)
        elif number(alone, out) is not None:
            table.add(figure, f"{number(alone, out):.2f} {unit}", "plain tab window", "not measured", "", goal)
        else:
            table.add(figure, "not in the output", goal=goal)


def tick(build, table):
    figure, goal = "calculation tick, unchanged inputs (core_bench)", "≤ 1 µs"
    program = os.path.join(build, "bench", "core_bench")
    repetitions = "10" if FULL else "3"
    try:
        out = run([program, "--benchmark_filter=calculationTick", f"--benchmark_repetitions={repetitions}",
                   "--benchmark_report_aggregates_only=true", "--benchmark_min_time=0.2"])
    except Exception as error:  # noqa: BLE001
        table.failed([(figure, goal)], error)
        return
    # The platform's working precision comes first; of its calculation
    # ticks, the one on unchanged inputs where there is one.
    medians = re.findall(r"^(\S*calculationTick\S*)_median\s+([\d.]+) (ns|us)", out, re.M)
    if not medians:
        table.add(figure, "not in the output", goal=goal)
        return
    preferred = [m for m in medians if not m[0].startswith("soft/")]
    preferred = [m for m in preferred if "nchanged" in m[0]] or [m for m in preferred if "knownValues" in m[0]]
    name, value, unit = (preferred or medians)[0]
    nanoseconds = float(value) * (1000 if unit == "us" else 1)
    table.add(figure, f"{nanoseconds / 1000:.2f} µs ({name})", "the goal", "1 µs", ratio_text(nanoseconds / 1000),
              goal)


def cli(build, table):
    rows = [("ledcalc-cli: a typical call (clock)", "≤ 1.05 × hello"),
            ("ledcalc-cli: a typical call (instructions, callgrind)", "—")]
    program, hello = os.path.join(build, "ledcalc-cli"), os.path.join(build, "bench", "cli_hello")
    pairs = "200" if FULL else "60"
    try:
        out = run([sys.executable, os.path.join(HERE, "paired.py"), "-n", pairs,
                   " ".join([program] + TYPICAL), hello])
        found = re.search(r"^wall\s+A\s+([\d.]+) ms\s+B\s+([\d.]+) ms\s+ratio ([\d.]+) \(quartiles ([\d.]+)-([\d.]+)",
                          out, re.M)
        ours, theirs, ratio, low, high = (float(g) for g in found.groups())
        table.add(rows[0][0], f"{ours:.2f} ms", f"C++ hello ({pairs} pairs)", f"{theirs:.2f} ms",
                  ratio_text(ratio, low, high), rows[0][1])
    except Exception as error:  # noqa: BLE001
        table.failed(rows[:1], error)
    try:
        ours = instructions([program] + TYPICAL, os.environ)
        theirs = instructions([hello], os.environ)
        table.add(rows[1][0], f"{ours / 1e6:.2f} M", "C++ hello", f"{theirs / 1e6:.2f} M", ratio_text(ours / theirs),
                  rows[1][1])
    except Exception as error:  # noqa: BLE001
        table.failed(rows[1:], error)
    rows = [("ledcalc-cli: peak RSS growth, 10 → 100,000 supplies", "≤ 2 MiB"),
            ("ledcalc-cli: time a JSON row adds", "≤ 2 × text")]
    try:
        out = run(["sh", os.path.join(HERE, "cli", "memory.sh"), build], counts({}))
    except Exception as error:  # noqa: BLE001
        table.failed(rows, error)
        return
    forms = {m.group(1): [float(x) for x in m.group(2).split()]
             for m in re.finditer(r"^(text|json|csv) +([\d. ]+?) *$", out, re.M)}
    if set(forms) != {"text", "json", "csv"}:
        table.failed(rows, "memory.sh printed no table")
        return
    growth = max(figures[-2] for figures in forms.values()) / 1024
    table.add(rows[0][0], f"{growth:.2f} MiB (the largest of text, JSON, CSV)", "the goal", "2 MiB",
              ratio_text(growth / 2), rows[0][1])
    json_row, text_row = forms["json"][-1], forms["text"][-1]
    table.add(rows[1][0], f"{json_row:.0f} µs", "a text row", f"{text_row:.0f} µs", ratio_text(json_row / text_row),
              rows[1][1])


def machine():
    cores = os.cpu_count()
    load = os.getloadavg()[0]
    day = datetime.date.today().isoformat()
    return f"{day}, {cores} processors, load average {load:.1f} at the end"


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    update = "--update-readme" in sys.argv[1:]
    if len(args) != 1:
        sys.exit("usage: bench/run-all.sh <builddir> [--update-readme]")
    build = os.path.abspath(args[0])
    for tool in ["xvfb-run", "xdotool", "valgrind"]:
        if not shutil.which(tool):
            print(f"run-all: {tool} not found; its figures are left out", file=sys.stderr)
    table = Table()
    start_instructions(build, table)
    window(build, table)
    details(build, table)
    tick(build, table)
    cli(build, table)
    mode = "the scripts' own counts" if FULL else "modest counts; LEDCALC_BENCH_FULL=1 for the scripts' own"
    text = (f"{table.markdown()}\n\nMade by `bench/run-all.sh <builddir>` ({mode}) on {machine()}. "
            "Ratios are medians of pairwise ratios with their quartiles; instructions are callgrind's counts, "
            "which do not spread with the machine's load.")
    print(text)
    if update:
        readme = os.path.join(ROOT, "README.md")
        with open(readme, encoding="utf-8") as f:
            content = f.read()
        if BEGIN not in content or END not in content:
            sys.exit(f"run-all: README.md has no {BEGIN} … {END} section")
        head, rest = content.split(BEGIN, 1)
        _, tail = rest.split(END, 1)
        with open(readme, "w", encoding="utf-8") as f:
            f.write(f"{head}{BEGIN}\n\n{text}\n\n{END}{tail}")
        print("run-all: README.md updated", file=sys.stderr)


if __name__ == "__main__":
    main()
