"""The sounds of the game: spoken calls, synthesised effects and the lobby music."""
