"""The table and what is fixed to it: felt, racks, pond, info bar, seat marks and turn pointer."""
import random

from pictures.drawing.effects import effect, gradient
from pictures.drawing.ornaments import cloud, spray
from pictures.drawing.palette import (BROWN, CREAM, GILT, GOLD, JADE, LACQUER, NIGHT, PINE,
                                      SAPPHIRE, SHADOW, WOOD)
from pictures.drawing.panels import rimmed, well
from pictures.drawing.shapes import (around, at, disc, edge, el, group, line, mirrored, notched,
                                     path, pill, rect, ring)
from pictures.drawing.tiles import lying_tile
from pictures.registry import picture
from pictures.subjects.match.fittings import seal


def woven_emblem():
    """The cash coin of the tile backs inside a key-fret border, 600 across."""
    white = "#ffffff"
    fret = line("M-18-256V-284H14V-264H-6V-274H4", white, 3.5)
    return (ring(298, white, 4) + around(40, fret) + ring(254, white, 4) + ring(170, white, 5)
            + around(4, line("M0-170A170 170 0 0 0 170 0", white, 5)))


@picture("img/game_bg/base.jpg", 1920, 1080)
def felt():
    """A neutral light cloth, which the game multiplies by the stake level's colour."""
    rng = random.Random(3)
    cloth = gradient("cloth", ("#dedede", "#cdcdcd", "#a0a0a0", "#5c5c5c"), "radialGradient",
                     cy=.44, r=.74)
    weave = effect("weave", el("feTurbulence", type="fractalNoise", baseFrequency=.7, numOctaves=2),
                   el("feColorMatrix", values="0 0 0 0 0  0 0 0 0 0  0 0 0 0 0  .34 0 0 0 -.09"),
                   margin=0)
    sprigs = mirrored(*(spray(rng, -840, y, 1.1, turn, "#ffffff", "#ffffff")
                        for y, turn in ((-420, 6), (215, -12))))
    return (cloth + weave + rect(-960, -540, 1920, 1080, 0, "url(#cloth)")
            + group(sprigs, woven_emblem(), opacity=.14)
            + rect(-960, -540, 1920, 1080, 0, "#000000", filter="url(#weave)"))


@picture("img/tile_container_bg_zone0.png", 1920, 132)
def rack():
    """The rosewood rack under a seat's hand. Its top edge faces the table's centre."""
    rng = random.Random(4)
    grain = (line(f"M{rng.uniform(-960, 540):.0f} {rng.uniform(-48, 58):.0f}"
                  f"q150 {rng.uniform(-5, 5):.1f} 420 0", "#1d0803", rng.uniform(.6, 2), opacity=.3)
             for _ in range(130))
    mount = (path("M958-58V64H924Q926 52 937 53Q935 38 951 37V-30Q935-31 937-46Q926-45 924-58Z",
                  "#c9922e", **edge(2))
             + disc(947, -46, 2.5, BROWN) + disc(947, 53, 2.5, BROWN))
    return (rect(-960, -66, 1920, 12, 5, NIGHT, opacity=.25)
            + rect(-959, -60, 1918, 125, 3, WOOD, **edge(2, "#1d0803")) + "".join(grain)
            + rect(-958, 56, 1916, 3, 0, GOLD, opacity=.6) + mirrored(mount)
            + rect(-959, -62, 1918, 7, 2, GILT, **edge(1.2)))


@picture("img/game_bg/info.png", 915, 297, scale=1.6)  # the table enlarges the pond
def pond():
    """A shaded field for the discards and the line of stakes."""
    return path(notched(912, 294, 7), NIGHT, fill_opacity=.3, stroke_opacity=.65, **edge(1.4, GOLD))


@picture("img/info_bg.png", 1000, 84)
def info_bar():
    """Hangs from the screen's top edge. A piece of the wall stands beside the tiles-left count."""
    body = "M-492-60H492V-2Q492 35 452 35H-452Q-492 35-492-2Z"
    wall = (at(x, y, lying_tile(), s=.23) for y, xs in ((-14, (240, 262, 284)), (-22, (262, 284)))
            for x in xs)
    return (rimmed(body, PINE) + at(0, -2, well(700, 56)) + "".join(wall)
            + mirrored(at(412, -1, cloud(), s=.85)))


def bar_key(icon):
    """A button beside the info bar."""
    return (rimmed(pill(127, 60), JADE, 5, lattice=False)
            + rect(-49, -25, 98, 23, 11.5, "url(#gloss)")
            + at(0, 2, icon(NIGHT), opacity=.5) + icon(CREAM))


@picture("img/game_menu_btn.png", 141, 74)
def menu_button():
    return bar_key(lambda colour: line("M-22-14H22M-22 0H22M-22 14H22", colour, 6))


@picture("img/game_info_btn.png", 141, 74)
def info_button():
    return bar_key(lambda colour: ring(20, colour, 4) + line("M0-2V10M0-11v.1", colour, 6))


@picture("img/banker.png", 164, 164)
def dealer_mark():
    return group(at(0, -2, seal(70, LACQUER, "莊")), filter=SHADOW)


@picture("img/listening.png", 164, 164)
def ready_mark():
    return group(at(0, -2, seal(70, SAPPHIRE, "聽")), filter=SHADOW)


@picture("img/hand.png", 116, 176)
def pointer():
    """A hand in a silk sleeve, pointing down."""
    hand = ("M-28-44C-34-28-46-16-47 2Q-46 18-35 14Q-30 12-27 4V68C-27 84-6 84-6 68V28"
            "C-4 40 12 38 12 25C15 35 29 32 29 19C33 27 45 23 44 10C44-14 38-28 32-44Z")
    creases = "M-6 28V10M12 25V8M29 19V4M-27 4Q-27-6-24-12M-21 36h8M-21 41h8"
    return (gradient("skin", ("#ffe9cf", "#f9cfa4", "#e2a371"))
            + path(hand, "url(#skin)", **edge(3)) + line(creases, "#a8683a", 2)
            + rect(-22, 60, 11, 14, 5, "#fff3ea", **edge(1.2, "#c98c62"))
            + path("M-42-83H46L40-50H-36Z", LACQUER, **edge(3))
            + rect(-39, -54, 82, 14, 5, GILT, **edge(2.5)))
