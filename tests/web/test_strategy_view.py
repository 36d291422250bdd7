#!/usr/bin/python3
"""The Strategy view and the coach's chart line, in a real browser: the
charts made ahead and a typed table's chart made in the page, each shown as
videopoker-strategy chart --json makes it; the ladder's points as the
program's levels; the level chosen kept, and a broken stored one falling
back; the line that decides a scripted deal marked while its holds are
chosen; the game going on while a chart is made; a pay table refused with
its reason; F4 and the remembered choice; the coach speaking in the chosen
level's lines, with the values the program gives; and the pocket card
printed by Chromium on one A6 page.

    tests/web/test_strategy_view.py build-web-test/videopoker.html build/videopoker-strategy
"""

import base64
import os
import re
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


GAME = "1,2,3,4,6,9,25,50,250"
LEVEL_KEY = "videopoker.strategy.level"
# The tables the page carries made, as the view lists them.
TABLES = [("game", GAME), ("9/6", "1,2,3,4,6,9,25,50,800"), ("8/5", "1,2,3,4,5,8,25,50,800"),
          ("7/5", "1,2,3,4,5,7,25,50,800"), ("6/5", "1,2,3,4,5,6,25,50,800")]
# A6 in PostScript points, and what a page's size may differ by in rounding.
A6 = (297.64, 419.53)
A6_TOLERANCE = 1.5


def codes(key):
    return 2 if key in (Keys.ARROW_LEFT, Keys.ARROW_RIGHT) else 1


def program_chart(pay, simple=False):
    return companion.chart(STRATEGY, pay, simple)


def line_with(chart, words):
    """The number of the first printed line that has a part of these words."""
    return next(line["line"] for line in chart["lines"] if words in line["members"])


