#!/usr/bin/python3
"""What a screen reader hears on its own in the real window, read from the AT-SPI events it gets: a
notification shown (object:state-changed:showing of a node of role notification), which Orca speaks
whatever has the focus. In the teaching view: the narrator's sentence at every hold (F8, Shift+F8)
and at the run's end, none of the steps in between at full speed, every step at a slider of 1000;
the state again at the re-read key (F4); with questions on, the question and the verdict after the
answer.

  announce_test.py PATH_TO_CIFRY

Needs DISPLAY to be an X server with no window manager and an accessibility bus.
"""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib
from Xlib import display

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import xwin  # noqa: E402
from testing import Failure, application, check, descendants, kill, run, start  # noqa: E402

LAYOUT = xwin.load_layout()
CAPTION = LAYOUT["caption"]

heard = []


def listen(event):
    try:
        if event.detail1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
            heard.append(event.source.name)
    except Exception as error:  # the window may be gone while an event is read
        print("  (an event not read: %s)" % error)


def hear(what, count, timeout):
    """Dispatches the accessibility events until count announcements are heard; returns them all."""
    deadline = time.monotonic() + timeout
    context = GLib.MainContext.default()
    while len(heard) < count:
        if time.monotonic() > deadline:
            raise Failure("timed out waiting for %s; heard %r" % (what, heard))
        while context.iteration(False):
            pass
        time.sleep(0.02)
    return heard


def quiet(seconds):
    """Dispatches the events of a while, so that any announcement still on its way is heard."""
    deadline = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < deadline:
        while context.iteration(False):
            pass
        time.sleep(0.02)


class Program:
    def __init__(self, path, disp, *arguments):
        self.process, self.window = start(path, disp, CAPTION, arguments, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        deadline = time.monotonic() + 30
        while application() is None:
            if time.monotonic() > deadline:
                raise Failure("cifry is not on the accessibility bus")
            time.sleep(0.1)
        self.app = application()
        # Without a window manager a new window has no focus: a click into its number field.
        left, top = LAYOUT["controls"]["Edit1"][:2]
        subprocess.run(["xdotool", "mousemove", "--window", str(self.window.id), str(left + 10), str(top + 5),
                        "click", "1"], check=True)
        quiet(0.5)
        del heard[:]

    def key(self, *keys):
        subprocess.run(["xdotool", "key", "--delay", "20", *keys], check=True)

    def end(self):
        kill(self.process)


def holds_and_end(path, disp):
    print("a run of 24 at full speed in the teaching view, held with F8 and Shift+F8")
    cifry = Program(path, disp, "--number", "24", "--speed", "0", "--teaching-view")
    try:
        cifry.key("F8")
        hear("the first step's hold", 1, 20)
        check("F8 from idle: the first step is told: %r" % heard[0], heard[0] == "i = 1: prvý prechod cyklu for")
        cifry.key("F8")
        hear("the second step's hold", 2, 20)
        check("F8 while paused: the next step is told: %r" % heard[1], heard[1] == "poccif = 0, pocdel = 0, n = i = 1")
        cifry.key("shift+F8")
        hear("the step back", 3, 20)
        check("Shift+F8: the step before is told again as an earlier one: %r" % heard[2],
              heard[2] == "i = 1: prvý prechod cyklu for (späť)")
        cifry.key("F9")
        hear("the run's end", 4, 30)
        quiet(1)
        check("at full speed no step between the hold and the end is told: %r" % heard[3:],
              heard[3:] == ["i = 24 bolo posledné: program skončil"])
        cifry.key("F4")
        hear("the re-read", 5, 20)
        check("F4 tells the state again: %r" % heard[4],
              heard[4] == "Krok 282 z 282. Riadok 10: end;. i = 24, n = 0, cifra = 2, poccif = 2, pocdel = 2. "
                          "i = 24 bolo posledné: program skončil")
    finally:
        cifry.end()


def every_step_at_1000(path, disp):
    print("a run of 1 at speed 1000: every step told, once")
    cifry = Program(path, disp, "--number", "1", "--speed", "1000", "--teaching-view")
    try:
        cifry.key("F9")
        hear("the ten steps of 1", 10, 30)
        quiet(1)
        check("ten steps, ten sentences: %r" % heard, len(heard) == 10)
        check("from the for loop's first pass to its end",
              heard[0] == "i = 1: prvý prechod cyklu for" and heard[-1] == "i = 1 bolo posledné: program skončil")
    finally:
        cifry.end()


def question_and_verdict(path, disp):
    print("questions on, a breakpoint on line 9: the question and the verdict of the answer")
    cifry = Program(path, disp, "--number", "24", "--speed", "0", "--teaching-view", "--questions",
                    "--breakpoints", "9")
    try:
        cifry.key("F9")
        hear("the first question", 1, 20)
        check("the question is told with its prompt: %r" % heard[0],
              heard[0] == "Otázka 1: odpovedz, Esc preskočí – Riadok 9: poccif = 1, pocdel = 1. Pridá sa 1 do zoznamu?")
        cifry.key("a")
        hear("the verdict", 2, 20)
        panel = [node for node in descendants(cifry.app) if node.name == "Otázka"][0]
        shown = [child.name for child in panel if child is not None and child.getRole() == pyatspi.ROLE_LABEL
                 and child.description != "Skóre"][0]
        check("the verdict is told as the panel shows it, with the step it let go: %r" % heard[1],
              shown.startswith("✓ Správne") and heard[1].startswith(shown + " – ")
              and heard[1].endswith("1 sa pridá do zoznamu"))
    finally:
        cifry.end()


def main():
    pyatspi.Registry.registerEventListener(listen, "object:state-changed:showing")
    disp = display.Display()
    holds_and_end(path=sys.argv[1], disp=disp)
    del heard[:]
    every_step_at_1000(sys.argv[1], disp)
    del heard[:]
    question_and_verdict(sys.argv[1], disp)
    print("PASS")
    return 0


if __name__ == "__main__":
    run(main)
