#!/usr/bin/python3
"""The web page (build-web/cifry.html) in a real browser: Debian's chromium, headless, through its
WebDriver, opened from file:// as a teacher's pupil opens it. The runs are held against the
desktop program's --trace and --results; the buttons, the keys, the languages, the address's
preset, the layout on a phone and a projector, the absence of any network request and the page's
Content-Security-Policy are checked as a person (or the browser) sees them.

  page_test.py PATH_TO_CIFRY PAGE SCREENSHOT_FOLDER [unittest arguments, e.g. PageTest.test_name]
"""
import csv
import io
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
import urllib.parse
import xml.etree.ElementTree as ElementTree

REQUIRED = os.environ.get("CIFRY_REQUIRE_ALL_TESTS") == "1"
HERE = os.path.dirname(os.path.abspath(__file__))
TRANSLATIONS = os.path.join(HERE, "..", "..", "translations")
AXE = os.path.join(HERE, "..", "..", "web", "node_modules", "axe-core", "axe.min.js")
sys.path.insert(0, os.path.join(HERE, "..", "realwindow"))
from exercise_model import exercise_answers  # noqa: E402


def skip_or_fail(reason):
    if REQUIRED:
        print(f"FAIL: {reason} (scripts/install-deps and make web provide it)")
        sys.exit(1)
    print(f"SKIP: {reason} (scripts/install-deps and make web provide it)")
    sys.exit(77)


try:
    from selenium import webdriver
    from selenium.common.exceptions import TimeoutException
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.by import By
    from selenium.webdriver.common.keys import Keys
    from selenium.webdriver.support.ui import WebDriverWait
except ImportError:
    skip_or_fail("python3-selenium is missing")

if len(sys.argv) < 4:
    sys.exit(__doc__)
PROGRAM, PAGE, SHOTS = sys.argv[1:4]
PAGE = os.environ.get("CIFRY_WEB_PAGE", PAGE)
del sys.argv[1:4]
for tool in ("chromium", "chromedriver"):
    if shutil.which(tool) is None:
        skip_or_fail(f"{tool} is missing")
if not os.path.isfile(PAGE):
    skip_or_fail(f"{PAGE} is not built")
if not os.path.isfile(AXE):
    skip_or_fail(f"{AXE} is not installed (npm ci in web/)")

PAGE_URL = "file://" + os.path.abspath(PAGE)
# Generous bounds: the machine is shared, and a run of 100 at speed 0 takes a few seconds.
LONG = 60
STOPPED = "Program bol predčasne ukončený..."
# The grid draws only the rows in view: it is read as a person reads it, scrolled from its top to its
# end, each row taken where it shows inside the box (below the sticky header), by its aria-rowindex.
# Every row must have shown. The box's scroll position is given back.
GRID_READER = """
const done = arguments[arguments.length - 1];
const panel = document.querySelector('section.grid-panel');
const table = panel.querySelector('table.grid');
const header = [...table.tHead.rows[0].cells].map(cell => cell.textContent);
const frames = () => new Promise(resolve => requestAnimationFrame(() => requestAnimationFrame(resolve)));
(async () => {
    await frames();
    const count = Number(table.getAttribute('aria-rowcount')) - 1;
    if (panel.hidden || count === 0) return done([header]);
    const kept = panel.scrollTop;
    const seen = new Map();
    panel.scrollTop = 0;
    for (;;) {
        await frames();
        const box = panel.getBoundingClientRect();
        const top = table.tHead.rows[0].cells[0].getBoundingClientRect().bottom;
        const bottom = box.top + panel.clientTop + panel.clientHeight;
        for (const row of table.tBodies[0].rows) {
            if (row.hidden || !row.hasAttribute('aria-rowindex')) continue;
            const place = row.getBoundingClientRect();
            if (place.bottom <= top + 1 || place.top >= bottom - 1) continue;
            seen.set(Number(row.getAttribute('aria-rowindex')) - 1, [...row.cells].map(cell => cell.textContent));
        }
        if (panel.scrollTop + panel.clientHeight >= panel.scrollHeight - 1) break;
        panel.scrollTop += Math.max(panel.clientHeight - 2 * (top - box.top), 10);
    }
    panel.scrollTop = kept;
    await frames();
    done([header, ...Array.from({length: count}, (_, k) => seen.get(k + 1) ?? [`row ${k + 1} never showed`])]);
})();
"""
# The rows that show inside the grid's box now, after two frames: [aria-rowindex - 1, cells] each.
VISIBLE_ROWS = """
const done = arguments[arguments.length - 1];
const panel = document.querySelector('section.grid-panel');
const table = panel.querySelector('table.grid');
requestAnimationFrame(() => requestAnimationFrame(() => {
    const top = table.tHead.rows[0].cells[0].getBoundingClientRect().bottom;
    const bottom = panel.getBoundingClientRect().top + panel.clientTop + panel.clientHeight;
    done([...table.tBodies[0].rows]
        .filter(row => !row.hidden && row.hasAttribute('aria-rowindex'))
        .filter(row => row.getBoundingClientRect().bottom > top + 1 && row.getBoundingClientRect().top < bottom - 1)
        .map(row => [Number(row.getAttribute('aria-rowindex')) - 1, [...row.cells].map(cell => cell.textContent)]));
}));
"""


def catalogue_text(language, context, source):
    """A window text in a language, from the catalogues the page is built from."""
    if language == "sk":
        return source
    root = ElementTree.parse(os.path.join(TRANSLATIONS, f"cifry_{language}.ts")).getroot()
    for ctx in root.iter("context"):
        if ctx.findtext("name") != context:
            continue
        for message in ctx.iter("message"):
            if message.findtext("source") == source:
                return message.findtext("translation")
    raise AssertionError(f"{context} '{source}' is not in cifry_{language}.ts")


def desktop(*arguments):
    return subprocess.run([PROGRAM, *arguments], check=True, stdout=subprocess.PIPE, text=True,
                          env={**os.environ, "LANG": "C.UTF-8"}).stdout


def desktop_narration(n, language, *options):
    """The desktop narrator's sentence on every step of a run of n (tests/web/narration_dump.cpp)."""
    dump = os.environ.get("CIFRY_NARRATION_DUMP")
    if not dump:
        raise unittest.SkipTest("CIFRY_NARRATION_DUMP does not name narration_dump (ctest sets it)")
    arguments = [dump, *options, str(n)]
    if language != "sk":
        arguments.append(os.path.join(os.environ["CIFRY_CATALOGUES"], f"cifry_{language}.qm"))
    return subprocess.run(arguments, check=True, stdout=subprocess.PIPE, text=True,
                          env={**os.environ, "QT_QPA_PLATFORM": "offscreen"}).stdout.splitlines()


def desktop_questions(n, language):
    """The desktop's questions in a run of n answered by a fixed rule (tests/web/narration_dump.cpp):
    for each question its status line, text, and each try's answer and the status line after it; the
    score, and the summary at the run's end."""
    lines = desktop_narration(n, language, "--questions")
    asked = []
    for line in lines:
        kind, text = line[0], line[2:]
        if kind == "P":
            asked.append({"prompt": text, "tries": []})
        elif kind == "Q":
            asked[-1]["question"] = text
        elif kind == "A":
            asked[-1]["tries"].append({"answer": text})
        elif kind == "V":
            asked[-1]["tries"][-1]["status"] = text
        elif kind == "S":
            score = text
        elif kind == "Z":
            summary = text
    return asked, score, summary


def desktop_trace(n):
    rows = list(csv.reader(io.StringIO(desktop("--trace", str(n)), newline="")))
    return rows[0], rows[1:]


def desktop_results(n):
    return desktop("--results", str(n)).split()


class PageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.profile = tempfile.mkdtemp(prefix="cifry-web-")
        options = webdriver.ChromeOptions()
        options.binary_location = shutil.which("chromium")
        for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-background-networking",
                         "--disable-component-update", "--disable-sync", "--no-first-run",
                         "--disable-default-apps", "--window-size=1280,900", f"--user-data-dir={cls.profile}"):
            options.add_argument(argument)
        # The browser's languages, for the page that is given none: Czech first.
        options.add_experimental_option("prefs", {"intl.accept_languages": "cs,en"})
        options.set_capability("goog:loggingPrefs", {"performance": "ALL", "browser": "ALL"})
        cls.driver = webdriver.Chrome(service=Service(shutil.which("chromedriver")), options=options)
        cls.driver.set_script_timeout(LONG)
        os.makedirs(SHOTS, exist_ok=True)

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        shutil.rmtree(cls.profile, ignore_errors=True)

    # What a user does and sees.
    def open(self, query=""):
        self.driver.get(PAGE_URL + query)
        self.wait_for(lambda: self.driver.execute_script("return document.body.dataset.ready === 'true'"),
                      "the page never became ready")

    def wait_for(self, condition, message, timeout=LONG):
        try:
            return WebDriverWait(self.driver, timeout, poll_frequency=0.05).until(lambda _: condition())
        except TimeoutException:
            self.fail(f"{message} (within {timeout} s)")

    def element(self, selector):
        return self.driver.find_element(By.CSS_SELECTOR, selector)

    def text(self, selector):
        return self.driver.execute_script("return document.querySelector(arguments[0]).textContent", selector)

    def idle(self):
        return self.element("button.run").is_enabled()

    def wait_for_run_end(self):
        self.wait_for(self.idle, "the run never ended")

    def grid(self):
        """The grid's header and every row, as they show when the grid is scrolled through."""
        return self.driver.execute_async_script(GRID_READER)

    def grid_rows(self):
        """The grid's rows as a screen reader learns their count (the header apart)."""
        return int(self.element("table.grid").get_attribute("aria-rowcount")) - 1

    def results(self):
        return self.driver.execute_script(
            "return [...document.querySelectorAll('ul.results li')].map(item => item.textContent)")

    def red_lines(self):
        return self.driver.execute_script(
            "return [...document.querySelectorAll('ol.listing li')]"
            ".map((line, k) => line.getAttribute('aria-current') === 'step' ? k + 1 : 0).filter(k => k)")

    def press(self, *keys):
        actions = ActionChains(self.driver)
        modifiers = [key for key in keys[:-1]]
        for modifier in modifiers:
            actions.key_down(modifier)
        actions.send_keys(keys[-1])
        for modifier in reversed(modifiers):
            actions.key_up(modifier)
        actions.perform()

    def set_number(self, text):
        field = self.element("input.number")
        field.clear()
        field.send_keys(text)

    def assert_run_as_desktop(self, n):
        header, rows = desktop_trace(n)
        grid = self.grid()
        self.assertEqual(grid[0], header)
        self.assertEqual(len(grid) - 1, len(rows))
        for k, (shown, written) in enumerate(zip(grid[1:], rows), start=1):
            self.assertEqual(shown, written, f"grid row {k} of a run of {n}")
        self.assertEqual(self.results(), desktop_results(n))
        self.assertEqual(self.red_lines(), [10])
        self.assertEqual(self.text("p.status"), "")

    # The runs.
    def test_runs_at_speed_0_end_as_the_desktop_program(self):
        for n in (24, 100):
            with self.subTest(n=n):
                self.open("?language=sk&speed=0")
                self.set_number(str(n))
                self.element("button.run").click()
                self.wait_for_run_end()
                self.assert_run_as_desktop(n)

    def test_a_long_run_keeps_few_rows_in_the_page_and_shows_every_part_of_its_grid(self):
        n = 1000
        header, rows = desktop_trace(n)
        self.open(f"?language=sk&speed=0&number={n}")
        self.element("button.run").click()
        self.wait_for_run_end()
        self.assertEqual(self.grid_rows(), len(rows))
        self.assertEqual(self.results(), desktop_results(n))
        # Only the rows in view and a margin are drawn, whatever the run's length.
        drawn = self.driver.execute_script(
            "return document.querySelectorAll('table.grid tbody tr[aria-rowindex]:not([hidden])').length")
        self.assertLess(drawn, 60)
        panel = self.element("section.grid-panel")
        # Scrolled anywhere, the rows in view are the desktop's rows of that place, one after another.
        for fraction in (0, 0.37, 0.5, 0.999, 1):
            with self.subTest(fraction=fraction):
                self.driver.execute_script(
                    "const panel = arguments[0];"
                    "panel.scrollTop = arguments[1] * (panel.scrollHeight - panel.clientHeight)", panel, fraction)
                shown = self.driver.execute_async_script(VISIBLE_ROWS)
                self.assertGreater(len(shown), 5)
                indices = [index for index, _ in shown]
                self.assertEqual(indices, list(range(indices[0], indices[0] + len(indices))))
                for index, cells in shown:
                    self.assertEqual(cells, rows[index - 1], f"grid row {index}")
                if fraction == 1:
                    self.assertEqual(indices[-1], len(rows))
        # The keys scroll the focused box: Home shows the first row.
        panel.click()
        self.press(Keys.HOME)
        self.wait_for(lambda: self.driver.execute_async_script(VISIBLE_ROWS)[:1] == [[1, rows[0]]],
                      "Home did not show row 1")
        self.assertEqual(self.driver.execute_script("return document.activeElement.className"), "grid-panel")
        # The table tells its size and each row's place; the header is row 1.
        self.assertEqual(self.element("table.grid thead tr").get_attribute("aria-rowindex"), "1")
        self.assertEqual(self.element("table.grid").get_attribute("aria-rowcount"), str(len(rows) + 1))

    def test_pause_holds_the_run_and_play_resumes_it(self):
        self.open("?language=sk&speed=100")  # 50 ms a step
        self.element("button.run").click()
        self.wait_for(lambda: self.grid_rows() >= 3, "the run never reached 1 to 3")
        pause = self.element("button.pause")
        pause.click()
        self.assertEqual(pause.text, "PLAY")
        self.assertFalse(self.element("button.stop").is_enabled())
        self.assertFalse(self.element("button.run").is_enabled())
        # The pause timer's tick holds the run within a step or two; the status tells the step.
        status = self.text("p.status")
        self.assertRegex(status, r"^Krok \d+ z 282$")

        def held():
            seen = [self.text("p.status")]
            WebDriverWait(self.driver, 2, poll_frequency=0.1).until(
                lambda _: seen.append(self.text("p.status")) or len(seen) > 8)
            return len(set(seen[-6:])) == 1

        self.wait_for(held, "the run went on while paused", timeout=20)
        held_at = self.text("p.status")
        held_grid = self.grid()
        # Held: nothing moves over five of the run's 100 ms pause slices, where real time is the point.
        time.sleep(0.5)
        self.assertEqual(self.text("p.status"), held_at)
        self.assertEqual(self.grid(), held_grid)
        pause.click()
        self.assertEqual(pause.text, "PAUSE")
        self.wait_for(lambda: self.grid_rows() != len(held_grid) - 1 or self.idle(), "PLAY did not resume the run")
        self.wait_for_run_end()
        self.assertNotEqual(held_at, "")
        self.assert_run_as_desktop(24)

    def test_stop_ends_the_run_at_its_next_loop_test_with_the_stop_message(self):
        for how in ("buttons", "keys"):
            with self.subTest(how=how):
                self.open("?language=sk&speed=40")  # 20 ms a step
                self.set_number("100")
                if how == "buttons":
                    self.element("button.run").click()
                else:
                    self.press(Keys.F9)
                self.wait_for(lambda: len(self.results()) >= 3, "the run never listed 3 numbers")
                if how == "buttons":
                    self.element("button.stop").click()
                else:
                    self.press(Keys.CONTROL, Keys.F2)
                self.wait_for_run_end()
                self.assertEqual(self.text("p.status"), STOPPED)
                # Stopped at a test of the while loop: line 3 red, the list a beginning of the whole one.
                self.assertEqual(self.red_lines(), [3])
                listed = self.results()
                self.assertEqual(listed, desktop_results(100)[:len(listed)])
                self.assertLess(len(listed), len(desktop_results(100)))
                self.assertEqual(self.element("button.pause").text, "PAUSE")
                self.assertFalse(self.element("button.pause").is_enabled())
                self.assertFalse(self.element("button.stop").is_enabled())

    def test_play_key_resumes_a_paused_run(self):
        self.open("?language=sk&speed=100&number=12")
        self.press(Keys.F9)
        self.wait_for(lambda: self.grid_rows() >= 1, "F9 did not start the run")
        self.element("button.pause").click()
        self.wait_for(lambda: self.element("button.pause").text == "PLAY", "PAUSE did not pause")
        self.press(Keys.F9)
        self.wait_for(lambda: self.element("button.pause").text == "PAUSE", "F9 did not play")
        self.wait_for_run_end()
        self.assert_run_as_desktop(12)

    def test_step_key_holds_the_run_after_each_step(self):
        self.open("?language=sk&speed=0&number=24")
        self.press(Keys.F8)
        self.wait_for(lambda: self.text("p.status") == "Krok 1 z 282", "F8 did not hold a run after its first step")
        self.assertEqual(self.red_lines(), [1])
        self.assertEqual(self.element("button.pause").text, "PLAY")
        self.assertEqual(self.grid(), [["i", "cifra", "poccif", "pocdel"], ["1", "", "", ""]])
        for k in (2, 3, 4):
            self.press(Keys.F8)
            self.wait_for(lambda: self.text("p.status") == f"Krok {k} z 282", f"F8 did not take step {k}")
        # Step 4 is line 4 of i = 1: the digit is in the grid, and the run holds there.
        self.assertEqual(self.red_lines(), [4])
        self.assertEqual(self.grid()[1], ["1", "1", "", ""])
        self.press(Keys.F9)
        self.wait_for_run_end()
        self.assert_run_as_desktop(24)

        # While running, F8 holds the run after the step it comes in.
        self.driver.execute_script(
            "const s = document.querySelector('input.slider'); s.value = '100'; s.dispatchEvent(new Event('input'))")
        self.element("button.run").click()
        self.wait_for(lambda: self.grid_rows() >= 2, "the run never reached 2")
        self.press(Keys.F8)
        self.wait_for(lambda: self.element("button.pause").text == "PLAY", "F8 did not hold the running run")
        held_at = self.text("p.status")
        self.assertRegex(held_at, r"^Krok \d+ z 282$")
        self.press(Keys.F8)
        step = int(held_at.split()[1])
        self.wait_for(lambda: self.text("p.status") == f"Krok {step + 1} z 282", "F8 did not take one more step")
        self.press(Keys.F9)
        self.wait_for_run_end()
        self.assert_run_as_desktop(24)

    def test_buttons_and_keys_act_only_where_the_core_allows_them(self):
        # (where, RUN, PAUSE/PLAY, STOP enabled) as the desktop's buttons; then the keys that must
        # not act there, which leave the run where it was.
        self.open("?language=sk&speed=0&number=24")
        buttons = ("button.run", "button.pause", "button.stop")

        def enabled():
            return tuple(self.element(selector).is_enabled() for selector in buttons)

        self.assertEqual(enabled(), (True, False, False), "idle")
        self.press(Keys.CONTROL, Keys.F2)
        self.assertTrue(self.idle())
        self.press(Keys.F8)
        self.wait_for(lambda: self.text("p.status") == "Krok 1 z 282", "F8 did not hold the run")
        self.assertEqual(enabled(), (False, True, False), "paused")
        # STOP does not act while paused, by button or key.
        self.press(Keys.CONTROL, Keys.F2)
        self.driver.execute_script("document.querySelector('button.stop').click()")
        self.assertEqual(self.element("button.pause").text, "PLAY")
        self.assertEqual(self.text("p.status"), "Krok 1 z 282")
        self.driver.execute_script(
            "const s = document.querySelector('input.slider'); s.value = '200'; s.dispatchEvent(new Event('input'))")
        self.press(Keys.F9)
        self.wait_for(lambda: self.element("button.pause").text == "PAUSE", "F9 did not play")
        self.assertEqual(enabled(), (False, True, True), "running")
        # F9 does not start a second run while one runs: the grid's rows never become fewer.
        self.driver.execute_script(
            "window.gridCleared = false; const table = document.querySelector('table.grid');"
            "let rows = Number(table.getAttribute('aria-rowcount')); new MutationObserver(() => {"
            "  const now = Number(table.getAttribute('aria-rowcount'));"
            "  if (now < rows) window.gridCleared = true; rows = now;"
            "}).observe(table, {attributes: true, attributeFilter: ['aria-rowcount']})")
        rows = self.grid_rows()
        self.press(Keys.F9)
        self.wait_for(lambda: self.grid_rows() > rows + 2, "the run did not go on")
        self.assertFalse(self.driver.execute_script("return window.gridCleared"))
        self.element("button.stop").click()
        self.wait_for_run_end()
        self.assertEqual(enabled(), (True, False, False), "stopped")
        self.assertEqual(self.text("p.status"), STOPPED)

    def test_text_that_is_no_number_gets_the_conversion_error_and_the_page_stays_idle(self):
        for text, shown in (("abc", "'abc' is not a valid integer value."),
                            ("<b>7</b>", "'<b>7</b>' is not a valid integer value."),
                            ("2\u200f4\x01", "'2<U+200F>4\\x01' is not a valid integer value.")):
            with self.subTest(text=text):
                self.open("?language=en&speed=0")
                # As typed (WebDriver cannot type a control character).
                self.driver.execute_script("document.querySelector('input.number').value = arguments[0]", text)
                self.element("button.run").click()
                box = self.element("dialog.error-box")
                self.wait_for(box.is_displayed, "no error box")
                self.assertEqual(self.text("dialog .error-text"), shown)
                self.assertEqual(self.driver.execute_script(
                    "return document.querySelector('dialog .error-text').children.length"), 0)
                self.element("dialog .error-ok").click()
                self.wait_for(lambda: not box.is_displayed(), "the error box did not close")
                self.assertTrue(self.idle())
                self.assertFalse(self.element("button.pause").is_enabled())
                self.assertEqual(self.results(), [])
                # Corrected, the number runs.
                self.set_number("9")
                self.element("button.run").click()
                self.wait_for_run_end()

    # The teaching view.
    def teaching_shown(self):
        return (self.element("input.teaching").is_selected(),
                self.element("section.variables-panel").is_displayed())

    def stored_teaching(self):
        return self.driver.execute_script("return localStorage.getItem('cifry.teachingView')")

    def variables(self):
        """i, n, cifra, poccif, pocdel as shown, each with '*' when the step set it."""
        return self.driver.execute_script(
            "return [...document.querySelectorAll('.variables dd')]"
            ".map(v => v.textContent + (v.classList.contains('changed') ? '*' : ''))")

    def test_teaching_switch_is_remembered_and_the_address_overrides_it(self):
        self.open("?language=sk")
        self.addCleanup(lambda: self.driver.execute_script("localStorage.clear()"))
        self.driver.execute_script("localStorage.clear()")
        # (what the browser holds, the address, whether the page opens in the teaching view)
        for stored, query, teaching in ((None, "", False), ("1", "", True), ("0", "", False),
                                        ("yes", "", False), ("10", "", False), ("", "", False),
                                        ("1", "&classic-view", False), ("0", "&teaching-view", True),
                                        (None, "&teaching-view", True)):
            with self.subTest(stored=stored, query=query):
                if stored is None:
                    self.driver.execute_script("localStorage.clear()")
                else:
                    self.driver.execute_script("localStorage.setItem('cifry.teachingView', arguments[0])", stored)
                self.open("?language=sk" + query)
                self.assertEqual(self.teaching_shown(), (teaching, teaching))
                # The listing shows before the first run in the teaching view only.
                self.assertEqual(self.element("ol.listing").is_displayed(), teaching)
                # An address's choice is not stored.
                self.assertEqual(self.stored_teaching(), stored)

        # F6 and the switch turn it on and off, and the browser remembers it.
        self.driver.execute_script("localStorage.clear()")
        self.open("?language=sk")
        self.press(Keys.F6)
        self.assertEqual(self.teaching_shown(), (True, True))
        self.assertEqual(self.stored_teaching(), "1")
        self.open("?language=sk")
        self.assertEqual(self.teaching_shown(), (True, True))
        self.element("input.teaching").click()
        self.assertEqual(self.teaching_shown(), (False, False))
        self.assertEqual(self.stored_teaching(), "0")
        self.open("?language=sk")
        self.assertEqual(self.teaching_shown(), (False, False))

    def test_both_views_in_the_address_are_refused_with_a_notice(self):
        self.open("?language=en&teaching-view&classic-view")
        self.assertEqual(self.text("p.notice"), catalogue_cli(
            "en", "CommandLine", "--teaching-view and --classic-view cannot be given together."))
        self.assertEqual(self.teaching_shown(), (False, False))

    def test_teaching_view_tells_each_step_as_the_desktop_narrator(self):
        for language in ("sk", "cs", "en"):
            with self.subTest(language=language):
                said = desktop_narration(24, language)
                self.assertEqual(len(said), 282)
                self.open(f"?language={language}&teaching-view&number=24&speed=0")
                # The status line is no live region: a screen reader hears the announcer instead.
                status = self.element("p.status")
                self.assertIsNone(status.get_attribute("role"))
                self.assertIsNone(status.get_attribute("aria-live"))
                announcer = self.element("p.announcer")
                self.assertEqual(announcer.get_attribute("role"), "status")
                self.assertEqual(announcer.get_attribute("aria-live"), "polite")
                # Every text the status line takes during the run, in order.
                self.driver.execute_script(
                    "window.told = []; new MutationObserver(records => records.forEach(r =>"
                    "  r.addedNodes.forEach(node => node.data && window.told.push(node.data))"
                    ")).observe(document.querySelector('p.status'), {childList: true})")
                self.element("button.run").click()
                self.wait_for_run_end()
                self.assertEqual(self.driver.execute_script("return window.told"), said)
                self.assertEqual(self.text("p.status"), said[-1])
                self.assert_run_as_desktop_grid(24)

    def announced(self):
        return self.driver.execute_script("return window.announced")

    def listen_to_the_announcer(self):
        """Every text the announcer (the page's live region) takes from now on, in order."""
        self.driver.execute_script(
            "window.announced = []; new MutationObserver(records => records.forEach(r =>"
            "  r.addedNodes.forEach(node => node.data !== undefined && window.announced.push(node.data))"
            ")).observe(document.querySelector('p.announcer'), {childList: true})")

    def test_a_screen_reader_hears_the_holds_the_runs_end_and_the_reread_key_as_on_the_desktop(self):
        for language in ("sk", "en"):
            with self.subTest(language=language):
                said = desktop_narration(24, language)
                earlier = catalogue_text(language, "TForm1", "%1 (späť)")
                self.open(f"?language={language}&teaching-view&number=24&speed=0")
                self.listen_to_the_announcer()
                self.press(Keys.F8)
                self.wait_for(lambda: self.announced() == said[:1], "the first step's hold was not announced")
                self.press(Keys.F8)
                self.wait_for(lambda: self.announced() == said[:2], "the next step's hold was not announced")
                self.press(Keys.SHIFT, Keys.F8)
                self.wait_for(lambda: len(self.announced()) == 3, "the step back was not announced")
                self.assertEqual(self.announced()[2], earlier.replace("%1", said[0]))
                # At full speed the steps between go unsaid: only the run's end is heard.
                self.press(Keys.F9)
                self.wait_for_run_end()
                self.wait_for(lambda: len(self.announced()) == 4, "the run's end was not announced")
                self.assertEqual(self.announced()[3:], said[-1:])
                self.press(Keys.F4)
                self.wait_for(lambda: len(self.announced()) == 5, "F4 said nothing")
                reread = catalogue_text(language, "Narrator", "%1. Riadok %2: %3. %4. %5")
                for k, part in enumerate([catalogue_text(language, "TForm1", "Krok %1 z %2").replace(
                        "%1", "282").replace("%2", "282"), "10", "end;",
                        "i = 24, n = 0, cifra = 2, poccif = 2, pocdel = 2", said[-1]], start=1):
                    reread = reread.replace(f"%{k}", part, 1)
                self.assertEqual(self.announced()[4], reread)
                # Said again, it is heard again.
                self.press(Keys.F4)
                self.wait_for(lambda: len(self.announced()) == 6, "F4 pressed again said nothing")
                self.assertEqual(self.announced()[5], reread)

    def test_a_screen_reader_hears_every_step_at_a_slider_of_1000(self):
        said = desktop_narration(1, "sk")
        self.open("?language=sk&teaching-view&number=1&speed=1000")
        self.listen_to_the_announcer()
        self.press(Keys.F9)
        self.wait_for_run_end()
        self.wait_for(lambda: self.announced() == said, "not every step was announced once")

    def test_a_screen_reader_hears_the_question_and_the_verdict(self):
        self.open("?language=sk&teaching-view&number=24&speed=0&questions&breakpoints=9")
        self.listen_to_the_announcer()
        self.press(Keys.F9)
        self.wait_for(lambda: self.announced() == [
            "Otázka 1: odpovedz, Esc preskočí – Riadok 9: poccif = 1, pocdel = 1. Pridá sa 1 do zoznamu?"],
            "the question was not announced")
        self.press("a")
        self.wait_for(lambda: len(self.announced()) == 2, "the verdict was not announced")
        self.assertEqual(self.announced()[1],
                         "✓ Správne: 1 sa pridá do zoznamu – poccif = pocdel = 1: 1 sa pridá do zoznamu")
        self.assertEqual(self.text("p.question-text"), "✓ Správne: 1 sa pridá do zoznamu")

    # The questions.
    def answer_as_desktop(self, asked, language):
        """Answers the run's questions as narration_dump does, by keys, checking each status text,
        the verdict in the panel and the focus on the way on."""
        for k, question in enumerate(asked, start=1):
            self.wait_for(lambda: self.text("p.status") == question["prompt"]
                          and self.text("p.question-text") == question["question"],
                          f"question {k} never came: {question['question']!r}")
            for attempt in question["tries"]:
                answer = attempt["answer"]
                if answer == "Esc":
                    self.press(Keys.ESCAPE)
                elif self.element("input.question-field").is_displayed():
                    # The field has the focus as the question comes, and again for a
                    # second try, as in the window.
                    self.assertEqual(self.driver.switch_to.active_element,
                                     self.element("input.question-field"))
                    self.press(answer)
                    self.press(Keys.ENTER)
                elif language == "sk" and answer.isdigit():
                    # A line's digit on the Slovak layout: the key of 8 types "á" without Shift.
                    self.driver.execute_script(
                        "document.activeElement.dispatchEvent(new KeyboardEvent('keydown',"
                        " {key: arguments[0], code: 'Digit' + arguments[1], bubbles: true}))",
                        SLOVAK_DIGIT_ROW[int(answer)], answer)
                else:
                    self.press(answer)  # the letter of yes or no, or a line's digit
                if answer != "Esc":
                    # A skipped question's step goes at once; the hint and the verdict stay.
                    self.wait_for(lambda: self.text("p.status") == attempt["status"],
                                  f"question {k}: {self.text('p.status')!r}, not {attempt['status']!r}")
            if question["tries"][-1]["answer"] != "Esc":
                # The verdict stays, in the panel too, the focus on the way on, until Enter.
                self.wait_for(lambda: self.element("button.question-go-on").is_displayed(),
                              f"question {k}: no way on")
                self.assertEqual(self.text("p.question-text"), question["tries"][-1]["status"])
                self.assertEqual(self.driver.switch_to.active_element,
                                 self.element("button.question-go-on"))
                self.press(Keys.ENTER)

    def test_questions_are_asked_answered_by_keys_and_judged_in_the_desktops_words(self):
        for language in ("sk", "cs", "en"):
            with self.subTest(language=language):
                asked, score, summary = desktop_questions(24, language)
                self.assertEqual(len(asked), 24)
                self.open(f"?language={language}&questions&number=24&speed=0")
                self.assertTrue(self.element("input.questions").is_selected())
                # Every text the status line takes during the run, in order.
                self.driver.execute_script(
                    "window.told = []; new MutationObserver(records => records.forEach(r =>"
                    "  r.addedNodes.forEach(node => node.data && window.told.push(node.data))"
                    ")).observe(document.querySelector('p.status'), {childList: true})")
                self.press(Keys.F9)
                self.answer_as_desktop(asked, language)
                self.wait_for_run_end()
                expected = [text for question in asked
                            for text in [question["prompt"]] + [attempt["status"] for attempt in question["tries"]]]
                self.assertEqual(self.driver.execute_script("return window.told"), expected)
                self.assertEqual(self.text("p.question-score"), score)
                # The run's end sums the answers up, in the window's words.
                self.assertTrue(summary.startswith({"sk": "Najviac", "cs": "Nejvíc", "en": "Most"}[language]), summary)
                self.assertEqual(self.text("p.question-text"), summary)
                self.assert_run_as_desktop_grid(24)

    def test_the_log_of_answers_shows_each_verdict_and_step_and_downloads_the_result_file(self):
        lines = desktop_narration(24, "sk", "--questions")
        entries = [line[2:].split("\t") for line in lines if line.startswith("L ")]
        records = [line[2:] for line in lines if line.startswith("R ")]
        asked, _, _ = desktop_questions(24, "sk")
        self.open("?language=sk&questions&number=24&speed=0")
        self.press(Keys.F9)
        self.answer_as_desktop(asked, "sk")
        self.wait_for_run_end()
        # F3 opens the log: the window's entries, each with the verdict it had.
        self.press(Keys.F3)
        self.wait_for(lambda: self.element("section.answer-log").is_displayed(), "F3 did not open the log")
        shown = [[span.text for span in button.find_elements(By.CSS_SELECTOR, "span")]
                 for button in self.driver.find_elements(By.CSS_SELECTOR, "button.answer-log-entry")]
        self.assertEqual(shown, entries)
        # An entry chosen shows its step, as Shift+F8 shows an earlier one.
        step = re.match(r"Krok (\d+)", entries[5][0]).group(1)
        self.driver.find_elements(By.CSS_SELECTOR, "button.answer-log-entry")[5].click()
        self.wait_for(lambda: self.text("p.status").startswith(f"Krok {step} z ") and "(späť)" in self.text("p.status"),
                      f"the entry did not show step {step}: {self.text('p.status')!r}")
        # The result file, as the window writes it (the date aside, which is today's).
        self.driver.execute_script(
            "window.saved = []; const make = URL.createObjectURL;"
            "URL.createObjectURL = blob => { window.saved.push(blob); return make(blob); }")
        self.element("section.answer-log input").send_keys("Ján Novák")
        self.element("button.answer-log-save").click()
        text = self.driver.execute_async_script("window.saved[0].text().then(arguments[0])")
        self.assertTrue(text.endswith("\r\n"))
        got = text.split("\r\n")[:-1]
        self.assertRegex(got[3], r"^Dátum,\d{4}-\d{2}-\d{2}$")
        got[3] = "Dátum,2026-12-17"
        self.assertEqual([record for record in got if record], records)
        self.assertEqual(got.count(""), 1)  # the one empty record, after the header
        # The Excel form: a byte-order mark and semicolons.
        self.element("button.answer-log-save-excel").click()
        excel = self.driver.execute_async_script("window.saved[1].arrayBuffer().then(b => arguments[0](Array.from(new Uint8Array(b))))")
        self.assertEqual(excel[:3], [0xEF, 0xBB, 0xBF])
        self.assertTrue(bytes(excel[3:]).decode("utf-8").startswith("cifry;"))
        # Escape closes it and gives the focus back.
        self.press(Keys.ESCAPE)
        self.wait_for(lambda: not self.element("section.answer-log").is_displayed(), "Escape did not close the log")

    def test_the_log_of_a_new_run_replaces_the_last_ones_with_the_panel_closed(self):
        self.open("?language=sk&questions&number=2&speed=0")
        entries = lambda: [button.text for button in self.driver.find_elements(By.CSS_SELECTOR, "button.answer-log-entry")]
        # The first run: both questions skipped, the log seen, then closed.
        self.press(Keys.F9)
        for k in range(2):
            self.wait_for(lambda: self.element("button.question-skip").is_displayed(), f"question {k + 1} never came")
            self.press(Keys.ESCAPE)
        self.wait_for_run_end()
        self.press(Keys.F3)
        self.wait_for(lambda: len(entries()) == 2, "the first run's log")
        self.assertTrue(all("Vynechaná" in entry for entry in entries()), entries())
        self.press(Keys.F3)
        self.wait_for(lambda: not self.element("section.answer-log").is_displayed(), "F3 did not close the log")
        # The second run, the same questions, the first answered right: its own verdicts are listed.
        self.press(Keys.F9)
        self.wait_for(lambda: self.element("button.question-skip").is_displayed(), "the second run's question")
        self.press("a")
        self.wait_for(lambda: self.element("button.question-go-on").is_displayed(), "no verdict")
        self.press(Keys.ENTER)
        self.wait_for(lambda: self.element("button.question-skip").is_displayed(), "the second question")
        self.press(Keys.ESCAPE)
        self.wait_for_run_end()
        self.press(Keys.F3)
        self.wait_for(lambda: len(entries()) == 2, "the second run's log")
        self.assertIn("✓ Správne", entries()[0])
        self.assertIn("Vynechaná", entries()[1])

    def test_the_harder_level_asks_without_values_from_the_address_and_shift_f7(self):
        self.open("?language=sk&questions&level=2&number=24&speed=0")
        self.assertTrue(self.element("input.level").is_selected())
        self.press(Keys.F9)
        # The first number asks line 9's question, here without poccif, pocdel and i.
        self.wait_for(lambda: self.text("p.question-text") == "Riadok 9: pridá sa i do zoznamu?",
                      f"the harder question never came: {self.text('p.question-text')!r}")
        # Not while the run goes on; after STOP, Shift+F7 back to the basic level.
        self.press(Keys.F9)  # no more questions in this run
        self.wait_for_run_end()
        self.press(Keys.SHIFT, Keys.F7)
        self.assertFalse(self.element("input.level").is_selected())
        # The switch shows the level and sets it, as Shift+F7 does.
        self.element("input.level").click()
        self.assertTrue(self.element("input.level").is_selected())
        self.element("input.level").click()
        self.assertFalse(self.element("input.level").is_selected())
        self.press(Keys.F9)
        self.wait_for(lambda: self.text("p.question-text") == "Riadok 9: poccif = 1, pocdel = 1. Pridá sa 1 do zoznamu?",
                      f"the basic question never came: {self.text('p.question-text')!r}")
        # The harder level's sixth and seventh turns: which number is listed next, and the grid row.
        self.open("?language=sk&questions&level=2&number=18&speed=0")
        self.press(Keys.F9)
        for k in range(1, 14):
            self.wait_for(lambda: self.text("p.status").startswith(f"Otázka {k}:"), f"question {k} never came")
            if k == 6:
                self.assertEqual(self.text("p.question-text"),
                                 "Ktoré číslo sa najbližšie pridá do zoznamu? (0, ak už žiadne)")
            if k == 7:
                self.assertEqual(self.text("p.question-text"), "Riadok 4: čo bude v tomto riadku tabuľky po "
                                 "riadku 7? Napíš cifra, poccif a pocdel, oddelené medzerou")
                self.press("7 1 1")
                self.press(Keys.ENTER)
                self.wait_for(lambda: self.text("p.question-text") == "✓ Správne: cifra = 7, poccif = 1, pocdel = 1",
                              f"no verdict on the row: {self.text('p.question-text')!r}")
                self.press(Keys.ENTER)
            elif k < 13:
                self.press(Keys.ESCAPE)
        self.assertEqual(self.text("p.question-text"), "Ktoré číslo sa najbližšie pridá do zoznamu? (0, ak už žiadne)")
        self.press("15")
        self.press(Keys.ENTER)
        self.wait_for(lambda: self.text("p.question-text") == "✓ Správne: najbližšie sa pridá 15",
                      f"no verdict on the next number listed: {self.text('p.question-text')!r}")
        # A level the page does not have is refused with the command line's words.
        self.open("?language=en&level=3")
        self.assertIn("--level: '3' is not 1 or 2.", self.text("p.notice"))

    def test_the_exercise_of_12_filled_in_by_keys_marks_the_cells_the_program_wrote(self):
        self.open("?language=sk&exercise&number=12&speed=0")
        self.assertTrue(self.element("input.exercise").is_selected())
        self.assertTrue(self.element("input.questions").is_selected())
        asked = exercise_answers(12)
        # Right but for two cells of 10: its digit 0 answered 1 twice (given), its pocdel skipped.
        missed = {asked.index(("cell", 0, 10, 1)): ["1", "1"], asked.index(("cell", 0, 10, 3)): None}
        self.press(Keys.F9)
        for k, (kind, answer, *_) in enumerate(asked):
            self.wait_for(lambda: self.element("p.question-text").is_displayed()
                          and self.element("button.question-skip").is_displayed(), f"question {k + 1} never came")
            text = self.text("p.question-text")
            if kind == "cell":
                self.assertIn("do tabuľky?", text)
            else:
                self.assertIn("Ktorý riadok sa vykoná ďalej?", text)
            tries = missed.get(k, [str(answer % 10 if kind == "line" else answer)])
            if tries is None:
                self.press(Keys.ESCAPE)
                continue
            for given in tries:
                if kind == "cell":
                    field = self.element("input.question-field")
                    self.wait_for(lambda: field.is_displayed() and field.get_attribute("value") == "",
                                  f"no empty field at question {k + 1}")
                    self.press(given)
                    self.press(Keys.ENTER)
                else:
                    self.press(given)
            self.wait_for(lambda: self.element("button.question-go-on").is_displayed(), f"no verdict at {k + 1}")
            verdict = self.text("p.question-text")
            self.assertTrue(verdict.startswith("✓") == (k not in missed), f"question {k + 1}: {verdict!r}")
            self.press(Keys.ENTER)
        self.wait_for_run_end()
        right = len(asked) - 2
        self.assertEqual(self.text("p.question-score"), f"Správne {right} z {len(asked)}, 1 vynechaná")
        # The grid the learner built is the run's; the two cells the program wrote are marked, and
        # a screen reader hears it.
        grid = self.grid()
        for kind, answer, row, column in asked:
            if kind == "cell" and row is not None:
                self.assertEqual(grid[row][column], str(answer), f"row {row}, column {column}")
        given = self.driver.execute_script(
            "return [...document.querySelectorAll('table.grid td.given')]"
            ".map(cell => [cell.parentElement.getAttribute('aria-rowindex'), cell.cellIndex, cell.getAttribute('aria-label')])")
        self.assertEqual(sorted(given), [["11", 1, "0 (zapísal program)"], ["11", 3, "0 (zapísal program)"]])
        # F2 off turns the questions off with it.
        self.press(Keys.F2)
        self.assertFalse(self.element("input.exercise").is_selected())
        self.assertFalse(self.element("input.questions").is_selected())

    def test_questions_switch_refusals_line_clicks_and_f9(self):
        self.open("?language=sk&number=24&speed=0")
        switch = self.element("input.questions")
        self.assertFalse(switch.is_selected())
        self.assertTrue(self.element("section.question-panel").get_attribute("hidden") is not None)
        self.press(Keys.F7)
        self.assertTrue(switch.is_selected())
        self.press(Keys.F9)
        self.wait_for(lambda: self.text("p.question-text").startswith("Riadok 9"), "no first question")
        # While the run goes on, the switch is the core's to refuse.
        self.assertFalse(switch.is_enabled())
        self.press(Keys.F7)
        self.assertTrue(switch.is_selected())
        # An answer that is no answer is refused with a hint, and the question stays.
        self.press("x")
        self.assertEqual(self.text("p.status"), "Otázka 1: odpovedz, Esc preskočí")
        self.element("button.question-yes").click()
        # The verdict stays, the way on named, until a tap on it.
        go_on = self.element("button.question-go-on")
        self.wait_for(lambda: go_on.is_displayed(), "no way on after the first answer")
        self.assertEqual(self.text("p.question-text"), "✓ Správne: 1 sa pridá do zoznamu")
        self.assertEqual(go_on.text, "Ďalej (Enter)")
        self.assertEqual(go_on.get_attribute("aria-describedby"), "question-text")
        go_on.click()
        self.wait_for(lambda: self.text("p.question-text").startswith("Riadok 4"), "no second question")
        field = self.element("input.question-field")
        field.send_keys("٢" + Keys.ENTER)  # another script's digit
        self.assertEqual(self.text("p.status"), "Čítajú sa len číslice 0 až 9")
        self.assertEqual(self.text("p.question-score"), "Správne 1 z 1")
        field.clear()
        # A wrong answer: the hint, and the field empty again for the second try.
        field.send_keys("7" + Keys.ENTER)
        self.assertEqual(self.text("p.status"),
                         "✗ Skús ešte raz: n mod 10 je zvyšok po delení desiatimi, posledná cifra n.")
        self.assertEqual(field.get_attribute("value"), "")
        self.assertEqual(self.driver.switch_to.active_element, field)
        field.send_keys("2" + Keys.ENTER)
        self.wait_for(lambda: go_on.is_displayed(), "no way on after the second answer")
        self.assertEqual(self.text("p.status"), "✓ Správne na druhý pokus: cifra = 2")
        self.press(Keys.ENTER)
        self.wait_for(lambda: self.text("p.question-text").startswith("Riadok 5"), "no third question")
        self.element("button.question-skip").click()
        self.wait_for(lambda: self.text("p.question-text").startswith("Riadok 7"), "no fourth question")
        self.element("input.question-field").send_keys("1" + Keys.ENTER)
        # F9 at a verdict goes on, with questions.
        self.wait_for(lambda: go_on.is_displayed(), "no way on after the fourth answer")
        self.press(Keys.F9)
        # "Which line next": a click on the listing line answers, and sets no breakpoint.
        self.wait_for(lambda: "ďalej" in self.text("p.question-text"), "no line question")
        # The choices name the question for a screen reader, as the window's do.
        self.assertEqual(self.element("button.question-yes").get_attribute("aria-describedby"), "question-text")
        self.assertEqual(self.element("button.question-line").get_attribute("aria-describedby"), "question-text")
        # Esc closes the help panel and leaves the question as it is.
        self.press(Keys.F1)
        self.assertTrue(self.help_open())
        self.press(Keys.ESCAPE)
        self.assertFalse(self.help_open())
        self.assertIn("ďalej", self.text("p.question-text"))
        self.assertEqual(self.text("p.question-score"), "Správne 2 z 4, 1 na druhý pokus, 1 vynechaná")
        buttons = self.driver.find_elements(By.CSS_SELECTOR, "button.question-line")
        self.assertEqual(buttons[6].get_attribute("aria-label"), "Riadok 7: if cifra<>0 then if i \u2026")
        self.driver.find_elements(By.CSS_SELECTOR, "ol.listing li")[7].click()
        self.wait_for(lambda: go_on.is_displayed(), "no way on after the line")
        self.press(Keys.ENTER)
        self.wait_for(lambda: self.text("p.question-text").startswith("Riadok 9"), "no question after the line")
        self.assertEqual(self.driver.find_elements(By.CSS_SELECTOR, "ol.listing li.breakpoint"), [])
        self.assertEqual(self.text("p.question-score"), "Správne 3 z 5, 1 na druhý pokus, 1 vynechaná")
        # F9 at a question: no answer, and the run ends without more questions.
        self.press(Keys.F9)
        self.wait_for_run_end()
        # The run's summary: the one wrong answer, the 7 at line 4, betrayed no known confusion.
        self.assertEqual(self.text("p.question-text"), "Najviac nesprávnych odpovedí: riadok 4 (1×).")
        self.assertEqual(self.text("p.question-score"), "Správne 3 z 5, 1 na druhý pokus, 1 vynechaná")
        self.assert_run_as_desktop_grid(24)
        # Idle again: F9 turned the questions off for that run only; the switch shows what the next
        # run does, as the window's, and it acts.
        self.assertTrue(switch.is_selected())
        self.assertTrue(switch.is_enabled())
        switch.click()
        self.assertFalse(switch.is_selected())

    def line_numbers(self):
        """Each listing line's number as shown, or None where it does not show; and whether it is kept
        from a screen reader, keeps clear of the dot and the arrow before it and of the code after it,
        and whether the line's name says the number."""
        return self.driver.execute_script(LINE_NUMBERS)

    def assert_line_numbers(self, shown):
        numbers = self.line_numbers()
        self.assertEqual(len(numbers), 10)
        for k, number in enumerate(numbers, start=1):
            self.assertTrue(number["named"], f"line {k}'s name lacks its number")
            self.assertTrue(number["hidden"], f"a screen reader would hear line {k}'s number twice")
            if not shown:
                self.assertIsNone(number["text"], f"line {k}")
                continue
            self.assertEqual(number["text"], str(k))
            self.assertGreaterEqual(number["left"], number["marks"], f"line {k}: the number on the dot or arrow")
            self.assertLessEqual(number["right"], number["code"], f"line {k}: the number on the code")
            self.assertGreaterEqual(number["fontSize"], 16, f"line {k}")
            self.assertLessEqual(number["right"], self.driver.execute_script("return window.innerWidth"))

    def test_teaching_view_shows_the_steps_variables_and_current_line(self):
        said = desktop_narration(24, "sk")
        self.open("?language=sk&teaching-view&number=24&speed=0")
        self.assertEqual(self.variables(), [""] * 5)
        self.press(Keys.F8)
        self.wait_for(lambda: self.text("p.status") == said[0], "F8 did not hold after step 1")
        self.assertEqual(self.text("p.counter"), "Krok 1 z 282 – pozastavené")
        # i = 1 set by line 1; then line 2 sets poccif, pocdel and n.
        self.assertEqual(self.variables(), ["1*", "", "", "", ""])
        self.assertEqual(self.red_lines(), [1])
        self.element("button.step").click()
        self.wait_for(lambda: self.text("p.status") == said[1], "the step button did not take step 2")
        self.assertEqual(self.variables(), ["1", "1*", "", "0*", "0*"])
        self.assertEqual(self.red_lines(), [2])
        self.assertEqual(self.driver.execute_script(
            "return [...document.querySelectorAll('.variables dd')].map(v => v.getAttribute('aria-label'))"),
            ["i, 1", "n, 1", "cifra, prázdne", "poccif, 0", "pocdel, 0"])

        # The lines' numbers show in the teaching view only, beside a breakpoint and the red line
        # too, on a phone and on a projector.
        self.element("ol.listing li:nth-child(7)").click()
        for width, height in ((360, 640), (1920, 1080)):
            with self.subTest(size=f"{width}x{height}"):
                self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                    "width": width, "height": height, "deviceScaleFactor": 1, "mobile": width < 600})
                try:
                    self.assert_line_numbers(True)
                    self.element("ol.listing").screenshot(os.path.join(SHOTS, f"page-line-numbers-{width}.png"))
                finally:
                    self.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
        self.press(Keys.F6)
        self.assertEqual(self.teaching_shown(), (False, False))
        self.assert_line_numbers(False)

    def test_teaching_view_keeps_the_grids_current_row_in_view(self):
        # (the view, whether the grid's last row is in its box at the run's end)
        for query, followed in (("&teaching-view", True), ("&classic-view", False)):
            with self.subTest(view=query):
                self.open("?language=sk&number=100&speed=0" + query)
                self.element("button.run").click()
                self.wait_for_run_end()
                in_view = self.driver.execute_script(
                    "const panel = document.querySelector('section.grid-panel').getBoundingClientRect();"
                    "const table = document.querySelector('table.grid');"
                    "const last = table.querySelector("
                    "  `tbody tr[aria-rowindex='${table.getAttribute('aria-rowcount')}']:not([hidden])`);"
                    "if (last === null) return false;"
                    "const box = last.getBoundingClientRect();"
                    "return box.top >= panel.top && box.bottom <= panel.bottom + 1")
                self.assertEqual(in_view, followed)

    def test_step_back_shows_the_earlier_step_and_step_returns(self):
        said = desktop_narration(24, "sk")
        for teaching in (True, False):
            with self.subTest(teaching=teaching):
                self.open("?language=sk&number=24&speed=0" + ("&teaching-view" if teaching else ""))
                for k in range(1, 8):
                    self.press(Keys.F8)
                    self.wait_for(lambda: self.text("p.status") == (said[k - 1] if teaching else f"Krok {k} z 282"),
                                  f"F8 did not take step {k}")
                # Step 7 is line 7 of i = 1, which set pocdel; step 6 set poccif, step 5 n.
                live_grid = self.grid()
                self.assertEqual(live_grid[1], ["1", "1", "1", "1"])
                self.press(Keys.SHIFT, Keys.F8)
                back = said[5] + " (späť)" if teaching else "Krok 6 z 282 (späť)"
                self.wait_for(lambda: self.text("p.status") == back, "Shift+F8 did not show step 6")
                self.assertEqual(self.red_lines(), [6])
                self.assertEqual(self.grid()[1], ["1", "1", "1", ""])
                if teaching:
                    self.assertEqual(self.text("p.counter"), "Krok 6 z 282 (späť)")
                    self.assertEqual(self.variables(), ["1", "0", "1", "1*", "0"])
                self.element("button.step-back").click()
                self.wait_for(lambda: self.red_lines() == [5], "the step back button did not show step 5")
                self.assertEqual(self.grid()[1], ["1", "1", "", ""])
                # Forward again to the live step, without the run going on.
                self.press(Keys.F8)
                self.element("button.step").click()
                live = said[6] if teaching else "Krok 7 z 282"
                self.wait_for(lambda: self.text("p.status") == live, "F8 did not come back to the live step")
                self.assertEqual(self.grid(), live_grid)
                self.assertEqual(self.red_lines(), [7])
                # After the run, the steps can be looked at again.
                self.press(Keys.F9)
                self.wait_for_run_end()
                self.press(Keys.SHIFT, Keys.F8)
                self.wait_for(lambda: self.red_lines() != [10], "Shift+F8 did not go back after the run")
                self.assertEqual(self.results(), desktop_results(24))
                if teaching:
                    self.assertEqual(self.text("p.status"), said[-2] + " (späť)")

    def breakpoint_lines(self):
        return self.driver.execute_script(
            "return [...document.querySelectorAll('ol.listing li')]"
            ".map((line, k) => line.classList.contains('breakpoint') ? k + 1 : 0).filter(k => k)")

    def test_a_breakpoint_set_by_a_click_or_the_address_holds_the_run(self):
        said = desktop_narration(24, "sk")
        # Step 7 is the first of line 7 (1 mod 1 = 0); step 9 the first of line 9 (1 is listed).
        for how, query, line, step in (("click", "", 9, 9), ("address", "&breakpoints=7", 7, 7)):
            with self.subTest(how=how):
                self.open("?language=sk&teaching-view&number=24&speed=0" + query)
                if how == "click":
                    self.element(f"ol.listing li:nth-child({line})").click()
                self.assertEqual(self.breakpoint_lines(), [line])
                marker = self.driver.execute_script(
                    "return getComputedStyle(document.querySelector('li.breakpoint'), '::before').content")
                self.assertIn("●", marker)
                self.assertIn("Bod prerušenia",
                              self.element(f"ol.listing li:nth-child({line})").get_attribute("aria-label"))
                self.element("button.run").click()
                held = f"Bod prerušenia, riadok {line} – {said[step - 1]}"
                self.wait_for(lambda: self.text("p.status") == held, f"the run did not hold at line {line}")
                self.assertEqual(self.red_lines(), [line])
                self.assertEqual(self.element("button.pause").text, "PLAY")
                self.assertEqual(self.text("p.counter"), f"Krok {step} z 282 – pozastavené")
                # F5 on the current line clears it; the run then goes to its end.
                self.press(Keys.F5)
                self.wait_for(lambda: self.breakpoint_lines() == [], "F5 did not clear the breakpoint")
                self.press(Keys.F9)
                self.wait_for_run_end()
                self.assert_run_as_desktop_grid(24)

    def focused_part(self):
        """The part that has the focus: a listing line by its number, anything else by its class."""
        return self.driver.execute_script(
            "const e = document.activeElement;"
            "const line = [...document.querySelectorAll('ol.listing li')].indexOf(e);"
            "return line >= 0 ? 'line ' + (line + 1) : e.className || e.tagName")

    def tab_round(self, *modifiers):
        """The parts Tab (with the modifiers) reaches from the number field until it is back there."""
        self.element("input.number").click()
        reached = []
        for _ in range(40):
            self.press(*modifiers, Keys.TAB)
            part = self.focused_part()
            if part == "number":
                break
            reached.append(part)
        return reached

    def test_tab_reaches_every_part_and_space_sets_the_breakpoint_of_a_line(self):
        for view in ("", "&teaching-view"):
            with self.subTest(view=view or "classic"):
                self.open("?language=sk&number=12&speed=0" + view)
                self.element("button.run").click()
                self.wait_for_run_end()
                parts = ["run", "slider", "line 1", "grid-panel", "results-panel"]
                if view:
                    parts.insert(3, "variables-panel")
                forward = self.tab_round()
                # Each part once, in this order, whatever else the page offers between them.
                self.assertEqual([part for part in forward if part in parts], parts, forward)
                backward = self.tab_round(Keys.SHIFT)
                self.assertEqual([part for part in backward if part in parts], parts[::-1], backward)

                # On the listing the arrows move along the lines and Space acts as a click does.
                while self.focused_part() != "line 1":
                    self.press(Keys.TAB)
                for keys, line, breakpoints in (
                        ([Keys.ARROW_DOWN] * 6 + [Keys.SPACE], 7, [7]),
                        ([Keys.SPACE], 7, []),
                        ([Keys.ARROW_UP] * 9 + [Keys.SPACE], 1, [1]),
                        ([Keys.END, Keys.SPACE], 10, [1, 10]),
                        ([Keys.ARROW_DOWN, Keys.HOME, Keys.ARROW_DOWN, Keys.SPACE], 2, [1, 2, 10])):
                    for key in keys:
                        self.press(key)
                    self.assertEqual(self.focused_part(), f"line {line}")
                    self.wait_for(lambda: self.breakpoint_lines() == breakpoints,
                                  f"not the breakpoints {breakpoints}: {self.breakpoint_lines()}")
                # Tab leaves the listing from the line it is on, and comes back to that line.
                self.press(Keys.TAB)
                self.assertNotEqual(self.focused_part()[:5], "line ")
                self.press(Keys.SHIFT, Keys.TAB)
                self.assertEqual(self.focused_part(), "line 2")
                # The help panel says so, in the window's F1 words.
                self.element("button.help-button").click()
                self.assertIn("Tab prejde všetkými časťami", self.text("section.help-panel"))
                self.element("button.help-button").click()

    def test_breakpoints_in_the_address_are_read_as_the_command_line_reads_them(self):
        # The page and --breakpoints read by the core's one rule: the whole list, or none of it.
        for value, lines in (("7,9", [7, 9]), (" 9 , 7 ", [7, 9]), ("", []), ("7,x,9", None), ("12", None),
                             ("7,,9", None), ("07", None), ("$7", None), ("\u0667", None)):
            with self.subTest(value=value):
                # --results refuses any --breakpoints, but a list it cannot read first, with its own message.
                refused = subprocess.run([PROGRAM, "--breakpoints", value, "--results", "1"], stderr=subprocess.PIPE,
                                         stdout=subprocess.DEVNULL, text=True, env={**os.environ, "LANG": "C.UTF-8"})
                self.assertEqual("is not a list of lines" in refused.stderr, lines is None)
                self.open("?language=en&breakpoints=" + urllib.parse.quote(value))
                if lines is None:
                    self.assertEqual(self.text("p.notice"), refused.stderr.strip().removeprefix("cifry: "))
                    self.assertEqual(self.breakpoint_lines(), [])
                else:
                    self.assertFalse(self.element("p.notice").is_displayed())
                    self.assertEqual(self.breakpoint_lines(), lines)

    def assert_run_as_desktop_grid(self, n):
        header, rows = desktop_trace(n)
        self.assertEqual(self.grid(), [header, *rows])
        self.assertEqual(self.results(), desktop_results(n))

    def test_a_page_the_window_saved_a_lesson_into_starts_as_the_lesson_says(self):
        with open(PAGE, encoding="utf-8") as built:
            page = built.read()
        block = '<script type="text/plain" id="lesson"></script>'
        self.assertEqual(page.count(block), 1)
        folder = tempfile.mkdtemp(prefix="cifry-lesson-")
        self.addCleanup(shutil.rmtree, folder)

        def saved(lesson):
            """The page the window saves the lesson into (tests/web/lesson_page_write.cpp)."""
            writer = os.environ.get("CIFRY_LESSON_PAGE_WRITE")
            if not writer:
                raise unittest.SkipTest("CIFRY_LESSON_PAGE_WRITE does not name lesson_page_write (ctest sets it)")
            lesson_file = os.path.join(folder, "lesson.cifry")
            with open(lesson_file, "w", encoding="utf-8") as out:
                out.write(lesson)
            path = os.path.join(folder, f"lesson{len(os.listdir(folder))}.html")
            subprocess.run([writer, lesson_file, path], check=True,
                           env={**os.environ, "CIFRY_WEB_PAGE": os.path.abspath(PAGE), "QT_QPA_PLATFORM": "offscreen"})
            return "file://" + path

        def edited(lesson):
            """The page as a teacher might edit its lesson block by hand."""
            path = os.path.join(folder, f"edited{len(os.listdir(folder))}.html")
            with open(path, "w", encoding="utf-8") as out:
                out.write(page.replace(block, block.replace("></", f">{lesson}</")))
            return "file://" + path

        lesson = ("# cifry lesson\nversion = 1\nnumber = 30\nspeed = 250\nbreakpoints = 7,9\n"
                  "teaching-view = true\nquestions = true\nlanguage = en\n")
        url = saved(lesson)
        for query, number, speed, teaching, language in (("", "30", "250", True, "en"),
                                                         ("?number=12&classic-view&language=cs",
                                                          "12", "250", False, "cs")):
            with self.subTest(query=query):
                self.driver.get(url + query)
                self.wait_for(lambda: self.driver.execute_script("return document.body.dataset.ready === 'true'"),
                              "the saved page never became ready")
                self.assertEqual(self.element("input.number").get_attribute("value"), number)
                self.assertEqual(self.element("input.slider").get_attribute("value"), speed)
                self.assertEqual(self.breakpoint_lines(), [7, 9])
                self.assertEqual(self.element("input.teaching").is_selected(), teaching)
                self.assertTrue(self.element("input.questions").is_selected())
                self.assertEqual(self.driver.execute_script("return document.documentElement.lang"), language)
                self.assertFalse(self.element("p.notice").is_displayed())
        # A lesson the window would refuse sets nothing: the page starts as an unsaved one.
        self.driver.get(edited(lesson.replace("speed = 250", "speed = fast")))
        self.wait_for(lambda: self.driver.execute_script("return document.body.dataset.ready === 'true'"),
                      "the page never became ready")
        self.assertEqual(self.element("input.number").get_attribute("value"), "24")
        self.assertEqual(self.breakpoint_lines(), [])
        self.assertFalse(self.element("input.questions").is_selected())
        # The questions and the exercise by the window's rule (RunState::SetLessonQuestions): the
        # exercise is a form of the questions, and "questions = false" means none; the address's
        # switches win.
        for given, query, questions, exercise in (("exercise = true\n", "", True, True),
                                                  ("questions = false\nexercise = true\n", "", False, False),
                                                  ("exercise = true\nquestions = false\n", "", False, False),
                                                  ("questions = true\nexercise = false\n", "", True, False),
                                                  ("questions = false\n", "?exercise", True, True)):
            with self.subTest(lesson=given, query=query):
                self.driver.get(edited("# cifry lesson\nversion = 1\n" + given) + query)
                self.wait_for(lambda: self.driver.execute_script("return document.body.dataset.ready === 'true'"),
                              "the page never became ready")
                self.assertFalse(self.element("p.notice").is_displayed())
                self.assertEqual(self.element("input.questions").is_selected(), questions)
                self.assertEqual(self.element("input.exercise").is_selected(), exercise)

    def test_full_screen_button_uses_the_browsers_full_screen(self):
        self.open("?language=en")
        button = self.element("button.full-screen-button")
        self.assertEqual(button.text, "Full screen")
        self.assertEqual(button.get_attribute("aria-pressed"), "false")
        button.click()
        self.wait_for(lambda: self.driver.execute_script("return document.fullscreenElement !== null"),
                      "the page did not go full screen")
        self.wait_for(lambda: button.get_attribute("aria-pressed") == "true", "the button does not say so")
        button.click()
        self.wait_for(lambda: self.driver.execute_script("return document.fullscreenElement === null"),
                      "the page did not leave full screen")

    # Languages and the address.
    def test_each_language_from_the_address_and_the_browser(self):
        caption = "Výpis čísel menších ako n, ktoré sú deliteľné všetkými svojimi ciframi"
        for query, language in (("?language=sk", "sk"), ("?language=cs", "cs"), ("?language=en", "en"),
                                ("", "cs")):
            with self.subTest(query=query):
                self.open(query + ("&" if query else "?") + "speed=0&number=15&run")
                self.assertEqual(self.driver.execute_script("return document.documentElement.lang"), language)
                self.assertEqual(self.text("h1.caption"), catalogue_text(language, "StoredLayout", caption))
                self.assertEqual(self.text("label.number-label"), catalogue_text(language, "TForm1", "Zadaj číslo n:"))
                self.assertEqual(self.text("label.speed-label"),
                                 catalogue_text(language, "TForm1", "Rýchlosť v milisekundách (%1 - %2)")
                                 .replace("%1", "0").replace("%2", "3000"))
                self.wait_for_run_end()
                self.assertEqual(self.results(), desktop_results(15))
                # The stop message too.
                self.driver.execute_script(
                    "const s = document.querySelector('input.slider'); s.value = '60';"
                    "s.dispatchEvent(new Event('input'))")
                self.set_number("50")
                self.element("button.run").click()
                self.wait_for(lambda: len(self.results()) >= 2, "the run never listed 2 numbers")
                self.element("button.stop").click()
                self.wait_for_run_end()
                self.assertEqual(self.text("p.status"),
                                 catalogue_text(language, "TForm1", "Program bol predčasne ukončený..."))

    def test_address_preset_sets_the_field_and_the_slider_and_runs(self):
        self.open("?number=30&speed=0&run&language=en")
        self.assertEqual(self.element("input.number").get_attribute("value"), "30")
        self.assertEqual(self.element("input.slider").get_attribute("value"), "0")
        self.assertEqual(self.text("output.speed-value"), "0")
        self.wait_for_run_end()
        self.assert_run_as_desktop(30)
        self.assertFalse(self.element("p.notice").is_displayed())

    def test_invalid_address_parts_are_ignored_with_a_notice_shown_as_text(self):
        self.open("?speed=abc&language=xx&number=12&run=yes&%3Cimg%20src%3Dx%3E=1&speed=5000&number")
        notice = self.element("p.notice")
        self.assertTrue(notice.is_displayed())
        self.assertEqual(self.text("p.notice").split("\n"), [
            "--speed: 'abc' is not a valid integer value.",
            catalogue_cli("cs", "CommandLine", "--language: '%1' is not sk, cs or en.").replace("%1", "xx"),
            catalogue_cli("cs", "QCommandLineParser", "Unexpected value after '%1'.").replace("%1", "--run"),
            catalogue_cli("cs", "QCommandLineParser", "Unknown option '%1'.").replace("%1", "<img src=x>"),
            catalogue_cli("cs", "CommandLine", "--speed: '%1' is out of range: the speed is %2 to %3 milliseconds.")
            .replace("%1", "5000").replace("%2", "0").replace("%3", "3000"),
            catalogue_cli("cs", "QCommandLineParser", "Missing value after '%1'.").replace("%1", "--number"),
        ])
        self.assertEqual(self.driver.execute_script("return document.querySelectorAll('img').length"), 0)
        # What was valid holds: the number; the rest keeps its start-up value, and nothing runs.
        self.assertEqual(self.element("input.number").get_attribute("value"), "12")
        self.assertEqual(self.element("input.slider").get_attribute("value"), "1500")
        self.assertTrue(self.idle())
        self.assertFalse(self.element("ol.listing").is_displayed())

    def test_outside_text_is_quoted_as_the_desktop_quotes_it(self):
        # The page and the desktop quote by the core's one rule and one table of characters.
        for text in ("1" * 50 + "\u05d0" + "\U0001F600" * 30 + "\x01",
                     "\u200f\u05e9",
                     "a\u2069b\u2066c\u202e\u00a0d\u3000",
                     "\u0661\u0662" + "7" * 100 + "\u05d0",
                     "9" * 100_000,
                     # Where a browser's own Unicode database would say otherwise: a Hebrew mark
                     # (no direction of its own), a script added lately, a character new since.
                     "7\u05a0", "7\U00010d00", "7\U0001FAE8"):
            with self.subTest(text=text[:60]):
                refused = subprocess.run([PROGRAM, "--speed", text], stderr=subprocess.PIPE, text=True,
                                         env={**os.environ, "LANG": "C.UTF-8"})
                self.assertEqual(refused.returncode, 2)
                desktop_message = refused.stderr.strip().removeprefix("cifry: ")
                self.open("?language=en&speed=" + urllib.parse.quote(text))
                self.assertEqual(self.text("p.notice"), desktop_message)

    # The layout.
    def test_phone_and_projector_show_everything_without_sideways_scrolling(self):
        for width, height in ((360, 640), (1920, 1080)):
            with self.subTest(size=f"{width}x{height}"):
                self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                    "width": width, "height": height, "deviceScaleFactor": 1, "mobile": width < 600})
                try:
                    self.open("?number=24&speed=0&run&language=sk")
                    self.wait_for_run_end()
                    scroll_width, inner_width = self.driver.execute_script(
                        "return [document.scrollingElement.scrollWidth, window.innerWidth]")
                    self.assertEqual(inner_width, width)
                    self.assertLessEqual(scroll_width, inner_width)
                    for selector in ("section.controls", "ol.listing", "table.grid", "ul.results", "p.status"):
                        right = self.driver.execute_script(
                            "return document.querySelector(arguments[0]).getBoundingClientRect().right", selector)
                        self.assertLessEqual(right, width, selector)
                    self.driver.save_screenshot(os.path.join(SHOTS, f"page-{width}x{height}.png"))
                finally:
                    self.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})

    # Nothing leaves the page, and its policy holds.
    def test_no_network_request_and_the_policy_refuses_eval_and_injected_script(self):
        self.driver.get_log("performance")  # what came before
        self.open("?number=40&speed=0&run&language=en")
        self.wait_for_run_end()
        events = [entry["message"] for entry in self.driver.get_log("performance")]
        requests = [message for message in events if '"Network.requestWillBeSent"' in message]
        # The page itself is the one load, from the disk.
        self.assertEqual(len(requests), 1, requests)
        self.assertIn(PAGE_URL.split("?")[0].replace("file://", ""), requests[0])
        self.assertEqual([m for m in events if '"Network.webSocketCreated"' in m], [])

        # Code made from a string in the page's own tasks (WebDriver's own scripts are exempt from
        # the policy): refused, and reported as a violation of script-src for eval.
        self.driver.execute_script(
            "window.violations = [];"
            "document.addEventListener('securitypolicyviolation',"
            "  event => window.violations.push(event.blockedURI + ' ' + event.effectiveDirective));"
            "setTimeout('window.evaluated = true', 0);"
            "const s = document.createElement('script'); s.textContent = 'window.injected = true';"
            "document.body.appendChild(s);")
        self.wait_for(lambda: len(self.driver.execute_script("return window.violations")) >= 2,
                      "no violation of the policy was reported")
        self.assertEqual(sorted(self.driver.execute_script("return window.violations")),
                         ["eval script-src", "inline script-src-elem"])
        self.assertIsNone(self.driver.execute_script("return window.evaluated"))
        self.assertIsNone(self.driver.execute_script("return window.injected"))
        policy = self.driver.execute_script(
            "return document.querySelector('meta[http-equiv=\"Content-Security-Policy\"]').content")
        self.assertIn("default-src 'none'", policy)
        self.assertNotIn("unsafe-eval'", policy.replace("'wasm-unsafe-eval'", ""))
        self.assertNotIn("unsafe-inline", policy)

    # The help panel (F1): the page's commands from the core's table, each a button.
    PAGE_COMMANDS = (("RunOrPlay", "F9", "spustí program (RUN); keď stojí, pokračuje (PLAY)"),
                     ("Step", "F8", "krok: spustí program a zastaví ho po prvom kroku; počas behu ho zastaví po "
                                    "tomto kroku; keď stojí, vykoná ďalší krok"),
                     ("StepBack", "Shift+F8", "krok späť: ukáže predchádzajúci krok; F8 ide znova dopredu"),
                     ("Stop", "Ctrl+F2", "ukončí program (STOP)"),
                     ("Breakpoint", "F5", "zapne alebo vypne bod prerušenia na práve vykonávanom riadku"),
                     ("Reread", "F4", "čítačke obrazovky znova povie stav: krok, riadok s jeho kódom, premenné a "
                                      "vetu o kroku"),
                     ("TeachingView", "F6", "výučbové zobrazenie: hodnoty premenných, veta o každom kroku, riadok "
                                            "tabuľky v zábere, program už pred spustením, šípka pri práve "
                                            "vykonávanom riadku; zapne ho alebo vypne a zapamätá si to"),
                     ("Questions", "F7", "otázky: pred vybranými krokmi sa program spýta, čo krok urobí (keď "
                                         "program nebeží alebo stojí)"),
                     ("HarderQuestions", "Shift+F7", "ťažšie otázky: bez hodnôt (žiak ich prečíta z premenných a "
                                                     "tabuľky), aj na ďalšie pridané číslo a celý riadok tabuľky (keď "
                                                     "program nebeží alebo stojí)"),
                     ("Exercise", "F2", "cvičenie: žiak vypĺňa tabuľku a pri vetvení vyberá ďalší riadok; zapne "
                                        "aj vypne aj otázky (keď program nebeží alebo stojí)"),
                     ("SkipQuestion", "Esc", "preskočí otázku (počíta sa ako vynechaná); na celej obrazovke bez "
                                             "otázky vráti okno"),
                     ("AnswerLog", "F3", "ukáže záznam odpovedí na otázky; záznam ukáže svoj krok, výsledok sa "
                                         "uloží ako CSV"))

    SCREEN_READER_NOTE = ("Čítačka obrazovky: vo výučbovom zobrazení sa veta o kroku oznámi pri každom zastavení "
                          "(F8, Shift+F8, bod prerušenia, PAUSE, koniec behu), a pri rýchlosti aspoň 1000 pri každom "
                          "kroku; otázka, nápoveda a vyhodnotenie sa oznámia, keď sa objavia. %1 povie stav znova.")

    def help_rows(self):
        return self.driver.execute_script(
            "return [...document.querySelectorAll('#help-panel button.help-command')]"
            ".map(b => [b.dataset.command, b.querySelector('kbd').textContent, b.querySelector('span').textContent])")

    def help_open(self):
        return self.element("#help-panel").is_displayed()

    def focused(self):
        return self.driver.execute_script(
            "const f = document.activeElement; return f.dataset.command || f.className")

    def test_help_panel_lists_the_pages_commands_with_their_keys_in_each_language(self):
        for language in ("sk", "cs", "en"):
            with self.subTest(language=language):
                self.open(f"?language={language}")
                button = self.element("button.help-button")
                self.assertEqual(button.get_attribute("aria-expanded"), "false")
                self.assertEqual(button.get_attribute("aria-label"),
                                 catalogue_text(language, "CommandTable", "Zoznam kláves") + " (F1)")
                self.assertFalse(self.help_open())
                button.click()
                self.wait_for(self.help_open, "the ? button did not open the panel")
                self.assertEqual(button.get_attribute("aria-expanded"), "true")
                self.assertEqual(self.text("#help-title"), catalogue_text(language, "CommandTable", "Klávesy"))
                self.assertEqual(self.help_rows(), [[name, key, catalogue_text(language, "CommandTable", label)]
                                                    for name, key, label in self.PAGE_COMMANDS])
                # Below the keys, what a screen reader hears on its own, in the F1 box's words.
                note = catalogue_text(language, "CommandTable", self.SCREEN_READER_NOTE).replace("%1", "F4")
                self.assertEqual(self.text("#help-panel p.help-note"), note)
                button.click()
                self.wait_for(lambda: not self.help_open(), "the ? button did not close the panel")

    def test_help_panel_opens_with_f1_closes_with_escape_and_gives_the_focus_back(self):
        self.open("?language=sk")
        for opened_from in ("input.number", "input.slider", "button.help-button"):
            with self.subTest(focus=opened_from):
                self.driver.execute_script("document.querySelector(arguments[0]).focus()", opened_from)
                self.press(Keys.F1)
                self.wait_for(self.help_open, "F1 did not open the panel")
                self.assertEqual(self.focused(), "RunOrPlay")
                # The commands are reached by Tab, each with a visible focus ring.
                for name, _, _ in self.PAGE_COMMANDS[1:]:
                    self.press(Keys.TAB)
                    self.assertEqual(self.focused(), name)
                    self.assertNotEqual(self.driver.execute_script(
                        "return getComputedStyle(document.activeElement).outlineStyle"), "none")
                self.press(Keys.ESCAPE)
                self.wait_for(lambda: not self.help_open(), "Escape did not close the panel")
                self.assertTrue(self.driver.execute_script(
                    "return document.activeElement === document.querySelector(arguments[0])", opened_from))
        # F1 does not open it behind the conversion error's box.
        self.set_number("abc")
        self.element("button.run").click()
        self.wait_for(self.element("dialog.error-box").is_displayed, "no error box")
        self.press(Keys.F1)
        self.assertFalse(self.help_open())

    def test_help_panels_buttons_act_as_their_keys(self):
        self.open("?language=sk&speed=0&number=24")
        for name, then in (("Step", lambda: self.text("p.status") == "Krok 1 z 282"),
                           ("RunOrPlay", self.idle)):
            self.element("button.help-button").click()
            self.element(f'button.help-command[data-command="{name}"]').click()
            self.assertFalse(self.help_open())
            self.wait_for(then, f"the panel's {name} did not act")
        self.assert_run_as_desktop(24)
        self.driver.execute_script(
            "const s = document.querySelector('input.slider'); s.value = '60'; s.dispatchEvent(new Event('input'))")
        self.set_number("100")
        self.element("button.help-button").click()
        self.element('button.help-command[data-command="RunOrPlay"]').click()
        self.wait_for(lambda: len(self.results()) >= 2, "the run never listed 2 numbers")
        self.element("button.help-button").click()
        self.element('button.help-command[data-command="Stop"]').click()
        self.wait_for_run_end()
        self.assertEqual(self.text("p.status"), STOPPED)

    def test_help_buttons_are_large_enough_for_a_finger_on_a_touch_screen(self):
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": 360, "height": 640, "deviceScaleFactor": 1, "mobile": True})
        self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
        try:
            self.open("?language=sk")
            self.assertTrue(self.driver.execute_script("return matchMedia('(pointer: coarse)').matches"))
            self.element("button.help-button").click()
            self.wait_for(self.help_open, "the ? button did not open the panel")
            sizes = self.driver.execute_script(
                "return [...document.querySelectorAll('button.help-button, button.help-command')]"
                ".map(b => { const r = b.getBoundingClientRect(); return [r.width, r.height, r.right]; })")
            self.assertEqual(len(sizes), 1 + len(self.PAGE_COMMANDS))
            for width, height, right in sizes:
                self.assertGreaterEqual(width, 44)
                self.assertGreaterEqual(height, 44)
                self.assertLessEqual(right, 360)
            self.driver.save_screenshot(os.path.join(SHOTS, "page-help-360x640.png"))
        finally:
            self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})
            self.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})

    # A person pressing and clicking at random.
    def random_events(self, chance, targets, count):
        """count keys and clicks, sent as one sequence of the browser's own input events."""
        actions = ActionChains(self.driver, duration=0)
        for _ in range(count):
            if chance.random() < 0.6 or not targets:
                modifier, key = chance.choice(FUZZ_KEYS)
                if modifier is not None:
                    actions.key_down(modifier)
                actions.send_keys(key)
                if modifier is not None:
                    actions.key_up(modifier)
            else:
                left, top, width, height = chance.choice(targets)
                actions.w3c_actions.pointer_action.move_to_location(
                    int(left + chance.random() * width), int(top + chance.random() * height))
                actions.w3c_actions.key_action.pause()
                actions.click()
        actions.perform()

    def set_speed(self, speed):
        self.driver.execute_script(
            "const s = document.querySelector('input.slider'); s.value = arguments[0];"
            "s.dispatchEvent(new Event('input'))", str(speed))

    def page_errors(self):
        return [entry["message"] for entry in self.driver.get_log("browser") if entry["level"] == "SEVERE"]

    def bring_to_rest(self):
        """Closes the boxes and the log of answers, clears the breakpoints, ends the run and turns the
        questions off, as a person would."""
        for _ in range(200):
            if self.element("dialog.error-box").is_displayed() or self.help_open():
                self.press(Keys.ESCAPE)
            elif self.element("section.answer-log").is_displayed():
                self.press(Keys.F3)  # F3 may have opened the log, which covers part of the page
            elif self.breakpoint_lines():
                self.element(f"ol.listing li:nth-child({self.breakpoint_lines()[0]})").click()
            elif not self.idle():
                self.set_speed(0)
                if self.element("button.pause").text == "PLAY":
                    self.press(Keys.F9)
                else:
                    self.press(Keys.CONTROL, Keys.F2)
            elif self.element("input.questions").is_selected():
                self.element("input.questions").click()  # F7 may have turned them on
            else:
                return
            time.sleep(0.05)
        self.fail(f"the page did not come to rest: status '{self.text('p.status')}', "
                  f"{self.element('button.pause').text}, breakpoints {self.breakpoint_lines()}")

    def test_random_keys_and_clicks_leave_a_working_page(self):
        chance = random.Random(20261216)
        self.addCleanup(lambda: self.driver.execute_script("localStorage.clear()"))
        self.open("?language=sk&speed=0&number=24")
        self.page_errors()  # what came before
        # The runs the events fell into: how many began, and the steps they showed.
        self.driver.execute_script(
            "window.fuzzed = {runs: 0, steps: 0};"
            "new MutationObserver(records => window.fuzzed.runs += records.filter(r => r.oldValue === null).length)"
            "  .observe(document.querySelector('button.run'),"
            "           {attributes: true, attributeFilter: ['disabled'], attributeOldValue: true});"
            "new MutationObserver(records => window.fuzzed.steps +="
            "  records.filter(r => r.oldValue === null && r.target.hasAttribute('aria-current')).length)"
            "  .observe(document.querySelector('ol.listing'),"
            "           {subtree: true, attributeFilter: ['aria-current'], attributeOldValue: true})")
        began = time.perf_counter()
        # 5000 events in sequences of 25, each aimed at what shows then; every 250 a run begins, of
        # another length at another speed.
        for sequence in range(200):
            if sequence % 10 == 0:
                self.press(Keys.ESCAPE)  # the error box or the help panel, if one is open
                self.driver.execute_script("document.querySelector('input.number').value = arguments[0]",
                                           str(chance.randint(5, 400)))
                self.set_speed(chance.choice((0, 0, 2, 20, 100, 400)))
                self.press(Keys.F9)
            self.random_events(chance, self.driver.execute_script(FUZZ_TARGETS), 25)
        self.assertEqual(self.page_errors(), [])
        fuzzed = self.driver.execute_script("return window.fuzzed")
        print(f"fuzz: {time.perf_counter() - began:.1f} s, {fuzzed}", file=sys.stderr)
        self.assertGreaterEqual(fuzzed["runs"], 10)
        # Lines that became the red line: the events hold, pause, stop and question the runs
        # often, so some hundred or two (the page once set the attribute again at every render, which
        # this counted too).
        self.assertGreater(fuzzed["steps"], 50)

        # The page still works: a run of 24 at full speed ends with the desktop's list and grid.
        self.bring_to_rest()
        self.set_number("24")
        self.set_speed(0)
        self.element("button.run").click()
        self.wait_for_run_end()
        self.assert_run_as_desktop_grid(24)
        self.assertEqual(self.red_lines(), [10])

        # A reload in the middle of a run leaves a working page.
        self.set_number("2000")
        self.set_speed(20)
        self.element("button.run").click()
        self.wait_for(lambda: self.grid_rows() >= 10, "the run never reached 10 rows")
        self.driver.refresh()
        self.wait_for(lambda: self.driver.execute_script("return document.body.dataset.ready === 'true'"),
                      "the page never became ready after the reload")
        self.assertTrue(self.idle())
        self.assertEqual(self.grid_rows(), 0)
        self.set_number("24")
        self.set_speed(0)
        self.element("button.run").click()
        self.wait_for_run_end()
        self.assert_run_as_desktop_grid(24)
        self.assertEqual(self.page_errors(), [])

    # Accessibility, as axe-core finds it.
    def axe_violations(self):
        """axe-core's violations on the page as it is now: "rule: target" a node."""
        with open(AXE, encoding="utf-8") as script:
            # Through the DevTools protocol, which the page's policy does not govern, into the page's scope.
            self.driver.execute_cdp_cmd("Runtime.evaluate", {"expression": script.read()})
        self.driver.set_script_timeout(LONG)
        return self.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "axe.run(document).then(result => done(result.violations.flatMap(v =>"
            "  v.nodes.map(node => v.id + ': ' + node.target.join(' ') + ' ' + node.failureSummary))),"
            "  error => done(['axe failed: ' + error]));")

    def test_axe_finds_no_violation_in_any_state_on_a_phone_and_a_projector(self):
        def idle():
            self.open("?language=sk")

        def paused():
            self.open("?language=sk&speed=0&number=24")
            self.press(Keys.F8)
            for _ in range(40):
                self.press(Keys.F8)
            self.wait_for(lambda: self.text("p.status") == "Krok 41 z 282", "F8 did not hold the run at step 41")

        def conversion_error():
            self.open("?language=sk")
            self.set_number("abc")
            self.element("button.run").click()
            self.wait_for(self.element("dialog.error-box").is_displayed, "no error box")

        def after_run_and_help_open():
            self.open("?language=sk&speed=0&number=30&run")
            self.wait_for_run_end()
            self.press(Keys.F1)
            self.wait_for(lambda: self.element("#help-panel").is_displayed(), "F1 did not open the panel")

        def verdict_open():
            self.open("?language=sk&speed=0&number=24&questions&teaching-view&run")
            self.wait_for(lambda: self.element("button.question-yes").is_displayed(), "no yes/no question")
            self.press("A")
            self.wait_for(lambda: self.element("button.question-go-on").is_displayed(), "no verdict")

        def question_answered_and_next_open():
            verdict_open()
            self.press(Keys.ENTER)
            self.wait_for(lambda: self.element("input.question-field").is_displayed(), "no number question")

        for width, height in ((360, 640), (1920, 1080)):
            for state in (idle, paused, conversion_error, after_run_and_help_open, verdict_open,
                          question_answered_and_next_open):
                with self.subTest(size=f"{width}x{height}", state=state.__name__):
                    self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                        "width": width, "height": height, "deviceScaleFactor": 1, "mobile": width < 600})
                    try:
                        state()
                        self.assertEqual(self.axe_violations(), [])
                    finally:
                        self.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})


