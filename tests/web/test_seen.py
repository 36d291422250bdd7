#!/usr/bin/python3
"""What the player sees and hears of the coach, the trainer and the
Strategy view on every layout: the warning inside the screen wherever the
coach was scrolled, the previous verdict gone under it, both told in a live
region; on a phone on its side the coach and the Strategy view wide enough
to read with every control on screen; every control at least 44 x 44 CSS
pixels on a phone with no text overflowing; Tab reaching every control, and
the focus kept on a setting changed.

    tests/web/test_seen.py build-web-test/videopoker.html
"""

import os
import sys
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools",
                                "browser"))
import deck_script  # noqa: E402
from browser import Browser  # noqa: E402
from phone import TouchBrowser  # noqa: E402

PAGE = None
R = Keys.ARROW_RIGHT
# A pair of Jacks with every card held, on a bet of 5: the pair alone is best.
JACKS = ["JH", "JS", "3D", "7C", "9H"]
ALL_HELD_KEYS = [" ", R, " ", R, " ", R, " ", R, " "]
# The Jacks alone held, then three cards that make nothing more: paid 1-1, so
# a bet of 5 leaves the stake where it was and leaving asks nothing.
JACKS_KEPT = (JACKS + ["2D", "5C", "8S"], {0, 1})
ALL_HELD = (JACKS, {0, 1, 2, 3, 4})
LAYOUTS = {
    "desktop": (1400, 900, False),
    "narrow window": (700, 800, False),
    "phone upright": (390, 844, True),
    "small phone upright": (360, 640, True),
    "phone on its side": (844, 390, True),
    "small phone on its side": (640, 360, True),
}
SMALLEST_TARGET = 44
READABLE_WIDTH = 280

# Every control of the panels and the title bar that is shown: its name,
# its box, whether its text fits it, and whether it lies on the screen.
CONTROLS = """
const shown = (e) => e.getClientRects().length > 0 && e.closest('[hidden]') === null;
return Array.from(document.querySelectorAll(arguments[0])).filter(shown).map((e) => {
  const r = e.getBoundingClientRect();
  return { name: e.getAttribute('aria-label') || e.dataset.setting || e.dataset.action ||
                 e.textContent.trim() || e.tagName,
           width: r.width, height: r.height,
           fits: e.scrollWidth <= e.clientWidth + 1 || e.tagName === 'SELECT',
           inside: r.left >= -0.5 && r.top >= -0.5 && r.right <= innerWidth + 0.5 &&
                   r.bottom <= innerHeight + 0.5 };
});
"""
PANEL_CONTROLS = ("#coach button, #coach select, #coach input, #coach a[data-action],"
                  " #strategy button, #strategy select, #strategy input, header.bar button")

# The element's box, and whether it is the one seen at its middle.
SEEN = """
const e = document.querySelector(arguments[0]);
if (!e || e.getClientRects().length === 0) return null;
const r = e.getBoundingClientRect();
const top = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width,
         atMiddle: top !== null && (e.contains(top) || top.contains(e)) };
"""


def open_browser(layout):
    width, height, touch = LAYOUTS[layout]
    return TouchBrowser(width, height) if touch else Browser(width, height)


