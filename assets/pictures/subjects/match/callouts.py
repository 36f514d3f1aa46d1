"""The characters that drop at a seat when it claims, wins or pays, or when a hand is drawn."""
import math
import random

from pictures.drawing.lettering import title
from pictures.drawing.ornaments import cloud, sparkle
from pictures.drawing.palette import CREAM, GILT, KAI, PINE, SHADOW
from pictures.drawing.panels import rimmed
from pictures.drawing.shapes import (at, disc, edge, group, line, mirrored, notched, oval, path,
                                     scatter)
from pictures.registry import register_sheet
from pictures.subjects.match.fittings import CALL_FILLS, SLATE, extra_paints, seal

EXCLAMATION = "!"  # follows a callout of one character


def rays(rx, ry):
    """A glow with uneven rays that stay inside an ellipse."""
    rng = random.Random(5)
    spikes = []
    for turn in range(0, 360, 12):
        angle = math.radians(turn)
        reach = rx * ry / math.hypot(ry * math.sin(angle), rx * math.cos(angle))
        spike = path(f"M-16 0L0 {-reach * rng.uniform(.88, 1):.1f}L16 0Z", CREAM)
        spikes.append(at(0, 0, spike, turn=turn))
    return oval(0, 0, rx, ry, "url(#glow)") + group(*spikes, opacity=.9)


def exclamation_mark():
    stroke, flashes = "M-11-34Q0-45 11-34L5 11Q0 16-5 11Z", "M21-24L29-30M23-9L32-10M21 6L28 11"
    return at(0, 0, path(stroke, GILT, **edge(3)), disc(0, 30, 9, GILT, **edge(3)),
              line("M-5-32L-2-6", "#ffffff", 2.5, opacity=.85), mirrored(line(flashes, CREAM, 3)),
              turn=6)


def small_callout(char):
    """For a computer seat: a plaque that fills the frame, not to be taken for a seat's mark."""
    plaque = notched(89, 114, 9)
    if char == EXCLAMATION:
        return rimmed(plaque, PINE, 4) + exclamation_mark()
    return extra_paints() + rimmed(plaque, CALL_FILLS[char], 4) + title(-1, -3, char, 78, KAI)


def large_callout(char):
    """For the player. Bad news comes without the rays."""
    fill = CALL_FILLS[char]
    badge = group(seal(128, fill, char), mirrored(at(62, 116, cloud())), filter=SHADOW)
    if fill == SLATE:
        return extra_paints() + badge
    return rays(140, 180) + badge + scatter(sparkle(), (-92, -98, 1.8, 0), (112, -52, 1.2, 0))


register_sheet("img/an_playhints.png", 100, 125, small_callout,
               f"補花吃碰槓{EXCLAMATION}自摸放槍胡牌")
register_sheet("img/an_playhintb.png", 280, 360, large_callout, "補花自摸放槍胡牌流局")