# Keys a person may press at random: (the modifier held, the key). Left out: what leaves the page
# (a reload with Ctrl or Shift and F5, Alt with an arrow), which the fuzz test does once on purpose.
FUZZ_KEYS = (
    [(None, getattr(Keys, f"F{k}")) for k in range(1, 10)]
    + [(Keys.SHIFT, Keys.F8), (Keys.CONTROL, Keys.F2), (Keys.CONTROL, Keys.F2)]
    + [(None, key) for key in (Keys.ESCAPE, Keys.ENTER, Keys.TAB, Keys.SPACE, Keys.BACKSPACE, Keys.HOME,
                               Keys.END, Keys.PAGE_DOWN, Keys.PAGE_UP, Keys.ARROW_LEFT, Keys.ARROW_UP,
                               Keys.ARROW_RIGHT, Keys.ARROW_DOWN)]
    + [(None, character) for character in "0123456789aefnsxyz"]
)
# Each listing line's number: its text where it shows (else null), its edges, where the dot and
# the arrow before it end and where the code after it begins, its font size, whether it is hidden
# from the accessibility tree and whether the line's name says the number.
LINE_NUMBERS = """
return [...document.querySelectorAll('ol.listing li')].map((line, k) => {
    const number = line.querySelector('.line-number');
    const box = number.getBoundingClientRect();
    const style = getComputedStyle(line);
    const marks = line.getBoundingClientRect().left + parseFloat(style.paddingLeft)
        + parseFloat(getComputedStyle(line, '::before').width);
    const code = document.createRange();
    const text = number.nextSibling;
    const start = text.textContent.search(/\\S/);
    code.setStart(text, start);
    code.setEnd(text, start + 1);
    return {
        text: number.getClientRects().length > 0 ? number.textContent : null,
        left: box.left, right: box.right, marks: marks - 0.5, code: code.getBoundingClientRect().left + 0.5,
        fontSize: parseFloat(getComputedStyle(number).fontSize),
        hidden: number.getAttribute('aria-hidden') === 'true',
        named: line.getAttribute('aria-label').startsWith(`Riadok ${k + 1}:`),
    };
});
"""

