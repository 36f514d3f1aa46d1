"""The maker's logo and the application's icon."""
from pictures.drawing.boards import clipped, sprig
from pictures.drawing.effects import gradient
from pictures.drawing.ornaments import sparkle, sunburst
from pictures.drawing.palette import BROWN, JADE, PINE, SHADOW
from pictures.drawing.panels import medallion, rimmed
from pictures.drawing.shapes import at, edge, line, mirrored, rect
from pictures.drawing.tiles import standing_tile
from pictures.registry import picture

MAKER_LETTERS = (  # left edge and strokes of V, E, L, N, O, R
    (-272, "M0-42L42 42L84-42"),
    (-146, "M68-42H0V42H68M0 0H54"),
    (-32, "M0-42V42H66"),
    (76, "M0 42V-42L74 42V-42"),
    (194, "M0 0a46 44 0 0 1 92 0a46 44 0 0 1-92 0Z"),
    (332, "M0 42V-42H42a24 24 0 0 1 0 48H0M38 6L72 42"),
)


@picture("img/velnor.png", 893, 131)
def maker_logo():
    """A bamboo seal and the maker's name in gold wire."""
    def lettering(paint, width):
        return "".join(at(x + 20, 0, line(strokes, paint, width)) for x, strokes in MAKER_LETTERS)

    stalk = "".join(rect(-8, y, 16, 27, 5, JADE, **edge(1.5, "#b9f2b4")) for y in (-43, -14, 15))
    seal = medallion(55, PINE) + at(-18, 0, stalk, turn=8) + at(-9, 8, sprig(), s=.66)
    wire = gradient("wire", ("#fff7c8", "#fbd866", "#d8941f"), gradientUnits="userSpaceOnUse",
                    x1=0, x2=0, y1=-48, y2=48)
    return wire + at(-374, 0, seal) + lettering(BROWN, 21) + lettering("url(#wire)", 15)


@picture("img/icon.png", 256, 256)
def application_icon():
    """The green dragon before the red one, among bamboo leaves."""
    frame = ("M-72-118H72Q118-118 118-72V72Q118 118 72 118H-72Q-118 118-118 72V-72"
             "Q-118-118-72-118Z")

    def tile(code, x, turn, size):
        return at(x, 2, at(-48, -80, standing_tile(code)), s=size, turn=turn, filter=SHADOW)

    return (rimmed(frame, PINE, 9) + clipped("face", frame, sunburst(170))
            + mirrored(at(38, -44, sprig(), s=.9), at(30, 72, sprig(), s=.9, turn=36))
            + rimmed(frame, "none", 9, False) + tile(33, 47, 9, .98) + tile(32, -44, -7, 1.04)
            + at(-88, -74, sparkle(), s=1.4))
