"""Every picture of the game, drawn as SVG: `drawing` holds the parts, `subjects` the pictures."""
