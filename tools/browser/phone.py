"""The browser of browser.py with a phone's or a tablet's screen and touch
(Chromium's mobile emulation), and taps sent as touches through the DevTools
protocol, as a finger gives them."""

import time

from browser import Browser

# name: (width, height) in CSS pixels, at two device pixels to each.
SCREENS = {
    "phone upright": (390, 844),
    "phone on its side": (844, 390),
    "tablet": (768, 1024),
}
PIXEL_RATIO = 2


class TouchBrowser(Browser):
    def __init__(self, width, height):
        super().__init__(width, height, mobile_emulation={
            "deviceMetrics": {"width": width, "height": height, "pixelRatio": PIXEL_RATIO,
                              "touch": True, "mobile": True},
            "userAgent": "Mozilla/5.0 (Linux; Android 13) AppleWebKit/537.36 "
                         "(KHTML, like Gecko) Chrome/120 Mobile Safari/537.36",
        })

    def touch(self, kind, x, y):
        points = [] if kind == "touchEnd" else [{"x": x, "y": y, "radiusX": 4, "radiusY": 4}]
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent",
                                    {"type": kind, "touchPoints": points})

    def tap(self, x, y, hold_s=0.03):
        """A finger down at the CSS pixel (x, y) of the viewport and up again."""
        self.touch("touchStart", x, y)
        time.sleep(hold_s)
        self.touch("touchEnd", x, y)

    def tap_table(self, x, y):
        """A tap on the table pixel (x, y) of the 640 x 350 table."""
        left, top, width, height = self.js("""
            const r = document.getElementById('table').getBoundingClientRect();
            return [r.left, r.top, r.width, r.height];""")
        self.tap(left + (x + 0.5) * width / 640, top + (y + 0.5) * height / 350)
