#!/usr/bin/env python3
"""Starts programs side by side under one Xvfb and measures, from process start, when each one's first window is
mapped and first painted, when it has settled, and its peak resident memory.

    tools/compare-start.py [--runs N] [--size WxH] NAME=COMMAND [NAME=COMMAND ...]

"Painted" is the first drawing into the window's area that the X server reports through its DAMAGE extension on the
root window; the window is the first top-level one of 200 x 200 or more that the program maps. "Shown" is the last of
the drawings over half the window or more that follow the first one at most 50 ms apart: a window that fades in is
shown when its fade ends. "Settled" is the last drawing before a second without any. The peak memory is the kernel's ru_maxrss of the process, which is ended with
SIGTERM once settled. Runs are interleaved, program after program, after one unmeasured warm-up run each, and every
program keeps one home folder for all its runs, so each start finds the caches that an ordinary start would find.
"""
import argparse
import ctypes
import os
import re
import select
import shlex
import signal
import statistics
import subprocess
import sys
import tempfile
import time

x11 = ctypes.CDLL("libX11.so.6")
xdamage = ctypes.CDLL("libXdamage.so.1")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
x11.XPending.argtypes = [ctypes.c_void_p]
x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
x11.XConnectionNumber.argtypes = [ctypes.c_void_p]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XGetGeometry.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_void_p] * 7
xdamage.XDamageQueryExtension.argtypes = [ctypes.c_void_p, ctypes.c_void_p, ctypes.c_void_p]
xdamage.XDamageCreate.restype = ctypes.c_ulong
xdamage.XDamageCreate.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int]

MAP_NOTIFY = 19
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
REPORT_RAW_RECTANGLES = 0


class Screen:
    """One connection to the X server that reports maps of top-level windows and every drawing on the screen."""

    def __init__(self, display):
        self.display = x11.XOpenDisplay(display.encode())
        if not self.display:
            sys.exit("cannot open display " + display)
        self.root = x11.XDefaultRootWindow(self.display)
        event_base, error_base = ctypes.c_int(), ctypes.c_int()
        if not xdamage.XDamageQueryExtension(self.display, ctypes.byref(event_base), ctypes.byref(error_base)):
            sys.exit("the X server lacks the DAMAGE extension")
        self.damage_notify = event_base.value
        x11.XSelectInput(self.display, self.root, SUBSTRUCTURE_NOTIFY_MASK)
        xdamage.XDamageCreate(self.display, self.root, REPORT_RAW_RECTANGLES)
        x11.XSync(self.display, 0)
        self.event = ctypes.create_string_buffer(192)

    def geometry(self, window):
        values = [ctypes.c_uint() for _ in range(7)]
        x11.XGetGeometry(self.display, window, *[ctypes.byref(v) for v in values])
        return [ctypes.c_int(values[1].value).value, ctypes.c_int(values[2].value).value, values[3].value,
                values[4].value]

    def events(self, timeout):
        """Yields (time, kind, data) until `timeout` seconds pass without an event."""
        fd = x11.XConnectionNumber(self.display)
        while True:
            if not x11.XPending(self.display):
                ready, _, _ = select.select([fd], [], [], timeout)
                if not ready and not x11.XPending(self.display):
                    return
            while x11.XPending(self.display):
                x11.XNextEvent(self.display, self.event)
                now = time.monotonic_ns()
                raw = self.event.raw
                kind = int.from_bytes(raw[0:4], "little")
                if kind == MAP_NOTIFY:
                    window = int.from_bytes(raw[40:48], "little")
                    override = int.from_bytes(raw[48:52], "little")
                    yield now, "map", (window, override)
                elif kind == self.damage_notify:
                    x, y, w, h = (int.from_bytes(raw[64 + 2 * i:66 + 2 * i], "little", signed=i < 2) for i in range(4))
                    yield now, "damage", (x, y, w, h)

    def drain(self):
        for _ in self.events(0.2):
            pass


