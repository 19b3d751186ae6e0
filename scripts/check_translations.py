#!/usr/bin/env python3
"""Fails when the translation catalogues and the program's texts differ.

Usage: scripts/check_translations.py [--lupdate PATH] [--sources DIR] [--catalogues DIR]

Runs lupdate over the sources (src/ by default) into a scratch catalogue and compares its
messages, each a (context, source text, comment) triple, with those of every Quillgrid_*.ts in
the catalogue folder (resources/translations by default): a text the program has and a
catalogue lacks, and a text a catalogue keeps that the program no longer has, are both named.
The Portuguese catalogues ("pt", "pt_BR") must hold no message at all. scripts/update_translations.sh
brings the catalogues in line.
"""

import argparse
import pathlib
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

ROOT = pathlib.Path(__file__).resolve().parent.parent
EMPTY_CODES = {"pt", "pt_BR"}


def messages_of(path):
    """The (context, source, comment) triples of a catalogue."""
    found = set()
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name", default="")
        for message in context.iter("message"):
            found.add((name, message.findtext("source", default=""), message.findtext("comment", default="")))
    return found


def describe(triple):
    context, source, comment = triple
    text = "%s: \"%s\"" % (context, source.replace("\n", "\\n"))
    return text + (" (comment \"%s\")" % comment if comment else "")


def find_lupdate():
    for query in ("QT_INSTALL_BINS", "QT_HOST_BINS", "QT_HOST_LIBEXECS"):
        try:
            folder = subprocess.run(["qtpaths6", "--query", query], capture_output=True, text=True,
                                    check=True).stdout.strip()
        except (OSError, subprocess.CalledProcessError):
            continue
        candidate = pathlib.Path(folder) / "lupdate"
        if candidate.is_file():
            return str(candidate)
    return shutil.which("lupdate")


def program_texts(lupdate, sources):
    with tempfile.TemporaryDirectory() as scratch:
        ts = pathlib.Path(scratch) / "program.ts"
        run = subprocess.run([lupdate, "-locations", "none", "-no-obsolete", "-silent", str(sources), "-ts", str(ts)],
                             capture_output=True, text=True)
        if run.returncode != 0 or not ts.exists():
            sys.exit("lupdate failed:\n" + run.stdout + run.stderr)
        return messages_of(ts)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--lupdate")
    parser.add_argument("--sources", default=str(ROOT / "src"))
    parser.add_argument("--catalogues", default=str(ROOT / "resources" / "translations"))
    args = parser.parse_args()
    lupdate = args.lupdate or find_lupdate()
    if not lupdate:
        sys.exit("lupdate not found")

    expected = program_texts(lupdate, args.sources)
    catalogues = sorted(pathlib.Path(args.catalogues).glob("Quillgrid_*.ts"))
    if not catalogues:
        sys.exit("no catalogues in %s" % args.catalogues)
    faults = []
    for path in catalogues:
        code = path.stem[len("Quillgrid_"):]
        held = messages_of(path)
        if code in EMPTY_CODES:
            faults += ["%s: holds a message, and must hold none: %s" % (path.name, describe(t)) for t in sorted(held)]
            continue
        faults += ["%s: lacks %s" % (path.name, describe(t)) for t in sorted(expected - held)]
        faults += ["%s: keeps a text the program no longer has: %s" % (path.name, describe(t))
                   for t in sorted(held - expected)]
    if faults:
        print("\n".join(faults))
        print("%d difference(s); scripts/update_translations.sh refreshes the catalogues." % len(faults))
        return 1
    empty = sum(1 for path in catalogues if path.stem[len("Quillgrid_"):] in EMPTY_CODES)
    print("%d catalogues hold the program's %d texts; %d Portuguese ones hold none" % (
        len(catalogues) - empty, len(expected), empty))
    return 0


if __name__ == "__main__":
    sys.exit(main())
