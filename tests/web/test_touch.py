#!/usr/bin/python3
"""The page played by touch alone on a phone upright, on its side and on a
tablet (Chromium's mobile emulation, touches through the DevTools
protocol), by mouse clicks on the desktop page, by the keyboard through the
controls, and by a screen reader's words (the accessibility tree).

    tests/web/test_touch.py build-web-test/videopoker.html [TestClass]
"""

import json
import os
import sys
import time
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools",
                                "browser"))
import deck_script  # noqa: E402
import table_screen as ts  # noqa: E402
from browser import Browser  # noqa: E402
from phone import SCREENS, TouchBrowser  # noqa: E402
from selenium.webdriver.common.action_chains import ActionChains  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

PAGE = None
HERE = os.path.dirname(os.path.abspath(__file__))
with open(os.path.join(HERE, "..", "frontend", "tap_cases.json"), encoding="utf-8") as cases:
    TAP_CASES = json.load(cases)

# A pair of Jacks at the first and fourth places: held, they pay 1-1, so a
# bet of 5 leaves the stake at $10.00.
ROW = ["JH", "5D", "9C", "JS", "2H"]
DRAWS = ["2D", "5C", "9S"]
JACKS_HELD = {0, 3}
# Nothing at all, every card held: a hand of 5 quarters lost.
NOTHING_ROW = ["2H", "5D", "9C", "JS", "KH"]
# Bet 5, HOLD on every card, draw, go on.
HAND_HELD_WHOLE = [53, 32] + [0, 77, 32] * 4 + [13]

VISIBLE_CONTROLS = """
return Array.from(document.querySelectorAll(arguments[0])).filter((b) => b.offsetParent !== null &&
    b.closest('[hidden]') === null).map((b) => {
  const r = b.getBoundingClientRect();
  return [b.textContent, r.width, r.height, r.left, r.top, r.right <= innerWidth + 0.5 &&
          r.bottom <= innerHeight + 0.5 && r.left >= -0.5 && r.top >= -0.5];
});
"""

# The contrast of an element's text against its background (both opaque).
CONTRASTS = """
const parse = (c) => c.match(/[\\d.]+/g).slice(0, 3).map(Number);
const light = (rgb) => {
  const [r, g, b] = rgb.map((v) => { v /= 255; return v <= 0.03928 ? v / 12.92 :
                                     Math.pow((v + 0.055) / 1.055, 2.4); });
  return 0.2126 * r + 0.7152 * g + 0.0722 * b;
};
const backgroundOf = (e) => {
  for (; e; e = e.parentElement) {
    const c = getComputedStyle(e).backgroundColor;
    if (!c.startsWith('rgba(0, 0, 0, 0)') && c !== 'transparent') return parse(c);
  }
  return [255, 255, 255];
};
const elements = Array.from(document.querySelectorAll('button, h1, #status, #keys'))
  .filter((e) => e.offsetParent !== null);
return elements.map((e) => {
  const [a, b] = [light(parse(getComputedStyle(e).color)), light(backgroundOf(e))];
  return [e.id || e.textContent, (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05)];
});
"""


