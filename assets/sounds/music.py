"""Plays the score on two zithers and closes the recording into a loop."""
import math
import random
from array import array
from concurrent.futures import ProcessPoolExecutor
from functools import cache

from . import score
from .sox import RATE, Clip
from .synthesis import Mode, bent, mix_into, ring

STRING_RATE = RATE // 2  # soft strings have nothing above 10 kHz, and this halves the work
SECONDS_PER_BEAT = 60 / score.BEATS_PER_MINUTE
LOOP_SECONDS = len(score.BARS) * score.BEATS_PER_BAR * SECONDS_PER_BEAT
LEAD_IN_SECONDS = 0.08  # keeps the first pluck clear of the joint
SEATING = "remix -m 1v0.6,2v0.45 1v0.8,2v0.3"  # melody to the right, accompaniment to the left
HALL = "highpass 70 equalizer 240 1q +2 pad 0 3 reverb 62 55 90 100 18 -3"

HARMONICS = 14
PLUCKING_POINT = 0.14  # as a fraction of the string's length
STIFFNESS = 0.00006  # stretches the upper harmonics, as on a wire string
ATTACK_SECONDS = 0.003
MELODY_MELLOWNESS, ACCOMPANIMENT_MELLOWNESS = 1.25, 1.7


@cache
def pluck(semitones, mellowness):
    """An open string; high notes and high harmonics die sooner than low ones."""
    fundamental = score.TONIC_HERTZ * 2 ** (semitones / 12)
    sustain = 0.85 * (score.TONIC_HERTZ / fundamental) ** 0.3
    modes = [Mode(fundamental * number * math.sqrt(1 + STIFFNESS * number ** 2),
                  math.sin(math.pi * number * PLUCKING_POINT) / number ** mellowness,
                  sustain / number ** 0.8)
             for number in range(1, HARMONICS + 1)]
    samples = ring([mode for mode in modes if mode.hertz < 0.4 * STRING_RATE], STRING_RATE)
    attack = round(ATTACK_SECONDS * STRING_RATE)
    samples[:attack] = [sample * index / attack for index, sample in enumerate(samples[:attack])]
    return samples


def slide_up(seconds):
    """The string is plucked a whole tone low, then pressed up to the note."""
    progress = min(1, max(0, (seconds - 0.05) / 0.14))
    return -1 - math.cos(math.pi * progress)


def vibrato(seconds):
    return 0.18 * min(1, seconds / 0.6) * math.sin(math.tau * 5 * seconds)


@cache
def ornamented(semitones, mellowness, ornament):
    return bent(pluck(semitones, mellowness), ornament, STRING_RATE)


def sound_of(note, mellowness):
    if note.slide or note.vibrato:
        return ornamented(note.semitones, mellowness, slide_up if note.slide else vibrato)
    return pluck(note.semitones, mellowness)


def play(notes, mellowness):
    """One player's track: leaning on the strong beats, and never quite in time or in level."""
    rng, track = random.Random(len(notes)), []
    for note in notes:
        seconds = LEAD_IN_SECONDS + note.beat * SECONDS_PER_BEAT + rng.uniform(-0.012, 0.012)
        accent = 1 if note.beat % 2 == 0 else 0.8 if note.beat % 0.5 == 0 else 0.55
        mix_into(track, sound_of(note, mellowness), round(seconds * STRING_RATE),
                 accent * rng.uniform(0.85, 1))
    return Clip.synthesised(track, STRING_RATE).samples


def duet():
    """The melody on one channel and the accompaniment on the other, played side by side."""
    with ProcessPoolExecutor(2) as pool:
        tracks = list(pool.map(play, (score.MELODY, score.ACCOMPANIMENT),
                               (MELODY_MELLOWNESS, ACCOMPANIMENT_MELLOWNESS)))
    stereo = array("f", [0]) * (2 * max(map(len, tracks)))
    for channel, track in enumerate(tracks):
        stereo[channel:2 * len(track):2] = track
    return Clip(stereo, STRING_RATE, channels=2)


def looped(clip):
    """Whatever still rings after the last bar is laid over the start, where it will be heard."""
    length = round(LOOP_SECONDS * clip.rate) * clip.channels
    tail = clip.samples[length:]
    opening = list(clip.samples[:len(tail)])
    mix_into(opening, tail)
    return Clip(array("f", opening) + clip.samples[len(tail):length], clip.rate, clip.channels)


def lobby_music():
    """Left at the low level of a synthesised clip, under the calls: it plays all evening."""
    return looped(duet().processed(f"{SEATING} {HALL} rate {RATE}", rate=RATE))
