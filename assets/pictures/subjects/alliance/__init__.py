"""The alliance screen and the rows of its list."""
