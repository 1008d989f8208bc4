"""What the scripts that drive the real program share: a failure, a check that says what held, and
a wait for a condition."""
import time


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
