"""The picture renderer. Run with `PYTHONPATH=assets python3 -m unittest discover tests/assets`."""
import tempfile
import unittest
from pathlib import Path

from pictures.registry import Picture
from pictures.renderer import Renderer


def square(path, colour="red"):
    svg = ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 4">'
           f'<rect width="4" height="4" fill="{colour}"/></svg>')
    return Picture(path, 4, 4, lambda: svg)


class RendererTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def build(self, *pictures):
        renderer = Renderer(self.folder)
        renderer.remove_all_but(pictures)
        return renderer.render(pictures)

    def test_renders_only_what_is_new_changed_or_missing(self):
        kept = square("img/kept.png")
        self.assertEqual(self.build(kept, square("img/a.png")), (2, []))
        self.assertEqual(self.build(kept, square("img/a.png")), (0, []))
        self.assertEqual(self.build(kept, square("img/a.png", "blue")), (1, []))
        (self.folder / kept.path).unlink()
        self.assertEqual(self.build(kept, square("img/a.png", "blue")), (1, []))

    def test_removes_its_own_stale_files_and_no_others(self):
        self.build(square("img/old.png"))
        (self.folder / "sound.mp3").touch()
        self.build(square("img/new.png"))
        self.assertFalse((self.folder / "img/old.png").exists())
        self.assertTrue((self.folder / "sound.mp3").exists())

    def test_the_suffix_chooses_the_format(self):
        self.build(square("img/a.png"), square("img/a.jpg"))
        self.assertEqual((self.folder / "img/a.png").read_bytes()[:4], b"\x89PNG")
        self.assertEqual((self.folder / "img/a.jpg").read_bytes()[:2], b"\xff\xd8")

    def test_a_broken_picture_fails_every_time_and_spares_the_others(self):
        broken = Picture("img/broken.png", 4, 4, lambda: "<svg")
        for expected in (1, 0):
            rendered, failures = self.build(broken, square("img/good.png"))
            self.assertEqual(rendered, expected)
            self.assertEqual([failure.split(":")[0] for failure in failures], [broken.path])
