"""Turns registered pictures into image files, with rsvg-convert and, for JPEG, ImageMagick."""
import hashlib
import json
import os
import subprocess
from concurrent.futures import ThreadPoolExecutor

TO_JPEG = ("convert", "png:-", "-sampling-factor", "4:4:4", "-quality", "90", "jpeg:-")


class RenderError(Exception):
    """A converter is missing or refused its input."""


def _pipe(command, data):
    try:
        result = subprocess.run(command, input=data, capture_output=True, check=False)
    except OSError as error:
        raise RenderError(f"cannot run {command[0]}: {error.strerror}") from error
    if result.returncode != 0:
        raise RenderError(f"{command[0]}: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout


def _commands(picture):
    to_png = ("rsvg-convert", "--width", str(picture.width), "--height", str(picture.height))
    return (to_png, TO_JPEG) if picture.path.endswith(".jpg") else (to_png,)


class Renderer:
    """Keeps one output folder up to date. It remembers a digest of each file's source there."""

    def __init__(self, out_dir):
        self._out_dir = out_dir
        self._digest_file = out_dir / "picture_digests.json"
        try:
            self._digests = json.loads(self._digest_file.read_text(encoding="utf-8"))
        except (FileNotFoundError, ValueError):
            self._digests = {}

    def remove_all_but(self, pictures):
        """Deletes the files of earlier runs that are not among these pictures."""
        for path in self._digests.keys() - {picture.path for picture in pictures}:
            (self._out_dir / path).unlink(missing_ok=True)
            del self._digests[path]

    def render(self, pictures):
        """Returns how many pictures were rendered anew, and a message for each that failed."""
        largest_first = sorted(pictures, key=lambda picture: -picture.width * picture.height)
        rendered, failures = 0, []
        try:
            with ThreadPoolExecutor(os.cpu_count()) as pool:
                jobs = {picture.path: pool.submit(self._update, picture)
                        for picture in largest_first}
            for path, job in jobs.items():
                try:
                    rendered += job.result()
                except (RenderError, OSError) as error:
                    failures.append(f"{path}: {error}")
        finally:
            self._save_digests()
        return rendered, failures

    def _update(self, picture):
        """Renders the picture unless its file is current; returns whether it did."""
        data, commands = picture.document().encode(), _commands(picture)
        digest = hashlib.sha256(repr(commands).encode() + data).hexdigest()
        target = self._out_dir / picture.path
        if self._digests.get(picture.path) == digest and target.exists():
            return False
        self._digests[picture.path] = None  # a file left half written must not pass as current
        for command in commands:
            data = _pipe(command, data)
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_bytes(data)
        self._digests[picture.path] = digest
        return True

    def _save_digests(self):
        self._out_dir.mkdir(parents=True, exist_ok=True)
        self._digest_file.write_text(json.dumps(self._digests, indent=1, sort_keys=True),
                                     encoding="utf-8")
