"""Debian's headless Chromium driven through chromium-driver, with the page's
clicks recorded: every oscillator the page starts is logged with its type,
frequency and start and stop times on the audio clock (window.vpClicks)."""

import os
import shutil
import tempfile
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"
TABLE_WIDTH = 640
TABLE_HEIGHT = 350

RECORD_CLICKS = """
(() => {
  const clicks = [];
  window.vpClicks = clicks;
  const proto = OscillatorNode.prototype;
  const start = proto.start;
  const stop = proto.stop;
  proto.start = function (when = 0) {
    this.vpClick = { type: this.type, hertz: this.frequency.value, start: when, stop: null };
    clicks.push(this.vpClick);
    return start.call(this, when);
  };
  proto.stop = function (when = 0) {
    if (this.vpClick) this.vpClick.stop = when;
    return stop.call(this, when);
  };
})();
"""

# Compares the blown-up canvas with the kernel's screen through the palette:
# every pixel of it must show the colour of the table pixel it blows up.
# Returns the number of canvas pixels that differ and the first few.
CHECK_CANVAS = """
const canvas = vpTest.blownUpCanvas();
const { scaleX, scaleY } = vpTest.view();
const indices = vpTest.screenIndices();
const palette = vpTest.palette();
const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
let wrong = 0;
const first = [];
for (let y = 0; y < canvas.height; y += 1) {
  for (let x = 0; x < canvas.width; x += 1) {
    const colour = palette[indices[Math.floor(y / scaleY) * 640 + Math.floor(x / scaleX)]];
    const at = (y * canvas.width + x) * 4;
    const shown = (data[at] << 16) | (data[at + 1] << 8) | data[at + 2];
    if (shown !== colour) {
      wrong += 1;
      if (first.length < 5) first.push([x, y, shown, colour]);
    }
  }
}
return [canvas.width, canvas.height, wrong, first];
"""

# True once the page has fitted the table to its box as the box now is: the
# view, and the blow-up for it.
FITTED = """(() => {
  const box = document.getElementById('table-box');
  const fit = VideoPoker.fitView(Math.round(box.clientWidth * devicePixelRatio),
                                 Math.round(box.clientHeight * devicePixelRatio));
  const view = vpTest.view();
  const canvas = vpTest.blownUpCanvas();
  return fit.view.w === view.w && fit.view.h === view.h &&
         canvas.width === 640 * view.scaleX && canvas.height === 350 * view.scaleY; })()"""

# Decodes a screenshot in the page and returns the colour at the middle of
# each table pixel asked for, as the player sees it, through the canvas's box.
SAMPLE_SCREENSHOT = """
const [png, points, done] = arguments;
const image = new Image();
image.onload = () => {
  const scratch = document.createElement('canvas');
  scratch.width = image.width;
  scratch.height = image.height;
  const context = scratch.getContext('2d');
  context.drawImage(image, 0, 0);
  const box = document.getElementById('table').getBoundingClientRect();
  const ratio = image.width / window.innerWidth;
  done(points.map(([x, y]) => {
    const sx = Math.floor((box.left + (x + 0.5) * box.width / 640) * ratio);
    const sy = Math.floor((box.top + (y + 0.5) * box.height / 350) * ratio);
    return Array.from(context.getImageData(sx, sy, 1, 1).data.slice(0, 3));
  }));
};
image.src = 'data:image/png;base64,' + png;
"""


def chromium_arguments(profile, width, height):
    arguments = [
        "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
        "--disable-background-networking", "--disable-component-update", "--disable-sync",
        "--user-data-dir=" + profile, "--autoplay-policy=no-user-gesture-required",
        "--window-size=%d,%d" % (width, height),
    ]
    if os.geteuid() == 0:
        arguments.append("--no-sandbox")
    return arguments


class Browser:
    def __init__(self, width=1280, height=1024, mobile_emulation=None):
        """mobile_emulation: Chrome's mobileEmulation option, for a phone's
        or a tablet's screen (see phone.py)."""
        self.size = (width, height)
        self.profile = tempfile.mkdtemp(prefix="vp-chromium-")
        options = webdriver.ChromeOptions()
        options.binary_location = CHROMIUM
        for argument in chromium_arguments(self.profile, width, height):
            options.add_argument(argument)
        if mobile_emulation is not None:
            options.add_experimental_option("mobileEmulation", mobile_emulation)
        self.driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)
        self.add_init_script(RECORD_CLICKS)

    def close(self):
        try:
            self.driver.quit()
        finally:
            shutil.rmtree(self.profile, ignore_errors=True)

    def add_init_script(self, source):
        """Runs `source` in every page loaded from now on, before its scripts."""
        return self.driver.execute_cdp_cmd(
            "Page.addScriptToEvaluateOnNewDocument", {"source": source})["identifier"]

    def remove_init_script(self, identifier):
        self.driver.execute_cdp_cmd(
            "Page.removeScriptToEvaluateOnNewDocument", {"identifier": identifier})

    def open(self, path):
        self.driver.get("file://" + os.path.abspath(path))

    def js(self, script, *arguments):
        return self.driver.execute_script(script, *arguments)

    def wait_for(self, expression, timeout=15):
        """Waits until the JavaScript expression is true; fails after `timeout` s."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self.js("return !!(" + expression + ");"):
                return
            time.sleep(0.02)
        raise AssertionError("still not true after %d s: %s" % (timeout, expression))

    def wait_for_key_wait(self, codes_read):
        """Waits until the game has read `codes_read` codes and waits for the next."""
        self.wait_for("vpTest.waitingForKey() && vpTest.keysRead() === %d" % codes_read)

    def press(self, key, codes=1):
        """Types one key, which gives the game `codes` codes, and waits until
        the game waits for a key again."""
        read = self.js("return vpTest.keysRead();")
        ActionChains(self.driver).send_keys(key).perform()
        self.wait_for_key_wait(read + codes)

    def type_without_waiting(self, key, modifier=None):
        actions = ActionChains(self.driver)
        if modifier is None:
            actions.send_keys(key)
        else:
            actions.key_down(modifier).send_keys(key).key_up(modifier)
        actions.perform()

    def new_game(self, numbers):
        """Esc ends the game at its bet, and Enter starts a new one whose
        random source gives `numbers` first (deck_script.numbers_for_hands)."""
        games = self.js("return vpTest.games();")
        self.type_without_waiting(Keys.ESCAPE)
        self.wait_for("!vpTest.running()")
        self.js("vpTest.scriptRandom(arguments[0]);", numbers)
        self.type_without_waiting(Keys.ENTER)
        self.wait_for("vpTest.games() === %d" % (games + 1))
        self.wait_for_key_wait(0)

    def indices(self):
        return self.js("return vpTest.screenIndices();")

    def palette(self):
        return self.js("return vpTest.palette();")

    def check_canvas(self):
        return self.js(CHECK_CANVAS)

    def seen(self, points):
        """What the player sees at the middle of each table pixel (x, y);
        points outside the table (negative, or past 640 x 350) are seen too."""
        png = self.driver.get_screenshot_as_base64()
        return self.driver.execute_async_script(SAMPLE_SCREENSHOT, png, [list(p) for p in points])

    def clicks(self):
        return self.js("return window.vpClicks.slice();")

    def forget_clicks(self):
        self.js("window.vpClicks.length = 0;")
