"""The 42 engraved tile faces, each 76 x 108 about its centre."""
from pictures.drawing.lettering import glyph, text
from pictures.drawing.ornaments import leaf
from pictures.drawing.palette import AMBER, BLUE, BROWN, CREAM, GREEN, INK, IVORY, PINK, RED, SERIF
from pictures.drawing.shapes import (around, at, disc, edge, grid, line, mirrored, oval, path, rect,
                                     ring, scatter)

CUT = edge(1, IVORY)  # the bare ivory between two overlapping strokes of paint


def rosette(x, y, r, colour):
    """One dot of the dots suit."""
    return at(x, y, disc(0, 0, 10, colour), ring(7.7, IVORY, 1),
              around(8, oval(0, -4.9, .62, 1.2, IVORY)), ring(2.3, IVORY, 1), s=r / 10)


def great_dot():
    """The one of dots."""
    return (around(20, disc(0, -33, 5.2, GREEN)) + disc(0, 0, 33, GREEN)
            + around(20, disc(0, -33, 1.7, IVORY)) + disc(0, 0, 28.5, IVORY)
            + around(12, path("M0-27Q8-22 3.4-15H-3.4Q-8-22 0-27Z", BLUE))
            + around(12, oval(0, -21, 1.1, 2.6, IVORY)) + disc(0, 0, 16, IVORY)
            + rosette(0, 0, 14, RED))


def dots(rank):
    """A face of the dots suit."""
    if rank == 1:
        return great_dot()
    corners = (BLUE, GREEN, GREEN, BLUE)
    radius, spots = {
        2: (22, grid([0], [-26, 26], (GREEN, BLUE))),
        3: (17, [(-20, -34, BLUE), (0, 0, RED), (20, 34, GREEN)]),
        4: (17.5, grid([-19.5, 19.5], [-26, 26], corners)),
        5: (16, grid([-21, 21], [-33, 33], corners) + [(0, 0, RED)]),
        6: (15, grid([-17, 17], [-37, 5, 37], [GREEN] * 2 + [RED] * 4)),
        7: (12.6, [(-25, -41, GREEN), (0, -30, GREEN), (25, -19, GREEN)]
            + grid([-15, 15], [13, 40], [RED] * 4)),
        8: (12.8, grid([-16, 16], [-40.5, -13.5, 13.5, 40.5], [BLUE] * 8)),
        9: (12.3, grid([-25.7, 0, 25.7], [-35, 0, 35], [BLUE] * 3 + [RED] * 3 + [GREEN] * 3)),
    }[rank]
    return "".join(rosette(x, y, radius, colour) for x, y, colour in spots)


def stick(x, y, length, colour, turn=0, width=1):
    """Two waisted segments between three knuckles."""
    h = length / 2 - 2.6
    half = (path(f"M-6.2 0Q-3.4 {h / 2} -6.2 {h}H6.2Q3.4 {h / 2} 6.2 0Z", colour)
            + oval(0, h - .4, 7.2, 3, colour) + line(f"M0 4.2V{h - 3}", IVORY, 1.7))
    return at(x, y, half, at(0, 0, half, turn=180), oval(0, 0, 7.4, 2.8, colour),
              line("M-4 0H4", IVORY, 1), turn=turn, s=width, sy=1)


def bird():
    """The one of bamboo."""
    plume = (path("M0 0C-3 14-8 26-7 36Q0 52 7 36C8 26 3 14 0 0Z", GREEN, **edge(1, IVORY))
             + oval(0, 34, 3.9, 5.4, IVORY) + oval(0, 34.4, 2.5, 3.7, RED)
             + line("M0 12V26", IVORY, .9))
    tail = scatter(plume, (10, 0, .92, -32), (4, 4, 1, 17), (9, 2, 1.1, -16), (6, 4, 1.14, 0))
    perch = (stick(-19, 19, 38, GREEN, 78, .55)
             + scatter(leaf(GREEN), (-27, 22, .25, 105), (-27, 22, .24, 68)))
    legs = line("M-9 3L-14 16M-18 17L-10 15M-2 5L-6 14", RED, 2)
    body = (path("M-23-36C-22-46-7-47-5-36C-4-27 13-24 17 7C2 12-26 6-25-15C-25-23-18-27-23-36Z",
                 GREEN)
            + path("M-21-22C-25-7-15 4-2 5C-11-2-17-10-16-25Z", IVORY)
            + line("M-20-16h2M-19-10h3M-16-4h3", RED, 1.8))
    wing = (path("M-10-21C0-32 18-32 37-42C35-22 24-3 4-2Q-12-6-10-21Z", BLUE, **edge(1.3, IVORY))
            + line("M2-19Q16-22 29-33M4-14Q16-15 26-24M6-8Q14-9 20-14M-3-21Q3-14-1-8", IVORY, 1.2))
    beak = path("M-22-39L-35-34L-21-32Z", RED)
    eye = disc(-15, -37, 3.2, IVORY) + disc(-15.4, -37, 1.8, INK)
    crest = scatter(leaf(RED), (-14, -43, .14, -62), (-13, -43, .19, -34), (-11, -42, .18, -6))
    return tail + perch + legs + body + wing + beak + eye + crest


