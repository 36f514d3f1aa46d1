"""Every sound file, by its path under mp3/, with the function that makes it."""
from functools import partial

from . import effects, music, voice

CALLS = {"chi": "吃", "peng": "碰", "gang": "槓", "ting": "聽", "hu": "胡", "zi_mo": "自摸",
         "huang_zhuang": "流局", "replace": "補花"}
WINDS = dict(enumerate("東南西北", start=1))

SOUNDS = {
    "sound_game_open/get_outside.mp3": music.lobby_music,  # the slowest, so it starts first
    "tap.mp3": effects.tap,
    "sound_game_roll/dice.mp3": effects.dice,
    "sound_game_round/discard1.mp3": effects.discard,
    **{f"sound_game_round/{name}.mp3": partial(voice.say, words) for name, words in CALLS.items()},
    **{f"sound_game_roll/fengju{wind}{hand}.mp3":
       partial(voice.say, f"{WINDS[wind]}風", f"{WINDS[hand]}局")
       for wind in WINDS for hand in WINDS},
}
