"""The pictures themselves. Every module in here is found and loaded by the registry."""
