#!/usr/bin/python3
"""The window on the screens that classrooms have, measured from outside: it starts wholly on the
screen, every sequence of zoom keys leaves it there, F11 fills the screen (F6 and F7 keep it full)
and gives the window back as it was, the zoom keys work on the Slovak, Czech and German layouts,
and Ctrl+Shift+S saves a picture of the window. Once without a window manager, then under openbox.

  projector_test.py PATH_TO_CIFRY OUTPUT_DIR WIDTHxHEIGHT

Needs DISPLAY to be an X server of that size with no window manager running.
"""
import os
import struct
import subprocess
import sys
import tempfile
import time

from Xlib import X, display
from Xlib.ext import xtest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import xwin  # noqa: E402
from testing import Failure, check, ended, kill, start, wait_for  # noqa: E402

LAYOUT = xwin.load_layout()
CAPTION = LAYOUT["caption"]
STORED = tuple(LAYOUT["client"][2:])
STEPS = (100, 125, 150, 175, 200, 250, 300)

# X key codes of the physical keys (evdev + 8), the same on every layout.
CONTROL_L = 37
KEY_1 = 10       # + on Slovak and Czech
KEY_0 = 19       # 0 on US and German; é on Slovak and Czech
KEY_EQUAL = 21   # = on US (+ with Shift)
KEY_MINUS = 20   # - on US
KEY_RBRACKET = 35  # + on German
KEY_SLASH = 61   # - on Slovak, Czech and German
KP_SUBTRACT = 82
KP_ADD = 86


