"""The small pictures that many screens share: coin, diamond, close button and spinner."""
from pictures.drawing.ornaments import leaf
from pictures.drawing.palette import BROWN, CREAM, GOLD, LACQUER, NIGHT, SHADOW, mix
from pictures.drawing.panels import medallion
from pictures.drawing.shapes import at, disc, edge, group, line
from pictures.drawing.treasure import coin, diamond
from pictures.registry import picture, register

register("img/icon/coin/m.png", 53, 55, lambda: at(-.5, -1.2, coin(), s=.96))
register("img/icon/coin/s.png", 42, 44, lambda: at(-.4, -1, coin(), s=.76))
register("img/icon_diamond.png", 52, 52, lambda: at(0, -1, diamond(), s=.6))
register("img/lobby/icon_diamond.png", 83, 82, lambda: at(0, -1, diamond()))


@picture("img/close.png", 128, 128)
def close_button():
    """A cross on a lacquer medallion."""
    cross = "M-18-18L18 18M18-18L-18 18"
    return group(medallion(47, LACQUER), at(0, 2, line(cross, BROWN, 17)), line(cross, CREAM, 11),
                 filter=SHADOW)


@picture("img/loading.png", 150, 150)
def spinner():
    """Bamboo leaves on a pine disc; they grow and brighten clockwise, the way it is turned."""
    def blade(share):
        shape = leaf(mix("#1d8f3e", GOLD, share**2), mix("#7fd65c", CREAM, share))
        return at(0, 0, at(22, 0, shape, s=.28 + .12 * share, sy=.55, turn=-14),
                  turn=360 * share, opacity=.25 + .75 * share)

    dial = disc(0, 0, 70, NIGHT, fill_opacity=.85, **edge(3, GOLD))
    return dial + "".join(blade(step / 12) for step in range(1, 13))
