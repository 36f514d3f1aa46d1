"""The result of a hand and the final settlement of a game."""
from functools import partial

from pictures.drawing.lettering import title
from pictures.drawing.ornaments import cloud
from pictures.drawing.palette import GOLD, JADE, LACQUER, NIGHT, PAPER, WOOD
from pictures.drawing.panels import button, rimmed
from pictures.drawing.scenery import grove_layer, mountains
from pictures.drawing.shapes import at, edge, el, group, line, mirrored, notched, path, rect
from pictures.registry import picture, register
from pictures.subjects.match.fittings import dark_plate


@picture("img/tile_bg.png", 1200, 170)
def hand_tray():
    """Holds the seventeen tiles of the winning hand."""
    return (rimmed(notched(1186, 156, 10), WOOD, 5, lattice=False)
            + rect(-581, -64, 1162, 128, 8, NIGHT, opacity=.35))


@picture("img/score_row_bg.png", 1200, 100)
def pattern_row():
    return (path(notched(1192, 88, 10), NIGHT, fill_opacity=.82, **edge(2, "#a9812f"))
            + mirrored(path("M572 0L579-9L586 0L579 9Z", GOLD)))


@picture("img/gamescoring_bg_total.png", 1200, 340)
def totals_box():
    """Ruled for four lines, 76 apart; the last, the sum, lies on a red band."""
    return (dark_plate(1200, 340) + line("M-560-76H560M-560 0H560", GOLD, 1.2, opacity=.3)
            + at(0, 115, path(notched(1152, 70, 8), "#7f0c14", **edge(1.5, GOLD))))


register("img/player_bg.png", 720, 196, partial(dark_plate, 720, 196))
register("img/oversettle_bg_aiinfo.png", 488, 198, partial(dark_plate, 488, 198))


@picture("img/oversettle_bg_myinfo.png", 388, 618)
def player_panel():
    return dark_plate(388, 618, 18, 8) + at(0, 280, mirrored(at(30, 0, cloud(), s=.5)))


@picture("img/oversettle_bg_board.png", 1468, 758)
def settlement_board():
    """A framed painting of bamboo and hills under the screen's title."""
    paper = notched(1404, 676, 20)
    hills = mountains("far", ((420, 330, 230), (760, 250, 200), (1060, 380, 240)), "#8fb89a")
    grove = grove_layer("painted", (30, 95, 170, 1250, 1320, 1380), 20, 720, .1)
    painting = group(at(-702, -372, group(hills, opacity=.6), group(grove, opacity=.75)),
                     clip_path="url(#paper-edge)")
    return (el("clipPath", path(paper, "#000000"), id="paper-edge")
            + at(0, 10, rimmed(notched(1450, 720, 24), WOOD, 7), path(paper, PAPER), painting,
                 line(paper, GOLD, 3))
            + at(0, -339, mirrored(at(200, 2, cloud(), s=.9)),
                 rimmed(notched(330, 66, 12), LACQUER, 5), title(0, -2, "一雀結算", 48)))


def result_button(words, fill):
    return at(-1, -5, button(306, 94, words, fill))


for name, *look in (("share", "分享", JADE), ("next", "下一局", LACQUER),
                    ("finish", "回到大廳", LACQUER)):
    register(f"img/games_{name}_btn.png", 340, 130, partial(result_button, *look))
