"""The panel that lists the ways to get coins and diamonds."""
from functools import partial

from pictures.drawing import hoards
from pictures.drawing.boards import FOOTNOTE, IDLE_TAB, board, heading, recess, slip
from pictures.drawing.emblems import mission_icon
from pictures.drawing.lettering import label, text, title
from pictures.drawing.palette import BROWN, GILT, GREEN, JADE, LACQUER, PAPER, PINE, SERIF, WOOD
from pictures.drawing.panels import button, rimmed
from pictures.drawing.shapes import at, edge, line, notched, oval, rect
from pictures.drawing.treasure import coin, diamond
from pictures.registry import picture, register

FOLDER = "img/get_coin_view"
TABS = {"all": "全部", "diamond": "鑽石", "coin": "金幣"}


def calendar():
    """A tear-off calendar with today ticked, about 90 across."""
    binding = (rect(x, -46, 7, 17, 3.5, GILT, **edge(1.5)) for x in (-23, 16))
    return at(0, 2, rect(-37, -30, 78, 72, 6, "url(#bone)", **edge()),
              rect(-40, -36, 78, 73, 6, PAPER, **edge()),
              rect(-40, -36, 78, 22, 6, LACQUER, **edge()), *binding,
              line("M-20 10L-6 24L20-3", GREEN, 9), turn=-6)


def standing(hoard):
    """A hoard at the size of a row's icon."""
    return at(0, 43, hoard(), s=.58)


ROWS = (  # file number, icon, name, description, what it yields, button words and material
    ("01", partial(standing, hoards.diamond_pouch), "鑽石商店", "儲值購買鑽石，首次儲值加贈 100%",
     (diamond,), "前往儲值", LACQUER),
    ("02", partial(standing, hoards.coin_stacks), "金幣商店", "用鑽石兌換金幣，關卡越高換得越多",
     (coin,), "前往兌換", LACQUER),
    ("04", lambda: at(0, 4, mission_icon(), s=.85), "任務獎勵", "完成指定任務，免費獲得鑽石",
     (diamond,), "查看任務", JADE),
    ("07", calendar, "每日簽到", "每天簽到，免費領取金幣或鑽石", (coin, diamond), "立即簽到", JADE),
)


@picture(f"{FOLDER}/bg.png", 1418, 774)
def ways_board():
    """The name at the upper left, beside the tabs, and a hollow for the list."""
    return (board(1418, 774) + at(0, 36, recess(1328, 552))
            + at(-310, -302, heading("獲得金幣與鑽石", 56))
            + label(0, 336, "天天來逛逛，好運跟著來", 24, FOOTNOTE))


def row(icon, name, description, yields):
    """One way; its right 270 stay clear for the button."""
    niche = rimmed(notched(150, 98, 9), PINE, 3) + oval(0, 0, 70, 48, "url(#glow)", opacity=.6)
    tokens = (at(322 - 62 * place, 0, token(), s=.72 if token is diamond else .95)
              for place, token in enumerate(reversed(yields)))
    return (slip(1300, 121) + at(-556, 0, niche, icon())
            + text(-460, -23, name, 42, "#8f1616", SERIF, "start")
            + text(-460, 27, description, 30, BROWN, anchor="start") + "".join(tokens))


def row_button(words, fill):
    """Raised a little, to leave room for its shadow."""
    return at(-2, -5, button(222, 60, words, fill, 38))


def tab(words, selected):
    """A tab: tall, red and gilded when selected."""
    top = -34 if selected else -24
    outline = f"M-73 34V{top + 18}Q-73 {top} -55 {top}H55Q73 {top} 73 {top + 18}V34Z"
    if selected:
        return rimmed(outline, LACQUER, 5) + title(0, -1, words, 42)
    return rimmed(outline, WOOD, 3) + label(0, 4, words, 34, IDLE_TAB)


for number, *content, caption, material in ROWS:
    register(f"{FOLDER}/row_bg_{number}.png", 1304, 127, partial(row, *content))
    register(f"{FOLDER}/button{number}.png", 252, 90, partial(row_button, caption, material))
for kind, caption in TABS.items():
    for state in ("on", "off"):
        register(f"{FOLDER}/filter_{kind}_{state}.png", 160, 80,
                 partial(tab, caption, state == "on"))