class TouchTest(unittest.TestCase):
    SCREEN = None

    @classmethod
    def setUpClass(cls):
        cls.browser = TouchBrowser(*SCREENS[cls.SCREEN]) if cls.SCREEN else Browser(1280, 1024)

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()

    def js(self, script, *arguments):
        return self.browser.js(script, *arguments)

    def load(self, hands=()):
        self.browser.open(PAGE)
        self.browser.wait_for_key_wait(0)
        self.start_screen = self.browser.indices()
        if hands:
            # The first game's random numbers are drawn already: Quit, then
            # a new game with the deals scripted.
            self.tap_control("Quit the game")
            self.browser.wait_for("!vpTest.running()")
            self.js("vpTest.scriptRandom(arguments[0]);", deck_script.numbers_for_hands(hands))
            self.tap_control("New game with $10.00")
            self.wait_for_event("betPrompt", games=2)

    def events(self):
        return self.js("return vpTest.events();")

    def wait_for_event(self, name, count=1, games=None):
        """Waits until the page's events since its last 'started' hold `count`
        events called `name`."""
        since = "vpTest.events().map((e) => e.event).lastIndexOf('started')"
        self.browser.wait_for(
            "vpTest.events().slice(%s).filter((e) => e.event === '%s').length >= %d"
            % (since, name, count) + ("" if games is None else
                                      " && vpTest.events().filter((e) => e.event === 'started')"
                                      ".length === %d" % games))
        return [e for e in self.events() if e["event"] == name][-1]

    def tap_control(self, name):
        selector = self.js("""
            const b = Array.from(document.querySelectorAll('button')).find((b) =>
              (b.getAttribute('aria-label') || b.textContent) === arguments[0] &&
              b.offsetParent !== null && b.closest('[hidden]') === null);
            if (!b) return null;
            b.dataset.tapped = String(Date.now() + Math.random());
            return "button[data-tapped='" + b.dataset.tapped + "']";""", name)
        self.assertIsNotNone(selector, "no control named " + name)
        # A player's next tap comes after a double tap's time.
        self.browser.wait_for("document.querySelector(\"%s\").closest('[data-settling]') === null"
                              % selector)
        x, y = self.js("""const r = document.querySelector(arguments[0]).getBoundingClientRect();
                          return [r.left + r.width / 2, r.top + r.height / 2];""", selector)
        self.tap_at(x, y)

    def tap_at(self, x, y):
        if isinstance(self.browser, TouchBrowser):
            self.browser.tap(x, y)
            return
        at = {"x": x, "y": y, "button": "left", "clickCount": 1}
        for kind in ("mousePressed", "mouseReleased"):
            self.browser.driver.execute_cdp_cmd("Input.dispatchMouseEvent", dict(at, type=kind))

    def tap_table(self, x, y):
        left, top, width, height = self.js("""
            const r = document.getElementById('table').getBoundingClientRect();
            return [r.left, r.top, r.width, r.height];""")
        self.tap_at(left + (x + 0.5) * width / 640, top + (y + 0.5) * height / 350)

    def card_point(self, position):
        return 30 + 120 * position + 50, 120 + 50

    def double_tap_the_result_that_busts(self):
        """Eight hands of 5 quarters lost: the first seven by keys, and the
        last one's result and bust message answered by two quick taps each."""
        self.load([(NOTHING_ROW, {0, 1, 2, 3, 4})] * 8)
        self.js("const k = VideoPoker.runner.keyboard;"
                "for (let i = 0; i < 7; i += 1) k.push(arguments[0].concat([110]));"
                "k.push(arguments[0]);", HAND_HELD_WHOLE)
        self.wait_for_event("result", 8)
        self.browser.wait_for("vpTest.waitingForKey()")
        read = self.js("return vpTest.keysRead();")
        for _ in range(2):
            self.tap_table(600, 20)
        self.wait_for_event("busted")
        time.sleep(0.3)
        self.assertTrue(self.js("return vpTest.running() && vpTest.waitingForKey();"),
                        "the second tap answered the bust message at once")
        self.assertEqual(self.js("return vpTest.keysRead();"), read + 1)
        time.sleep(0.6)  # longer than a double tap (half a second) after the first tap
        for _ in range(2):
            self.tap_table(*self.card_point(2))
        self.wait_for_event("ended")
        self.assertEqual(self.js("return vpTest.keysRead();"), read + 2)

    def assertControlsFit(self):
        # The desktop page keeps the title bar's small buttons for the mouse.
        controls = self.js(VISIBLE_CONTROLS, "button" if self.SCREEN else "#controls button")
        self.assertTrue(controls)
        for text, width, height, left, top, inside in controls:
            self.assertGreaterEqual(width, 48, text)
            self.assertGreaterEqual(height, 48, text)
            self.assertTrue(inside, "%s lies outside the screen at %s" % (text, (left, top)))
        # No two controls touch.
        for i, a in enumerate(controls):
            for b in controls[i + 1:]:
                apart = (a[3] + a[1] <= b[3] or b[3] + b[1] <= a[3] or
                         a[4] + a[2] <= b[4] or b[4] + b[2] <= a[4])
                self.assertTrue(apart, "%s and %s overlap" % (a[0], b[0]))

    def shown_labels(self):
        return self.js("""return Array.from(document.querySelectorAll('#controls button'))
            .filter((b) => b.closest('[hidden]') === null)
            .map((b) => b.getAttribute('aria-label') || b.textContent);""")

    def play_a_whole_game(self, go_on, draw="control"):
        """Bet 5 from the control, hold the two Jacks by tapping them (both taps
        sent before the game reads the first), draw, go on, quit, new game."""
        self.load([(ROW + DRAWS, JACKS_HELD)])
        self.assertEqual(self.shown_labels(), ["Bet 1 quarter", "Bet 2 quarters", "Bet 3 quarters",
                                               "Bet 4 quarters", "Bet 5 quarters",
                                               "Bet 1 quarter again, as last time",
                                               "Quit the game"])
        self.assertControlsFit()
        read = self.js("return vpTest.keysRead();")
        self.tap_table(*self.card_point(2))  # a bet needs an amount
        time.sleep(0.2)
        self.assertEqual(self.js("return vpTest.keysRead();"), read)
        self.tap_control("Bet 5 quarters")
        dealt = self.wait_for_event("dealt")
        self.assertEqual((dealt["bet"], dealt["stake"]), (5, 35))
        self.browser.wait_for_key_wait(read + 1)
        self.assertEqual(self.shown_labels(), ["Draw new cards for those not held"])
        self.assertControlsFit()
        self.tap_table(*self.card_point(3))
        self.tap_table(*self.card_point(0))
        self.wait_for_event("holdChanged", 2)
        screen = self.browser.indices()
        for position in range(5):
            button = ts.hold_button(position)
            shown = ts.outline(screen, button) == {ts.RED}
            self.assertEqual(shown, position in JACKS_HELD, "HOLD under card %d" % position)
        if draw == "control":
            self.tap_control("Draw new cards for those not held")
        else:
            ActionChains(self.browser.driver).send_keys(Keys.ENTER).perform()
            self.browser.wait_for("vpTest.keysRead() === %d" % (read + 12))
        self.tap_table(*self.card_point(1))  # during the draw: nothing, the result stays
        result = self.wait_for_event("result")
        self.assertEqual(result["hand"], "Jacks or better")
        self.assertEqual(result["held"], [p in JACKS_HELD for p in range(5)])
        self.assertEqual((result["won"], result["stake"]), (5, 40))
        self.browser.wait_for("vpTest.waitingForKey()")
        time.sleep(0.3)
        self.assertEqual([e["event"] for e in self.events()].count("betPrompt"), 2,
                         "a tap during the draw went on past the result")
        after = self.browser.indices()
        self.assertTrue(ts.region(after, ts.STAKE_BOX) == ts.region(self.start_screen,
                                                                    ts.STAKE_BOX),
                        "the stake box does not show $10.00 again")
        self.assertEqual(self.shown_labels(), ["Next hand"])
        self.assertControlsFit()
        if go_on == "control":
            self.tap_control("Next hand")
        else:
            self.tap_table(600, 20)
        self.wait_for_event("betPrompt", 2)
        self.tap_control("Quit the game")
        self.browser.wait_for("!vpTest.running()")
        self.assertEqual(self.shown_labels(), ["New game with $10.00"])
        self.assertControlsFit()
        self.tap_control("New game with $10.00")
        self.wait_for_event("betPrompt", games=3)
        self.assertEqual(self.events()[-1]["stake"], 40)


