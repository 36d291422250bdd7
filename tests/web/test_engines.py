#!/usr/bin/python3
"""The page's core in each browser engine Debian ships (Chromium, Firefox
ESR, WebKitGTK): the table on the canvas and on screen at the game's
coordinates, smooth where the last scaling step is; one scripted hand by
keys with its screens, result, stake and coach values; its clicks on the
audio clock with a context that stands still for a second as it starts and
wakes, and in Firefox as a sound device played them (a PulseAudio null
sink, recorded); the key line, the Full screen button and the dark controls;
no script error. The screens, events, coach values and clicks' rhythm must
be the same in every engine.

    tests/web/test_engines.py build-web-test/videopoker.html build/videopoker-strategy [ENGINE ...]
"""

import os
import sys
import time
import unittest

from selenium.webdriver.common.keys import Keys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools",
                                "browser"))
import companion  # noqa: E402
import deck_script  # noqa: E402
import page_probes  # noqa: E402
import pulse  # noqa: E402
import table_screen as ts  # noqa: E402
from browser import CHECK_CANVAS, FITTED, SAMPLE_SCREENSHOT  # noqa: E402
from engines import ENGINES, open_engine  # noqa: E402

PAGE = None
STRATEGY = None
CHOSEN = list(ENGINES)

STALL_MS = 1000
COLOUR_TOLERANCE = 24
# Distinct colours of the table on screen where the last step is smoothed
# (about 130 to 1400, by engine and by how much of the step is in one
# direction only); a table stretched with hard edges shows its 16 colours or
# fewer (WebKit scaling the canvas by its style: 5).
LEAST_SMOOTH_COLOURS = 40

# The pair of Jacks thrown away: 3D 7C 9H kept on a bet of 5, 2C and 5D come.
JACKS = ["JH", "JS", "3D", "7C", "9H"]
JACKS_HELD = {2, 3, 4}
KEYS = [("5", 1), (Keys.ARROW_RIGHT, 2), (Keys.ARROW_RIGHT, 2), (" ", 1), (Keys.ARROW_RIGHT, 2),
        (" ", 1), (Keys.ARROW_RIGHT, 2), (" ", 1), (Keys.ENTER, 1), ("x", 1)]

SCREEN_HASH = """
let h = 2166136261;
for (const v of vpTest.screenIndices()) { h = Math.imul(h ^ v, 16777619) >>> 0; }
return h;
"""

# The distinct colours of the table's box in a screenshot.
COUNT_COLOURS = """
const [png, done] = arguments;
const image = new Image();
image.onload = () => {
  const scratch = document.createElement('canvas');
  scratch.width = image.width;
  scratch.height = image.height;
  const context = scratch.getContext('2d');
  context.drawImage(image, 0, 0);
  const ratio = image.width / window.innerWidth;
  const box = document.getElementById('table').getBoundingClientRect();
  const x = Math.ceil(box.left * ratio), y = Math.ceil(box.top * ratio);
  const w = Math.floor(box.width * ratio) - 2, h = Math.floor(box.height * ratio) - 2;
  const data = context.getImageData(x, y, w, h).data;
  const colours = new Set();
  for (let at = 0; at < data.length; at += 4) {
    colours.add((data[at] << 16) | (data[at + 1] << 8) | data[at + 2]);
  }
  done(colours.size);
};
image.src = 'data:image/png;base64,' + png;
"""


COACH_FIELD = ("const e = document.querySelector('#coach [data-field=\"' + arguments[0] + '\"]');"
               " return e ? e.textContent : null;")

# What each engine gave, for the comparison at the end.
SEEN = {}


def close(a, b, tolerance=COLOUR_TOLERANCE):
    return all(abs(p - q) <= tolerance for p, q in zip(a, b))


