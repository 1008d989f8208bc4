#!/usr/bin/python3
"""Small X11 helper for the real-window tests.

  xwin.py find CAPTION TIMEOUT   print the id of the top-level window with exactly this caption
  xwin.py close WINDOW           ask the window to close through WM_DELETE_WINDOW, as a window
                                 manager's close box does
  xwin.py title WINDOW           print the window's caption
  xwin.py layout KEY             print a value of the stored layout (caption, client, ...)

The stored layout comes from the JSON file named by CIFRY_LAYOUT, which the build writes from the
window's own table (tests/layout.json in the build folder).
"""
import json
import os
import sys
import time

from Xlib import X, display, protocol


def load_layout():
    path = os.environ.get("CIFRY_LAYOUT")
    if not path:
        raise SystemExit("CIFRY_LAYOUT must name the layout.json that the build writes")
    with open(path, encoding="utf-8") as file:
        return json.load(file)


def caption(disp, window):
    net_name = window.get_full_property(disp.intern_atom("_NET_WM_NAME"), disp.intern_atom("UTF8_STRING"))
    if net_name is not None:
        value = net_name.value
        return value.decode("utf-8") if isinstance(value, bytes) else value
    name = window.get_wm_name()
    return name.decode("latin-1") if isinstance(name, bytes) else name


def all_windows(window):
    yield window
    for child in window.query_tree().children:
        yield from all_windows(child)


def find(disp, wanted, timeout):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        for window in all_windows(disp.screen().root):
            try:
                if caption(disp, window) == wanted and window.get_attributes().map_state == X.IsViewable:
                    return window
            except Exception:  # a window that went away meanwhile
                continue
        time.sleep(0.1)
    return None


def close(disp, window):
    wm_protocols = disp.intern_atom("WM_PROTOCOLS")
    wm_delete = disp.intern_atom("WM_DELETE_WINDOW")
    event = protocol.event.ClientMessage(window=window, client_type=wm_protocols, data=(32, [wm_delete, X.CurrentTime, 0, 0, 0]))
    window.send_event(event, event_mask=X.NoEventMask)
    disp.flush()


def main(argv):
    disp = display.Display()
    command = argv[1]
    if command == "find":
        window = find(disp, argv[2], float(argv[3]))
        if window is None:
            return 1
        print(window.id)
    elif command == "close":
        close(disp, disp.create_resource_object("window", int(argv[2])))
    elif command == "layout":
        value = load_layout()[argv[2]]
        print(" ".join(map(str, value)) if isinstance(value, list) else value)
    elif command == "title":
        print(caption(disp, disp.create_resource_object("window", int(argv[2]))))
    else:
        print(__doc__, file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
