#!/usr/bin/env python3
"""Renders the game's pictures to OUT_DIR/img/, again only those whose drawing has changed."""
import argparse
import sys
from pathlib import Path

from pictures.registry import all_pictures
from pictures.renderer import Renderer


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("out_dir", type=Path, help="the folder that receives img/")
    parser.add_argument("filters", nargs="*", metavar="filter",
                        help="render only the pictures whose path contains one of these texts")
    return parser.parse_args()


def main():
    arguments = parse_arguments()
    pictures = all_pictures()
    chosen = [picture for picture in pictures
              if not arguments.filters or any(text in picture.path for text in arguments.filters)]
    if arguments.filters and not chosen:
        sys.exit("No picture matches " + " or ".join(arguments.filters))

    renderer = Renderer(arguments.out_dir)
    renderer.remove_all_but(pictures)
    rendered, failures = renderer.render(chosen)
    for failure in failures:
        print(failure, file=sys.stderr)
    print(f"Rendered {rendered} of {len(chosen)} pictures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
