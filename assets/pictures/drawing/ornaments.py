"""The ornaments that recur on everything: leaves, cloud scrolls, lanterns and light."""
from pictures.drawing.palette import BEVEL, BROWN, GILT, GOLD, LACQUER, mix
from pictures.drawing.shapes import around, at, disc, edge, group, line, oval, path, rect


def leaf(colour, vein=None):
    """A bamboo leaf, 100 long, pointing right from its stem."""
    return (path("M0 0C16-15 56-14 100 3C58 7 20 14 0 0Z", colour)
            + (path("M0 0C16-15 56-14 100 3Q50-4 0 0Z", vein) if vein else ""))


def spray(rng, x, y, size, turn, dark, light):
    """A drooping twig that carries fans of leaves; a negative size points it left."""
    fans = ((45, -9, (-25, 60)), (95, -8, (-18, 45, 88)), (150, 8, (-10, 24, 62)))
    leaves = []
    for fan_x, fan_y, angles in fans:
        for angle in angles:
            tone = rng.uniform(0, .7)
            blade = leaf(mix(dark, light, tone), mix(dark, light, tone + .3))
            leaves.append(at(fan_x, fan_y, blade, s=rng.uniform(.6, 1),
                             turn=angle + rng.uniform(-14, 14)))
    return at(x, y, line("M0 0Q75-22 150 8", dark, 2.4), *leaves, s=size, turn=turn)


def cloud():
    """A gilded cloud scroll whose tail points right, about 115 x 55."""
    body = ("M-34 14C-54 12-52-14-33-13C-33-35 0-38 5-17C22-25 36-10 29 2"
            "Q46 10 66 0Q52 24 14 18Q-10 26-34 14Z")
    curls = "M5-17C7 2-20 5-21-10C-21-19-9-19-10-11M-33-13C-24-4-31 7-38 2M29 2C22 13 7 9 12 1"
    return (group(path(body, GILT), filter=BEVEL) + line(body, BROWN, 2.2)
            + line(curls, "#8a4d0e", 2.2))


def sparkle():
    """A four-pointed glint, 30 across."""
    return (disc(0, 0, 12, "url(#glow)")
            + path("M0-15Q1-1 15 0Q1 1 0 15Q-1 1-15 0Q-1-1 0-15Z", "#ffffff"))


def sunburst(r):
    """A glow with rays that reach out to r."""
    ray = path(f"M0 0L{-r / 15} {r}H{r / 15}Z", "url(#beam)")
    return disc(0, 0, r * .8, "url(#glow)") + around(16, ray)


def lantern():
    """A lit red lantern, 112 wide, on a long cord."""
    shade = oval(0, 0, 56, 46, LACQUER, **edge()) + oval(-6, -2, 44, 38, "url(#glow)", opacity=.7)
    ribs = "".join(oval(0, 0, rx, 46, "none", **edge(1.4, GOLD), opacity=.7) for rx in (14, 32, 46))
    collars = "".join(rect(-22, y, 44, 11, 3, GILT, **edge()) for y in (-52, 41))
    tassel = (path("M-5 68H5L11 122H-11Z", LACQUER)
              + line("M-2 76L-5 121M2 76L5 121", BROWN, 1, opacity=.5)
              + disc(0, 66, 7, GILT, **edge(1.5)))
    return (disc(0, 0, 130, "url(#glow)", opacity=.55) + line("M0-190V70", BROWN, 3)
            + shade + ribs + collars + tassel)
