"""Helpers the picture groups share: palette, SVG writing, the path serpent and
the boy with his jointed skeleton. A group's script, run from its own folder,
makes this package importable by putting tools/art on sys.path."""
