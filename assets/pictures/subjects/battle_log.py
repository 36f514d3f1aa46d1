"""The list of recent hands, and the marks of a win, a loss and a draw."""
from functools import partial

from pictures.drawing.boards import PALE_BRASS, board, recess, slip, upright_heading
from pictures.drawing.effects import gradient
from pictures.drawing.lettering import glyph, title
from pictures.drawing.ornaments import cloud, leaf, sparkle
from pictures.drawing.palette import BROWN, GILT, JADE, KAI, LACQUER, NIGHT, SHADOW
from pictures.drawing.panels import medallion, rimmed
from pictures.drawing.shapes import (around, at, disc, edge, line, mirrored, notched, path, ring,
                                     scatter)
from pictures.drawing.tiles import standing_tile
from pictures.registry import picture, register


@picture("img/history_bg_board.png", 1608, 758)
def log_board():
    """The name on the left, and a hollow for the list, which stands 75 right of the centre."""
    tiles = (at(x, y, at(-48, -80, standing_tile(code)), s=.66, turn=turn, filter=SHADOW)
             for code, x, y, turn in ((32, -722, 246, -12), (33, -668, 254, 10)))
    return (board(1608, 758) + at(75, 0, recess(1356, 677)) + "".join(tiles)
            + at(-692, -84, upright_heading("戰鬥紀錄", 124, 470), filter=SHADOW)
            + at(-700, 312, cloud(), s=.9))


@picture("img/history_bg_listview.png", 1336, 146)
def log_row():
    """Paper that is ruled after the time."""
    return slip(1332, 136) + line("M-244-40V40", PALE_BRASS, 1.5, opacity=.7)


@picture("img/history_bg_score.png", 230, 70)
def score_plate():
    """Dark enough for red figures; a black one gets a light edge from the game."""
    return rimmed(notched(220, 60, 6), "#06140f", 3, False)


def win_mark():
    """A gold-petalled medal on ribbons, wreathed in bamboo."""
    wreath = scatter(leaf("#1d8f3e", "#7fd65c"), (22, 34, .38, -12), (32, 22, .36, -44),
                     (37, 6, .36, -64), (36, -12, .34, -72))
    ribbon = path("M6 26L17 57L24 47L36 50L26 20Z", LACQUER, **edge())
    return (mirrored(ribbon, wreath)
            + at(0, -6, around(14, disc(0, -38, 9, GILT, **edge())), medallion(37, LACQUER, "勝"))
            + at(-34, -42, sparkle(), s=.9))


def loss_mark():
    """A cracked slate under a rain cloud."""
    slate = "M-19-44H8L13-33L22-42L44-19V19L19 44H-19L-44 19V-19Z"
    rain_cloud = "M-20 8C-32 8-31-8-20-7C-19-21 1-22 4-10C16-15 26 6 11 8Z"
    return (gradient("slate", ("#8b9bb4", "#4c5b78", "#2b3550"), x2=0, y2=1)
            + at(0, 5, line(slate, NIGHT, 9), path(slate, "url(#slate)", **edge(4.5, "#c3cddd")),
                 line("M13-33L9-26M-42 14L-32 18L-28 30", NIGHT, 2),
                 glyph(1, 3, "負", 58, NIGHT, 7), glyph(0, 1, "負", 58, "#eef3fb", 2))
            + at(-27, -37, path(rain_cloud, "#dbe4f2", **edge(2.2, "#2b3550")),
                 line("M-21 14l-3 7M-11 14l-3 7", "#35a6ee", 3)))


def draw_mark():
    """A jade disc, level between two clouds."""
    return (at(0, -3, disc(0, 0, 47, JADE, **edge(3, BROWN)), ring(43, "#b9f2b4", 1.5),
               around(20, disc(0, -38, 1.8, "#d8fbd0")), disc(0, 0, 33, "#0a5a34"),
               title(0, -2, "和", 52, KAI))
            + mirrored(at(27, 40, cloud(), s=.48)))


def inset(mark):
    """A mark with a margin, because a row shows it right against its left edge."""
    return at(2, 0, mark(), s=.9)


for result, drawing in (("win", win_mark), ("lose", loss_mark), ("draw", draw_mark)):
    register(f"img/oversettle_icon_{result}.png", 123, 123, partial(inset, drawing))