def scaled(percent):
    return tuple((2 * length * percent + 100) // 200 for length in STORED)


def screenshot(path):
    subprocess.run(["import", "-window", "root", path], check=True)


class Program:
    """The real cifry, started with a configuration folder of its own."""

    def __init__(self, path, disp, *arguments, config=None):
        self.display = disp
        self.config = config or tempfile.mkdtemp()
        self.process, self.window = start(path, disp, CAPTION, arguments, XDG_CONFIG_HOME=self.config)
        self.settle()

    def client(self):
        """The client area's size."""
        geometry = self.window.get_geometry()
        return (geometry.width, geometry.height)

    def frame(self):
        """The window with its frame, in screen coordinates: the ancestor just below the root."""
        window = self.window
        root = self.display.screen().root
        while True:
            parent = window.query_tree().parent
            if parent.id == root.id:
                break
            window = parent
        geometry = window.get_geometry()
        border = geometry.border_width
        return (geometry.x, geometry.y, geometry.width + 2 * border, geometry.height + 2 * border)

    def settle(self):
        """Waits until the window has stood still for a moment: a zoom is a resize, maybe a move."""
        last = None
        still_since = time.monotonic()
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline:
            now = (self.frame(), self.client())
            if now != last:
                last = now
                still_since = time.monotonic()
            elif time.monotonic() - still_since > 0.4:
                return
            time.sleep(0.05)
        raise Failure("the window did not stand still")

    def focus(self):
        subprocess.run(["xdotool", "windowactivate", "--sync", str(self.window.id)], check=False,
                       stderr=subprocess.DEVNULL)
        subprocess.run(["xdotool", "windowfocus", "--sync", str(self.window.id)], check=True)

    def key(self, *keys):
        self.focus()
        subprocess.run(["xdotool", "key", "--delay", "60", *keys], check=True)
        self.settle()

    def physical(self, *codes):
        """Ctrl held with each of these keys, as key codes: what a person presses, whatever the layout."""
        self.focus()
        for code in codes:
            xtest.fake_input(self.display, X.KeyPress, CONTROL_L)
            xtest.fake_input(self.display, X.KeyPress, code)
            xtest.fake_input(self.display, X.KeyRelease, code)
            xtest.fake_input(self.display, X.KeyRelease, CONTROL_L)
            self.display.sync()
            time.sleep(0.1)
        self.settle()

    def close(self):
        xwin.close(self.display, self.window)
        ended(self.process)

    def kill(self):
        kill(self.process)


class Screen:
    def __init__(self, disp, size, managed):
        self.display = disp
        self.width, self.height = size
        self.managed = managed
        self.name = "%dx%d%s" % (self.width, self.height, " openbox" if managed else "")

    def holds(self, program):
        x, y, w, h = program.frame()
        return x >= 0 and y >= 0 and x + w <= self.width and y + h <= self.height

    def check_on(self, program, what):
        # A window manager frames the window a moment after it is mapped, and the window fits
        # itself again when it sees the frame: on a busy machine that can take a few seconds.
        try:
            wait_for("the window on the screen", lambda: self.holds(program), 6)
        except Failure:
            pass
        check("%s: %s, the window (frame %s) wholly on the screen" % (self.name, what, program.frame()),
              self.holds(program))

    def largest_step(self, frame_extra):
        fitting = [p for p in STEPS if scaled(p)[0] + frame_extra[0] <= self.width
                   and scaled(p)[1] + frame_extra[1] <= self.height]
        return fitting[-1] if fitting else None


def frame_extra(program):
    x, y, w, h = program.frame()
    cw, ch = program.client()
    return (w - cw, h - ch)


def zoom_sequences(program, screen, shots):
    print("%s: every zoom key sequence leaves the window on the screen" % screen.name)
    screen.check_on(program, "at start")
    if screen.width >= STORED[0] + frame_extra(program)[0]:
        check("%s: at start the stored size" % screen.name, program.client() == STORED)
    top = screen.largest_step(frame_extra(program))
    sequences = [
        ["ctrl+plus"] * 7,
        ["ctrl+minus"] * 7,
        ["ctrl+equal", "ctrl+KP_Add", "ctrl+plus", "ctrl+0"],
        ["ctrl+plus", "ctrl+plus", "ctrl+minus", "ctrl+plus", "ctrl+KP_Subtract", "ctrl+plus", "ctrl+plus"],
        ["ctrl+0", "ctrl+minus", "ctrl+0"],
    ]
    seen = set()
    for keys in sequences:
        for key in keys:
            program.key(key)
            screen.check_on(program, key)
            size = program.client()
            if top is not None:
                check("%s: %s gives a step that fits, %d x %d" % (screen.name, key, *size),
                      size in [scaled(p) for p in STEPS if p <= top])
            if size not in seen:
                seen.add(size)
                screenshot(os.path.join(shots, "%s-%dx%d.png" % (screen.name.replace(" ", "-"), *size)))
    if top is not None:
        program.key(*["ctrl+plus"] * 7)
        check("%s: Ctrl+plus climbs to %d %%, the largest step that fits" % (screen.name, top),
              program.client() == scaled(top))
        screen.check_on(program, "at the largest step")


def full_screen(program, screen, shots):
    print("%s: F11 fills the screen and gives the window back as it was" % screen.name)
    before = (program.frame(), program.client())
    program.key("F11")
    wait_for("the full screen", lambda: program.frame() == (0, 0, screen.width, screen.height), 5)
    check("%s: F11 fills the screen" % screen.name, program.frame() == (0, 0, screen.width, screen.height))
    screenshot(os.path.join(shots, "%s-fullscreen.png" % screen.name.replace(" ", "-")))
    program.key("ctrl+minus")
    check("%s: a zoom key does nothing in full screen" % screen.name,
          program.frame() == (0, 0, screen.width, screen.height))
    # The teaching view makes the window taller: in full screen the layout is fitted again instead.
    whole = (0, 0, screen.width, screen.height)
    for key, what in (("F6", "the teaching view on"), ("F7", "questions on"), ("F7", "questions off"),
                      ("F6", "the teaching view off")):
        program.key(key)
        check("%s: %s in full screen: the screen stays full (frame %s, client %s)"
              % (screen.name, what, program.frame(), program.client()),
              program.frame() == whole and program.client() == (screen.width, screen.height))
        if what == "the teaching view on":
            screenshot(os.path.join(shots, "%s-fullscreen-teaching.png" % screen.name.replace(" ", "-")))
    program.key("F11")
    check("%s: F11 again: the same frame %s and client %s (now %s %s)" % (screen.name, *before, program.frame(), program.client()),
          (program.frame(), program.client()) == before)
    program.key("F11")
    wait_for("the full screen", lambda: program.frame() == (0, 0, screen.width, screen.height), 5)
    program.key("Escape")
    check("%s: Esc: the window as it was" % screen.name, (program.frame(), program.client()) == before)


def keyboard_layouts(program, screen):
    print("%s: the zoom keys on the keys of other layouts" % screen.name)
    layouts = [
        # layout, keys that zoom in, keys that zoom out
        ("sk", [KEY_1, KP_ADD], [KEY_SLASH, KP_SUBTRACT]),
        ("cz", [KEY_1, KP_ADD], [KEY_SLASH, KP_SUBTRACT]),
        ("de", [KEY_RBRACKET, KP_ADD], [KEY_SLASH, KP_SUBTRACT]),
        ("us", [KEY_EQUAL, KP_ADD], [KEY_MINUS, KP_SUBTRACT]),
    ]
    try:
        for layout, larger, smaller in layouts:
            subprocess.run(["setxkbmap", "-display", os.environ["DISPLAY"], layout], check=True)
            time.sleep(0.3)
            program.physical(KEY_0)
            check("%s, %s: Ctrl with the key marked 0 gives 100 %%" % (screen.name, layout), program.client() == STORED)
            for code in larger:
                program.physical(code)
                check("%s, %s: Ctrl with key %d zooms in to 125 %%" % (screen.name, layout, code),
                      program.client() == scaled(125))
                program.physical(KEY_0)
                check("%s, %s: Ctrl with the key marked 0 resets to 100 %%" % (screen.name, layout),
                      program.client() == STORED)
            for code in smaller:
                program.physical(*larger)
                program.physical(code)
                check("%s, %s: Ctrl with key %d zooms out from 150 to 125 %%" % (screen.name, layout, code),
                      program.client() == scaled(125))
            program.physical(KEY_0)
            screen.check_on(program, layout)
    finally:
        subprocess.run(["setxkbmap", "-display", os.environ["DISPLAY"], "us"], check=True)


def png_size(path):
    with open(path, "rb") as file:
        data = file.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise Failure(path + " is not a PNG")
    width, height = struct.unpack(">II", data[16:24])
    return (width, height)


def picture(program, screen, shots):
    print("%s: Ctrl+Shift+S saves a picture of the window as shown" % screen.name)
    path = os.path.join(shots, "%s-picture.png" % screen.name.replace(" ", "-"))
    if os.path.exists(path):
        os.remove(path)
    program.key("ctrl+shift+s")
    dialog = xwin.find(program.display, "Uložiť obrázok okna ako PNG", 10)
    if dialog is None:
        raise Failure("no save dialog")
    subprocess.run(["xdotool", "windowfocus", "--sync", str(dialog.id)], check=True)
    subprocess.run(["xdotool", "key", "ctrl+a"], check=True)
    subprocess.run(["xdotool", "type", "--delay", "20", path[:-4]], check=True)
    subprocess.run(["xdotool", "key", "Return"], check=True)
    # Generous: under the sanitizers on a busy machine the dialog takes its typing slowly.
    wait_for("the picture " + path, lambda: os.path.exists(path) and png_size(path) is not None, 40)
    check("%s: the picture is the window's client area, %d x %d" % (screen.name, *program.client()),
          png_size(path) == program.client())


def start_openbox(disp):
    wm = subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    root = disp.screen().root
    check_atom = disp.intern_atom("_NET_SUPPORTING_WM_CHECK")
    wait_for("openbox", lambda: root.get_full_property(check_atom, X.AnyPropertyType) is not None, 15)
    time.sleep(0.5)
    return wm


def one_screen(program_path, disp, screen, shots):
    program = Program(program_path, disp)
    try:
        zoom_sequences(program, screen, shots)
        full_screen(program, screen, shots)
        if screen.width >= 1920:
            keyboard_layouts(program, screen)
            program.key("ctrl+0", "ctrl+plus", "ctrl+plus")
            picture(program, screen, shots)
        program.close()
    finally:
        program.kill()

    print("%s: a remembered zoom too large for the screen starts at the largest step that fits" % screen.name)
    config = tempfile.mkdtemp()
    os.makedirs(os.path.join(config, "cifry"))
    with open(os.path.join(config, "cifry", "cifry.conf"), "w") as stored:
        stored.write("[General]\nzoom=300\n")
    program = Program(program_path, disp, config=config)
    try:
        screen.check_on(program, "remembered 300 %")
        program.close()
    finally:
        program.kill()
    with open(os.path.join(config, "cifry", "cifry.conf")) as stored:
        check("%s: the remembered 300 %% is kept" % screen.name, stored.read().split() == ["[General]", "zoom=300"])

    program = Program(program_path, disp, "--fullscreen", "--zoom", "300")
    try:
        check("%s: --fullscreen fills the screen" % screen.name,
              program.frame() == (0, 0, screen.width, screen.height))
        program.key("Escape")
        screen.check_on(program, "--zoom 300 after full screen")
        program.close()
    finally:
        program.kill()


def main():
    program, shots, size = sys.argv[1], sys.argv[2], sys.argv[3]
    os.makedirs(shots, exist_ok=True)
    disp = display.Display()
    width, height = map(int, size.split("x"))
    wm = None
    try:
        one_screen(program, disp, Screen(disp, (width, height), False), shots)
        wm = start_openbox(disp)
        one_screen(program, disp, Screen(disp, (width, height), True), shots)
    except Failure as failure:
        print("FAIL:", failure)
        screenshot(os.path.join(shots, "failure-%s.png" % size))
        return 1
    finally:
        if wm is not None:
            wm.terminate()
            wm.wait()
    print("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main())
