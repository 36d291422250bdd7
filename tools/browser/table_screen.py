"""The kernel's 640 x 350 screen as the page's test hook returns it: one
colour index per pixel, row by row, and the places of the table on it."""

WIDTH = 640
HEIGHT = 350

# Palette entries as the table uses them.
TABLE = 0
RED = 4
BLACK = 6
LIGHT_RED = 12
WHITE = 15

STAKE_BOX = (180, 60, 460, 100)
PAY_TABLE = (320, 265, 633, 346)
MESSAGE_AREA = (1, 265, 319, 348)
CARD_SIZE = 101


def card_square(position):
    x = 30 + 120 * position
    return (x, 120, x + CARD_SIZE - 1, 120 + CARD_SIZE - 1)


def hold_button(position):
    x = 120 * position
    return (x + 30, 230, x + 130, 255)


def region(indices, box):
    """The indices of an inclusive box, as a tuple of rows."""
    x1, y1, x2, y2 = box
    return tuple(tuple(indices[y * WIDTH + x1:y * WIDTH + x2 + 1]) for y in range(y1, y2 + 1))


def outline(indices, box):
    """Every index on the edge of an inclusive box."""
    x1, y1, x2, y2 = box
    edge = [indices[y1 * WIDTH + x] for x in range(x1, x2 + 1)]
    edge += [indices[y2 * WIDTH + x] for x in range(x1, x2 + 1)]
    edge += [indices[y * WIDTH + x1] for y in range(y1, y2 + 1)]
    edge += [indices[y * WIDTH + x2] for y in range(y1, y2 + 1)]
    return set(edge)


def ink(indices, box, colour):
    """The (x, y) of every pixel of `colour` in an inclusive box."""
    x1, y1, x2, y2 = box
    return [(x, y) for y in range(y1, y2 + 1) for x in range(x1, x2 + 1)
            if indices[y * WIDTH + x] == colour]


def uniform_points(indices, step_x=7, step_y=5, reach=2):
    """Grid points whose neighbours within `reach` all have their index, so
    that smoothing cannot change their colour on the canvas."""
    points = []
    for y in range(reach, HEIGHT - reach, step_y):
        for x in range(reach, WIDTH - reach, step_x):
            here = indices[y * WIDTH + x]
            if all(indices[(y + dy) * WIDTH + x + dx] == here
                   for dy in range(-reach, reach + 1) for dx in range(-reach, reach + 1)):
                points.append((x, y))
    return points


def rgb(colour):
    return ((colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF)
