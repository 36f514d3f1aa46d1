"""Plain text, labels and gilded display lettering."""
from pictures.drawing.palette import BROWN, CREAM, KAI, NIGHT, SANS, SERIF
from pictures.drawing.shapes import at, edge, el


def text(x, y, words, size, fill, font=SANS, anchor="middle", **attrs):
    """y is the visual centre of the line; rsvg ignores dominant-baseline."""
    return el("text", words, x=x, y=y + size * .375, font_size=size, font_family=font,
              font_weight="normal" if font == KAI else "bold", fill=fill, text_anchor=anchor,
              **attrs)


def glyph(x, y, char, size, colour, weight=2.4, sy=1):
    """Centred by hand: under a non-uniform scale rsvg misplaces text-anchor="middle"."""
    return at(x, y, text(-size * .515, 0, char, size, colour, KAI, "start", **edge(weight, colour)),
              sy=sy)


def label(x, y, words, size, fill=CREAM, anchor="middle"):
    """Light text with a dark edge, readable on any ground."""
    return (text(x, y + 2, words, size, NIGHT, anchor=anchor, **edge(size / 8, NIGHT))
            + text(x, y, words, size, fill, anchor=anchor))


def title(x, y, words, size, font=SERIF, outline=BROWN):
    """Gilded display lettering: extrusion, outline, then the thickened face."""
    def layer(dy, paint, width):
        return text(0, dy, words, 100, paint, font, **edge(width, paint))

    weight = 3.4 if font == KAI else 1.2
    return at(x, y, layer(7, outline, weight + 13), layer(0, outline, weight + 13),
              layer(2.4, "#8a4a0c", weight), layer(0, "url(#letters)", weight), s=size / 100)
