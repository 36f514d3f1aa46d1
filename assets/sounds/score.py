"""The lobby's tune, in numbered notation on the pentatonic scale 1 2 3 5 6.

A note is a degree, then ' or , for each octave up or down, then its length in beats after a
colon (one beat if there is none). A leading / slides up to the note, a ~ gives it vibrato, and
0 is a rest. Each bar pairs four beats of melody with the broken chord under them.
"""
import re
from typing import NamedTuple

BEATS_PER_MINUTE = 70
BEATS_PER_BAR = 4
TONIC_HERTZ = 293.66  # D
SEMITONES = {"1": 0, "2": 2, "3": 4, "5": 7, "6": 9}
NOTE_PATTERN = re.compile(r"(/?)([012356])([',]*)(~?)(?::([\d.]+))?")

ON_1 = "1,:.5 5,:.5 1:.5 2:.5 3 5,"
ON_2 = "2,:.5 6,:.5 2:.5 3:.5 2 6,"
ON_3 = "3,:.5 5,:.5 1:.5 3:.5 1 5,"
ON_5 = "5,,:.5 2,:.5 5,:.5 6,:.5 2 5,"
ON_6 = "6,,:.5 3,:.5 6,:.5 1:.5 3 6,"

OPENING = (
    ("3' 5':.5 6':.5 5'~:2", ON_1),
    ("3':.5 5':.5 3':.5 2':.5 1'~:2", ON_3),
    ("6 1':.5 2':.5 /3':1.5 5':.5", ON_6),
    ("2'~:4", ON_5),
)
QUESTION = (
    ("3' 5':.5 6':.5 1'':1.5 6':.5", ON_1),
    ("5':.5 6':.5 5':.5 3':.5 2'~:2", ON_2),
    ("2' 3':.5 5':.5 2':.5 1':.5 6", ON_6),
    ("5~:4", ON_5),
)
ANSWER = (
    ("5 6:.5 1':.5 /3':1.5 2':.5", ON_3),
    ("1':.5 2':.5 1':.5 6:.5 5~:2", ON_6),
    ("6:.5 1':.5 2':.5 3':.5 2':1.5 6:.5", ON_2),
    ("1'~:3 1':.25 2':.25 3':.25 5':.25", ON_1),
)
HEIGHTS = (
    ("6'~:1.5 1'':.5 6':.5 5':.5 3'", ON_6),
    ("5':.5 6':.5 3':.5 2':.5 /3':2", ON_3),
    ("2':1.5 3':.5 5':.5 3':.5 2':.5 1':.5", ON_2),
    ("6~:4", ON_6),
)
VALLEY = (
    ("3 5:.5 6:.5 1'~:2", ON_1),
    ("6:.5 1':.5 6:.5 5:.5 /3:2", ON_6),
    ("2 3:.5 5:.5 6:1.5 1':.5", ON_2),
    ("5~:3 5:.25 6:.25 1':.25 2':.25", ON_5),
)
CLOSE = (
    *ANSWER[:2],
    ("6 1' 2':1.5 6:.5", ON_2),
    ("1'~:4", "1,:.5 5,:.5 1:.5 3:.5 5:2"),
    ("0:4", "5,:.5 2:.5 5:3"),  # the strings ring out before the tune begins again
)
BARS = OPENING + QUESTION + OPENING + ANSWER + HEIGHTS + VALLEY + OPENING + CLOSE


class Note(NamedTuple):
    beat: float  # counted from the start of the tune
    semitones: int  # above the tonic
    slide: bool
    vibrato: bool


def read_part(bars):
    """The notes of one player's bars."""
    notes, beat = [], 0.0
    for number, bar in enumerate(bars, start=1):
        for word in bar.split():
            slide, degree, octaves, vibrato, length = NOTE_PATTERN.fullmatch(word).groups()
            if degree != "0":
                semitones = SEMITONES[degree] + 12 * (octaves.count("'") - octaves.count(","))
                notes.append(Note(beat, semitones, bool(slide), bool(vibrato)))
            beat += float(length or 1)
        if beat != number * BEATS_PER_BAR:
            raise ValueError(f"bar {number} does not hold {BEATS_PER_BAR} beats: {bar}")
    return notes


MELODY = read_part(melody for melody, _ in BARS)
ACCOMPANIMENT = read_part(chord for _, chord in BARS)
