#!/usr/bin/env python3
"""Kills the real program while it saves, again and again, and checks what each next start finds."""
import argparse
import contextlib
import json
import os
import random
import subprocess
import tempfile
import time
from pathlib import Path

# A start stores its local midnight, so one in another time zone than the last always saves.
ZONES = ("UTC+5", "UTC-7")
PATIENCE = 60


class Game:
    def __init__(self, program, folder):
        self.command = [program, "--data-dir", folder, "--window", "640x360"]
        self.file = Path(folder, "data.json")
        self.unsent_mark = Path(folder, "data.unsent")
        self.process = None

    @contextlib.contextmanager
    def running(self, zone):
        """Starts the program, and ends it with SIGKILL."""
        environment = os.environ | {"TZ": zone, "QT_QPA_PLATFORM": "offscreen",
                                    "SDL_AUDIODRIVER": "dummy"}
        with subprocess.Popen(self.command, env=environment, stdout=subprocess.DEVNULL) as process:
            self.process = process
            try:
                yield
            finally:
                process.kill()

    def wait_until(self, condition):
        deadline = time.monotonic() + PATIENCE
        while not condition():
            assert self.process.poll() is None, "the program ended by itself"
            assert time.monotonic() < deadline, "the program did not save"

    def record(self):
        return json.loads(self.file.read_bytes()) if self.file.exists() else None

    def midnight(self):
        return (self.record() or {}).get("player_info", {}).get("recharge_time")

    def has_saved(self, zone):
        offset = int(zone[3:]) * 3600
        return (self.midnight() or 1) % 86400 == offset % 86400 and not self.unsent_mark.exists()

    def start_and_save(self, zone):
        with self.running(zone):
            self.wait_until(lambda: self.has_saved(zone))

    def account(self):
        record = self.record()
        info = record["player_info"]
        return (record["player_account"]["token"], info["userId"], info["name"], info["money"],
                record["player_history"], record["player_setting"])


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("program")
    parser.add_argument("kills", type=int)
    arguments = parser.parse_args()

    with tempfile.TemporaryDirectory() as folder:
        game = Game(arguments.program, folder)
        game.start_and_save(ZONES[0])
        account = game.account()
        in_mid_save = 0
        for kill in range(arguments.kills):
            with game.running(ZONES[1]):
                game.wait_until(lambda: game.unsent_mark.exists() or game.has_saved(ZONES[1]))
                time.sleep(random.uniform(0, 0.07) ** 2)  # up to 5 ms, mostly the first
            in_mid_save += game.unsent_mark.exists()
            assert game.account() == account, f"kill {kill} damaged the file"

            # The file may hold either zone now, so it takes a start in each to see one save.
            game.start_and_save(ZONES[1])
            game.start_and_save(ZONES[0])
            assert game.account() == account, f"the start after kill {kill} found another account"
            assert not list(Path(folder).glob("data.json.*-*")), "a record was set aside"
    print(f"{arguments.kills} kills, {in_mid_save} in mid-save; the record was always whole")


if __name__ == "__main__":
    main()
