#!/usr/bin/python3
"""Questions in the real window: a run of 24 with --questions and a breakpoint on line 7 (a click on
the listing), every question read through AT-SPI as a screen reader hears it and answered with real
keys, every fourth one wrong; the score at the end. Then pictures of a yes/no, a number and a
"which line next" question at 100 % and 200 %. A run of 15 in each view answered right, wrong then
right and wrong twice, with its log (F3) and the result file saved from it; and the trace-table
exercise of 12 (F2) filled in through keys, with the cells the program wrote read from the grid.

  questions_test.py PATH_TO_CIFRY OUTPUT_DIR

Needs DISPLAY to be an X server of at least 2600 x 1100 with no window manager and an accessibility bus.
"""
import os
import csv
import re
import subprocess
import sys
import tempfile
import time

import pyatspi
from Xlib import display

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import xwin  # noqa: E402
from exercise_model import exercise_answers  # noqa: E402
from testing import Failure, application, check, descendants, find, kill, run, start, wait_for  # noqa: E402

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


# The questions of the basic level, with the values they are worked out from; the answer from them.
BASIC = ((re.compile(r"Riadok 9: poccif = (\d+), pocdel = (\d+)\. Pridá sa \d+ do zoznamu\?$"),
          lambda poccif, pocdel: "a" if poccif == pocdel else "n"),
         (re.compile(r"Riadok 4: n = (\d+)\. Aká bude cifra\?$"), lambda n: str(n % 10)),
         (re.compile(r"Riadok 5: n = (\d+)\. Aké bude n\?$"), lambda n: str(n // 10)),
         (QUESTION_LINE_7, lambda i, cifra, pocdel: str(pocdel + (1 if cifra != 0 and i % cifra == 0 else 0))),
         (re.compile(r"n = (\d+)\. Ktorý riadok sa vykoná ďalej\? \(klik alebo číslica\)$"),
          lambda n: "3" if n > 0 else "8"))


def right_answer(text):
    for pattern, answer in BASIC:
        match = pattern.match(text)
        if match:
            return answer(*(int(v) for v in match.groups()))
    raise Failure("an unknown question %r" % text)


def wrong_answer(right):
    other = {"a": "n", "n": "a", "3": "8", "8": "3"}
    return other[right] if right in other else str(int(right) + 1)


def answer(cifry, given, line):
    """A letter or a line's digit answers at once; a number is typed and sent with Enter."""
    cifry.key(*given)
    if given.isdigit() and not line:
        cifry.key("Return")


def answer_run_of_15(path, disp, view):
    print("a run of 15 in the %s view, answered right, wrong then right and wrong twice, its log and result" % view)
    cifry = Program(path, disp, "--number", "15", "--speed", "0", "--questions", "--" + view + "-view")
    try:
        found = labels(cifry.app)
        status, question = found["status"], found["question"]
        cifry.key("F9")
        outcomes = []
        for k in range(1, 16):
            wait_for("question %d" % k, lambda: "Otázka %d:" % k in status.name, 20)
            text = question.name
            right = right_answer(text)
            line = "Ktorý riadok" in text
            # In turn: right, wrong then right, wrong twice (yes/no has one try: wrong is final).
            turn = k % 3
            tries = {1: [right], 2: [wrong_answer(right), right], 0: [wrong_answer(right), wrong_answer(right)]}[turn]
            if right in "an":
                tries = tries[:1]
            for t, given in enumerate(tries):
                answer(cifry, given, line)
                if t == 0 and len(tries) == 2:
                    wait_for("the hint at question %d" % k, lambda: "Skús ešte raz" in status.name + question.name, 20)
            wait_for("the verdict of question %d" % k, lambda: question.name.startswith(("✓", "✗ Tvoj")), 20)
            verdict = question.name
            if tries[-1] == right:
                outcomes.append("správne na druhý pokus" if len(tries) == 2 else "správne")
                check("question %d: right" % k, verdict.startswith("✓ Správne"))
            else:
                outcomes.append("nesprávne")
                # The right answer and why: the line's rule, or the confusion the answer betrays.
                check("question %d: wrong, with why: %s" % (k, verdict), verdict.startswith("✗ Tvoj")
                      and re.search(r"Správne: .+(, lebo | — ).+", verdict))
            cifry.key("Return")
        first = outcomes.count("správne")
        second = outcomes.count("správne na druhý pokus")
        expected = "Správne %d z 15" % first + (", %d na druhý pokus" % second if second else "")
        wait_for("the score " + expected, lambda: found["score"].name == expected, 20)
        check("the score reads " + expected, found["score"].name == expected)
        # F3: the log, an entry a question with its verdict; the result file saved from it.
        cifry.key("F3")
        wait_for("the log's list", lambda: find(cifry.app, pyatspi.ROLE_LIST, "Záznam odpovedí").childCount == 15, 20)
        entries = [item.name for item in find(cifry.app, pyatspi.ROLE_LIST, "Záznam odpovedí")]
        check("the log lists 15 entries, each with its step and verdict",
              len(entries) == 15 and all(entry.startswith("Krok ") and ("✓" in entry or "✗" in entry)
                                         for entry in entries))
        learner = next(node for node in descendants(cifry.app)
                       if node.getRole() == pyatspi.ROLE_TEXT and node.name == "Meno žiaka:")
        learner.queryEditableText().setTextContents("Ján Novák")
        folder = tempfile.mkdtemp()
        result = os.path.join(folder, "vysledok.csv")
        find(cifry.app, pyatspi.ROLE_PUSH_BUTTON, "Uložiť výsledok…").queryAction().doAction(0)
        wait_for("the save dialog, its file name field focused",
                 lambda: any(node.getRole() == pyatspi.ROLE_DIALOG and "CSV" in node.name
                             and any(field.getRole() == pyatspi.ROLE_TEXT
                                     and field.getState().contains(pyatspi.STATE_FOCUSED)
                                     for field in descendants(node))
                             for node in cifry.app), 20)
        subprocess.run(["xdotool", "type", "--delay", "20", result], check=True)
        cifry.key("Return")
        wait_for("the result file", lambda: os.path.getsize(result) > 0, 20)
        with open(result, encoding="utf-8", newline="") as file:
            records = list(csv.reader(file))
        check("the result file names n and the learner", ["n", "15"] in records and ["Meno", "Ján Novák"] in records)
        check("the result file's score is the window's", ["Skóre", expected] in records)
        rows = records[records.index(["krok", "riadok", "otázka", "1. odpoveď", "2. odpoveď", "správne", "výsledok"]) + 1:]
        check("the result file has a record a question, with how it went",
              [row[-1] for row in rows] == outcomes)
    finally:
        cifry.end()


def exercise_of_12(path, disp):
    print("the trace-table exercise of 12, filled in with real keys; two cells left to the program")
    cifry = Program(path, disp, "--number", "12", "--speed", "0", "--exercise")
    try:
        found = labels(cifry.app)
        status, question = found["status"], found["question"]
        asked = exercise_answers(12)
        missed = {asked.index(("cell", 0, 10, 1)), asked.index(("cell", 0, 10, 3))}
        cifry.key("F9")
        for k, (kind, right, row, column) in enumerate(asked, 1):
            wait_for("question %d" % k, lambda: "Otázka %d:" % k in status.name, 20)
            text = question.name
            if ("do tabuľky?" in text) != (kind == "cell"):
                raise Failure("question %d reads %r" % (k, text))
            given = str(right % 10 if kind == "line" else right)
            if k - 1 in missed:
                for t in range(2):
                    answer(cifry, str(right + 1), kind == "line")
                    if t == 0:
                        wait_for("the hint at question %d" % k, lambda: "Skús ešte raz" in status.name + question.name, 20)
            else:
                answer(cifry, given, kind == "line")
            wait_for("the verdict of question %d" % k, lambda: question.name.startswith(("✓", "✗ Tvoj")), 20)
            cifry.key("Return")
        expected = "Správne %d z %d" % (len(asked) - 2, len(asked))
        wait_for("the score " + expected, lambda: found["score"].name == expected, 20)
        check("the score reads " + expected, found["score"].name == expected)
        # The grid as the run writes it; the two cells the program wrote say so.
        cells = find(cifry.app, pyatspi.ROLE_TABLE).queryTable()
        wrong = []
        for kind, right, row, column in asked:
            if kind == "cell" and row is not None:
                name = cells.getAccessibleAt(row - 1, column).name
                wanted = str(right) + (" (zapísal program)" if (row, column) in ((10, 1), (10, 3)) else "")
                if name != wanted:
                    wrong.append("row %d, column %d reads %r, not %r" % (row, column, name, wanted))
        check("the grid is the run's, the two cells the program wrote marked for a screen reader: %s" % wrong,
              not wrong)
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
    for view in ("classic", "teaching"):
        answer_run_of_15(path, disp, view)
    exercise_of_12(path, disp)
    pictures(path, disp, shots)
    print("PASS")
    return 0


if __name__ == "__main__":
    run(main, sys.argv)
