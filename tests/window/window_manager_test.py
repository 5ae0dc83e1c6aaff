#!/usr/bin/env python3
"""The window under a real window manager: tests/window/window_manager_test.py <ledcalc>

Starts an X server (Xvfb) with openbox and then the program again and
again. At each start the system menu must open at its caption button, the
LED type list must drop down right below its box, and dragging the caption
must move the window by exactly the distance dragged (after which the system
menu still opens at its button). A window manager reparents the window into
a frame of its own while the program shows it; what the toolkit records of
the window's place must come out right whichever event arrives first, so a
fault here shows in some starts only, and the test starts the program many
times (LEDCALC_WM_STARTS, 30 by default).

Then the details window (F2) as the window system places it: beside the main
window where the screen has room, clear of the results where it has none, a
second copy's windows 32 px off the first's, and a copy started after one
that was killed where the first copy opens.
"""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import xsession

STARTS = int(os.environ.get("LEDCALC_WM_STARTS", "30"))
# What each tool comes with on Debian (make test installs them).
TOOLS = {"Xvfb": "xvfb", "openbox": "openbox", "xdotool": "xdotool", "xwininfo": "x11-utils", "xprop": "x11-utils"}

WINDOW_SIZE = (576, 286)
# Places in the window (frame included), from the window's layout: the
# frame is 13 px wide at the left and 33 px high at the top.
MENU_BUTTON = (10, 7, 19, 19)  # x, y, width, height
LED_TYPE_RADIO = (13 + 69, 33 + 125, 169, 17)
LED_TYPE_LIST = (13 + 144, 33 + 152, 169, 20)
LIST_OVERLAP = 1  # the dropped-down list's frame covers the box's bottom row
DETAILS_SIZE = (586, 462)
RESULTS = (13 + 328, 33 + 8, 209, 202)  # the result group in the main window
CAPTION_SPOT = (200, 16)  # on the caption, clear of the buttons and the plate's text
DRAG = (-100, -100)
WAIT_S = 15.0  # generous: a loaded machine starts a Qt program slowly


class Failure(Exception):
    pass


def run(env, *args):
    return subprocess.run(args, env=env, capture_output=True, text=True, timeout=20).stdout


def wait_for(what, probe, seconds=WAIT_S):
    deadline = time.monotonic() + seconds
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure("timed out waiting for " + what)
        time.sleep(0.05)


def geometry(env, window):
    """(x, y, width, height, viewable) of an X window, x and y on the root."""
    out = run(env, "xwininfo", "-id", window)
    fields = {}
    for key, name in (("x", "Absolute upper-left X"), ("y", "Absolute upper-left Y"), ("w", "Width"),
                      ("h", "Height")):
        m = re.search(r"^\s*" + name + r":\s*(-?\d+)", out, re.M)
        if not m:
            return None
        fields[key] = int(m.group(1))
    return fields["x"], fields["y"], fields["w"], fields["h"], "IsViewable" in out


def visible_windows(env):
    """The program's viewable X windows."""
    out = run(env, "xdotool", "search", "--onlyvisible", "--class", "ledcalc")
    return [w for w in out.split() if w]


def start_display():
    try:
        server, env = xsession.start_xvfb()
    except RuntimeError as error:
        raise Failure(str(error))
    env["QT_QPA_PLATFORM"] = "xcb"
    # A runtime folder of the test's own: the copies of the program this test
    # starts count each other there, and no others.
    env["XDG_RUNTIME_DIR"] = tempfile.mkdtemp(prefix="ledcalc-wm-")
    return server, env