def bamboo(rank):
    """A face of the bamboo suit."""
    if rank == 1:
        return bird()
    if rank == 8:
        half = mirrored(stick(-30, -27, 47, GREEN, 0, .82), stick(-12.5, -26, 46, GREEN, 29, .78))
        return half + at(0, 0, half, turn=180)
    length, width, spots = {
        2: (48, 1.2, grid([0], [-27, 27], [GREEN] * 2)),
        3: (48, 1.15, [(0, -27, GREEN)] + grid([-20, 20], [27], [GREEN] * 2)),
        4: (48, 1.15, grid([-19, 19], [-27, 27], [GREEN] * 4)),
        5: (48, 1.1, grid([-25, 25], [-27, 27], [GREEN] * 4) + [(0, 0, RED)]),
        6: (48, 1.1, grid([-25, 0, 25], [-27, 27], [GREEN] * 6)),
        7: (32, 1, [(0, -37.5, RED)] + grid([-25, 0, 25], [0, 37.5], [GREEN] * 6)),
        9: (32, 1, grid([-25, 0, 25], [-37.5, 0, 37.5], [GREEN, RED, GREEN] * 3)),
    }[rank]
    return "".join(stick(x, y, length, colour, 0, width) for x, y, colour in spots)


def white_dragon():
    """The empty frame of the white dragon."""
    corner = mirrored(line("M-23-28H-14V-40M-23-34H-19V-40", BLUE, 2))
    return (rect(-30, -47, 60, 94, 5, "none", **edge(5.5, BLUE))
            + rect(-23, -40, 46, 80, 0, "none", **edge(2, BLUE)) + corner
            + at(0, 0, corner, turn=180))


def blossom(colour, petals=5):
    """A small open flower."""
    return (around(petals, oval(0, -6.4, 24 / petals, 5.2, colour, **edge(.7, IVORY)))
            + disc(0, 0, 3.2, CREAM) + disc(0, 0, 1.8, AMBER))


def peony():
    return (line("M0 20Q4 38-2 53", GREEN, 3)
            + at(0, 44, mirrored(at(0, 0, leaf(GREEN), s=.38, sy=.7, turn=-12)))
            + at(0, 10, around(8, disc(0, -16, 9.5, PINK, **CUT)),
                 around(6, disc(0, -9, 7.5, RED, **CUT)), blossom(PINK)))


def lotus():
    petal = path("M0 0C-12-9-9-23 0-32C9-23 12-9 0 0Z", PINK, **CUT)
    petals = ((0, 24, 1 + (70 - abs(turn)) / 350, turn) for turn in (-70, 70, -36, 36, 0))
    return (line("M0 22V48M-33 52q8-4 16 0t16 0t16 0t16 0", BLUE, 2.2)
            + oval(-17, 38, 19, 7, GREEN) + oval(20, 35, 15, 6, GREEN)
            + line("M-29 38H-8M12 35H29", IVORY, 1) + scatter(petal, *petals))


def maple():
    def maple_leaf(colour):
        lobes = ((0, 0, 1 - abs(turn) / 280, turn) for turn in range(-114, 115, 38))
        return (scatter(path("M0 2L-5-10L0-23L5-10Z", colour), *lobes)
                + line("M0-15V3M-9-11L0 0L9-11", CREAM, .8))

    return (line("M-32 52Q-10 42 12 10M-14 40L-19 20M-6 34L16 40", BROWN, 2.6)
            + scatter(maple_leaf(RED), (13, 8, 1.1, 25), (-20, 18, .8, -18))
            + at(18, 40, maple_leaf(AMBER), s=.76, turn=100))


