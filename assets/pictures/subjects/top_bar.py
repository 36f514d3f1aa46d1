"""The bar across the top of every screen outside the table."""
from pictures.drawing.emblems import avatar, logo
from pictures.drawing.ornaments import cloud
from pictures.drawing.palette import BROWN, CREAM, GILT, GOLD, JADE, NIGHT, PINE
from pictures.drawing.panels import medallion, rimmed, well
from pictures.drawing.shapes import around, at, disc, edge, line, mirrored, path, rect
from pictures.registry import picture, register

WELLS = (  # x, y, width and height of the recess under the name, level, coins and diamonds
    (-340, 60, 328, 50), (-340, 120, 328, 46), (358, 88, 370, 62), (610, 119, 140, 44))

register("img/lobby/avatar.png", 121, 122, lambda: at(0, 0, avatar(), s=.97))
register("img/lobby/logo.png", 302, 164, lambda: at(-1, 2, logo(), s=.92))


@picture("img/lobby/top_bg.png", 1920, 162, centred=False)
def background():
    """A pine lintel that drops in the middle to hold the player's figures."""
    outline = "M-990-20H990V96H840C780 96 790 153 726 153H-726C-790 153-780 96-840 96H-990Z"
    return at(960, 0, rimmed(outline, PINE, 7), mirrored(at(850, 52, cloud(), s=.9)),
              *(at(x, y, well(w, h)) for x, y, w, h in WELLS))


@picture("img/lobby/btn_setting.png", 86, 83)
def settings_button():
    """A cog."""
    return (medallion(34, JADE)
            + at(0, 0, around(8, rect(-5.5, -27, 11, 14, 2.5, GOLD, **edge())),
                 disc(0, 0, 19, GILT), disc(0, 0, 8, NIGHT, **edge()), s=.92))


@picture("img/lobby/btn_back.png", 86, 83)
def back_button():
    """An arrow that turns back."""
    arrow = "M-24-4L-4-22V-12C18-12 27 4 20 22C17 9 9 4-4 4V14Z"
    return medallion(34, JADE) + path(arrow, GILT, **edge(2.5))


@picture("img/lobby/btn_rename.png", 26, 32)
def rename_mark():
    """A pencil."""
    return at(0, 0, path("M-5-14H5V7L0 16L-5 7Z", GILT, **edge(1.5)),
              path("M-5 7H5L0 16Z", CREAM), line("M-5-8H5M-5 7H5M0 14V15", BROWN, 1.5), turn=35,
              s=.92)


@picture("img/lobby/btn_add.png", 32, 32)
def add_mark():
    """A plus sign."""
    return at(0, 0, medallion(15, JADE), line("M-7 0H7M0-7V7", "#ffffff", 4), s=.84)