def size_of(chart):
    """A level's size as the program counts it: its ideas, or where it counts
    none, the parts of its lines but the last (draw five)."""
    if "ideas" in chart:
        return int(chart["ideas"])
    return sum(len(line["members"]) for line in chart["lines"][:-1])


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
        self.open_with()

    def open_with(self, stored=None):
        """Opens the page afresh, with the level stored as given (a string
        kept as it is) or none."""
        self.browser.open(PAGE)
        self.browser.js("localStorage.clear();")
        if stored is not None:
            self.browser.js("localStorage.setItem(arguments[0], arguments[1]);", LEVEL_KEY, stored)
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
        # The game reads its key while the chart is made (which takes about a
        # second here; reading a key, a few milliseconds).
        read = self.js("return vpTest.keysRead();")
        self.browser.type_without_waiting("1")
        self.browser.wait_for("vpTest.keysRead() > %d" % read)
        self.assertTrue(self.text("status").startswith("Making"))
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

    def new_game(self, deals):
        """A new game whose deals are the ones given (cards and the cards'
        places drawn to), waiting for its first bet."""
        games = self.js("return vpTest.games();")
        self.browser.type_without_waiting(Keys.ESCAPE)
        self.browser.wait_for("!vpTest.running()")
        self.js("vpTest.scriptRandom(arguments[0]);", deck_script.numbers_for_hands(deals))
        self.browser.type_without_waiting(Keys.ENTER)
        self.browser.wait_for("vpTest.games() === %d" % (games + 1))
        self.browser.wait_for_key_wait(0)

    def test_the_coach_speaks_in_the_chosen_levels_lines(self):
        self.js("document.getElementById('coach-button').click();")
        self.new_game(DEALS)
        full = program_chart(GAME)
        flush, pair = line_with(full, "four to a flush"), line_with(full, "low pair (Tens or lower)")
        self.assertLess(flush, pair)
        sevens = self.play(SEVENS_KEYS, 1)
        self.assertEqual(sevens, "Chart: your level's chart keeps four to a flush (7H 2H 9H KH), "
                                 "line %d; perfect play agrees; your hold (7H 7S), low pair "
                                 "(Tens or lower), is line %d" % (flush, pair))

        # The simple chart chosen: the next hand is read by its lines.
        self.toggle_by_f4()
        self.choose("game", "simple")
        simple = program_chart(GAME, simple=True)
        self.browser.press(" ")
        kings = self.play(KINGS_KEYS, 2)
        read = self.js("return VideoPoker.strategy.choice.latest(VideoPoker.runner.module);")
        holds = companion.holds(STRATEGY, KINGS)
        best = Fraction(holds[0]["exact"])
        value = Fraction(next(h["exact"] for h in holds if h["hold"] == read["hold"]))
        self.assertEqual(read["line"], line_with(simple, read["words"]))
        self.assertEqual(Fraction(read["value"]), Fraction(decimal6(value)))
        perfect = ("perfect play agrees" if best == value else
                   "perfect play keeps %s (%s), worth %s a coin more" % (
                       holds[0]["words"] if "words" in holds[0] else read["text"].split(
                           "perfect play keeps ")[1].split(" (")[0],
                       " ".join(holds[0]["hold"]), decimal6(best - value)))
        yours = ("you played by it" if read["hold"] == ["KD", "JD"] else
                 "your hold (KD JD)")
        self.assertTrue(kings.startswith("Chart: your level's chart keeps %s (%s), line %d; %s; %s"
                                         % (read["words"], " ".join(read["hold"]), read["line"],
                                            perfect, yours)), kings)
        self.assertEqual(self.js("return document.querySelector('#coach [data-field=chart-line]')"
                                 ".classList.contains('departs');"), best != value)

    def marked(self):
        return self.js("""const row = document.querySelector('#strategy tr.deciding');
          const said = document.querySelector('#strategy [data-field=deciding]');
          return row === null ? null : { line: Number(row.dataset.line),
            current: row.getAttribute('aria-current'), said: said ? said.textContent : null };""")

    def test_the_line_that_decides_the_dealt_hand_is_marked_while_holds_are_chosen(self):
        self.toggle_by_f4()
        self.new_game(DEALS)
        self.assertIsNone(self.marked())
        full = program_chart(GAME)
        flush = line_with(full, "four to a flush")
        self.browser.press("1")
        self.browser.wait_for("document.querySelector('#strategy tr.deciding') !== null")
        self.assertEqual(self.marked(), {
            "line": flush, "current": "true",
            "said": "This hand: line %d, four to a flush (keeps 7H 2H 9H KH)" % flush})
        # Another level chosen while the hand waits: its line is marked.
        self.choose("game", "simple")
        simple = program_chart(GAME, simple=True)
        marked = self.marked()
        self.assertIsNotNone(marked)
        said = re.match(r"This hand: line (\d+), (.*) \(keeps (.*)\)$", marked["said"])
        self.assertIsNotNone(said, marked["said"])
        self.assertEqual(int(said.group(1)), marked["line"])
        self.assertEqual(line_with(simple, said.group(2)), marked["line"])
        # Another table shown: not the coach's chart, nothing marked.
        self.choose("8/5", "simple")
        self.assertIsNone(self.marked())
        self.choose("game", "full")
        self.assertEqual(self.marked()["line"], flush)
        # Drawn: the mark goes.
        self.browser.press(Keys.ENTER)
        self.browser.wait_for("document.querySelector('#strategy tr.deciding') === null")

    def ladder(self):
        return self.js("""return Array.from(document.querySelectorAll('#strategy circle'))
          .map((c) => ({ level: c.dataset.level, size: Number(c.dataset.size),
            cost: c.dataset.cost, chosen: c.classList.contains('chosen') }));""")

    def test_the_ladders_points_are_the_programs_levels(self):
        self.toggle_by_f4()
        for table, pay in TABLES:
            with self.subTest(table=table):
                self.choose(table, "full")
                made = {"simple": program_chart(pay, simple=True), "full": program_chart(pay)}
                self.assertEqual(self.ladder(), [
                    {"level": key, "size": size_of(chart), "cost": chart["cost"],
                     "chosen": key == "full"} for key, chart in made.items()])
                values = self.js("""return Array.from(document.querySelectorAll(
                  '#strategy [data-field=ladder-values] tbody tr')).map((r) =>
                  [r.dataset.level, r.querySelector('[data-field=size]').textContent,
                   r.querySelector('[data-field=ladder-cost]').textContent]);""")
                self.assertEqual(values, [[key, str(size_of(chart)), "%.7f" % float(chart["cost"])]
                                          for key, chart in made.items()])

    def test_the_level_chosen_is_kept_and_a_broken_one_falls_back_to_the_full_chart(self):
        self.toggle_by_f4()
        self.choose("game", "simple")
        self.assertEqual(self.js("return localStorage.getItem(arguments[0]);", LEVEL_KEY), "simple")
        self.browser.open(PAGE)
        self.browser.wait_for_key_wait(0)
        self.assertEqual(self.text_value("level"), "simple")
        self.assertEqual([p["chosen"] for p in self.ladder()], [True, False])
        for stored in ["", "nonsense", "Simple", '{"level":"simple"}', "__proto__", "\u0000"]:
            with self.subTest(stored=stored):
                self.open_with(stored)
                self.assertEqual(self.text_value("level"), "full")
                self.assertEqual(self.js("return VideoPoker.strategy.choice.key;"), "full")
                self.assertEqual(self.severe_logs(), [])

    def text_value(self, field):
        return self.js("return document.querySelector('#strategy [data-field=' + arguments[0] +"
                       " ']').value;", field)

    def severe_logs(self):
        return [entry["message"] for entry in self.browser.driver.get_log("browser")
                if entry["level"] == "SEVERE"]

    def printed_pages(self):
        """The page printed by Chromium as the print stylesheet lays it out:
        its pages' sizes in points."""
        pdf = base64.b64decode(self.browser.driver.execute_cdp_cmd(
            "Page.printToPDF", {"preferCSSPageSize": True, "printBackground": False})["data"])
        pages = re.findall(rb"/Type\s*/Page\b(?!s)", pdf)
        boxes = re.findall(rb"/MediaBox\s*\[\s*0\s+0\s+([\d.]+)\s+([\d.]+)\s*\]", pdf)
        return len(pages), [(float(w), float(h)) for w, h in boxes]

    def test_print_gives_the_chosen_chart_as_a_pocket_card_on_one_a6_page(self):
        self.toggle_by_f4()
        button = self.js("""const b = document.querySelector('#strategy [data-action=print]');
          const box = b.getBoundingClientRect();
          return { tab: b.tabIndex, width: box.width, height: box.height };""")
        self.assertGreaterEqual(button["tab"], 0)
        self.assertGreaterEqual(button["width"], 44)
        self.assertGreaterEqual(button["height"], 44)
        self.js("window.printed = 0; window.print = () => { window.printed += 1; };"
                "document.querySelector('#strategy [data-action=print]').click();")
        self.assertEqual(self.js("return window.printed;"), 1)
        for table, pay in TABLES:
            for level in ("simple", "full"):
                with self.subTest(table=table, level=level):
                    self.choose(table, level)
                    made = program_chart(pay, simple=level == "simple")
                    card = self.js("""const card = document.querySelector('.strategy-pocket');
                      return { lines: Array.from(card.querySelectorAll('li'))
                        .map((li) => [Number(li.value), li.textContent]),
                        legend: card.querySelectorAll('[data-field=legend] dt').length };""")
                    self.assertEqual(card["lines"], [[line["line"], line["pattern"]]
                                                     for line in made["lines"]])
                    self.assertEqual(card["legend"], len(made.get("legend", [])))
                    count, boxes = self.printed_pages()
                    self.assertEqual(count, 1)
                    for width, height in boxes:
                        self.assertAlmostEqual(width, A6[0], delta=A6_TOLERANCE)
                        self.assertAlmostEqual(height, A6[1], delta=A6_TOLERANCE)


if __name__ == "__main__":
    PAGE, STRATEGY = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1] + sys.argv[3:])
