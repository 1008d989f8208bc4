#!/usr/bin/python3
"""The real cifry binary from the command line, with no display at all: help, version, the text
modes against a computation of their own here, the refusals of bad options, the start of the
window without a display, and an output that cannot be written.

  cli_test.py PATH_TO_CIFRY
"""
import csv
import io
import os
import resource
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "realwindow"))
from testing import Failure, check  # noqa: E402

NO_DISPLAY_MESSAGE = ("cifry: no display could be opened (neither DISPLAY nor WAYLAND_DISPLAY is usable); "
                      "--trace and --results work without one\n")




LOCALE_VARIABLES = ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG")


def environment(**extra):
    """No display of any kind, a configuration folder of our own, and a C locale unless a test
    sets the language: the command line then speaks English, whoever runs the tests."""
    env = {key: value for key, value in os.environ.items()
           if key not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE") + LOCALE_VARIABLES}
    env["XDG_CONFIG_HOME"] = CONFIG
    env["LANG"] = "C.UTF-8"
    env.update(extra)
    return env


def cifry(*arguments, stdout=subprocess.PIPE, preexec_fn=None, **extra):
    return subprocess.run([PROGRAM, *arguments], stdout=stdout, stderr=subprocess.PIPE, env=environment(**extra),
                          timeout=120, preexec_fn=preexec_fn)


def grid_rows(n):
    """The trace grid of a run from 1 to n, worked out here digit by digit."""
    rows = []
    for i in range(1, n + 1):
        digits = [int(d) for d in reversed(str(i))]  # the listing takes the last digit first
        divisors = 0
        for count, digit in enumerate(digits, start=1):
            if digit != 0 and i % digit == 0:
                divisors += 1
            rows.append([str(i) if count == 1 else "", str(digit), str(count), str(divisors)])
    return rows


def qualifying(n):
    return [i for i in range(1, n + 1) if all(d != "0" and i % int(d) == 0 for d in str(i))]


def languages():
    print("languages: the desktop's or --language's for the texts, the same bytes for other programs")
    usage = {"sk": "Použitie: cifry [VOĽBA]...\n", "cs": "Použití: cifry [VOLBA]...\n", "en": "Usage: cifry [OPTION]...\n"}
    cases = [
        ({"LANG": "sk_SK.UTF-8"}, [], "sk"),
        ({"LANGUAGE": "cs", "LANG": "C.UTF-8"}, [], "cs"),
        ({"LC_MESSAGES": "en_US.UTF-8", "LANG": "cs_CZ.UTF-8"}, [], "en"),
        ({"LANG": "de_DE.UTF-8"}, [], "en"),
        ({"LANGUAGE": "cs"}, ["--language", "sk"], "sk"),
        ({"LANG": "sk_SK.UTF-8"}, ["--language=en"], "en"),
        ({"LANG": "C.UTF-8"}, ["--language", "cs"], "cs"),
    ]
    for variables, options, language in cases:
        done = cifry(*options, "--help", **variables)
        check("%s %s: the help in %s" % (variables, " ".join(options), language),
              done.returncode == 0 and done.stdout.decode().startswith(usage[language]))
    done = cifry("--language", "de", LANGUAGE="cs")
    check("--language de: one line, status 2", (done.returncode, done.stderr, done.stdout) ==
          (2, "cifry: --language: 'de' není sk, cs ani en.\n".encode(), b""))
    done = cifry("--bogus", LANG="sk_SK.UTF-8")
    check("an unknown option told in Slovak", (done.returncode, done.stderr) == (2, "cifry: Neznáma voľba 'bogus'.\n".encode()))
    done = cifry(LANGUAGE="cs")
    check("no display, told in Czech", done.returncode == 1 and done.stderr.decode().startswith(
        "cifry: nepodařilo se otevřít displej"))

    for mode, n in (("--trace", 300), ("--results", 2000)):
        reference = cifry(mode, str(n))
        check("%s %d in a C locale" % (mode, n), reference.returncode == 0 and len(reference.stdout) > 0)
        for variables, options, language in cases:
            done = cifry(*options, mode, str(n), **variables)
            check("%s %d, %s %s: the same bytes" % (mode, n, variables, " ".join(options)),
                  (done.returncode, done.stdout, done.stderr) == (0, reference.stdout, b""))


def main():
    print("help and version, with no display")
    for option in ("--help", "-h"):
        done = cifry(option)
        check(option + " exits 0 with the usage on standard output and nothing on standard error",
              done.returncode == 0 and done.stdout.startswith(b"Usage: cifry [OPTION]...\n") and done.stderr == b"")
    done = cifry("--version")
    check("--version prints 'cifry 1.0'", (done.returncode, done.stdout, done.stderr) == (0, b"cifry 1.0\n", b""))

    print("the text modes, with no display")
    for n in (1, 10, 24, 100, 1000):
        done = cifry("--trace", str(n))
        check("--trace %d exits 0 and writes nothing on standard error" % n, done.returncode == 0 and done.stderr == b"")
        check("--trace %d ends every record with CR LF" % n,
              done.stdout.count(b"\r\n") == done.stdout.count(b"\n") == len(grid_rows(n)) + 1)
        records = list(csv.reader(io.StringIO(done.stdout.decode("ascii"), newline="")))
        check("--trace %d: the header, then the grid as worked out here" % n,
              records == [["i", "cifra", "poccif", "pocdel"]] + grid_rows(n))
    for n in (1, 24, 1000):
        done = cifry("--results", str(n))
        check("--results %d: the qualifying numbers, one a line" % n,
              done.returncode == 0 and done.stdout.decode("ascii").split("\n") == [str(i) for i in qualifying(n)] + [""])
    done = cifry("--results", "0x18")
    check("N is read as the number field reads it: 0x18 is 24",
          done.stdout.decode("ascii").split() == [str(i) for i in qualifying(24)])
    done = cifry("--trace", "0")
    check("--trace 0 writes the header alone", done.stdout == b"i,cifra,poccif,pocdel\r\n")

    print("bad options: one line naming the option and the value, status 2, nothing else")
    refusals = [
        (["--speed", "5000"], "cifry: --speed: '5000' is out of range: the speed is 0 to 3000 milliseconds.\n"),
        (["--speed", "x"], "cifry: --speed: 'x' is not a valid integer value.\n"),
        (["--zoom", "90"], "cifry: --zoom: '90' is not one of 100, 125, 150, 175, 200, 250 or 300.\n"),
        (["--trace", "12a"], "cifry: --trace: '12a' is not a valid integer value.\n"),
        (["--results", "1e3"], "cifry: --results: '1e3' is not a valid integer value.\n"),
        (["--colour"], "cifry: Unknown option 'colour'.\n"),
        (["24"], "cifry: Unexpected argument '24'.\n"),
    ]
    for arguments, message in refusals:
        done = cifry(*arguments)
        check("%s: status 2, the message alone" % " ".join(arguments),
              (done.returncode, done.stdout, done.stderr.decode("utf-8")) == (2, b"", message))
    done = cifry("--speed", "5000", DISPLAY=":0")
    check("a bad option is refused before any display is tried", done.returncode == 2)

    print("values from outside in a refusal: control characters escaped, long values cut, one line")
    long_value = "7" * 120_000
    cut = "7" * 40 + "\u2026" + "7" * 39
    refusals = [
        (["--language", "en\nde"], "cifry: --language: 'en\\x0ade' is not sk, cs or en.\n"),
        (["--language", "\x1b[31mred"], "cifry: --language: '\\x1b[31mred' is not sk, cs or en.\n"),
        (["--language", long_value], "cifry: --language: '%s' is not sk, cs or en.\n" % cut),
        (["two\nlines"], "cifry: Unexpected argument 'two\\x0alines'.\n"),
        ([long_value], "cifry: Unexpected argument '%s'.\n" % cut),
        (["--col\rour"], "cifry: Unknown option 'col\\x0dour'.\n"),
        (["--" + long_value], "cifry: Unknown option '%s'.\n" % cut),
        (["--zoom", "0" * 120_000 + "90"], "cifry: --zoom: '%s' is not one of 100, 125, 150, 175, 200, 250 or 300.\n"
         % ("0" * 40 + "\u2026" + "0" * 37 + "90")),
        (["--speed", "1\n2"], "cifry: --speed: '1\\x0a2' is not a valid integer value.\n"),
        (["--trace", long_value + "x"], "cifry: --trace: '%s' is not a valid integer value.\n"
         % ("7" * 40 + "\u2026" + "7" * 38 + "x")),
    ]
    for arguments, message in refusals:
        done = cifry(*arguments)
        shown = " ".join(argument if len(argument) < 100 else argument[:20] + "... (%d)" % len(argument)
                         for argument in arguments)
        check("%r: status 2, the message alone on one line" % shown,
              (done.returncode, done.stdout, done.stderr.decode("utf-8")) == (2, b"", message))

    print("the window without a display")
    for arguments, extra in (([], {}), (["--number", "30", "--run"], {}), ([], {"DISPLAY": ":97"}),
                             ([], {"WAYLAND_DISPLAY": "wayland-97", "XDG_RUNTIME_DIR": tempfile.gettempdir()}),
                             ([], {"QT_QPA_PLATFORM": "xcb", "DISPLAY": ":97"})):
        done = cifry(*arguments, **extra)
        what = " ".join(arguments) or "no options"
        check("%s, %s: status 1, no abort, the message alone" % (what, extra or "nothing set"),
              (done.returncode, done.stdout, done.stderr.decode("utf-8")) == (1, b"", NO_DISPLAY_MESSAGE))
    check("no settings were written", os.listdir(CONFIG) == [])

    languages()

    print("an output that cannot be written")
    with open("/dev/full", "wb") as full:
        done = cifry("--trace", "1000", stdout=full)
    check("status 1 and the system's reason",
          (done.returncode, done.stderr) == (1, b"cifry: standard output: No space left on device\n"))
    with open("/dev/full", "wb") as full:
        done = cifry("--help", stdout=full)
    check("--help > /dev/full: status 1 and the system's reason",
          (done.returncode, done.stderr) == (1, b"cifry: standard output: No space left on device\n"))
    done = cifry("--version", stdout=None, preexec_fn=lambda: os.close(1))
    check("--version >&-: status 1 and the system's reason",
          (done.returncode, done.stderr) == (1, b"cifry: standard output: Bad file descriptor\n"))
    # The system's reason in the line's language, whichever language the C library would speak: it
    # follows LANGUAGE in a C.UTF-8 locale, not in the C locale.
    for variables, options, message in (
            ({"LANGUAGE": "sk"}, ["--language", "en"], "cifry: standard output: No space left on device\n"),
            ({"LANGUAGE": "cs"}, ["--language", "en"], "cifry: standard output: No space left on device\n"),
            ({"LC_ALL": "C", "LANGUAGE": "sk"}, [], "cifry: štandardný výstup: Na zariadení už nie je žiadne miesto\n"),
            ({"LANGUAGE": "sk"}, [], "cifry: štandardný výstup: Na zariadení už nie je žiadne miesto\n"),
            ({"LC_ALL": "C"}, ["--language", "cs"], "cifry: standardní výstup: Na zařízení není volné místo\n"),
            ({"LC_ALL": "C"}, [], "cifry: standard output: No space left on device\n")):
        with open("/dev/full", "wb") as full:
            done = cifry(*options, "--trace", "5", stdout=full, **variables)
        check("%s %s --trace 5 > /dev/full: one language in the line" % (variables, " ".join(options)),
              (done.returncode, done.stderr.decode("utf-8")) == (1, message))
    with tempfile.TemporaryDirectory() as folder:
        target = os.path.join(folder, "trace.csv")
        with open(target, "wb") as output:
            done = cifry("--trace", "1000", stdout=output,
                         preexec_fn=lambda: resource.setrlimit(resource.RLIMIT_FSIZE, (4096, resource.RLIM_INFINITY)))
        check("--trace 1000 under ulimit -f 4: status 1 and the system's reason, not the signal",
              (done.returncode, done.stderr) == (1, b"cifry: standard output: File too large\n"))
        check("the file holds what fitted", os.path.getsize(target) == 4096)
    return 0


if __name__ == "__main__":
    PROGRAM = sys.argv[1]
    with tempfile.TemporaryDirectory() as CONFIG:
        try:
            sys.exit(main())
        except Failure as failure:
            print("FAIL:", failure)
            sys.exit(1)
