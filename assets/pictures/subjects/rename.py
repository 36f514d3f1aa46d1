"""The window in which the player chooses a name."""
from pictures.drawing.boards import FOOTNOTE, board
from pictures.drawing.lettering import label, text, title
from pictures.drawing.ornaments import cloud, sunburst
from pictures.drawing.palette import (BROWN, GILT, GOLD, INK, JADE, KAI, LACQUER, PAPER, RED,
                                      SHADOW)
from pictures.drawing.panda import panda
from pictures.drawing.panels import rimmed
from pictures.drawing.shapes import at, edge, group, line, mirrored, notched, path, rect
from pictures.drawing.treasure import diamond
from pictures.registry import picture

FORM_X = -186  # the middle of the text field and of the button below it


def writing_brush():
    """A bamboo brush, its inked tip up."""
    return (rect(-8, -90, 16, 220, 6, JADE, **edge(2.5)) + line("M-8-30H8M-8 90H8", BROWN, 2.5)
            + path("M-11-98C-30-128-6-150 2-182C12-150 30-128 11-98Z", "url(#ivory)", **edge(2.5))
            + path("M-17-132Q-12-150 2-182Q9-156 18-132L9-139L1-128L-7-139Z", INK)
            + rect(-13, -102, 26, 17, 4, GILT, **edge(2.5)))


@picture("img/game_register_bg.png", 1036, 628)
def rename_board():
    """A frame for the text field on the left, and the panda with a brush on the right."""
    form = (label(0, -128, "請輸入你的名字", 40)
            + mirrored(at(206, -124, cloud(), s=.6))
            + at(0, -38, rimmed(notched(580, 92, 7), "url(#ivory)", 5, False))
            + label(0, 48, "最多 5 個中文字或 15 個英文字母", 28, FOOTNOTE))
    host = at(-160, 6, writing_brush(), turn=-4) + panda(-78, 14)
    return (board(1036, 628) + at(FORM_X, 0, form)
            + at(316, 0, sunburst(190), opacity=.5) + at(334, 50, host, s=.98, filter=SHADOW))


def hint_scroll(headline, *detail):
    """An open scroll with a headline on a lacquer band and one line below it."""
    roller = (rect(236, -96, 12, 184, 6, GILT, **edge())
              + rect(228, -82, 28, 158, 8, LACQUER, **edge(2.5))
              + line("M236-72V66", "#ffffff", 3, opacity=.35))
    band = rimmed(notched(340, 76, 12), LACQUER, 5) + title(0, -4, headline, 54, KAI)
    return group(rect(-236, -74, 472, 142, 0, PAPER, **edge(2.5)),
                 line("M-228-66H228M-228 60H228", GOLD, 3), mirrored(roller),
                 at(0, -40, band), at(0, 30, *detail), filter=SHADOW)


@picture("img/game_register_first.png", 543, 209)
def free_hint():
    """The first name costs nothing."""
    return hint_scroll("取個好名字", text(40, 0, "第一次取名", 36, BROWN, anchor="end"),
                       text(52, 0, "免費", 42, RED, anchor="start"))


@picture("img/game_register_second.png", 543, 209)
def paid_hint():
    """Every later name costs diamonds."""
    return hint_scroll("更改名字", text(-14, 0, "每次更改需", 36, BROWN, anchor="end"),
                       at(20, -1, diamond(), s=.6),
                       text(52, 0, "500 鑽石", 36, RED, anchor="start"))
