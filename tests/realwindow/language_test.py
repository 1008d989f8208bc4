#!/usr/bin/python3
"""The real window in one language, as a screen reader hears it: the caption of its window, and the
status line's message after a STOP, both as the language's catalogue says them (Slovak, the
window's own language, as written).

  language_test.py LANGUAGE    (cifry must be running on the same accessibility bus)
"""
import os
import sys
import time
import xml.etree.ElementTree as ElementTree

import pyatspi

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from testing import Failure, application, check, descendants, find, run, wait_for  # noqa: E402

CATALOGUES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "translations")


def translator(language):
    """The window's text in the language, from its catalogue; Slovak texts are the sources."""
    if language == "sk":
        return lambda context, source: source
    root = ElementTree.parse(os.path.join(CATALOGUES, "cifry_%s.ts" % language)).getroot()
    table = {(context.findtext("name"), message.findtext("source")): message.findtext("translation")
             for context in root.iter("context") for message in context.iter("message")}
    return lambda context, source: table[(context, source)]


def main():
    language = sys.argv[1]
    tr = translator(language)
    caption = tr("StoredLayout", "Výpis čísel menších ako n, ktoré sú deliteľné všetkými svojimi ciframi")
    status_name = tr("TForm1", "Stav programu")
    stopped = tr("TForm1", "Program bol predčasne ukončený...")
    number = tr("TForm1", "Zadaj číslo n")

    wait_for("cifry on the accessibility bus", lambda: application() is not None, 30)
    app = application()
    # The window is the application's top-level node; its name is the caption.
    windows = lambda: [node.name for node in app if node is not None]
    try:
        wait_for("the window", lambda: caption in windows(), 10)
    except Failure:
        raise Failure("the windows are %r, not one captioned %r" % (windows(), caption))
    check("the caption reads %r" % caption, caption in windows())

    print("a run stopped at once: the status line's message")
    find(app, pyatspi.ROLE_TEXT, number).queryEditableText().setTextContents("100000")
    find(app, pyatspi.ROLE_PUSH_BUTTON, "RUN").queryAction().doAction(0)
    time.sleep(0.5)
    find(app, pyatspi.ROLE_PUSH_BUTTON, "STOP").queryAction().doAction(0)
    status = [node for node in descendants(app)
              if node.getRole() == pyatspi.ROLE_LABEL and node.description == status_name]
    check("one status line described as %r" % status_name, len(status) == 1)
    wait_for("the stop message", lambda: status[0].name == stopped, 20)
    check("the status line reads %r" % stopped, status[0].name == stopped)
    return 0


if __name__ == "__main__":
    run(main)
