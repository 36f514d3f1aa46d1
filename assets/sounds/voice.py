"""Calls and announcements, joined from the recorded Mandarin syllables of gcin-voice."""
from pathlib import Path

from .sox import RATE, SMALL_ROOM, Clip
from .synthesis import mix_into

RECORDINGS = Path("/usr/share/gcin-voice/ogg")
# Edward Der-Hua Liu. The package's other voice, 5.ogg, stops 0.3 s into each syllable, before
# the final -n, -ng, -i or -u, so that 碰, 槓, 聽 and the winds lose their endings.
SPEAKER = "3.ogg"

# A folder's name is the Zhuyin and the tone; the first tone has no digit (1 is the neutral tone).
SYLLABLES = {
    "吃": "ㄔ", "碰": "ㄆㄥ4", "槓": "ㄍㄤ4", "聽": "ㄊㄧㄥ", "胡": "ㄏㄨ2", "自": "ㄗ4",
    "摸": "ㄇㄛ", "流": "ㄌㄧㄡ2", "局": "ㄐㄩ2", "補": "ㄅㄨ3", "花": "ㄏㄨㄚ", "東": "ㄉㄨㄥ",
    "南": "ㄋㄢ2", "西": "ㄒㄧ", "北": "ㄅㄟ3", "風": "ㄈㄥ",
}

LOUDNESS_DB = -15
SYLLABLE_LOUDNESS_DB = -24
LONGEST_JOINED_SYLLABLE_SECONDS = 0.34  # read alone, a syllable is drawn out more than in a word
OVERLAP_SECONDS = 0.02
PAUSE_SECONDS = 0.09

# The recordings have a low rumble, and little of the treble that carries consonants.
CLEAN_UP = "highpass 85 highpass 85 highpass 85 equalizer 3000 0.8q +5 lowpass 11000"
SOFT_EDGES = "fade h 0.006 reverse fade h 0.045 reverse"


def syllable(character, joined):
    """One syllable at an even level; if it is `joined` to others, at the pace of speech."""
    clip = Clip.load(RECORDINGS / SYLLABLES[character] / SPEAKER).processed(CLEAN_UP)
    haste = len(clip.samples) / RATE / LONGEST_JOINED_SYLLABLE_SECONDS
    if joined and haste > 1:
        clip = clip.processed(f"tempo -s {haste:.3f}")
    return clip.processed(SOFT_EDGES).levelled(SYLLABLE_LOUDNESS_DB).samples


def say(*words):
    """The words spoken in turn, with a short pause between them."""
    track, start = [], 0
    for word in words:
        for character in word:
            mix_into(track, syllable(character, joined=len(word) > 1), start)
            start = len(track) - round(OVERLAP_SECONDS * RATE)
        start += round(PAUSE_SECONDS * RATE)
    return Clip.synthesised(track).processed(SMALL_ROOM).levelled(LOUDNESS_DB)
