"""An X server of its own for the tests that drive the real program."""

import os
import shutil
import subprocess


def missing_packages(tools):
    """The Debian packages of those `tools` (name -> package) that are not on PATH."""
    return sorted({package for tool, package in tools.items() if not shutil.which(tool)})


def start_xvfb():
    """Starts Xvfb on a free display; returns the server process and an
    environment for programs on it (no Qt settings of the caller's)."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten",
                               "tcp"], pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        number = pipe.readline().strip()
    if not number:
        server.kill()
        server.wait()
        raise RuntimeError("Xvfb did not start")
    env = {k: v for k, v in os.environ.items() if not k.startswith("QT_") and k != "WAYLAND_DISPLAY"}
    env["DISPLAY"] = ":" + number
    return server, env
