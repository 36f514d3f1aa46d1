"""The ivory and jade block of a tile, in each pose."""
from pictures.drawing.palette import ENGRAVE
from pictures.drawing.shapes import around, at, disc, edge, group, line, path, rect, ring
from pictures.drawing.tile_faces import face


def slab(x, y, w, h, material, r=9):
    """The face of a block, with a lit upper-left bevel and a shaded lower-right one."""
    dark, shine = ("#06401f", .45) if material == "jade" else ("#85754f", 1)
    left, top, right, bottom = x + 2.2, y + 2.2, x + w - 2.2, y + h - 2.2
    lit = f"M{left} {y + h - r}V{y + r}Q{left} {top} {x + r} {top}H{x + w - r}"
    shaded = f"M{right} {y + r}V{y + h - r}Q{right} {bottom} {x + w - r} {bottom}H{x + r}"
    return (rect(x, y, w, h, r, f"url(#{material})", stroke_opacity=.3, **edge(1.6, dark))
            + line(lit, "#ffffff", 2.6, opacity=shine) + line(shaded, dark, 3.4, opacity=.2))


def block(w, h, base, *layers):
    """One solid silhouette: the base material, the layers over it, side shading and a keyline."""
    return (rect(1, 1, w - 2, h - 2, 9, f"url(#{base})") + "".join(layers)
            + rect(1, 1, w - 2, h - 2, 9, "url(#flank)", stroke_opacity=.75,
                   **edge(1.3, "#33402a")))


def band(y, w, h, material):
    """A strip of one material across a block."""
    return rect(1, y, w - 2, h, 4, f"url(#{material})")


def engraved(code, x, y, turn=0, s=1):
    """A face cut into the ivory. The filter is outside the turn, which keeps the light fixed."""
    return group(at(x, y, face(code), turn=turn, s=s), filter=ENGRAVE)


def back_crest(x, y):
    """An old cash coin, the emblem on every tile back."""
    pale = "#b9f2b4"
    return at(x, y, ring(28, pale, 2), ring(23, pale, 1),
              around(4, line("M0-23A23 23 0 0 0 23 0", pale, 1.8)), disc(0, 0, 3.5, pale),
              opacity=.45)


def standing_tile(code=None):
    """96 x 160, seen from its owner's side; without a code, seen from behind."""
    if code is None:
        return (block(96, 160, "ivory", band(18, 96, 30, "moss"), slab(1, 30, 94, 129, "jade"))
                + back_crest(48, 95))
    return (block(96, 160, "jade", line("M10 4H86", "#ffffff", 2, opacity=.45),
                  band(14, 96, 40, "bone"), slab(1, 30, 94, 129, "ivory"))
            + engraved(code, 48, 95, s=1.03))


def lying_tile(code=None):
    """96 x 160, face down without a code. The next pond row covers it from y = 117 down."""
    if code is None:
        return (block(96, 160, "bone", band(100, 96, 39, "moss"), slab(1, 1, 94, 123, "jade"))
                + back_crest(48, 62))
    return (block(96, 160, "moss", band(105, 96, 39, "bone"), slab(1, 1, 94, 123, "ivory"))
            + engraved(code, 48, 61, s=.98))


def side_lying_blank():
    """A side seat's open tile before it is engraved: a 128 x 88 top above a 128 x 32 edge."""
    return block(128, 120, "moss", band(70, 128, 36, "bone"), slab(1, 1, 126, 87, "ivory"))


def side_lying_tile(code, left):
    """A side seat's open tile, turned to be read from the left or the right seat."""
    return side_lying_blank() + engraved(code, 64, 44, 90 if left else -90, .98)


def side_lying_back():
    """A side seat's tile face down, in the shape of `side_lying_blank`."""
    return (block(128, 120, "bone", band(70, 128, 31, "moss"), slab(1, 1, 126, 87, "jade"))
            + back_crest(64, 44))


def side_standing_tile(left):
    """A 64 x 64 top above a 64 x 80 flank; the jade layer faces the table's centre."""
    def ivory(h, material):
        return path(f"M39 1H10Q1 1 1 10V{h - 9}Q1 {h} 10 {h}H39Z", f"url(#{material})")

    body = (ivory(143, "bone") + slab(1, 1, 62, 63, "jade") + ivory(64, "ivory")
            + rect(1, 1, 62, 63, 9, "none", stroke_opacity=.55, **edge(1.6, "#33402a")))
    return block(64, 144, "moss", body if left else at(64, 0, body, s=-1))
