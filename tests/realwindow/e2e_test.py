#!/usr/bin/python3
"""Uses the real cifry in a real X window as a person would: keys and clicks through xdotool, and
what the window shows read from the screen's pixels at the controls' places.

  e2e_test.py PATH_TO_CIFRY OUTPUT_DIR [--scale S]

Needs DISPLAY to be an X server with no window manager (the window appears where it asks to be).
With --scale the program runs with QT_SCALE_FACTOR=S and every place and size is expected S times
larger.
"""
import os
import subprocess
import sys
import time

from Xlib import X, display

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import xwin  # noqa: E402
from testing import Failure, check, wait_for  # noqa: E402

LAYOUT = xwin.load_layout()
CAPTION = LAYOUT["caption"]
CLOSE_BOX_CAPTION = LAYOUT["closingBoxCaption"]
RED = (255, 0, 0)

# The stored layout, in logical pixels relative to the window's client area.
CLIENT = tuple(LAYOUT["client"])  # left, top, width, height of the client area on the screen
CONTROLS = {name: tuple(rect) for name, rect in LAYOUT["controls"].items()}
EDIT1 = CONTROLS["Edit1"]
BUTTON2 = CONTROLS["Button2"]
BUTTON3 = CONTROLS["Button3"]
BUTTON5 = CONTROLS["Button5"]
LISTBOX1 = CONTROLS["ListBox1"]
ITEM_HEIGHT = LAYOUT["listItemHeight"]
PANEL2 = CONTROLS["Panel2"]
LABEL1 = CONTROLS["Label1"]
GRID = CONTROLS["StringGrid1"]
LISTING = LAYOUT["listing"]  # each line relative to PANEL2



class Snapshot:
    """Pixels of one rectangle of the screen, addressed in logical pixels from its corner."""

    def __init__(self, data, width, scale):
        self.data = data
        self.width = width
        self.scale = scale

    def pixel(self, x, y):
        offset = 4 * (int(y * self.scale) * self.width + int(x * self.scale))
        blue, green, red = self.data[offset:offset + 3]
        return (red, green, blue)

    def dark_pixels(self, x=0, y=0, w=None, h=None):
        if w is None:
            return sum(1 for i in range(0, len(self.data), 4) if self.data[i] + self.data[i + 1] + self.data[i + 2] < 200)
        count = 0
        for row in range(int(y * self.scale), int((y + h) * self.scale)):
            start = 4 * (row * self.width + int(x * self.scale))
            end = 4 * (row * self.width + int((x + w) * self.scale))
            line = self.data[start:end]
            count += sum(1 for i in range(0, len(line), 4) if line[i] + line[i + 1] + line[i + 2] < 200)
        return count

    def __eq__(self, other):
        return self.data == other.data


