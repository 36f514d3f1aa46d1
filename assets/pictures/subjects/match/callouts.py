"""The characters that drop at a seat when it claims, wins or pays, or when a hand is drawn."""
import math
import random

from pictures.drawing.ornaments import cloud, sparkle
from pictures.drawing.palette import BROWN, CREAM, GILT, JADE, LACQUER, SAPPHIRE, SHADOW
from pictures.drawing.shapes import at, disc, edge, group, line, mirrored, oval, path, scatter
from pictures.registry import register_sheet
from pictures.subjects.match.fittings import AMETHYST, SLATE, extra_paints, seal

EXCLAMATION = "!"  # follows a callout of one character
SEAL_FILLS = {char: fill for chars, fill in (("補花吃", JADE), ("碰", SAPPHIRE), ("槓", AMETHYST),
                                             ("自摸胡牌", LACQUER), ("放槍流局", SLATE))
              for char in chars}


def rays(rx, ry):
    """A glow with uneven rays that stay inside an ellipse."""
    rng = random.Random(5)
    spikes = []
    for turn in range(0, 360, 12):
        angle = math.radians(turn)
        reach = rx * ry / math.hypot(ry * math.sin(angle), rx * math.cos(angle))
        spikes.append(at(0, 0, path(f"M{-rx / 9} 0L0 {-reach * rng.uniform(.88, 1):.1f}L{rx / 9} 0Z",
                                    CREAM), turn=turn))
    return oval(0, 0, rx, ry, "url(#glow)") + group(*spikes, opacity=.9)


def exclamation_mark():
    stroke = "M-14-40Q0-54 14-40L6 14Q0 20-6 14Z"
    return at(-14, 0, group(path(stroke, GILT, **edge(5)), disc(0, 37, 11, GILT, **edge(5)),
                            line("M-7-37L-3-6", "#ffffff", 3, opacity=.85), filter=SHADOW),
              line("M24-34L38-44M28-14L44-16M26 6L39 13", BROWN, 8),
              line("M24-34L38-44M28-14L44-16M26 6L39 13", CREAM, 4), turn=8)


def small_callout(char):
    """For a computer seat."""
    if char == EXCLAMATION:
        return exclamation_mark()
    return extra_paints() + rays(50, 62) + seal(49, SEAL_FILLS[char], char)


def large_callout(char):
    """For the player. Bad news comes without the rays."""
    fill = SEAL_FILLS[char]
    badge = group(seal(128, fill, char), mirrored(at(62, 116, cloud(), s=1)), filter=SHADOW)
    if fill == SLATE:
        return extra_paints() + badge
    return rays(140, 180) + badge + scatter(sparkle(), (-92, -98, 1.8, 0), (112, -52, 1.2, 0))


register_sheet("img/an_playhints.png", 100, 125, small_callout, f"補花吃碰槓{EXCLAMATION}自摸放槍胡牌")
register_sheet("img/an_playhintb.png", 280, 360, large_callout, "補花自摸放槍胡牌流局")