def measure(screen, command, env, limit):
    screen.drain()
    output_file = os.path.join(env["HOME"], "output.txt")
    started = time.monotonic_ns()
    pid = os.posix_spawnp(command[0], command, env, file_actions=[
        (os.POSIX_SPAWN_OPEN, 1, output_file, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o600),
        (os.POSIX_SPAWN_OPEN, 2, os.devnull, os.O_WRONLY, 0)])
    ended = None

    def poll():
        nonlocal ended
        if ended is None:
            waited, status, usage = os.wait4(pid, os.WNOHANG)
            if waited == pid:
                ended = usage
        return ended

    window = None
    mapped = painted = settled = None
    large = []
    deadline = started + limit * 1e9
    while time.monotonic_ns() < deadline:
        quiet = True
        for now, kind, data in screen.events(1.0):
            quiet = False
            if kind == "map" and window is None and not data[1]:
                geometry = screen.geometry(data[0])
                if geometry[2] >= 200 and geometry[3] >= 200:
                    window, mapped = geometry, now
            elif kind == "damage" and window is not None:
                x, y, w, h = data
                wx, wy, ww, wh = window
                if x < wx + ww and x + w > wx and y < wy + wh and y + h > wy:
                    painted = painted or now
                    settled = now
                    if w * h * 2 >= ww * wh:
                        large.append(now)
            if time.monotonic_ns() >= deadline or poll():
                break
        if (quiet and painted) or poll():
            break
    if not poll():
        os.kill(pid, signal.SIGTERM)
        _, _, ended = os.wait4(pid, 0)
    usage = ended
    with open(output_file, errors="replace") as file:
        output = file.read()

    # A program that reports its own first frame on the monotonic clock ("at N ns monotonic") is timed by it too.
    swapped = re.search(r"at (\d+) ns monotonic", output)

    # A window that fades in is shown once its frames of half the window or more stop coming in quick succession.
    shown = large[0] if large else None
    for at in large[1:]:
        if at - shown > 50e6:
            break
        shown = at

    def ms(at):
        return None if at is None else (at - started) / 1e6

    return {"mapped": ms(mapped), "painted": ms(painted), "shown": ms(shown), "settled": ms(settled),
            "swapped": ms(int(swapped.group(1))) if swapped else None, "peak_MB": usage.ru_maxrss / 1024}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--runs", type=int, default=9)
    parser.add_argument("--size", default="1600x900")
    parser.add_argument("--limit", type=float, default=20, help="seconds a run may last at most")
    parser.add_argument("programs", nargs="+", metavar="NAME=COMMAND")
    options = parser.parse_args()
    programs = [p.split("=", 1) for p in options.programs]

    display = ":%d" % (90 + os.getpid() % 9)
    server = subprocess.Popen(["Xvfb", display, "-screen", "0", options.size + "x24", "-nolisten", "tcp"],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(1)
    homes = tempfile.TemporaryDirectory(prefix="compare-start-")
    try:
        screen = Screen(display)
        results = {name: [] for name, _ in programs}
        for run in range(options.runs + 1):
            for name, command in programs:
                home = os.path.join(homes.name, name)
                os.makedirs(os.path.join(home, "runtime"), mode=0o700, exist_ok=True)
                env = dict(os.environ, DISPLAY=display, HOME=home, XDG_CONFIG_HOME=home + "/config",
                           XDG_DATA_HOME=home + "/data", XDG_CACHE_HOME=home + "/cache",
                           XDG_RUNTIME_DIR=home + "/runtime", QT_QPA_PLATFORM="xcb", QT_QUICK_BACKEND="software")
                result = measure(screen, shlex.split(command), env, options.limit)
                if run > 0:
                    results[name].append(result)
                print("%s run %d: %s" % (name, run, result), file=sys.stderr)
        print("| program | window mapped (ms) | first painted (ms) | own first frame (ms) | fully shown (ms) "
              "| settled (ms) | peak RSS (MB) |")
        print("|---|---|---|---|---|---|---|")
        for name, _ in programs:
            row = [name]
            for key in ("mapped", "painted", "swapped", "shown", "settled", "peak_MB"):
                values = [r[key] for r in results[name] if r[key] is not None]
                if values:
                    row.append("%.0f (%.0f–%.0f)" % (statistics.median(values), min(values), max(values)))
                else:
                    row.append("–")
            print("| " + " | ".join(row) + " |")
    finally:
        server.terminate()
        server.wait()
        homes.cleanup()


if __name__ == "__main__":
    main()
