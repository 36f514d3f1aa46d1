"""The tile sheets of the four seats. A sheet of faces has 7 x 6 frames, in the order of the codes.

A side seat's tile is one block that the game cuts in two, the top and the edge below it. In a
column only the nearest tile shows its edge; behind each of the others the same strip fills the
rounded corners, so it starts at full width.
"""
from functools import partial

from pictures.drawing.tiles import (lying_tile, side_lying_back, side_lying_blank, side_lying_tile,
                                    side_standing_tile, standing_tile)
from pictures.registry import register, register_sheet

CODES = range(1, 43)
SHARP = {"centred": False, "scale": 2}  # twice the design size, for large screens

FACE_SHEETS = (
    ("upright_B_zone0", 96, 160, standing_tile),
    ("open_face_B_zone0", 96, 160, lying_tile),
    ("open_face_T_zone0", 96, 160, lying_tile),  # not upside down: it is small enough as it is
    ("open_face_L", 128, 88, partial(side_lying_tile, left=True)),
    ("open_face_R", 128, 88, partial(side_lying_tile, left=False)),
)
BLOCKS = (
    ("upright_T_zone0", 96, 160, standing_tile),
    ("concealed_TB_zone0", 96, 160, lying_tile),
    ("concealed_LR_zone0", 128, 120, side_lying_back),
    ("open_tile_LR_zone0", 128, 120, side_lying_blank),
    ("upright_L_zone0", 64, 144, partial(side_standing_tile, left=True)),
    ("upright_R_zone0", 64, 144, partial(side_standing_tile, left=False)),
)

for name, width, height, draw in FACE_SHEETS:
    register_sheet(f"img/mj_tile_{name}.png", width, height, draw, CODES, columns=7, **SHARP)
for name, width, height, draw in BLOCKS:
    register(f"img/mj_tile_{name}.png", width, height, draw, **SHARP)