class PhoneUprightTest(TouchTest):
    SCREEN = "phone upright"

    def test_a_whole_game_by_touch(self):
        self.play_a_whole_game(go_on="control")

    def test_the_table_is_the_whole_width_with_the_controls_under_it(self):
        self.load()
        table, controls = self.js("""
            const rect = (id) => { const r = document.getElementById(id).getBoundingClientRect();
                                   return [r.left, r.top, r.width, r.height]; };
            return [rect('table'), rect('controls')];""")
        self.assertGreaterEqual(table[2], 0.9 * SCREENS[self.SCREEN][0])
        self.assertGreaterEqual(controls[1], table[1] + table[3] - 1)
        self.assertEqual(self.js("return document.scrollingElement.scrollHeight <= innerHeight;"),
                         True)

    def test_full_screen_is_entered_and_left_by_touch(self):
        self.load()
        self.tap_control("Full screen")
        self.browser.wait_for("document.fullscreenElement !== null")
        self.browser.wait_for("document.getElementById('leave-full-screen').offsetParent !== null")
        self.assertControlsFit()
        self.assertIn("Show or hide the coach", self.shown_labels())
        self.tap_control("Show or hide the coach")
        self.browser.wait_for("!document.getElementById('coach').hidden")
        self.tap_control("Show or hide the coach")
        self.browser.wait_for("document.getElementById('coach').hidden")
        # Every view the page has is offered in full screen too.
        self.tap_control("Show or hide the strategy chart")
        self.browser.wait_for("!document.getElementById('strategy').hidden")
        self.tap_control("Show or hide the strategy chart")
        self.browser.wait_for("document.getElementById('strategy').hidden")
        self.tap_control("Leave full screen")
        self.browser.wait_for("document.fullscreenElement === null")
        self.assertEqual(self.js("return vpTest.keysRead();"), 0)


