"""Gradients and filters, and the definitions that every picture starts with."""
from pictures.drawing.palette import BROWN, GOLD, MATERIALS, MIST, NIGHT
from pictures.drawing.shapes import el, line


def gradient(name, colours, tag="linearGradient", **attrs):
    """A colour is either '#rrggbb' or ('#rrggbb', opacity)."""
    pairs = [(colour, 1) if isinstance(colour, str) else colour for colour in colours]
    stops = (el("stop", offset=i / (len(pairs) - 1), stop_color=colour, stop_opacity=opacity)
             for i, (colour, opacity) in enumerate(pairs))
    return el(tag, *stops, id=name, **attrs)


def effect(name, *steps, margin=25):
    """A filter whose region reaches `margin` per cent beyond the shape on every side."""
    return el("filter", *steps, id=name, x=f"-{margin}%", y=f"-{margin}%",
              width=f"{100 + 2 * margin}%", height=f"{100 + 2 * margin}%",
              color_interpolation_filters="sRGB")


def cast(result, dx, dy, soft, colour, opacity, inner=False):
    """Filter steps for a shadow or highlight, either behind the shape or inside its edge."""
    steps = (el("feGaussianBlur", in_="SourceAlpha", stdDeviation=soft)
             + el("feOffset", dx=dx, dy=dy, result="m"))
    if inner:
        steps += el("feComposite", in_="SourceAlpha", in2="m", operator="out", result="m")
    return (steps + el("feFlood", flood_color=colour, flood_opacity=opacity)
            + el("feComposite", in2="m", operator="in", result=result))


def merge(*layers):
    """The filter step that stacks earlier results, lowest first."""
    return el("feMerge", *(el("feMergeNode", in_=layer) for layer in layers))


def definitions():
    """The paints and filters that any drawing may refer to."""
    return el(
        "defs", *(gradient(name, stops, x2=0, y2=1) for name, stops in MATERIALS.items()),
        gradient("letters", ("#ffffff", "#fff3b4", "#fbd050", "#e8961e"),
                 gradientUnits="userSpaceOnUse", x1=0, x2=0, y1=-48, y2=48),
        gradient("flank", (("#ffffff", .4), *[("#ffffff", 0)] * 5, *[(BROWN, 0)] * 5, (BROWN, .2))),
        gradient("gloss", (("#ffffff", .5), ("#ffffff", .04)), x2=0, y2=1),
        gradient("beam", (("#fffbd8", .6), ("#fffbd8", .25), ("#fffbd8", 0)), x2=0, y2=1),
        gradient("glow", (("#fff6c4", 1), ("#ffdf7e", .45), ("#ffd45e", 0)), "radialGradient"),
        gradient("mist", ((MIST, .95), (MIST, .55), (MIST, 0)), "radialGradient"),
        gradient("vignette", ((NIGHT, 0), (NIGHT, 0), (NIGHT, .12), (NIGHT, .7)), "radialGradient",
                 r=.72),
        el("pattern", line("M0 14L14 0L28 14L14 28ZM9 14L14 9L19 14L14 19Z", GOLD, 1, opacity=.11),
           id="lattice", width=28, height=28, patternUnits="userSpaceOnUse"),
        effect("shadow", cast("s", 2, 5, 4, NIGHT, .6), merge("s", "SourceGraphic")),
        effect("bevel", cast("l", 1.5, 2.5, 1, "#ffffff", .55, True),
               cast("d", -2, -3, 2, BROWN, .45, True), merge("SourceGraphic", "d", "l"), margin=10),
        effect("engrave", cast("l", .8, 1, .2, "#ffffff", 1),
               cast("d", 1, 1.3, .4, "#000000", .46, True), merge("l", "SourceGraphic", "d"),
               margin=10),
        *(effect(f"blur{r}", el("feGaussianBlur", stdDeviation=r)) for r in (1, 2, 5, 14)))
