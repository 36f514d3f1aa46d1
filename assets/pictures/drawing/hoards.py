"""Heaps of coins and diamonds, and what they come in. Each stands on y = 0, about 150 high."""
import random

from pictures.drawing.boards import cord
from pictures.drawing.effects import gradient
from pictures.drawing.ornaments import cloud, leaf, sparkle
from pictures.drawing.palette import (BEVEL, BROWN, CREAM, GILT, GOLD, JADE, LACQUER, NIGHT, RED,
                                      SAPPHIRE, WOOD)
from pictures.drawing.panels import medallion, rimmed
from pictures.drawing.shapes import (at, disc, edge, group, line, mirrored, oval, path, rect,
                                     scatter)
from pictures.drawing.treasure import coin, diamond, ingot

DARK_GOLD = "#9c5f12"


def heap(piece, rows, step, rise, size):
    """Tumbled pieces, `rows[0]` of them on y = 0 and each further row `rise` higher, behind."""
    rng = random.Random(str(rows))
    spots = [((column - (count - 1) / 2) * step + rng.uniform(-3, 3),
              -row * rise + rng.uniform(-3, 3), size * rng.uniform(.9, 1.1), rng.uniform(-28, 28))
             for row, count in enumerate(rows) for column in range(count)]
    return scatter(piece, *reversed(spots))


def ground_shadow(half_width):
    """The dark patch that sets a hoard on the floor."""
    return oval(3, -1, half_width, 9, NIGHT, opacity=.35)


def coin_stack(count):
    """Coins lying one on another, 60 wide and 10 high each."""
    side = (path("M-30-19v9a30 11 0 0 0 60 0v-9Z", "#d8941f", **edge(1.8))
            + line("M-22-9v5M-12-6v5M12-6v5M22-9v5M0-5v5", DARK_GOLD, 1.4)
            + oval(0, -19, 30, 11, GILT, **edge(1.8)))
    stamp = oval(0, 0, 22, 7.5, "#eaaa2c", **edge(1.2, DARK_GOLD)) + path(
        "M-9 0L0-3.6L9 0L0 3.6Z", "#6b3608")
    return ("".join(at(level * 7 % 3 - 1, -10 * level, side) for level in range(count))
            + at(0, -9 - 10 * count, stamp))


def coin_stacks():
    """Three stacks of coins with two loose ones in front."""
    return (ground_shadow(100) + at(0, -14, coin_stack(9), s=1.1) + at(-56, -4, coin_stack(5))
            + at(58, -4, coin_stack(6)) + scatter(coin(), (-10, -27, 1.1, -12), (34, -18, .8, 20))
            + at(-26, -118, sparkle()))


def red_envelope():
    """A New Year envelope brimming with coins."""
    sleeve = (scatter(coin(), (-20, -56, .8, 10), (20, -58, .8, -20), (0, -66, .85, 30))
              + rimmed("M-44-50Q0-36 44-50V58H-44Z", LACQUER, 3)
              + line("M-44-26Q0 0 44-26", GOLD, 2.5) + at(0, 16, medallion(25, LACQUER, "福")))
    return (ground_shadow(112) + at(-72, -2, coin_stack(4)) + at(76, -2, coin_stack(3))
            + at(2, -60, sleeve, turn=7, s=.95)
            + scatter(coin(), (-44, -18, .75, -15), (92, -62, .7, 20)) + at(44, -128, sparkle()))


def ingot_pile():
    """Six ingots in a pyramid."""
    rows = ((-112, (0,)), (-72, (-42, 42)), (-28, (-84, 0, 84)))
    spots = ((x, y, 1, x / 16) for y, xs in rows for x in xs)
    return (ground_shadow(128) + scatter(ingot(), *spots)
            + scatter(sparkle(), (-36, -132, 1.1, 0), (96, -76, .8, 0)))


