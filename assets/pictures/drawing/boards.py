"""The boards of the large windows, and the plaques, slips and recesses on them."""
import random

from pictures.drawing.lettering import title
from pictures.drawing.ornaments import cloud, leaf, spray
from pictures.drawing.palette import BROWN, GOLD, KAI, LACQUER, NIGHT, PINE, SHADOW
from pictures.drawing.panels import rimmed
from pictures.drawing.shapes import (at, edge, el, group, line, mirrored, notched, path, rect,
                                     scatter)

BRASS, PALE_BRASS = "#a9812f", "#d2a84e"
FOOTNOTE, IDLE_TAB = "#bfe3c8", "#e0c9a0"  # quiet text on pine and on wood


def clipped(name, outline, *children):
    """The children, cut to an outline."""
    return el("clipPath", path(outline, "#000000"), id=name) + group(
        *children, clip_path=f"url(#{name})")


def cord(d, colour, width):
    """A stroke with a keyline round it."""
    return line(d, BROWN, width + 4) + line(d, colour, width)


def board(w, h):
    """A pine board that fills a w x h picture, with shadowy bamboo leaning in at the corners."""
    outline, rng = notched(w - 18, h - 18, 26), random.Random(w)
    sprays = (spray(rng, -w / 2, y, size, turn, "#2f9a62", "#7fd68c")
              for y, size, turn in ((50 - h / 2, 1.3, 14), (h / 2 - 40, 1.2, -38)))
    return (path(outline, PINE) + clipped("board", outline, group(mirrored(*sprays), opacity=.16))
            + rimmed(outline, "none", 9)
            + line(notched(w - 48, h - 48, 26), GOLD, 1.5, opacity=.55))


def recess(w, h):
    """A dark, brass-edged hollow for a list."""
    return rect(-w / 2, -h / 2, w, h, 14, "#021712", fill_opacity=.62, **edge(2.5, BRASS))


def slip(w, h):
    """A strip of ivory paper, for a row of dark text."""
    return (at(0, 2, path(notched(w, h, 9), NIGHT, opacity=.6))
            + path(notched(w, h, 9), "url(#ivory)", **edge(2, BROWN))
            + line(notched(w - 9, h - 9, 9), PALE_BRASS, 1.4))


def sprig():
    """Three bamboo leaves that fan out up and to the right."""
    return scatter(leaf("#1d8f3e", "#7fd65c"), (0, 0, .8, -8), (0, 0, .7, -40), (0, 0, .52, -74))


def heading(words, size):
    """A window's name on a lacquer plaque between two clouds."""
    w, h = size * (len(words) + 1.5), size * 1.5
    return group(mirrored(at(w / 2 + size * .42, size * .2, cloud(), s=size / 64)),
                 rimmed(notched(w, h, size / 5), LACQUER), title(0, -size * .06, words, size, KAI),
                 filter=SHADOW)


def column_of(chars, step, draw):
    """Characters from top to bottom about the origin; `draw(y, char)` writes one."""
    return "".join(draw((i - (len(chars) - 1) / 2) * step, char) for i, char in enumerate(chars))


def upright_heading(words, w, h):
    """A window's name written downwards on a lacquer plaque."""
    step = (h - 56) / len(words)
    return (rimmed(notched(w, h, 16), LACQUER)
            + line(notched(w - 20, h - 20, 16), GOLD, 1.2, opacity=.6)
            + column_of(words, step, lambda y, char: title(0, y - 4, char, w * .7, KAI)))
