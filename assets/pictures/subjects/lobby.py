"""The lobby: its backdrop, its two large buttons and the bar along its bottom."""
from functools import partial

from pictures.drawing import emblems
from pictures.drawing.lettering import label
from pictures.drawing.ornaments import cloud, lantern, sparkle, sunburst
from pictures.drawing.palette import CREAM, GOLD, JADE, LACQUER, PINE, RED, SHADOW, WOOD
from pictures.drawing.panels import button, medallion, rimmed
from pictures.drawing.scenery import bamboo_backdrop, bank, boulder
from pictures.drawing.shapes import (around, at, disc, grid, group, line, mirrored, notched, oval,
                                     pill, scatter)
from pictures.drawing.tiles import standing_tile
from pictures.drawing.treasure import chest, die, ingot
from pictures.registry import picture, register

BAR_BUTTONS = (
    ("topup", "儲值", emblems.top_up_icon),
    ("upgrade", "升級", emblems.upgrade_icon),
    ("alliance", "聯盟", emblems.alliance_icon),
    ("leaderboard", "排行榜", emblems.trophy_icon),
    ("mission", "任務", emblems.mission_icon),
)


def near_shore():
    """Grass and rocks along the bottom, for the screens that have no bar to cover it."""
    return (bank("M380 950Q620 900 860 922T1540 940V1000H380Z", "#0f5636",
                 ((470, 940), (640, 922), (1060, 936), (1290, 940), (1450, 938)))
            + scatter(boulder(), (560, 1010, .9, 0), (640, 1016, .5, 0), (1400, 1016, .75, 0))
            + bank("M0 1000Q480 990 960 1030T1920 1000V1080H0Z", "#0a3d29",
                   [(x, 1030) for x in (90, 260, 430, 720, 1230, 1520, 1680, 1840)])
            + bank("M0 1070H1920V1080H0Z", "#062c1f", [(x, 1078) for x in range(20, 1920, 125)]))


@picture("img/bg.jpg", 1920, 1080, centred=False)
def backdrop():
    """The grove, with the sun where the start button stands."""
    return (bamboo_backdrop() + near_shore()
            + scatter(lantern(), (130, 250, .85, 0), (1790, 250, .85, 0))
            + at(960, 540, sunburst(400), opacity=.85))


@picture("img/lobby/btn_start.png", 500, 370)
def start_button():
    """A fan of four tiles over the words."""
    fan = "".join(at(0, 330, at(-55, -476, standing_tile(code), s=1.15), turn=turn, filter=SHADOW)
                  for code, turn in ((10, -24), (19, 24), (32, -8.2), (33, 8.2)))
    halo = rimmed(pill(330, 330), PINE, 10) + around(36, disc(0, -149, 3, GOLD))
    return at(0, -2, at(0, -12, halo), at(0, -4, fan, s=.92),
              mirrored(at(190, 44, cloud(), s=.86)),
              at(0, 112, button(460, 124, "開始遊戲", size=80)),
              scatter(sparkle(), (-112, -138, 1.3, 0), (186, -72, 1, 0), (-214, 78, 1.1, 0)),
              s=.95)


@picture("img/lobby/btn_everyday.png", 392, 266)
def daily_button():
    """An open chest over the words."""
    four = die(grid([-10, 10], [-10, 10], [RED] * 4))
    treasure = group(at(0, -30, chest()), at(-132, 28, ingot(), s=.85, turn=-12),
                     at(134, 26, four, turn=16), filter=SHADOW)
    return at(0, -6, treasure, at(0, 86, button(330, 80, "每日獎勵", JADE, 54)),
              scatter(sparkle(), (-66, -84, 1.1, 0), (104, -108, .9, 0), (-128, -34, .7, 0)),
              s=.94)


@picture("img/lobby/bottom_bg.png", 1920, 250)
def bottom_bar():
    """A pine ledge that rises in the middle, lit behind the buttons. Wide screens stretch it."""
    outline = "M-990 150V10H-690C-600 10-620-104-520-104H520C620-104 600 10 690 10H990V150Z"
    light = oval(0, -8, 560, 88, "url(#glow)", opacity=.45)
    return (rimmed(outline, PINE, 8) + mirrored(at(570, 56, cloud(), s=1.1)) + light
            + line("M-640 104H-30M30 104H640", GOLD, 1.5, opacity=.55)
            + at(0, 104, medallion(8, LACQUER)))


def bar_button(words, icon):
    """An icon standing on its name plate."""
    return (at(-1, -13, icon(), filter=SHADOW)
            + at(0, 51, rimmed(notched(120, 40, 7), WOOD, 3, False), label(0, -1, words, 30)))


for name, caption, drawing in BAR_BUTTONS:
    register(f"img/lobby/btn_{name}.png", 130, 152, partial(bar_button, caption, drawing))


@picture("img/lobby/notify.png", 44, 44)
def notification_dot():
    """An exclamation mark on red."""
    return medallion(16, LACQUER) + line("M0-8V1M0 8.5v.1", CREAM, 5)
