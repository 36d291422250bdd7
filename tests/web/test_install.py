#!/usr/bin/python3
"""The game as an app, in Chromium, served over http on 127.0.0.1 as
tools/serve-site serves it: installable by the browser's own checks, with
its manifest's name and icons; after one visit it starts and plays with the
server gone and the network cut off, the Strategy view making a typed
table's ladder with the chart module fetched only then, and practice with its
scripts fetched only when it opens; a second build
replaces the first at the next start with none of the first left; the page
opened as one file from disk needs nothing beside it, practice included; installed, the page
says what its keys and buttons do there, and on a phone it is laid out as
in full screen.

    tests/web/test_install.py build-web-test build/videopoker-strategy
        (the web-test build's folder: videopoker.html and site/)
"""

import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True
ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "browser"))
import companion  # noqa: E402
import processes  # noqa: E402
from browser import Browser  # noqa: E402
from phone import SCREENS, TouchBrowser  # noqa: E402

BUILD = None
STRATEGY = None
SERVE = os.path.join(ROOT, "tools", "serve-site")
# The game's own table with four of a kind at 40: a chart no page carries made.
TYPED = "1,2,3,4,6,9,40,50,250"
TYPED_LEVEL = 12  # the level of the typed table's ladder compared
# The site is served one folder down, so that a page outside the app's scope
# can watch its worker.
APP = "app/"
BUILD_ID = "return document.querySelector('meta[name=\"videopoker-build\"]').content;"
CONTROLLED = "navigator.serviceWorker && navigator.serviceWorker.controller !== null"
CACHES = ("const done = arguments[arguments.length - 1];"
          "caches.keys().then(done, (e) => done(String(e)));")
FETCHED = ("return performance.getEntriesByType('resource')"
           ".map((e) => e.name.split('/').pop())"
           ".filter((name) => name.startsWith(arguments[0]));")
PRACTICE_DEALT = ("VideoPoker.practice.panel !== null && VideoPoker.practice.panel.deal !== null"
                  " && !VideoPoker.practice.panel.busy")
CHART_SCRIPT = ("const done = arguments[arguments.length - 1];"
                "VideoPoker.moduleScript('chart_module').then(done, (e) => done(String(e)));")
# Headless Chromium has no display mode but "browser": this stands in for the
# browser's matchMedia on display-mode queries, the mode set by
# vpSetDisplayMode(name), which tells every list of the change.
DISPLAY_MODE = """
(() => {
  const real = window.matchMedia.bind(window);
  const lists = [];
  let mode = 'browser';
  class DisplayModeList extends EventTarget {
    constructor(name) { super(); this.name = name; }
    get matches() { return mode === this.name; }
    get media() { return '(display-mode: ' + this.name + ')'; }
  }
  window.vpSetDisplayMode = (name) => {
    mode = name;
    for (const list of lists) list.dispatchEvent(new Event('change'));
  };
  window.matchMedia = (query) => {
    const found = /^\\(display-mode: ([a-z-]+)\\)$/.exec(query);
    if (!found) return real(query);
    const list = new DisplayModeList(found[1]);
    lists.push(list);
    return list;
  };
})();
"""


class Server:
    """tools/serve-site on a folder of its own, on a free port."""

    def __init__(self, folder):
        self.process = subprocess.Popen([SERVE, folder], stdout=subprocess.PIPE, text=True)
        line = self.process.stdout.readline()
        found = re.search(r"http://127\.0\.0\.1:\d+/", line)
        if found is None:
            processes.stop(self.process)
            raise AssertionError("tools/serve-site said: " + line)
        self.url = found.group(0)

    def stop(self):
        processes.stop(self.process)
        self.process.stdout.close()


def site_copy(into):
    """The web-test build's site laid out under `into`/app, as a host would."""
    shutil.copytree(os.path.join(BUILD, "site"), os.path.join(into, APP))
    with open(os.path.join(into, "outside.html"), "w", encoding="utf-8") as f:
        f.write("<!DOCTYPE html><title>Outside the app</title>")
    return os.path.join(into, APP)


