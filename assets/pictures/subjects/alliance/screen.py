"""The alliance screen: its tabs, the gold vault, the tab for adding allies and the guide.

From the centre of the left panel, the tabs lie at y = -130, 0, 130 and 260; a tab's dot is at
(182, -40) from the tab.
From the centre of the vault: the box (0, -8), the amount line (0, 140), the button (0, 252).
The player's own id is centred 68 right of its background's centre.
From the centre of a recommendation: avatar (-168, 0), name from (-106, -22), level from
(-62, 24), invite button (172, 0).
"""
from functools import partial

from pictures.drawing.boards import board, sprig
from pictures.drawing.effects import gradient
from pictures.drawing.emblems import alliance_icon, avatar
from pictures.drawing.lettering import label, title
from pictures.drawing.ornaments import cloud, sparkle, sunburst
from pictures.drawing.palette import (BROWN, CREAM, GILT, GOLD, JADE, LACQUER, PAPER, PINE,
                                      SAPPHIRE, SHADOW, WOOD)
from pictures.drawing.panels import button, medallion, panel, rimmed, well
from pictures.drawing.shapes import (at, disc, edge, group, line, mirrored, notched, oval, path,
                                     pill, rect, scatter)
from pictures.drawing.treasure import chest, coin, ingot
from pictures.registry import picture, register
from pictures.subjects.lobby import notification_dot
from pictures.subjects.top_bar import add_mark, rename_mark

FOLDER = "img/alliance/"
BOX_SIZE = 320, 250
COLLECT_SIZE = 307, 107
RECOMMENDATION_SIZE = 462, 121


@picture(FOLDER + "left/bg.png", 650, 800)
def tab_panel():
    """Narrower than its canvas, because the guide's background reaches over the right edge."""
    crest = (disc(0, -10, 130, "url(#glow)", opacity=.4)
             + mirrored(at(52, 16, sprig(), s=1.2, turn=10), at(136, 46, cloud(), s=.9))
             + at(0, 0, alliance_icon(), s=1.45, filter=SHADOW))
    return at(0, 8, panel(560, 750)) + at(0, -266, crest, s=.96)


def allies_icon():
    """Two friends."""
    return at(17, -9, avatar().replace(SAPPHIRE, JADE), s=.46) + at(-13, 8, avatar(), s=.52)


def vault_icon():
    """The vault's chest."""
    return at(0, 1, chest(), s=.37)


def add_icon():
    """A new friend."""
    return at(-4, -2, avatar(), s=.6) + at(23, 18, add_mark(), s=1.2)


def guide_icon():
    """An open book."""
    return mirrored(path("M0-16H38V27H0Z", SAPPHIRE, **edge()),
                    path("M0-19Q16-30 33-24V20Q16 14 0 24Z", PAPER, **edge()),
                    *(line(f"M7 {y}q9-6 19-4", "#94703c", 2.5) for y in (-11, -1, 9)))


def tab(words, icon, chosen):
    """Bright lacquer and gilded words when chosen; plain rosewood otherwise."""
    outline = notched(383, 93, 13)
    if chosen:
        plate = (rimmed(outline, LACQUER, 6) + rect(-170, -38, 340, 34, 12, "url(#gloss)")
                 + title(44, -2, words, 54))
    else:
        plate = rimmed(outline, WOOD, 4) + label(44, -2, words, 48, "#e6cf9c")
    return plate + at(-126, 0, icon(), filter=SHADOW)


TABS = {"alliance": ("我的盟友", allies_icon), "treasure": ("聯盟金庫", vault_icon),
        "add": ("新增盟友", add_icon), "guide": ("盟友指南", guide_icon)}

for tab_id, look in TABS.items():
    for state in ("on", "off"):
        register(f"{FOLDER}left/{tab_id}_{state}.png", 401, 111,
                 partial(tab, *look, chosen=state == "on"))

register(FOLDER + "left/notify.png", 44, 44, notification_dot)


@picture(FOLDER + "treasure/normal_bg.png", 387, 388)
def vault():
    """A lit alcove for the box, above a well for the amount."""
    return (at(0, 8, rimmed(notched(369, 354, 18), PINE, 6))
            + at(0, -12, sunburst(160), opacity=.55) + oval(0, 94, 140, 15, "#021712", opacity=.5)
            + at(0, 140, well(336, 50))
            + at(0, -164, mirrored(at(104, 2, cloud(), s=.7)),
                 rimmed(notched(150, 48, 8), LACQUER, 4), title(0, -2, "金庫", 36)))


