"""The list of pictures. Modules under `subjects` add theirs as they are loaded.

    @picture("img/ok.png", 268, 108)
    def confirm_button():
        return button(250, 90, "確定")

    for day in range(1, 8):
        register(f"img/day_{day}.png", 200, 240, partial(day_card, day))
"""
import importlib
import math
import pkgutil
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

from pictures import subjects
from pictures.drawing.effects import definitions
from pictures.drawing.shapes import el
from pictures.drawing.sheets import sheet


@dataclass(frozen=True)
class Picture:
    """An image file to build: its path, its size in pixels and the maker of its SVG document."""
    path: str
    width: int
    height: int
    document: Callable[[], str]


_pictures = {}


def _add(entry):
    if entry.path in _pictures:
        raise ValueError(f"{entry.path} is registered twice")
    _pictures[entry.path] = entry


def register(path, width, height, draw, *, centred=True, scale=1):
    """Adds the picture that `draw()` returns, on a canvas of width x height design units.

    The origin is the canvas's centre, or its top-left corner if not `centred`. The file has
    `scale` pixels to the unit.
    """
    left, top = (-width / 2, -height / 2) if centred else (0, 0)

    def document():
        return el("svg", definitions(), draw(), xmlns="http://www.w3.org/2000/svg",
                  viewBox=f"{left} {top} {width} {height}", preserveAspectRatio="none",
                  stroke_linejoin="round", stroke_linecap="round")

    _add(Picture(path, round(width * scale), round(height * scale), document))


def picture(path, width, height, **options):
    """`register` as a decorator."""
    def decorate(draw):
        register(path, width, height, draw, **options)
        return draw
    return decorate


def register_sheet(path, width, height, draw, items, *, columns=None, centred=True, scale=1):
    """Adds a sheet with a width x height frame `draw(item)` for each item, in order.

    The frames stand in one row unless `columns` is given. Each is also a file of its own, such as
    "img/dice/1.png" beside "img/dice.png", so that the game decodes only the frames that it shows.
    """
    def add(path, items, columns):
        rows = math.ceil(len(items) / columns)
        register(path, columns * width, rows * height,
                 lambda: sheet(map(draw, items), width, height, columns, centred),
                 centred=False, scale=scale)

    add(path, items, columns or len(items))
    for number, item in enumerate(items, 1):
        add(f"{path.removesuffix('.png')}/{number}.png", [item], 1)


def register_file(path, width, height, source):
    """Adds a picture that is converted from a finished SVG file."""
    _add(Picture(path, width, height, lambda: Path(source).read_text(encoding="utf-8")))


def all_pictures():
    """Loads every subject module and returns what they registered."""
    for module in pkgutil.walk_packages(subjects.__path__, subjects.__name__ + "."):
        importlib.import_module(module.name)
    return list(_pictures.values())
