"""The three cards of the stage picker. The game writes the amounts and the stage's name."""
from pictures.drawing.lettering import label, text
from pictures.drawing.ornaments import cloud, sparkle
from pictures.drawing.palette import (BROWN, CREAM, GILT, GOLD, JADE, LACQUER, PINE, SAPPHIRE,
                                      SERIF, SHADOW, WOOD)
from pictures.drawing.panels import button, rimmed
from pictures.drawing.shapes import at, disc, edge, group, line, notched, path, rect, scatter
from pictures.drawing.tiles import standing_tile
from pictures.drawing.treasure import chest, coin, ingot
from pictures.registry import picture

CAPTIONS = ("每台", "底", "入場門檻")


def ledger(ys, half_width, size):
    """A dark band across the card, with a captioned line for each amount."""
    step = ys[1] - ys[0]
    top, bottom = ys[0] - step / 2, ys[-1] + step / 2

    def rules(*heights):
        return "".join(f"M{-half_width} {y}H{half_width}" for y in heights)

    captions = (label(22 - half_width, y - 1, caption, size * .9, GOLD, "start")
                for y, caption in zip(ys, CAPTIONS))
    return (rect(-half_width, top, 2 * half_width, bottom - top, 0, "#021712", opacity=.88)
            + line(rules(top, bottom), GOLD, 2)
            + line(rules(top + step, bottom - step), GOLD, 1, opacity=.35) + "".join(captions))


def heading(x, y, words, size):
    """A line between two clouds, above the stage's name."""
    reach = size * len(words) / 2 + size * 1.4
    return at(x, y, text(0, 0, words, size, CREAM, SERIF), at(reach, 0, cloud(), s=size / 62),
              at(-reach, 0, cloud(), s=-size / 62))


def side_card(fill, words, plate_fill, emblem):
    return (rimmed(notched(425, 364, 16), fill, 7) + ledger((-124, -62, -2), 208, 32)
            + heading(30, 55, words, 26) + at(30, 120, button(290, 70, "", plate_fill))
            + group(at(-146, 116, emblem), filter=SHADOW))


@picture("img/game_stake_btn/previous_stake.png", 441, 380)
def previous_card():
    coins = scatter(coin(), (-24, 20, 1, 20), (26, 24, 1, -10), (0, -16, 1.25, 0))
    return side_card(PINE, "上一關", JADE, coins)


@picture("img/game_stake_btn/next_stake.png", 441, 380)
def next_card():
    """Always beyond the player's coins, hence the padlock."""
    shackle = "M-11-4V-15A11 11 0 0 1 11-15V-4"
    padlock = (line(shackle, BROWN, 9) + line(shackle, "#dfe6ea", 5)
               + rect(-18, -6, 36, 30, 6, GILT, **edge()) + disc(0, 6, 4, BROWN)
               + path("M-2 6H2L3 17H-3Z", BROWN))
    return side_card(WOOD, "下一關", SAPPHIRE, at(0, 0, chest(), s=.52) + at(36, 26, padlock))


@picture("img/game_stake_btn/current_stake.png", 484, 471)
def current_card():
    fan = (at(0, 70, at(-27, -140, standing_tile(code), s=.56), turn=turn)
           for code, turn in ((32, -13), (33, 11)))
    return (rimmed(notched(470, 455, 18), LACQUER, 6) + ledger((-168, -94, -18), 231, 40)
            + heading(35, 51, "目前關卡", 32) + at(35, 130, button(320, 86, "", PINE))
            + label(35, 201, "點擊入座", 24)
            + group(at(-158, 136, *fan, at(0, 40, ingot(), s=1.05)), filter=SHADOW)
            + scatter(sparkle(), (-206, 62, 1, 0), (-118, 152, .8, 0)))