@picture(FOLDER + "treasure/gold_box_open.png", *BOX_SIZE)
def open_box():
    """The chest, full and spilling over."""
    return (group(at(0, 2, chest(), s=1.12), at(-116, 82, ingot(), s=.66, turn=-10),
                  scatter(coin(), (126, 84, .72, 20), (100, 92, .62, -10)), filter=SHADOW)
            + scatter(sparkle(), (-72, -62, 1.2, 0), (120, -84, 1, 0), (-132, -10, .8, 0)))


@picture(FOLDER + "treasure/gold_box_close.png", *BOX_SIZE)
def closed_box():
    """The same chest with its lid down."""
    straps = mirrored(path("M58 86V-20Q58-46 52-60H70Q76-46 76-20V86Z", GILT, **edge()),
                      *(disc(67, y, 3, BROWN) for y in (-24, 32, 60)))
    return at(0, 2, rimmed("M-96 8H96L90 86H-90Z", LACQUER, 7),
              rimmed("M-97 4V-14Q-95-58-58-58H58Q95-58 97-14V4Z", LACQUER, 7),
              rect(-50, -50, 100, 22, 10, "url(#gloss)"), straps,
              rect(-102, 0, 204, 15, 5, GILT, **edge()), rect(-10, -16, 20, 30, 6, GILT, **edge()),
              at(0, 24, medallion(17, GILT), path("M-4 9L-2 1A5 5 0 1 1 2 1L4 9Z", BROWN)),
              s=1.12, filter=SHADOW)


def raised_button(width, height, words, fill):
    """A button lifted on its canvas, to leave room for the shadow."""
    return at(-1, -6, button(width, height, words, fill))


register(FOLDER + "treasure/collect_on_bg.png", *COLLECT_SIZE,
         partial(raised_button, 276, 76, "領取", LACQUER))


@picture(FOLDER + "treasure/collect_off_bg.png", *COLLECT_SIZE)
def waiting_button():
    """A dull, blank key that carries the countdown."""
    return (gradient("slate", ("#4d5f5a", "#25332f"), x2=0, y2=1)
            + at(0, -3, path(pill(276, 76), "url(#slate)", **edge(9, "#18211e")),
                 line(pill(276, 76), "#a3ab9c", 5), filter=SHADOW))


@picture(FOLDER + "add/my_uid_bg.png", 458, 55)
def own_id_field():
    """A caption, with room for the id to its right."""
    return (rimmed(pill(444, 42), PINE, 3, False)
            + at(-148, 0, rimmed(pill(148, 42), WOOD, 3, False), label(0, -1, "我的UID", 28)))


@picture(FOLDER + "add/invite_uid_bg.png", 356, 59)
def typed_id_field():
    """An empty field; the pencil says that it can be written in."""
    return rimmed(pill(344, 47), "#04201a", 3, False) + at(148, 0, rename_mark())


register(FOLDER + "add/share_btn.png", 246, 101, partial(raised_button, 216, 70, "分享", SAPPHIRE))
register(FOLDER + "add/send_btn.png", 246, 101,
         partial(raised_button, 216, 70, "送出邀請", LACQUER))
register(FOLDER + "add/retry_btn.png", 253, 107, partial(raised_button, 216, 70, "換一批", JADE))


def recommendation(fill):
    """The level is shown as a bare number, so its caption is part of the picture."""
    return (rimmed(notched(448, 107, 11), fill, 4) + disc(-168, 0, 56, "url(#glow)", opacity=.4)
            + label(-106, 24, "LV", 28, GOLD, "start"))


register(FOLDER + "add/recommend_bg.png", *RECOMMENDATION_SIZE, partial(recommendation, PINE))


@picture(FOLDER + "add/send_bg.png", *RECOMMENDATION_SIZE)
def invited_recommendation():
    """A tick takes the place of the invite button."""
    tick = "M153-18L167-4L191-32"
    return (recommendation(WOOD) + line(tick, BROWN, 13) + line(tick, "#6fd05a", 8)
            + label(170, 24, "已邀請", 26))


@picture(FOLDER + "add/invite_btn.png", 92, 83)
def invite_button():
    """A square key with a plus over the word."""
    return (rimmed(notched(80, 71, 7), JADE, 4, False) + rect(-32, -30, 64, 26, 8, "url(#gloss)")
            + line("M-10-15H10M0-25V-5", BROWN, 9) + line("M-10-15H10M0-25V-5", CREAM, 5)
            + label(0, 14, "邀請", 27))


register(FOLDER + "guide/bg.png", 1058, 670, partial(board, 1058, 670))
