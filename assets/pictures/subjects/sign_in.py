"""The daily sign-in window, its seven days and the seal on a day that is signed."""
from functools import partial

from pictures.drawing import hoards
from pictures.drawing.boards import board, clipped, heading
from pictures.drawing.lettering import glyph, label
from pictures.drawing.ornaments import lantern, sparkle, sunburst
from pictures.drawing.palette import CREAM, GOLD, JADE, LACQUER, NIGHT, RED, SAPPHIRE, SHADOW, WOOD
from pictures.drawing.panda import panda
from pictures.drawing.panels import rimmed
from pictures.drawing.shapes import (around, at, disc, group, line, notched, path, rect,
                                     scatter)
from pictures.drawing.treasure import ingot
from pictures.registry import picture, register

DAYS = (  # numeral, reward, and the card's material: sapphire for diamonds, jade for coins
    ("一", hoards.diamond_pile, SAPPHIRE),
    ("二", hoards.coin_stacks, JADE),
    ("三", hoards.coin_string, JADE),
    ("四", hoards.red_envelope, JADE),
    ("五", hoards.ingot_pile, JADE),
    ("六", hoards.treasure_bowl, JADE),
    ("七", hoards.diamond_box, SAPPHIRE),
)


@picture("img/sign_view/bg.png", 1418, 774)
def sign_in_board():
    """The days fill the left; the panda holds out an ingot on the right."""
    host = panda(6, 6) + at(0, 72, ingot(), s=1.85)
    lanterns = clipped("inside", notched(1388, 744, 26),
                       scatter(lantern(), (440, -274, .62, 0), (590, -246, .78, 0)))
    return (board(1418, 774) + lanterns + at(-150, -274, heading("每日簽到", 76))
            + at(516, 60, sunburst(190), opacity=.5) + at(520, 110, host, s=1.08, filter=SHADOW)
            + label(-145, 306, "點擊今天的獎勵即可簽到，第七天送 100 鑽石！", 32)
            + scatter(sparkle(), (438, 156, 1.3, 0), (650, -70, 1.1, 0), (372, -110, .9, 0)))


def day_card(numeral, reward, fill, lit):
    """A day's card, with a dark band for the amount 55 below its centre. Today's is `lit`."""
    outline = notched(219, 158, 9)
    light = sunburst(150) if lit else disc(0, 0, 84, "url(#glow)", opacity=.55)
    tab = rimmed(notched(112, 32, 6), LACQUER if lit else WOOD, 2.5, False) + label(
        0, -1, f"第{numeral}天", 25)
    glints = scatter(sparkle(), (-86, -50, 1.1, 0), (88, -30, .9, 0), (-76, 8, .6, 0))
    band = rect(-110, 28, 220, 52, 0, NIGHT) + line("M-110 28H110", GOLD, 1.5)
    card = (path(outline, LACQUER if lit else fill)
            + clipped("card", outline, at(0, -12, light), band) + rimmed(outline, "none", 5, False))
    halo = line(outline, "#fff08a", 12)
    return (at(0, 2, halo if lit else "", card) + at(0, 28, reward(), s=.52) + at(0, -66, tab)
            + (glints if lit else ""))


for day, look in enumerate(DAYS, 1):
    register(f"img/sign_view/day{day}.png", 233, 176, partial(day_card, *look, lit=False))
    register(f"img/sign_view/day{day}_highlight.png", 233, 176, partial(day_card, *look, lit=True))


@picture("img/sign_view/seal.png", 117, 117)
def seal():
    """A red stamp on a paper wafer, small enough to leave the amount below it readable."""
    words = "".join(glyph(x, -8, char, 33, RED, 1.5) for x, char in ((-16, "已"), (16, "簽")))
    wafer = around(20, disc(0, -40, 7, RED)) + disc(0, 0, 41, RED) + disc(0, 0, 38.5, CREAM)
    return group(at(0, -9, wafer, words, line("M-10 18L-2 25L13 12", RED, 5), turn=-14),
                 filter=SHADOW)
