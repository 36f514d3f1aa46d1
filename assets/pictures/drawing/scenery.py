"""The bamboo grove by the lake, and the pieces it is made of."""
import random

from pictures.drawing.effects import effect, gradient
from pictures.drawing.ornaments import leaf, spray
from pictures.drawing.palette import BROWN, GILT, GOLD, JADE, LACQUER, MIST, NIGHT, mix
from pictures.drawing.shapes import (at, blur, disc, edge, el, line, mirrored, oval, path, rect,
                                     scatter)


def roof(y, w, h, ridge):
    """A tiled roof with upturned eaves at y; w and ridge are half widths."""
    d = (f"M{-w} {-h * .45}Q{-w * .9} 0 {-w * .6} 0H{w * .6}Q{w * .9} 0 {w} {-h * .45}"
         f"Q{w * .45} {-h * .1} {ridge} {-h}H{-ridge}Q{-w * .45} {-h * .1} {-w} {-h * .45}Z")
    ribs = "".join(f"M{ridge * i / 4} {-h * .9}Q{w * i / 9} {-h * .3} {w * i / 5.6} -2"
                   for i in range(-4, 5))
    eave = f"M{-w} {-h * .45}Q{-w * .9} 0 {-w * .6} 0H{w * .6}Q{w * .9} 0 {w} {-h * .45}"
    return at(0, y, path(d, JADE, **edge(2, NIGHT)), line(ribs, NIGHT, 1.3, opacity=.45),
              line(eave, BROWN, 6), line(eave, GOLD, 3))


def pavilion():
    """A two-roofed garden pavilion, about 200 x 200."""
    posts = mirrored(*(rect(x, 4, 8, 70, 0, LACQUER, **edge(1.2)) for x in (20, 54)))
    fence = mirrored(
        line("M28 56H54M28 70H54M34 56V70M41 56V70M48 56V70M28 22l8-8M54 22l-8-8M20 22l-8-8",
             "#8f1616", 2.6))
    return (disc(0, 40, 52, "url(#glow)") + fence + posts
            + rect(-64, 2, 128, 12, 0, LACQUER, **edge(1.2))
            + rect(-74, 73, 148, 10, 2, "url(#bone)", **edge(1.2))
            + rect(-86, 82, 172, 11, 2, "url(#bone)", **edge(1.2)) + roof(4, 100, 40, 36)
            + rect(-34, -50, 68, 17, 0, LACQUER, **edge(1.2))
            + line("M-20-45v8M-7-45v8M7-45v8M20-45v8", GOLD, 4) + roof(-48, 68, 44, 4)
            + disc(0, -96, 7, GILT, **edge(1.5)))


def stalk_joint(y, width, length, paint, dark, light):
    """One length of bamboo rising from y, with the ring at its foot."""
    half, waist = width / 2, width * .09
    outline = (f"M{-half} {y}q{waist} {-length / 2} 0 {-length}h{width}"
               f"q{-waist} {length / 2} 0 {length}Z")
    curve = f"q{half} {width * .16} {width} 0"
    return (path(outline, paint) + line(f"M{-half} {y}{curve}", dark, width * .13)
            + line(f"M{-half} {y - waist}{curve}", light, width * .07))


def grove_layer(name, xs, width, foot, fog, shade=0, leafy=.75):
    """One depth plane of stalks; fog fades it towards MIST, shade towards NIGHT."""
    rng = random.Random(name)
    dark, mid, light = (mix(mix(colour, NIGHT, shade), MIST, fog)
                        for colour in ("#07452c", "#23904a", "#b4e070"))
    stalks, sprays = [gradient(name, (mid, light, mid, mix(mid, dark, .6), dark))], []
    for x in xs:
        girth, lean = width * rng.uniform(.75, 1.2), rng.uniform(-3, 3) + (960 - x) / 420
        step, y, joints, twigs = 70 + girth * 2.7, rng.uniform(0, 40), [], []
        while y > -foot - 60:
            joints.append(stalk_joint(y, girth, step, f"url(#{name})", dark, mix(light, mid, .3)))
            if foot + y < 520 and rng.random() < leafy:
                size = rng.choice((-1, 1)) * (.3 + width / 85)
                twigs.append(spray(rng, 0, y, size, rng.uniform(-22, 22), dark, light))
            y -= step
        stalks.append(at(x, foot, *joints, turn=lean))
        sprays.append(at(x, foot, *twigs, turn=lean))
    return "".join(stalks + sprays)


def bank(d, colour, tufts):
    """A shore with a tuft of grass at each (x, y)."""
    rng = random.Random(d)

    def blade(x, y):
        return at(x + rng.uniform(-40, 40), y + 14,
                  leaf(mix(colour, "#7cc65a", rng.uniform(0, .45))),
                  s=rng.uniform(.35, .85), sy=.4, turn=rng.uniform(-135, -45))

    return path(d, colour) + "".join(blade(x, y) for x, y in tufts for _ in range(22))


