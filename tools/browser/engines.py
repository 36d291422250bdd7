"""The page in each browser engine Debian ships, behind one small interface:
Chromium (chromium-driver), Firefox ESR (its Marionette protocol, see
firefox.py) and WebKitGTK (WebKitWebDriver driving the MiniBrowser in an
Xvfb of its own). All run as they can without a display of the machine's.

Scripts that must run before the page's own are written into a copy of the
page, at the top of its head: no engine's own way of adding them is needed.

    page = open_engine("webkit")
    page.load("build-web-test/videopoker.html", [script, ...])
    page.js("return vpTest.running();")
"""

import os
import shutil
import subprocess
import tempfile
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service as ChromeService
from selenium.webdriver.common.action_chains import ActionChains

import firefox
from pulse import PulseServer
from browser import CHROMEDRIVER, CHROMIUM, chromium_arguments
import processes

ENGINES = ("chromium", "firefox", "webkit")

WEBKIT_DRIVER = "/usr/bin/WebKitWebDriver"
MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"
XVFB = "/usr/bin/Xvfb"


def copy_with_scripts(path, scripts, folder):
    """A copy of the page in `folder` with `scripts` first in its head."""
    with open(path, encoding="utf-8") as page:
        text = page.read()
    tags = "".join("<script>\n%s\n</script>\n" % script for script in scripts)
    at = text.index("<head>") + len("<head>")
    copy = os.path.join(folder, os.path.basename(path))
    with open(copy, "w", encoding="utf-8") as out:
        out.write(text[:at] + "\n" + tags + text[at:])
    return copy


class Xvfb:
    """An X server on a display it chooses itself (-displayfd), for as long as
    the object lives."""

    def __init__(self, timeout=20):
        read, write = os.pipe()
        self.process = subprocess.Popen(
            [XVFB, "-displayfd", str(write), "-screen", "0", "1920x1200x24", "-nolisten", "tcp"],
            pass_fds=(write,), stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL)
        os.close(write)
        deadline = time.monotonic() + timeout
        number = b""
        with os.fdopen(read, "rb", buffering=0) as answer:
            while not number.endswith(b"\n") and time.monotonic() < deadline:
                chunk = answer.read(1)
                if not chunk:
                    break
                number += chunk
        if not number.strip():
            self.close()
            raise RuntimeError("Xvfb gave no display")
        self.display = ":" + number.decode().strip()

    def close(self):
        processes.stop(self.process)


class SeleniumEngine:
    """Chromium or WebKitGTK through Selenium."""

    def __init__(self, driver, cleanup):
        self.driver = driver
        self.cleanup = cleanup

    def navigate(self, url):
        self.driver.get(url)

    def execute(self, script, arguments):
        return self.driver.execute_script(script, *arguments)

    def execute_async(self, script, arguments):
        return self.driver.execute_async_script(script, *arguments)

    def send_keys(self, keys):
        ActionChains(self.driver).send_keys(keys).perform()

    def click(self, element_id):
        self.driver.find_element("id", element_id).click()

    def screenshot_base64(self):
        return self.driver.get_screenshot_as_base64()

    def set_window_size(self, width, height):
        self.driver.set_window_size(width, height)

    def close(self):
        try:
            self.driver.quit()
        finally:
            self.cleanup()


def start_chromium(width, height, _pulse):
    profile = tempfile.mkdtemp(prefix="vp-chromium-")
    options = webdriver.ChromeOptions()
    options.binary_location = CHROMIUM
    for argument in chromium_arguments(profile, width, height):
        options.add_argument(argument)
    driver = webdriver.Chrome(service=ChromeService(CHROMEDRIVER),
                              options=options)
    return SeleniumEngine(driver, lambda: shutil.rmtree(profile, ignore_errors=True))


def start_webkit(width, height, pulse):
    # The MiniBrowser has no headless mode: it gets an X server of its own.
    xvfb = Xvfb()
    # WebKitWebDriver starts the MiniBrowser with its own environment.
    # WebKit's sandbox (bubblewrap, which the WebKitGTK package brings) runs
    # as root too, so it stays on.
    saved = {name: os.environ.get(name) for name in ("DISPLAY", "PULSE_SERVER")}
    os.environ["DISPLAY"] = xvfb.display
    os.environ["PULSE_SERVER"] = pulse.address
    try:
        options = webdriver.WebKitGTKOptions()
        options.binary_location = MINIBROWSER
        options.add_argument("--automation")
        driver = webdriver.WebKitGTK(executable_path=WEBKIT_DRIVER, options=options)
    except Exception:
        xvfb.close()
        raise
    finally:
        for name, value in saved.items():
            if value is None:
                os.environ.pop(name, None)
            else:
                os.environ[name] = value
    engine = SeleniumEngine(driver, xvfb.close)
    engine.set_window_size(width, height)
    return engine


def start_firefox(width, height, pulse):
    return firefox.Firefox(width, height, pulse_server=pulse.address)


STARTERS = {"chromium": start_chromium, "firefox": start_firefox, "webkit": start_webkit}


class EnginePage:
    """The page in one engine, with the waits and keys the tests use."""

    def __init__(self, name, width=1280, height=1024):
        self.name = name
        self.size = (width, height)
        self.folder = tempfile.mkdtemp(prefix="vp-page-")
        # Firefox and WebKit play into a sound device that plays into nothing
        # (Chromium headless has an audio clock of its own).
        self.pulse = PulseServer() if name != "chromium" else None
        try:
            self.engine = STARTERS[name](width, height, self.pulse)
        except Exception:
            self.close_all(None)
            raise

    def close(self):
        self.close_all(self.engine)

    def close_all(self, engine):
        try:
            if engine is not None:
                engine.close()
        finally:
            if self.pulse is not None:
                self.pulse.close()
            shutil.rmtree(self.folder, ignore_errors=True)

    def load(self, path, scripts=()):
        copy = copy_with_scripts(path, scripts, self.folder)
        self.engine.navigate("file://" + os.path.abspath(copy))

    def js(self, script, *arguments):
        return self.engine.execute(script, list(arguments))

    def js_async(self, script, *arguments):
        return self.engine.execute_async(script, list(arguments))

    def type(self, keys):
        self.engine.send_keys(keys)

    def click(self, element_id):
        self.engine.click(element_id)

    def screenshot_base64(self):
        return self.engine.screenshot_base64()

    def set_window_size(self, width, height):
        self.engine.set_window_size(width, height)

    def wait_for(self, expression, timeout=20):
        """Waits until the JavaScript expression is true; fails after `timeout` s."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self.js("return !!(" + expression + ");"):
                return
            time.sleep(0.02)
        raise AssertionError("%s: still not true after %d s: %s" % (self.name, timeout, expression))

    def wait_for_key_wait(self, codes_read):
        self.wait_for("vpTest.waitingForKey() && vpTest.keysRead() === %d" % codes_read)

    def press(self, key, codes=1):
        """Types one key, which gives the game `codes` codes, and waits until
        the game waits for a key again."""
        read = self.js("return vpTest.keysRead();")
        self.type(key)
        self.wait_for_key_wait(read + codes)


def open_engine(name, width=1280, height=1024):
    return EnginePage(name, width, height)
