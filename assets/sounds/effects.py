"""The tap of a button, the clack of a tile and the rattle of dice."""
import math
import random

from .sox import RATE, SMALL_ROOM, Clip
from .synthesis import Mode, mix_into, ring

LOUDNESS_DB = -17

BAMBOO_BLOCK = (Mode(880, 1, 0.018), Mode(1790, 0.35, 0.010), Mode(2950, 0.18, 0.005))
TILE = (Mode(1420, 0.6, 0.012), Mode(2260, 1, 0.011), Mode(3180, 0.8, 0.008),
        Mode(4470, 0.55, 0.006), Mode(6350, 0.3, 0.004))
TABLE_TOP = (Mode(170, 0.5, 0.022), Mode(335, 0.55, 0.016), Mode(610, 0.45, 0.011))
DIE = (Mode(2750, 0.8, 0.006), Mode(3900, 1, 0.005), Mode(5600, 0.6, 0.003), Mode(7900, 0.3, 0.002))
DICE_TRAY = (Mode(520, 0.35, 0.012), Mode(1130, 0.45, 0.014), Mode(1870, 0.3, 0.018))


def knock(modes, rng, detune=0.0):
    """One impact: a click of contact noise, then the modes, each a little off its usual pitch."""
    samples = ring([mode._replace(hertz=mode.hertz * (1 + rng.uniform(-detune, detune)))
                    for mode in modes], RATE)
    mix_into(samples, [rng.uniform(-0.5, 0.5) * math.exp(-index / 40) for index in range(240)])
    return samples


def in_room(samples):
    return Clip.synthesised(samples).processed(SMALL_ROOM).levelled(LOUDNESS_DB)


def tap():
    return in_room(ring(BAMBOO_BLOCK, RATE))


def discard():
    """The tile lands on an edge, falls flat on the table and settles."""
    rng, track = random.Random(1), []
    for seconds, modes, gain in ((0, TILE, 0.55), (0.017, TILE + TABLE_TOP, 1), (0.058, TILE, 0.2)):
        mix_into(track, knock(modes, rng, 0.04), round(seconds * RATE), gain)
    return in_room(track)


def dice():
    """Three dice, each bouncing ever lower and faster until it lies still."""
    rng, track = random.Random(6), []
    for seconds in (0, 0.035, 0.08):
        flight, force = rng.uniform(0.14, 0.18), 1
        while flight > 0.014:
            impact = knock(DIE + DICE_TRAY, rng, 0.12)
            mix_into(track, impact, round(seconds * RATE), force * rng.uniform(0.55, 1))
            seconds += flight * rng.uniform(0.7, 1.3)
            flight *= 0.83
            force *= 0.87
    return in_room(track)
