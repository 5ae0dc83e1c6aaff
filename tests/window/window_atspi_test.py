#!/usr/bin/env python3
"""What a screen reader gets from the window over AT-SPI: tests/window/window_atspi_test.py <ledcalc>

Runs the real program under Xvfb with its own D-Bus session and AT-SPI bus,
and reads it as a screen reader does (pyatspi): the LED type list is named
after its label "LED'in Tipi", the preview picture is named "Önizleme" and
described by the LED type, and a change of the warning line reaches an
event listener as the new text while the focus stays in the field the user
types into. Then, with a count of 3 typed, F2 opens the details window, its
"LED Dizisi" tab is chosen through AT-SPI, and its string plan is read: a
focusable read-only text whose lines, read one after the other, are the
whole plan. (That Tab reaches it is the Qt test's part: with no window
manager, the keys stay with the main window.)
"""

import os
import subprocess
import sys
import time

import xsession

TOOLS = {"Xvfb": "xvfb", "xdotool": "xdotool", "dbus-run-session": "dbus-daemon"}
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"  # at-spi2-core
MAX_SIX = "Maksimum 6 Adet Led Seri Bağlanabilir.."
# What the user types, field by field (the fields' accessible names).
TYPING = [("Ledin Akım Şiddeti", "20"), ("Ledin Çalışma Gerilimi", "2"), ("Uygulanacak Gerilim", "12")]
COUNT = ("Seri Bağlı Led Sayısı", "3")
PLAN = "Dizi planı"
PLAN_START = "3 LED: tek dizi (hepsi seri)"
PLAN_GROUP = "1 dizi × 3 LED (hesap 300 Ω): E24 300 Ω → 20 mA"


def missing_packages():
    missing = set(xsession.missing_packages(TOOLS))
    if not os.path.exists(BUS_LAUNCHER):
        missing.add("at-spi2-core")
    try:
        import pyatspi  # noqa: F401
    except ImportError:
        missing.add("python3-pyatspi")
    return sorted(missing)


def outer(program):
    """Starts the X server and runs the checks inside a D-Bus session of their own."""
    try:
        server, env = xsession.start_xvfb()
    except RuntimeError as error:
        print(error, file=sys.stderr)
        return 1
    try:
        return subprocess.run(["dbus-run-session", "--", sys.executable, os.path.abspath(__file__), "--inside",
                               program], env=env, timeout=120).returncode
    finally:
        server.terminate()
        server.wait()


def find(node, predicate):
    if predicate(node):
        return node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            found = find(child, predicate)
            if found is not None:
                return found
    return None


def check_plan(plan, failures):
    if plan is None:
        failures.append("no string plan %r read" % PLAN)
        return
    text, lines = plan["text"], plan["lines"]
    if not text.startswith(PLAN_START) or PLAN_GROUP not in text:
        failures.append("the plan reads %r" % text)
    if plan["editable"] or not plan["focusable"]:
        failures.append("the plan is not a focusable read-only text: %r" % plan)
    if not lines or lines[0] != PLAN_START or len(lines) <= text.count("\n"):
        failures.append("the plan's lines read %r" % lines)
    if "".join("".join(lines).split()) != "".join(text.split()):
        failures.append("the plan's lines %r leave out some of %r" % (lines, text))