class EngineTest(unittest.TestCase):
    ENGINE = None

    @classmethod
    def setUpClass(cls):
        started = time.monotonic()
        cls.page = open_engine(cls.ENGINE, 1280, 1024)
        cls.start_seconds = time.monotonic() - started

    @classmethod
    def tearDownClass(cls):
        cls.page.close()

    def js(self, script, *arguments):
        return self.page.js(script, *arguments)

    def load(self):
        self.page.load(PAGE, [page_probes.RECORD_ERRORS, page_probes.RECORD_CLICKS,
                              page_probes.stand_in_clock(STALL_MS)])
        self.page.wait_for_key_wait(0)
        self.page.wait_for("VideoPoker.runner.module !== null")

    def new_game(self, deals):
        games = self.js("return vpTest.games();")
        self.page.type(Keys.ESCAPE)
        self.page.wait_for("!vpTest.running()")
        self.js("vpTest.scriptRandom(arguments[0]);", deck_script.numbers_for_hands(deals))
        self.page.type(Keys.ENTER)
        self.page.wait_for("vpTest.games() === %d" % (games + 1))
        self.page.wait_for_key_wait(0)

    def check_table(self):
        self.page.wait_for(FITTED)
        view = self.js("return vpTest.view();")
        width, height, wrong, first = self.js(CHECK_CANVAS)
        self.assertEqual((width, height), (ts.WIDTH * view["scaleX"], ts.HEIGHT * view["scaleY"]))
        self.assertEqual((wrong, first), (0, []))
        screen = self.js("return vpTest.screenIndices();")
        palette = [ts.rgb(c) for c in self.js("return vpTest.palette();")]
        points = ts.uniform_points(screen)
        seen = self.page.js_async(SAMPLE_SCREENSHOT, self.page.screenshot_base64(),
                                  [list(p) for p in points])
        wrong = [(p, c) for p, c in zip(points, seen)
                 if not close(c, palette[screen[p[1] * ts.WIDTH + p[0]]])]
        self.assertEqual(wrong[:5], [])
        smoothed = self.js("const v = vpTest.view(); return v.w !== 640 * v.scaleX;")
        colours = self.page.js_async(COUNT_COLOURS, self.page.screenshot_base64())
        if smoothed:
            self.assertGreaterEqual(colours, LEAST_SMOOTH_COLOURS)
        return colours

    def play_hand(self):
        self.new_game([(JACKS + ["2C", "5D"], JACKS_HELD)])
        self.js("window.vpEventsBefore = vpTest.events().length; vpClicks.length = 0;")
        hashes = []
        for key, codes in KEYS:
            self.page.press(key, codes)
            hashes.append(self.js(SCREEN_HASH))
            if len(hashes) == 1:
                # The player looks at the deal until the audio clock runs
                # (a real start can take longer than the stand-in's), so
                # that the draw's clicks have a clock to be on.
                self.page.wait_for("vpAudioMoving()", timeout=10)
                time.sleep(0.15)
        events = self.js("return vpTest.events().slice(window.vpEventsBefore);")
        return hashes, events

    def check_result(self, events):
        result = [e for e in events if e["event"] == "result"]
        self.assertEqual(len(result), 1)
        self.assertEqual(result[0]["held"], [False, False, True, True, True])
        self.assertEqual((result[0]["bet"], result[0]["won"], result[0]["stake"]), (5, 0, 35))
        self.assertEqual({k: v for k, v in events[-1].items() if k != "moment"},
                         {"event": "betPrompt", "stake": 35})
        self.assertEqual(events[-1]["moment"]["stage"], "bet")

    def check_coach(self):
        self.page.wait_for("(document.querySelector('#coach [data-field=summary]') || {})"
                           ".textContent?.startsWith('Hand 1 ')")
        holds = companion.holds(STRATEGY, JACKS)
        chosen = next(h for h in holds if h["hold"] == ["3D", "7C", "9H"])
        fields = {name: self.js(COACH_FIELD, name) for name in
                  ("chosen-value", "best-value", "cost", "verdict")}
        self.assertEqual(fields["chosen-value"], companion.shown(chosen))
        self.assertEqual(fields["best-value"], companion.shown(holds[0]))
        return fields

    def check_clicks(self):
        clicks = sorted(self.js("return vpClicks.slice();"), key=lambda c: c["start"])
        left_out = self.js("return vpTest.clicksLeftOut();")
        stalls = self.js("return vpStalls.slice();")
        self.assertGreaterEqual(len(stalls), 2, "a start and a wake")
        # The deal came while the woken clock stood still: those clicks are
        # left out; the draw's come on the running clock.
        self.assertGreater(left_out, 0)
        self.assertGreater(len(clicks), 0)
        for click in clicks:
            self.assertEqual((click["type"], click["hertz"]), ("square", 4000))
            self.assertFalse(any(a <= click["page"] < b for a, b in stalls), "on a still clock")
            # Ahead of the clock as it really stood, and not far: as its card shows.
            self.assertGreater(click["start"], click["clock"] - page_probes.CLOCK_TOLERANCE)
            self.assertLess(click["start"] - click["clock"], 0.1)
            self.assertGreaterEqual(click["stop"] - click["start"], 0.009 - page_probes.CLOCK_TOLERANCE)
            self.assertLessEqual(click["stop"] - click["start"], 0.050 + page_probes.CLOCK_TOLERANCE)
        for before, after in zip(clicks, clicks[1:]):
            self.assertGreaterEqual(after["start"] - before["stop"], 0.150 - page_probes.CLOCK_TOLERANCE)
        return len(clicks) + left_out, [round(c["start"] - clicks[0]["start"], 3) for c in clicks]

    def check_heard(self, sounds, played):
        """What the sound device played: each click played whole, a card's
        pause apart, none run together."""
        self.assertEqual(len(sounds), played, sounds)
        # Times counted in samples: one sample either way is rounding.
        sample = 1 / pulse.RATE
        for _, length in sounds:
            self.assertGreaterEqual(length, 0.008 - sample)
            self.assertLessEqual(length, 0.020 + sample)
        for (before, _), (after, _) in zip(sounds, sounds[1:]):
            self.assertGreaterEqual(after - before, 0.150 - sample)

    def check_full_screen_button(self):
        # In full screen the button is under the table: the browser's own Esc
        # (which a driver cannot press) leaves, as exitFullscreen() does.
        self.page.click("full-screen")
        self.page.wait_for("document.fullscreenElement !== null")
        self.assertEqual(self.js("return document.fullscreenElement.id;"), "layout")
        self.js("document.exitFullscreen();")
        self.page.wait_for("document.fullscreenElement === null")
        self.assertTrue(self.js("return vpTest.waitingForKey();"))

    def check_page_around(self):
        keys = self.js("return document.getElementById('full-screen-keys').textContent;")
        self.assertEqual("F11" in keys, self.ENGINE != "webkit", keys)
        self.assertIn("Full screen button", keys)
        self.assertEqual(self.js("return getComputedStyle(document.documentElement).colorScheme;"),
                         "dark")

    def test_core_of_the_page(self):
        started = time.monotonic()
        self.load()
        self.js("document.getElementById('coach-button').click();")
        colours = self.check_table()
        recording = None
        # WebKit's output to the sound device stutters for its first seconds
        # (clicks heard in pieces), so only Firefox's is checked.
        if self.ENGINE == "firefox":
            recording = pulse.Recording(self.page.pulse, os.path.join(self.page.folder, "heard"))
        hashes, events = self.play_hand()
        heard = recording.stop() if recording is not None else None
        self.check_result(events)
        coach = self.check_coach()
        clicks, starts = self.check_clicks()
        if heard is not None:
            self.check_heard(pulse.heard_clicks(heard), len(starts))
        self.check_page_around()
        self.check_full_screen_button()
        self.assertEqual(self.js("return vpErrors;"), [])
        SEEN[self.ENGINE] = {"hashes": hashes, "events": events, "coach": coach, "clicks": clicks}
        print("\n%s: started in %.1f s, the test in %.1f s; %d colours on screen; clicks %d, "
              "played at %s s" % (self.ENGINE, self.start_seconds, time.monotonic() - started,
                                  colours, clicks, starts), file=sys.stderr)


class SameEverywhereTest(unittest.TestCase):
    def test_every_engine_plays_the_same_hand(self):
        if len(SEEN) < 2:
            self.skipTest("fewer than two engines ran")
        first, *others = [name for name in CHOSEN if name in SEEN]
        for name in others:
            for what in ("hashes", "events", "coach", "clicks"):
                with self.subTest(engine=name, what=what):
                    self.assertEqual(SEEN[name][what], SEEN[first][what])


def load_tests(loader, standard_tests, pattern):
    suite = unittest.TestSuite()
    for name in CHOSEN:
        case = type("%sTest" % name.capitalize(), (EngineTest,), {"ENGINE": name})
        suite.addTests(loader.loadTestsFromTestCase(case))
    suite.addTests(loader.loadTestsFromTestCase(SameEverywhereTest))
    return suite


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    PAGE, STRATEGY = sys.argv[1], sys.argv[2]
    CHOSEN = sys.argv[3:] or list(ENGINES)
    unittest.main(argv=sys.argv[:1], verbosity=2)
