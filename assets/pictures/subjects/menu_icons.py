"""The icons of the settings window and the side menu. They stand on dark and on white discs."""
from pictures.drawing.boards import cord
from pictures.drawing.ornaments import sparkle
from pictures.drawing.palette import (BROWN, CREAM, GILT, GOLD, INK, JADE, LACQUER, PAPER, PINK,
                                      RED, SAPPHIRE, WOOD)
from pictures.drawing.shapes import at, disc, edge, line, mirrored, oval, path, rect, scatter
from pictures.registry import register

OUTLINE = edge(2.5)
IVORY_FILL, BONE_FILL = "url(#ivory)", "url(#bone)"
BRIGHT_RED = "#e8402e"


def notes(fill):
    """Two beamed quavers."""
    shape = ("M-18-29L32-40V17C32 34 2 38 2 23C2 13 15 9 24 12V-19L-10-11V27"
             "C-10 44-40 48-40 33C-40 23-27 19-18 22Z")
    shine = "M-12-25L26-33M-34 31Q-31 26-25 26M8 21Q11 16 17 16"
    return at(1, -2, path(shape, fill, **OUTLINE), line(shine, "#ffffff", 2.5, opacity=.8))


def music_on():
    """Shining notes."""
    return notes(GILT) + scatter(sparkle(), (-33, -22, .8, 0), (39, -2, .55, 0))


def music_off():
    """Dull notes, struck through."""
    return notes(BONE_FILL) + cord("M-34-32L34 34", BRIGHT_RED, 8)


def speaker(fill):
    """A loudspeaker that leaves room on its right."""
    return (rect(-43, -15, 20, 30, 5, LACQUER, **OUTLINE)
            + path("M-25-15L0-36Q5-38 5-32V32Q5 38 0 36L-25 15Z", fill, **OUTLINE)
            + line("M-19-12L-2-27", "#ffffff", 2.5, opacity=.8))


def sound_on():
    """A loudspeaker and its waves."""
    return speaker(GILT) + cord("M16-12Q24 0 16 12M27-26Q46 0 27 26", GOLD, 5.5)


def sound_off():
    """A dull loudspeaker and a cross."""
    return speaker(BONE_FILL) + cord("M18-12L41 12M41-12L18 12", BRIGHT_RED, 7)


def tortoise():
    """The slow pace."""
    skin = "#c5e07a"
    plates = "M-20-22L-15-6H1L7-22M-15-6L-24 10M1-6L10 10M-34-6L-20 2M20-6L6 2"
    return at(0, 2, path("M-36 10L-47 17L-33 18Z", skin, **OUTLINE),
              *(rect(x, 10, 15, 20, 6, skin, **OUTLINE) for x in (-31, 3)),
              path("M16 4C22 0 20-18 34-18C50-18 50 3 37 4Q32 16 18 17Z", skin, **OUTLINE),
              path("M-38 12C-40-42 26-42 24 12Z", JADE, **OUTLINE), line(plates, "#07452c", 2.2),
              rect(-41, 9, 68, 9, 4.5, GILT, **OUTLINE), disc(36, -9, 2.6, INK),
              line("M38-2Q42-1 44-4", BROWN, 1.6),
              line("M-29-10Q-25-20-17-23", "#ffffff", 2.5, opacity=.7))


def hare():
    """The middle pace."""
    ear = oval(0, -17, 6.5, 18, IVORY_FILL, **OUTLINE) + oval(0, -16, 2.6, 11, PINK, opacity=.6)
    body = ("M-32 8C-32-14-6-16 10-8C12-24 36-22 44-5C48 5 38 10 28 10L37 24Q36 32 28 28L14 19"
            "Q2 24-12 22L-32 35Q-44 36-39 28L-28 20Q-32 16-32 8Z")
    return at(0, 4, disc(-36, -1, 8, IVORY_FILL, **OUTLINE),
              scatter(ear, (20, -12, 1, -48), (26, -14, 1, -14)), path(body, IVORY_FILL, **OUTLINE),
              line("M-20 2Q-6 2-9 17", "#b9a878", 2.2), cord("M11-7Q14 7 26 10", BRIGHT_RED, 3),
              disc(31, -7, 2.8, RED), disc(44, -2, 2.4, PINK))