# Each click, on the page's clock, and the control it reached: what a
# double tap gave.
RECORD_TAPS = """
window.vpTaps = [];
addEventListener('click', (e) => {
  const b = e.target.closest ? e.target.closest('#controls button') : null;
  vpTaps.push({ kind: 'click', at: e.timeStamp,
                control: b ? (b.getAttribute('aria-label') || b.textContent) : null });
}, true);
"""

# The pictures shown since the deal when Draw appeared.
RECORD_DRAW_SHOWN = """
window.vpDrawShown = [];
window.addEventListener('load', () => {
  const draw = document.querySelector('#controls [data-keys="13"]').parentElement;
  new MutationObserver(() => {
    if (!draw.hidden) vpDrawShown.push(vpTest.presented());
  }).observe(draw, { attributes: true, attributeFilter: ['hidden'] });
});
"""


class DoubleTaps:
    """Two taps on one spot 80 to 400 ms apart, as a hurried thumb gives
    them, on every control that another takes the place of: the second is
    not taken by the control that has just appeared."""
    GAPS_S = (0.08, 0.15, 0.25, 0.4)
    # A gap the page saw as longer than this was no double tap: tried again.
    LONGEST_GAP_MS = 450
    TRIES = 3

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.recording = [cls.browser.add_init_script(RECORD_TAPS),
                         cls.browser.add_init_script(RECORD_DRAW_SHOWN)]

    def open_at(self, speed):
        self.browser.open(PAGE)
        self.js("localStorage.clear(); localStorage.setItem('videopoker.trainer.settings',"
                " JSON.stringify({speed: arguments[0]}));", speed)
        self.load()

    def stake(self):
        return [e for e in self.events() if e["event"] == "betPrompt"][-1]["stake"]

    def count(self, name):
        """Events called `name` since the game's start, as wait_for_event counts."""
        return self.js("const e = vpTest.events();"
                       " return e.slice(e.map((x) => x.event).lastIndexOf('started'))"
                       ".filter((x) => x.event === arguments[0]).length;", name)

    def at_a_bet(self):
        """At the bet with enough left for any bet: a new game if not."""
        self.browser.wait_for("vpTest.waitingForKey()")
        if self.stake() < 6:
            games = self.js("return vpTest.games();")
            self.browser.type_without_waiting(Keys.ESCAPE)
            self.browser.wait_for("!vpTest.running()")
            self.browser.type_without_waiting(Keys.ENTER)
            self.browser.wait_for("vpTest.games() === %d && vpTest.waitingForKey()" % (games + 1))

    def control_point(self, name):
        point = self.js("""
            const b = Array.from(document.querySelectorAll('#controls button')).find((b) =>
              (b.getAttribute('aria-label') || b.textContent) === arguments[0] &&
              b.closest('[hidden]') === null);
            if (!b || b.closest('[data-settling]')) return null;
            const r = b.getBoundingClientRect();
            return [r.left + r.width / 2, r.top + r.height / 2];""", name)
        return point

    def double_tap(self, name, gap_s):
        """Taps the control called `name` and the same point again `gap_s`
        later; returns the gap between the clicks as the page saw them and the
        control each click reached."""
        deadline = time.monotonic() + 15
        point = None
        while point is None and time.monotonic() < deadline:
            point = self.control_point(name)
        self.assertIsNotNone(point, "no settled control named " + name)
        self.js("vpTaps.length = 0;")
        started = time.monotonic()
        self.browser.tap(*point)
        time.sleep(max(0.0, gap_s - (time.monotonic() - started)))
        self.browser.tap(*point)
        self.browser.wait_for("vpTaps.filter((t) => t.kind === 'click').length === 2")
        clicks = [t for t in self.js("return vpTaps;") if t["kind"] == "click"]
        # The clicks' gap, which a busy machine may stretch past the taps'.
        return clicks[1]["at"] - clicks[0]["at"], [t["control"] for t in clicks]

    def settled(self):
        self.browser.wait_for("vpTest.waitingForKey() &&"
                              " document.querySelector('#controls [data-settling]') === null")

    def bet_then_draw(self, bet, gap_s):
        """A double tap on a bet: the hand is dealt and waits for its holds.
        Returns the controls the two clicks reached."""
        for _ in range(self.TRIES):
            self.at_a_bet()
            read, dealt, results = (self.js("return vpTest.keysRead();"), self.count("dealt"),
                                    self.count("result"))
            gap, reached = self.double_tap("Bet %d quarter%s" % (bet, "" if bet == 1 else "s"),
                                           gap_s)
            self.wait_for_event("dealt", dealt + 1)
            self.settled()
            self.assertEqual(self.count("result"), results, "the second tap drew: %s" % reached)
            self.assertEqual(self.js("return vpTest.keysRead();"), read + 1, reached)
            self.assertEqual(self.shown_labels(), ["Draw new cards for those not held"])
            self.browser.press(Keys.ENTER)
            self.wait_for_event("result", results + 1)
            self.browser.press(Keys.SPACE)
            if gap <= self.LONGEST_GAP_MS:
                return reached
        self.fail("no double tap of %d ms in %d tries" % (gap_s * 1000, self.TRIES))

    def test_a_double_tap_on_a_bet_draws_nothing(self):
        self.open_at("instant")
        landed_on_draw = 0
        for bet in range(1, 6):
            for gap_s in self.GAPS_S:
                with self.subTest(bet=bet, gap_ms=gap_s * 1000):
                    reached = self.bet_then_draw(bet, gap_s)
                    self.assertTrue(reached[0].startswith("Bet"), reached)
                    landed_on_draw += reached[1] == "Draw new cards for those not held"
        # Draw stands in some bet's place: there the second tap met it and was let pass.
        self.assertGreater(landed_on_draw, 0)

    def test_draw_appears_once_the_five_cards_show(self):
        self.open_at("machine")
        for gap_s in self.GAPS_S:
            with self.subTest(gap_ms=gap_s * 1000):
                self.bet_then_draw(1, gap_s)
        self.js("vpDrawShown.length = 0;")
        self.at_a_bet()
        presented = self.js("return vpTest.presented();")
        self.browser.press("1")
        self.settled()
        # The deal's five cards are five pictures, each turned up in its turn.
        shown = self.js("return vpDrawShown;")
        self.assertEqual(len(shown), 1, shown)
        self.assertGreaterEqual(shown[0] - presented, 5)

    def test_a_double_tap_on_next_hand_places_no_bet(self):
        self.open_at("instant")
        for gap_s in self.GAPS_S:
            with self.subTest(gap_ms=gap_s * 1000):
                for _ in range(self.TRIES):
                    self.at_a_bet()
                    self.browser.press("1")
                    results = self.count("result")
                    self.browser.press(Keys.ENTER)
                    self.wait_for_event("result", results + 1)
                    self.settled()
                    read, prompts, dealt = (self.js("return vpTest.keysRead();"),
                                            self.count("betPrompt"), self.count("dealt"))
                    gap, reached = self.double_tap("Next hand", gap_s)
                    self.wait_for_event("betPrompt", prompts + 1)
                    self.settled()
                    self.assertEqual(self.count("dealt"), dealt, reached)
                    self.assertEqual(self.js("return vpTest.keysRead();"), read + 1, reached)
                    self.assertIn("Quit the game", self.shown_labels())
                    if gap <= self.LONGEST_GAP_MS:
                        break
                else:
                    self.fail("no double tap of %d ms in %d tries" % (gap_s * 1000, self.TRIES))