class Page:
    """One browser at one layout, with the page's game driven by keys."""

    def __init__(self, test, layout):
        self.test = test
        self.layout = layout
        self.browser = open_browser(layout)

    def close(self):
        self.browser.close()

    def js(self, script, *arguments):
        return self.browser.js(script, *arguments)

    def open(self, settings='{"speed": "instant"}'):
        self.browser.open(PAGE)
        self.js("localStorage.clear(); localStorage.setItem('videopoker.coach.shown', 'shown');"
                " localStorage.setItem('videopoker.trainer.settings', arguments[0]);", settings)
        self.browser.open(PAGE)
        self.browser.wait_for_key_wait(0)
        self.browser.wait_for("VideoPoker.runner.module !== null")

    def new_game(self, deals):
        self.browser.new_game(deck_script.numbers_for_hands(deals))

    def keys(self, keys):
        for key in keys:
            self.browser.press(key, 2 if key in (Keys.ARROW_LEFT, Keys.ARROW_RIGHT) else 1)

    def one_hand_with_strategy_open(self):
        """A hand played to its result (the coach's 32 holds to open), and
        the Strategy view opened."""
        self.new_game([JACKS_KEPT])
        self.keys(["5", " ", R, " ", Keys.ENTER])
        self.browser.wait_for("!document.querySelector('[data-action=holds]').hidden")
        self.js("document.getElementById('strategy-button').click();")
        self.browser.wait_for("!document.getElementById('strategy').hidden")

    def field(self, name):
        return self.js("const e = document.querySelector('[data-field=\"' + arguments[0] +"
                       " '\"]'); return e ? e.textContent : null;", name)


class WarningInViewTest(unittest.TestCase):
    def warn_of_jacks_all_held(self, page, scroll):
        """A hand played to the end (its verdict shown), then the next one
        all held and Enter pressed with the coach scrolled as `scroll` says."""
        page.open('{"speed": "instant", "warn": true}')
        page.new_game([JACKS_KEPT, ALL_HELD])
        page.keys(["5", " ", R, " ", Keys.ENTER])
        page.browser.wait_for("(document.querySelector('[data-field=mark]') || {}).textContent")
        page.keys([" ", "5"] + ALL_HELD_KEYS)
        page.js("const c = document.getElementById('coach');"
                " c.scrollTop = arguments[0] === 'bottom' ? c.scrollHeight : 0;", scroll)
        page.browser.type_without_waiting(Keys.ENTER)
        page.browser.wait_for("document.querySelector('#coach [data-field=warning]')")

    def test_the_warning_is_in_view_and_told_on_every_layout_scrolled_or_not(self):
        for layout in LAYOUTS:
            page = Page(self, layout)
            try:
                for scroll in ("top", "bottom"):
                    with self.subTest(layout=layout, coach_scrolled_to=scroll):
                        self.warn_of_jacks_all_held(page, scroll)
                        box = page.js(SEEN, "#coach .trainer-warning-title")
                        self.assertIsNotNone(box)
                        width, height = page.js("return [innerWidth, innerHeight];")
                        self.assertGreaterEqual(box["left"], -0.5, box)
                        self.assertGreaterEqual(box["top"], -0.5, box)
                        self.assertLessEqual(box["right"], width + 0.5, box)
                        self.assertLessEqual(box["bottom"], height + 0.5, box)
                        self.assertTrue(box["atMiddle"], "the warning is covered: %s" % box)
                        # The last hand's verdict is gone; the warning is told.
                        self.assertIsNone(page.field("mark"))
                        self.assertEqual(page.field("coach-said"), "")
                        self.assertIn("Not the best hold", page.field("said"))
                        self.assertEqual(page.js(
                            "return document.querySelector('[data-field=said]')"
                            ".getAttribute('aria-live');"), "polite")
                        # Drawn as held, the hand is paid and the stake is as it was.
                        results = page.js("return vpTest.events().filter((e) =>"
                                          " e.event === 'result').length;")
                        page.js("document.querySelector('[data-action=draw-anyway]').click();")
                        page.browser.wait_for("vpTest.events().filter((e) => e.event ==="
                                              " 'result').length === %d" % (results + 1))
            finally:
                page.close()


