"""The packs of the coin shop and of the diamond shop, and the banners of the bonuses."""
from functools import partial

from pictures.drawing import hoards
from pictures.drawing.boards import clipped
from pictures.drawing.effects import gradient
from pictures.drawing.lettering import label, text, title
from pictures.drawing.ornaments import cloud, sparkle, sunburst
from pictures.drawing.palette import (BROWN, CREAM, GILT, GOLD, JADE, KAI, LACQUER, PINE, SHADOW,
                                      WOOD)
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
BONUS_SEALS = {20: ("每日", JADE), 100: ("首儲", LACQUER)}  # by per cent added


def card(outline, fill, light_y, *inlay):
    """A pack's card, with rays about (0, light_y) and `inlay` cut to its outline."""
    return (group(path(outline, fill), filter=SHADOW) + path(outline, "url(#lattice)")
            + clipped("card", outline, at(0, light_y, sunburst(230), opacity=.6), *inlay)
            + rimmed(outline, "none", 7, False))


def coin_pack(price, name, hoard):
    """The hoard, a well for the coins 10 below the centre, then the name and the price."""
    footer = rect(-230, 62, 460, 110, 0, WOOD) + line("M-230 62H230", GOLD, 3)
    figure = f"{price:,}"
    figure_left = 22 - 11 * len(figure)
    price_tag = (rimmed(pill(212, 64), LACQUER, 5) + rect(-92, -27, 184, 25, 12, "url(#gloss)")
                 + at(figure_left - 22, -1, diamond(), s=.55)
                 + label(figure_left + 6, -2, figure, 38, anchor="start"))
    return (at(0, -2, card(notched(436, 314, 18), PINE, -70, footer))
            + at(0, -20, hoard(), s=.92) + at(0, 12, well(370, 62))
            + title(-116, 104, name, 42, KAI) + at(94, 106, price_tag))


def bonus_seal(percent):
    """A rosette that names a bonus."""
    occasion, fill = BONUS_SEALS[percent]
    return group(at(0, 0, around(16, disc(0, -48, 11, GILT, **edge())), medallion(48, fill),
                    label(0, -20, occasion, 23), label(0, 10, f"+{percent}%", 27, "#fff08a"),
                    turn=10), filter=SHADOW)


def diamond_pack(diamonds, name, hoard, percent):
    """The diamonds granted, the hoard, and a band whose right side is left for the store's price."""
    extra = diamonds * percent // 100
    band = rect(-216, 68, 432, 90, 0, WOOD) + line("M-216 68H216", GOLD, 3)
    drawing = (gradient("night", ("#2a72c8", "#17428e", "#0b2050"), x2=0, y2=1)
               + card("M-190-156H190a18 18 0 0 0 18 18V128q0 12-12 12H-196q-12 0-12-12V-138"
                      "a18 18 0 0 0 18-18Z", "url(#night)", 0, band)
               + at(0, 60, hoard(), s=.94) + title(0, -120, f"{diamonds + extra:,} 鑽石", 47)
               + label(-192, 102, name, 30, GOLD, "start"))
    if not percent:
        return drawing
    breakdown = rimmed(pill(300, 30), BONUS_SEALS[percent][1], 2.5, False) + label(
        0, -1, f"{diamonds:,} ＋ 加贈 {extra:,}", 22)
    return drawing + at(146, -34, bonus_seal(percent), s=.92) + at(0, 58, breakdown)


for cost, *look in COIN_PACKS:
    register(f"img/btn_purchase{cost}.png", 460, 341, partial(coin_pack, cost, *look))
for bonus in (0, *BONUS_SEALS):
    for cost, *look in DIAMOND_PACKS:
        register(f"img/purchase/x{100 + bonus}/btn_purchase_diamond_{cost}.png", 432, 332,
                 partial(diamond_pack, *look, bonus))


def banner(headline, detail, fill):
    """A swallow-tailed ribbon between diamonds."""
    tail = rimmed("M290-30H364L342 10L364 50H290Z", fill, 4)
    return (mirrored(tail) + at(0, -4, rimmed(notched(620, 106, 14), fill), filter=SHADOW)
            + title(0, -23, headline, 52) + label(0, 27, detail, 25)
            + scatter(diamond(), (-262, -6, .8, -14), (262, -6, .8, 14))
            + scatter(sparkle(), (-300, -48, .9, 0), (228, -42, .8, 0)))


register("img/purchase_first_banner.png", 748, 131,
         partial(banner, "首次儲值 鑽石雙倍", "任選一款禮包，加贈 100% 鑽石", LACQUER))
register("img/purchase_everyday_banner.png", 748, 131,
         partial(banner, "每日儲值 加贈好禮", "今天第一筆儲值，加贈 20% 鑽石", JADE))


@picture("img/purchase/restore.png", 133, 42)
def restore_button():
    """The small button that restores purchases."""
    return rimmed(pill(123, 32), JADE, 3, False) + label(0, -1, "恢復購買", 23)
