#!/usr/bin/python3
"""Reads and drives cifry through AT-SPI, as a screen reader would: every control has a name,
the result list reads as a list, the trace grid as a table, and the line being carried out is
told by its description, not only by its red colour.

  atspi_test.py    (cifry must be running on the same accessibility bus)
"""
import sys
import time

import pyatspi

CURRENT_LINE = "práve sa vykonáva"


class Failure(Exception):
    pass


def check(what, condition):
    if not condition:
        raise Failure(what)
    print("  ok:", what)


def wait_for(what, condition, timeout):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        try:
            if condition():
                return
        except Exception:  # the tree changes while it is read
            pass
        time.sleep(0.2)
    raise Failure("timed out waiting for " + what)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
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


def main():
    wait_for("cifry on the accessibility bus", lambda: application() is not None, 30)
    app = application()

    print("names")
    wanted = [
        (pyatspi.ROLE_TEXT, "Zadaj číslo n"),
        (pyatspi.ROLE_PUSH_BUTTON, "RUN"),
        (pyatspi.ROLE_PUSH_BUTTON, "PAUSE"),
        (pyatspi.ROLE_PUSH_BUTTON, "STOP"),
        (pyatspi.ROLE_SLIDER, "Rýchlosť v milisekundách (0 - 3000)"),
        (pyatspi.ROLE_LIST, "Nájdené čísla"),
        (pyatspi.ROLE_TABLE, "Priebeh výpočtu"),
    ]
    for role, name in wanted:
        find(app, role, name)
        print("  ok: %s" % name)
    for node in descendants(app):
        if node.getRole() in (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_SLIDER, pyatspi.ROLE_TEXT,
                              pyatspi.ROLE_LIST, pyatspi.ROLE_TABLE):
            check("the %s %r has a name" % (node.getRoleName(), node.name), node.name != "")

    print("a run of 24 at speed 0, driven through AT-SPI")
    slider = find(app, pyatspi.ROLE_SLIDER).queryValue()
    slider.currentValue = 0
    check("the slider is at 0", slider.currentValue == 0)
    edit = find(app, pyatspi.ROLE_TEXT, "Zadaj číslo n")
    edit.queryEditableText().setTextContents("24")
    run = find(app, pyatspi.ROLE_PUSH_BUTTON, "RUN")
    run.queryAction().doAction(0)

    result = find(app, pyatspi.ROLE_LIST, "Nájdené čísla")
    wait_for("14 items in the list", lambda: result.childCount == 14, 20)
    items = [result.getChildAtIndex(k).name for k in range(result.childCount)]
    check("the list reads 1 ... 24", items == ["1", "2", "3", "4", "5", "6", "7", "8", "9", "11", "12", "15", "22", "24"])

    grid = find(app, pyatspi.ROLE_TABLE, "Priebeh výpočtu").queryTable()
    check("the table has 4 columns and 39 rows below its header", (grid.nColumns, grid.nRows) == (4, 39))
    check("the header reads i, cifra, poccif, pocdel",
          [grid.getColumnHeader(c).name for c in range(4)] == ["i", "cifra", "poccif", "pocdel"])
    check("the row of 24 reads 24, 4, 1, 1",
          [grid.getAccessibleAt(37, c).name for c in range(4)] == ["24", "4", "1", "1"])

    current = [node.name for node in descendants(app)
               if node.getRole() == pyatspi.ROLE_LABEL and node.description == CURRENT_LINE]
    check("the current line is told to assistive tools: line 10", current == ["Riadok 10: end;"])
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except Failure as failure:
        print("FAIL:", failure)
        sys.exit(1)
