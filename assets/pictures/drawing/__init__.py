"""The drawing that all pictures share.

Every function returns SVG markup. Tile bodies and backdrops are anchored at their top-left
corner, everything else at its centre. Light always comes from the upper left.
"""
