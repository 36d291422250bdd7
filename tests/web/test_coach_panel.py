#!/usr/bin/python3
"""The coach panel beside the table, in a real browser: a hand where the
player throws away a pair of Jacks and one where the best hold is kept, the
values held against what videopoker-strategy prints for the same cards, the
tally after both, the 32 holds on a click, the panel's button, F2 and its
remembered choice, its place on a narrow window, and the same game with the
panel hidden, where nothing is priced.

    tests/web/test_coach_panel.py build-web-test/videopoker.html build/videopoker-strategy
"""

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
from companion import decimal6  # noqa: E402
from browser import Browser  # noqa: E402

PAGE = None
STRATEGY = None

# The pair of Jacks thrown away: 3D 7C 9H kept on a bet of 5, 2C and 5D come.
JACKS = ["JH", "JS", "3D", "7C", "9H"]
JACKS_HELD = {2, 3, 4}
JACKS_KEYS = ["5", Keys.ARROW_RIGHT, Keys.ARROW_RIGHT, " ", Keys.ARROW_RIGHT, " ",
              Keys.ARROW_RIGHT, " ", Keys.ENTER]
# The four hearts kept, the best hold, on a bet of 1: 5H comes, a flush pays 6.
HEARTS = ["7H", "7S", "2H", "9H", "KH"]
HEARTS_HELD = {0, 2, 3, 4}
HEARTS_KEYS = ["1", " ", Keys.ARROW_RIGHT, Keys.ARROW_RIGHT, " ", Keys.ARROW_RIGHT, " ",
               Keys.ARROW_RIGHT, " ", Keys.ENTER]
DEALS = [(JACKS + ["2C", "5D"], JACKS_HELD), (HEARTS + ["5H"], HEARTS_HELD)]

# A hash of the kernel's own screen, taken in the page.
SCREEN_HASH = """
let h = 2166136261;
for (const v of vpTest.screenIndices()) { h = Math.imul(h ^ v, 16777619) >>> 0; }
return h;
"""


def codes(key):
    return 2 if key in (Keys.ARROW_LEFT, Keys.ARROW_RIGHT) else 1





def kept(cards, held):
    return [c for i, c in enumerate(cards) if i in held]


class Priced:
    """A hand's chosen and best hold as the program prices them."""

    def __init__(self, cards, held, bet):
        holds = companion.holds(STRATEGY, cards)
        self.holds = holds
        self.chosen = next(h for h in holds if h["hold"] == kept(cards, held))
        self.best = holds[0]
        self.bet = bet
        self.cost = Fraction(self.best["exact"]) - Fraction(self.chosen["exact"])


class CoachPanelTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.browser = Browser(width=1400, height=900)
        cls.jacks = Priced(JACKS, JACKS_HELD, 5)
        cls.hearts = Priced(HEARTS, HEARTS_HELD, 1)

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()

    def setUp(self):
        self.browser.driver.set_window_size(1400, 900)
        self.browser.open(PAGE)
        self.browser.js("localStorage.clear();")
        self.browser.open(PAGE)
        self.browser.wait_for_key_wait(0)
        self.browser.wait_for("VideoPoker.runner.module !== null")

    # The page's controls.

    def js(self, script, *arguments):
        return self.browser.js(script, *arguments)

    def shown(self):
        return not self.js("return document.getElementById('coach').hidden;")

    def field(self, name):
        return self.js("const e = document.querySelector('#coach [data-field=\"' + arguments[0] +"
                       " '\"]'); return e ? e.textContent : null;", name)

    def cards(self, name):
        return self.js("return Array.from(document.querySelectorAll('#coach [data-field=\"' +"
                       " arguments[0] + '\"] [data-card]')).map((c) => c.dataset.card);", name)

    def new_game(self, deals):
        """Ends the game with Esc at the betting prompt and starts a new one
        that deals the given hands."""
        games = self.js("return vpTest.games();")
        self.browser.type_without_waiting(Keys.ESCAPE)
        self.browser.wait_for("!vpTest.running()")
        self.js("vpTest.scriptRandom(arguments[0]);", deck_script.numbers_for_hands(deals))
        self.browser.type_without_waiting(Keys.ENTER)
        self.browser.wait_for("vpTest.games() === %d" % (games + 1))
        self.browser.wait_for_key_wait(0)

    def play(self, keys, hand_number):
        """Plays the keys of one hand up to the result and returns the screen
        hashes at each wait; the panel, if shown, then shows the hand."""
        hashes = []
        for key in keys:
            self.browser.press(key, codes(key))
            hashes.append(self.js(SCREEN_HASH))
        if self.shown():
            self.browser.wait_for("(document.querySelector('#coach [data-field=summary]') || {})"
                                  ".textContent?.startsWith('Hand %d ')" % hand_number)
        return hashes

    def play_both(self):
        hashes = self.play(JACKS_KEYS, 1)
        self.browser.press(" ")  # the key after the result
        hashes += self.play(HEARTS_KEYS, 2)
        return hashes

    def toggle_by_f2(self):
        read = self.js("return vpTest.keysRead();")
        before = self.shown()
        self.browser.type_without_waiting(Keys.F2)
        self.browser.wait_for("document.getElementById('coach').hidden === %s"
                              % ("true" if before else "false"))
        self.assertEqual(self.js("return vpTest.keysRead();"), read)
        self.assertTrue(self.js("return vpTest.waitingForKey();"))

    # The tests.

    def test_hidden_at_first_and_f2_never_reaches_the_game(self):
        self.assertFalse(self.shown())
        self.toggle_by_f2()
        self.assertTrue(self.shown())
        self.toggle_by_f2()
        self.assertFalse(self.shown())

    def test_button_toggles_and_the_choice_is_kept_for_the_next_visit(self):
        self.js("document.getElementById('coach-button').click();")
        self.assertTrue(self.shown())
        self.assertEqual(self.js("return document.activeElement.id;"), "")
        self.browser.open(PAGE)
        self.browser.wait_for_key_wait(0)
        self.assertTrue(self.shown())
        self.js("document.getElementById('coach-button').click();")
        self.browser.open(PAGE)
        self.browser.wait_for_key_wait(0)
        self.assertFalse(self.shown())

    def test_a_pair_of_jacks_thrown_away_then_the_best_hold_kept(self):
        self.toggle_by_f2()
        self.new_game(DEALS)
        self.play(JACKS_KEYS, 1)
        j = self.jacks
        self.assertEqual(self.cards("dealt"), JACKS)
        self.assertEqual(self.cards("chosen-cards"), ["3D", "7C", "9H"])
        self.assertEqual(self.field("chosen-value"), companion.shown(j.chosen))
        self.assertEqual(self.cards("best-cards"), ["JH", "JS"])
        self.assertEqual(self.field("best-value"), companion.shown(j.best))
        self.assertTrue(self.js("return document.querySelector('#coach [data-field=mark]')"
                                ".classList.contains('mistake');"))
        self.assertEqual(self.field("cost"), decimal6(j.cost))
        self.assertEqual(self.field("bet-cost"), decimal6(j.cost * 5))
        self.assertIn("best was the pair of Jacks, cost %s a coin, %s for this bet of 5"
                      % (decimal6(j.cost), decimal6(j.cost * 5)), self.field("verdict"))

        self.browser.press(" ")
        self.play(HEARTS_KEYS, 2)
        h = self.hearts
        self.assertEqual(self.cards("dealt"), HEARTS)
        self.assertEqual(self.cards("chosen-cards"), ["7H", "2H", "9H", "KH"])
        self.assertEqual(self.cards("best-cards"), ["7H", "2H", "9H", "KH"])
        self.assertEqual(self.field("chosen-value"), companion.shown(h.best))
        self.assertEqual(self.field("best-value"), companion.shown(h.best))
        self.assertEqual(h.cost, 0)
        self.assertEqual(self.field("mark"), "The best hold")
        self.assertIsNone(self.field("cost"))
        self.assertIn("Flush, won 6", self.field("summary"))
        self.check_tally()

    def check_tally(self):
        j, h = self.jacks, self.hearts
        expected = Fraction(j.chosen["exact"]) * 5 + Fraction(h.chosen["exact"])
        perfect = Fraction(j.best["exact"]) * 5 + Fraction(h.best["exact"])
        bet, won = 6, 6
        whole = {"hands": "2", "mistakes": "1", "quarters-bet": "6", "quarters-won": "6"}
        for name, text in whole.items():
            self.assertEqual(self.field(name), text, name)
        amounts = {"actual": Fraction(won), "expected": expected, "perfect": perfect,
                   "mistake-cost": perfect - expected, "luck": won - expected,
                   "skill": expected - perfect}
        for name, quarters in amounts.items():
            self.assertEqual(self.field(name), decimal6(quarters), name)
            self.assertEqual(self.field(name + "-rate"), decimal6(quarters / bet), name)
        self.assertEqual(self.field("mistake-cost"), decimal6(j.cost * 5))

    def test_all_32_holds_on_a_click_as_the_program_lists_them(self):
        self.toggle_by_f2()
        self.new_game(DEALS)
        self.play(JACKS_KEYS, 1)
        self.assertFalse(self.js("return document.querySelector('#coach [data-field=holds]')"
                                 ".offsetParent !== null;"))
        self.js("document.querySelector('#coach [data-action=holds]').click();")
        rows = self.js("""return Array.from(document.querySelectorAll(
            '#coach [data-field=holds] tbody tr')).map((r) => [
            ...Array.from(r.cells).map((c) => c.textContent), r.classList.contains('chosen')]);""")
        self.assertEqual(len(rows), 32)
        for row, listed in zip(rows, self.jacks.holds):
            picture = " ".join(c if c in listed["hold"] else "--" for c in JACKS)
            place = str(listed["place"]) + ("=" if listed["tied"] else "")
            self.assertEqual(row[:3], [place, picture, companion.shown(listed)])
            self.assertEqual(row[3], listed["hold"] == ["3D", "7C", "9H"], row)

    def test_the_game_plays_the_same_with_the_panel_hidden_and_nothing_is_priced(self):
        self.new_game(DEALS)
        hidden = self.play_both()
        self.assertEqual(self.js("return vpTest.pricingMs().length;"), 0)
        recorded = self.js("return new VideoPoker.CoachModule(VideoPoker.runner.module).tally();")
        self.assertEqual(recorded["recorded"], 2)
        self.assertEqual(recorded["tally"]["hands"], 0)
        stake_hidden = self.js(SCREEN_HASH)

        self.toggle_by_f2()  # opening the panel prices both hands
        self.browser.wait_for("vpTest.pricingMs().length === 1")
        self.check_tally()
        self.assertEqual(self.cards("dealt"), HEARTS)

        self.browser.press(" ")  # on to the betting prompt
        self.new_game(DEALS)
        shown = self.play_both()
        self.assertEqual(shown, hidden)
        self.assertEqual(self.js(SCREEN_HASH), stake_hidden)
        self.check_tally()

    def test_below_the_table_on_a_narrow_window(self):
        self.toggle_by_f2()
        self.browser.driver.set_window_size(700, 1000)
        self.browser.wait_for("document.getElementById('coach').getBoundingClientRect().top >="
                              " document.getElementById('table-box').getBoundingClientRect()"
                              ".bottom - 1")
        self.browser.driver.set_window_size(1400, 900)
        self.browser.wait_for("document.getElementById('coach').getBoundingClientRect().left >="
                              " document.getElementById('table-box').getBoundingClientRect()"
                              ".right - 1")


if __name__ == "__main__":
    PAGE, STRATEGY = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1] + sys.argv[3:])