class SideViewsTest(unittest.TestCase):
    """A phone on its side: the coach and the Strategy view readable."""

    def check_panel(self, page, selector):
        box = page.js(SEEN, selector)
        self.assertIsNotNone(box, selector)
        self.assertGreaterEqual(box["width"], READABLE_WIDTH, selector)
        self.assertGreaterEqual(box["left"], -0.5, selector)
        self.assertLessEqual(box["right"], page.js("return innerWidth;") + 0.5, selector)
        self.assertTrue(box["atMiddle"], selector + " is covered")
        # Every control of it can be brought on screen, and is a finger's size.
        names = page.js("return Array.from(document.querySelectorAll(arguments[0] + ' button, ' +"
                        " arguments[0] + ' select, ' + arguments[0] + ' input')).length;",
                        selector)
        for index in range(names):
            control = page.js("""
                const e = document.querySelectorAll(arguments[0] + ' button, ' + arguments[0] +
                                                    ' select, ' + arguments[0] + ' input')[arguments[1]];
                if (e.getClientRects().length === 0 || e.closest('[hidden]')) return null;
                e.scrollIntoView({ block: 'nearest', inline: 'nearest' });
                const r = e.getBoundingClientRect();
                return [e.dataset.setting || e.dataset.action || e.textContent, r.left, r.right,
                        r.width, r.height];""", selector, index)
            if control is None:
                continue
            name, left, right, width, height = control
            self.assertGreaterEqual(left, -0.5, name)
            self.assertLessEqual(right, page.js("return innerWidth;") + 0.5, name)
            self.assertGreaterEqual(min(width, height), SMALLEST_TARGET, name)

    def test_the_coach_and_strategy_view_open_readable_and_close(self):
        for layout in ("phone on its side", "small phone on its side"):
            page = Page(self, layout)
            try:
                with self.subTest(layout=layout):
                    page.open()
                    self.check_panel(page, "#coach")
                    page.js("document.getElementById('strategy-button').click();")
                    page.browser.wait_for("!document.getElementById('strategy').hidden")
                    self.check_panel(page, "#strategy")
                    page.js("document.getElementById('strategy-button').click();")
                    page.browser.wait_for("document.getElementById('strategy').hidden")
                    self.check_panel(page, "#coach")
                    page.js("document.getElementById('coach-button').click();")
                    page.browser.wait_for("document.getElementById('coach').hidden")
                    # Closed, the table has its whole place again.
                    table = page.js(SEEN, "#table")
                    self.assertTrue(table["atMiddle"])
            finally:
                page.close()


class TargetsTest(unittest.TestCase):
    def test_every_control_on_a_phone_is_a_fingers_size_and_its_text_fits(self):
        for layout in ("phone upright", "small phone upright", "phone on its side"):
            page = Page(self, layout)
            try:
                page.open()
                page.one_hand_with_strategy_open()
                for control in page.js(CONTROLS, PANEL_CONTROLS):
                    with self.subTest(layout=layout, control=control["name"]):
                        self.assertGreaterEqual(control["width"], SMALLEST_TARGET, control)
                        self.assertGreaterEqual(control["height"], SMALLEST_TARGET, control)
                        self.assertTrue(control["fits"], control)
                self.assertLessEqual(page.js("return document.documentElement.scrollWidth;"),
                                     page.js("return innerWidth;"))
            finally:
                page.close()


class KeyboardAndWordsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.page = Page(cls, "desktop")

    @classmethod
    def tearDownClass(cls):
        cls.page.close()

    def test_a_verdict_is_told_as_it_is_shown(self):
        page = self.page
        page.open()
        page.new_game([ALL_HELD])
        page.keys(["5"] + ALL_HELD_KEYS + [Keys.ENTER])
        page.browser.wait_for("(document.querySelector('[data-field=mark]') || {}).textContent")
        said = page.field("coach-said")
        self.assertIn(page.field("summary"), said)
        self.assertIn(page.field("mark"), said)
        self.assertIn(page.field("verdict"), said)
        self.assertTrue(said.count("Mistake: cost"), said)
        self.assertEqual(page.js("return document.querySelector('[data-field=coach-said]')"
                                 ".getAttribute('aria-live');"), "polite")
        tree = page.browser.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})
        names = [n.get("name", {}).get("value", "") for n in tree["nodes"]]
        self.assertTrue(any("Mistake: cost" in name for name in names))

    def test_the_pictures_tell_their_values_as_text(self):
        page = self.page
        page.open()
        page.new_game([ALL_HELD, JACKS_KEPT])
        page.keys(["5"] + ALL_HELD_KEYS + [Keys.ENTER, " ", "5", " ", R, " ", Keys.ENTER])
        page.browser.wait_for("VideoPoker.trainer.stats.data.hands === 2")
        page.browser.wait_for("document.querySelectorAll('#coach .trainer-values')[0]"
                              ".querySelectorAll('tbody tr').length === 3")
        pictures = page.js("""
            return Array.from(document.querySelectorAll('#coach .trainer-pictures svg')).map((svg) => {
              const table = svg.parentElement.querySelectorAll('.trainer-values')[
                Array.from(svg.parentElement.querySelectorAll('svg')).indexOf(svg)];
              return { label: svg.getAttribute('aria-label'),
                       lines: Array.from(svg.querySelectorAll('polyline')).map((p) =>
                         [p.dataset.series, JSON.parse(p.dataset.values)]),
                       head: Array.from(table.querySelectorAll('thead th')).map((t) => t.textContent),
                       rows: Array.from(table.querySelectorAll('tbody tr')).map((r) =>
                         Array.from(r.children).map((c) => c.textContent)) };
            });""")
        self.assertEqual(len(pictures), 2)
        for picture, money in zip(pictures, (True, False)):
            names = [name for name, _ in picture["lines"]]
            self.assertEqual(picture["head"][1:], names)
            for column, (name, values) in enumerate(picture["lines"], start=1):
                shown = [row[column] for row in picture["rows"]]
                self.assertEqual(len(shown), len(values), name)
                # Dollars to the cent, the cost to a tenth: within half the last digit.
                for text, (_, value) in zip(shown, values):
                    if money:
                        self.assertTrue(text.startswith("$"), text)
                        self.assertAlmostEqual(float(text[1:]), value / 4, delta=0.005 + 1e-9)
                    else:
                        self.assertAlmostEqual(float(text), value, delta=0.05 + 1e-9)
                # The picture's name says where each line starts and ends.
                self.assertIn("%s from %s to %s" % (name, shown[0], shown[-1]), picture["label"])

    def focused(self):
        return self.page.js("""const e = document.activeElement;
            if (e === null || e === document.body) return null;
            return e.getAttribute('aria-label') || e.dataset.setting || e.dataset.action || e.id ||
                   e.tagName;""")

    def test_tab_reaches_every_control_and_a_changed_setting_keeps_the_focus(self):
        page = self.page
        page.open()
        page.one_hand_with_strategy_open()
        # A typed pay table shows the field and Make the chart.
        page.js("const s = document.querySelector('#strategy [data-field=table]');"
                " s.value = s.options[s.options.length - 1].value;"
                " s.dispatchEvent(new Event('change'));")
        read = page.js("return vpTest.keysRead();")
        page.js("document.getElementById('table').focus();")
        reached = []
        for _ in range(80):
            ActionChains(page.browser.driver).send_keys(Keys.TAB).perform()
            reached.append(self.focused())
        for name in ("coach-button", "strategy-button", "holds", "reset-statistics",
                     "import-statistics", "make", "warn", "speed", "muted", "volume"):
            self.assertIn(name, reached)
        self.assertEqual(page.js("return vpTest.keysRead();"), read, "Tab went to the game")
        page.js("document.querySelector('[data-setting=warn]').focus();")
        ActionChains(page.browser.driver).send_keys(Keys.SPACE).perform()
        page.browser.wait_for("JSON.parse(localStorage.getItem('videopoker.trainer.settings'))"
                              ".warn === true")
        self.assertEqual(self.focused(), "warn")
        page.js("document.querySelector('[data-action=holds]').focus();")
        ActionChains(page.browser.driver).send_keys(Keys.ENTER).perform()
        page.browser.wait_for("!document.querySelector('.coach-holds-box').hidden")
        self.assertEqual(self.focused(), "holds")


if __name__ == "__main__":
    PAGE = sys.argv[1]
    unittest.main(argv=sys.argv[:1] + sys.argv[2:], verbosity=2)
