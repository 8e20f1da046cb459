#!/usr/bin/env python3
"""What a screen reader receives from the window, checked on the AT-SPI bus.

Run by tools/screen_reader_check.sh inside Xvfb and a D-Bus session with the
accessibility bus up. Starts the window, makes a new puzzle with the keys,
then listens, as Orca does, to focus changes and notifications while it moves
the selection, plays a digit, asks for a hint and asks where it is. Prints
each step with what was received and exits 1 when a step received nothing
that a reader would speak, 0 when every step did.

    screen_reader_check.py PROGRAM
"""

import os
import re
import subprocess
import sys
import threading
import time

import pyatspi
from gi.repository import GLib

heard = []  # (kind, role, text) in the order received
lock = threading.Lock()


def listen(event):
    """Keeps what a reader would speak: what gains focus, and notifications
    as they appear."""
    if not event.detail1:
        return
    try:
        role = event.source.getRoleName()
        text = event.source.name
    except Exception:  # the object went while the event travelled
        return
    kind = "focus" if event.type.endswith("focused") else "shown"
    if kind == "shown" and role != "notification":
        return
    with lock:
        heard.append((kind, role, text))


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "60", *names], check=True)


def received_during(action, wait=1.5):
    """Runs `action` and gives what was heard while it ran and `wait`
    seconds after."""
    with lock:
        start = len(heard)
    action()
    time.sleep(wait)
    with lock:
        return heard[start:]


def drive(program, results, loop):
    window = subprocess.Popen([program])
    try:
        deadline = time.time() + 20
        wid = ""
        while not wid and time.time() < deadline:
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^brokkel-helper"],
                                   capture_output=True, text=True)
            wid = found.stdout.split()[0] if found.stdout.split() else ""
            time.sleep(0.3)
        if not wid:
            results.append(("start", False, "the window did not appear"))
            return
        subprocess.run(["xdotool", "windowfocus", "--sync", wid], check=False)
        time.sleep(1.0)
        # A new puzzle: its dialog takes the defaults; the making runs on a
        # worker.
        keys("ctrl+n")
        time.sleep(1.0)
        keys("Return")
        time.sleep(6.0)

        got = received_during(lambda: keys("Right"))
        cells = [t for k, r, t in got if k == "focus" and r == "table cell"]
        results.append(("move", any(t.startswith(("rij 1, kolom 2", "row 1, column 2")) for t in cells), got))

        # To the first empty cell, then its first candidate.
        target = None
        for _ in range(20):
            got = received_during(lambda: keys("Right"), wait=0.6)
            cells = [t for k, r, t in got if k == "focus" and r == "table cell"]
            match = re.search(r"(?:opties|options) (\d)", cells[-1]) if cells else None
            if match:
                target = match.group(1)
                break
        got = received_during(lambda: keys(target or "1"))
        cells = [t for k, r, t in got if k == "focus" and r == "table cell"]
        results.append(("digit", any(re.search(r"(gespeeld|played) " + (target or "1"), t) for t in cells), got))

        got = received_during(lambda: keys("h"), wait=3.0)
        results.append(("hint", any(k == "shown" and t for k, r, t in got), got))

        got = received_during(lambda: keys("F12"))
        results.append(("message", any(k == "shown" and re.search(r"(kolommen|columns)", t) for k, r, t in got), got))

        got = received_during(lambda: keys("shift+F10"))
        results.append(("menu", any(k == "focus" and r in ("menu item", "check menu item") for k, r, t in got), got))
        keys("Escape")
    finally:
        window.terminate()
        try:
            window.wait(5)
        except subprocess.TimeoutExpired:
            window.kill()
        GLib.idle_add(loop.quit)


def main():
    program = sys.argv[1]
    pyatspi.Registry.registerEventListener(listen, "object:state-changed:focused", "object:state-changed:showing")
    results = []
    loop = GLib.MainLoop()
    threading.Thread(target=drive, args=(program, results, loop), daemon=True).start()
    GLib.timeout_add_seconds(120, loop.quit)
    loop.run()
    failed = False
    for step, ok, got in results:
        print(("ok     " if ok else "FAILED ") + step)
        for item in got if isinstance(got, list) else [got]:
            print("         ", item)
        failed = failed or not ok
    if len(results) < 5:
        print("FAILED: not every step ran")
        failed = True
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