def start_window_manager(env):
    manager = subprocess.Popen(["openbox", "--sm-disable"], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    wait_for("openbox", lambda: "window id" in run(env, "xprop", "-root", "_NET_SUPPORTING_WM_CHECK"))
    return manager


def click(env, x, y):
    run(env, "xdotool", "mousemove", str(x), str(y), "click", "1")


def new_popup(env, known):
    """The one viewable window of the program that is not in `known`."""
    def probe():
        fresh = [w for w in visible_windows(env) if w not in known]
        return fresh[0] if len(fresh) == 1 else None
    return wait_for("a popup", probe)


def close_popup(env, known):
    run(env, "xdotool", "key", "Escape")
    wait_for("the popup to close", lambda: set(visible_windows(env)) <= set(known))


def expect_at(what, got, expected):
    if (got[0], got[1]) != expected:
        raise Failure("%s at %s, expected at %s" % (what, (got[0], got[1]), expected))


def check_system_menu(env, main, origin):
    click(env, origin[0] + MENU_BUTTON[0] + MENU_BUTTON[2] // 2, origin[1] + MENU_BUTTON[1] + MENU_BUTTON[3] // 2)
    menu = new_popup(env, [main])
    expect_at("system menu", geometry(env, menu),
              (origin[0] + MENU_BUTTON[0], origin[1] + MENU_BUTTON[1] + MENU_BUTTON[3]))
    close_popup(env, [main])


def check_led_type_list(env, main, origin):
    click(env, origin[0] + LED_TYPE_RADIO[0] + 8, origin[1] + LED_TYPE_RADIO[1] + LED_TYPE_RADIO[3] // 2)
    time.sleep(0.2)  # the list is enabled by the mode just chosen
    click(env, origin[0] + LED_TYPE_LIST[0] + LED_TYPE_LIST[2] - 8, origin[1] + LED_TYPE_LIST[1] + LED_TYPE_LIST[3] // 2)
    drop_down = new_popup(env, [main])
    expect_at("LED type list", geometry(env, drop_down),
              (origin[0] + LED_TYPE_LIST[0], origin[1] + LED_TYPE_LIST[1] + LED_TYPE_LIST[3] - LIST_OVERLAP))
    close_popup(env, [main])


def drag_caption(env, main, origin):
    x, y = origin[0] + CAPTION_SPOT[0], origin[1] + CAPTION_SPOT[1]
    run(env, "xdotool", "mousemove", str(x), str(y), "mousedown", "1")
    time.sleep(0.1)
    steps = 10
    for step in range(1, steps + 1):
        run(env, "xdotool", "mousemove", str(x + DRAG[0] * step // steps), str(y + DRAG[1] * step // steps))
        time.sleep(0.02)
    time.sleep(0.1)
    run(env, "xdotool", "mouseup", "1")
    expected = (origin[0] + DRAG[0], origin[1] + DRAG[1])
    try:
        return wait_for("the window to move", lambda: (lambda g: g[:2] if g[:2] == expected else None)(
            geometry(env, main)), seconds=2.0)
    except Failure:
        raise Failure("dragged by %s from %s, the window went to %s" % (DRAG, origin, geometry(env, main)[:2]))


def stop(process):
    if process.poll() is None:
        process.send_signal(signal.SIGTERM)
        try:
            process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def one_start(env, program):
    process = None
    try:
        process, main = start_copy(env, program, [])
        origin = geometry(env, main)[:2]
        check_system_menu(env, main, origin)
        check_led_type_list(env, main, origin)
        moved = drag_caption(env, main, origin)
        check_system_menu(env, main, moved)
    finally:
        if process:
            stop(process)


def window_of_size(env, size, known, what):
    """The program's one viewable window of `size` that is not in `known`."""
    def probe():
        for w in visible_windows(env):
            g = geometry(env, w)
            if w not in known and g and g[4] and (g[2], g[3]) == size:
                return w
        return None
    return wait_for(what, probe)


def start_copy(env, program, known):
    """Starts the program; returns the process and its main window, once active."""
    process = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        main = window_of_size(env, WINDOW_SIZE, known, "the window of copy %d" % (len(known) + 1))
        wait_for("the window to be active", lambda: run(env, "xdotool", "getactivewindow").strip() == main)
    except Failure:
        stop(process)
        raise
    time.sleep(0.2)
    return process, main


def open_details(env, main, known):
    """Presses F2 in `main`; the details window's place on the screen."""
    run(env, "xdotool", "windowactivate", "--sync", main)
    run(env, "xdotool", "key", "F2")
    details = window_of_size(env, DETAILS_SIZE, known, "the details window")
    known.append(details)
    time.sleep(0.2)
    return geometry(env, details)[:2]


def overlaps(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


def check_details_placement(env, program):
    """The details window of two copies at once, of a copy after a killed
    one, and beside a main window moved to the screen's left."""
    processes = []
    known = []
    try:
        first, main1 = start_copy(env, program, known)
        processes.append(first)
        known.append(main1)
        origin1 = geometry(env, main1)[:2]
        expect_at("first copy's window", origin1, (352, 369))
        details1 = open_details(env, main1, known)
        # No room beside it on 1280x1024: against the screen's left edge,
        # clear of the results.
        expect_at("first copy's details window", details1, (0, 369))
        results = (origin1[0] + RESULTS[0], origin1[1] + RESULTS[1], RESULTS[2], RESULTS[3])
        if overlaps(details1 + DETAILS_SIZE, results):
            raise Failure("the details window at %s covers the results at %s" % (details1, results[:2]))

        second, main2 = start_copy(env, program, known)
        processes.append(second)
        known.append(main2)
        expect_at("second copy's window", geometry(env, main2)[:2], (384, 401))
        expect_at("second copy's details window", open_details(env, main2, known), (32, 401))

        # The first copy crashes; a copy started now is the first again.
        first.kill()
        first.wait()
        third, main3 = start_copy(env, program, known)
        processes.append(third)
        known.append(main3)
        expect_at("window after a killed copy", geometry(env, main3)[:2], (352, 369))
        run(env, "xdotool", "windowmove", "--sync", main3, "20", "100")
        wait_for("the moved window", lambda: geometry(env, main3)[:2] == (20, 100), seconds=2.0)
        expect_at("details window beside a window at the left", open_details(env, main3, known), (20 + 576 + 8, 100))
    finally:
        for process in processes:
            stop(process)


def main():
    if len(sys.argv) != 2:
        print(__doc__.splitlines()[0], file=sys.stderr)
        return 2
    program = sys.argv[1]
    missing = xsession.missing_packages(TOOLS)
    if missing:
        print("missing tools; install the Debian packages: " + " ".join(missing), file=sys.stderr)
        return 1
    server, env = start_display()
    manager = None
    failures = []
    try:
        manager = start_window_manager(env)
        for start in range(1, STARTS + 1):
            try:
                one_start(env, program)
            except Failure as failure:
                failures.append("start %d: %s" % (start, failure))
                print(failures[-1], flush=True)
        starts_failed = len(failures)
        print("%d of %d starts passed" % (STARTS - starts_failed, STARTS))
        try:
            check_details_placement(env, program)
            print("details window placed beside, off the first copy's, after a killed copy")
        except Failure as failure:
            failures.append("details window: %s" % failure)
            print(failures[-1], flush=True)
    except Failure as failure:
        failures.append(str(failure))
    finally:
        for process in (manager, server):
            if process:
                process.terminate()
                process.wait()
        shutil.rmtree(env["XDG_RUNTIME_DIR"], ignore_errors=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