def treasure_bowl():
    """The bowl that never empties."""
    bowl = "M-98-62H98C104-24 70-10 44-9H-44C-70-10-104-24-98-62Z"
    handle = "M96-54C128-66 126-24 90-30"
    return (ground_shadow(136) + at(0, -70, heap(coin(), (7, 6, 3), 27, 20, .7))
            + scatter(ingot(), (-54, -92, .62, -16), (56, -92, .62, 16), (0, -112, .95, 0))
            + mirrored(cord(handle, GOLD, 7), path("M36-12L46 0H66L62-18Z", GILT, **edge()))
            + rimmed(bowl, LACQUER, 4) + rect(-106, -70, 212, 13, 6, GILT, **edge())
            + mirrored(at(54, -35, cloud(), s=.48)) + at(0, -34, medallion(21, JADE, "財"))
            + scatter(coin(), (-116, -14, .62, 10), (-90, -9, .5, 40), (112, -12, .6, -20)))


def money_tree():
    """A potted tree that bears coins, among ingots."""
    rng = random.Random(4)
    boughs = ("M0-30C-14-56 12-70 0-118M0-62Q-40-66-84-84M3-72Q44-70 86-88"
              "M2-90Q-24-100-44-118M3-94Q26-102 46-120")
    fruit = ((-104, -84), (104, -86), (-76, -108), (78, -110), (-44, -128), (44, -128), (0, -136),
             (-70, -80), (70, -82), (-36, -102), (36, -104), (0, -112))
    foliage = (at(x, y, leaf("#1d8f3e", "#7fd65c"), s=.34, sy=.55, turn=turn + rng.uniform(-25, 25))
               for x, y in fruit for turn in (-170, -120, -60, -10, 90))
    crown = (cord(boughs, "#8a4a1c", 7) + "".join(foliage)
             + scatter(coin(), *((x, y, .6, x) for x, y in fruit)))
    return (ground_shadow(150) + at(0, 12, crown)
            + mirrored(at(96, -12, heap(coin(), (4, 3), 24, 16, .55)))
            + scatter(ingot(), (-76, -18, .68, -8), (76, -18, .68, 8))
            + rimmed("M-40-36H40L30-2H-30Z", SAPPHIRE, 4)
            + rect(-47, -43, 94, 11, 5, GILT, **edge()) + at(-3, -16, cloud(), s=.36)
            + scatter(sparkle(), (-128, -116, 1, 0), (126, -124, 1.2, 0)))


def diamond_pile():
    """A few loose diamonds."""
    return (ground_shadow(88) + scatter(diamond(), (0, -78, 1.2, 0), (-52, -30, .85, -24),
                                        (54, -30, .85, 22), (2, -24, .7, 4)))


def _drawstring(y, half_width, colour):
    """A cord round the neck of a bag, with its two tassels."""
    neck = f"M{-half_width} {y}Q0 {y + 12} {half_width} {y}"
    ends = f"M8 {y + 6}q14 4 18 22M8 {y + 6}q28-2 36 12"
    tassel = path("M-3 0H3L6 17H-6Z", colour, **edge(1.5)) + disc(0, 0, 4, GILT, **edge(1.5))
    return (cord(neck + ends, colour, 4)
            + scatter(tassel, (26, y + 28, 1, -8), (44, y + 18, 1, -30)))


def diamond_pouch():
    """A silk pouch with diamonds in its mouth."""
    body = "M-26-84C-76-60-78-2-34-2H34C78-2 76-60 26-84L44-110Q22-98 0-102Q-22-98-44-110Z"
    return (ground_shadow(100)
            + scatter(diamond(), (-22, -116, .55, -24), (24, -116, .55, 24), (0, -124, .7, 0))
            + group(path(body, LACQUER), path(body, "url(#lattice)"), filter=BEVEL)
            + line(body, BROWN, 2.5) + line("M-14-76Q-30-62-36-48M-12-88L-18-98", "#7f0c14", 2.5)
            + at(-8, -30, cloud(), s=.6) + _drawstring(-86, 28, GOLD)
            + scatter(diamond(), (-72, -20, .62, -20), (72, -18, .55, 24)))


