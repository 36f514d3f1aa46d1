"""The pictures of a game: from the stage picker over the table to the final settlement."""
