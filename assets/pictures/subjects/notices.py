"""Icons that prompts and the overlay layer show on any screen."""
from pictures.drawing.lettering import label
from pictures.drawing.palette import BROWN, CREAM, GILT, GOLD, LACQUER, NIGHT, RED
from pictures.drawing.panels import medallion, panel
from pictures.drawing.shapes import at, disc, edge, line, path, rect
from pictures.registry import picture


@picture("img/poor_network.png", 512, 512)
def poor_network():
    """A signal whose outer waves have faded."""
    def wave(r):
        return f"M{-r * .707:.1f} {-r * .707:.1f}A{r} {r} 0 0 1 {r * .707:.1f} {-r * .707:.1f}"

    faded = wave(150) + wave(215)
    signal = (line(faded, NIGHT, 40) + line(faded, "#5c8577", 30) + line(wave(85), BROWN, 40)
              + line(wave(85), GOLD, 30) + disc(0, -14, 27, GILT, **edge(5)))
    warning = medallion(46, LACQUER) + line("M0-24V6M0 26v.1", CREAM, 13)
    return (at(0, 6, panel(460, 440)) + at(0, 86, signal) + at(118, 50, warning)
            + label(0, 156, "網路連線不穩", 52))


@picture("img/play.png", 42, 42, scale=2)
def watch_video():
    """A strip of film with the play sign."""
    holes = (rect(x, y, 4, 3, .8, BROWN) for x in range(-16, 13, 7) for y in (-14.5, 11.5))
    return (rect(-20, -17, 40, 34, 4, GILT, **edge(1.5)) + "".join(holes)
            + rect(-17, -9.5, 34, 19, 2, CREAM, **edge(1))
            + path("M-5-6.5L7 0L-5 6.5Z", RED, **edge(1, RED)))