def rocket():
    """The fast pace: a festival rocket."""
    return at(3, -3, path("M-10 20Q-17 38 0 56Q17 38 10 20Z", "#ff8a1e", **OUTLINE),
              path("M-5 22Q-8 34 0 44Q8 34 5 22Z", CREAM),
              mirrored(path("M13 0L28 18V29L13 20Z", JADE, **OUTLINE)),
              rect(-14, -24, 28, 46, 3, LACQUER, **OUTLINE),
              rect(-15, 13, 30, 8, 2, GILT, **edge()), disc(0, -5, 6.5, GILT, **edge()),
              path("M-19-22Q-12-40 0-51Q12-40 19-22Z", GILT, **OUTLINE),
              line("M-9-17V8", "#ffffff", 2.5, opacity=.6), turn=45)


def record_book():
    """A thread-bound book and a clock."""
    book = (rect(-28, -34, 58, 74, 4, PAPER, **OUTLINE)
            + rect(-32, -39, 58, 74, 4, SAPPHIRE, **OUTLINE)
            + line("M-21-38V34M-31-26h10M-31-10h10M-31 6h10M-31 22h10", CREAM, 1.8)
            + rect(1, -32, 17, 38, 1, PAPER, **edge(1.5))
            + line("M6-25h7M6-18h7M6-11h7", BROWN, 2))
    clock = (disc(0, 0, 21, GILT, **OUTLINE) + disc(0, 0, 15.5, IVORY_FILL, **edge(1.5))
             + line("M0-10V0L8 4", RED, 3))
    return at(-5, -1, book, turn=-7) + at(21, 19, clock)


def headset():
    """A headset round a speech bubble."""
    bubble = path("M-12-18H12Q20-18 20-10V4Q20 12 12 12H0L-10 21V12Q-20 12-20 4V-10Q-20-18-12-18Z",
                  IVORY_FILL, **OUTLINE)
    return (cord("M-34 0C-38-52 38-52 34 0", GOLD, 6) + cord("M35 12Q34 36 8 36", GOLD, 3)
            + mirrored(rect(27, -12, 17, 32, 7, JADE, **OUTLINE),
                       line("M32-5V6", "#ffffff", 2, opacity=.6))
            + rect(-6, 30, 19, 12, 6, LACQUER, **OUTLINE) + bubble
            + "".join(disc(x, -3, 3, RED) for x in (-10, 0, 10)))


def open_door():
    """A studded door ajar, and the way out."""
    studs = (disc(x, y + x / 6, 2, GOLD) for x in (-27, -18) for y in (-16, -2, 12, 26))
    return (rect(-35, -37, 52, 72, 3, WOOD, **OUTLINE) + rect(-28, -30, 38, 64, 0, "#ffe9a0")
            + path("M-34-34L-10-25V43L-34 34Z", LACQUER, **OUTLINE) + "".join(studs)
            + rect(-39, -41, 60, 9, 3, GILT, **OUTLINE)
            + path("M1-6H24V-18L46 2L24 22V10H1Z", JADE, **OUTLINE)
            + line("M5-2H27", "#ffffff", 2, opacity=.6))


ICONS = {
    "music-on": music_on, "music-off": music_off, "volume-up": sound_on, "volume-mute": sound_off,
    "speed_1": tortoise, "speed_2": hare, "speed_3": rocket,
    "history": record_book, "support": headset, "exit": open_door,
}

for name, icon in ICONS.items():
    register(f"img/menu/{name}.png", 100, 100, icon)
