"""The logo, the player's portrait and the menu icons, each icon about 100 across."""
from pictures.drawing.lettering import text, title
from pictures.drawing.ornaments import leaf, sparkle
from pictures.drawing.palette import (BEVEL, BROWN, CREAM, GILT, GOLD, GREEN, JADE, KAI, LACQUER,
                                      PAPER, PINE, PINK, RED, SAPPHIRE, SERIF, SHADOW)
from pictures.drawing.panels import medallion, rimmed
from pictures.drawing.scenery import pavilion
from pictures.drawing.shapes import (at, disc, edge, group, line, mirrored, notched, oval, path,
                                     pill, rect, scatter)
from pictures.drawing.treasure import coin, diamond, ingot


def avatar():
    """The panda that stands for the player, 110 across."""
    fur = "#22262e"
    panda = (path("M-41 36Q0 12 41 36Q0 74-41 36Z", LACQUER)
             + mirrored(disc(28, -27, 13, fur), disc(28, -27, 6, "#4a5060"))
             + oval(0, 2, 39, 34, "url(#ivory)", **edge(1.5, fur))
             + mirrored(at(16, 0, oval(0, 0, 9.5, 12.5, fur), turn=-28),
                        disc(14.5, -1.5, 4.6, "#ffffff"), disc(14, -1, 2.8, fur),
                        oval(27, 16, 6, 3.6, PINK, opacity=.35), line("M0 16Q2 25 9 20", fur, 1.8))
             + path("M-6 11Q0 8 6 11Q4 17 0 17T-6 11Z", fur))
    return disc(0, 0, 55, SAPPHIRE) + panda + rimmed(pill(110, 110), "none", 7, False)


def logo():
    """The game's name on a lacquer plaque, about 300 x 160."""
    sprig = scatter(leaf("#1d8f3e", "#7fd65c"), (70, -44, .8, -14), (66, -44, .62, -40),
                    (60, -42, .5, -72))
    return group(
        mirrored(sprig), at(0, -4, rimmed(notched(290, 104, 16), LACQUER)),
        title(0, -10, "翠竹牌局", 67, KAI),
        at(0, 55, rimmed(pill(196, 36), PINE, 3, False), text(0, -1, "台灣十六張麻將", 22, CREAM)),
        at(0, -60, medallion(11, JADE)), filter=SHADOW)


def top_up_icon():
    """A diamond, coins and an ingot."""
    return (at(0, -20, diamond(), s=1.05) + scatter(coin(), (38, 8, .72, 15), (24, 24, .72, -10))
            + at(-22, 22, ingot(), s=.72, turn=-8))


def upgrade_icon():
    """A pavilion with a rising arrow."""
    return (at(-5, -4, pavilion(), s=.54)
            + at(38, 10, path("M0-28L22-2H10V24H-10V-2H-22Z", GILT, **edge(2.5)),
                 line("M-13-6L0-21", "#ffffff", 2)))


def alliance_icon():
    """A shield before crossed pennants."""
    pennant = path("M0-88Q18-90 38-78Q24-74 22-64Q12-62 0-50Z", GILT, **edge())
    flag = at(-8, 34, pennant, line("M0 8V-88", BROWN, 6), line("M0 8V-88", GOLD, 3),
              disc(0, -91, 4.5, RED, **edge(1.5)), turn=22)
    shield = "M0-28Q15-19 31-20C34 12 23 32 0 43C-23 32-34 12-31-20Q-15-19 0-28Z"
    return (mirrored(flag) + rimmed(shield, SAPPHIRE, 5, False)
            + text(0, 4, "盟", 37, CREAM, SERIF, **edge(.6, CREAM)))


def trophy_icon():
    """The winner's cup."""
    handle = "M26-38C58-44 52-4 18 0"
    cup = "M-31-48H31C32-14 22 2 6 8V20L18 28H-18L-6 20V8C-22 2-32-14-31-48Z"
    return (mirrored(line(handle, BROWN, 10), line(handle, GOLD, 6))
            + group(path(cup, GILT), filter=BEVEL) + line(cup, BROWN, 2.2)
            + oval(0, -48, 32, 6, "#b9771a", **edge()) + rect(-28, 27, 56, 16, 3, LACQUER, **edge())
            + text(0, -21, "1", 38, RED, SERIF, **edge(1.5, RED))
            + line("M-23-36Q-22-18-15-8", "#ffffff", 3, opacity=.8) + at(28, -50, sparkle(), s=.8))


def mission_icon():
    """A scroll of ticked tasks."""
    roller = rect(-48, -4, 96, 8, 4, GILT, **edge()) + rect(-39, -8, 78, 16, 5, LACQUER, **edge())
    entry = line("M-4 0H24", "#94703c", 4) + line("M-25 0l5 5l9-11", GREEN, 4.2)
    return at(0, -4, rect(-35, -40, 70, 80, 0, PAPER, **edge()),
              *(at(0, y, entry) for y in (-21, -2, 17)), at(0, -42, roller), at(0, 38, roller),
              turn=-7)
