#!/usr/bin/python3
"""The trainer in the coach panel, in a real browser: the warning that holds
back a draw with a hold worse than the best (with the values that
videopoker-strategy gives), the hint's marks over the cards, the deal's three
speeds, mute and volume, the statistics that outlast a reload and a new game
(and a storage that is garbage or throws), their export, the pictures'
points against the coach's tally, and the word before leaving a game in play.

    tests/web/test_trainer.py build-web-test/videopoker.html build/videopoker-strategy
"""

import csv
import io
import json
import os
import sys
import unittest
from fractions import Fraction

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools",
                                "browser"))
import companion  # noqa: E402
import deck_script  # noqa: E402
import page_probes  # noqa: E402
from companion import decimal6  # noqa: E402
from browser import Browser  # noqa: E402

PAGE = None
STRATEGY = None
START = 40  # quarters

R = Keys.ARROW_RIGHT
# A pair of Jacks with every card held, on a bet of 5: the pair alone is best.
JACKS = ["JH", "JS", "3D", "7C", "9H"]
ALL_HELD_KEYS = [" ", R, " ", R, " ", R, " ", R, " "]
# Four hearts kept, the best hold, on a bet of 1; 5H comes for a flush.
HEARTS = ["7H", "7S", "2H", "9H", "KH"]
HEARTS_KEYS = [" ", R, R, " ", R, " ", R, " "]
DEALS = [(JACKS, {0, 1, 2, 3, 4}), (HEARTS + ["5H"], {0, 2, 3, 4})]

SCREEN_HASH = """
let h = 2166136261;
for (const v of vpTest.screenIndices()) { h = Math.imul(h ^ v, 16777619) >>> 0; }
return h;
"""

# Every pause the game asks for, how long it really took and whether it
# was over before the next task of the event loop (no wait at all).
RECORD_PAUSES = """
const runner = VideoPoker.runner;
window.vpPauses = [];
const pause = runner.pause.bind(runner);
runner.pause = (ms) => {
  const entry = { ms, started: performance.now(), took: null, atOnce: false };
  window.vpPauses.push(entry);
  let over = false;
  const promise = pause(ms).then(() => { over = true; entry.took = performance.now() - entry.started; });
  setTimeout(() => { entry.atOnce = over; }, 0);
  return promise;
};
"""


def codes(key):
    return 2 if key in (Keys.ARROW_LEFT, Keys.ARROW_RIGHT) else 1





class TrainerTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.browser = Browser(width=1400, height=900)
        cls.jacks = companion.holds(STRATEGY, JACKS)
        cls.hearts = companion.holds(STRATEGY, HEARTS)

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()

    def setUp(self):
        self.browser.driver.set_window_size(1400, 900)
        self.open(settings={}, clear=True)

    def open(self, settings=None, clear=False):
        self.browser.open(PAGE)
        if clear:
            self.js("localStorage.clear(); localStorage.setItem('videopoker.coach.shown', 'shown');")
        if settings is not None:
            self.js("localStorage.setItem('videopoker.trainer.settings', arguments[0]);",
                    json.dumps(settings))
        self.browser.open(PAGE)
        self.browser.wait_for_key_wait(0)
        self.browser.wait_for("VideoPoker.runner.module !== null")

    def js(self, script, *arguments):
        return self.browser.js(script, *arguments)

    def field(self, name):
        return self.js("const e = document.querySelector('#coach [data-field=\"' + arguments[0] +"
                       " '\"]'); return e ? e.textContent : null;", name)

    def fields(self, name):
        return self.js("return Array.from(document.querySelectorAll('#coach [data-field=\"' +"
                       " arguments[0] + '\"]')).map((e) => e.textContent);", name)

    def events(self, name):
        return self.js("return vpTest.events().filter((e) => e.event === arguments[0]);", name)

    def new_game(self, deals):
        games = self.js("return vpTest.games();")
        self.browser.type_without_waiting(Keys.ESCAPE)
        self.browser.wait_for("!vpTest.running()")
        self.js("vpTest.scriptRandom(arguments[0]);", deck_script.numbers_for_hands(deals))
        self.browser.type_without_waiting(Keys.ENTER)
        self.browser.wait_for("vpTest.games() === %d" % (games + 1))
        self.browser.wait_for_key_wait(0)

    def keys(self, keys):
        for key in keys:
            self.browser.press(key, codes(key))

    def draw_at_once(self, hands_before):
        """Enter draws straight away: the game reads it and pays the hand."""
        self.browser.press(Keys.ENTER)
        self.assertEqual(len(self.events("result")), hands_before + 1)

    def play_both(self):
        """The Jacks all held, then the hearts, in a new game; the trainer
        has both in its statistics."""
        recorded = self.js("return VideoPoker.trainer.stats.data.hands;")
        self.keys(["5"] + ALL_HELD_KEYS)
        self.draw_at_once(0)
        self.browser.press(" ")
        self.keys(["1"] + HEARTS_KEYS)
        self.draw_at_once(1)
        self.browser.wait_for("VideoPoker.trainer.stats.data.hands === %d" % (recorded + 2))

    # The warning.

    def test_a_worse_hold_waits_with_its_values_and_enter_draws_it(self):
        self.open(settings={"warn": True})
        self.new_game(DEALS)
        self.keys(["5"] + ALL_HELD_KEYS)
        read = self.js("return vpTest.keysRead();")
        self.browser.type_without_waiting(Keys.ENTER)
        self.browser.wait_for("document.querySelector('#coach [data-field=warning]')")
        self.assertEqual(self.js("return vpTest.keysRead();"), read)
        self.assertTrue(self.js("return vpTest.waitingForKey();"))
        self.assertEqual(self.events("result"), [])

        chosen = next(h for h in self.jacks if h["hold"] == JACKS)
        best = [h for h in self.jacks if h["best"]]
        self.assertEqual(self.field("warning-chosen-cards"), " ".join(JACKS))
        self.assertEqual(self.field("warning-chosen-value"), companion.shown(chosen))
        self.assertEqual(self.fields("warning-best-cards"), [" ".join(h["hold"]) for h in best])
        self.assertEqual(self.fields("warning-best-value"), [companion.shown(h) for h in best])
        cost = Fraction(best[0]["exact"]) - Fraction(chosen["exact"])
        self.assertEqual(self.field("warning-cost"), decimal6(cost))
        self.assertEqual(self.field("warning-bet-cost"), decimal6(cost * 5))
        said = self.field("said")
        self.assertIn(companion.shown(chosen), said)
        self.assertIn(companion.shown(best[0]), said)
        self.assertEqual(self.js("return document.querySelector('.trainer-said')"
                                 ".getAttribute('aria-live');"), "polite")

        self.browser.press(Keys.ENTER)  # the second Enter draws as held
        self.assertEqual(len(self.events("result")), 1)
        self.assertEqual(self.events("result")[0]["held"], [True] * 5)
        self.assertIsNone(self.field("warning"))

    def test_changing_a_hold_goes_on_choosing_and_the_best_draws_at_once(self):
        self.open(settings={"warn": True})
        self.new_game([(JACKS + ["2C", "5D", "8D"], {0, 1}), DEALS[1]])
        self.keys(["5"] + ALL_HELD_KEYS)
        self.browser.type_without_waiting(Keys.ENTER)
        self.browser.wait_for("document.querySelector('#coach [data-field=warning]')")
        hash_warned = self.js(SCREEN_HASH)
        # Back to the 3D, 7C, 9H; each taken off; the pair of Jacks is the best.
        self.keys([" ", Keys.ARROW_LEFT])
        self.assertIsNone(self.field("warning"))
        self.assertNotEqual(self.js(SCREEN_HASH), hash_warned)
        self.keys([" ", Keys.ARROW_LEFT, " "])
        self.draw_at_once(0)
        self.assertEqual(self.events("result")[0]["held"], [True, True, False, False, False])
        self.browser.press(" ")
        self.keys(["1"] + HEARTS_KEYS)
        self.draw_at_once(1)  # the best hold
        self.assertIsNone(self.field("warning"))

    def test_keys_typed_while_an_enter_is_decided_come_after_the_draw(self):
        self.open(settings={"warn": True})
        self.new_game([DEALS[1]])
        self.keys(["1"] + HEARTS_KEYS[:-1])
        read = self.js("return vpTest.keysRead();")
        # The last hold, the draw and the key after the result in one go:
        # the game has not yet read the hold as Enter comes.
        self.js("const k = VideoPoker.runner.keyboard; k.push([32]); k.push([13]); k.push([32]);")
        self.browser.wait_for_key_wait(read + 3)
        self.assertEqual(self.events("result")[0]["held"], [True, False, True, True, True])
        self.assertEqual(self.js("return vpTest.events().at(-1).event;"), "betPrompt")

    def test_draw_anyway_button_draws_as_held(self):
        self.js("localStorage.setItem('videopoker.coach.shown', 'hidden');")
        self.open(settings={"warn": True})
        self.assertTrue(self.js("return document.getElementById('coach').hidden;"))
        self.new_game(DEALS)
        self.keys(["5"] + ALL_HELD_KEYS)
        read = self.js("return vpTest.keysRead();")
        self.browser.type_without_waiting(Keys.ENTER)
        self.browser.wait_for("document.querySelector('#coach [data-action=draw-anyway]')")
        self.assertFalse(self.js("return document.getElementById('coach').hidden;"))  # shown
        self.js("document.querySelector('#coach [data-action=draw-anyway]').click();")
        self.browser.wait_for_key_wait(read + 1)
        self.assertEqual(len(self.events("result")), 1)

    def test_without_the_setting_a_worse_hold_draws_at_once(self):
        self.new_game(DEALS)
        self.keys(["5"] + ALL_HELD_KEYS)
        self.draw_at_once(0)
        self.assertIsNone(self.field("warning"))
        self.js("document.querySelector('[data-setting=warn]').click();")
        self.js("const s = document.querySelector('[data-setting=speed]'); s.value = 'fast';"
                " s.dispatchEvent(new Event('change'));")
        stored = json.loads(self.js("return localStorage.getItem('videopoker.trainer.settings');"))
        self.assertEqual((stored["warn"], stored["speed"]), (True, "fast"))
        self.assertEqual(self.js("return VideoPoker.runner.pace;"), 0.25)
        self.open()
        self.assertTrue(self.js("return document.querySelector('[data-setting=warn]').checked;"))
        self.assertEqual(self.js("return document.querySelector('[data-setting=speed]').value;"),
                         "fast")

    # The hint.

    def check_marks(self, positions):
        """The hint's marks lie over the cards at these positions: card i is
        x 30 + 120 i .. 130 + 120 i, y 120 .. 220 of the table."""
        marks = self.js("""
            const canvas = document.getElementById('table').getBoundingClientRect();
            return Array.from(document.querySelectorAll('.trainer-mark')).map((m) => {
              const r = m.getBoundingClientRect();
              return [Number(m.dataset.position), (r.left - canvas.left) * 640 / canvas.width,
                      (r.top - canvas.top) * 350 / canvas.height,
                      (r.right - canvas.left) * 640 / canvas.width,
                      (r.bottom - canvas.top) * 350 / canvas.height];
            });""")
        self.assertEqual([m[0] for m in marks], positions)
        for position, left, top, right, bottom in marks:
            for seen, table in [(left, 30 + 120 * position), (right, 130 + 120 * position),
                                (top, 120), (bottom, 220)]:
                self.assertAlmostEqual(seen, table, delta=1.0)

    def test_the_hint_marks_the_best_holds_cards_over_the_table(self):
        self.new_game(DEALS)
        self.keys(["5"])
        screen = self.js(SCREEN_HASH)
        read = self.js("return vpTest.keysRead();")
        self.browser.type_without_waiting("h")
        self.browser.wait_for("document.querySelector('#coach [data-field=hint]')")
        self.assertEqual(self.js("return vpTest.keysRead();"), read)
        self.assertEqual(self.js(SCREEN_HASH), screen)
        best = [h for h in self.jacks if h["best"]][0]
        self.assertEqual(self.field("hint-value"), companion.shown(best))
        self.check_marks([0, 1])  # the Jacks
        self.browser.driver.set_window_size(900, 1000)  # the canvas moves; the marks follow
        self.browser.wait_for("document.getElementById('table').getBoundingClientRect().width"
                              " < 800")
        self.browser.wait_for("(() => { const c = document.getElementById('table')"
                              ".getBoundingClientRect(); const m = document.querySelector("
                              "'.trainer-mark').getBoundingClientRect(); return Math.abs("
                              "(m.left - c.left) * 640 / c.width - 30) < 1; })()")
        self.check_marks([0, 1])
        self.keys([" "])
        self.draw_at_once(0)
        self.assertEqual(self.js("return document.querySelectorAll('.trainer-mark').length;"), 0)

    # The deal's speed and the sound.

    def hand_at(self, speed):
        """One scripted hand at a speed: its events, pauses, clicks, and the
        time from the bet to the result."""
        self.open(settings={"speed": speed})
        self.new_game([(HEARTS + ["5H"], {0, 2, 3, 4})])
        self.js(RECORD_PAUSES)
        self.browser.forget_clicks()
        first = len(self.js("return vpTest.events();"))
        started = self.js("return performance.now();")
        self.keys(["1"] + HEARTS_KEYS + [Keys.ENTER])
        took = self.js("return performance.now();") - started
        self.browser.wait_for("window.vpPauses.every((p) => p.took !== null)")
        events = self.js("return vpTest.events().slice(arguments[0]);", first)
        return events, self.js("return window.vpPauses;"), self.browser.clicks(), took

    def test_three_speeds_keep_the_order_of_events_and_the_clicks(self):
        hands = {speed: self.hand_at(speed) for speed in ("machine", "fast", "instant")}
        events, pauses, clicks, took = hands["machine"]
        asked = [p["ms"] for p in pauses]
        self.assertGreater(sum(asked), 0)
        print("\n  one hand's keys to its result: " + ", ".join(
            "%s %.0f ms" % (speed, h[3]) for speed, h in hands.items()), file=sys.stderr)
        for speed, (e, p, c, _) in hands.items():
            self.assertEqual(e, events, speed)
            self.assertEqual([x["ms"] for x in p], asked, speed)
            self.assertEqual(len(c), len(clicks), speed)
        share = {"machine": 1, "fast": 0.25}
        for speed, factor in share.items():
            for p in hands[speed][1]:
                # A wait under a few ms may be over before the check's own timer.
                if p["ms"] * factor >= 4:
                    self.assertFalse(p["atOnce"], speed)
                self.assertGreaterEqual(p["took"], p["ms"] * factor - 1, speed)
        self.assertTrue(all(p["atOnce"] for p in hands["instant"][1]))
        # The pauses between the cards shrink, but a click is the game's
        # 10 ms tone at either speed (1 ms for the two clocks' rounding).
        lengths = {speed: sorted(c["stop"] - c["start"] for c in hands[speed][2])
                   for speed in ("machine", "fast")}
        for speed, values in lengths.items():
            self.assertGreaterEqual(values[0], 0.009 - page_probes.CLOCK_TOLERANCE, speed)
        # The pauses between the cards take a quarter of their time (under
        # 0.6 of it, for a busy machine), the clicks their whole 10 ms.
        between = {speed: sum(p["took"] for p in hands[speed][1] if p["ms"] > 10)
                   for speed in ("machine", "fast")}
        clicking = {speed: [p["took"] for p in hands[speed][1] if p["ms"] == 10]
                    for speed in ("machine", "fast")}
        self.assertLess(between["fast"], between["machine"] * 0.6)
        self.assertTrue(clicking["fast"])
        self.assertGreaterEqual(min(clicking["fast"]), 10 - 1)

    def test_mute_silences_the_clicks_and_the_volume_sets_the_gain(self):
        self.open(settings={"muted": True, "volume": 0.5})
        self.new_game(DEALS)
        self.browser.forget_clicks()
        self.keys(["5"] + ALL_HELD_KEYS)
        self.draw_at_once(0)
        self.assertEqual(self.browser.clicks(), [])
        self.assertAlmostEqual(self.js("return VideoPoker.runner.speaker.output.gain.value;"),
                               0.125, places=5)
        self.js("document.querySelector('[data-setting=muted]').click();")
        self.assertFalse(self.js("return VideoPoker.runner.speaker.muted;"))
        self.browser.press(" ")
        self.keys(["1"])
        self.assertGreater(len(self.browser.clicks()), 0)
        self.assertEqual(json.loads(self.js(
            "return localStorage.getItem('videopoker.trainer.settings');"))["muted"], False)

    # The statistics.

    def life(self, name):
        return self.field("life-" + name)

    def test_statistics_outlast_a_reload_and_a_new_game_until_reset(self):
        self.new_game(DEALS)
        self.play_both()
        self.assertEqual(self.life("hands"), "2")
        self.assertEqual(self.life("mistakes"), "1")
        self.assertEqual(self.life("bet"), "6")
        self.assertEqual(self.life("won"), str(self.events("result")[0]["won"] + 6))
        # The hand made, after the draw, not the cards dealt.
        made = self.js("return arguments[0].map(VideoPoker.cardCode).join(' ');",
                       self.events("result")[1]["cards"])
        self.assertNotEqual(made, " ".join(HEARTS))
        self.assertEqual(self.life("best"), "Flush (%s)" % made)
        kinds = self.js("return VideoPoker.trainer.stats.kinds();")
        self.assertEqual([k["kind"] for k in kinds],
                         ["high pair (Jacks or better) held with three cards too many"])

        self.open()
        self.assertEqual(self.life("hands"), "2")
        self.new_game(DEALS)
        self.assertEqual(self.life("hands"), "2")
        self.play_both()
        self.assertEqual(self.life("hands"), "4")
        self.assertEqual(self.life("mistakes"), "2")
        self.js("document.querySelector('[data-action=reset-statistics]').click();")
        self.assertEqual(self.life("hands"), "0")
        self.open()
        self.assertEqual(self.life("hands"), "0")

    def test_the_export_rows_are_the_hands_played(self):
        self.new_game(DEALS)
        self.play_both()
        rows = list(csv.DictReader(io.StringIO(self.js(
            "return VideoPoker.trainer.stats.csv();"))))
        self.assertEqual(len(rows), 2)
        results = self.events("result")
        for row, hand, cards, held, priced in zip(rows, results, [JACKS, HEARTS],
                                                  [JACKS, ["7H", "2H", "9H", "KH"]],
                                                  [self.jacks, self.hearts]):
            chosen = next(h for h in priced if h["hold"] == held)
            self.assertEqual(row["dealt"].split(), cards)
            self.assertEqual(row["held"].split(), held)
            self.assertEqual(row["best"].split(), priced[0]["hold"])
            self.assertEqual(row["held_value"], companion.shown(chosen))
            self.assertEqual(row["best_value"], companion.shown(priced[0]))
            self.assertEqual(int(row["bet"]), hand["bet"])
            self.assertEqual(int(row["won"]), hand["won"])
            self.assertEqual(row["result"], hand["hand"])
        exported = json.loads(self.js("return VideoPoker.trainer.stats.json();"))
        self.assertEqual([h["dealt"] for h in exported["hands"]], [JACKS, HEARTS])
        href = self.js("const a = document.querySelector('[data-action=csv]'); a.click();"
                       " return a.getAttribute('href');")
        self.assertTrue(href.startswith("data:text/csv"))

    def test_a_storage_of_garbage_or_that_throws_costs_only_the_statistics(self):
        broken = [
            ("garbage", "localStorage.setItem('videopoker.trainer.stats', '{not json');",
             "could not be read"),
            ("wrong shape", "localStorage.setItem('videopoker.trainer.stats',"
                            " JSON.stringify({version: 1, hands: -3}));",
             "totals of older hands were broken"),
        ]
        for name, script, words in broken:
            with self.subTest(name):
                self.js(script)
                self.open()
                self.assertIn(words, self.field("stats-problem"))
                self.new_game(DEALS)
                self.play_both()
                self.assertEqual(self.life("hands"), "2")
        self.js("localStorage.removeItem('videopoker.trainer.stats');")
        throwing = self.browser.add_init_script("""
            Storage.prototype.setItem = function () { throw new DOMException('full', 'QuotaExceededError'); };
        """)
        try:
            self.open()
            self.new_game(DEALS)
            self.play_both()
            self.assertIn("could not be saved", self.field("stats-problem"))
            self.assertEqual(self.life("hands"), "2")
        finally:
            self.browser.remove_init_script(throwing)
        refusing = self.browser.add_init_script("""
            Object.defineProperty(window, 'localStorage', { get() { throw new DOMException('no', 'SecurityError'); } });
        """)
        try:
            self.browser.open(PAGE)
            self.browser.wait_for_key_wait(0)
            self.js("document.getElementById('coach-button').click();")
            self.new_game(DEALS)
            self.play_both()
            self.assertIn("no storage", self.field("stats-problem"))
            self.assertEqual(self.life("hands"), "2")
        finally:
            self.browser.remove_init_script(refusing)

    # The pictures.

    def test_the_pictures_points_are_the_tally(self):
        self.new_game(DEALS)
        self.play_both()
        self.js("VideoPoker.coach.refresh();")
        tally = self.js("return new VideoPoker.CoachModule(VideoPoker.runner.module)"
                        ".tally().tally;")
        lines = self.js("""return Object.fromEntries(Array.from(document.querySelectorAll(
            '#coach .trainer-pictures polyline')).map((p) => [p.dataset.series,
            JSON.parse(p.dataset.values)]));""")
        bet = tally["quarters_bet"]
        ends = {"actual": START + tally["quarters_won"] - bet,
                "expected": START + float(tally["expected"]["quarters"]) - bet,
                "perfect": START + float(tally["perfect"]["quarters"]) - bet}
        for name, end in ends.items():
            self.assertEqual(len(lines[name]), 3, name)
            self.assertEqual(lines[name][0], [0, START], name)
            # Each hand's value is a coin's, rounded to six places, times its bet.
            self.assertAlmostEqual(lines[name][-1][1], end, delta=1e-5, msg=name)
        stakes = [e["stake"] for e in self.events("result")]
        self.assertEqual([p[1] for p in lines["actual"][1:]], stakes)
        cost = float(tally["mistake_cost"]["quarters"])
        self.assertAlmostEqual(lines["cost"][-1][1], cost / 2 * 100, delta=1e-3)

    # Leaving.

    def asks_before_leaving(self):
        return self.js("const e = new Event('beforeunload', { cancelable: true });"
                       " window.dispatchEvent(e); return e.defaultPrevented;")

    def test_leaving_asks_first_while_a_game_is_in_play(self):
        self.assertFalse(self.asks_before_leaving())  # $10.00 at the bet
        self.new_game(DEALS)
        self.keys(["5"])
        self.assertTrue(self.asks_before_leaving())  # a hand under way
        self.keys(ALL_HELD_KEYS)
        self.draw_at_once(0)  # the pair of Jacks pays the bet back
        self.browser.press(" ")
        self.assertFalse(self.asks_before_leaving())  # $10.00 at the bet again
        self.keys(["1"] + HEARTS_KEYS)
        self.draw_at_once(1)
        self.browser.press(" ")
        self.assertTrue(self.asks_before_leaving())  # $11.25 at the bet
        self.browser.type_without_waiting(Keys.ESCAPE)
        self.browser.wait_for("!vpTest.running()")
        self.assertFalse(self.asks_before_leaving())

    # A phone's screen.

    def test_on_a_phone_the_warning_and_pictures_fit_the_width(self):
        self.browser.driver.set_window_size(390, 844)
        self.open(settings={"warn": True})
        self.new_game(DEALS)
        self.keys(["5"] + ALL_HELD_KEYS)
        self.browser.type_without_waiting(Keys.ENTER)
        self.browser.wait_for("document.querySelector('#coach [data-field=warning]')")
        width = self.js("return window.innerWidth;")
        for selector in ("#coach [data-field=warning]", "#coach .trainer-pictures svg",
                         "#coach .trainer-settings"):
            box = self.js("const r = document.querySelector(arguments[0]).getBoundingClientRect();"
                          " return [r.left, r.right, r.width];", selector)
            self.assertGreaterEqual(box[0], 0, selector)
            self.assertLessEqual(box[1], width + 0.5, selector)
            self.assertGreater(box[2], 0, selector)
        self.assertLessEqual(self.js("return document.documentElement.scrollWidth;"), width)
        self.assertIsNotNone(self.browser.driver.find_element(By.CSS_SELECTOR, "#coach svg"))


if __name__ == "__main__":
    PAGE, STRATEGY = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1] + sys.argv[3:], verbosity=2)
