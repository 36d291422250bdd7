#!/usr/bin/python3
"""The game's web page in a real browser: the table on the canvas against
the kernel's own screen, a scripted hand played by keys with its clicks, the
keys the page takes, the end and a new game, and the start failures.

    tests/web/test_page.py build-web-test/videopoker.html
"""

import os
import sys
import time
import unittest

from selenium.webdriver.common.keys import Keys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools",
                                "browser"))
import deck_script  # noqa: E402
import table_screen as ts  # noqa: E402
import page_probes  # noqa: E402
from browser import FITTED, Browser  # noqa: E402

PAGE = None

# Every pixel of the table on the canvas may differ this much per primary
# from the kernel's colour, where smoothing cannot reach (see uniform_points).
COLOUR_TOLERANCE = 24

NOTHING_ROW = ["2H", "5D", "9C", "JS", "KH"]
# Nothing dealt and nothing drawn.
LOSING_DEAL = NOTHING_ROW + ["3D", "6C", "8S", "TH", "4D"]

RECORD_DEFAULT_PREVENTED = """
window.vpKeyLog = [];
window.addEventListener('keydown', (e) => window.vpKeyLog.push([e.key, e.defaultPrevented]));
"""


def close(a, b, tolerance=COLOUR_TOLERANCE):
    return all(abs(p - q) <= tolerance for p, q in zip(a, b))


class PageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.browser = Browser(width=1280, height=1024)

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()

    def load(self):
        self.browser.open(PAGE)
        self.browser.wait_for_key_wait(0)
        self.start_screen = self.browser.indices()
        self.palette = [ts.rgb(c) for c in self.browser.palette()]

    def new_game(self, numbers=()):
        """Ends the game with Esc at the betting prompt and starts a new one
        whose random source first gives `numbers`."""
        games = self.browser.js("return vpTest.games();")
        self.browser.type_without_waiting(Keys.ESCAPE)
        self.browser.wait_for("!vpTest.running()")
        self.browser.js("vpTest.scriptRandom(arguments[0]);", list(numbers))
        self.browser.type_without_waiting(Keys.ENTER)
        self.browser.wait_for("vpTest.games() === %d" % (games + 1))
        self.browser.wait_for_key_wait(0)

    def stake_box(self, screen=None):
        return ts.region(screen or self.browser.indices(), ts.STAKE_BOX)

    # Boxes of indices are compared whole but never printed whole.
    def assertSameBox(self, a, b, what="stake box"):
        self.assertTrue(a == b, what + " differs")

    def assertOtherBox(self, a, b, what="stake box"):
        self.assertTrue(a != b, what + " is the same")