def second_build(site, old_id):
    """Makes the site in `site` another build: a new id in the page and the
    worker, and a chart module that says which build it is."""
    new_id = "second" + old_id[6:]
    for name in ("index.html", "service_worker.js"):
        path = os.path.join(site, name)
        with open(path, encoding="utf-8") as f:
            text = f.read()
        if old_id not in text:
            raise AssertionError(name + " does not carry the build id " + old_id)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text.replace(old_id, new_id))
    with open(os.path.join(site, "chart_module.js"), "a", encoding="utf-8") as f:
        f.write("\n// the second build's chart module\n")
    return new_id


class InstallTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="vp-site-")
        self.site = site_copy(self.folder)
        self.server = Server(self.folder)
        self.browser = Browser(width=1280, height=900)

    def tearDown(self):
        self.browser.close()
        if self.server is not None:
            self.server.stop()
        shutil.rmtree(self.folder, ignore_errors=True)

    def js(self, script, *arguments):
        return self.browser.js(script, *arguments)

    def cdp(self, command, parameters=None):
        return self.browser.driver.execute_cdp_cmd(command, parameters or {})

    def visit(self):
        self.browser.driver.get(self.server.url + APP)
        self.browser.wait_for_key_wait(0)
        self.browser.wait_for("VideoPoker.runner.module !== null")

    def visit_until_kept(self):
        """The first visit, until the worker has the page in hand."""
        self.visit()
        self.browser.wait_for(CONTROLLED, timeout=30)

    def play_a_hand(self):
        """Bets one, draws five new cards, and waits for the hand's result."""
        self.browser.press("1")
        self.browser.press("\ue007")
        self.browser.wait_for("vpTest.events().some((e) => e.event === 'result')")

    def choose(self, field, value):
        self.js("""const select = document.querySelector('#strategy [data-field=' + arguments[0] +
            ']');
          select.value = arguments[1];
          select.dispatchEvent(new Event('change'));""", field, value)

    def make_typed_chart(self):
        """Makes the typed table's ladder and returns the patterns of its
        level of TYPED_LEVEL ideas."""
        self.js("document.getElementById('strategy-button').click();")
        # The view comes with the page's later scripts, kept by the worker.
        self.browser.wait_for("document.querySelector('#strategy [data-field=table]')")
        self.choose("table", "typed")
        self.js("""document.querySelector('#strategy [data-field=pay]').value = arguments[0];
          document.querySelector('#strategy [data-action=make]').click();""", TYPED)
        self.browser.wait_for("document.querySelector('#strategy [data-field=status]')"
                              ".textContent.startsWith('Made in')", timeout=120)
        self.choose("level", str(TYPED_LEVEL))
        return self.js("""return Array.from(document.querySelectorAll(
            '#strategy [data-field=lines] tbody tr [data-field=pattern]'))
            .map((cell) => cell.textContent);""")

    def test_the_served_page_installs_with_its_manifest_name_and_icons(self):
        self.visit_until_kept()
        self.assertEqual(self.cdp("Page.getInstallabilityErrors")["installabilityErrors"], [])
        manifest = self.cdp("Page.getAppManifest")
        self.assertEqual(manifest["url"], self.server.url + APP + "manifest.webmanifest")
        self.assertEqual(manifest["errors"], [])
        data = json.loads(manifest["data"])
        self.assertEqual((data["name"], data["short_name"]), ("Video Poker", "Video Poker"))
        self.assertIn(data["display"], ("standalone", "fullscreen"))
        icons = {(icon["sizes"], icon.get("purpose", "any")): icon["src"] for icon in data["icons"]}
        self.assertEqual(set(icons), {("192x192", "any"), ("512x512", "any"),
                                      ("512x512", "maskable")})
        # Each icon is a PNG of the size it says, as the browser loads it.
        for (sizes, _), src in icons.items():
            with self.subTest(icon=src):
                size = self.browser.driver.execute_async_script("""
                  const [src, done] = arguments;
                  const image = new Image();
                  image.onload = () => done(image.naturalWidth + 'x' + image.naturalHeight);
                  image.onerror = () => done('not loaded');
                  image.src = src;""", src)
                self.assertEqual(size, sizes)
        self.assertEqual(self.js("return document.querySelector('link[rel=apple-touch-icon]')"
                                 ".href;"), self.server.url + APP + "icons/apple-touch-icon.png")

    def test_after_one_visit_it_plays_and_makes_a_typed_chart_with_no_network(self):
        self.visit_until_kept()
        # Every file the worker keeps is in its cache before the page is used.
        self.browser.wait_for("navigator.serviceWorker.controller.state === 'activated'")
        self.server.stop()
        self.server = None
        self.cdp("Network.enable")
        self.cdp("Network.emulateNetworkConditions", {
            "offline": True, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
        self.browser.driver.refresh()
        self.browser.wait_for_key_wait(0)
        self.browser.wait_for("VideoPoker.runner.module !== null")
        self.assertTrue(self.js("return " + CONTROLLED + ";"))
        self.assertEqual(self.js("return document.getElementById('console').textContent;"), "")
        # The Strategy view and the charts come after the first table (here
        # with the first hand, for the trainer's chart lines), from the cache.
        self.assertEqual(self.js(FETCHED, "strategy_parts"), [])
        self.play_a_hand()
        # The chart module is fetched only once a typed table asks for it.
        self.assertEqual(self.js(FETCHED, "chart_module"), [])
        made = [line["pattern"] for line in
                companion.chart(STRATEGY, TYPED, ideas=TYPED_LEVEL)["lines"]]
        self.assertEqual(self.make_typed_chart(), made)
        self.assertEqual(sorted(self.js(FETCHED, "chart_module")),
                         ["chart_module.js", "chart_module.wasm"])
        self.assertEqual(self.js(FETCHED, "strategy_parts"), ["strategy_parts.js"])
        # Practice's scripts are fetched only when it is first opened.
        self.assertEqual(self.js(FETCHED, "practice"), [])
        self.js("document.getElementById('practice-button').click();")
        self.browser.wait_for(PRACTICE_DEALT, timeout=60)
        self.assertEqual(self.js(FETCHED, "practice"), ["practice_part.js"])

    def test_a_second_build_replaces_the_first_at_the_next_start(self):
        self.visit_until_kept()
        first = self.js(BUILD_ID)
        self.assertRegex(first, r"^[0-9a-f]{16}$")
        second = second_build(self.site, first)
        # The open app goes on as the first build, files and all, while the
        # second build's worker waits with its own cache.
        self.browser.driver.refresh()
        self.browser.wait_for_key_wait(0)
        self.browser.wait_for("navigator.serviceWorker.getRegistration()"
                              ".then((r) => { window.vpWaiting = !!(r && r.waiting); }) && "
                              "window.vpWaiting", timeout=30)
        self.assertEqual(self.js(BUILD_ID), first)
        self.assertNotIn("second build", self.browser.driver.execute_async_script(CHART_SCRIPT))
        # The app is closed and started again.
        old = self.browser.driver.current_window_handle
        self.browser.driver.switch_to.new_window("tab")
        new = self.browser.driver.current_window_handle
        self.browser.driver.switch_to.window(old)
        self.browser.driver.close()
        self.browser.driver.switch_to.window(new)
        self.browser.driver.get(self.server.url + "outside.html")
        self.browser.wait_for("navigator.serviceWorker.getRegistration(%r).then((r) => {"
                              " window.vpActive = r && !r.waiting && r.active &&"
                              " r.active.state === 'activated'; }) && window.vpActive"
                              % (self.server.url + APP), timeout=30)
        self.visit()
        self.assertEqual(self.js(BUILD_ID), second)
        self.assertIn("second build", self.browser.driver.execute_async_script(CHART_SCRIPT))
        self.assertEqual(self.browser.driver.execute_async_script(CACHES),
                         ["videopoker-" + second])
        self.play_a_hand()

    def test_installed_the_page_says_what_works_there(self):
        self.browser.add_init_script(DISPLAY_MODE)
        self.visit()
        in_tab = self.js("return document.getElementById('full-screen-keys').textContent;")
        cases = [
            # mode, installed, the button shown, what the key line says
            ("fullscreen", True, False, "installed: the game has the whole screen"),
            ("standalone", True, True, in_tab),
            ("browser", False, True, in_tab),
        ]
        for mode, installed, button, keys in cases:
            with self.subTest(mode=mode):
                self.js("vpSetDisplayMode(arguments[0]);", mode)
                self.assertEqual(self.js("return document.documentElement.classList"
                                         ".contains('installed');"), installed)
                self.assertEqual(not self.js("return document.getElementById('full-screen')"
                                             ".hidden;"), button)
                self.assertEqual(self.js("return document.getElementById('full-screen-keys')"
                                         ".textContent;"), keys)
        self.assertIn("Full screen button", in_tab)
        self.play_a_hand()


class InstalledPhoneTest(unittest.TestCase):
    """On a phone, installed, the page is laid out as in full screen: no
    title and no key line, the table as large as in the tab or larger, the
    views' buttons at hand, and nothing past the screen's edge."""

    TABLE_BOX = "return document.getElementById('table-box').getBoundingClientRect().height;"
    SHOWN = "return getComputedStyle(document.querySelector(arguments[0])).display !== 'none';"
    FITS = ("return document.scrollingElement.scrollHeight - innerHeight <= 1 &&"
            " document.scrollingElement.scrollWidth - innerWidth <= 1;")

    def test_on_a_phone_installed_it_is_laid_out_as_in_full_screen(self):
        for screen in ("phone upright", "phone on its side"):
            with self.subTest(screen=screen):
                browser = TouchBrowser(*SCREENS[screen])
                try:
                    browser.add_init_script(DISPLAY_MODE)
                    browser.open(os.path.join(BUILD, "videopoker.html"))
                    browser.wait_for_key_wait(0)
                    self.assertTrue(browser.js(self.SHOWN, "header.bar h1"))
                    in_tab = browser.js(self.TABLE_BOX)
                    browser.js("vpSetDisplayMode('standalone');")
                    for hidden in ("header.bar h1", "footer.bar"):
                        self.assertFalse(browser.js(self.SHOWN, hidden), hidden)
                    for button in ("#coach-button", "#strategy-button"):
                        self.assertTrue(browser.js(self.SHOWN, button), button)
                    # Within half a CSS pixel, for the layout's rounding.
                    self.assertGreaterEqual(browser.js(self.TABLE_BOX), in_tab - 0.5)
                    self.assertTrue(browser.js(self.FITS))
                finally:
                    browser.close()


class OneFileTest(unittest.TestCase):
    def test_the_page_from_disk_plays_with_nothing_beside_it(self):
        browser = Browser(width=1280, height=900)
        try:
            folder = tempfile.mkdtemp(prefix="vp-one-file-")
            page = os.path.join(folder, "videopoker.html")
            shutil.copy(os.path.join(BUILD, "videopoker.html"), page)
            browser.open(page)
            browser.wait_for_key_wait(0)
            browser.wait_for("VideoPoker.runner.module !== null")
            browser.press("1")
            browser.press("\ue007")
            browser.wait_for("vpTest.events().some((e) => e.event === 'result')")
            browser.js("document.getElementById('practice-button').click();")
            browser.wait_for(PRACTICE_DEALT, timeout=60)
            # Nothing fetched, no worker, no manifest; the tab's icon inside.
            self.assertEqual(browser.js("return performance.getEntriesByType('resource')"
                                        ".map((e) => e.name);"), [])
            self.assertIsNone(browser.js("return document.querySelector('link[rel=manifest]');"))
            self.assertTrue(browser.js("return document.querySelector('link[rel=icon]').href"
                                       ".startsWith('data:image/png;base64,');"))
        finally:
            browser.close()
            shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    BUILD, STRATEGY = sys.argv[1], sys.argv[2]
    del sys.argv[1:3]
    unittest.main(verbosity=2)
