"""What the strategy companion (videopoker-strategy) says of a hand or a pay
table, for the browser tests to hold the page's numbers to, and the six
decimals the page shows of its exact values."""

import json
import subprocess
from fractions import Fraction


def holds(program, cards, pay=None):
    """The 32 holds of the five cards, best first, as `hold --json` gives
    them (on the pay table `pay`, "1,2,...", where given)."""
    table = [] if pay is None else ["--pay", pay]
    out = subprocess.run([program, "hold", "--json", *table, *cards], check=True,
                         capture_output=True, text=True, timeout=60).stdout
    return json.loads(out)["holds"]


def shown(hold):
    """A hold's value in the six decimals the page shows, from its exact
    fraction (the JSON's number is the nearest double, which rounds the same
    only most of the time)."""
    return decimal6(Fraction(hold["exact"]))


def chart(program, pay, simple=False, ideas=None):
    """The pay table's chart as `chart --json` gives it (with --simple, or
    --ideas N)."""
    out = subprocess.run([program, "chart", "--pay", pay, "--json"] +
                         (["--simple"] if simple else []) +
                         (["--ideas", str(ideas)] if ideas is not None else []),
                         check=True, capture_output=True, text=True).stdout
    return json.loads(out, parse_float=str)


def chart_decision(program, cards, pay, ideas):
    """Where the pay table's chart of at most `ideas` ideas decides the five
    cards, as `hold --chart --ideas N --json` gives it: its line, words,
    part and the cards it keeps."""
    out = subprocess.run([program, "hold", "--json", "--pay", pay, "--chart", "--ideas",
                          str(ideas), *cards], check=True, capture_output=True, text=True,
                         timeout=300).stdout
    return json.loads(out)["chart"]


def decimal6(value):
    """A fraction rounded half away from zero to six decimals, as the
    program and the coach write it (no minus sign on a zero)."""
    whole = int(abs(value) * 10**6 + Fraction(1, 2))
    text = "%d.%06d" % (whole // 10**6, whole % 10**6)
    return "-" + text if value < 0 and whole != 0 else text