def snowy_pine():
    bough = (path("M-22 0Q-20-11-10-11Q0-21 10-11Q20-11 22 0Q0 6-22 0Z", GREEN)
             + line("M0 1V-11M-2 1L-9-8M2 1L9-8M-5 1L-16-4M5 1L16-4", IVORY, 1))
    snowflake = around(3, line("M0-6V6", BLUE, 1.5))
    return (path("M-14 54Q4 36-6 20L-2 4L3 6L1 19Q14 38-2 54Z", BROWN)
            + line("M2 34L18 34M-3 22L-18 24", BROWN, 3)
            + scatter(bough, (2, 4, 1, 0), (-19, 24, .82, -6), (19, 36, .82, 6))
            + scatter(snowflake, (29, 11, 1, 0), (-27, 42, 1, 20)))


def plum():
    return (line("M-30 52L-12 34L-16 12M-12 34L10 24L20-4M10 24L30 36", BROWN, 3.6)
            + scatter(blossom(RED), (-18, 9, 1.15, 0), (14, 6, 1.3, 20), (2, 36, 1.2, 40))
            + disc(30, 36, 4, RED) + disc(22, -10, 3.2, RED))


def orchid():
    blades = ("M0 53Q-8 14-37 16Q-12 20 0 53M0 53Q14 16 37 28Q16 23 0 53"
              "M-1 53Q-20 32-35 44Q-20 37-1 53M1 53Q18 36 32 48Q18 41 1 53"
              "M0 53Q-2 20 14 4Q2 22 0 53M0 53Q-4 20-14 8Z")
    bloom = around(5, path("M0 0Q-7-8 0-16Q7-8 0 0Z", "#8033a8", **CUT)) + disc(0, 0, 3, AMBER)
    return (path(blades, GREEN, **edge(1.6, GREEN))
            + scatter(bloom, (16, 4, 1.15, 10), (-15, 5, .9, -20)))


def chrysanthemum():
    return (line("M0 20Q-4 40 2 53", GREEN, 3)
            + at(0, 48, mirrored(at(0, 0, leaf(GREEN), s=.36, sy=.7, turn=-22)))
            + at(0, 11, around(18, oval(0, -17, 3.6, 9.5, AMBER, **CUT)),
                 around(12, oval(0, -9, 3, 7, "#d2570c", **CUT)), disc(0, 0, 4.5, RED)))


def young_bamboo():
    return (stick(-12, 21, 64, GREEN, 4, .72) + stick(4, 32, 42, GREEN, 8, .55)
            + scatter(leaf(GREEN), (-6, 4, .42, -18), (-4, 5, .42, 12), (-15, 18, .27, 140),
                      (-15, 17, .23, 190), (10, 28, .28, -10), (10, 30, .3, 38)))


FLOWERS = (("春", peony), ("夏", lotus), ("秋", maple), ("冬", snowy_pine),
           ("梅", plum), ("蘭", orchid), ("菊", chrysanthemum), ("竹", young_bamboo))


def character(rank):
    """A face of the characters suit."""
    return (glyph(0, -30, "一二三四伍六七八九"[rank - 1], 64, INK, 2.8, .8)
            + glyph(0, 23, "萬", 70, RED, 2, .88))


def honour(char):
    """A wind, or the green or red dragon."""
    size, colour, weight = {"發": (79, GREEN, 2.4), "中": (88, RED, 5)}.get(char, (80, INK, 3.4))
    return glyph(0, 0, char, size, colour, weight, 1.16)


def flower(index):
    """The four seasons, numbered in red, then the four plants, numbered in blue."""
    name, plant = FLOWERS[index]
    colour = RED if index < 4 else BLUE
    return (plant() + glyph(-17, -37, name, 39, colour, 1.2)
            + text(26, -38, str(index % 4 + 1), 29, colour, SERIF, **edge(.6, colour)))


def face(code):
    """1-9 characters, 10-18 bamboo, 19-27 dots, 28-31 winds, 32-34 dragons, 35-42 flowers."""
    if code <= 27:
        suit, rank = divmod(code - 1, 9)
        return (character, bamboo, dots)[suit](rank + 1)
    if code <= 33:
        return honour("東南西北發中"[code - 28])
    return white_dragon() if code == 34 else flower(code - 35)
