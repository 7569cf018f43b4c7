"""Colours every picture group agrees on."""

PLUM = "#2b1d3a"   # the dark outline and ink of all drawings
# The serpent's segments, from the head end; the figure's feet are checked against them.
# The green is lighter and the teal deeper and bluer than the art direction's pair, so the
# two neighbours part clearly in tone.
SEGMENT_COLOURS = ["#e63946", "#f4a261", "#ffd166", "#6ccb80", "#1e8c98", "#7b5ea7"]
GREY = ("#b8c2cc", "#8f9aa6", "#65707d")   # the serpent's head and tail: light, base, dark


def rgb(colour):
    """"#rrggbb" as a tuple of three ints."""
    return tuple(int(colour[i:i + 2], 16) for i in (1, 3, 5))


def mix(colour, other, amount):
    """colour moved towards other by amount (0..1)."""
    a, b = rgb(colour), rgb(other)
    return "#" + "".join(f"{round(x + (y - x) * amount):02x}" for x, y in zip(a, b))
