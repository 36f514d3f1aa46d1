"""The leaderboard window and the flags of its players' countries."""
from functools import partial
from pathlib import Path

from pictures.drawing.boards import (IDLE_TAB, board, column_of, recess, slip, sprig,
                                     upright_heading)
from pictures.drawing.emblems import trophy_icon
from pictures.drawing.lettering import label, title
from pictures.drawing.ornaments import cloud, sunburst
from pictures.drawing.palette import LACQUER, SHADOW, WOOD
from pictures.drawing.panels import rimmed
from pictures.drawing.shapes import at, mirrored, rect
from pictures.registry import picture, register, register_file

TABS = {"coin": "金幣", "level": "等級", "gold": "黃金"}
FLAG_FOLDER = Path("/usr/share/iso-flags-svg/country-4x3")
UNKNOWN_COUNTRY = "zz"  # the package draws it as an empty grid

register("img/rank/rank_text.png", 144, 435, partial(upright_heading, "排行榜", 124, 419))


@picture("img/rank/bg.png", 1608, 858)
def leaderboard_board():
    """The cup stands in the corner that the name and the tabs leave free."""
    cup = mirrored(at(22, 50, sprig(), s=.95)) + at(0, 0, trophy_icon(), s=1.6)
    return (board(1608, 858) + at(-656, 220, sunburst(130), opacity=.6)
            + at(-656, 240, cup, mirrored(at(42, 84, cloud(), s=.75)), filter=SHADOW))


@picture("img/rank/table_bg.png", 1293, 758)
def table_background():
    """A hollow for the list, with a red shelf at the bottom for the player's own row."""
    return recess(1289, 754) + rect(-643, 281, 1286, 95, 12, LACQUER)


@picture("img/rank/row.png", 1243, 90)
def ranking_row():
    """Paper that is tinted under the rank and under the value."""
    tints = (rect(x, -33, w, 66, 8, "#e9c978", opacity=.35) for x, w in ((-609, 120), (350, 259)))
    return slip(1239, 82) + "".join(tints)


def tab(words, selected):
    """A tab on the list's left edge: wide, red and gilded when selected."""
    left = -30 if selected else -22
    outline = f"M31-66H{left + 18}Q{left}-66 {left}-48V48Q{left} 66 {left + 18} 66H31Z"
    if selected:
        return rimmed(outline, LACQUER, 4) + column_of(
            words, 50, lambda y, char: title(1, y - 2, char, 41))
    return rimmed(outline, WOOD, 3) + column_of(
        words, 44, lambda y, char: label(5, y - 1, char, 34, IDLE_TAB))


def country_flags():
    """The flag files that are named by a two-letter country code."""
    flags = [flag for flag in FLAG_FOLDER.glob("[a-z][a-z].svg") if flag.stem != UNKNOWN_COUNTRY]
    if not flags:
        raise FileNotFoundError(f"No flags in {FLAG_FOLDER}: install the package iso-flags-svg")
    return flags


for kind, caption in TABS.items():
    for state in ("on", "off"):
        register(f"img/rank/new_btn_{kind}_{state}.png", 72, 144,
                 partial(tab, caption, state == "on"))
for source in country_flags():
    register_file(f"img/country_flags/{source.stem.upper()}.jpg", 48, 33, source)
