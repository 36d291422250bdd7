#!/usr/bin/python3
"""What the page does with what it stored, in a real browser: statistics
with a field broken (a hand without cards, a count stored as text, a best
hand without cards, ...) still leave the game playing, the table, the
statistics, the Strategy button and the reset shown, and a word said, as
broken settings do; two
tabs of one profile add up their hands, and a reset in one is a reset in
the other; the JSON export imported back counts no hand twice, and a
broken file is refused with a word.

    tests/web/test_stored.py build-web-test/videopoker.html
"""

import json
import os
import sys
import unittest

from selenium.webdriver.common.keys import Keys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools",
                                "browser"))
import page_probes  # noqa: E402
from browser import Browser  # noqa: E402

PAGE = None
KEY = "videopoker.trainer.stats"

# One sound stored hand, as the page writes it.
HAND = {"id": "a1", "at": 1000, "dealt": ["JH", "JS", "3D", "7C", "9H"],
        "held": ["JH", "JS", "3D", "7C", "9H"], "best": ["JH", "JS"],
        "made": ["JH", "JS", "3D", "7C", "9H"], "heldValue": 1, "bestValue": 1.53654,
        "bet": 5, "won": 5, "cost": 2.6827, "mistake": True,
        "kind": "a high pair held with three cards too many", "result": "Jacks or better",
        "category": 1}
BASE = {"hands": 3, "quartersBet": 7, "quartersWon": 2, "expected": 6.1, "perfect": 6.5,
        "mistakes": 1, "mistakeCost": 0.4, "kinds": {"a flush thrown away": {"count": 1,
                                                                            "cost": 0.4}},
        "best": {"category": 2, "result": "Two pair", "cards": ["2H", "2S", "5D", "5C", "KH"]},
        "costPer100": [[3, 13.3]], "through": None}


def store(change):
    stored = {"version": 2, "reset": {"id": "start", "at": 0}, "base": json.loads(json.dumps(BASE)),
              "hands": [dict(HAND), dict(HAND, id="a2", at=2000, mistake=False, kind=None,
                                         cost=0)]}
    change(stored)
    return json.dumps(stored)


def without(owner, key):
    del owner[key]


# What the player once met, and more of its kind; the words each must say.
BROKEN = [
    ("a hand without cards", lambda s: without(s["hands"][0], "dealt"), "1 stored hand"),
    ("a hand's cards nulled", lambda s: s["hands"][1].update(made=None), "1 stored hand"),
    ("a count stored as text", lambda s: s["base"].update(hands="3"), "totals of older"),
    ("a best hand without cards", lambda s: without(s["base"]["best"], "cards"), "best hand"),
    ("a kind's count emptied", lambda s: s["base"]["kinds"]["a flush thrown away"].update(
        count=""), "entry of the totals"),
    ("a picture's point of the wrong type", lambda s: s["base"].update(costPer100=[["3", 1]]),
     "entry of the totals"),
    ("the hands not a list", lambda s: s.update(hands={}), "stored hands were broken"),
    ("the reset removed", lambda s: without(s, "reset"), "reset"),
    ("not JSON at all", None, "could not be read"),
]


class StoredTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.browser = Browser(width=1400, height=900)
        cls.errors = cls.browser.add_init_script(page_probes.RECORD_ERRORS)

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()

    def setUp(self):
        self.browser.open(PAGE)
        self.js("localStorage.clear(); localStorage.setItem('videopoker.coach.shown', 'shown');"
                " localStorage.setItem('videopoker.trainer.settings', '{\"speed\":\"instant\"}');")

    def js(self, script, *arguments):
        return self.browser.js(script, *arguments)

    def open(self):
        self.browser.open(PAGE)
        self.browser.wait_for_key_wait(0)
        self.browser.wait_for("VideoPoker.runner.module !== null")

    def field(self, name):
        return self.js("const e = document.querySelector('#coach [data-field=\"' + arguments[0] +"
                       " '\"]'); return e ? e.textContent : null;", name)

    def play_hand(self):
        """A bet of 1 drawn with nothing held, through to the next bet."""
        hands = self.js("return VideoPoker.trainer.stats.data.hands;")
        self.browser.press("1")
        self.browser.press(Keys.ENTER)
        self.browser.wait_for("VideoPoker.trainer.stats.data.hands === %d" % (hands + 1))
        self.browser.press(" ")

    def shown(self, selector):
        return self.js("const e = document.querySelector(arguments[0]);"
                       " return e !== null && e.getClientRects().length > 0;", selector)

    def test_a_broken_field_is_left_out_with_a_word_and_the_page_plays(self):
        for name, change, words in BROKEN:
            with self.subTest(name):
                text = "{\"version\": 2, \"hands\": [" if change is None else store(change)
                self.js("localStorage.setItem(arguments[0], arguments[1]);", KEY, text)
                self.open()
                self.assertIn(words, self.field("stats-problem") or "")
                for selector in ("#table", "#coach [data-field=life-hands]",
                                 "#coach [data-action=reset-statistics]", "#strategy-button"):
                    self.assertTrue(self.shown(selector), selector)
                self.play_hand()
                self.assertEqual(self.js("return vpErrors;"), [])
                # What is stored now is sound: a reload says nothing more.
                self.open()
                self.assertIsNone(self.field("stats-problem"))

    def test_broken_settings_are_told_and_the_usual_ones_used(self):
        self.js("localStorage.setItem('videopoker.trainer.settings',"
                " JSON.stringify({speed: 'warp', warn: 1, muted: false}));")
        self.open()
        self.assertIn("warn, speed were broken", self.field("settings-problem") or "")
        self.assertEqual(self.js("return document.querySelector('[data-setting=speed]').value;"),
                         "machine")
        self.assertFalse(self.js("return document.querySelector('[data-setting=warn]').checked;"))
        self.play_hand()
        self.assertEqual(self.js("return vpErrors;"), [])

    def test_two_tabs_add_up_and_a_reset_is_a_reset_in_both(self):
        driver = self.browser.driver
        self.open()
        first = driver.current_window_handle
        driver.switch_to.new_window("tab")
        self.open()
        second = driver.current_window_handle
        try:
            driver.switch_to.window(first)
            for _ in range(3):
                self.play_hand()
            driver.switch_to.window(second)
            self.play_hand()
            self.assertEqual(self.field("life-hands"), "4")
            driver.switch_to.window(first)
            self.browser.wait_for("document.querySelector('#coach [data-field=life-hands]')"
                                  ".textContent === '4'")
            self.js("document.querySelector('[data-action=reset-statistics]').click();")
            self.assertEqual(self.field("life-hands"), "0")
            driver.switch_to.window(second)
            self.browser.wait_for("document.querySelector('#coach [data-field=life-hands]')"
                                  ".textContent === '0'")
            self.play_hand()
            driver.switch_to.window(first)
            self.browser.wait_for("document.querySelector('#coach [data-field=life-hands]')"
                                  ".textContent === '1'")
            self.open()
            self.assertEqual(self.field("life-hands"), "1")
            self.assertEqual(self.js("return vpErrors;"), [])
        finally:
            driver.switch_to.window(second)
            driver.close()
            driver.switch_to.window(first)

    def import_file(self, text):
        """The import button's file input given a file of `text`, as a
        player picking it would."""
        self.js("const input = document.querySelector('[data-action=import-file]');"
                " const files = new DataTransfer();"
                " files.items.add(new File([arguments[0]], 'hands.json', {type: 'application/json'}));"
                " input.files = files.files;"
                " input.dispatchEvent(new Event('change'));", text)

    def said_after_import(self, text):
        self.js("const s = document.querySelector('#coach [data-field=stats-said]');"
                " if (s) s.textContent = '';")
        self.import_file(text)
        self.browser.wait_for("(document.querySelector('#coach [data-field=stats-said]') || {})"
                              ".textContent")
        return self.field("stats-said")

    def test_an_export_imported_back_counts_no_hand_twice_and_a_broken_file_is_refused(self):
        self.open()
        for _ in range(3):
            self.play_hand()
        exported = self.js("return VideoPoker.trainer.stats.json();")
        self.assertIn("Imported 0 hands; 3 were already counted", self.said_after_import(exported))
        self.assertEqual(self.field("life-hands"), "3")
        self.js("document.querySelector('[data-action=reset-statistics]').click();")
        self.assertEqual(self.field("life-hands"), "0")
        self.assertIn("Imported 3 hands", self.said_after_import(exported))
        self.assertEqual(self.field("life-hands"), "3")
        stored = self.js("return localStorage.getItem(arguments[0]);", KEY)
        file = json.loads(exported)
        file["hands"][1]["dealt"] = ["JH"]
        for text in ("{not json", json.dumps({"hands": []}), json.dumps(file)):
            with self.subTest(text[:20]):
                said = self.said_after_import(text)
                self.assertIn("Nothing was changed", said)
                self.assertEqual(self.js("return localStorage.getItem(arguments[0]);", KEY),
                                 stored)
                self.assertEqual(self.field("life-hands"), "3")
        self.assertEqual(self.js("return vpErrors;"), [])


if __name__ == "__main__":
    PAGE = sys.argv[1]
    unittest.main(argv=sys.argv[:1] + sys.argv[2:], verbosity=2)
