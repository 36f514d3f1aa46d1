"""The village's eight buildings, each drawn to fit the round window of its frame."""
import math

from pictures.drawing.effects import gradient
from pictures.drawing.emblems import alliance_icon
from pictures.drawing.lettering import glyph
from pictures.drawing.ornaments import cloud, leaf, sparkle
from pictures.drawing.palette import (BEVEL, BROWN, CREAM, GILT, GOLD, INK, JADE, LACQUER, PAPER,
                                      PINK, RED, SAPPHIRE, SHADOW, WOOD)
from pictures.drawing.panels import medallion
from pictures.drawing.scenery import roof
from pictures.drawing.shapes import (around, at, disc, edge, group, line, mirrored, oval, path,
                                     rect, scatter)
from pictures.drawing.treasure import coin, diamond, ingot
from pictures.registry import register
from pictures.subjects.rename import writing_brush

ICON_SIZE = 280
STONE, IVORY_WALL = "url(#bone)", "url(#ivory)"
HAIR = "#23202e"


def building(key):
    """Registers a drawing as the icon of the building `key`."""
    def decorate(draw):
        register(f"img/upgrade_scene/icon/{key}.png", ICON_SIZE, ICON_SIZE,
                 lambda: group(draw(), filter=SHADOW))
        return draw
    return decorate


def terrace(half_width):
    """Two stone steps whose top is at y = 66."""
    return (rect(-half_width, 66, 2 * half_width, 12, 2, STONE, **edge())
            + rect(-half_width - 10, 77, 2 * half_width + 20, 13, 3, STONE, **edge()))


def glazed_roof(glaze, *measures):
    """A roof tiled in another colour than jade."""
    return roof(*measures).replace(JADE, glaze)


def masonry(half_width, top, bottom):
    """A wall of staggered stone blocks."""
    joints = "".join(
        f"M{-half_width} {y}H{half_width}"
        + "".join(f"M{x} {y}V{min(y + 15, bottom)}"
                  for x in range(-half_width + 12 + row % 2 * 12, half_width, 24))
        for row, y in enumerate(range(top, bottom, 15)))
    return (rect(-half_width, top, 2 * half_width, bottom - top, 0, STONE, **edge())
            + line(joints, "#8d7b52", 1.2, opacity=.7))


def star(radius, waist=.5):
    """A five-pointed gold star, each point with a lit and a shaded facet."""
    x, y = (radius * waist * side(math.pi / 5) for side in (math.sin, math.cos))
    return (around(5, line(f"M{-x} {-y}L0 {-radius}L{x} {-y}", BROWN, 3 + radius / 25))
            + around(5, path(f"M0 0L{-x} {-y}L0 {-radius}Z", "#ffe98c")
                     + path(f"M0 0L{x} {-y}L0 {-radius}Z", "#eda622")))


def tassel():
    """A lucky knot with its tassel, hanging 70 from the origin."""
    return (line("M0 0V40", RED, 3) + path("M-4 38H4L9 70H-9Z", LACQUER, **edge(1.5))
            + path("M0 8L12 20L0 32L-12 20Z", LACQUER, **edge(1.5))
            + line("M-5 15L5 25M5 15L-5 25", GOLD, 1.5) + disc(0, 38, 5, GILT, **edge(1.5)))


@building("gold_box")
def treasury():
    """A stone strongroom under golden roofs, with a cash coin for a door."""
    pillars = mirrored(rect(58, -14, 13, 80, 0, LACQUER, **edge()))
    door = (disc(0, 0, 40, WOOD, **edge()) + around(12, disc(0, -36, 2, GOLD))
            + at(0, 0, coin(), s=1.24))
    return (terrace(76) + masonry(66, -14, 66) + pillars + at(0, 27, door, s=.95)
            + glazed_roof(GILT, -12, 110, 40, 46) + rect(-42, -66, 84, 17, 0, LACQUER, **edge())
            + line("M-28-61v7M-14-61v7M0-61v7M14-61v7M28-61v7", GOLD, 4)
            + glazed_roof(GILT, -64, 76, 34, 28) + at(0, -106, ingot(), s=.44)
            + scatter(ingot(), (-66, 72, .56, -6), (68, 72, .56, 6), (70, 50, .44, -4))
            + at(-70, -52, sparkle()))


