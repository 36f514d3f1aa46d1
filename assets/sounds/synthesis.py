"""Struck and plucked things, as sums of decaying sine waves."""
import cmath
import math
from itertools import accumulate, repeat
from operator import add, mul
from typing import NamedTuple

DECAYS_TO_SILENCE = 7  # time constants until a mode has fallen by 60 dB


class Mode(NamedTuple):
    """One way in which a body vibrates; it falls to 1/e of its amplitude in `decay` seconds."""
    hertz: float
    amplitude: float
    decay: float


def mix_into(track, samples, start=0, gain=1):
    """Adds samples to a list from index `start` on, and lengthens the list if need be."""
    end = start + len(samples)
    track.extend(repeat(0.0, end - len(track)))
    track[start:end] = map(add, track[start:end], map(mul, samples, repeat(gain)))


def ring(modes, rate):
    """The sound of the modes, set going at once, until the last has died away."""
    track = []
    for hertz, amplitude, decay in modes:
        step = cmath.exp(complex(-1 / decay, math.tau * hertz) / rate)
        length = round(DECAYS_TO_SILENCE * decay * rate)
        phasors = accumulate(repeat(step, length), mul, initial=complex(amplitude))
        mix_into(track, [phasor.imag for phasor in phasors])
    return track


def bent(samples, semitones_at, rate):
    """The samples played at a changing pitch; `semitones_at` takes the time in seconds."""
    result, position, last = [], 0.0, len(samples) - 1
    while position < last:
        index = int(position)
        result.append(samples[index] + (samples[index + 1] - samples[index]) * (position - index))
        position += 2 ** (semitones_at(len(result) / rate) / 12)
    return result
