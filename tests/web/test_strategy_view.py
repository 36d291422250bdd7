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
import concurrent.futures
import functools
import json
import os
import re
import subprocess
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
# The ladder's costs are drawn from the same decimals the program writes
# (ten places): equal to within half the last of them.
COST_TOLERANCE = 5e-11
# A6 in PostScript points, and what a page's size may differ by in rounding.
A6 = (297.64, 419.53)
A6_TOLERANCE = 1.5


def codes(key):
    return 2 if key in (Keys.ARROW_LEFT, Keys.ARROW_RIGHT) else 1


# The levels the page carries besides the full chart (tools/chart-tables).
CARRIED = [6, 9, 12, 16, 20, 24, 30]
# A typed table's ladder goes up to this many ideas.
TYPED_IDEAS = 24


@functools.lru_cache(maxsize=None)
def program_json(pay, *options):
    """What `videopoker-strategy chart --pay PAY --json OPTIONS` writes;
    decimals stay the strings the program wrote."""
    out = subprocess.run([STRATEGY, "chart", "--pay", pay, "--json", *options], check=True,
                         capture_output=True, text=True).stdout
    return json.loads(out, parse_float=str)


def program_chart(pay, level=None):
    """The chart of a level, "12" (at most twelve ideas), or the full chart."""
    return program_json(pay, "--ideas", level) if level is not None else program_json(pay)


@functools.lru_cache(maxsize=None)
def program_decision(cards, level=None):
    """The chart's decision for five cards of the game's table, as `hold
    CARDS --chart [--ideas N] --json` gives it."""
    options = ["--ideas", level] if level is not None else []
    out = subprocess.run([STRATEGY, "hold", *cards, "--chart", "--json", *options], check=True,
                         capture_output=True, text=True).stdout
    return json.loads(out, parse_float=str)["chart"]


def line_with(chart, words):
    """The number of the first printed line that has a part of these words."""
    return next(line["line"] for line in chart["lines"] if words in line["members"])


def program_ladder(pay):
    return program_json(pay, "--ladder")["ladder"]


def full_key(pay):
    """The key of a table's full chart in the page: its ladder's last level."""
    return str(len(program_ladder(pay)))


def carried_keys(pay):
    most = len(program_ladder(pay))
    return [str(ideas) for ideas in CARRIED if ideas < most] + [str(most)]


def prefetch(pays):
    """Runs the program for every table's ladder, full chart and levels at
    once, four at a time: each run is a search of seconds."""
    runs = [(pay,) for pay in pays] + [(pay, "--ladder") for pay in pays]
    runs += [(pay, "--ideas", str(ideas)) for pay in pays for ideas in CARRIED]
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        list(pool.map(lambda run: program_json(*run), runs))


def program_value(cards, kept):
    holds = companion.holds(STRATEGY, cards)
    return (Fraction(holds[0]["exact"]),
            Fraction(next(h["exact"] for h in holds if h["hold"] == kept)))


class StrategyViewTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        prefetch([pay for _, pay in TABLES] + [TYPED])
        cls.browser = Browser(width=1600, height=900)

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()

    def setUp(self):
        self.open_with()

    def open_with(self, stored=None, **kept):
        """Opens the page afresh, with the level stored as given (a string
        kept as it is) or none, and whatever else is given to keep."""
        self.browser.open(PAGE)
        self.browser.js("localStorage.clear();")
        if stored is not None:
            kept[LEVEL_KEY] = stored
        for key, value in kept.items():
            self.browser.js("localStorage.setItem(arguments[0], arguments[1]);", key, value)
        self.browser.open(PAGE)
        self.browser.wait_for_key_wait(0)
        self.browser.wait_for("VideoPoker.runner.module !== null")
        self.wait_for_a_kept_view()

    def wait_for_a_kept_view(self):
        """A view left shown comes back with the page's later scripts."""
        self.browser.wait_for("VideoPoker.strategy.view !== null || localStorage.getItem("
                              "'videopoker.strategy.shown') !== 'shown'")

    def js(self, script, *arguments):
        return self.browser.js(script, *arguments)

    def shown(self):
        return not self.js("return document.getElementById('strategy').hidden;")

    def text(self, field, panel="strategy"):
        return self.js("const e = document.querySelector('#%s [data-field=\"' + arguments[0] +"
                       " '\"]'); return e ? e.textContent : null;" % panel, field)

    def choose(self, table, level=None):
        """Chooses the table, then the level where one is given."""
        self.js("""const [table, level] = arguments;
          const chosen = [['table', table], ['level', level]].filter(([, v]) => v !== null);
          for (const [field, value] of chosen) {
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
        self.assertEqual(self.text("return"), "%.6f" % float(made["return"]))
        self.assertEqual(self.text("optimal-return"), "%.6f" % float(made["optimal_return"]))
        below = made.get("cost_below")
        self.assertEqual(self.text("cost"), "%.7f" % float(made["cost"]) if below is None
                         else "below %.7f" % float(below))
        self.assertEqual(self.text("cost-dollars"),
                         "%.4f" % float(made["cost_dollars_per_100_hands"]))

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
        self.wait_for_a_kept_view()
        self.assertTrue(self.shown())
        self.js("document.getElementById('strategy-button').click();")
        self.assertFalse(self.shown())
        self.browser.open(PAGE)
        self.browser.wait_for_key_wait(0)
        self.assertFalse(self.shown())

    def test_the_charts_made_ahead_are_the_programs(self):
        self.toggle_by_f4()
        for table, pay in TABLES:
            for level in carried_keys(pay)[::3] + [full_key(pay)]:
                with self.subTest(table=table, level=level):
                    self.choose(table, level)
                    last = level == full_key(pay)
                    self.assert_shows(program_chart(pay, None if last else level))

    def make_typed(self, pay):
        self.js("document.querySelector('#strategy [data-field=pay]').value = arguments[0];"
                "document.querySelector('#strategy [data-action=make]').click();", pay)

    def test_a_typed_tables_ladder_is_made_while_the_game_goes_on(self):
        self.toggle_by_f4()
        self.choose("typed")
        self.make_typed(TYPED)
        self.assertTrue(self.text("status").startswith(
            "Making the ladder of %s up to %d ideas" % (TYPED, TYPED_IDEAS)), self.text("status"))
        # The game reads its key while the ladder is made (which takes seconds
        # here; reading a key, a few milliseconds).
        read = self.js("return vpTest.keysRead();")
        self.browser.type_without_waiting("1")
        self.browser.wait_for("vpTest.keysRead() > %d" % read)
        self.assertTrue(self.text("status").startswith("Making"))
        self.browser.wait_for_key_wait(read + 1)
        self.browser.wait_for("document.querySelector('#strategy [data-field=status]')"
                              ".textContent.startsWith('Made in')", timeout=120)
        # The level learnt is the game's full chart: the typed table shows its
        # largest level below it.
        self.assertEqual(self.text_value("level"), str(TYPED_IDEAS))
        self.assert_shows(program_chart(TYPED, str(TYPED_IDEAS)))
        ladder = program_ladder(TYPED)[:TYPED_IDEAS]
        self.assert_ladder(self.ladder(), ladder, TYPED_IDEAS,
                           [str(p["ideas"]) for p in ladder])
        self.choose("typed", "7")
        self.assert_shows(program_chart(TYPED, "7"))

    def test_another_chart_shown_meanwhile_stays_and_the_typed_one_waits_made(self):
        self.toggle_by_f4()
        self.choose("typed")
        self.make_typed(TYPED)
        eight = TABLES[2][1]
        self.choose("8/5", full_key(eight))
        self.browser.wait_for("VideoPoker.strategy.view.lastMakeMs !== undefined", timeout=120)
        self.assertEqual(self.text("status"), "")
        self.assert_shows(program_chart(eight))
        self.choose("typed", "12")
        self.assert_shows(program_chart(TYPED, "12"))

    def test_a_pay_table_that_is_not_nine_numbers_is_refused_with_its_reason(self):
        self.toggle_by_f4()
        self.choose("typed")
        for typed in ["1,2,3", "1,2,3,4,6,9,25,50,x", "1,2,3,4,6,9,25,50,2000000000"]:
            with self.subTest(typed=typed):
                self.make_typed(typed)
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
        decided = program_decision(tuple(SEVENS))
        self.assertEqual(decided["keep"], ["7H", "2H", "9H", "KH"])
        self.assertEqual(decided["value"], decided["best_value"])
        pair = line_with(full, "low pair (Tens or lower)")
        sevens = self.play(SEVENS_KEYS, 1)
        self.assertEqual(sevens, "Chart: your level's chart keeps %s (7H 2H 9H KH), line %d; "
                                 "perfect play agrees; your hold (7H 7S), low pair (Tens or "
                                 "lower), is line %d" % (decided["part"], decided["line"], pair))

        # Twelve ideas chosen: the next hand is read by that level's lines.
        self.toggle_by_f4()
        self.choose("game", "12")
        self.browser.press(" ")
        kings = self.play(KINGS_KEYS, 2)
        decided = program_decision(tuple(KINGS), "12")
        holds = companion.holds(STRATEGY, KINGS)
        best = Fraction(holds[0]["exact"])
        value = Fraction(decided["exact"])
        perfect = "perfect play agrees" if best == value else (
            "perfect play keeps %s (%s), worth %s a coin more" % (
                re.search(r"perfect play keeps (.*?) \(", kings).group(1),
                " ".join(holds[0]["hold"]), decimal6(best - value)))
        yours = ("you played by it" if decided["keep"] == ["KD", "JD"] else "your hold (KD JD)")
        self.assertTrue(kings.startswith("Chart: your level's chart keeps %s (%s), line %d; %s; %s"
                                         % (decided["part"], " ".join(decided["keep"]),
                                            decided["line"], perfect, yours)), kings)
        self.assertEqual(self.js("return document.querySelector('#coach [data-field=chart-line]')"
                                 ".classList.contains('departs');"), best != value)

    def test_the_trainers_warning_and_hint_speak_in_the_chosen_levels_lines(self):
        self.open_with("12", **{"videopoker.trainer.settings": json.dumps({"warn": True})})
        self.new_game(DEALS)
        decided = program_decision(tuple(SEVENS), "12")
        self.assertEqual(decided["value"], decided["best_value"])  # perfect play agrees
        simple = program_chart(GAME, "12")
        # The hint, asked for before any hold: the line that decides the hand.
        self.browser.press("1")
        self.browser.type_without_waiting("h")
        self.browser.wait_for("document.querySelector('#coach [data-field=hint-chart]')")
        self.assertEqual(self.text("hint-chart", "coach"),
                         "Your level's chart: line %d, %s, keeps %s"
                         % (decided["line"], decided["part"], " ".join(decided["keep"])))
        # The pair of sevens held and Enter: the warning says the level's line.
        for key in SEVENS_KEYS[1:]:
            self.browser.type_without_waiting(key)
        self.browser.wait_for("document.querySelector('#coach [data-field=warning-chart]')")
        pair = line_with(simple, "low pair (Tens or lower)")
        yours = ("comes later in that line" if pair == decided["line"] else "is line %d" % pair)
        self.assertEqual(self.text("warning-chart", "coach"),
                         "Chart: your level's chart keeps %s (%s), line %d; perfect play agrees; "
                         "your hold (7H 7S), low pair (Tens or lower), %s"
                         % (decided["part"], " ".join(decided["keep"]), decided["line"], yours))

    def marked(self):
        return self.js("""const row = document.querySelector('#strategy tr.deciding');
          const said = document.querySelector('#strategy [data-field=deciding]');
          return row === null ? null : { line: Number(row.dataset.line),
            current: row.getAttribute('aria-current'), said: said ? said.textContent : null };""")

    def test_the_line_that_decides_the_dealt_hand_is_marked_while_holds_are_chosen(self):
        self.toggle_by_f4()
        self.new_game(DEALS)
        self.assertIsNone(self.marked())
        self.browser.press("1")
        self.browser.wait_for("document.querySelector('#strategy tr.deciding') !== null")
        for level in (None, "12"):
            with self.subTest(level=level):
                if level is not None:
                    # Another level chosen while the hand waits: its line is marked.
                    self.choose("game", level)
                decided = program_decision(tuple(SEVENS), level)
                self.assertEqual(self.marked(), {
                    "line": decided["line"], "current": "true",
                    "said": "This hand: line %d, %s (keeps %s)" % (
                        decided["line"], decided["part"], " ".join(decided["keep"]))})
        # Another table shown: not the coach's chart, nothing marked.
        self.choose("8/5", "12")
        self.assertIsNone(self.marked())
        self.choose("game", full_key(GAME))
        self.assertEqual(self.marked()["line"], program_decision(tuple(SEVENS))["line"])
        # Drawn: the mark goes.
        self.browser.press(Keys.ENTER)
        self.browser.wait_for("document.querySelector('#strategy tr.deciding') === null")

    def ladder(self):
        return self.js("""return Array.from(document.querySelectorAll('#strategy circle'))
          .map((c) => ({ level: c.dataset.level, ideas: Number(c.dataset.ideas),
            cost: Number(c.dataset.cost), chosen: c.classList.contains('chosen'),
            carried: c.classList.contains('carried') }));""")

    def assert_ladder(self, points, ladder, chosen, carried):
        """The picture's points are the program's ladder: one a level, its
        ideas against its cost, the chosen one and those carried marked."""
        self.assertEqual([p["ideas"] for p in points], [p["ideas"] for p in ladder])
        for point, level in zip(points, ladder):
            self.assertEqual(point["level"], str(level["ideas"]))
            self.assertAlmostEqual(point["cost"], float(level["cost"]), delta=COST_TOLERANCE)
            self.assertEqual(point["chosen"], level["ideas"] == chosen)
            self.assertEqual(point["carried"], str(level["ideas"]) in carried)

    def test_the_ladders_points_are_the_programs_ladder(self):
        self.toggle_by_f4()
        for table, pay in TABLES:
            with self.subTest(table=table):
                self.choose(table, "12")
                ladder = program_ladder(pay)
                carried = carried_keys(pay)
                self.assert_ladder(self.ladder(), ladder, 12, carried)
                # The same values as text, for a screen reader.
                values = self.js("""return Array.from(document.querySelectorAll(
                  '#strategy [data-field=ladder-values] tbody tr')).map((r) =>
                  [r.querySelector('[data-field=ideas]').textContent,
                   r.querySelector('[data-field=ladder-return]').textContent,
                   r.querySelector('[data-field=ladder-cost]').textContent]);""")
                self.assertEqual(values, [[str(p["ideas"]), "%.7f" % float(p["return"]),
                                           "%.7f" % float(p["cost"])] for p in ladder])
                self.assertEqual(self.js("""return Array.from(document.querySelectorAll(
                  '#strategy [data-field=level] option')).map((o) => o.value);"""), carried)

    def test_the_level_chosen_is_kept_and_a_broken_one_falls_back_to_the_full_chart(self):
        self.toggle_by_f4()
        self.choose("game", "12")
        self.assertEqual(self.js("return localStorage.getItem(arguments[0]);", LEVEL_KEY), "12")
        self.browser.open(PAGE)
        self.browser.wait_for_key_wait(0)
        self.wait_for_a_kept_view()
        self.assertEqual(self.text_value("level"), "12")
        self.assertEqual([p["level"] for p in self.ladder() if p["chosen"]], ["12"])
        full = full_key(GAME)
        for stored in ["", "nonsense", "13", "012", " 12", '{"ideas":12}', "__proto__", "\u0000",
                       "9" * 400]:
            with self.subTest(stored=stored[:20]):
                self.open_with(stored)
                self.toggle_by_f4()
                self.assertEqual(self.text_value("level"), full)
                self.assertEqual(self.js("return VideoPoker.strategy.view.choice.key;"), full)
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
            for level in carried_keys(pay):
                with self.subTest(table=table, level=level):
                    self.choose(table, level)
                    made = program_chart(pay, None if level == full_key(pay) else level)
                    card = self.js("""const card = document.querySelector('.strategy-pocket');
                      return { lines: Array.from(card.querySelectorAll('li'))
                        .map((li) => [Number(li.value), li.textContent]),
                        legend: Array.from(card.querySelectorAll('[data-field=legend] dt'))
                          .map((dt) => dt.textContent) };""")
                    self.assertEqual(card["lines"], [[line["line"], line["pattern"]]
                                                     for line in made["lines"]])
                    self.assertEqual(card["legend"], [e["word"] for e in made["legend"]])
                    count, boxes = self.printed_pages()
                    self.assertEqual(count, 1)
                    for width, height in boxes:
                        self.assertAlmostEqual(width, A6[0], delta=A6_TOLERANCE)
                        self.assertAlmostEqual(height, A6[1], delta=A6_TOLERANCE)


if __name__ == "__main__":
    PAGE, STRATEGY = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1] + sys.argv[3:])