class Screen:
    def __init__(self, scale):
        self.display = display.Display()
        self.root = self.display.screen().root
        self.scale = scale
        self.origin = (CLIENT[0] * scale, CLIENT[1] * scale)

    def place(self, x, y):
        """Screen position of a logical point of the window's client area."""
        return (int(self.origin[0] + x * self.scale), int(self.origin[1] + y * self.scale))

    def grab(self, x, y, w, h):
        """The raw pixels (BGRX) of a logical rectangle of the window, read in one request."""
        left, top = self.place(x, y)
        image = self.root.get_image(left, top, int(w * self.scale), int(h * self.scale), X.ZPixmap, 0xFFFFFFFF)
        return Snapshot(image.data, int(w * self.scale), self.scale)

    def dark_pixels(self, x, y, w, h):
        return self.grab(x, y, w, h).dark_pixels()

    def red_lines(self):
        """Listing lines whose highlight bar is red, probed where the caption has only blanks, all
        from one snapshot, so a run moving on meanwhile cannot be half seen."""
        listing = self.grab(*PANEL2)
        red = []
        for k, line in enumerate(LISTING):
            # Probe where the caption has only blanks: at the bar's far end, or its start for a line
            # without trailing blanks (its text starts after leading blanks there).
            probe_x = line["left"] + (3 if line["blanksAfter"] == 0 else line["width"] - 3)
            if listing.pixel(probe_x, line["top"] + line["height"] // 2) == RED:
                red.append(k + 1)
        return red

    def list_items(self):
        """How many item rows of the result list show text."""
        left, top, width, height = LISTBOX1
        items = self.grab(left, top, width, height)
        count = 0
        while (count + 1) * ITEM_HEIGHT < height - 4:
            if items.dark_pixels(4, 2 + count * ITEM_HEIGHT + 1, width - 8, ITEM_HEIGHT - 2) == 0:
                break
            count += 1
        return count

    def status_shown(self):
        return self.dark_pixels(*LABEL1) > 0

    def screenshot(self, path):
        subprocess.run(["import", "-window", "root", path], check=True)


class Person:
    """Moves the mouse, clicks and types with real X input events."""

    def __init__(self, screen, window):
        self.screen = screen
        self.window = window

    def xdotool(self, *args):
        subprocess.run(["xdotool", *map(str, args)], check=True)

    def click(self, rect):
        x, y = self.screen.place(rect[0] + rect[2] / 2, rect[1] + rect[3] / 2)
        self.xdotool("mousemove", x, y, "click", 1)
        time.sleep(0.15)

    def focus_main(self):
        self.xdotool("windowfocus", self.window)

    def enter_number(self, text):
        self.focus_main()
        self.click(EDIT1)
        self.xdotool("key", "ctrl+a", "BackSpace")
        if text:
            self.xdotool("type", "--delay", 30, text)

    def key(self, *keys):
        self.xdotool("key", *keys)
        time.sleep(0.1)




def scenario(name):
    print(name)


def main():
    program, out = sys.argv[1], sys.argv[2]
    scale = float(sys.argv[4]) if len(sys.argv) > 4 and sys.argv[3] == "--scale" else 1.0
    os.makedirs(out, exist_ok=True)
    env = dict(os.environ, QT_QPA_PLATFORM="xcb")
    if scale != 1.0:
        env["QT_SCALE_FACTOR"] = str(scale)
    app = subprocess.Popen([program], env=env)
    try:
        screen = Screen(scale)
        window = xwin.find(screen.display, CAPTION, 30)
        if window is None:
            raise Failure("no window captioned " + CAPTION)
        person = Person(screen, window.id)
        time.sleep(0.5)
        run(screen, person, window, app, out, scale)
        print("PASS")
        return 0
    except Failure as failure:
        print("FAIL:", failure)
        try:
            screen.screenshot(os.path.join(out, "failure.png"))
        except Exception:
            pass
        return 1
    finally:
        if app.poll() is None:
            app.kill()
            app.wait()


def run(screen, person, window, app, out, scale):
    scenario("the idle window at its place and size")
    geometry = window.get_geometry()
    position = window.translate_coords(screen.root, 0, 0)
    check("client area at its stored place and size (times the scale)",
          (geometry.width, geometry.height) == (round(CLIENT[2] * scale), round(CLIENT[3] * scale))
          and (-position.x, -position.y) == screen.place(0, 0))
    check("the listing, the grid and the list are hidden", screen.red_lines() == [] and screen.list_items() == 0)
    screen.screenshot(os.path.join(out, "e2e-idle.png"))

    scenario("speed 0 from the keyboard on the slider, then a run of 24")
    person.enter_number("24")
    person.key("Tab", "Home")  # Edit1 -> (PAUSE is disabled) -> the slider
    person.click(BUTTON3)
    wait_for("line 10 to turn red", lambda: screen.red_lines() == [10], 10)
    check("the run ended with line 10 red and nothing else", screen.red_lines() == [10])
    wait_for("14 numbers", lambda: screen.list_items() == 14, 5)
    check("14 numbers in the list", screen.list_items() == 14)
    check("no status text", not screen.status_shown())
    screen.screenshot(os.path.join(out, "e2e-run24.png"))

    scenario("STOP during a long run")
    person.enter_number("100000")
    person.click(BUTTON3)
    time.sleep(0.5)
    check("the run is under way", screen.red_lines() not in ([], [10]))
    person.click(BUTTON5)
    wait_for("the status text", screen.status_shown, 5)
    check("line 3 red after the stop", screen.red_lines() == [3])
    screen.screenshot(os.path.join(out, "e2e-stopped.png"))

    scenario("PAUSE stands the listing still, PLAY moves it again")
    person.click(BUTTON3)
    time.sleep(0.5)
    person.click(BUTTON2)  # PAUSE
    time.sleep(0.5)
    first = (screen.grab(*PANEL2), screen.grab(*GRID))
    time.sleep(1.0)
    second = (screen.grab(*PANEL2), screen.grab(*GRID))
    check("nothing moved in a second of pause", first == second)
    screen.screenshot(os.path.join(out, "e2e-paused.png"))
    person.click(BUTTON2)  # PLAY
    time.sleep(0.3)
    third = (screen.grab(*PANEL2), screen.grab(*GRID))
    time.sleep(0.5)
    fourth = (screen.grab(*PANEL2), screen.grab(*GRID))
    check("the listing moves again after PLAY", third != fourth and fourth != second)
    person.click(BUTTON5)
    wait_for("the stop", lambda: screen.red_lines() == [3], 5)

    scenario("a number that does not convert")
    person.enter_number("abc")
    person.click(BUTTON3)
    box = xwin.find(screen.display, "cifry", 5)
    check("an error box titled 'cifry' appears", box is not None)
    screen.screenshot(os.path.join(out, "e2e-error.png"))
    person.xdotool("windowfocus", box.id)
    person.key("Return")
    wait_for("the error box to close", lambda: xwin.find(screen.display, "cifry", 0.1) is None, 5)
    person.enter_number("5")
    person.click(BUTTON3)
    wait_for("the corrected run to end", lambda: screen.red_lines() == [10] and screen.list_items() == 5, 10)
    check("the window is usable again: a run of 5 ends with 5 numbers", screen.list_items() == 5)

    stepping_and_breakpoints(screen, person, out)

    scenario("closing during a run")
    person.enter_number("100000")
    person.click(BUTTON3)
    time.sleep(0.5)
    xwin.close(screen.display, window)
    box = xwin.find(screen.display, CLOSE_BOX_CAPTION, 5)
    check("the closing box appears", box is not None)
    check("the window stays shown behind it", xwin.find(screen.display, CAPTION, 0.1) is not None)
    screen.screenshot(os.path.join(out, "e2e-closing.png"))
    person.xdotool("windowfocus", box.id)
    person.key("Return")
    try:
        status = app.wait(timeout=10)
    except subprocess.TimeoutExpired:
        raise Failure("the program did not end after OK")
    check("the program ended with status 0", status == 0)



def listing_line(k):
    """Listing line k (from 1) in the client area."""
    line = LISTING[k - 1]
    return (PANEL2[0] + line["left"], PANEL2[1] + line["top"], line["width"], line["height"])


def breakpoint_marked(screen, k):
    """Whether the margin left of line k's bar shows the breakpoint's dot."""
    left, top, _, height = listing_line(k)
    return screen.dark_pixels(PANEL2[0] + 1, top + height // 2 - 2, left - PANEL2[0] - 2, 4) > 0


def status_extent(screen):
    """How far to the right the status line's text reaches, in logical pixels; 0 when empty."""
    left, top, width, height = LABEL1
    status = screen.grab(left, top, width, height)
    for x in range(width - 1, -1, -1):
        if status.dark_pixels(x, 0, 1, height) > 0:
            return x + 1
    return 0


def stepping_and_breakpoints(screen, person, out):
    # Numbers 1 and 2 of a run of 24: line 1 to line 9 for 1 (it is listed), then 2's lines 1, 2, 3.
    scenario("F8 from idle, ten steps, five back, forward to the live step, F9 to the end")
    person.enter_number("24")
    person.focus_main()
    person.key("F8")
    wait_for("line 1 to turn red", lambda: screen.red_lines() == [1], 5)
    held = (screen.grab(*PANEL2), screen.grab(*GRID))
    time.sleep(0.5)
    check("the run holds after its first step", (screen.grab(*PANEL2), screen.grab(*GRID)) == held)
    check("the status line shows the step", screen.status_shown())
    screen.screenshot(os.path.join(out, "e2e-step-1.png"))
    for line in [2, 3, 4, 5, 6, 7, 8, 9, 1, 2]:
        person.key("F8")
        wait_for("line %d after F8" % line, lambda: screen.red_lines() == [line], 5)
    check("after ten F8: step 11, 2's line 2, and 1 in the list", screen.red_lines() == [2] and screen.list_items() == 1)
    live_status = screen.grab(*LABEL1)
    live_extent = status_extent(screen)
    screen.screenshot(os.path.join(out, "e2e-step-11.png"))

    for line in [1, 9, 8, 7, 6]:
        person.key("shift+F8")
        wait_for("line %d after Shift+F8" % line, lambda: screen.red_lines() == [line], 5)
    check("five steps back: step 6, line 6, the list as it was then", screen.red_lines() == [6] and screen.list_items() == 0)
    check("the status line says the step is an earlier one (longer text)", status_extent(screen) > live_extent + 20)
    screen.screenshot(os.path.join(out, "e2e-step-back.png"))

    for line in [7, 8, 9, 1, 2]:
        person.key("F8")
        wait_for("line %d after F8 forward" % line, lambda: screen.red_lines() == [line], 5)
    check("forward again to the live step: its status line and list",
          screen.grab(*LABEL1) == live_status and screen.list_items() == 1)
    person.key("F8")
    wait_for("a real step: line 3", lambda: screen.red_lines() == [3], 5)
    person.key("F9")
    wait_for("the run's end", lambda: screen.red_lines() == [10] and screen.list_items() == 14, 10)
    check("F9 played the run to its end: line 10, 14 numbers", screen.list_items() == 14)

    scenario("a breakpoint on line 9 holds the run at each number found")
    check("no breakpoint yet", not breakpoint_marked(screen, 9))
    person.click(listing_line(9))
    wait_for("the breakpoint's dot", lambda: breakpoint_marked(screen, 9), 5)
    check("a dot beside line 9, outside its bar", breakpoint_marked(screen, 9) and screen.red_lines() == [10])
    person.focus_main()
    person.key("F9")
    for found in range(1, 15):
        wait_for("the hold at number %d found" % found,
                 lambda: screen.red_lines() == [9] and screen.list_items() == found, 10)
        if found == 1:
            screen.screenshot(os.path.join(out, "e2e-breakpoint.png"))
        time.sleep(0.2)
        check("held on line 9 with %d numbers listed" % found, screen.red_lines() == [9] and screen.list_items() == found)
        person.key("F9")
    wait_for("the run's end", lambda: screen.red_lines() == [10], 10)
    person.click(listing_line(9))
    wait_for("the dot to go", lambda: not breakpoint_marked(screen, 9), 5)
    check("a second click takes the breakpoint off", not breakpoint_marked(screen, 9))


if __name__ == "__main__":
    sys.exit(main())
