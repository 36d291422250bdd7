#!/usr/bin/python3
"""Puts a part of the page that loads only when it is first used into one
script: its scripts in the order given, then its stylesheets, which the
script adds to the page as it runs.

    bundle_part.py --output PART.js --styles a.css ... --scripts x.js y.js ...
"""

import argparse
import json
import os


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--output", required=True)
    parser.add_argument("--styles", nargs="*", default=[])
    parser.add_argument("--scripts", nargs="*", default=[])
    args = parser.parse_args()

    part = "".join(read(path) + "\n" for path in args.scripts)
    style = "".join(read(path) for path in args.styles)
    if style:
        # Escaped so that the text can stand in the page's inert element.
        text = json.dumps(style).replace("</", "<\\/")
        part += ("(function () {\n  const style = document.createElement('style');\n"
                 f"  style.textContent = {text};\n  document.head.append(style);\n}})();\n")
    out = args.output + ".part"
    with open(out, "w", encoding="utf-8") as f:
        f.write(part)
    os.replace(out, args.output)


if __name__ == "__main__":
    main()
