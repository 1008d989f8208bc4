#!/usr/bin/python3
"""The translation catalogues are complete: lupdate run over the sources into copies of the .ts
files finds no text that is new (unfinished) or gone (obsolete, vanished), every translation is
there, and it keeps the placeholders (%1, %2, ...) of its source.

  check_catalogues.py LUPDATE OPTIONS GROUP...
    OPTIONS  lupdate's options, separated by "|"
    GROUP    SOURCE_LANGUAGE:LIST_FILE:TS_FILE[,TS_FILE...] (the list file names the sources)
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree


def placeholders(text):
    return sorted(re.findall(r"%\d", text or ""))


def problems_of(path, source_language):
    problems = []
    root = ElementTree.parse(path).getroot()
    if root.get("sourcelanguage", "").split("_")[0] != source_language:
        problems.append("the source language is %r, not %r" % (root.get("sourcelanguage"), source_language))
    expected = os.path.basename(path).rsplit("_", 1)[1].split(".")[0]
    if root.get("language", "").split("_")[0] != expected:
        problems.append("the language is %r, not %r" % (root.get("language"), expected))
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            where = "%s: %r" % (name, source)
            kind = translation.get("type") if translation is not None else "missing"
            if kind in ("unfinished", "obsolete", "vanished", "missing"):
                problems.append("%s (%s)" % (where, "not in the sources any more"
                                             if kind in ("obsolete", "vanished") else kind))
                continue
            if not (translation.text or "").strip():
                problems.append("%s has an empty translation" % where)
            elif placeholders(source) != placeholders(translation.text):
                problems.append("%s: the translation %r has other placeholders" % (where, translation.text))
    return problems


def main():
    lupdate, options, *groups = sys.argv[1:]
    failed = False
    with tempfile.TemporaryDirectory() as scratch:
        for group in groups:
            source_language, list_file, catalogues = group.split(":")
            copies = []
            for catalogue in catalogues.split(","):
                copy = os.path.join(scratch, os.path.basename(catalogue))
                shutil.copyfile(catalogue, copy)
                copies.append((catalogue, copy))
            done = subprocess.run([lupdate, *[o for o in options.split("|") if o], "-source-language",
                                   source_language, "@" + list_file, "-ts", *[c for _, c in copies]],
                                  capture_output=True, text=True)
            if done.returncode != 0:
                print(done.stdout + done.stderr)
                print("FAIL: lupdate exited with %d" % done.returncode)
                return 1
            for catalogue, copy in copies:
                problems = problems_of(copy, source_language)
                print("%s: %s" % (os.path.relpath(catalogue), "complete" if not problems else "%d problems" % len(problems)))
                for problem in problems:
                    print("  " + problem)
                failed = failed or bool(problems)
    if failed:
        print("FAIL: bring the catalogues up to date (cmake --build build --target update_translations), "
              "then translate what is marked unfinished in translations/")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
