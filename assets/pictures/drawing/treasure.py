"""Coins, ingots, diamonds, dice and the chest that holds them."""
from pictures.drawing.ornaments import sparkle
from pictures.drawing.palette import BEVEL, BROWN, CREAM, ENGRAVE, GILT, LACQUER
from pictures.drawing.panels import medallion, rimmed
from pictures.drawing.shapes import (around, at, disc, edge, group, line, mirrored, oval, path,
                                     rect, ring, scatter)
from pictures.drawing.tiles import slab


def coin():
    """A cash coin, 50 across."""
    return (disc(1, 2.5, 25, "#a4620f", **edge()) + disc(0, 0, 25, GILT, **edge())
            + disc(0, 0, 19.5, "#eaaa2c") + at(.7, 1, ring(19.5, CREAM, 1.4))
            + ring(19.5, "#9c5f12", 1.4)
            + around(4, path("M-4.5-12Q0-21 4.5-12Z", CREAM, **edge(.8, "#9c5f12")))
            + rect(-6.5, -6.5, 13, 13, 1, "#6b3608", **edge(2.2, "#ffe794")))


def ingot():
    """A gold ingot, 92 x 56."""
    hull = "M-46-16Q-24 2 0 2T46-16Q42 24 18 27H-18Q-42 24-46-16Z"
    return (path("M-46-16Q0-30 46-16Q20 14 0 10Q-20 14-46-16Z", "#c9821a", **edge())
            + oval(0, -9, 21, 20, GILT, **edge()) + oval(-7, -19, 7, 4, "#ffffff", opacity=.85)
            + group(path(hull, GILT), filter=BEVEL) + line(hull, BROWN, 2)
            + line("M-34 0Q-24 9-10 10", "#ffffff", 3, opacity=.8))


def diamond():
    """A cut diamond, 76 x 62."""
    facets = (("M-22-27L-38-7H-17Z", "#c8f6ff"), ("M-22-27L-17-7L0-27Z", "#7adcff"),
              ("M0-27L-17-7H17Z", "#effdff"), ("M22-27L17-7L0-27Z", "#62ccfa"),
              ("M22-27L38-7H17Z", "#35a6ee"), ("M-38-7H-17L0 35Z", "#45b8f5"),
              ("M-17-7H17L0 35Z", "#8be4ff"), ("M38-7H17L0 35Z", "#1a6fd0"))
    return (line("M-22-27H22L38-7L0 35L-38-7Z", "#0b2c63", 5)
            + "".join(path(d, colour, **edge(.7, "#e6faff")) for d, colour in facets)
            + at(-21, -23, sparkle(), s=.8))


def die(pips):
    """A die, 52 across, with a pip at each (x, y, colour)."""
    return (slab(-26, -20, 52, 54, "bone") + slab(-26, -26, 52, 50, "ivory")
            + group(*(disc(x, y - 1, 10 if len(pips) == 1 else 5.4, c)
                      for x, y, c in pips), filter=ENGRAVE))


def chest():
    """An open treasure chest, about 205 x 185."""
    places = ((-20, -44), (22, -42), (-50, -24), (52, -22), (-74, -4), (76, -4), (-38, -4),
              (38, -2), (0, -8))
    heap = scatter(coin(), *((x, y, .72, x) for x, y in places))
    strap = mirrored(rect(58, 6, 18, 80, 0, GILT, **edge()), disc(67, 28, 3, BROWN),
                     disc(67, 52, 3, BROWN))
    return (rimmed("M-88 4L-98-62Q-96-92-60-94H60Q96-92 98-62L88 4Z", LACQUER, 8)
            + path("M-76 0L-82-58Q-80-76-56-78H56Q80-76 82-58L76 0Z", "#e0621a")
            + oval(0, -40, 130, 80, "url(#glow)") + heap + at(0, -30, ingot(), s=.85)
            + at(50, -44, diamond(), s=.55, turn=18) + rimmed("M-96 8H96L90 86H-90Z", LACQUER, 7)
            + strap + rect(-102, 0, 204, 15, 5, GILT, **edge())
            + at(0, 24, medallion(17, GILT), path("M-4 9L-2 1A5 5 0 1 1 2 1L4 9Z", BROWN)))
