"""The packs of the coin shop and of the diamond shop, and the banners of the bonuses."""
from functools import partial

from pictures.drawing import hoards
from pictures.drawing.boards import clipped
from pictures.drawing.effects import gradient
from pictures.drawing.lettering import label, title
from pictures.drawing.ornaments import sparkle, sunburst
from pictures.drawing.palette import GILT, GOLD, JADE, KAI, LACQUER, SHADOW, WOOD
from pictures.drawing.panels import medallion, rimmed, well
from pictures.drawing.shapes import (around, at, disc, edge, group, line, mirrored, notched, path,
                                     pill, rect, scatter)
from pictures.drawing.treasure import diamond
from pictures.registry import picture, register

COIN_PACKS = (  # price in diamonds, name, drawing
    (200, "小試手氣", hoards.coin_stacks),
    (600, "開運紅包", hoards.red_envelope),
    (2500, "金玉滿堂", hoards.ingot_pile),
    (5500, "聚寶盆", hoards.treasure_bowl),
    (12500, "搖錢樹", hoards.money_tree),
)
DIAMOND_PACKS = (  # reference price (in the file name), diamonds before any bonus, name, drawing
    (64, 200, "一把鑽石", hoards.diamond_pile),
    (192, 650, "鑽石錦囊", hoards.diamond_pouch),
    (800, 3125, "鑽石福袋", hoards.diamond_sack),
    (1760, 8140, "鑽石寶盒", hoards.diamond_box),
    (4000, 20375, "鑽石寶箱", hoards.diamond_crate),
)
COIN_LIGHT = ("#ffb347", "#cc2a1e", "#8f1216", "#5e0910")
DIAMOND_LIGHT = ("#6fd6ff", "#1f78d4", "#17459a", "#0b2458")
BONUS_SEALS = {20: ("每日", JADE), 100: ("首儲", LACQUER)}  # by per cent added


def card(w, h, colours, light_y, footer_y):
    """A card lit from (0, light_y), its colours running outwards, and wood below footer_y."""
    outline = notched(w, h, 14)
    light = gradient("light", colours, "radialGradient", gradientUnits="userSpaceOnUse", cx=0,
                     cy=light_y, r=w * .62)
    rays = at(0, light_y, sunburst(230), opacity=.35)
    footer = (rect(-w / 2, footer_y, w, h / 2 - footer_y, 0, WOOD)
              + line(f"M{-w / 2} {footer_y}h{w}", GOLD, 3))
    return (light + path(outline, "url(#light)", filter=SHADOW) + path(outline, "url(#lattice)")
            + clipped("card", outline, rays, footer) + rimmed(outline, "none", 7, False))


def coin_pack(price, name, hoard):
    """The hoard, a well for the coins 10 below the centre, then the name and the price."""
    figure = f"{price:,}"
    figure_left = 22 - 11 * len(figure)
    price_tag = (rimmed(pill(212, 64), JADE, 5) + rect(-92, -27, 184, 25, 12, "url(#gloss)")
                 + at(figure_left - 22, -1, diamond(), s=.55)
                 + label(figure_left + 6, -2, figure, 38, anchor="start"))
    return (at(0, -2, card(436, 314, COIN_LIGHT, -76, 62))
            + at(0, -20, hoard(), s=.88) + at(0, 12, well(370, 62))
            + title(-116, 104, name, 42, KAI) + at(94, 106, price_tag))


def bonus_seal(percent):
    """A rosette that names a bonus."""
    occasion, fill = BONUS_SEALS[percent]
    return group(at(0, 0, around(16, disc(0, -48, 11, GILT, **edge())), medallion(48, fill),
                    label(0, -20, occasion, 23), label(0, 10, f"+{percent}%", 25, "#fff08a"),
                    turn=10), filter=SHADOW)


def diamond_pack(diamonds, name, hoard, percent):
    """The diamonds granted, the hoard, and a footer whose right is left for the store's price."""
    extra = diamonds * percent // 100
    drawing = (at(0, -9, card(412, 300, DIAMOND_LIGHT, 0, 77)) + at(0, 62, hoard(), s=.94)
               + title(0, -121, f"{diamonds + extra:,} 鑽石", 47))
    if not percent:
        return drawing + label(-186, 102, name, 30, GOLD, "start")
    return (drawing + at(147, -42, bonus_seal(percent), s=.88)
            + label(-186, 88, name, 26, GOLD, "start")
            + label(-186, 118, f"含加贈 {extra:,}", 22, anchor="start"))


for cost, *look in COIN_PACKS:
    register(f"img/btn_purchase{cost}.png", 460, 341, partial(coin_pack, cost, *look))
for bonus in (0, *BONUS_SEALS):
    for cost, *look in DIAMOND_PACKS:
        register(f"img/purchase/x{100 + bonus}/btn_purchase_diamond_{cost}.png", 432, 332,
                 partial(diamond_pack, *look, bonus))


def banner(headline, detail, fill):
    """A swallow-tailed ribbon between diamonds."""
    tail = rimmed("M290-26H364L342 7L364 40H290Z", fill, 4)
    return (mirrored(tail) + at(0, 7, rimmed(notched(620, 100, 14), fill))
            + title(0, -11, headline, 46) + label(0, 34, detail, 24)
            + scatter(diamond(), (-254, 5, .8, -14), (254, 5, .8, 14))
            + scatter(sparkle(), (-300, -40, .9, 0), (284, 36, .7, 0)))


register("img/purchase_first_banner.png", 748, 131,
         partial(banner, "首次儲值 鑽石雙倍", "任選一款禮包，加贈 100% 鑽石", LACQUER))
register("img/purchase_everyday_banner.png", 748, 131,
         partial(banner, "每日儲值 加贈好禮", "今天第一筆儲值，加贈 20% 鑽石", JADE))


@picture("img/purchase/restore.png", 133, 42)
def restore_button():
    """The small button that restores purchases."""
    return rimmed(pill(123, 32), JADE, 3, False) + label(0, -1, "恢復購買", 23)
