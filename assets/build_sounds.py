#!/usr/bin/env python3
"""Builds every sound of the game into OUT_DIR/mp3. Needs sox with MP3 support and gcin-voice."""
import argparse
import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

from sounds.catalogue import SOUNDS
from sounds.sox import SoxError


def build(name, folder):
    """Writes one sound under a temporary name first, so that a failure leaves no half a file."""
    target = folder / name
    target.parent.mkdir(parents=True, exist_ok=True)
    unfinished = target.with_suffix(".part")
    SOUNDS[name]().save_mp3(unfinished)
    unfinished.replace(target)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("out_dir", metavar="OUT_DIR", type=Path)
    folder = parser.parse_args().out_dir / "mp3"
    with ProcessPoolExecutor() as pool:
        jobs = {name: pool.submit(build, name, folder) for name in SOUNDS}
        for name, job in jobs.items():
            try:
                job.result()
            except (SoxError, OSError) as error:
                sys.exit(f"cannot build {name}: {error}")


if __name__ == "__main__":
    main()
