"""The dice, the seats' wind marks and the banner that announces a hand."""
from pictures.drawing.effects import gradient
from pictures.drawing.lettering import title
from pictures.drawing.ornaments import cloud
from pictures.drawing.palette import (BLUE, BROWN, GILT, GOLD, JADE, KAI, LACQUER, NIGHT, PINE, RED,
                                      SAPPHIRE, SHADOW, WOOD, mix)
from pictures.drawing.panels import rimmed
from pictures.drawing.shapes import (at, blur, disc, edge, group, line, mirrored, notched, path,
                                     rect)
from pictures.registry import register_sheet

WINDS = "東南西北"
CORNERS = ((-1, -1), (1, -1), (-1, 1), (1, 1))
PIPS = {  # value: colour, radius, spacing, places. One and four are red, as on Taiwanese dice.
    1: (RED, 29, 0, ((0, 0),)),
    2: (BLUE, 16, 24, ((1, -1), (-1, 1))),
    3: (BLUE, 14, 29, ((1, -1), (0, 0), (-1, 1))),
    4: (RED, 16, 24, CORNERS),
    5: (BLUE, 13, 29, (*CORNERS, (0, 0))),
    6: (BLUE, 12.5, 31, tuple((x, y) for x in (-.74, .74) for y in (-1, 0, 1))),
}


def die_face(value):
    """A die from above. It spins on the table, so its shadow lies evenly all round."""
    colour, radius, spacing, places = PIPS[value]
    hollow = gradient(f"pip{value}", (mix(colour, "#ffffff", .3), colour, mix(colour, NIGHT, .6)),
                      "radialGradient", cx=.6, cy=.64, r=.68)
    body = gradient(f"die{value}", ("#fffef8", "#fffef8", "#f6efd9", "#b9a87e"), "radialGradient",
                    cx=.47, cy=.46, r=.68)
    pips = (disc(x * spacing + .8, y * spacing + 1.2, radius + .8, "#ffffff")
            + disc(x * spacing, y * spacing, radius, f"url(#pip{value})") for x, y in places)
    return (hollow + body + blur(5, rect(-68, -68, 136, 136, 32, NIGHT), opacity=.65)
            + rect(-66, -66, 132, 132, 30, f"url(#die{value})", **edge(1.5, "#6d6040"))
            + rect(-57, -57, 114, 114, 30, "url(#ivory)", **edge(2, "#ffffff")) + "".join(pips))


def wind_mark(wind):
    """A pointed tablet; east, the first dealer's, is the red one."""
    tablet = ("M0-53Q8-43 22-42Q34-41 34-28V44Q34 52 26 52H-26Q-34 52-34 44V-28"
              "Q-34-41-22-42Q-8-43 0-53Z")
    fill = {"東": LACQUER, "南": JADE, "西": WOOD, "北": SAPPHIRE}[wind]
    return (rimmed(tablet, fill, 4) + disc(0, -35, 4, GILT, **edge(1)) + title(0, 1, wind, 54, KAI)
            + at(0, 39, mirrored(at(11, 0, cloud(), s=.24))))


def banner(char):
    """A hanging scroll with one character: the winds on red silk, the words between on green."""
    def roller(y):
        return (rect(-144, y - 7, 288, 14, 7, GILT, **edge())
                + rect(-130, y - 11, 260, 22, 6, WOOD, **edge())
                + line(f"M-122 {y - 6}H122", "#ffffff", 2, opacity=.3))

    cord = "M-80-166L0-196L80-166"
    silk = (rect(-122, -160, 244, 336, 0, LACQUER if char in WINDS else PINE, **edge())
            + rect(-122, -160, 244, 336, 0, "url(#lattice)")
            + at(0, 8, path(notched(222, 292, 16), "none", **edge(3, GOLD))))
    clouds = (at(0, y, mirrored(at(36, 0, cloud(), s=.6))) for y in (-112, 128))
    return (group(line(cord, BROWN, 6), line(cord, GOLD, 3), disc(0, -195, 7, GILT, **edge()), silk,
                  roller(-160), roller(176), filter=SHADOW)
            + "".join(clouds) + title(-3, 2, char, 184, KAI))


register_sheet("img/dice.png", 175, 175, die_face, range(1, 7))
register_sheet("img/player_wind.png", 82, 119, wind_mark, WINDS, scale=2)  # shown at twice its size
register_sheet("img/an_windround.png", 310, 410, banner, WINDS + "風局")