def mountains(name, peaks, colour):
    """Craggy peaks (x, height, half width) that dissolve into mist towards the water."""
    rng = random.Random(name)
    shapes = [gradient(name, (colour, (colour, .8), (MIST, .5)), x2=0, y2=1)]
    for x, height, half in peaks:
        ridge = [f"{x + half * t / 14 + rng.uniform(-5, 5):.0f} "
                 f"{720 - height / (1 + abs(t / 7) ** 2.8) + rng.uniform(-9, 9):.0f}"
                 for t in range(-14, 15)]
        spur = "".join(f"L{x + rng.uniform(-16, 16) + i * 7:.0f} {720 - height * i / 9:.0f}"
                       for i in range(9))
        shapes += [path(f"M{x - half} 720L{'L'.join(ridge)}V720Z", f"url(#{name})"),
                   path(f"M{'L'.join(ridge[15:])}V720{spur}Z", f"url(#{name})", opacity=.7)]
    return blur(1, *shapes)


def boulder():
    """A mossy rock standing on y = 0."""
    return (path("M-60 0L-50-30L-18-50L24-44L52-22L62 0Z", "#2b6656")
            + path("M-60 0L-50-30L-18-50L24-44L2-26L-26-18Z", "#6aa585")
            + path("M-50-30L-18-50L24-44L-8-37Z", "#a3cf8c"))


def haze(y, ry, opacity):
    """A band of mist across the whole scene."""
    return oval(960, y, 1500, ry, "url(#mist)", opacity=opacity)


def _horizon():
    peaks = ((860, 330, 190), (1090, 440, 170), (1530, 470, 200), (1320, 400, 150))
    stalks = [*range(20, 780, 36), *range(1640, 1920, 38)]
    return (gradient("sky", ("#3f9f96", "#a9dcc0", "#e6f2c4", "#49ad9c", "#0c4f48"), x2=0, y2=1)
            + rect(0, 0, 1920, 1080, 0, "url(#sky)")
            + mountains("range", peaks, "#6fb5a6") + haze(600, 190, .7)
            + mountains("hills", ((1620, 330, 190), (1260, 250, 160)), "#2f8a7c")
            + haze(700, 110, .8)
            + blur(2, grove_layer("far", stalks, 13, 720, .45)) + haze(715, 90, .85))


def _lake(rng):
    ripples = (line(f"M{rng.uniform(560, 1500)} {rng.uniform(725, 880)}h{rng.uniform(40, 170)}",
                    MIST, 2.5, opacity=.45) for _ in range(46))
    distant = effect("distant", el("feFlood", flood_color="#8fc9ae", flood_opacity=.36),
                     el("feComposite", in2="SourceGraphic", operator="atop"))
    stalks = (60, 170, 290, 380, 500, 610, 1670, 1780, 1880)
    return (distant + "".join(ripples)
            + bank("M1230 790Q1290 712 1420 712Q1600 720 1920 670V810Q1500 830 1230 790Z",
                   "#2a7a58", ((1320, 735), (1600, 715)))
            + at(1455, 622, pavilion(), s=1.2, filter="url(#distant)")
            + scatter(boulder(), (1290, 798, .9, 0), (1222, 800, .45, 0), (1570, 812, .7, 0))
            + blur(1, grove_layer("middle", stalks, 25, 790, .18))
            + bank("M0 740Q380 720 760 810Q400 860 0 860Z", "#1f6e4a",
                   ((240, 745), (400, 755), (530, 770), (650, 790)))
            + scatter(boulder(), (690, 826, .7, 0), (750, 826, .36, 0)) + haze(790, 70, .3))


def _foreground(rng):
    beams = (path(f"M{x} 0h{w}l{620 + w} 1000h{-2.4 * w}Z", "url(#beam)")
             for x, w in ((120, 50), (330, 90), (580, 40), (760, 70)))
    boughs = ((200, 140, 1.1, 28), (360, 130, 1, 16), (540, 120, .85, 22),
              (1750, 140, -1.1, -30), (1590, 128, -1, -14), (1420, 118, -.8, -20))
    motes = (disc(rng.uniform(100, 1820), rng.uniform(220, 860), rng.uniform(3, 8), "url(#glow)")
             for _ in range(40))
    return (blur(14, *beams, opacity=.55)
            + grove_layer("near", (110, 225, 1720, 1835), 46, 960, 0, .08)
            + "".join(spray(rng, *bough, "#0a4a2c", "#63b648") for bough in boughs)
            + bank("M0 820Q260 810 560 930H1380Q1680 810 1920 820V1080H0Z", "#0b4430",
                   ((60, 822), (190, 832), (320, 858), (1610, 858), (1730, 832), (1860, 822)))
            + bank("M0 930H1920V1080H0Z", "#0f5636",
                   [(x, 950) for x in (50, 150, 250, 1670, 1770, 1870)])
            + blur(5, grove_layer("front", (4, 1922), 84, 1100, 0, .6, leafy=0)) + "".join(motes))


def bamboo_backdrop():
    """The whole scene, 1920 x 1080."""
    rng = random.Random(8)
    return _horizon() + _lake(rng) + _foreground(rng) + rect(0, 0, 1920, 1080, 0, "url(#vignette)")
