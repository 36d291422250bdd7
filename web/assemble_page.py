#!/usr/bin/python3
"""Puts a page of the game together from its template:

    assemble_page.py --template page.html --output OUT.html --icon favicon.png
        --styles a.css b.css --scripts module.js x.js y.js
        [--wasm ID=FILE ...] [--text ID=FILE ...] [--site]

The template's @STYLE@ takes every stylesheet, @SCRIPTS@ first the inert
parts (each --wasm file gzipped, in base64, and each --text file as it stands, in a
<script> element of a type the browser does not run, found by its id), then
every script, each in a <script> element of its own in the order given,
without its lines that are only a comment and without its indentation (the
page's reader has the sources).
@ICON@ takes the tab's icon as a data URL, so that it needs no file.
@SITE_HEAD@ takes, with --site, what only a served page has: the app's
manifest, its home-screen icon and the build's id (@BUILD@, which the site's
assembly fills in); without it nothing.
"""

import argparse
import base64
import gzip
import os
import sys

SITE_HEAD = """<link rel="manifest" href="manifest.webmanifest">
<link rel="apple-touch-icon" href="icons/apple-touch-icon.png">
<meta name="videopoker-build" content="@BUILD@">"""


def inlinable(path):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    lower = text.lower()
    for end in ("</script", "</style"):
        if end in lower:
            sys.exit(f"assemble_page: {path} contains {end}, which would end its element early")
    return text


def without_comment_lines(text):
    """The script without the lines that hold nothing but a // comment, and
    without the indentation of its lines. Only a template literal can carry
    such a line or indentation as text, so the scan keeps track of strings,
    comments and template literals (with their ${...} parts)."""
    kept = []
    state = []  # the open strings, templates and ${ } parts, innermost last
    for line in text.splitlines(keepends=True):
        if not state:
            if line.lstrip().startswith("//"):
                continue
            line = line.lstrip(" ")  # the indentation too, outside any text
        kept.append(line)
        i = 0
        while i < len(line):
            c = line[i]
            inner = state[-1] if state else None
            if inner == "/*":
                if line.startswith("*/", i):
                    state.pop()
                    i += 1
            elif inner in ("'", '"'):
                if c == "\\":
                    i += 1
                elif c == inner or c == "\n":
                    state.pop()
            elif inner == "`":
                if c == "\\":
                    i += 1
                elif c == "`":
                    state.pop()
                elif line.startswith("${", i):
                    state.append("${")
                    i += 1
            elif line.startswith("//", i):
                break
            elif line.startswith("/*", i):
                state.append("/*")
                i += 1
            elif c in "'\"`":
                state.append(c)
            elif c == "{" and inner in ("${", "{"):
                state.append("{")
            elif c == "}" and inner in ("${", "{"):
                state.pop()
            i += 1
    return "".join(kept)


def named_files(pairs):
    for pair in pairs:
        name, _, path = pair.partition("=")
        if not name or not path:
            sys.exit(f"assemble_page: '{pair}' is not ID=FILE")
        yield name, path


def inert(element_id, kind, text):
    return f'<script type="{kind}" id="{element_id}">{text}</script>\n'


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--template", required=True)
    parser.add_argument("--output", required=True)
    parser.add_argument("--icon", required=True)
    parser.add_argument("--styles", nargs="*", default=[])
    parser.add_argument("--scripts", nargs="*", default=[])
    parser.add_argument("--wasm", nargs="*", default=[])
    parser.add_argument("--text", nargs="*", default=[])
    parser.add_argument("--site", action="store_true")
    args = parser.parse_args()

    style = "".join(inlinable(path) for path in args.styles)
    scripts = ""
    for element_id, path in named_files(args.wasm):
        with open(path, "rb") as f:
            packed = gzip.compress(f.read(), 9, mtime=0)
        scripts += inert(element_id, "application/gzip;base64",
                         base64.b64encode(packed).decode("ascii"))
    for element_id, path in named_files(args.text):
        scripts += inert(element_id, "text/plain", inlinable(path))
    scripts += "".join(f"<script>\n{without_comment_lines(inlinable(path))}\n</script>\n"
                       for path in args.scripts)
    with open(args.icon, "rb") as f:
        icon = "data:image/png;base64," + base64.b64encode(f.read()).decode("ascii")

    with open(args.template, encoding="utf-8") as f:
        page = f.read()
    for mark, text in (("@ICON@", icon), ("@SITE_HEAD@", SITE_HEAD if args.site else ""),
                       ("@STYLE@", style), ("@SCRIPTS@", scripts)):
        if mark not in page:
            sys.exit(f"assemble_page: the template has no {mark}")
        page = page.replace(mark, text)
    part = args.output + ".part"
    with open(part, "w", encoding="utf-8") as f:
        f.write(page)
    os.replace(part, args.output)


if __name__ == "__main__":
    main()
