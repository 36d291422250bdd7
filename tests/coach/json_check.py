"""The JSON the page is handed, read as JSON and held against what
videopoker-strategy hold --json prints for the same cards.

usage: json_check.py COACH_JSON_DUMP VIDEOPOKER_STRATEGY
"""

import json
import subprocess
import sys
from fractions import Fraction

# Cards, the hold's bit mask, the bet and the quarters won.
HANDS = [
    (["JH", "JS", "3D", "7C", "9H"], 0b11100, 5, 0),  # the Jacks thrown away
    (["JH", "JS", "3D", "7C", "9H"], 0b00011, 5, 15),  # the Jacks kept
    (["QH", "TS", "KD", "TH", "JC"], 0b01010, 2, 2),  # tens kept beside tied straight draws
    (["7H", "7S", "2H", "9H", "KH"], 0b11101, 1, 0),  # the four hearts
]


def decimal6(value):
    """A fraction rounded half away from zero to six decimals, as the coach writes it."""
    scaled = abs(value) * 10**6
    whole = int(scaled + Fraction(1, 2))
    text = "%d.%06d" % (whole // 10**6, whole % 10**6)
    return "-" + text if value < 0 and whole != 0 else text


def exact(text):
    numerator, denominator = text.split("/")
    return Fraction(int(numerator), int(denominator))


def mask_of(hand, cards):
    return sum(1 << i for i, card in enumerate(hand) if card in cards)


def program_holds(program, hand):
    out = subprocess.run([program, "hold", "--json", *hand], check=True, capture_output=True,
                         text=True).stdout
    return json.loads(out)["holds"]


def check_hand(analysis, listed, hand, hold, bet, won):
    assert analysis["dealt"] == hand, analysis["dealt"]
    assert (analysis["bet"], analysis["won"]) == (bet, won)
    assert len(analysis["holds"]) == 32
    for i, (ours, theirs) in enumerate(zip(analysis["holds"], listed)):
        where = "%s line %d" % (" ".join(hand), i)
        assert ours["hold"] == theirs["hold"], where
        assert ours["mask"] == mask_of(hand, theirs["hold"]), where
        assert (ours["place"], ours["tied"], ours["best"]) == (
            theirs["place"], theirs["tied"], theirs["best"]), where
        assert ours["value"] == decimal6(exact(theirs["exact"])), where
        assert abs(float(ours["value"]) - theirs["expected_return"]) <= 0.5e-6 + 1e-12, where
        assert ours["exact"] == theirs["exact"], where
        assert ours["chosen"] == (ours["mask"] == hold), where
    chosen = next(h for h in listed if mask_of(hand, h["hold"]) == hold)
    best = [h for h in listed if h["place"] == 1]
    assert analysis["chosen"]["mask"] == hold
    assert analysis["chosen"]["exact"] == chosen["exact"]
    assert [h["hold"] for h in analysis["best"]] == [h["hold"] for h in best]
    assert analysis["mistake"] == (chosen["place"] != 1)
    # A mistake's kind is named, and only a mistake's.
    assert (analysis["kind"] is not None) == analysis["mistake"], analysis["kind"]
    cost = exact(best[0]["exact"]) - exact(chosen["exact"])
    assert exact(analysis["cost_exact"]) == cost, analysis["cost_exact"]
    assert analysis["cost"] == decimal6(cost), analysis["cost"]
    assert exact(analysis["bet_cost_exact"]) == cost * bet
    assert analysis["bet_cost"] == decimal6(cost * bet)
    assert analysis["verdict"].startswith("you kept ")
    return exact(chosen["exact"]) * bet, exact(best[0]["exact"]) * bet


def check_amount(amount, quarters, bet):
    assert exact(amount["exact"]) == quarters, (amount, quarters)
    assert amount["quarters"] == decimal6(quarters), (amount, quarters)
    assert amount["per_quarter_bet"] == decimal6(quarters / bet), (amount, quarters)


def main(dump, program):
    args = []
    for hand, hold, bet, won in HANDS:
        args += [*hand, str(hold), str(bet), str(won)]
    lines = subprocess.run([dump, *args], check=True, capture_output=True,
                           text=True).stdout.splitlines()
    assert len(lines) == len(HANDS) + 1, lines
    expected = perfect = Fraction(0)
    for line, (hand, hold, bet, won) in zip(lines, HANDS):
        made, best = check_hand(json.loads(line), program_holds(program, hand), hand, hold, bet,
                                won)
        expected += made
        perfect += best
    tally = json.loads(lines[-1])
    bet = sum(h[2] for h in HANDS)
    won = sum(h[3] for h in HANDS)
    assert (tally["hands"], tally["quarters_bet"], tally["quarters_won"]) == (len(HANDS), bet, won)
    assert tally["mistakes"] == 2, tally["mistakes"]
    check_amount(tally["actual"], Fraction(won), bet)
    check_amount(tally["expected"], expected, bet)
    check_amount(tally["perfect"], perfect, bet)
    check_amount(tally["mistake_cost"], perfect - expected, bet)
    check_amount(tally["luck"], won - expected, bet)
    check_amount(tally["skill"], expected - perfect, bet)
    print("coach JSON matches videopoker-strategy for %d hands and their tally" % len(HANDS))


if __name__ == "__main__":
    main(*sys.argv[1:])
