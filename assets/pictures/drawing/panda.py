"""The panda who hosts the windows: about 300 wide and 400 high."""
from pictures.drawing.boards import cord
from pictures.drawing.effects import gradient
from pictures.drawing.ornaments import cloud
from pictures.drawing.palette import GILT, GOLD, LACQUER, PINK
from pictures.drawing.shapes import at, disc, edge, line, mirrored, oval, path, scatter

KEYLINE = "#12141a"
FUR = "url(#fur)"
OUTLINE = edge(3, KEYLINE)


def _head():
    """A smiling face, about 220 across."""
    eye = (at(43, 0, oval(0, 0, 26, 34, FUR), turn=-28) + disc(39, -4, 13, "#ffffff")
           + disc(38, -3, 9, KEYLINE))
    lip = "M0 40Q4 64 25 50"
    cheek = oval(72, 40, 16, 9.5, PINK, opacity=.4)
    return (mirrored(disc(76, -70, 34, FUR, **OUTLINE), disc(77, -71, 16, "#59607a"))
            + path("M0-88C66-88 108-40 108 16C108 68 56 90 0 90S-108 68-108 16C-108-40-66-88 0-88Z",
                   "url(#ivory)", **OUTLINE)
            + mirrored(eye, cheek) + disc(-41, -7, 3.6, "#ffffff") + disc(35, -7, 3.6, "#ffffff")
            + path("M-17 55Q0 88 17 55L0 48Z", "#b3202c", **edge(2.5, KEYLINE))
            + oval(0, 66, 7, 4, "#ff8d9c")
            + mirrored(path(lip + "L20 38Z", "#f6f0dc"), line(lip, KEYLINE, 3.5))
            + path("M-15 26Q0 19 15 26Q11 42 0 42T-15 26Z", KEYLINE)
            + oval(-4, 27, 5, 2, "#ffffff", opacity=.6))


def _foot():
    """A hind paw, sole forward."""
    pad = "#c9a9a0"
    return at(86, 160, oval(0, 0, 42, 46, FUR, **OUTLINE), oval(0, 12, 19, 16, pad),
              scatter(disc(0, 0, 7, pad), (-20, -13, 1, 0), (0, -22, 1, 0), (20, -13, 1, 0)),
              turn=22)


def _jacket():
    """The body, in a red jacket with knotted buttons."""
    coat = "M-72-20C-112 20-122 90-112 132Q0 170 112 132C122 90 112 20 72-20Z"
    frog = cord("M-20 0H20", GOLD, 4) + disc(0, 0, 6, GILT, **edge())
    return (oval(0, 136, 108, 56, "url(#ivory)", **OUTLINE) + path(coat, LACQUER, **edge(3))
            + path(coat, "url(#lattice)") + line("M0 0V148M-111 129Q0 166 111 129", GOLD, 5)
            + "".join(at(0, y, frog) for y in (30, 64, 98))
            + mirrored(at(52, 106, cloud(), s=.45)))


def _arm(turn):
    """The arm on the viewer's right, turned about its shoulder."""
    return at(84, 14, oval(0, 78, 27, 30, FUR, **OUTLINE),
              path("M-28-6Q0-34 28-6L33 62H-33Z", LACQUER, **edge(3)),
              path("M-34 52H34V67H-34Z", GILT, **edge(2.5)), turn=turn)


def panda(left_turn, right_turn):
    """The seated panda. Each arm hangs at 0 degrees, and a negative turn lifts it outwards."""
    return (gradient("fur", ("#434a5c", "#1c1f28"), x2=.5, y2=1) + _jacket() + mirrored(_foot())
            + at(0, -84, _head(), turn=-5) + at(0, 0, _arm(left_turn), s=-1) + _arm(right_turn))