# What a click may hit: every button shown (the help panel's and the error box's too), the listing's
# lines, the slider, the number field, the grid, the teaching switch.
# The Slovak keyboard's number row without Shift, the keys of 0 to 9.
SLOVAK_DIGIT_ROW = "é+ľščťžýáí"

# What a click may land on, within the window as it is. The full-screen button is left out: it
# changes the window's size under the events aimed at the old one (its own test clicks it).
FUZZ_TARGETS = """
return [...document.querySelectorAll('button:not(.full-screen-button), ol.listing li, input, section.grid-panel')]
    .map(element => element.getBoundingClientRect())
    .filter(box => box.width > 0 && box.height > 0 && box.bottom > 0 && box.top < innerHeight
                   && box.right > 0 && box.left < innerWidth)
    .map(box => {
        const top = Math.max(box.top, 0), left = Math.max(box.left, 0);
        return [left, top, Math.min(box.right, innerWidth) - left, Math.min(box.bottom, innerHeight) - top];
    });
"""


def catalogue_cli(language, context, source):
    """A command-line text (written in English) in a language, from its catalogue."""
    if language == "en":
        return source
    root = ElementTree.parse(os.path.join(TRANSLATIONS, f"cifry_cli_{language}.ts")).getroot()
    for ctx in root.iter("context"):
        if ctx.findtext("name") != context:
            continue
        for message in ctx.iter("message"):
            if message.findtext("source") == source:
                return message.findtext("translation")
    raise AssertionError(f"{context} '{source}' is not in cifry_cli_{language}.ts")


if __name__ == "__main__":
    unittest.main(verbosity=2)
