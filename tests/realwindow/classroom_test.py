#!/usr/bin/python3
"""The classroom options of the real cifry in a real X window: a run started from the command line,
read back through AT-SPI and held against the text modes; the zoom keys and the window's size; the
zoom remembered for the next start; pictures of a run at 150 % and 300 %.

  classroom_test.py PATH_TO_CIFRY OUTPUT_DIR

Needs DISPLAY to be an X server of at least 3600 x 1400 with no window manager, an accessibility
bus, and XDG_CONFIG_HOME to be an empty folder of its own.
"""
import csv
import io
import os
import subprocess
import sys
import time

import pyatspi
from Xlib import display

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import xwin  # noqa: E402
from testing import Failure, application, check, ended, kill, start, wait_for  # noqa: E402

LAYOUT = xwin.load_layout()
CAPTION = LAYOUT["caption"]
CLOSE_BOX_CAPTION = LAYOUT["closingBoxCaption"]
STORED = tuple(LAYOUT["client"][2:])


def scaled(percent):
    """The client size at a zoom, rounded half up as the program rounds."""
    return tuple((2 * length * percent + 100) // 200 for length in STORED)


class Program:
    def __init__(self, path, disp, *arguments):
        self.display = disp
        self.process, self.window = start(path, disp, CAPTION, arguments, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        time.sleep(0.3)

    def size(self):
        geometry = self.window.get_geometry()
        return (geometry.width, geometry.height)

    def key(self, *keys):
        subprocess.run(["xdotool", "windowfocus", "--sync", str(self.window.id)], check=True)
        subprocess.run(["xdotool", "key", *keys], check=True)

    def close(self, during_run=False):
        xwin.close(self.display, self.window)
        if during_run:
            box = xwin.find(self.display, CLOSE_BOX_CAPTION, 10)
            if box is None:
                raise Failure("no closing box")
            subprocess.run(["xdotool", "windowfocus", "--sync", str(box.id), "key", "Return"], check=True)
        ended(self.process)

    def kill(self):
        kill(self.process)


def find(node, role, name):
    for child in node:
        if child is None:
            continue
        if child.getRole() == role and child.name == name:
            return child
        found = find(child, role, name)
        if found is not None:
            return found
    return None


def text_mode(program, *arguments):
    return subprocess.run([program, *arguments], check=True, stdout=subprocess.PIPE).stdout.decode("ascii")


def screenshot(path):
    subprocess.run(["import", "-window", "root", path], check=True)


def zoom_keys(program, disp, shots):
    print("a run from the command line, read back and held against --results and --trace")
    cifry = Program(program, disp, "--number", "30", "--speed", "0", "--run")
    try:
        wait_for("cifry on the accessibility bus", lambda: application() is not None, 30)
        app = application()
        result = find(app, pyatspi.ROLE_LIST, "Nájdené čísla")
        expected_list = text_mode(program, "--results", "30").split()
        wait_for("the list of the run of 30", lambda: result.childCount == len(expected_list), 30)
        items = [result.getChildAtIndex(k).name for k in range(result.childCount)]
        check("the list is what --results 30 writes: %s" % " ".join(items), items == expected_list)
        check("the list holds the numbers up to 30 divisible by all their digits",
              items == [str(i) for i in range(1, 31) if all(d != "0" and i % int(d) == 0 for d in str(i))])
        grid = find(app, pyatspi.ROLE_TABLE, "Priebeh výpočtu").queryTable()
        records = list(csv.reader(io.StringIO(text_mode(program, "--trace", "30"), newline="")))
        wait_for("the grid of the run of 30", lambda: grid.nRows == len(records) - 1, 10)
        shown = [[grid.getColumnHeader(c).name for c in range(4)]]
        shown += [[grid.getAccessibleAt(r, c).name for c in range(4)] for r in range(grid.nRows)]
        check("the grid is what --trace 30 writes, %d rows and the header" % grid.nRows, shown == records)

        print("the zoom keys, at the end of the run")
        check("the stored client size at start", cifry.size() == STORED)
        for keys, percent in ((["ctrl+plus"], 125), (["ctrl+equal"], 150), (["ctrl+KP_Add"], 175),
                              (["ctrl+minus"], 150), (["ctrl+0"], 100), (["ctrl+plus"], 125), (["ctrl+0"], 100)):
            cifry.key(*keys)
            wait_for("%s to size the window at %d %%" % (keys[0], percent), lambda: cifry.size() == scaled(percent), 5)
            check("%s: client size %d x %d (%d %%)" % ((keys[0],) + scaled(percent) + (percent,)),
                  cifry.size() == scaled(percent))
        cifry.close()
    finally:
        cifry.kill()


def remembered_zoom(program, disp):
    print("the zoom chosen last is remembered; --zoom wins")
    config = os.path.join(os.environ["XDG_CONFIG_HOME"], "cifry", "cifry.conf")
    cifry = Program(program, disp)
    try:
        cifry.key("ctrl+plus", "ctrl+plus")
        wait_for("150 %", lambda: cifry.size() == scaled(150), 5)
        cifry.close()
    finally:
        cifry.kill()
    with open(config) as stored:
        check("the configuration file holds zoom=150 and nothing else",
              stored.read().split() == ["[General]", "zoom=150"])
    cifry = Program(program, disp)
    try:
        check("the next start opens at 150 %", cifry.size() == scaled(150))
        cifry.close()
    finally:
        cifry.kill()
    cifry = Program(program, disp, "--zoom", "100")
    try:
        check("--zoom 100 wins over the remembered 150 %", cifry.size() == STORED)
        cifry.close()
    finally:
        cifry.kill()
    with open(config) as stored:
        check("--zoom is not remembered", stored.read().split() == ["[General]", "zoom=150"])


def pictures_of_a_run(program, disp, shots):
    print("a run at 150 % and at 300 %, pictured")
    cifry = Program(program, disp, "--zoom", "150", "--number", "1000", "--speed", "100", "--run")
    try:
        check("the window opens at 150 %", cifry.size() == scaled(150))
        time.sleep(3)
        screenshot(os.path.join(shots, "zoom150-run.png"))
        cifry.key("ctrl+plus", "ctrl+plus", "ctrl+plus", "ctrl+plus")
        wait_for("300 %", lambda: cifry.size() == scaled(300), 5)
        time.sleep(2)
        screenshot(os.path.join(shots, "zoom300-run.png"))
        check("the run goes on after the zoom", cifry.process.poll() is None)
        cifry.close(during_run=True)
    finally:
        cifry.kill()


def main():
    program, shots = sys.argv[1], sys.argv[2]
    os.makedirs(shots, exist_ok=True)
    disp = display.Display()
    try:
        zoom_keys(program, disp, shots)
        remembered_zoom(program, disp)
        pictures_of_a_run(program, disp, shots)
    except Failure as failure:
        print("FAIL:", failure)
        screenshot(os.path.join(shots, "failure.png"))
        return 1
    print("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main())