class DoubleTapUprightTest(DoubleTaps, TouchTest):
    SCREEN = "phone upright"


class DoubleTapOnItsSideTest(DoubleTaps, TouchTest):
    SCREEN = "phone on its side"


class PhoneTrainerTest(TouchTest):
    """The trainer's warning on a phone: the Draw control's Enter waits like
    a typed one, and drawing anyway or changing a hold works by touch."""
    SCREEN = "phone upright"

    SHOWN = ("(() => { const w = document.querySelector('[data-field=warning]'); return !!w &&"
             " w.offsetParent !== null && w.closest('[hidden]') === null; })()")

    def warning_shown(self):
        return self.js("return " + self.SHOWN + ";")

    def test_a_worse_hold_waits_at_the_draw_control_until_drawn_anyway(self):
        self.browser.open(PAGE)
        self.js("localStorage.clear(); localStorage.setItem('videopoker.trainer.settings', "
                "JSON.stringify({warn: true}));")
        # The pair of Jacks with the first Jack alone held: worse than the pair.
        self.load([(ROW + ["2D", "5C", "9S", "3H"], {0})])
        self.tap_control("Bet 5 quarters")
        self.wait_for_event("dealt")
        self.tap_table(*self.card_point(0))
        self.wait_for_event("holdChanged")
        self.tap_control("Draw new cards for those not held")
        self.browser.wait_for(self.SHOWN)
        time.sleep(0.3)
        self.assertEqual([e for e in self.events() if e["event"] == "result"], [])
        # Holding the second Jack too makes the best hold: the warning goes.
        self.tap_table(*self.card_point(3))
        self.wait_for_event("holdChanged", count=2)
        self.browser.wait_for("!" + self.SHOWN)
        self.tap_table(*self.card_point(3))
        self.wait_for_event("holdChanged", count=3)
        self.tap_control("Draw new cards for those not held")
        self.browser.wait_for(self.SHOWN)
        self.tap_control("Draw anyway")
        result = self.wait_for_event("result")
        self.assertEqual(result["held"], [True, False, False, False, False])
        self.assertFalse(self.warning_shown())


