#!/usr/bin/python3
"""The Strategy view and the coach's chart line, in a real browser: the
charts made ahead and a typed table's chart made in the page, each shown as
videopoker-strategy chart --json makes it; the game going on while a chart is
made; a pay table refused with its reason; F4 and the remembered choice; and
the coach naming the chart's line for a mistake and where the chart itself
departs from perfect play, with the values the program gives.

    tests/web/test_strategy_view.py build-web-test/videopoker.html build/videopoker-strategy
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

# A table the page does not carry made: the game's, with four of a kind at 40.
TYPED = "1,2,3,4,6,9,40,50,250"

# The pair of sevens kept where the chart draws to the flush.
SEVENS = ["7H", "7S", "2H", "9H", "KH"]
SEVENS_KEYS = ["1", " ", Keys.ARROW_RIGHT, " ", Keys.ENTER]
# Suited KJ kept, as the chart says; perfect play keeps other cards.
KINGS = ["KD", "QS", "6D", "JD", "9S"]
KINGS_KEYS = ["1", " ", Keys.ARROW_RIGHT, Keys.ARROW_RIGHT, Keys.ARROW_RIGHT, " ", Keys.ENTER]
DEALS = [(SEVENS + ["2C", "5D", "8S"], {0, 1}), (KINGS + ["2C", "5D", "8S"], {0, 3})]

# What a row of the view shows, read from the page.
ROWS = """return Array.from(document.querySelectorAll('#strategy [data-field=lines] tbody tr'))
  .map((r) => ({
    line: Number(r.dataset.line),
    pattern: r.querySelector('[data-field=pattern]').textContent,
    share: r.querySelector('[data-field=share]').textContent,
    cost: r.querySelector('[data-field=line-cost]').textContent,
    example: Array.from(r.querySelectorAll('[data-card]')).map((c) => c.dataset.card),
    thrown: Array.from(r.querySelectorAll('[data-card].thrown')).map((c) => c.dataset.card),
  }));"""


def codes(key):
    return 2 if key in (Keys.ARROW_LEFT, Keys.ARROW_RIGHT) else 1




def program_chart(pay, simple=False):
    return companion.chart(STRATEGY, pay, simple)


def program_value(cards, kept):
    holds = companion.holds(STRATEGY, cards)
    return (Fraction(holds[0]["exact"]),
            Fraction(next(h["exact"] for h in holds if h["hold"] == kept)))


class StrategyViewTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.browser = Browser(width=1600, height=900)

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()

    def setUp(self):
        self.browser.open(PAGE)
        self.browser.js("localStorage.clear();")
        self.browser.open(PAGE)
        self.browser.wait_for_key_wait(0)
        self.browser.wait_for("VideoPoker.runner.module !== null")

    def js(self, script, *arguments):
        return self.browser.js(script, *arguments)

    def shown(self):
        return not self.js("return document.getElementById('strategy').hidden;")

    def text(self, field, panel="strategy"):
        return self.js("const e = document.querySelector('#%s [data-field=\"' + arguments[0] +"
                       " '\"]'); return e ? e.textContent : null;" % panel, field)

    def choose(self, table, level):
        self.js("""const [table, level] = arguments;
          for (const [field, value] of [['table', table], ['level', level]]) {
            const select = document.querySelector('#strategy [data-field=' + field + ']');
            select.value = value;
            select.dispatchEvent(new Event('change'));
          }""", table, level)

    def assert_shows(self, made):
        """The view shows the program's chart: every line and the returns."""
        rows = self.js(ROWS)
        self.assertEqual(len(rows), len(made["lines"]))
        for row, line in zip(rows, made["lines"]):
            self.assertEqual(row["line"], line["line"])
            self.assertEqual(row["pattern"], line["pattern"])
            self.assertEqual(row["share"], "%.4f %%" % (float(line["share"]) * 100))
            cost = float(line["cost"])
            self.assertEqual(row["cost"], "cost %.7f" % cost if cost > 0 else "")
            self.assertEqual(row["example"], line["example"])
            self.assertEqual(row["thrown"],
                             [c for c in line["example"] if c not in line["example_hold"]])
        self.assertEqual(self.text("return"), made["return"])
        self.assertEqual(self.text("optimal-return"), made["optimal_return"])
        self.assertEqual(self.text("cost"), "%.7f" % float(made["cost"]))

    def toggle_by_f4(self):
        read = self.js("return vpTest.keysRead();")
        before = self.shown()
        self.browser.type_without_waiting(Keys.F4)
        self.browser.wait_for("document.getElementById('strategy').hidden === %s"
                              % ("true" if before else "false"))
        self.assertEqual(self.js("return vpTest.keysRead();"), read)

    def test_hidden_at_first_f4_shows_it_without_reaching_the_game_and_the_choice_is_kept(self):
        self.assertFalse(self.shown())
        self.toggle_by_f4()
        self.assertTrue(self.shown())
        self.browser.open(PAGE)
        self.browser.wait_for_key_wait(0)
        self.assertTrue(self.shown())
        self.js("document.getElementById('strategy-button').click();")
        self.assertFalse(self.shown())
        self.browser.open(PAGE)
        self.browser.wait_for_key_wait(0)
        self.assertFalse(self.shown())

    def test_the_charts_made_ahead_are_the_programs(self):
        self.toggle_by_f4()
        cases = [("game", "full", "1,2,3,4,6,9,25,50,250"), ("9/6", "simple", "1,2,3,4,6,9,25,50,800"),
                 ("6/5", "full", "1,2,3,4,5,6,25,50,800")]
        for table, level, pay in cases:
            with self.subTest(table=table, level=level):
                self.choose(table, level)
                self.assert_shows(program_chart(pay, level == "simple"))

    def test_a_typed_table_is_made_while_the_game_goes_on(self):
        self.toggle_by_f4()
        self.choose("typed", "full")
        self.js("document.querySelector('#strategy [data-field=pay]').value = arguments[0];"
                "document.querySelector('#strategy [data-action=make]').click();", TYPED)
        self.assertTrue(self.text("status").startswith("Making the full chart of " + TYPED))
        # The game reads its keys and deals while the chart is made (which
        # may be done before the deal is).
        read = self.js("return vpTest.keysRead();")
        self.browser.type_without_waiting("1")
        self.browser.wait_for("vpTest.keysRead() === %d" % (read + 1))
        self.assertTrue(self.text("status").startswith("Making"))
        self.browser.wait_for_key_wait(read + 1)
        self.browser.wait_for("document.querySelector('#strategy [data-field=status]')"
                              ".textContent.startsWith('Made in')", timeout=60)
        self.assert_shows(program_chart(TYPED))

    def test_another_chart_shown_meanwhile_stays_and_the_typed_one_waits_made(self):
        self.toggle_by_f4()
        self.choose("typed", "simple")
        self.js("document.querySelector('#strategy [data-field=pay]').value = arguments[0];"
                "document.querySelector('#strategy [data-action=make]').click();", TYPED)
        self.choose("8/5", "full")
        self.browser.wait_for("VideoPoker.strategy.lastMakeMs !== undefined", timeout=60)
        self.assertEqual(self.text("status"), "")
        self.assert_shows(program_chart("1,2,3,4,5,8,25,50,800"))
        self.choose("typed", "simple")
        self.assert_shows(program_chart(TYPED, simple=True))

    def test_a_pay_table_that_is_not_nine_numbers_is_refused_with_its_reason(self):
        self.toggle_by_f4()
        self.choose("typed", "simple")
        for typed in ["1,2,3", "1,2,3,4,6,9,25,50,x", "1,2,3,4,6,9,25,50,2000000000"]:
            with self.subTest(typed=typed):
                self.js("document.querySelector('#strategy [data-field=pay]').value = arguments[0];"
                        "document.querySelector('#strategy [data-action=make]').click();", typed)
                self.assertIn("nine whole numbers", self.text("status"))
                self.assertEqual(self.js(ROWS), [])

    def test_below_the_table_and_the_coach_on_a_narrow_window_leaving_the_table_its_room(self):
        self.toggle_by_f4()
        self.js("document.getElementById('coach-button').click();")
        self.browser.driver.set_window_size(700, 1000)
        try:
            self.browser.wait_for(
                "document.getElementById('strategy').getBoundingClientRect().top >="
                " document.getElementById('coach').getBoundingClientRect().bottom - 1 &&"
                " document.getElementById('coach').getBoundingClientRect().top >="
                " document.getElementById('table-box').getBoundingClientRect().bottom - 1")
            self.assertGreaterEqual(
                self.js("return document.getElementById('table-box').getBoundingClientRect()"
                        ".height / window.innerHeight;"), 0.34)
        finally:
            self.browser.driver.set_window_size(1600, 900)

    def play(self, keys, hand_number):
        for key in keys:
            self.browser.press(key, codes(key))
        self.browser.wait_for("(document.querySelector('#coach [data-field=summary]') || {})"
                              ".textContent?.startsWith('Hand %d ')" % hand_number)
        return self.text("chart-line", "coach")

    def test_the_coach_names_the_charts_line_and_where_the_chart_departs(self):
        self.js("document.getElementById('coach-button').click();")
        games = self.js("return vpTest.games();")
        self.browser.type_without_waiting(Keys.ESCAPE)
        self.browser.wait_for("!vpTest.running()")
        self.js("vpTest.scriptRandom(arguments[0]);", deck_script.numbers_for_hands(DEALS))
        self.browser.type_without_waiting(Keys.ENTER)
        self.browser.wait_for("vpTest.games() === %d" % (games + 1))
        self.browser.wait_for_key_wait(0)
        lines = program_chart("1,2,3,4,6,9,25,50,250")["lines"]

        sevens = self.play(SEVENS_KEYS, 1)
        self.assertIn("four to a flush", lines[5]["members"])
        self.assertIn("low pair (Tens or lower)", lines[8]["members"])
        self.assertEqual(sevens, "Chart: line 6, four to a flush, keeps 7H 2H 9H KH; it comes "
                                 "before line 9, low pair (Tens or lower), the line of your hold")

        self.browser.press(" ")
        kings = self.play(KINGS_KEYS, 2)
        best, chart = program_value(KINGS, ["KD", "JD"])
        self.assertGreater(best, chart)
        self.assertIn("suited KJ", lines[14]["members"])
        self.assertEqual(kings, "Chart: line 15, suited KJ, keeps KD JD; you played by the chart. "
                                "Here the chart departs from perfect play: its hold is worth %s "
                                "a coin less than the best" % decimal6(best - chart))
        self.assertTrue(self.js("return document.querySelector('#coach [data-field=chart-line]')"
                                ".classList.contains('departs');"))


if __name__ == "__main__":
    PAGE, STRATEGY = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1] + sys.argv[3:])
