"""What the scripts that drive the real program share: a failure, a check that says what held, a
wait for a condition, the program started and ended, and its accessible tree."""
import os
import subprocess
import sys
import time

import xwin


class Failure(Exception):
    pass


def check(what, condition):
    if not condition:
        raise Failure(what)
    print("  ok:", what)


def wait_for(what, condition, timeout, poll=0.1):
    """Waits until condition() holds. An exception from it counts as not yet: the window, or the
    accessible tree read from it, may change while it is read."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        try:
            if condition():
                return
        except Exception:
            pass
        time.sleep(poll)
    raise Failure("timed out waiting for " + what)


def run(main, *arguments):
    """Runs a script's main(): a failure is told and ends the script with status 1."""
    try:
        sys.exit(main(*arguments))
    except Failure as failure:
        print("FAIL:", failure)
        sys.exit(1)


def start(path, disp, caption, arguments, **environment):
    """Starts the program on X with these variables added to its environment; returns its process
    and its window once one with the caption is shown."""
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", **environment)
    process = subprocess.Popen([path, *arguments], env=env)
    window = xwin.find(disp, caption, 30)
    if window is None:
        raise Failure("no window captioned " + caption)
    return process, window


def ended(process):
    """Waits for the program to end by itself, with status 0."""
    try:
        status = process.wait(timeout=15)
    except subprocess.TimeoutExpired:
        raise Failure("the program did not end")
    check("the program ended with status 0", status == 0)


def kill(process):
    """Ends the program if it still runs."""
    if process.poll() is None:
        process.kill()
        process.wait()


def window_id():
    """The X id of the window with the stored caption, as xwin.py finds it within 10 s."""
    here = os.path.dirname(os.path.abspath(__file__))
    caption = subprocess.run([sys.executable, os.path.join(here, "xwin.py"), "layout", "caption"],
                             check=True, capture_output=True, text=True).stdout.strip()
    return subprocess.run([sys.executable, os.path.join(here, "xwin.py"), "find", caption, "10"],
                          check=True, capture_output=True, text=True).stdout.strip()


def application():
    """cifry on the accessibility bus, or None while it is not there."""
    import pyatspi  # only the scripts that read the accessible tree need it

    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "cifry":
            return app
    return None


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def find(app, role, name=None):
    for node in descendants(app):
        if node.getRole() == role and (name is None or node.name == name):
            return node
    raise Failure("no node of role %s named %r" % (role, name))
