"""Audio held in memory, and the work on it that sox does."""
import math
import subprocess
from array import array
from dataclasses import dataclass
from itertools import accumulate

RATE = 44100
PEAK_CEILING_DB = -2  # leaves room for the overshoot of MP3 coding
LOUDNESS_WINDOW_SECONDS = 0.1
HEARING_CURVE = "gain -6 highpass 60 treble +4 1500"  # close to the K-weighting of loudness meters
HEARING_CURVE_MAKE_UP_DB = 6
SMALL_ROOM = "pad 0 0.14 reverb 20 60 25 0 0 -7 reverse fade 0.08 reverse"


class SoxError(Exception):
    """sox refused its input or clipped it."""


def run_sox(*arguments, stdin=b""):
    """Runs sox repeatably and without dither, and returns what it wrote to standard output."""
    done = subprocess.run(["sox", "-R", "-D", *map(str, arguments)], input=stdin,
                          capture_output=True, check=False)
    if done.returncode != 0 or b"clipped" in done.stderr:
        raise SoxError(done.stderr.decode(errors="replace").strip())
    return done.stdout


def raw_format(rate, channels):
    return "-t", "f32", "-r", rate, "-c", channels, "-"


@dataclass(frozen=True)
class Clip:
    """Interleaved samples between -1 and 1."""
    samples: array
    rate: int = RATE
    channels: int = 1

    @classmethod
    def load(cls, file):
        return cls(array("f", run_sox(file, *raw_format(RATE, 1))))

    @classmethod
    def synthesised(cls, samples, rate=RATE):
        """Takes samples of any scale and leaves headroom for the effects to come."""
        scale = 0.25 / max(map(abs, samples))
        return cls(array("f", [sample * scale for sample in samples]), rate)

    def processed(self, effects, rate=None):
        """The clip after a chain of sox effects; `rate` is for a chain that resamples."""
        rate = rate or self.rate
        output = self._pipe(*raw_format(rate, self.channels), *effects.split())
        return Clip(array("f", output), rate, self.channels)

    def loudness_db(self):
        """How loud the loudest moment is to the ear, relative to full scale."""
        heard = self.processed(HEARING_CURVE).samples
        window = round(LOUDNESS_WINDOW_SECONDS * self.rate) * self.channels
        energy = [0, *accumulate(sample * sample for sample in heard)]
        loudest = max(end - start for start, end in zip(energy, energy[window:]))
        return 10 * math.log10(loudest / window) + HEARING_CURVE_MAKE_UP_DB

    def levelled(self, loudness_db):
        """The clip at that loudness, or as near to it as its peak allows."""
        headroom = PEAK_CEILING_DB - 20 * math.log10(max(map(abs, self.samples)))
        return self.processed(f"gain {min(loudness_db - self.loudness_db(), headroom):.2f}")

    def save_mp3(self, file):
        """Only at a variable bit rate does sox write the header that tells a decoder how much
        padding to drop: without it effects start late and the music has a gap when it loops."""
        self._pipe("-t", "mp3", "-C", "-2.2", "--comment", "", file)

    def _pipe(self, *output):
        return run_sox(*raw_format(self.rate, self.channels), *output,
                       stdin=self.samples.tobytes())
