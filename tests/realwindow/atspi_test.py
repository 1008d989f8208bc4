#!/usr/bin/python3
"""Reads and drives cifry through AT-SPI, as a screen reader would: every control has a name,
the result list reads as a list, the trace grid as a table, and the line being carried out is
told by its description, not only by its red colour, as is a breakpoint, not only by its dot; the
status line's name is its message.

  atspi_test.py    (cifry must be running on the same accessibility bus)
"""
import os
import subprocess
import sys
import time

import pyatspi

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from testing import Failure, application, check, descendants, find, run, wait_for, window_id  # noqa: E402

CURRENT_LINE = "práve sa vykonáva"
BREAKPOINT = "bod prerušenia"
STATUS = "Stav programu"
STOPPED = "Program bol predčasne ukončený..."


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
    read_every_cell(find(app, pyatspi.ROLE_TABLE, "Priebeh výpočtu"))

    current = [node.name for node in descendants(app)
               if node.getRole() == pyatspi.ROLE_LABEL and node.description == CURRENT_LINE]
    check("the current line is told to assistive tools: line 10", current == ["Riadok 10: end;"])

    breakpoints_and_status(app)
    return 0


def read_every_cell(table_node):
    """A screen reader walking the window's tree hears the table child by child: the header, then
    every row, the same cells the table gives by row and column, each knowing its place."""
    table = table_node.queryTable()
    rows, columns = table.nRows, table.nColumns
    children = [table_node.getChildAtIndex(k) for k in range(table_node.childCount)]
    check("the table has a child for each cell and header: %d" % len(children), len(children) == (rows + 1) * columns)
    by_place = [table.getColumnHeader(c).name for c in range(columns)]
    by_place += [table.getAccessibleAt(r, c).name for r in range(rows) for c in range(columns)]
    check("its children read as its header and cells, row by row", [child.name for child in children] == by_place)
    header_roles = {child.getRoleName() for child in children[:columns]}
    check("the header's children are column headers: %s" % header_roles, header_roles == {"table column header"})
    cell_roles = {child.getRoleName() for child in children[columns:]}
    check("the cells are table cells: %s" % cell_roles, cell_roles == {"table cell"})
    check("each child knows its place", all(children[k].getIndexInParent() == k for k in (0, columns, len(children) - 1)))


def click(node):
    """A click in the middle of the node, with real X input where AT-SPI says the node is."""
    x, y, width, height = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(x + width // 2), str(y + height // 2), "click", "1"], check=True)


def status_line(app):
    for node in descendants(app):
        if node.getRole() == pyatspi.ROLE_LABEL and node.description == STATUS:
            return node
    raise Failure("no label described as %r" % STATUS)


def steps_of(i):
    """The steps of number i in the listing, and whether it is listed."""
    digits = [int(d) for d in str(i)]
    listed = all(d != 0 and i % d == 0 for d in digits)
    return 3 + 5 * len(digits) + (1 if listed else 0), listed


def earlier_step(result, status):
    """Gone back through a run of 24 (Shift+F8 while idle), the list reads only the numbers found
    by the step shown, as the window shows them."""
    print("an earlier step: the list reads the numbers found by then, not those of the live run")
    subprocess.run(["xdotool", "windowfocus", "--sync", window_id()], check=True)
    subprocess.run(["xdotool", "key", "--delay", "20"] + ["shift+F8"] * 100, check=True)
    wait_for("an earlier step shown", lambda: status.name.endswith("(späť)"), 10)
    time.sleep(0.5)  # the last presses
    step = int(status.name.split()[1])
    # The number traced at that step, and the numbers listed before it (and it, once listed).
    done, i, before = 1, 0, []
    while done < step:
        i += 1
        count, listed = steps_of(i)
        done += count
        if listed and done < step:
            before.append(str(i))
    check("the status reads an earlier step of 282: %s" % status.name, 1 <= step < 282)
    items = [result.getChildAtIndex(k).name for k in range(result.childCount)]
    check("the list reads the %d numbers found by step %d: %s" % (len(before), step, items),
          items in (before, before + [str(i)]))
    check("fewer than the live run's 14", len(items) < 14)


def breakpoints_and_status(app):
    print("a breakpoint and the status line, as a screen reader hears them")
    line9 = find(app, pyatspi.ROLE_LABEL, "Riadok 9: if (poccif=pocdel) then listbox1.Items.add(inttostr(i));")
    click(line9)
    wait_for("line 9 to be described as a breakpoint", lambda: line9.description == BREAKPOINT, 10)
    check("line 9 has a breakpoint", line9.description == BREAKPOINT)

    status = status_line(app)
    check("the status line's name is its text: empty after a normal end", status.name == "")
    edit = find(app, pyatspi.ROLE_TEXT, "Zadaj číslo n")
    edit.queryEditableText().setTextContents("24")
    find(app, pyatspi.ROLE_PUSH_BUTTON, "RUN").queryAction().doAction(0)
    wait_for("the run to hold on line 9", lambda: status.name == "Krok 9 z 282", 20)
    check("the status line reads the step: Krok 9 z 282", status.name == "Krok 9 z 282")
    check("line 9 is the current line and has a breakpoint", line9.description == CURRENT_LINE + ", " + BREAKPOINT)

    click(line9)
    wait_for("the breakpoint to go", lambda: line9.description == CURRENT_LINE, 10)
    check("without its breakpoint line 9 is only the current line", line9.description == CURRENT_LINE)
    find(app, pyatspi.ROLE_PUSH_BUTTON, "PLAY").queryAction().doAction(0)
    result = find(app, pyatspi.ROLE_LIST, "Nájdené čísla")
    wait_for("the run's end", lambda: result.childCount == 14 and status.name == "", 20)
    grid = find(app, pyatspi.ROLE_TABLE, "Priebeh výpočtu").queryTable()
    check("read before, the table reads the new run: 39 rows, the row of 24 last but one",
          grid.nRows == 39 and [grid.getAccessibleAt(37, c).name for c in range(4)] == ["24", "4", "1", "1"])
    earlier_step(result, status)

    edit.queryEditableText().setTextContents("100000")
    find(app, pyatspi.ROLE_PUSH_BUTTON, "RUN").queryAction().doAction(0)
    time.sleep(0.5)
    find(app, pyatspi.ROLE_PUSH_BUTTON, "STOP").queryAction().doAction(0)
    wait_for("the stop message", lambda: status.name == STOPPED, 20)
    check("the status line reads the stop message: " + STOPPED, status.name == STOPPED)


if __name__ == "__main__":
    run(main)
