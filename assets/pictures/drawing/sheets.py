"""Sheets of equal frames."""
from pictures.drawing.shapes import el


def sheet(frames, width, height, columns, centred=True):
    """The frames row by row from the top left, without gaps, each clipped to width x height.

    A frame's origin is its centre, or its top-left corner if not `centred`.
    """
    left, top = (-width / 2, -height / 2) if centred else (0, 0)
    return "".join(el("svg", frame, x=index % columns * width, y=index // columns * height,
                      width=width, height=height, viewBox=f"{left} {top} {width} {height}")
                   for index, frame in enumerate(frames))
