"""Panels, buttons and medallions, all inlaid in a gold rim."""
from pictures.drawing.lettering import title
from pictures.drawing.ornaments import cloud
from pictures.drawing.palette import BROWN, CREAM, GOLD, KAI, LACQUER, NIGHT, PINE, RIM, SHADOW
from pictures.drawing.shapes import at, edge, group, line, mirrored, notched, oval, path, pill, rect


def rimmed(d, fill, rim=6, lattice=True):
    """Any outline as an inlay: dark keyline, gold rim, inner shade."""
    return (path(d, fill) + (path(d, "url(#lattice)") if lattice else "")
            + line(d, NIGHT, rim + 9, opacity=.25) + line(d, BROWN, rim + 3.5) + line(d, RIM, rim)
            + at(-.5, -rim / 5, line(d, CREAM, 1, opacity=.7)))


def well(w, h):
    """A dark recess for a figure or a line of text."""
    return path(pill(w, h), "#021712", fill_opacity=.75, **edge(2, "#a9812f"))


def panel(w, h):
    """A window's body. Its crest stands about 30 above the top edge."""
    return group(rimmed(notched(w, h, 22), PINE, 8),
                 line(notched(w - 28, h - 28, 22), GOLD, 1.5, opacity=.55),
                 at(0, -h / 2, mirrored(at(50, -2, cloud(), s=.7)), medallion(15, LACQUER)),
                 filter=SHADOW)


def button(w, h, words, fill=LACQUER, size=None):
    """A glossy pill with gilded words. Rim and shadow reach about 10 beyond w x h, 20 below."""
    return group(at(0, 6, line(pill(w, h), BROWN, h / 13 + 3)), rimmed(pill(w, h), fill, h / 13),
                 rect(h * .22 - w / 2, -h * .42, w - h * .44, h * .4, h * .2, "url(#gloss)"),
                 title(0, -h * .02, words, size or h * .58), filter=SHADOW)


def medallion(r, fill, char=""):
    """A round inlay, with a brush-written character if one is given."""
    return (rimmed(pill(2 * r, 2 * r), fill, max(3, r / 7), False)
            + oval(0, -r * .45, r * .62, r * .4, "url(#gloss)")
            + (title(0, -r * .04, char, r * 1.3, KAI) if char else ""))
