"""The rows of the alliance's list: pending requests and allies.

From the centre of either row: avatar (-362, -20), level (-362, 68), name from (-272, -52).
A request: message from (-272, 34), accept (150, 0), ignore (338, 0), and the ignored mark at
(180, 0) with its text from (226, 0).
An ally: coins (-152, 50), gems (42, 50), band icon (192, -12), friendship (192, 44), diamond
cost (368, -20), upgrade button (350, 48), delete button (420, -74).
"""
from functools import partial

from pictures.drawing.boards import BRASS
from pictures.drawing.effects import gradient
from pictures.drawing.lettering import label, text
from pictures.drawing.ornaments import leaf, sparkle
from pictures.drawing.palette import (BROWN, GILT, GOLD, JADE, LACQUER, PAPER, PINE, SAPPHIRE,
                                      SHADOW, WOOD)
from pictures.drawing.panels import button, rimmed, well
from pictures.drawing.shapes import (at, disc, edge, group, line, mirrored, notched, path, rect,
                                     scatter)
from pictures.drawing.treasure import coin, diamond
from pictures.registry import picture, register
from pictures.subjects.common_icons import close_button

FOLDER = "img/alliance/alliance/"
ROW_SIZE = 903, 207
BAND_SIZE = 62, 62


def row(fill):
    """What both kinds of row have: the plaque, a halo for the avatar and a well for the level."""
    return (rimmed(notched(887, 191, 16), fill, 5)
            + disc(-362, -20, 74, "url(#glow)", opacity=.4) + at(-362, 68, well(124, 36)))


@picture(FOLDER + "alliance_requesting_bg.png", *ROW_SIZE)
def request_row():
    """Blue, to stand out from the allies, with a speech bubble for the message."""
    bubble = "M-274 2H20q14 0 14 14V52q0 14-14 14H-274q-14 0-14-14V34L-302 18L-288 16q0-14 14-14Z"
    return (gradient("request", ("#1f5fa8", "#123c7c", "#0b2350"), x2=0, y2=1)
            + row("url(#request)")
            + path(bubble, "#04122e", fill_opacity=.6, **edge(2, BRASS)))


@picture(FOLDER + "empty_bg.png", 560, 130)
def empty_list_plate():
    """Yellow words alone could not be read against the pale sky."""
    return group(rimmed(notched(520, 92, 14), PINE, 5), filter=SHADOW)


@picture(FOLDER + "alliance_bg.png", *ROW_SIZE)
def ally_row():
    """The friendship is written in red, so it has a card of paper."""
    contributions = (label(-272, 2, "貢獻", 24, GOLD, "start")
                     + line("M-214 3H104", GOLD, 1.5, opacity=.4)
                     + at(-172, 50, well(208, 46), at(-82, -1, coin(), s=.76))
                     + at(24, 50, well(164, 46), at(-58, -1, diamond(), s=.52)))
    friendship = at(192, 0, rimmed(notched(124, 150, 10), PAPER, 3, False),
                    text(0, -57, "好友度", 22, BROWN))
    return (row(PINE) + contributions + friendship
            + at(350, -20, well(140, 42), at(-46, -1, diamond(), s=.48)))


register(FOLDER + "confirm_btn.png", 200, 124, partial(button, 166, 76, "接受", JADE))
register(FOLDER + "ignore_btn.png", 200, 124, partial(button, 166, 76, "忽略", WOOD))
register(FOLDER + "upgrade_btn.png", 180, 108, partial(button, 146, 62, "提升", LACQUER, 38))
register(FOLDER + "delete_btn.png", 64, 64, lambda: at(0, 0, close_button(), s=.46))


@picture(FOLDER + "ignore_icon.png", 72, 72)
def ignored_mark():
    """A letter that has been crossed out."""
    return at(-3, -4, rect(-29, -20, 58, 40, 4, PAPER, **edge()),
              line("M-28-18L0 4L28-18M-28 18L-9-3M28 18L9-3", "#94703c", 2),
              at(20, 18, close_button(), s=.3))


def heart(fill):
    """About 52 x 48."""
    return (path("M0 24C-36 0-28-24-12-24Q-4-24 0-14Q4-24 12-24C28-24 36 0 0 24Z", fill,
                 **edge(2.4))
            + line("M-19-9Q-19-17-12-18", "#ffffff", 3, opacity=.8))


@picture(FOLDER + "friendship_0.png", *BAND_SIZE)
def budding_friendship():
    """A green heart that has just sprouted."""
    return (scatter(leaf("#0b7436", "#6fd05a"), (0, -4, .3, -52), (0, -4, .26, -132))
            + at(0, 10, heart(JADE), s=.74))


@picture(FOLDER + "friendship_25.png", *BAND_SIZE)
def warm_friendship():
    """One full heart."""
    return at(0, 2, heart(LACQUER))


@picture(FOLDER + "friendship_50.png", *BAND_SIZE)
def close_friendship():
    """Two hearts, side by side."""
    return at(8, -7, heart(GILT), s=.7, turn=16) + at(-6, 8, heart(LACQUER), s=.78, turn=-12)


@picture(FOLDER + "friendship_75.png", *BAND_SIZE)
def sworn_friendship():
    """A crowned heart with wings."""
    wing = path("M12 2Q20-12 29-12Q29-2 26 1Q28 8 22 10Q22 17 12 17Z", SAPPHIRE, **edge(1.5))
    return (mirrored(wing) + at(0, 10, heart(LACQUER), s=.78)
            + path("M-12-9L-16-25L-7-19L0-28L7-19L16-25L12-9Z", GILT, **edge(1.8))
            + at(10, 6, sparkle(), s=.6))
