#!/usr/bin/python3
"""Lays out the game as a site for any static web host: the page, the files
it fetches, the app's manifest and icons, and the worker that keeps them all
for play without the network.

    make_site.py --output DIR --page PAGE.html --worker service_worker.js
        --manifest manifest.webmanifest --files a.wasm b.js ... --icons x.png ...

The page becomes DIR/index.html. The build's id, a digest of every file
laid out, fills @BUILD@ in the page and the worker, so that each build has a
worker, and a cache, of its own; the worker's @FILES@ takes the list of
files it keeps.
"""

import argparse
import hashlib
import json
import os
import shutil


def read(path):
    with open(path, "rb") as f:
        return f.read()


def main():
    parser = argparse.ArgumentParser()
    for option in ("--output", "--page", "--worker", "--manifest"):
        parser.add_argument(option, required=True)
    parser.add_argument("--files", nargs="*", default=[])
    parser.add_argument("--icons", nargs="*", default=[])
    args = parser.parse_args()

    site = {os.path.basename(path): read(path) for path in args.files}
    site.update({"icons/" + os.path.basename(path): read(path) for path in args.icons})
    site["manifest.webmanifest"] = read(args.manifest)
    kept = ["./"] + sorted(site)
    site["index.html"] = read(args.page)
    site["service_worker.js"] = read(args.worker).replace(b"@FILES@",
                                                          json.dumps(kept).encode("utf-8"))
    digest = hashlib.sha256()
    for name in sorted(site):
        digest.update(name.encode("utf-8") + b"\0" + site[name] + b"\0")
    build = digest.hexdigest()[:16].encode("ascii")
    for name in ("index.html", "service_worker.js"):
        site[name] = site[name].replace(b"@BUILD@", build)

    part = args.output + ".part"
    shutil.rmtree(part, ignore_errors=True)
    for name, content in site.items():
        path = os.path.join(part, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(content)
    shutil.rmtree(args.output, ignore_errors=True)
    os.replace(part, args.output)


if __name__ == "__main__":
    main()
