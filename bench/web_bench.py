#!/usr/bin/python3
"""The web page's benchmarks, in Debian's headless chromium through its WebDriver:

- the page's size, whole and gzip-compressed (goals: at most 400 KB and 150 KB);
- navigation to a ready page from file://, the median of 20 loads (goal: at most 150 ms);
- a run of 100 000 at speed 0 against the window's run of the same n offscreen (bench_desktop_run,
  on a virtual clock, so only the run's own work counts; goal: the page at most 2 times the window);
- the memory that run's history adds, against a run of 1, each at its end and after a garbage
  collection: the core's heap in use and the JavaScript heap (goal: at most 1 MiB together); the
  grid's rows, held as numbers, beside it in bytes a row; and the same with an earlier step shown;
- the processor time of the page's main thread while a run waits at 750 ms steps, over 15 s
  (DevTools' TaskDuration; goal: at most 0.5 % of a core);
- PAUSE to the hold (the page's mark when its run begins to hold; goal: at most 110 ms) and PLAY to
  the next step on screen (its listing line changed, and the frame after; goal: at most 60 ms), taken
  inside the page, the worst of eight cycles at different moments of a step;
- the core's numbers found from 1 to 3 000 000 in the page, against `cifry --results 3000000`:
  throughput ratio (goal: at least 0.5), the text compared by length and checksum.

  web_bench.py BUILD_DIR PAGE
"""
import gzip
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.support.ui import WebDriverWait

BUILD, PAGE = sys.argv[1:3]
PAGE_URL = "file://" + os.path.abspath(PAGE)
LOADS = 20
RUN_N = int(os.environ.get("CIFRY_BENCH_RUN", "100000"))  # a smaller run to try the script
RESULTS_N = 3_000_000
# The moment the page says it is ready, taken inside the page before its own script runs.
READY_PROBE = """
new MutationObserver((_, observer) => {
    if (document.body && document.body.dataset.ready === 'true' && window.cifryReadyAt === undefined) {
        window.cifryReadyAt = performance.now();
        observer.disconnect();
    }
}).observe(document, {subtree: true, attributes: true, attributeFilter: ['data-ready']});
"""
# The end of a run: RUN enabled again, taken inside the page as it happens.
RUN_PROBE = """
const run = document.querySelector('button.run');
window.cifryRunEnd = undefined;
new MutationObserver((_, observer) => {
    if (!run.disabled) { window.cifryRunEnd = performance.now(); observer.disconnect(); }
}).observe(run, {attributes: true, attributeFilter: ['disabled']});
window.cifryRunStart = performance.now();
run.click();
"""


def verdict(met):
    return "met" if met else "NOT MET"


def page_size():
    with open(PAGE, "rb") as page:
        data = page.read()
    whole, packed = len(data) / 1000, len(gzip.compress(data, 9)) / 1000
    print(f"the page {PAGE}")
    print(f"  size             {whole:8.1f} KB   (goal <= 400)  {verdict(whole <= 400)}")
    print(f"  gzip-compressed  {packed:8.1f} KB   (goal <= 150)  {verdict(packed <= 150)}")


def browser(profile):
    options = webdriver.ChromeOptions()
    options.binary_location = shutil.which("chromium")
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-background-networking",
                     "--disable-component-update", "--disable-sync", "--no-first-run", "--disable-default-apps",
                     "--window-size=1280,900", f"--user-data-dir={profile}"):
        options.add_argument(argument)
    return webdriver.Chrome(service=Service(shutil.which("chromedriver")), options=options)


def wait(driver, script, timeout=600):
    return WebDriverWait(driver, timeout, poll_frequency=0.02).until(lambda _: driver.execute_script(script))


def navigation(driver):
    driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": READY_PROBE})
    times = []
    for _ in range(LOADS):
        driver.get(PAGE_URL + "?language=sk")
        times.append(wait(driver, "return window.cifryReadyAt"))
    median = statistics.median(times)
    print(f"navigation to a ready page from file://, median of {LOADS} loads")
    print(f"  median {median:6.1f} ms, fastest {min(times):6.1f}, slowest {max(times):6.1f}   "
          f"(goal <= 150)  {verdict(median <= 150)}")


def desktop_run():
    output = subprocess.run([os.path.join(BUILD, "bench", "bench_desktop_run"), str(RUN_N)], check=True,
                            stdout=subprocess.PIPE, text=True, env={**os.environ, "QT_QPA_PLATFORM": "offscreen"}
                            ).stdout
    match = re.search(r": ([0-9.]+) s, (\d+) numbers found", output)
    return float(match.group(1)), int(match.group(2))