class TableOnCanvasTest(PageTest):
    def setUp(self):
        self.load()

    # window size, and whether the black bars are beside the view (else above and below)
    WINDOWS = [((1280, 1024), True), ((900, 1400), False), ((1900, 1000), True), ((560, 700), False)]

    def tearDown(self):
        self.browser.driver.set_window_size(*self.browser.size)

    def boxes(self):
        return self.browser.js("""
            const rect = (id) => { const r = document.getElementById(id).getBoundingClientRect();
                                   return [r.left, r.top, r.width, r.height]; };
            return [rect('table-box'), rect('table'), window.devicePixelRatio];""")

    def test_view_is_the_largest_centred_4_by_3_rectangle_of_any_window(self):
        for size, beside in self.WINDOWS:
            with self.subTest("%d x %d" % size):
                self.browser.driver.set_window_size(*size)
                self.browser.wait_for("Math.abs(window.innerWidth - %d) < 20" % size[0])
                # Until the page has fitted the table to its new box.
                self.browser.wait_for(FITTED)
                box, canvas, ratio = self.boxes()
                width, height = box[2] * ratio, box[3] * ratio
                self.assertEqual(width * 3 >= height * 4, beside)
                expected = (height * 4 / 3, height) if beside else (width, width * 3 / 4)
                self.assertAlmostEqual(canvas[2] * ratio, expected[0], delta=1.5)
                self.assertAlmostEqual(canvas[3] * ratio, expected[1], delta=1.5)
                self.assertAlmostEqual(canvas[0] - box[0], (box[2] - canvas[2]) / 2, delta=1)
                self.assertAlmostEqual(canvas[1] - box[1], (box[3] - canvas[3]) / 2, delta=1)
                pixel_shape = (canvas[3] / ts.HEIGHT) / (canvas[2] / ts.WIDTH)
                self.assertAlmostEqual(pixel_shape, 1.371, delta=0.015)
                bars = ([(x, y) for x in (-6, 645) for y in (0, 175, 349)] if beside else
                        [(x, y) for x in (0, 320, 639) for y in (-5, 354)])
                for point, colour in zip(bars, self.browser.seen(bars)):
                    self.assertEqual(colour, [0, 0, 0], point)
                # Blown up anew for its size, still the kernel's screen.
                view = self.browser.js("return vpTest.view();")
                # The canvas on the page has the view's size, so no browser scales it.
                self.assertEqual(self.browser.js("const c = document.getElementById('table');"
                                                 " return [c.width, c.height];"),
                                 [view["w"], view["h"]])
                self.assertEqual(view["scaleX"], max(1, -(-view["w"] // ts.WIDTH)))
                self.assertEqual(view["scaleY"], max(1, -(-view["h"] // ts.HEIGHT)))
                _, _, wrong, first = self.browser.check_canvas()
                self.assertEqual((wrong, first), (0, []))

    def test_resizing_in_bursts_raises_no_error(self):
        # 60 sizes in bursts of 10, each burst typed as fast as the driver can.
        identifier = self.browser.add_init_script(page_probes.RECORD_ERRORS)
        try:
            self.load()
            for burst in range(6):
                for step in range(10):
                    self.browser.driver.set_window_size(700 + 97 * step + 13 * burst,
                                                        500 + 53 * step + 7 * burst)
                time.sleep(0.1)
            self.browser.driver.set_window_size(*self.browser.size)
            self.browser.wait_for("Math.abs(window.innerWidth - %d) < 20" % self.browser.size[0])
            self.browser.wait_for(FITTED)
            self.assertEqual(self.browser.js("return window.vpErrors;"), [])
            _, _, wrong, first = self.browser.check_canvas()
            self.assertEqual((wrong, first), (0, []))
        finally:
            self.browser.remove_init_script(identifier)

    def test_canvas_blows_up_the_kernel_screen_with_hard_edges(self):
        view = self.browser.js("return vpTest.view();")
        self.assertEqual(view["scaleX"], -(-view["w"] // ts.WIDTH))
        self.assertEqual(view["scaleY"], -(-view["h"] // ts.HEIGHT))
        width, height, wrong, first = self.browser.check_canvas()
        self.assertEqual((width, height), (ts.WIDTH * view["scaleX"], ts.HEIGHT * view["scaleY"]))
        self.assertEqual((wrong, first), (0, []))

    def test_player_sees_the_kernel_screen_through_the_palette(self):
        points = ts.uniform_points(self.start_screen)
        self.assertGreater(len(points), 3000)
        wrong = [(p, c) for p, c in zip(points, self.browser.seen(points))
                 if not close(c, self.palette[self.start_screen[p[1] * ts.WIDTH + p[0]]])]
        self.assertEqual(wrong, [])

    def test_thin_lines_stay_sharp(self):
        # The one-pixel frame and the pay table's outline, in the middle of
        # their runs: hard edges first, so the smoothing step keeps them.
        points = [(0, 175), (639, 175), (320, 0), (320, 349), (320, 300), (633, 300)]
        expected = [self.palette[ts.WHITE]] * 4 + [self.palette[ts.BLACK]] * 2
        for point, colour, wanted in zip(points, self.browser.seen(points), expected):
            self.assertTrue(close(colour, wanted, 60), (point, colour, wanted))

    def test_palette_shows_the_table_colours(self):
        expected = {ts.TABLE: (0, 0, 0xAA), ts.RED: (0xAA, 0, 0), ts.BLACK: (0, 0, 0),
                    ts.LIGHT_RED: (0xFF, 0x55, 0x55), ts.WHITE: (0xFF, 0xFF, 0xFF)}
        for entry, colour in expected.items():
            self.assertEqual(self.palette[entry], colour, entry)

    def test_white_frame_and_title(self):
        screen = self.start_screen
        self.assertEqual(ts.outline(screen, (0, 0, 639, 349)), {ts.WHITE})
        title = ts.ink(screen, (1, 1, 638, 50), ts.WHITE)
        self.assertGreater(len(title), 500)
        middle = sum(x for x, _ in title) / len(title)
        self.assertAlmostEqual(middle, 320, delta=15)
        self.assertEqual(ts.ink(screen, (1, 51, 638, 59), ts.WHITE), [])

    def test_stake_box_shows_the_stake_right_justified(self):
        screen = self.start_screen
        self.assertEqual(ts.outline(screen, ts.STAKE_BOX), {ts.WHITE})
        text = ts.ink(screen, (181, 61, 459, 99), ts.WHITE)
        self.assertGreater(len(text), 100)
        self.assertLessEqual(max(x for x, _ in text), 450)
        self.assertGreaterEqual(max(x for x, _ in text), 440)
        self.assertGreater(min(x for x, _ in text), 300)
        inside = ts.ink(screen, (181, 61, 459, 99), ts.BLACK)
        self.assertEqual(len(inside) + len(text), 279 * 39)

    def test_five_card_backs_in_a_row(self):
        screen = self.start_screen
        backs = [ts.region(screen, ts.card_square(i)) for i in range(5)]
        for back in backs[1:]:
            self.assertSameBox(back, backs[0], "card back")
        colours = {index for row in backs[0] for index in row}
        self.assertIn(ts.RED, colours)
        self.assertIn(ts.WHITE, colours)
        for i in range(5):
            x1, y1, x2, y2 = ts.card_square(i)
            self.assertEqual(ts.outline(screen, (x1 - 1, y1 - 1, x2 + 1, y2 + 1)), {ts.TABLE})

    def test_pay_table(self):
        screen = self.start_screen
        self.assertEqual(ts.outline(screen, ts.PAY_TABLE), {ts.BLACK})
        inside = (321, 266, 632, 345)
        white = ts.ink(screen, inside, ts.WHITE)
        self.assertGreater(len(white), 0.8 * 312 * 80)
        captions = ts.ink(screen, inside, ts.BLACK)
        self.assertGreater(len(captions), 500)
        self.assertGreaterEqual(min(x for x, _ in captions), 325)
        left = ts.ink(screen, (321, 266, 476, 345), ts.LIGHT_RED)
        right = ts.ink(screen, (477, 266, 632, 345), ts.LIGHT_RED)
        # Right-justified: each column's ink ends at its x, less the glyph's bearing.
        self.assertTrue(464 <= max(x for x, _ in left) <= 470)
        self.assertTrue(616 <= max(x for x, _ in right) <= 622)
        self.assertEqual(len({index for row in ts.region(screen, inside) for index in row}
                             - {ts.WHITE, ts.BLACK, ts.LIGHT_RED}), 0)


class ScriptedHandTest(PageTest):
    # name, cards from the top (row first, then the draws), held positions,
    # clicks, and whether the stake ends where it started ($10.00 after a
    # bet of 5 paid 1-1) or where the bet left it ($8.75 after nothing).
    CASES = [
        ("nothing held, Jacks or better pays 1-1", NOTHING_ROW + ["JH", "JD", "3C", "7S", "9H"],
         set(), 15, "start"),
        ("nothing held, nothing pays nothing", LOSING_DEAL, set(), 15, "bet"),
        ("first card held, nothing pays nothing", ["KH", "5D", "9C", "JS", "2H",
                                                  "2D", "5C", "9S", "3H"], {0}, 13, "bet"),
        ("last card held after moving left, nothing", ["2D", "5C", "9S", "3H", "KH",
                                                        "5D", "9C", "JS", "2H"], {4}, 13, "bet"),
    ]

    def choose_holds(self, held):
        cursor = 0
        for position in sorted(held):
            if position == 4 and cursor == 0:
                self.browser.press(Keys.LEFT, codes=2)  # wraps from the first to the last
                cursor = 4
            while cursor < position:
                self.browser.press(Keys.RIGHT, codes=2)
                cursor += 1
            self.browser.press(Keys.SPACE)
            screen = self.browser.indices()
            button = ts.hold_button(position)
            self.assertEqual(ts.outline(screen, button), {ts.RED})
            self.assertGreater(len(ts.ink(screen, button, ts.RED)), 150)
            self.assertGreater(len(ts.ink(screen, button, ts.WHITE)), 1200)

    def check_clicks(self, count):
        clicks = sorted(self.browser.clicks(), key=lambda c: c["start"])
        self.assertEqual(len(clicks), count)
        for click in clicks:
            self.assertEqual(click["type"], "square")
            self.assertEqual(click["hertz"], 4000)
            self.assertIsNotNone(click["stop"])
            # As long as the game's 10 ms click was really on: never shorter,
            # and far from the pause that follows it even on a busy machine.
            self.assertGreaterEqual(click["stop"] - click["start"], 0.009 - page_probes.CLOCK_TOLERANCE)
            self.assertLessEqual(click["stop"] - click["start"], 0.050 + page_probes.CLOCK_TOLERANCE)
        for before, after in zip(clicks, clicks[1:]):
            self.assertGreaterEqual(after["start"] - before["stop"], 0.150 - page_probes.CLOCK_TOLERANCE)

    def test_scripted_hands(self):
        for name, cards, held, clicks, stake_after in self.CASES:
            with self.subTest(name):
                self.load()
                self.new_game(deck_script.numbers_for_hands([(cards, held)]))
                self.assertSameBox(self.stake_box(), self.stake_box(self.start_screen))
                backs = ts.region(self.start_screen, ts.card_square(0))
                self.browser.forget_clicks()
                self.browser.press("5")
                during = self.browser.indices()
                for i in range(5):
                    self.assertOtherBox(ts.region(during, ts.card_square(i)), backs, "card face")
                bet_box = self.stake_box(during)
                self.assertOtherBox(bet_box, self.stake_box(self.start_screen))
                self.choose_holds(held)
                self.browser.press(Keys.ENTER)
                self.check_clicks(clicks)
                after = self.browser.indices()
                self.assertGreater(len(ts.ink(after, (1, 270, 319, 300), ts.WHITE)), 100)
                expected = self.stake_box(self.start_screen) if stake_after == "start" else bet_box
                self.assertSameBox(self.stake_box(after), expected)
                self.browser.press("x")
                self.assertSameBox(self.stake_box(), expected)


class TableEventsTest(PageTest):
    def test_a_hand_tells_the_page_each_moment_by_name(self):
        # KH 5D 9C JS 2H: the first card held (frame stays), the last one
        # reached by moving left from the first, then held off again.
        row = ["KH", "5D", "9C", "JS", "2H"]
        self.load()
        self.new_game(deck_script.numbers_for_hands([(row + ["2D", "5C", "9S"], {0, 4})]))
        self.browser.js("window.vpEventsBefore = vpTest.events().length;")
        for key, codes in [("5", 1), (Keys.SPACE, 1), (Keys.LEFT, 2), (Keys.SPACE, 1),
                           (Keys.SPACE, 1), (Keys.SPACE, 1), (Keys.ENTER, 1)]:
            self.browser.press(key, codes)
        events = self.browser.js("return vpTest.events().slice(window.vpEventsBefore);")
        names = [e["event"] for e in events]
        self.assertEqual(names, ["dealt", "holdChanged", "frameMoved", "holdChanged",
                                 "holdChanged", "holdChanged", "holdsEnded", "cardDrawn",
                                 "cardDrawn", "cardDrawn", "result"])
        dealt = events[0]
        self.assertEqual(dealt["cards"], [deck_script.card(name) for name in row])
        self.assertEqual((dealt["bet"], dealt["stake"]), (5, 35))
        self.assertEqual(events[2]["position"], 4)
        self.assertEqual([(e["position"], e["held"]) for e in events[1:6] if "held" in e],
                         [(0, True), (4, True), (4, False), (4, True)])
        result = events[-1]
        self.assertEqual(result["held"], [True, False, False, False, True])
        self.assertEqual((result["bet"], result["won"], result["stake"]), (5, 0, 35))
        self.assertEqual(result["hand"], "Nothing")
        self.browser.press("x")
        prompt = self.browser.js("return vpTest.events().slice(-1)[0];")
        moment = prompt.pop("moment")
        self.assertEqual(prompt, {"event": "betPrompt", "stake": 35})
        self.assertEqual((moment["stage"], moment["stake"], moment["bet"]), ("bet", 35, 5))
        self.assertEqual(events[6]["moment"]["stage"], "drawing")
        # The cards drawn for 5D 9C JS, each with the cards shown so far.
        drawn = events[7:10]
        self.assertEqual([(e["position"], e["card"]) for e in drawn],
                         [(k + 1, deck_script.card(name)) for k, name in
                          enumerate(["2D", "5C", "9S"])])
        self.assertEqual(drawn[0]["moment"]["cards"][:2], [dealt["cards"][0], drawn[0]["card"]])
        self.assertEqual(drawn[0]["moment"]["cards"][2:], dealt["cards"][2:])
        self.assertEqual(drawn[-1]["moment"]["cards"], result["cards"])
        self.assertEqual(result["moment"]["cards"], result["cards"])
        self.browser.type_without_waiting(Keys.ESCAPE)
        self.browser.wait_for("!vpTest.running()")
        self.assertEqual(self.browser.js("return vpTest.events().slice(-1)[0].event;"), "ended")


class TypedAheadTest(PageTest):
    def play(self, typed_ahead):
        self.load()
        self.new_game(deck_script.numbers_for_hands([(LOSING_DEAL, {1})]))
        self.browser.forget_clicks()
        left_before = self.browser.js("return vpTest.clicksLeftOut();")
        keys = [("5", 1), (Keys.RIGHT, 2), (Keys.SPACE, 1), (Keys.ENTER, 1)]
        if typed_ahead:
            # All typed while the first card is still being turned up.
            for key, _ in keys:
                self.browser.type_without_waiting(key)
            self.browser.wait_for_key_wait(sum(codes for _, codes in keys))
        else:
            for key, codes in keys:
                self.browser.press(key, codes)
        # A tone the speaker could only have sounded late is left out, not
        # played late (a busy machine does that now and then): every tone
        # the game asked for is either heard or counted as left out.
        left = self.browser.js("return vpTest.clicksLeftOut();") - left_before
        return self.browser.indices(), len(self.browser.clicks()) + left

    def test_keys_typed_during_pauses_are_kept_in_order(self):
        slowly, slow_tones = self.play(typed_ahead=False)
        ahead, tones = self.play(typed_ahead=True)
        self.assertEqual((slow_tones, tones), (13, 13))
        self.assertSameBox(ahead, slowly, "screen after the draw")


class IdleTest(PageTest):
    COUNT_WORK = """
    window.vpWork = { timeouts: 0, intervals: 0, frames: 0 };
    for (const [name, counter] of [['setTimeout', 'timeouts'], ['setInterval', 'intervals'],
                                   ['requestAnimationFrame', 'frames']]) {
      const real = window[name];
      window[name] = function (...args) { vpWork[counter] += 1; return real.apply(this, args); };
    }
    """

    def test_a_waiting_page_schedules_no_work(self):
        identifier = self.browser.add_init_script(self.COUNT_WORK)
        try:
            self.load()
            self.new_game(deck_script.numbers_for_hands([(LOSING_DEAL, set())]))
            for key in ("5", Keys.ENTER, "x"):
                self.browser.press(key)
            time.sleep(1.5)  # the audio goes to sleep a second after the last click
            self.browser.js("vpWork.timeouts = vpWork.intervals = vpWork.frames = 0;")
            presented = self.browser.js("return vpTest.presented();")
            time.sleep(2)
            self.assertEqual(self.browser.js("return vpWork;"),
                             {"timeouts": 0, "intervals": 0, "frames": 0})
            self.assertEqual(self.browser.js("return vpTest.presented();"), presented)
            self.assertTrue(self.browser.js("return vpTest.waitingForKey();"))
        finally:
            self.browser.remove_init_script(identifier)


class KeysTest(PageTest):
    # key, its name in the page, modifier held, codes the game reads, and
    # whether the browser's own action is stopped.
    CASES = [
        ("x", "x", None, 1, True),
        (Keys.UP, "ArrowUp", None, 2, True),
        (Keys.HOME, "Home", None, 2, True),
        (Keys.PAGE_DOWN, "PageDown", None, 2, True),
        (Keys.F1, "F1", None, 2, True),
        (Keys.F12, "F12", None, 2, True),
        (Keys.F2, "F2", None, 0, False),
        (Keys.F11, "F11", None, 0, True),
        ("x", "x", Keys.CONTROL, 0, False),
        ("x", "x", Keys.ALT, 0, False),
    ]

    def test_keys_at_the_betting_prompt(self):
        self.load()
        self.browser.js(RECORD_DEFAULT_PREVENTED)
        for key, name, modifier, codes, prevented in self.CASES:
            with self.subTest(repr((key, modifier))):
                self.browser.js("window.vpKeyLog.length = 0;")
                read = self.browser.js("return vpTest.keysRead();")
                self.browser.type_without_waiting(key, modifier)
                self.browser.wait_for("window.vpKeyLog.some(([k]) => !['Control', 'Alt'].includes(k))")
                self.browser.wait_for_key_wait(read + codes)
                log = [entry for entry in self.browser.js("return window.vpKeyLog;")
                       if entry[0] not in ("Control", "Alt")]
                self.assertEqual(log, [[name, prevented]])
        self.assertSameBox(self.stake_box(), self.stake_box(self.start_screen))


class FullScreenTest(PageTest):
    def test_f11_and_the_button_switch_full_screen(self):
        # The table and the panel beside it fill the screen, so F11 leaves
        # full screen however it was entered.
        self.load()
        f11 = lambda: self.browser.type_without_waiting(Keys.F11)  # noqa: E731
        button = lambda: self.browser.driver.find_element("id", "full-screen").click()  # noqa: E731
        for name, enter, leave in [("F11, F11", f11, f11), ("button, F11", button, f11)]:
            with self.subTest(name):
                enter()
                self.browser.wait_for("document.fullscreenElement !== null")
                self.assertEqual(self.browser.js("return document.fullscreenElement.id;"), "layout")
                leave()
                self.browser.wait_for("document.fullscreenElement === null")
        self.assertEqual(self.browser.js("return vpTest.keysRead();"), 0)


class GameOverTest(PageTest):
    def setUp(self):
        self.load()

    def check_over(self):
        self.browser.wait_for("!vpTest.running()")
        self.assertIn("Game over", self.browser.js("return document.getElementById('status').textContent;"))
        self.assertTrue(self.browser.driver.find_element("id", "new-game").is_displayed())

    def check_new_game(self, games):
        self.browser.wait_for("vpTest.games() === %d" % games)
        self.browser.wait_for_key_wait(0)
        self.assertSameBox(self.stake_box(), self.stake_box(self.start_screen))
        self.assertFalse(self.browser.driver.find_element("id", "new-game").is_displayed())
        self.assertEqual(self.browser.js("return document.getElementById('status').textContent;"), "")

    def test_esc_ends_the_game_and_a_new_one_starts_with_ten_dollars(self):
        for name, start in [("Enter", lambda: self.browser.type_without_waiting(Keys.ENTER)),
                            ("button", lambda: self.browser.driver.find_element("id", "new-game").click())]:
            with self.subTest(name):
                self.load()
                # A lost hand first, so that the new game's stake must be made anew.
                self.new_game(deck_script.numbers_for_hands([(LOSING_DEAL, set())]))
                self.browser.press("1")
                self.browser.press(Keys.ENTER)
                self.browser.press("x")
                self.assertOtherBox(self.stake_box(), self.stake_box(self.start_screen))
                self.browser.type_without_waiting(Keys.ESCAPE)
                self.check_over()
                start()
                self.check_new_game(3)

    def test_busted_after_eight_lost_hands(self):
        hands = [(NOTHING_ROW, {0, 1, 2, 3, 4})] * 8
        self.new_game(deck_script.numbers_for_hands(hands))
        read = 0
        for hand in range(8):
            self.assertTrue(self.browser.js("return vpTest.running();"))
            self.browser.press("5")
            self.browser.press(Keys.SPACE)
            for _ in range(4):
                self.browser.press(Keys.RIGHT, codes=2)
                self.browser.press(Keys.SPACE)
            self.browser.press(Keys.ENTER)
            self.browser.press("x")
            read += 1 + 5 + 8 + 1 + 1
        self.assertEqual(self.browser.js("return vpTest.keysRead();"), read)
        busted = self.browser.indices()
        self.assertGreater(len(ts.ink(busted, (1, 270, 319, 300), ts.WHITE)), 100)
        # The page says the bust in the game's own words, as the table shows them.
        told = self.browser.js("return vpTest.events().filter((e) => e.event === 'busted');")
        self.assertEqual([e["words"] for e in told], ["Sorry, friend, you're busted!"])
        self.assertIn("Sorry, friend, you're busted!",
                      self.browser.js("return document.getElementById('spoken').textContent;"))
        self.browser.type_without_waiting("x")
        self.check_over()


class StartFailureTest(PageTest):
    CASES = [
        ("no canvas", "HTMLCanvasElement.prototype.getContext = function () { return null; };",
         "Graphics error : Graphics driver could not start: this browser cannot draw on a canvas"),
        ("no WebAssembly", "delete globalThis.WebAssembly;",
         "Graphics error : this browser cannot run WebAssembly"),
    ]

    def test_start_failures_show_one_line(self):
        for name, script, line in self.CASES:
            with self.subTest(name):
                identifier = self.browser.add_init_script(script)
                try:
                    self.browser.open(PAGE)
                    self.browser.wait_for("vpTest.consoleText().length > 0")
                    self.assertEqual(self.browser.js("return vpTest.consoleText();"), line + "\n")
                    self.assertTrue(self.browser.driver.find_element("id", "console").is_displayed())
                    self.assertFalse(self.browser.js("return vpTest.running();"))
                    self.assertFalse(self.browser.driver.find_element("id", "new-game").is_displayed())
                finally:
                    self.browser.remove_init_script(identifier)


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    PAGE = sys.argv.pop(1)
    unittest.main(verbosity=2)