class PhoneOnItsSideTest(TouchTest):
    SCREEN = "phone on its side"

    def test_a_whole_game_by_touch(self):
        self.play_a_whole_game(go_on="table")

    def test_a_double_tap_on_a_hand_that_busts_shows_the_bust_message(self):
        self.double_tap_the_result_that_busts()

    def test_the_table_is_as_tall_as_the_screen_with_the_controls_beside_it(self):
        self.load()
        table, controls = self.js("""
            const rect = (id) => { const r = document.getElementById(id).getBoundingClientRect();
                                   return [r.left, r.top, r.width, r.height]; };
            return [rect('table'), rect('controls')];""")
        self.assertGreaterEqual(table[3], 0.9 * SCREENS[self.SCREEN][1])
        self.assertGreaterEqual(controls[0], table[0] + table[2] - 1)


class TabletTest(TouchTest):
    SCREEN = "tablet"

    def test_a_whole_game_by_touch(self):
        self.play_a_whole_game(go_on="control")


class DesktopMouseTest(TouchTest):
    def test_a_whole_game_by_mouse(self):
        self.play_a_whole_game(go_on="table", draw="key")

    def test_a_double_click_on_a_hand_that_busts_shows_the_bust_message(self):
        self.double_tap_the_result_that_busts()

    def test_the_pages_game_answers_the_shared_tap_cases(self):
        # Every spot of the cases, tapped while the holds are chosen with the
        # frame on the first card and no key pending, asked of the page's own
        # module: the keys of the cases' holds from frame 0, or none.
        self.load([(ROW + DRAWS, JACKS_HELD)])
        self.tap_control("Bet 5 quarters")
        self.wait_for_event("dealt")
        self.browser.wait_for_key_wait(1)
        from_first = {case["card"]: case["keys"] for case in TAP_CASES["holds"]
                      if case["frame"] == 0}
        asked = self.js("""
            const m = VideoPoker.runner.module;
            return arguments[0].map((s, i) => JSON.parse(m.UTF8ToString(
              m._vp_page_tap(s.x, s.y, 0, performance.now() + i))));""", TAP_CASES["spots"])
        for spot, keys in zip(TAP_CASES["spots"], asked):
            self.assertEqual(keys, from_first.get(spot["card"], []), spot)
        self.assertEqual(self.js("return vpTest.keysRead();"), 1, "asking sends no key")

    def test_tab_reaches_the_controls_with_a_ring_and_enter_presses_them(self):
        self.load()
        self.js("document.getElementById('table').focus();")
        ActionChains(self.browser.driver).send_keys(Keys.TAB).perform()
        focused = self.js("""const e = document.activeElement;
            return [e.getAttribute('aria-label'), e.closest('#controls') !== null,
                    getComputedStyle(e).outlineStyle, getComputedStyle(e).outlineWidth];""")
        self.assertEqual(focused[:3], ["Bet 1 quarter", True, "solid"])
        self.assertEqual(self.js("return vpTest.keysRead();"), 0, "Tab went to the game")
        ActionChains(self.browser.driver).send_keys(Keys.ENTER).perform()
        dealt = self.wait_for_event("dealt")
        self.assertEqual(dealt["bet"], 1)
        self.assertEqual(self.js("return vpTest.keysRead();"), 1, "Enter went to the game too")
        # The bet controls went away with the bet: focus is back on the table.
        self.assertEqual(self.js("return document.activeElement.id;"), "table")

    def test_the_pages_own_colours_keep_their_contrast(self):
        self.load()
        for name, ratio in self.js(CONTRASTS):
            self.assertGreaterEqual(ratio, 4.5, name)