def diamond_sack():
    """A wide brocade sack, too full to close."""
    body = "M-62-84C-104-50-100-2-56-2H56C100-2 104-50 62-84Z"
    cuff = "M-72-100Q0-82 72-100Q82-88 68-76Q0-58-68-76Q-82-88-72-100Z"
    return (gradient("brocade", ("#b775e8", "#7a35b8", "#431a78"), x2=0, y2=1) + ground_shadow(126)
            + at(0, -100, heap(diamond(), (4, 3), 33, 26, .6))
            + group(path(body, "url(#brocade)"), path(body, "url(#lattice)"), filter=BEVEL)
            + line(body, BROWN, 2.5) + at(-14, -32, medallion(22, LACQUER, "寶"))
            + path(cuff, GILT, **edge(2.5)) + at(18, 6, _drawstring(-76, 0, RED))
            + scatter(diamond(), (-100, -20, .62, -20), (-68, -12, .45, 14), (98, -19, .6, 22)))


def diamond_box():
    """A jade jewel box with its lid up."""
    lid = "M-80-62L-90-134Q-90-146-76-146H76Q90-146 90-134L80-62Z"
    return (ground_shadow(134) + rimmed(lid, JADE, 5)
            + path("M-70-62L-77-133H77L70-62Z", "#8f1020") + oval(0, -88, 90, 56, "url(#glow)")
            + at(0, -70, heap(diamond(), (5, 4), 31, 22, .55)) + at(0, -106, diamond(), s=.85)
            + rimmed("M-86-58H86V-8H-86Z", JADE, 5) + rect(-93, -66, 186, 11, 4, GILT, **edge())
            + mirrored(path("M60-7H92V2H68Z", GILT, **edge()), at(46, -29, cloud(), s=.45))
            + at(0, -40, medallion(13, LACQUER))
            + scatter(diamond(), (-110, -20, .62, -22), (110, -20, .62, 20)))


def diamond_crate():
    """A gold-bound crate under a mountain of diamonds."""
    planks = line("M-98-46H98M-98-25H98", "#1d0803", 2, opacity=.7)
    strap = rect(62, -68, 17, 66, 0, GILT, **edge()) + disc(70.5, -44, 2.6, BROWN) + disc(
        70.5, -22, 2.6, BROWN)
    return (ground_shadow(170) + at(0, -76, heap(diamond(), (6, 5, 4), 33, 21, .58))
            + at(0, -122, diamond(), s=1.05) + rimmed("M-100-66H100V-4H-100Z", WOOD, 5, False)
            + planks + mirrored(strap) + rect(-108, -73, 216, 12, 4, GILT, **edge())
            + at(0, -34, medallion(21, SAPPHIRE), at(0, 0, diamond(), s=.38))
            + "".join(at(x, -16, heap(diamond(), (3, 2, 1), 29, 21, .5)) for x in (-124, 124))
            + scatter(sparkle(), (-92, -122, 1.1, 0), (84, -134, 1.3, 0)))


def coin_string():
    """Cash coins threaded on a red cord, with its knot and tassels."""
    loop = "M0-128C-96-110-96-24 0-24S96-110 0-128"
    spots = ((-62, -84), (-62, -54), (-36, -32), (62, -84), (62, -54), (36, -32), (0, -26))
    knot = at(0, -124, rect(-13, -13, 26, 26, 5, LACQUER, **edge()),
              line("M-13-4H13M-13 4H13M-4-13V13M4-13V13", CREAM, 1.2), turn=45)
    return (ground_shadow(84) + cord(loop, "#e8402e", 5.5) + knot
            + scatter(coin(), *((x, y, .95, x) for x, y in spots)))
