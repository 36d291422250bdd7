#!/usr/bin/env python3
"""check-layers on small trees of its own: what it must refuse and what it
must let stand.

    tests/layers/test_check_layers.py
"""

import importlib.machinery
import importlib.util
import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check-layers")


def load_checker():
    """The checker as a module, so that the trees below have every folder of
    its layers."""
    sys.dont_write_bytecode = True
    loader = importlib.machinery.SourceFileLoader("check_layers", CHECK)
    module = importlib.util.module_from_spec(importlib.util.spec_from_loader(loader.name, loader))
    loader.exec_module(module)
    return module


LAYER_OF = load_checker().LAYER_OF

# (what the case is, files and their text, the fault printed or None)
CASES = [
    ("a library that includes one below it",
     {"chart/a.cpp": '#include "strategy/b.h"\n'}, None),
    ("the companion on the libraries",
     {"companion/main.cpp": '#include "chart/chart_search.h"\n#include "companion/x.h"\n'}, None),
    ("a tool on a front end",
     {"tools/sdlcheck/main.cpp": '#include "desktop/sdl_backend.h"\n'}, None),
    ("a tool's own header in its folder",
     {"tools/screenshot/a.cpp": '#include "tools/screenshot/scaled_png.h"\n'}, None),
    ("tests and benchmarks may use anything",
     {"tests/x/a.cpp": '#include "companion/help_text.h"\n', "bench/b.cpp": '#include "web/x.h"\n'},
     None),
    ("an include that points up",
     {"strategy/a.cpp": '#include "coach/verdict.h"\n'},
     "strategy/a.cpp:1 includes coach/, which does not stand below strategy/"),
    ("a library that uses the companion",
     {"coach/a.h": '\n#include "companion/text_table.h"\n'},
     "coach/a.h:2 includes companion/, which does not stand below coach/"),
    ("a program that uses another one beside it",
     {"companion/a.cpp": '#include "desktop/sdl_backend.h"\n'},
     "companion/a.cpp:1 includes desktop/, which does not stand below companion/"),
    ("a library that includes a tool",
     {"table/a.cpp": '#include "tools/screenshot/scaled_png.h"\n'},
     "table/a.cpp:1 includes tools/screenshot/, which does not stand below table/"),
    ("an include of a folder with no layer",
     {"poker/a.cpp": '#include "tests/support/x.h"\n'},
     "poker/a.cpp:1 includes tests/support/, which has no layer here"),
    ("a new folder of code at the top",
     {"extra/a.cpp": "int a;\n"}, "extra/ holds C++ code but stands on no layer"),
    ("a new program among the tools",
     {"tools/newtool/a.cpp": "int a;\n"}, "tools/newtool/ holds C++ code but stands on no layer"),
]


def run_on(files, leave_out=()):
    with tempfile.TemporaryDirectory() as tree:
        for folder in LAYER_OF:
            if folder not in leave_out:
                os.makedirs(os.path.join(tree, folder))
        for name, text in files.items():
            path = os.path.join(tree, name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as out:
                out.write(text)
        # A build folder's copies of code are no folder of the house.
        os.makedirs(os.path.join(tree, "build-x", "gen"))
        with open(os.path.join(tree, "build-x", "gen", "g.cpp"), "w", encoding="utf-8") as out:
            out.write('#include "tests/x.h"\n')
        return subprocess.run([sys.executable, CHECK, tree], capture_output=True, text=True)


class CheckLayersTest(unittest.TestCase):
    def test_cases(self):
        for what, files, fault in CASES:
            with self.subTest(what):
                result = run_on(files)
                if fault is None:
                    self.assertEqual(result.returncode, 0, result.stdout)
                    self.assertIn("every include points down", result.stdout)
                else:
                    self.assertEqual(result.returncode, 1, result.stdout)
                    self.assertEqual(result.stdout.splitlines(), [fault])

    def test_a_missing_folder(self):
        result = run_on({}, leave_out=("companion",))
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stdout.splitlines(), ["companion/ has a layer but is not there"])


if __name__ == "__main__":
    unittest.main()
