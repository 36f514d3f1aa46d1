"""Colours, materials and fonts."""

RED, GREEN, BLUE = "#c4161c", "#0b7436", "#15358a"  # paint in the engraving
INK, PINK, AMBER = "#1b2856", "#e2487e", "#e08a0b"
IVORY, CREAM, GOLD = "#fbf6e6", "#fff3c9", "#f2c14e"
BROWN, NIGHT, MIST = "#46200a", "#04241d", "#e4f2cf"  # outline, shadow, distance
KAI, SANS, SERIF = "AR PL UKai TW", "Noto Sans CJK TC", "Noto Serif CJK TC"

MATERIALS = {  # evenly spaced stops, lit end first
    "ivory": ("#fffef8", IVORY, "#efe6cc"),
    "bone": ("#e6dbbd", "#cfc19d"),
    "jade": ("#4cc56e", "#169a4b", "#0a6a36"),
    "moss": ("#149247", "#09622f"),  # jade on a side turned from the light
    "pine": ("#13644c", "#0a4233", "#05291f"),
    "gold": ("#fff7c8", "#fbd866", "#e0a22c", "#a96612"),
    "rim": ("#fff4bd", "#e9b23c", "#9c5f12", "#f7d672", "#b87818"),
    "lacquer": ("#f2583c", "#cc1f1e", "#7f0c14"),
    "wood": ("#7c3a1c", "#54210f", "#2f1008"),
    "sapphire": ("#55b4f2", "#1f68c4", "#143a86"),
    "paper": ("#fffae6", "#eed9a2"),
}

JADE, PINE, GILT, RIM = "url(#jade)", "url(#pine)", "url(#gold)", "url(#rim)"
LACQUER, WOOD, SAPPHIRE, PAPER = "url(#lacquer)", "url(#wood)", "url(#sapphire)", "url(#paper)"
SHADOW, BEVEL, ENGRAVE = "url(#shadow)", "url(#bevel)", "url(#engrave)"


def mix(a, b, t):
    """The colour a share t of the way from a to b."""
    return "#" + "".join(f"{round(int(a[i:i + 2], 16) * (1 - t) + int(b[i:i + 2], 16) * t):02x}"
                         for i in (1, 3, 5))
