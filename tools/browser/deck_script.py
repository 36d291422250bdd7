"""Random numbers for the page's test hook that deal chosen cards.

The deck is built with the card values 0..51 from the bottom up (51 on
top). Its shuffle goes through the positions from the bottom up and
exchanges each with position Random(52) + 1, counted from the bottom. A hand
deals the top five cards (the first dealt is the first card of the row),
puts discards under the deck, draws replacements from the top and, when it
ends, puts the five cards of the row back on top in row order.

A card is named by rank and suit, e.g. "JH" (Jack of hearts), "TD", "2C".
"""

RANKS = "A23456789TJQK"
SUITS = "HDCS"
DECK_SIZE = 52


def card(name):
    return SUITS.index(name[1]) * 13 + RANKS.index(name[0])


def shuffle_to(order, wanted):
    """The 52 numbers that shuffle `order` (bottom first) into `wanted`.

    Each position from the bottom up takes the wanted card from wherever it
    lies above; `order` is changed in place."""
    numbers = []
    for i, value in enumerate(wanted):
        k = order.index(value, i)
        order[i], order[k] = order[k], order[i]
        numbers.append(k)
    return numbers


def deck_with_on_top(top_cards):
    """A whole deck, bottom first, whose top cards are `top_cards` with the
    first of them on top."""
    top = [card(name) for name in top_cards]
    rest = [value for value in range(DECK_SIZE) if value not in top]
    return rest + list(reversed(top))


def numbers_for_hands(hands):
    """The numbers from the start of a game that make each hand deal chosen
    cards. `hands` lists (cards, held): `cards` are dealt from the top, the
    five of the row first, then the replacements in the order they are
    drawn; `held` is the set of row positions (0..4) the player holds. The
    table shuffles once before the first hand, and every hand shuffles
    before it deals."""
    order = list(range(DECK_SIZE))
    numbers = []
    for number, (cards, held) in enumerate(hands):
        wanted = deck_with_on_top(cards)
        if number == 0:
            numbers += shuffle_to(order, wanted)
        numbers += shuffle_to(order, wanted)
        row = [order.pop() for _ in range(5)]
        for position in range(5):
            if position not in held:
                order.insert(0, row[position])
        for position in range(5):
            if position not in held:
                row[position] = order.pop()
        order += row
    return numbers
