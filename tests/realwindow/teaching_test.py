#!/usr/bin/python3
"""F6 during a run of 24 in the real window turns the teaching view on: through AT-SPI the
variables panel reads each variable as "name, value", the values of the step shown, and the status
line says what that step did. The values are checked against the listing carried out here.

  teaching_test.py    (cifry must be running on the same accessibility bus)
"""
import os
import subprocess
import sys

import pyatspi

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_test import status_line  # noqa: E402
from testing import application, check, descendants, find, run, wait_for, window_id  # noqa: E402

NAMES = ["i", "n", "cifra", "poccif", "pocdel"]


def listing(last):
    """The listing's steps from 1 to last: the values after each step, and its line."""
    v = dict.fromkeys(NAMES)
    for i in range(1, last + 1):
        v["i"] = i
        yield 1, dict(v)
        v.update(poccif=0, pocdel=0, n=i)
        yield 2, dict(v)
        while v["n"] > 0:
            yield 3, dict(v)
            v["cifra"] = v["n"] % 10
            yield 4, dict(v)
            v["n"] //= 10
            yield 5, dict(v)
            v["poccif"] += 1
            yield 6, dict(v)
            if v["cifra"] != 0 and i % v["cifra"] == 0:
                v["pocdel"] += 1
            yield 7, dict(v)
        yield 8, dict(v)
        if v["poccif"] == v["pocdel"]:
            yield 9, dict(v)
    yield 10, dict(v)


def key(win, name):
    subprocess.run(["xdotool", "windowfocus", "--sync", win, "key", name], check=True)


def variables(app):
    said = {}
    for node in descendants(app):
        if node.getRole() == pyatspi.ROLE_LABEL and ", " in node.name and node.name.split(", ")[0] in NAMES:
            name, value = node.name.split(", ", 1)
            said[name] = value
    return said


def main():
    wait_for("cifry on the accessibility bus", lambda: application() is not None, 30)
    app = application()
    win = window_id()
    # Without a window manager a new window has no focus: a click into it first.
    subprocess.run(["xdotool", "mousemove", "--window", win, "600", "350", "click", "1"], check=True)
    find(app, pyatspi.ROLE_PUSH_BUTTON, "RUN").queryAction().doAction(0)
    status = status_line(app)
    wait_for("the run under way", lambda: find(app, pyatspi.ROLE_PUSH_BUTTON, "PAUSE").getState().contains(
        pyatspi.STATE_ENABLED), 20)

    print("F6 during the run")
    key(win, "F6")
    wait_for("the variables panel", lambda: len(variables(app)) == 5, 10)
    check("the status line tells a step while running: %r" % status.name, status.name != "")

    print("held with F8: the values of the step shown")
    key(win, "F8")
    counter = lambda: [n.name for n in descendants(app)
                       if n.getRole() == pyatspi.ROLE_LABEL and n.name.startswith("Krok ")]
    wait_for("the step counter paused", lambda: any(c.endswith("pozastavené") for c in counter()), 20)
    shown = [c for c in counter() if c.endswith("pozastavené")][0]
    step = int(shown.split()[1])
    check("the counter reads a step of 282: %s" % shown, shown == "Krok %d z 282 – pozastavené" % step)
    line, expected = list(listing(24))[step - 1]
    said = variables(app)
    wanted = {name: ("prázdne" if expected[name] is None else str(expected[name])) for name in NAMES}
    check("the variables read %s at step %d (line %d): %s" % (wanted, step, line, said), said == wanted)
    current = [node.name for node in descendants(app)
               if node.getRole() == pyatspi.ROLE_LABEL and node.description.startswith("práve sa vykonáva")]
    divides = expected["cifra"] not in (None, 0) and expected["i"] % expected["cifra"] == 0
    lit = 6 if line == 7 and not divides else line
    check("line %d is red: %s" % (lit, current), len(current) == 1 and current[0].startswith("Riadok %d:" % lit))
    check("the status line says what the step did: %r" % status.name,
          status.name != "" and not status.name.startswith("Krok"))
    if line == 4:
        check("line 4's sentence", status.name == "cifra = %d mod 10 = %d" % (expected["n"], expected["cifra"]))

    print("F6 again: the classic window")
    key(win, "F6")
    wait_for("the panel gone", lambda: len([n for n in descendants(app)
                                            if n.getRole() == pyatspi.ROLE_PANEL and n.name == "Premenné"
                                            and n.getState().contains(pyatspi.STATE_SHOWING)]) == 0, 10)
    check("the status line reads the classic step: %r" % status.name, status.name == "Krok %d z 282" % step)
    return 0


if __name__ == "__main__":
    run(main)