@building("gold_mine")
def golden_egg():
    """A golden egg in a straw nest that overflows with coins."""
    shell = "M0-112C38-112 66-48 66-8C66 34 36 56 0 56S-66 34-66-8C-66-48-38-112 0-112Z"
    straw = mirrored(*(
        line(f"M{x} {46 + row * 11 - x * x / 330:.1f}q16 {dip} 36 {-x / 5 - dip / 2}", colour, 3.4)
        for row in range(4) for x in range(-14, 56 - row * 8, 16)
        for dip, colour in ((-4, "#c98f36"), (7, "#f1cf7a"))))
    return (gradient("shell", ("#fffbe0", "#fddc68", "#eaa92a", "#a35f0e"), "radialGradient",
                     cx=.36, cy=.3, r=.78)
            + oval(0, 28, 88, 20, "#5a2f10", **edge()) + path(shell, "url(#shell)", **edge(2.5))
            + line("M-64-22Q0 6 64-22", BROWN, 19) + line("M-64-22Q0 6 64-22", RED, 15)
            + line("M-62-26Q0 1 62-26", GOLD, 1.5) + at(0, -8, medallion(22, LACQUER, "福"))
            + at(-27, -70, oval(0, 0, 9, 22, "#ffffff", opacity=.8), turn=26)
            + path("M-90 26Q0 60 90 26Q84 88 0 88T-90 26Z", "#8a531b", **edge()) + straw
            + scatter(coin(), (-72, 70, .7, -20), (-44, 80, .6, 10), (70, 72, .72, 20))
            + scatter(sparkle(), (52, -78, 1.3, 0), (-80, -34, .9, 0), (88, -14, .7, 0)))


@building("badge")
def medal_of_honour():
    """A starred medal on ribbons, in a wreath of bamboo leaves."""
    wreath = mirrored(*(at(0, 0, at(0, 76, leaf("#0d6a33", "#6fd05a"), s=.42, sy=.75, turn=lean),
                           turn=-angle)
                        for angle in range(128, 10, -19) for lean in (32, -4)))
    ribbon = mirrored(path("M4 20L40 10L62 84L40 76L26 94Z", LACQUER, **edge()),
                      line("M24 22L41 74", GOLD, 4))
    return ribbon + at(
        0, -18, wreath, around(20, path("M-11-56L0-77L11-56Z", GILT, **edge(1.8))),
        medallion(58, SAPPHIRE), around(24, disc(0, -48, 1.6, GOLD)), at(0, 2, star(42, .45)),
        at(-40, -48, sparkle(), s=1.2))


@building("alliance")
def alliance_hall():
    """A gate tower that flies the allies' banners and bears their shield."""
    banner = (path("M0-92L-34-80L-22-72L-32-58L0-52Z", LACQUER, **edge())
              + line("M0 10V-96", BROWN, 6) + line("M0 10V-96", GOLD, 3)
              + disc(0, -99, 5, GILT, **edge(1.5)))
    battlements = "".join(rect(x, -6, 16, 14, 1, STONE, **edge()) for x in range(-80, 80, 24))
    hall = (rect(-50, -52, 100, 56, 0, PAPER, **edge())
            + mirrored(*(rect(x, -52, 9, 56, 0, LACQUER, **edge(1.5)) for x in (14, 44))))
    gate = (path("M-27 66V50A27 27 0 0 1 27 50V66Z", LACQUER, **edge(3))
            + line("M0 24V66", BROWN, 2)
            + mirrored(*(disc(x, y, 2.2, GOLD) for x in (8, 18) for y in (40, 50, 60))))
    return (mirrored(at(-80, 22, banner, turn=-3, s=.92)) + hall + roof(-48, 76, 30, 34)
            + roof(-76, 54, 34, 5) + disc(0, -114, 7, GILT, **edge(1.5)) + terrace(78)
            + battlements + masonry(80, 6, 66) + gate + at(0, -18, alliance_icon(), s=.78))


@building("scroll")
def masters_scroll():
    """An open scroll and a brush, on a pile of thread-bound books."""
    def book(cover):
        return (rect(-72, -11, 144, 22, 3, cover, **edge()) + rect(-44, -6, 115, 12, 1, IVORY_WALL)
                + line("M-40-2H70M-40 2H70", "#b9a878", 1) + line("M-63-10v20M-54-10v20", CREAM, 2))

    roller = (rect(-5, -70, 10, 140, 5, GILT, **edge())
              + rect(-11, -58, 22, 116, 6, LACQUER, **edge())
              + line("M-5-50V50", "#ffffff", 2.5, opacity=.45))
    sheet = (path("M-74-52Q0-42 74-52V52Q0 62-74 52Z", JADE, **edge())
             + path("M-74-43Q0-33 74-43V43Q0 53-74 43Z", PAPER, **edge(1.2))
             + glyph(-8, 4, "藝", 70, INK, 1.6) + rect(-58, 22, 13, 15, 2, RED)
             + line("M40-24V8M51-26V-4", "#94703c", 3.5))
    return (at(0, 78, book(SAPPHIRE)) + at(-6, 56, book(LACQUER), s=.92, turn=-2)
            + at(0, -28, sheet, mirrored(at(78, 0, roller)), turn=-5)
            + at(70, -2, writing_brush(), s=.42, turn=205) + at(-30, -96, sparkle()))


