"""What several pictures of a game have in common: seals, dark plates and a few more paints."""
from pictures.drawing.effects import gradient
from pictures.drawing.lettering import title
from pictures.drawing.palette import GILT, GOLD, JADE, KAI, LACQUER, SAPPHIRE
from pictures.drawing.panels import medallion, rimmed
from pictures.drawing.shapes import around, at, disc, edge, line, notched

# Paints beyond the common ones; a picture that uses one starts with `extra_paints()`.
AMETHYST, SLATE, EBONY = "url(#amethyst)", "url(#slate)", "url(#ebony)"

# A call has the same colour in the claim dialog and in its callout.
CALL_FILLS = {char: fill
              for chars, fill in (("補花吃", JADE), ("碰", SAPPHIRE), ("槓", AMETHYST),
                                  ("自摸胡牌", LACQUER), ("放槍流局", SLATE))
              for char in chars}


def extra_paints():
    """The definitions of AMETHYST, SLATE and EBONY."""
    paints = {"amethyst": ("#c07af0", "#7b35b8", "#421672"),
              "slate": ("#7f93a3", "#44566a", "#1f2a3a"),
              "ebony": ("#041b16", "#06291f", "#03140f")}
    return "".join(gradient(name, stops, x2=0, y2=1) for name, stops in paints.items())


def seal(r, fill, char):
    """A brush-written character on a round inlay with a scalloped gold border of radius r."""
    petal = disc(0, -77, 22, GILT, **edge(2.5))
    return at(0, 0, around(12, petal), medallion(82, fill), title(0, -5, char, 120, KAI), s=r / 100)


def dark_plate(w, h, notch=14, rim=5):
    """A plate that fills w x h, dark enough for red, grey and blue text."""
    w, h = w - rim - 10, h - rim - 10
    return (extra_paints() + rimmed(notched(w, h, notch), EBONY, rim, lattice=False)
            + line(notched(w - 18, h - 18, notch), GOLD, 1.2, opacity=.35))
