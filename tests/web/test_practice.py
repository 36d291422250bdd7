#!/usr/bin/python3
"""Practice beside the table, in a real browser (desktop and a phone's
screen): a deal answered with the values videopoker-strategy gives (on the
game's pay table, one the Strategy view shows and one typed in), the game's
stake and screen untouched by practice, a deal answered wrong coming back
at its spacing and leaving after two right answers, deals drawn from planted
mistakes, a line learnt after ten right and marked in the Strategy view, a
past hand's 32 holds, a broken stored record, and every step by taps and by
Tab with its words in the live region.

    tests/web/test_practice.py build-web-test/videopoker.html build/videopoker-strategy
"""

import functools
import json
import os
import sys
import unittest
from fractions import Fraction

from selenium.webdriver.common.keys import Keys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools",
                                "browser"))
import companion  # noqa: E402
import deck_script  # noqa: E402
from browser import Browser  # noqa: E402
from phone import SCREENS, TouchBrowser  # noqa: E402

PAGE = None
STRATEGY = None
GAME_PAY = "1,2,3,4,6,9,25,50,250"
# The level practised: the game's 12-idea chart, chosen as the Strategy view
# keeps a choice.
LEVEL = "12"
GAME_CHART = GAME_PAY + " " + LEVEL
LEAST_TAP = 44  # CSS px

SCREEN_HASH = """
let h = 2166136261;
for (const v of vpTest.screenIndices()) { h = Math.imul(h ^ v, 16777619) >>> 0; }
return h;
"""

# A seeded random source for practice's picker (mulberry32).
SEEDED = """
let a = arguments[0] >>> 0;
VideoPoker.practice.panel.picker.random = () => {
  a = (a + 0x6d2b79f5) >>> 0;
  let t = a;
  t = Math.imul(t ^ (t >>> 15), t | 1);
  t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
  return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
};
"""


def trainer_hand(number, dealt, held, best, held_value, best_value):
    """One hand as the trainer's statistics keep it, played with a bet of 1."""
    return {"id": "hand-%d" % number, "at": 1000 * number, "dealt": dealt, "held": held,
            "best": best, "made": dealt, "heldValue": held_value, "bestValue": best_value,
            "bet": 1, "won": 0, "cost": best_value - held_value,
            "mistake": best_value > held_value,
            "kind": "a planted mistake" if best_value > held_value else None,
            "result": "Nothing", "category": 0}


@functools.lru_cache(maxsize=None)
def program_decision(cards, pay):
    return companion.chart_decision(STRATEGY, cards, pay, LEVEL)


class PracticePage:
    """What a test does with practice on a page already open."""

    def __init__(self, browser):
        self.browser = browser

    def js(self, script, *arguments):
        return self.browser.js(script, *arguments)

    def open_page(self, storage=None):
        self.browser.open(PAGE)
        self.js("localStorage.clear();")
        for key, value in dict({"videopoker.strategy.level": LEVEL}, **(storage or {})).items():
            self.js("localStorage.setItem(arguments[0], arguments[1]);", key, value)
        self.browser.open(PAGE)
        self.browser.wait_for_key_wait(0)

    def import_hands(self, hands):
        """Hands put in the trainer's history as its export would bring them."""
        said = self.js("return VideoPoker.trainer.stats.import(arguments[0]);", json.dumps(
            {"format": "videopoker hands", "version": 2, "hands": hands}))
        assert said["ok"], said

    def show(self):
        self.js("document.getElementById('practice-button').click();")
        self.wait_for_deal()

    def wait_for_deal(self):
        self.browser.wait_for("VideoPoker.practice.panel !== null && "
                              "VideoPoker.practice.panel.deal !== null && "
                              "!VideoPoker.practice.panel.busy && "
                              "VideoPoker.practice.panel.answered === null",
                              timeout=60)

    def cards(self):
        return self.js("return VideoPoker.practice.panel.deal.cards.slice();")

    def field(self, name):
        return self.js("const e = document.querySelector('#practice [data-field=\"' + "
                       "arguments[0] + '\"]'); return e ? e.textContent : null;", name)

    def field_value(self, name):
        return self.js("return document.querySelector('#practice [data-field=\"' + arguments[0] +"
                       " '\"]').value;", name)

    def fields(self, name):
        return self.js("return Array.from(document.querySelectorAll('#practice [data-field=\"' + "
                       "arguments[0] + '\"]')).map((e) => e.textContent);", name)

    def hold_by_keys(self, mask):
        """The frame walked along the cards with the arrows, Space on each
        card to hold, then Enter."""
        keys = []
        for i in range(5):
            if (mask >> i) & 1:
                keys.append(" ")
            keys.append(Keys.ARROW_RIGHT)
        self.browser.type_without_waiting("".join(keys) + Keys.ENTER)
        self.browser.wait_for("VideoPoker.practice.panel.answered !== null")

    def next_deal(self):
        self.browser.type_without_waiting(Keys.ENTER)
        self.wait_for_deal()

    def best_mask(self, cards, pay=None):
        best = next(h for h in companion.holds(STRATEGY, cards, pay) if h["place"] == 1)
        return sum(1 << i for i, c in enumerate(cards) if c in best["hold"])


class DesktopPracticeTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.browser = Browser(width=1400, height=900)
        cls.page = PracticePage(cls.browser)

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()

    def setUp(self):
        self.page.open_page()

    def js(self, script, *arguments):
        return self.browser.js(script, *arguments)

    def check_answer(self, cards, mask, pay):
        listed = companion.holds(STRATEGY, cards, pay)
        held = [c for i, c in enumerate(cards) if (mask >> i) & 1]
        chosen = next(h for h in listed if sorted(h["hold"]) == sorted(held))
        best = [h for h in listed if h["place"] == 1]
        where = "%s held %s on %s" % (" ".join(cards), held, pay)
        self.assertEqual(self.page.field("held-value"), companion.shown(chosen), where)
        self.assertEqual(self.page.fields("best-value"), [companion.shown(h) for h in best], where)
        cost = Fraction(best[0]["exact"]) - Fraction(chosen["exact"])
        self.assertEqual(self.page.field("cost"), companion.decimal6(cost), where)
        self.assertEqual(self.page.field("verdict").startswith("Right"), chosen["place"] == 1,
                         where)
        analysis = self.js("return VideoPoker.practice.panel.answered.analysis;")
        self.assertEqual([h["exact"] for h in analysis["holds"]],
                         [h["exact"] for h in listed], where)
        # The line of the level's chart that decides the deal, as the
        # companion reads the deal by that chart.
        decision = program_decision(tuple(cards), pay)
        chart = self.js("return VideoPoker.practice.panel.answered.chart;")
        self.assertEqual((chart["line"], chart["words"], sorted(chart["hold"])),
                         (decision["line"], decision["part"], sorted(decision["keep"])), where)
        self.assert_says_line(self.page.field("chart-line"), decision)
        said = self.js("return document.querySelector('#practice [aria-live]').textContent;")
        self.assertIn(companion.shown(chosen), said)

    def test_answers_carry_the_companions_values_on_each_pay_table(self):
        self.page.show()
        # The game's table, then 9/6 as the Strategy view offers it, then one typed in.
        for table, typed in [("game", None), ("9/6", None), ("typed", "1,2,3,4,5,7,20,50,500")]:
            if table != "game":
                self.js("const s = document.querySelector('#practice [data-field=table]');"
                        "s.value = arguments[0]; s.dispatchEvent(new Event('change'));", table)
            if typed is not None:
                self.js("document.querySelector('#practice [data-field=pay]').value = arguments[0];"
                        "document.querySelector('#practice [data-action=use-pay]').click();", typed)
            self.page.wait_for_deal()
            pay = self.js("return VideoPoker.practice.panel.deal.pay.join(',');")
            if typed is not None:
                self.assertEqual(pay, typed)
            for mask in (0b00000, 0b10011):
                cards = self.page.cards()
                self.page.hold_by_keys(mask)
                self.check_answer(cards, mask, pay)
                self.page.next_deal()

    def test_the_level_is_the_one_chosen_in_either_place(self):
        self.page.show()
        self.assertEqual(self.page.field_value("level"), LEVEL)
        self.assertEqual(self.js("return VideoPoker.practice.panel.deal.key;"), GAME_CHART)
        # Chosen in the Strategy view: practised from the next deal on.
        self.browser.type_without_waiting(Keys.F8)
        self.browser.wait_for("!VideoPoker.practice.shown")
        self.js("document.getElementById('strategy-button').click();")
        # The view comes with the page's later scripts.
        self.browser.wait_for("document.querySelector('#strategy [data-field=level]')")
        self.js("const s = document.querySelector('#strategy [data-field=level]');"
                "s.value = '6'; s.dispatchEvent(new Event('change'));")
        self.page.show()
        self.assertEqual(self.page.field_value("level"), "6")
        self.assertEqual(self.js("return VideoPoker.practice.panel.deal.key;"), GAME_PAY + " 6")
        # Chosen here: the level the coach and the Strategy view go by too.
        self.js("const s = document.querySelector('#practice [data-field=level]');"
                "s.value = '16'; s.dispatchEvent(new Event('change'));")
        self.page.wait_for_deal()
        self.assertEqual(self.js("return VideoPoker.practice.panel.deal.key;"), GAME_PAY + " 16")
        self.assertEqual(self.js("return localStorage.getItem('videopoker.strategy.level');"), "16")
        self.assertEqual(self.js("return document.querySelector('#strategy [data-field=level]')"
                                 ".value;"), "16")

    def test_the_game_waits_with_its_stake_while_practice_is_shown(self):
        read = self.js("return vpTest.keysRead();")
        screen = self.js(SCREEN_HASH)
        self.page.show()
        # Keys that would bet and draw, and the touch bar's bet button.
        self.browser.type_without_waiting("5 " + Keys.ENTER + Keys.ARROW_RIGHT + "1")
        self.js("const b = document.querySelector('#controls button'); if (b) b.click();")
        self.browser.wait_for("VideoPoker.practice.panel.answered !== null")
        self.assertEqual(self.js("return vpTest.keysRead();"), read)
        self.assertEqual(self.js(SCREEN_HASH), screen)
        self.assertEqual(self.js("return vpTest.events().filter((e) => e.event === 'dealt').length;"),
                         0)
        # Closed again, the game takes the bet from its unchanged stake.
        self.browser.type_without_waiting(Keys.F8)
        self.browser.wait_for("!VideoPoker.practice.shown")
        self.browser.press("5")
        dealt = self.js("return vpTest.events().filter((e) => e.event === 'dealt');")
        self.assertEqual(len(dealt), 1)
        self.assertEqual(dealt[0]["stake"], 40 - 5)

    def test_a_deal_answered_wrong_comes_back_at_its_spacing_until_right_twice(self):
        self.page.show()
        self.js(SEEDED, 11)
        # A first deal where holding nothing is a mistake.
        while True:
            cards = self.page.cards()
            if self.page.best_mask(cards) != 0:
                break
            self.page.hold_by_keys(self.page.best_mask(cards))
            self.page.next_deal()
        wrong = sorted(cards)
        start = self.js("return VideoPoker.practice.panel.store.data.count;")
        self.page.hold_by_keys(0)
        shown_at = []
        for deal in range(1, 16):
            self.page.next_deal()
            cards = self.page.cards()
            if sorted(cards) == wrong:
                shown_at.append(deal)
                self.assertEqual(self.page.field("source"), "A deal you got wrong, back again.")
            self.page.hold_by_keys(self.page.best_mask(cards))
        # Back at the next deal, then three later; gone after two right.
        self.assertEqual(shown_at, [1, 4])
        self.assertEqual(self.js("return VideoPoker.practice.panel.store.data.count;"), start + 16)
        self.assertEqual(self.js("return VideoPoker.practice.panel.store.data.reviews.length;"), 0)

    def test_deals_favour_the_costliest_mistakes_of_the_history(self):
        costly = ["AH", "KH", "QH", "JH", "2C"]
        cheap = ["2H", "2D", "7C", "9S", "KD"]
        self.page.import_hands([
            trainer_hand(1, costly, ["2C"], costly[:4], 0.1, 19.0),
            trainer_hand(2, cheap, [], ["2H", "2D"], 0.7, 0.82)])
        self.page.show()
        self.js(SEEDED, 5)
        sources = self.js("""
            const out = [];
            for (let i = 0; i < 600; i += 1) {
              const d = VideoPoker.practice.panel.picker.next({ review: null,
                history: VideoPoker.practice.panel.history(), hard: [] });
              out.push(d.source === 'mistake' ? d.cards.slice().sort().join(' ') : d.source);
            }
            return out;""")
        costly_count = sources.count(" ".join(sorted(costly)))
        cheap_count = sources.count(" ".join(sorted(cheap)))
        # Shared by cost, 18.9 : 0.12 a coin: the costly deal nearly always
        # (tolerance: at least 95 % of the mistakes drawn).
        self.assertGreater(costly_count + cheap_count, 150)
        self.assertGreater(costly_count / (costly_count + cheap_count), 0.95)

    def test_a_line_is_learnt_after_ten_right_and_marked_in_the_strategy_view(self):
        jacks = ["JH", "JS", "3D", "7C", "9H"]
        decision = program_decision(tuple(jacks), GAME_PAY)
        line = decision["line"]
        answers = [{"n": n, "chart": GAME_CHART, "line": line, "right": True, "cost": 0}
                   for n in range(1, 10)]
        review = {"cards": jacks, "chart": GAME_CHART, "line": line, "due": 10, "shown": 0,
                  "rights": 0}
        record = {"version": 1, "count": 9, "answers": answers, "reviews": [review]}
        self.page.open_page({"videopoker.practice": json.dumps(record),
                             "videopoker.strategy.shown": "shown"})
        self.js("const s = document.querySelector('#strategy [data-field=table]');"
                "s.value = 'game'; s.dispatchEvent(new Event('change'));")
        self.assertEqual(self.strategy_row_learnt(line), "false")
        self.page.show()
        self.assertEqual(sorted(self.page.cards()), sorted(jacks))
        self.assertEqual(self.streak(line), "9")
        cards = self.page.cards()
        self.page.hold_by_keys(self.page.best_mask(cards))
        self.assert_says_line(self.page.field("chart-line"), decision)
        self.assertEqual(self.streak(line), "10 learnt")
        lines = self.js("return VideoPoker.chartTables[0].levels"
                        ".find((l) => String(l.ideas) === arguments[0]).chart.lines.length;", LEVEL)
        self.assertIn("1 of %d lines learnt" % lines, self.page.field("learnt-summary"))
        self.assertEqual(self.strategy_row_learnt(line), "true")
        self.assertEqual(self.strategy_row_learnt(line + 1), "false")

    def assert_says_line(self, text, decision):
        """The chart's words on a deal name the line and part the companion's
        reading by the same chart gives."""
        self.assertIn("keeps %s (" % decision["part"], text)
        self.assertIn("line %d;" % decision["line"], text)

    def strategy_row_learnt(self, line):
        return self.js("return document.querySelector('#strategy tr[data-line=\"' + arguments[0] + "
                       "'\"]').dataset.learnt;", str(line))

    def streak(self, line):
        return self.js("return document.querySelector('#practice tr[data-line=\"' + arguments[0] + "
                       "'\"] [data-field=streak]').textContent;", str(line))

    def test_a_past_hand_opens_to_its_32_holds(self):
        hand = ["JH", "JS", "3D", "7C", "9H"]
        self.js("vpTest.scriptRandom(arguments[0]);",
                deck_script.numbers_for_hands([(hand + ["2C", "4D", "8S"], {0, 1})]))
        # The game's own deck comes from the scripted source from its next
        # start: a new game takes it.
        self.browser.type_without_waiting(Keys.ESCAPE)
        self.browser.wait_for("!vpTest.running()")
        self.browser.type_without_waiting(Keys.ENTER)
        self.browser.wait_for("vpTest.games() === 2")
        self.browser.wait_for_key_wait(0)
        self.browser.press("1")
        self.browser.press(" ")
        self.browser.press(Keys.ARROW_RIGHT, 2)
        self.browser.press(" ")
        self.browser.press(Keys.ENTER)
        self.browser.wait_for("VideoPoker.trainer.stats.data.history.length === 1")
        self.page.show()
        self.js("document.querySelector('#practice .practice-past-hand').click();")
        self.browser.wait_for("document.querySelectorAll('#practice .practice-holds-table "
                              "tbody tr').length === 32")
        values = self.js("return Array.from(document.querySelectorAll('#practice "
                         ".practice-holds-table tbody tr')).map((r) => [Number(r.dataset.mask), "
                         "r.querySelector('[data-field=value]').textContent, r.className]);")
        listed = companion.holds(STRATEGY, hand)
        for (mask, value, classes), theirs in zip(values, listed):
            self.assertEqual(mask, sum(1 << i for i, c in enumerate(hand) if c in theirs["hold"]))
            self.assertEqual(value, companion.shown(theirs))
            self.assertEqual("best" in classes, theirs["place"] == 1)
        self.assertEqual([m for m, _, classes in values if "chosen" in classes], [0b00011])
        self.assert_says_line(self.page.field("past-chart"),
                              program_decision(tuple(hand), GAME_PAY))

    def test_a_broken_stored_record_is_dropped_with_a_word(self):
        record = {"version": 1, "count": 2, "answers": [
            {"n": 1, "chart": GAME_CHART, "line": 5, "right": True, "cost": 0},
            {"n": 2, "chart": GAME_CHART, "line": "five", "right": True, "cost": 0}],
            "reviews": "none"}
        for text in ["{broken", json.dumps(record)]:
            self.page.open_page({"videopoker.practice": text})
            self.page.show()
            self.assertRegex(self.page.field("status"),
                             "could not be read|entries were broken")
            self.page.hold_by_keys(0)
            kept = json.loads(self.js("return localStorage.getItem('videopoker.practice');"))
            self.assertEqual(kept["version"], 1)
            self.assertEqual(len(kept["answers"]), 1 if text.startswith("{broken") else 2)


class PhonePracticeTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.browser = TouchBrowser(*SCREENS["phone upright"])
        cls.page = PracticePage(cls.browser)

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()

    def js(self, script, *arguments):
        return self.browser.js(script, *arguments)

    def tap_element(self, selector):
        self.js("document.querySelector(arguments[0]).scrollIntoView({block: 'center'});",
                selector)
        x, y = self.js("const r = document.querySelector(arguments[0]).getBoundingClientRect();"
                       "return [r.left + r.width / 2, r.top + r.height / 2];", selector)
        self.browser.tap(x, y)

    def test_by_taps_each_step_44_px_and_told(self):
        self.page.open_page()
        self.tap_element("#practice-button")
        self.page.wait_for_deal()
        cards = self.page.cards()
        mask = self.page.best_mask(cards)
        for i in range(5):
            if (mask >> i) & 1:
                self.tap_element("#practice .practice-card[data-card-index='%d']" % i)
                self.browser.wait_for("document.querySelector(\"#practice .practice-card"
                                      "[data-card-index='%d']\").getAttribute('aria-pressed') "
                                      "=== 'true'" % i)
        self.tap_element("#practice [data-action=answer]")
        self.browser.wait_for("VideoPoker.practice.panel.answered !== null")
        self.assertTrue(self.page.field("verdict").startswith("Right"))
        said = self.js("return document.querySelector('#practice [aria-live]').innerText;")
        self.assertIn("Best hold", said)
        # Every control of practice: big enough for a finger, and on the Tab path.
        sizes = self.js("""
            return Array.from(document.querySelectorAll(
                '#practice-button, #practice button:not([hidden]), #practice select'))
              .filter((e) => e.offsetParent !== null)
              .map((e) => { const r = e.getBoundingClientRect();
                            return [e.textContent.slice(0, 20), r.width, r.height, e.tabIndex]; });""")
        self.assertGreater(len(sizes), 8)
        for name, width, height, tab in sizes:
            self.assertGreaterEqual(min(width, height), LEAST_TAP - 0.5, name)  # half a pixel
            self.assertGreaterEqual(tab, 0, name)
        self.tap_element("#practice [data-action=next]")
        self.page.wait_for_deal()
        self.assertNotEqual(self.page.cards(), [])

    def test_by_tab_and_keys_alone(self):
        self.page.open_page()
        self.js("document.getElementById('practice-button').focus();")
        self.browser.type_without_waiting(Keys.ENTER)
        self.page.wait_for_deal()
        # Tab from the button into practice reaches the cards; Space holds the
        # focused one, Enter answers.
        for _ in range(40):
            if self.js("return document.activeElement.classList.contains('practice-card');"):
                break
            self.browser.type_without_waiting(Keys.TAB)
        self.assertTrue(self.js("return document.activeElement.classList.contains("
                                "'practice-card');"))
        self.browser.type_without_waiting(" ")
        self.browser.wait_for("VideoPoker.practice.panel.held !== 0")
        self.browser.type_without_waiting(Keys.ENTER)
        self.browser.wait_for("VideoPoker.practice.panel.answered !== null")
        self.assertTrue(self.js("return document.activeElement.dataset.action === 'next';"))
        self.browser.type_without_waiting(Keys.ENTER)
        self.page.wait_for_deal()


if __name__ == "__main__":
    PAGE, STRATEGY = sys.argv[1], sys.argv[2]
    del sys.argv[1:3]
    unittest.main(verbosity=2)
