"""The claim dialog and the frame of a player's details."""
from functools import partial

from pictures.drawing.palette import (BROWN, CREAM, GILT, GOLD, INK, JADE, LACQUER, NIGHT, PINE,
                                      SAPPHIRE, SHADOW)
from pictures.drawing.panels import button, medallion, rimmed
from pictures.drawing.shapes import at, disc, edge, group, line, mirrored, notched, path, rect
from pictures.registry import picture, register
from pictures.subjects.match.fittings import CALL_FILLS, SLATE, dark_plate, extra_paints


@picture("img/bonus_bg.png", 498, 358)
def dialog_panel():
    """Cut in nine, 50 from each edge. Only the corners keep their shape, so the rest is plain."""
    corner = mirrored(line("M-200-155H-212V-144H-225V-131M-203-146V-135H-216", GOLD, 2, opacity=.7))
    return (rimmed(notched(480, 340, 20), PINE, 8, lattice=False)
            + line("M-200-155H200M-200 155H200M-225-131V131M225-131V131", GOLD, 2, opacity=.7)
            + corner + at(0, 0, corner, turn=180))


@picture("img/tip_action_bg.png", 414, 164)
def tile_tray():
    """The recess for the tiles of one claim."""
    return rect(-205, -80, 410, 160, 16, NIGHT, fill_opacity=.7, **edge(2.5, "#a9812f"))


def claim_icon(char):
    return extra_paints() + group(at(-2, -3, medallion(65, CALL_FILLS[char], char)), filter=SHADOW)


def claim_button(words, fill, size):
    return extra_paints() + at(-1, -5, button(258, 106, words, fill, size))


for name, char in (("chow", "吃"), ("pung", "碰"), ("kong", "槓")):
    register(f"img/{name}_btn01.png", 164, 164, partial(claim_icon, char))
for name, *look in (("win_btn01", "胡", LACQUER, 78), ("listening_btn", "聽牌", SAPPHIRE, 66),
                    ("cancel_btn01", "取消", SLATE, 62)):
    register(f"img/{name}.png", 289, 144, partial(claim_button, *look))


@picture("img/alpha_btn.png", 128, 128)
def peek_button():
    """An eye: look at the table behind the dialog."""
    eye = (path("M-36 0Q0-40 36 0Q0 38-36 0Z", CREAM, **edge(3))
           + disc(0, 0, 16, GILT, **edge(2, BROWN)) + disc(0, 0, 9, INK)
           + disc(-5, -5, 3.6, "#ffffff"))
    return group(at(0, -2, medallion(49, JADE), eye), filter=SHADOW)


@picture("img/bg_infoframe.png", 370, 240)
def info_frame():
    """Ruled for three lines: the seat's winds, its name and its coins."""
    rule = line("M-140 0H-12M12 0H140", GOLD, 1.2) + path("M-6 0L0-4L6 0L0 4Z", GOLD)
    return dark_plate(370, 240, 12) + group(at(0, -36, rule), at(0, 36, rule), opacity=.55)