def memory(driver):
    """The page's memory now, after a garbage collection: the core's heap in use and its WebAssembly
    memory, the JavaScript heap, and the bytes of the grid's rows."""
    driver.execute_cdp_cmd("HeapProfiler.collectGarbage", {})
    driver.execute_script("delete document.body.dataset.memory; window.dispatchEvent(new CustomEvent('cifry-memory'))")
    wasm, heap = (int(float(value)) for value in wait(driver, "return document.body.dataset.memory").split())
    js = driver.execute_cdp_cmd("Runtime.getHeapUsage", {})["usedSize"]
    grid = driver.execute_script("return document.querySelector('table.grid').heldBytes()")
    return {"wasm": wasm, "heap": heap, "js": js, "grid": grid}


def page_run(driver, n):
    driver.execute_script("const field = document.querySelector('input.number'); field.value = arguments[0];", str(n))
    driver.execute_script(RUN_PROBE)
    wait(driver, "return window.cifryRunEnd !== undefined", timeout=3600)
    seconds = driver.execute_script("return (window.cifryRunEnd - window.cifryRunStart) / 1000")
    found = driver.execute_script("return document.querySelectorAll('ul.results li').length")
    return seconds, found


def kib(bytes_):
    return f"{bytes_ / 1024:9.1f} KiB"


def runs(driver):
    driver.execute_cdp_cmd("HeapProfiler.enable", {})
    driver.get(PAGE_URL + "?language=sk&speed=0")
    wait(driver, "return document.body.dataset.ready === 'true'")
    page_run(driver, 1)
    small = memory(driver)
    page_seconds, page_found = page_run(driver, RUN_N)
    large = memory(driver)
    rows = driver.execute_script("return Number(document.querySelector('table.grid').getAttribute('aria-rowcount')) - 1")
    # An earlier step shown: the core replays the number of the step.
    driver.execute_script("window.dispatchEvent(new KeyboardEvent('keydown', {key: 'F8', shiftKey: true}))")
    wait(driver, "return document.querySelector('p.status').textContent.endsWith('(späť)')")
    earlier = memory(driver)
    desktop_seconds, desktop_found = desktop_run()
    ratio = page_seconds / desktop_seconds
    same = page_found == desktop_found
    print(f"a run of {RUN_N} at speed 0: the page in headless chromium against the window offscreen")
    print(f"  window {desktop_seconds:8.2f} s, page {page_seconds:8.2f} s, {page_found} numbers found"
          f"{'' if same else f' (the window: {desktop_found})'}")
    print(f"  ratio  {ratio:8.3f}   (goal <= 2)  {verdict(ratio <= 2 and same)}")
    print()
    print(f"the memory a run of {RUN_N} adds over a run of 1, at their ends, after a garbage collection")
    for name, after in (("at the run's end", large), ("an earlier step shown", earlier)):
        core, js = after["heap"] - small["heap"], after["js"] - small["js"]
        print(f"  {name}: the core's heap {kib(core)}, the JavaScript heap {kib(js)}, together {kib(core + js)}"
              f"   (goal <= 1024 KiB)  {verdict(core + js <= 1024 * 1024)}")
    print(f"  the core's WebAssembly memory {kib(small['wasm'])} after the run of 1, {kib(large['wasm'])} after"
          f" the run of {RUN_N}")
    print(f"  the grid's {rows} rows, held as numbers: {kib(large['grid'])}, {large['grid'] / rows:5.1f} bytes a row"
          f"   (the window's goal: <= 64)  {verdict(large['grid'] / rows <= 64)}")


def quiet(driver):
    """The main thread's processor time while a run waits between 750 ms steps."""
    seconds = 15
    driver.execute_cdp_cmd("Performance.enable", {})
    driver.get(PAGE_URL + "?language=sk&speed=1500&number=1000&run")
    wait(driver, "return document.querySelector('button.stop') && !document.querySelector('button.stop').disabled")
    time.sleep(2)

    def task_seconds():
        metrics = driver.execute_cdp_cmd("Performance.getMetrics", {})["metrics"]
        return next(metric["value"] for metric in metrics if metric["name"] == "TaskDuration")

    before, start = task_seconds(), time.perf_counter()
    time.sleep(seconds)
    used, elapsed = task_seconds() - before, time.perf_counter() - start
    share = used / elapsed * 100
    print(f"the page's main thread while a run waits at 750 ms steps, over {elapsed:4.1f} s (DevTools' TaskDuration)")
    print(f"  {used * 1000:7.1f} ms of tasks, {share:6.3f} % of a core   (goal <= 0.5 %)  {verdict(share <= 0.5)}")
    driver.execute_cdp_cmd("Performance.disable", {})