@building("gem_box")
def gem_house():
    """A shrine under a sapphire roof, lit by the great diamond inside."""
    ruby = (path("M-9-13H9L16-3L0 15L-16-3Z", LACQUER, **edge())
            + line("M-15-3H15M-6-3L0 13L6-3L0-12Z", "#ffc2b0", 1))
    columns = mirrored(rect(52, -36, 15, 102, 0, IVORY_WALL, **edge()),
                       rect(49, 56, 21, 10, 2, GILT, **edge()),
                       path("M52-32H28Q46-26 52-6Z", GILT, **edge(1.5)))
    return (terrace(74) + rect(-56, -36, 112, 102, 0, "#12265e", **edge())
            + disc(0, 12, 56, "url(#glow)", opacity=.8)
            + path("M-20 48H20L30 66H-30Z", GILT, **edge()) + at(0, 12, diamond(), s=1.18)
            + columns + glazed_roof(SAPPHIRE, -34, 106, 58, 8) + at(0, -102, diamond(), s=.5)
            + scatter(diamond(), (-72, 72, .5, -18), (48, 80, .36, -10))
            + at(76, 70, ruby, s=1.15, turn=18) + at(-42, 82, ruby.replace(LACQUER, JADE), s=.8)
            + at(64, -78, sparkle()))


def goddess_head():
    """A smiling face under a phoenix crown."""
    eye = line("M9 4Q17-4 25 4", HAIR, 2.8) + line("M24 3l4-2", HAIR, 2)
    pendant = line("M50-34V8", GOLD, 2) + "".join(
        disc(50, y, 3.6, colour, **edge(1)) for y, colour in ((-16, CREAM), (-4, CREAM), (9, RED)))
    crown = "M-36-28L-52-62L-27-48L-22-72L-10-54L0-84L10-54L22-72L27-48L52-62L36-28Q0-42-36-28Z"
    return (mirrored(disc(34, -26, 20, HAIR)) + oval(0, -2, 46, 44, HAIR)
            + oval(0, 6, 36, 34, "#ffe6cc", **edge(1.5))
            + mirrored(path("M0-22Q-14-2-38 2Q-44-36 0-38Z", HAIR), eye, pendant,
                       oval(23, 16, 7, 4.5, PINK, opacity=.4))
            + path("M-7 21Q0 24 7 21Q0 33-7 21Z", RED) + oval(0, -10, 2.2, 3.6, RED)
            + group(path(crown, GILT), filter=BEVEL) + line(crown, BROWN, 2)
            + mirrored(disc(52, -63, 4.5, CREAM, **edge(1.5)),
                       disc(22, -73, 4.5, CREAM, **edge(1.5)),
                       disc(24, -40, 4, JADE, **edge(1)))
            + oval(0, -48, 6.5, 8.5, LACQUER, **edge(1.5)))


@building("crown")
def goddess_of_victory():
    """The crowned goddess, rising from clouds with her sash afloat."""
    sash = (path("M0-84C60-88 92-52 78-10C72 12 88 24 112 12C104 44 56 44 60 0C66-44 44-70 0-70Z",
                 "#bdf0ff", **edge(1.8))
            + path("M62 14Q64 44 26 44V62Q78 60 76 28Z", SAPPHIRE, **edge(1.8))
            + line("M40-71C70-56 74-30 68-6Q64 24 92 27", "#ffffff", 2.2, opacity=.7))
    sleeve = (path("M12 16Q46 20 62 74Q34 92 2 74V50Q22 50 24 42Z", LACQUER, **edge())
              + line("M6 52V73", GOLD, 5))
    return (mirrored(sash) + disc(0, -34, 72, "url(#glow)")
            + path("M-22 14H22L46 88H-46Z", LACQUER, **edge())
            + path("M-18 14L0 46L18 14Z", IVORY_WALL, **edge(1.5)) + mirrored(sleeve)
            + at(0, 52, star(21)) + mirrored(disc(13, 65, 6.5, "#ffe6cc", **edge(1.5)))
            + at(0, -26, goddess_head(), s=1.08) + mirrored(at(50, 80, cloud(), s=.72)))


@building("lucky_star")
def lucky_star():
    """A shooting star above the clouds, hung with lucky knots."""
    trail = "".join(line(f"M{-102 + 11 * i} {16 + 12 * i}Q{-96 + 14 * i} {-60 + 14 * i} 0 -40",
                         colour, 12)
                    for i, colour in enumerate(("#f2583c", GOLD, "#4cc56e", "#55b4f2")))
    return (trail + at(84, -28, tassel(), s=1.15) + at(8, -26, star(88), turn=12)
            + at(8, -26, medallion(27, LACQUER, "吉"))
            + at(-58, 52, cloud(), s=-.9) + at(8, 70, cloud(), s=1.1)
            + scatter(star(14), (-58, -88, 1, -14), (76, -80, .8, 20))
            + at(-8, -78, sparkle(), s=1.1))
