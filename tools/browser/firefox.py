"""Debian's Firefox ESR, headless, driven through its own Marionette protocol
(Debian ships no geckodriver): Firefox listens on a local port, and each
command is a JSON array [0, id, name, parameters] sent as "length:json",
answered by [1, id, error, result] in the same framing.

The profile is a fresh temporary folder (Firefox runs as root with one of
its own, and headless needs no display). Marionette's port is 0, so Firefox
takes a free one and writes it into the profile's MarionetteActivePort.
"""

import json
import os
import shutil
import socket
import subprocess
import tempfile
import time

FIREFOX = "/usr/bin/firefox-esr"

PREFERENCES = {
    "marionette.port": 0,
    # Sound starts without a click or key first, as with Chromium's
    # --autoplay-policy=no-user-gesture-required.
    "media.autoplay.default": 0,
    "media.autoplay.blocking_policy": 0,
    "browser.shell.checkDefaultBrowser": False,
    "browser.startup.homepage_override.mstone": "ignore",
    "browser.startup.page": 0,
    "datareporting.policy.dataSubmissionEnabled": False,
    "toolkit.telemetry.reportingpolicy.firstRun": False,
    "app.update.disabledForTesting": True,
    "browser.aboutwelcome.enabled": False,
    "network.proxy.type": 0,
}


class MarionetteError(Exception):
    pass


class Marionette:
    """One connection: send(name, parameters) returns the command's result."""

    def __init__(self, port, timeout):
        self.socket = socket.create_connection(("127.0.0.1", port), timeout=timeout)
        self.next_id = 0
        self.buffer = b""
        self.receive()  # the greeting: {"applicationType": "gecko", ...}

    def receive(self):
        while b":" not in self.buffer:
            self.read_more()
        length, _, rest = self.buffer.partition(b":")
        length = int(length)
        while len(rest) < length:
            self.buffer = rest
            self.read_more()
            rest = self.buffer
        self.buffer = rest[length:]
        return json.loads(rest[:length])

    def read_more(self):
        data = self.socket.recv(1 << 20)
        if not data:
            raise MarionetteError("Firefox closed the connection")
        self.buffer += data

    def send(self, name, parameters=None):
        self.next_id += 1
        body = json.dumps([0, self.next_id, name, parameters or {}]).encode()
        self.socket.sendall(str(len(body)).encode() + b":" + body)
        while True:
            message = self.receive()
            if message[0] == 1 and message[1] == self.next_id:
                break
        error, result = message[2], message[3]
        if error:
            raise MarionetteError("%s: %s" % (error.get("error"), error.get("message")))
        return result.get("value", result) if isinstance(result, dict) else result

    def close(self):
        self.socket.close()


def write_preferences(profile):
    with open(os.path.join(profile, "user.js"), "w") as out:
        for name, value in PREFERENCES.items():
            out.write("user_pref(%s, %s);\n" % (json.dumps(name), json.dumps(value)))


class Firefox:
    """Starts Firefox, headless, with a fresh profile, and opens a session."""

    def __init__(self, width=1280, height=1024, timeout=30, pulse_server=None):
        self.profile = tempfile.mkdtemp(prefix="vp-firefox-")
        write_preferences(self.profile)
        environment = dict(os.environ, MOZ_HEADLESS="1")
        if pulse_server is not None:
            environment["PULSE_SERVER"] = pulse_server
        # Headless Firefox needs no display; one left in the environment is
        # not needed and may not be there.
        environment.pop("DISPLAY", None)
        self.process = subprocess.Popen(
            [FIREFOX, "--marionette", "--headless", "--no-remote", "--profile", self.profile,
             "--width", str(width), "--height", str(height)],
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            env=environment)
        try:
            self.client = Marionette(self.wait_for_port(timeout), timeout)
            self.client.send("WebDriver:NewSession", {"capabilities": {}})
            self.set_window_size(width, height)
        except Exception:
            self.close()
            raise

    def wait_for_port(self, timeout):
        path = os.path.join(self.profile, "MarionetteActivePort")
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                raise MarionetteError("Firefox ended with %d" % self.process.returncode)
            if os.path.exists(path):
                with open(path) as text:
                    port = text.read().strip()
                if port:
                    return int(port)
            time.sleep(0.05)
        raise MarionetteError("Firefox opened no Marionette port in %d s" % timeout)

    def close(self):
        try:
            if getattr(self, "client", None) is not None:
                try:
                    self.client.send("Marionette:Quit", {"flags": ["eForceQuit"]})
                except (MarionetteError, OSError):
                    pass
                self.client.close()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait(timeout=10)
        finally:
            shutil.rmtree(self.profile, ignore_errors=True)

    def navigate(self, url):
        self.client.send("WebDriver:Navigate", {"url": url})

    def execute(self, script, arguments):
        return self.client.send("WebDriver:ExecuteScript", {"script": script, "args": arguments})

    def execute_async(self, script, arguments):
        return self.client.send("WebDriver:ExecuteAsyncScript",
                                {"script": script, "args": arguments})

    def send_keys(self, keys):
        """Types each character of `keys` (Selenium's Keys values are the
        WebDriver key codes) with a key down and up."""
        actions = []
        for key in keys:
            actions += [{"type": "keyDown", "value": key}, {"type": "keyUp", "value": key}]
        self.client.send("WebDriver:PerformActions",
                         {"actions": [{"type": "key", "id": "keyboard", "actions": actions}]})
        self.client.send("WebDriver:ReleaseActions")

    def click(self, element_id):
        """Clicks the element as the player would (a real pointer press)."""
        element = self.client.send("WebDriver:FindElement", {"using": "css selector",
                                                             "value": "#" + element_id})
        reference = next(iter(element.values())) if isinstance(element, dict) else element
        self.client.send("WebDriver:ElementClick", {"id": reference})

    def screenshot_base64(self):
        return self.client.send("WebDriver:TakeScreenshot", {"full": False})

    def set_window_size(self, width, height):
        self.client.send("WebDriver:SetWindowRect", {"width": width, "height": height})
