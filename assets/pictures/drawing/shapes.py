"""SVG elements, placement and the basic shapes."""
from pictures.drawing.palette import BROWN


def el(tag, *children, **attrs):
    """An element. In attribute names `_` stands for `-`; a trailing `_` is dropped (`in_`)."""
    pairs = "".join(f' {key.strip("_").replace("_", "-")}="{value}"'
                    for key, value in attrs.items())
    return f"<{tag}{pairs}>{''.join(children)}</{tag}>"


def at(x, y, *children, s=1, sy=None, turn=0, **attrs):
    """The children moved to (x, y), turned, and scaled by `s` (`sy` upright); s < 0 mirrors."""
    transform = f"translate({x:.2f} {y:.2f}) rotate({turn:.1f}) scale({s:.4f} {sy or abs(s):.4f})"
    return el("g", *children, transform=transform, **attrs)


def group(*children, **attrs):
    """The children as one element, to share a filter or an opacity."""
    return el("g", *children, **attrs)


def rect(x, y, w, h, r, fill, **attrs):
    """A rectangle from its top-left corner, with corner radius r."""
    return el("rect", x=x, y=y, width=w, height=h, rx=r, fill=fill, **attrs)


def disc(x, y, r, fill, **attrs):
    """A filled circle."""
    return el("circle", cx=x, cy=y, r=r, fill=fill, **attrs)


def oval(x, y, rx, ry, fill, **attrs):
    """A filled ellipse."""
    return el("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, **attrs)


def path(d, fill, **attrs):
    """A filled outline."""
    return el("path", d=d, fill=fill, **attrs)


def edge(width=2, colour=BROWN):
    """The attributes that outline a shape: `disc(0, 0, 9, GOLD, **edge())`."""
    return {"stroke": colour, "stroke_width": width}


def line(d, colour, width, **attrs):
    """A stroked path."""
    return path(d, "none", **edge(width, colour), **attrs)


def ring(r, colour, width, **attrs):
    """A stroked circle about the origin."""
    return disc(0, 0, r, "none", **edge(width, colour), **attrs)


def around(count, shape):
    """Copies of a shape turned evenly about the origin."""
    return "".join(at(0, 0, shape, turn=360 * i / count) for i in range(count))


def mirrored(*shapes):
    """The shapes and their mirror image across x = 0."""
    return "".join(shapes) + at(0, 0, *shapes, s=-1)


def scatter(shape, *spots):
    """A copy of the shape at each (x, y, scale, turn)."""
    return "".join(at(x, y, shape, s=s, turn=turn) for x, y, s, turn in spots)


def blur(radius, *children, **attrs):
    """The children blurred; the radius is one of 1, 2, 5 and 14."""
    return group(*children, filter=f"url(#blur{radius})", **attrs)


def grid(xs, ys, colours):
    """(x, y, colour) for every crossing of xs and ys, row by row."""
    return [(x, y, c) for (y, x), c in zip(((y, x) for y in ys for x in xs), colours)]


def notched(w, h, n):
    """A plaque outline with scooped corners."""
    arc = f"a{n} {n} 0 0 0"
    return (f"M{n - w / 2} {-h / 2}h{w - 2 * n}{arc} {n} {n}v{h - 2 * n}{arc} {-n} {n}"
            f"h{2 * n - w}{arc} {-n} {-n}v{2 * n - h}{arc} {n} {-n}Z")


def pill(w, h):
    """The outline of a rectangle with half-round ends."""
    return f"M{(h - w) / 2} {-h / 2}h{w - h}a1 1 0 0 1 0 {h}h{h - w}a1 1 0 0 1 0 {-h}Z"
