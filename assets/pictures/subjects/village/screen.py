"""The village screen: the frame and covers of an icon, the detail panel and its buttons.

An icon's frame, building and covers all share one centre. From it, the caption is at (0, 134).
During an upgrade the building rises by 28 and the countdown row lies at (0, 76), with its text
at (-30, 76) and the small speed-up button at (96, 76). The complete badge is at (0, -140).

From the centre of the panel: icon (0, -250), description (0, -40), effect caption (0, 42),
effect (-165, 108), arrow (0, 108), next effect (165, 108), locked text (0, 78), cost (-214, 282),
time (-10, 282), action button (212, 282), diamond tag (212, 212) with its figure 18 further
right, player level (0, 380).
"""
from functools import partial

from pictures.drawing.boards import clipped, recess, sprig
from pictures.drawing.effects import gradient
from pictures.drawing.lettering import label, title
from pictures.drawing.ornaments import cloud, sparkle
from pictures.drawing.palette import (BEVEL, BROWN, CREAM, GILT, GOLD, JADE, LACQUER, PINE,
                                      SAPPHIRE, SHADOW, WOOD)
from pictures.drawing.panels import button, medallion, panel, rimmed, well
from pictures.drawing.shapes import at, disc, edge, group, line, mirrored, notched, oval, path, pill
from pictures.drawing.treasure import coin, diamond
from pictures.registry import picture, register
from pictures.subjects.village.buildings import ICON_SIZE

FOLDER = "img/upgrade_scene/"
WINDOW_RADIUS = 134
WINDOW = pill(2 * WINDOW_RADIUS, 2 * WINDOW_RADIUS)
CAPTION_Y = 134
ABOVE_CAPTION = "M-79 104A130.5 130.5 0 1 1 79 104Z"  # the window, less the caption plate


def window_scenery():
    """The dusk sky, hills and lawn behind every building."""
    hills = "M-140 40Q-112-40-84 20Q-40 70 60 40Q104-56 140 30V90H-140Z"
    return (gradient("dusk", ("#0f4f5c", "#2a8f86", "#bfe3b4"), x2=0, y2=1)
            + clipped("window", WINDOW, path(WINDOW, "url(#dusk)"),
                      disc(0, -14, 128, "url(#glow)", opacity=.6),
                      path(hills, "#1f7a68", opacity=.7), oval(0, 130, 190, 78, JADE)))


@picture(FOLDER + "frame.png", 310, 360)
def icon_frame():
    """A round window above a plate for the level."""
    return group(window_scenery(), rimmed(WINDOW, "none", 8, False),
                 at(0, CAPTION_Y, rimmed(notched(212, 52, 9), WOOD, 4, False)), filter=SHADOW)


@picture(FOLDER + "cover_black.png", ICON_SIZE, ICON_SIZE)
def dark_cover():
    """Dims the building that opens next."""
    return path(ABOVE_CAPTION, "#01100c", fill_opacity=.64)


@picture(FOLDER + "cover_lock.png", ICON_SIZE, ICON_SIZE)
def lock_cover():
    """Studded gates, shut with a padlock."""
    studs = mirrored(*(disc(x, y, 5.5, "#b98a3a", **edge(1.5))
                       for x, ys in ((26, (-100, 84)), (60, (-84, -46, 68)), (94, (-46, -8, 30)))
                       for y in ys))
    shackle = "M-27-14V-40A27 27 0 0 1 27-40V-14"
    body = notched(104, 80, 10)
    padlock = (line(shackle, BROWN, 17) + line(shackle, GOLD, 12) + line(shackle, CREAM, 3)
               + at(0, 18, group(path(body, GILT), filter=BEVEL), line(body, BROWN, 2.5),
                    line(notched(86, 62, 9), "#9c5f12", 1.5),
                    path("M-8 21L-4 2A10 10 0 1 1 4 2L8 21Z", BROWN)))
    return (path(ABOVE_CAPTION, WOOD) + path(ABOVE_CAPTION, "url(#lattice)")
            + line("M0-129V103", "#1d0803", 4) + studs + group(padlock, filter=SHADOW))


def hourglass():
    """About 34 x 44."""
    return (path("M-13-18Q-13-4-3 0Q-13 4-13 18H13Q13 4 3 0Q13-4 13-18Z", "#c8f6ff", **edge(1.5))
            + path("M-8-9H8L0 0ZM-11 17Q0 1 11 17Z", "#e08a0b")
            + line("M-15-19H15M-15 19H15", BROWN, 8) + line("M-15-19H15M-15 19H15", GOLD, 5))


@picture(FOLDER + "left/bg.png", 684, 883)
def detail_panel():
    """The panel, with a recess for the effect and wells for the cost and the time."""
    cost = at(-214, 282, well(172, 56), at(-42, -58, coin(), s=.7), label(18, -59, "費用", 30))
    time = at(-10, 282, well(220, 56), at(-42, -58, hourglass(), s=.8), label(16, -59, "時間", 30))
    return (at(0, 8, panel(656, 832)) + disc(0, -250, 190, "url(#glow)", opacity=.3)
            + mirrored(at(136, -262, sprig(), s=1.5, turn=8), at(198, -168, cloud(), s=1.15))
            + at(0, 78, recess(600, 148)) + cost + time
            + at(0, 380, rimmed(notched(340, 50, 9), WOOD, 3, False)))


ACTIONS = {"upgrade": ("升級", LACQUER), "speed_up": ("加速", SAPPHIRE), "complete": ("完成", JADE)}

for action, look in ACTIONS.items():
    register(f"{FOLDER}left/{action}_btn.png", 212, 124, partial(button, 176, 76, *look))


@picture(FOLDER + "left/arrow.png", 76, 60)
def effect_arrow():
    """Points from the present effect to the next."""
    return (path("M32 0L4-24V-11H-30V11H4V24Z", GILT, **edge(2.5))
            + line("M-25-6H8V-14", "#ffffff", 2, opacity=.8))


@picture(FOLDER + "left/diamond_tag.png", 160, 56)
def diamond_tag():
    """Holds the price of a speed-up."""
    return well(152, 44) + at(-50, -1, diamond(), s=.52)


@picture(FOLDER + "right/countdown_bg.png", 250, 60)
def countdown_row():
    """Lies under a map icon's remaining time."""
    return rimmed(pill(236, 46), PINE, 3, False)


@picture(FOLDER + "right/speed_up_btn.png", 92, 92)
def small_speed_up_button():
    """A fast-forward key."""
    arrows = path("M-15-13L1 0L-15 13ZM2-13L18 0L2 13Z", GILT, **edge(1.8))
    return group(medallion(30, SAPPHIRE), arrows, filter=SHADOW)


@picture(FOLDER + "right/complete_btn.png", 224, 116)
def complete_badge():
    """A speech bubble that points down at a finished upgrade."""
    bubble = "M-64-36H64a32 32 0 0 1 0 64H14L0 42L-14 28H-64a32 32 0 0 1 0-64Z"
    tick = "M-72-5L-61 7L-43-17"
    return (group(rimmed(bubble, LACQUER, 5), line(tick, BROWN, 13), line(tick, CREAM, 8),
                  title(22, -6, "完成", 44), filter=SHADOW) + at(84, -32, sparkle()))
