#!/usr/bin/python3
"""Questions in the real window: a run of 24 with --questions and a breakpoint on line 7 (a click on
the listing), every question read through AT-SPI as a screen reader hears it and answered with real
keys, every fourth one wrong; the score at the end. Then pictures of a yes/no, a number and a
"which line next" question at 100 % and 200 %.

  questions_test.py PATH_TO_CIFRY OUTPUT_DIR

Needs DISPLAY to be an X server of at least 2600 x 1100 with no window manager and an accessibility bus.
"""
import os
import re
import subprocess
import sys
import time

import pyatspi
from Xlib import display

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import xwin  # noqa: E402
from testing import Failure, application, check, descendants, kill, run, start, wait_for  # noqa: E402

LAYOUT = xwin.load_layout()
CAPTION = LAYOUT["caption"]
STATUS = "Stav programu"
QUESTION_LINE_7 = re.compile(r"Riadok 7: i = (\d+), cifra = (\d), pocdel = (\d+)\. Aké bude pocdel\?$")


def labels(app):
    """The status line, the question and the score: labels of the window and of its question panel."""
    found = {}
    for node in descendants(app):
        if node.getRole() == pyatspi.ROLE_TABLE:
            continue
        if node.getRole() == pyatspi.ROLE_LABEL and node.description == STATUS:
            found["status"] = node
        if node.name == "Otázka":
            for child in node:
                if child is not None and child.getRole() == pyatspi.ROLE_LABEL:
                    found["score" if child.description == "Skóre" else "question"] = child
    for wanted in ("status", "question", "score"):
        if wanted not in found:
            raise Failure("no %s label" % wanted)
    return found


class Program:
    def __init__(self, path, disp, *arguments, zoom=100):
        self.process, self.window = start(path, disp, CAPTION, arguments, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        time.sleep(0.3)
        wait_for("cifry on the accessibility bus", lambda: application() is not None, 30)
        self.app = application()
        self.zoom = zoom
        # Without a window manager a new window has no focus: a click into its number field.
        self.click(*LAYOUT["controls"]["Edit1"][:2], dx=10, dy=5)

    def click(self, left, top, dx=0, dy=0):
        """A click at a stored place of the client area, as the zoom shows it."""
        x = (left + dx) * self.zoom // 100
        y = (top + dy) * self.zoom // 100
        subprocess.run(["xdotool", "mousemove", "--window", str(self.window.id), str(x), str(y), "click", "1"],
                       check=True)

    def click_line(self, line):
        panel = LAYOUT["controls"]["Panel2"]
        listing = LAYOUT["listing"][line - 1]
        self.click(panel[0] + listing["left"] + 40, panel[1] + listing["top"] + listing["height"] // 2)

    def key(self, *keys):
        subprocess.run(["xdotool", "key", "--delay", "20", *keys], check=True)

    def end(self):
        kill(self.process)


def answer_run_of_24(path, disp):
    print("a run of 24 with questions and a breakpoint on line 7, answered with real keys")
    cifry = Program(path, disp, "--number", "24", "--speed", "0", "--questions")
    try:
        found = labels(cifry.app)
        status, question, score = found["status"], found["question"], found["score"]
        check("the score reads before the run: Správne 0 z 0", score.name == "Správne 0 z 0")
        cifry.key("F8")
        wait_for("the run held after its first step", lambda: status.name.startswith("Krok 1"), 20)
        cifry.click_line(7)
        cifry.key("F9")
        first = second = 0
        for k in range(1, 40):
            wait_for("question %d" % k, lambda: status.name.startswith("Otázka %d:" % k), 20)
            match = QUESTION_LINE_7.match(question.name)
            if not match:
                raise Failure("question %d reads %r" % (k, question.name))
            i, cifra, pocdel = (int(v) for v in match.groups())
            right = pocdel + (1 if cifra != 0 and i % cifra == 0 else 0)
            # In turn: right, wrong then right, right, wrong twice.
            turn = k % 4
            tries = {1: [right], 2: [right + 1, right], 3: [right], 0: [right + 1, right + 1]}[turn]
            first += turn in (1, 3)
            second += turn == 2
            for t, given in enumerate(tries):
                cifry.key(*str(given), "Return")
                if t == 0 and len(tries) == 2:
                    wait_for("the hint at question %d" % k, lambda: status.name.startswith("✗ Skús ešte raz"), 20)
            # The verdict stays until Enter.
            wait_for("the verdict of question %d" % k,
                     lambda: status.name.startswith(("✓ Správne", "✗ Tvoja odpoveď", "✗ Tvoje odpovede")), 20)
            if turn == 0 and not status.name.startswith(
                    "✗ Tvoje odpovede: %d, potom %d. Správne: pocdel = %d" % (right + 1, right + 1, right)):
                raise Failure("question %d's verdict reads %r" % (k, status.name))
            cifry.key("Return")
        expected = "Správne %d z 39, %d na druhý pokus" % (first, second)
        wait_for("the score " + expected, lambda: score.name == expected, 20)
        check("the score reads " + expected, score.name == expected)
        # The last question, the digit 4 of 24, was answered right.
        wait_for("the run's end", lambda: status.name == "✓ Správne: pocdel = 2", 20)
        check("the status tells the last answer: ✓ Správne: pocdel = 2", status.name == "✓ Správne: pocdel = 2")
    finally:
        cifry.end()


def pictures(path, disp, shots):
    for zoom in (100, 200):
        for name, line in (("yes-no", None), ("number", 7), ("which-line", 8)):
            print("a %s question at %d %%" % (name, zoom))
            cifry = Program(path, disp, "--number", "24", "--speed", "0", "--questions", "--zoom", str(zoom),
                            zoom=zoom)
            try:
                status = labels(cifry.app)["status"]
                if line:
                    cifry.key("F8")
                    wait_for("the run held", lambda: status.name.startswith("Krok 1"), 20)
                    cifry.click_line(line)
                    cifry.key("F9")
                else:
                    cifry.key("F9")
                wait_for("a question", lambda: status.name.startswith("Otázka 1:"), 20)
                time.sleep(0.5)
                picture = os.path.join(shots, "question-%s-%d.png" % (name, zoom))
                subprocess.run(["import", "-window", "root", picture], check=True)
            finally:
                cifry.end()


def main(argv):
    path, shots = argv[1], argv[2]
    os.makedirs(shots, exist_ok=True)
    disp = display.Display()
    answer_run_of_24(path, disp)
    pictures(path, disp, shots)
    print("PASS")
    return 0


if __name__ == "__main__":
    run(main, sys.argv)