def inside(program):
    import pyatspi
    from gi.repository import GLib

    bus = subprocess.Popen([BUS_LAUNCHER, "--launch-immediately"], stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL)
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_ACCESSIBILITY="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    failures = []
    inserted = []  # (source role, text) of every text insertion
    focused = []  # (source role, name) of every focus event

    def on_text(event):
        inserted.append((event.source.getRoleName(), str(event.any_data)))

    def on_focus(event):
        focused.append((event.source.getRoleName(), event.source.name))

    time.sleep(0.5)
    pyatspi.Registry.registerEventListener(on_text, "object:text-changed:insert")
    pyatspi.Registry.registerEventListener(on_focus, "focus:")
    process = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def xdotool(*args):
        return subprocess.run(["xdotool", *args], env=env, capture_output=True, text=True).stdout

    def application():
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == os.path.basename(program):
                return app
        return None

    # Each step has 30 s of its own: on a loaded machine (a sanitizer build
    # among parallel tests) the start alone can take most of that.
    state = {"step": 0, "deadline": time.monotonic() + 30, "plan": None}

    def next_step(number):
        state["step"] = number
        state["deadline"] = time.monotonic() + 30

    def field_named(name):
        """The enabled text field of that name (the LED-type mode has a count of its own)."""
        return find(state["app"], lambda n: n.getRoleName() == "text" and n.name == name
                    and n.getState().contains(pyatspi.STATE_ENABLED))

    def click_into(name):
        """Clicks the middle of the field as the screen has it now: a window
        that is still being placed under load may have moved since the last look."""
        extents = field_named(name).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        xdotool("mousemove", str(extents.x + extents.width // 2), str(extents.y + extents.height // 2), "click", "1")
        state["clicked"] = time.monotonic()

    def step():
        if time.monotonic() > state["deadline"]:
            failures.append("timed out at step %d" % state["step"])
            pyatspi.Registry.stop()
            return False
        if state["step"] == 0:  # the window is up and in the accessibility tree
            app = application()
            windows = xdotool("search", "--onlyvisible", "--class", os.path.basename(program)).split()
            if app is None or not windows or find(app, lambda n: n.getRoleName() == "combo box") is None:
                return True
            state["app"] = app
            check_tree(app)
            state["field"] = 0
            click_into(TYPING[0][0])
            next_step(1)
            return True
        if state["step"] == 1:  # type 2 V and 12 V, as a user does, each once its field has the focus
            name, text = TYPING[state["field"]]
            if focused[-1:] != [("text", name)]:
                if time.monotonic() - state["clicked"] > 2:
                    click_into(name)
                return True
            xdotool("type", text)
            state["field"] += 1
            if state["field"] == len(TYPING):
                next_step(2)
            else:
                click_into(TYPING[state["field"]][0])
            return True
        if state["step"] == 2:  # the warning heard; then the count, and F2 from its field
            if ("label", MAX_SIX) not in inserted:
                return True
            state["typed focus"] = list(focused)
            click_into(COUNT[0])
            next_step(3)
            return True
        if state["step"] == 3:
            if focused[-1:] != [("text", COUNT[0])]:
                if time.monotonic() - state["clicked"] > 2:
                    click_into(COUNT[0])
                return True
            xdotool("type", COUNT[1])
            xdotool("key", "F2")
            state["clicked"] = 0
            next_step(4)
            return True
        if state["step"] == 4:  # the details window is up: its strings tab chosen by the tab's action
            tab = find(state["app"], lambda n: n.getRoleName() == "page tab" and n.name == "LED Dizisi")
            plan = find(state["app"], lambda n: n.getRoleName() == "text" and n.name == PLAN)
            if tab is None or plan is None:
                return True
            tab.queryAction().doAction(0)
            state["plan node"] = plan
            next_step(5)
            return True
        if state["step"] == 5:  # the plan read once it is the plan of the count typed
            state["plan"] = read_plan(state["plan node"])
            if state["plan"]["text"].startswith(PLAN_START):
                GLib.timeout_add(200, lambda: pyatspi.Registry.stop())
                return False
            return True
        return True

    def read_plan(plan):
        """The plan's state, its whole text and its lines as AT-SPI gives them
        one after another from the start."""
        text = plan.queryText()
        whole = text.getText(0, -1)
        lines, offset = [], 0
        while offset < text.characterCount and len(lines) < 40:
            line, start, end = text.getTextAtOffset(offset, pyatspi.TEXT_BOUNDARY_LINE_START)
            if end <= offset:
                break
            lines.append(line)
            offset = end
            # A line leaves out the break or the blank it ends at.
            while offset < len(whole) and whole[offset].isspace():
                offset += 1
        states = plan.getState()
        return {"text": whole, "lines": lines, "editable": states.contains(pyatspi.STATE_EDITABLE),
                "focusable": states.contains(pyatspi.STATE_FOCUSABLE)}

    def check_tree(app):
        combo = find(app, lambda n: n.getRoleName() == "combo box")
        if combo.name != "LED'in Tipi":
            failures.append("LED type list named %r, expected 'LED'in Tipi'" % combo.name)
        preview = find(app, lambda n: n.getRoleName() == "image")
        if preview is None or preview.name != "Önizleme":
            failures.append("no preview picture named 'Önizleme'")
        elif preview.description != "Standart Kırmızı 5mm":
            failures.append("preview described as %r, expected 'Standart Kırmızı 5mm'" % preview.description)

    GLib.timeout_add(100, step)
    pyatspi.Registry.start()
    process.terminate()
    process.wait()
    bus.terminate()

    if ("label", MAX_SIX) not in inserted:
        failures.append("the warning line's new text %r was not announced; text insertions heard: %r"
                        % (MAX_SIX, inserted))
    typed_focus = state.get("typed focus", focused)
    if any(role == "label" for role, _ in typed_focus):
        failures.append("the focus moved to a label: %r" % typed_focus)
    if not typed_focus or typed_focus[-1] != ("text", "Uygulanacak Gerilim"):
        failures.append("the focus did not stay in the supply field: %r" % typed_focus)
    check_plan(state["plan"], failures)
    for failure in failures:
        print(failure)
    print("passed" if not failures else "failed")
    return 1 if failures else 0


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "--inside":
        return inside(sys.argv[2])
    if len(sys.argv) != 2:
        print(__doc__.splitlines()[0], file=sys.stderr)
        return 2
    missing = missing_packages()
    if missing:
        print("missing tools; install the Debian packages: " + " ".join(missing), file=sys.stderr)
        return 1
    return outer(sys.argv[1])


if __name__ == "__main__":
    sys.exit(main())
