#!/usr/bin/env python3
"""Brings translations/vorlix444_en.ts up to date with the Japanese texts the windows show.

The windows set their texts in Japanese and translate them in one pass (src/ui/translation.h),
so lupdate finds nothing to extract. Instead the GUI tests are run once with the environment
variable VX_COLLECT_TEXTS: every Japanese text that was looked up and had no English is written
to that file (numbers already replaced by %1, %2, ...; a text of several lines or sentences in
its pieces). Each new text becomes an entry marked unfinished; every existing entry and its
English are kept as they are.

    python3 tools/update_translations.py                # build/vorlix_gui_tests, then update
    python3 tools/update_translations.py --build DIR    # another build folder
    python3 tools/update_translations.py --collected F  # texts collected before (one a line)
    python3 tools/update_translations.py --check        # change nothing; status 1 if any is missing

Afterwards: write the English of each new entry (a text editor, or Qt Linguist:
`/usr/lib/qt6/bin/linguist translations/vorlix444_en.ts`), remove type="unfinished", rebuild.
It also lists the Japanese string literals in src/ that no entry covers: mostly pieces of texts
assembled at run time (their whole text is what counts), sometimes a text no test shows.
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
TS_FILE = ROOT / "translations" / "vorlix444_en.ts"
CONTEXT = "VORLIX444"


def read_ts(path):
    """The entries of the .ts file in their order: [source, translation, unfinished]."""
    if not path.exists():
        return []
    entries = []
    for message in ET.parse(path).getroot().iter("message"):
        source = message.findtext("source") or ""
        translation = message.find("translation")
        text = (translation.text or "") if translation is not None else ""
        unfinished = translation is not None and translation.get("type") == "unfinished"
        entries.append([source, text, unfinished or not text])
    return entries


def escape(text):
    return (text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
            .replace('"', "&quot;").replace("'", "&apos;"))


def write_ts(path, entries):
    lines = ['<?xml version="1.0" encoding="utf-8"?>', "<!DOCTYPE TS>",
             '<TS version="2.1" language="en" sourcelanguage="ja">', "<context>",
             f"    <name>{CONTEXT}</name>"]
    for source, translation, unfinished in entries:
        lines.append("    <message>")
        lines.append(f"        <source>{escape(source)}</source>")
        if unfinished:
            lines.append(f'        <translation type="unfinished">{escape(translation)}</translation>')
        else:
            lines.append(f"        <translation>{escape(translation)}</translation>")
        lines.append("    </message>")
    lines += ["</context>", "</TS>", ""]
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text("\n".join(lines), encoding="utf-8")


def unescape_line(line):
    out, i = [], 0
    while i < len(line):
        if line[i] == "\\" and i + 1 < len(line):
            out.append("\n" if line[i + 1] == "n" else line[i + 1])
            i += 2
        else:
            out.append(line[i])
            i += 1
    return "".join(out)


def collect(build):
    """Runs the GUI tests with collection on; returns the texts without English."""
    tests = Path(build) / "vorlix_gui_tests"
    if not tests.exists():
        sys.exit(f"update_translations: {tests} not found; build first (bash scripts/build.sh)")
    with tempfile.TemporaryDirectory() as tmp:
        out = Path(tmp) / "texts.txt"
        env = dict(os.environ, VX_COLLECT_TEXTS=str(out), QT_QPA_PLATFORM="offscreen")
        run = subprocess.run([str(tests)], env=env, cwd=tmp, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                             text=True)
        if run.returncode != 0:
            print("update_translations: some GUI tests failed; their texts are collected all the same",
                  file=sys.stderr)
        return read_collected(out)


def read_collected(path):
    path = Path(path)
    if not path.exists():
        return []
    texts = []
    for line in path.read_text(encoding="utf-8").splitlines():
        text = unescape_line(line)
        if text and text not in texts:
            texts.append(text)
    return texts


def japanese_literals():
    """String literals with a non-ASCII character in src/, comments left out."""
    literal = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
    found = {}
    for path in sorted((ROOT / "src").rglob("*")):
        if path.suffix not in (".cpp", ".h"):
            continue
        code = path.read_text(encoding="utf-8")
        code = re.sub(r"/\*.*?\*/", "", code, flags=re.S)
        for number, line in enumerate(code.splitlines(), 1):
            if "no translation" in line:  # a text kept in every language, marked so
                continue
            line = re.sub(r'//(?=(?:[^"]*"[^"]*")*[^"]*$).*', "", line)  # a // outside quotes
            for m in literal.finditer(line):
                text = m.group(1)
                if any(ord(c) > 0x7E for c in text):
                    found.setdefault(text, f"{path.relative_to(ROOT)}:{number}")
    return found


def covered(text, sources):
    """A literal is covered when each of its sentences and lines is (a piece of) some entry."""
    for piece in re.split(r"(?<=。)|\\n", text):
        piece = piece.strip(" \u3000")
        if not piece or not any(ord(c) > 0x7E for c in piece):
            continue
        pattern = re.sub(r"[0-9]+", lambda m, n=iter(range(1, 99)): f"%{next(n)}", piece)
        if piece not in sources and pattern not in sources and not any(piece in s for s in sources):
            return False
    return True


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default=str(ROOT / "build"))
    parser.add_argument("--collected", help="a file of texts collected before, one a line")
    parser.add_argument("--check", action="store_true", help="change nothing; status 1 if a text has no English")
    args = parser.parse_args()

    entries = read_ts(TS_FILE)
    known = {e[0] for e in entries}
    texts = read_collected(args.collected) if args.collected else collect(args.build)
    new = [t for t in texts if t not in known]
    unfinished = [e[0] for e in entries if e[2]]

    for text in new:
        print(f"new: {text!r}")
    for text in unfinished:
        print(f"no English yet: {text!r}")
    sources = known | set(new)
    for text, where in japanese_literals().items():
        if not covered(text, sources):
            print(f"not seen at run time ({where}): {text!r}")

    if args.check:
        return 1 if new or unfinished else 0
    if new:
        entries += [[t, "", True] for t in new]
        write_ts(TS_FILE, entries)
    print(f"{TS_FILE.relative_to(ROOT)}: {len(entries)} entries, {len(new)} new, "
          f"{len(unfinished) + len(new)} without English")
    return 0


if __name__ == "__main__":
    sys.exit(main())