# Each line added to the live region, with the pictures shown by then.
RECORD_SPOKEN = """
window.vpSpoken = [];
window.addEventListener('load', () => {
  new MutationObserver((records) => {
    for (const r of records) {
      for (const line of r.addedNodes) {
        vpSpoken.push({ text: line.textContent, presented: vpTest.presented() });
      }
    }
  }).observe(document.getElementById('spoken'), { childList: true });
});
"""


class ScreenReaderTest(TouchTest):
    def spoken_names(self):
        tree = self.browser.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})
        names = []
        for node in tree["nodes"]:
            value = node.get("name", {}).get("value")
            if value:
                names.append(value)
        return " | ".join(names)

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.recording = cls.browser.add_init_script(RECORD_SPOKEN)

    def test_the_accessibility_tree_tells_the_deal_and_the_result(self):
        self.load([(ROW + DRAWS, JACKS_HELD)])
        self.assertIn("Bet 5 quarters", self.spoken_names())
        self.browser.press("5")
        self.wait_for_event("dealt")
        spoken = self.spoken_names()
        for k, card in enumerate(["Jack of hearts", "five of diamonds", "nine of clubs",
                                  "Jack of spades", "two of hearts"]):
            self.assertIn("Card %d: %s." % (k + 1, card), spoken)
        self.assertIn("Choose the cards to hold, then draw.", spoken)
        self.assertIn("The video poker table: your cards Jack of hearts", spoken)
        # Each card was told as its picture showed it, not before.
        lines = self.js("return vpSpoken;")
        dealing = next(line for line in lines if line["text"].startswith("Dealing."))
        for k in range(1, 6):
            line = next(line for line in lines if line["text"].startswith("Card %d:" % k))
            self.assertEqual(line["presented"] - dealing["presented"], k, line["text"])
        self.browser.press(Keys.SPACE)
        self.assertIn("HOLD on: Jack of hearts", self.spoken_names())
        self.browser.press(Keys.LEFT, codes=2)
        self.assertIn("Card 5: two of hearts", self.spoken_names())
        self.browser.press(Keys.LEFT, codes=2)
        self.browser.press(Keys.SPACE)
        self.browser.press(Keys.ENTER)
        self.wait_for_event("result")
        spoken = self.spoken_names()
        self.assertIn("Jacks or better: Jack of hearts, two of diamonds, five of clubs, "
                      "Jack of spades, nine of spades. Paid 5 quarters; stake $10.00.", spoken)
        # Each card drawn was told with the picture that showed it, one by
        # one, before the result.
        lines = self.js("return vpSpoken;")
        holds = max(i for i, line in enumerate(lines) if line["text"].startswith("HOLD "))
        drawn = [line for line in lines[holds:] if line["text"].startswith("Card ")]
        self.assertEqual([line["text"] for line in drawn], [
            "Card 2: two of diamonds.", "Card 3: five of clubs.", "Card 5: nine of spades."])
        steps = [b["presented"] - a["presented"] for a, b in zip(drawn, drawn[1:])]
        self.assertEqual(steps, [1, 1])
        result = next(line for line in lines if line["text"].startswith("Jacks or better:"))
        self.assertGreater(lines.index(result), lines.index(drawn[-1]))
        live = self.js("return document.getElementById('spoken').getAttribute('aria-live');")
        self.assertEqual(live, "polite")
        roles = self.js("""const t = document.getElementById('table');
            return [t.getAttribute('role'), t.tabIndex];""")
        self.assertEqual(roles, ["img", 0])


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    PAGE = sys.argv.pop(1)
    unittest.main(verbosity=2)