# One PAUSE/PLAY cycle inside the page, `offset` ms after a step showed: PAUSE to the hold (the core's
# mark), then after 300 ms PLAY to the next step on screen (a listing line changed, and the frame after).
LATENCY_CYCLE = """
const [offset, done] = arguments;
const listing = document.querySelector('ol.listing');
const pause = document.querySelector('button.pause');
const nextStep = () => new Promise(resolve => {
    const observer = new MutationObserver(() => { observer.disconnect(); resolve(performance.now()); });
    observer.observe(listing, {subtree: true, attributes: true, attributeFilter: ['aria-current']});
});
const frame = () => new Promise(resolve => requestAnimationFrame(() => resolve(performance.now())));
const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));
(async () => {
    await nextStep();
    await sleep(offset);
    performance.clearMarks('cifry-hold');
    const paused = performance.now();
    pause.click();
    while (performance.getEntriesByName('cifry-hold').length === 0) await sleep(5);
    const held = performance.getEntriesByName('cifry-hold')[0].startTime;
    await sleep(300);
    const stepped = nextStep();
    const played = performance.now();
    pause.click();
    await stepped;
    const shown = await frame();
    done([held - paused, shown - played]);
})();
"""


def latencies(driver):
    driver.get(PAGE_URL + "?language=sk&speed=200&number=100000&run")  # 100 ms steps
    wait(driver, "return document.querySelector('button.stop') && !document.querySelector('button.stop').disabled")
    driver.set_script_timeout(30)
    holds, plays = [], []
    for cycle in range(8):
        hold, play = driver.execute_async_script(LATENCY_CYCLE, cycle * 12)
        holds.append(hold)
        plays.append(play)
    print("PAUSE and PLAY at 100 ms steps, taken inside the page, the worst of eight cycles at different moments")
    print(f"  PAUSE to the hold        {max(holds):6.1f} ms (median {statistics.median(holds):6.1f})   "
          f"(goal <= 110)  {verdict(max(holds) <= 110)}")
    print(f"  PLAY to the next step on screen {max(plays):6.1f} ms (median {statistics.median(plays):6.1f})   "
          f"(goal <= 60)  {verdict(max(plays) <= 60)}")


def results(driver):
    driver.get(PAGE_URL + "?language=sk")
    wait(driver, "return document.body.dataset.ready === 'true'")
    page_times, page_answer = [], None
    native_times, native_text = [], b""
    program = os.path.join(BUILD, "src", "app", "cifry")
    for _ in range(5):
        driver.execute_script("delete document.body.dataset.results;"
                              f"window.dispatchEvent(new CustomEvent('cifry-results', {{detail: {RESULTS_N}}}))")
        bytes_, checksum, ms = wait(driver, "return document.body.dataset.results").split()
        page_answer = (int(float(bytes_)), int(float(checksum)))
        page_times.append(float(ms) / 1000)
        start = time.perf_counter()
        native_text = subprocess.run([program, "--results", str(RESULTS_N)], check=True, stdout=subprocess.PIPE,
                                     env={**os.environ, "LANG": "C.UTF-8"}).stdout
        native_times.append(time.perf_counter() - start)
    checksum = 0
    for byte in native_text:
        checksum = (checksum * 31 + byte) & 0xFFFFFFFF
    same = page_answer == (len(native_text), checksum)
    page, native = statistics.median(page_times), statistics.median(native_times)
    ratio = native / page
    print(f"the numbers found from 1 to {RESULTS_N}: the core in the page against `cifry --results`, "
          f"median of 5 alternating")
    print(f"  native {native:7.3f} s (the whole process), page {page:7.3f} s, {len(native_text)} bytes"
          f"{', the same text' if same else ', NOT the same text'}")
    print(f"  throughput ratio {ratio:6.3f}   (goal >= 0.5)  {verdict(ratio >= 0.5 and same)}")


def main():
    page_size()
    print()
    profile = tempfile.mkdtemp(prefix="cifry-bench-")
    driver = browser(profile)
    try:
        navigation(driver)
        print()
        results(driver)
        print()
        runs(driver)
        print()
        quiet(driver)
        print()
        latencies(driver)
    finally:
        driver.quit()
        shutil.rmtree(profile, ignore_errors=True)


if __name__ == "__main__":
    main()
