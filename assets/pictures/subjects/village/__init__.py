"""The village: its buildings and the screen on which they are upgraded."""
