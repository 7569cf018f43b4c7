"""Small pictograms for the round buttons, so a child who cannot read yet knows
each button by its picture. Each is drawn in a box from -1 to 1 both ways in
the ink colour, with the disc's pale colour for inner detail; place() sets the
box on the button."""
import math


def _fmt(v):
    return f'{v:.3f}'.rstrip('0').rstrip('.')


def _d(points):
    return "M" + " L".join(f"{_fmt(x)},{_fmt(y)}" for x, y in points) + " Z"


def play(ink, pale):
    return (f'<path d="M-0.55,-0.85 L0.9,0 L-0.55,0.85 Z" fill="{ink}" stroke="{ink}" '
            f'stroke-width="0.2" stroke-linejoin="round"/>')


def back(ink, pale):
    arrow = [(-0.95, 0), (-0.15, -0.8), (-0.15, -0.33), (0.92, -0.33), (0.92, 0.33), (-0.15, 0.33), (-0.15, 0.8)]
    return (f'<path d="{_d(arrow)}" fill="{ink}" stroke="{ink}" stroke-width="0.14" '
            f'stroke-linejoin="round"/>')


def again(ink, pale):
    r, start, end = 0.74, -50, 235      # degrees, clockwise on screen, the gap at the top
    sx, sy = r * math.cos(math.radians(start)), r * math.sin(math.radians(start))
    ex, ey = r * math.cos(math.radians(end)), r * math.sin(math.radians(end))
    tx, ty = -math.sin(math.radians(end)), math.cos(math.radians(end))   # direction of travel
    nx, ny = -ty, tx
    head = [(ex + 0.5 * tx, ey + 0.5 * ty), (ex + 0.36 * nx - 0.05 * tx, ey + 0.36 * ny - 0.05 * ty),
            (ex - 0.36 * nx - 0.05 * tx, ey - 0.36 * ny - 0.05 * ty)]
    return (f'<path d="M{_fmt(sx)},{_fmt(sy)} A{r},{r} 0 1 1 {_fmt(ex)},{_fmt(ey)}" fill="none" '
            f'stroke="{ink}" stroke-width="0.36" stroke-linecap="round"/>'
            f'<path d="{_d(head)}" fill="{ink}" stroke="{ink}" stroke-width="0.1" stroke-linejoin="round"/>')


def home(ink, pale):
    house = [(0, -0.95), (0.98, -0.08), (0.7, -0.08), (0.7, 0.88), (0.22, 0.88), (0.22, 0.3),
             (-0.22, 0.3), (-0.22, 0.88), (-0.7, 0.88), (-0.7, -0.08), (-0.98, -0.08)]
    return (f'<path d="{_d(house)}" fill="{ink}" stroke="{ink}" stroke-width="0.1" stroke-linejoin="round"/>'
            f'<rect x="0.36" y="-0.85" width="0.2" height="0.4" fill="{ink}"/>')


def door(ink, pale):
    """An open door to walk out through."""
    leaf = [(-0.62, -0.9), (0.28, -0.68), (0.28, 1.02), (-0.62, 0.9)]
    return (f'<rect x="-0.62" y="-0.9" width="1.1" height="1.8" fill="{pale}" stroke="{ink}" '
            f'stroke-width="0.16" stroke-linejoin="round"/>'
            f'<path d="{_d(leaf)}" fill="{ink}" stroke="{ink}" stroke-width="0.12" stroke-linejoin="round"/>'
            f'<circle cx="0.1" cy="0.12" r="0.1" fill="{pale}"/>'
            f'<path d="M0.62,-0.05 L0.98,0.1 L0.62,0.25 Z" fill="{ink}" stroke="{ink}" stroke-width="0.1" '
            f'stroke-linejoin="round"/>')


def book(ink, pale):
    left = "M0,-0.5 C-0.32,-0.78 -0.7,-0.8 -0.98,-0.66 L-0.98,0.72 C-0.7,0.58 -0.32,0.6 0,0.86 Z"
    right = "M0,-0.5 C0.32,-0.78 0.7,-0.8 0.98,-0.66 L0.98,0.72 C0.7,0.58 0.32,0.6 0,0.86 Z"
    lines = "".join(f'<path d="M{s * 0.2},{y} C{s * 0.42},{y - 0.14} {s * 0.66},{y - 0.16} {s * 0.82},{y - 0.1}" '
                    f'fill="none" stroke="{ink}" stroke-width="0.09" stroke-linecap="round"/>'
                    for s in (-1, 1) for y in (-0.28, 0.02, 0.32))
    return (f'<path d="{left}" fill="{pale}" stroke="{ink}" stroke-width="0.16" stroke-linejoin="round"/>'
            f'<path d="{right}" fill="{pale}" stroke="{ink}" stroke-width="0.16" stroke-linejoin="round"/>'
            + lines)


def shoe(ink, pale):
    """A laced low shoe seen from the side, toe to the right, for the journey."""
    upper = ("M-0.9,0.32 C-0.98,0 -0.98,-0.3 -0.88,-0.46 C-0.8,-0.56 -0.66,-0.56 -0.56,-0.48 "
             "C-0.44,-0.38 -0.3,-0.36 -0.18,-0.42 C-0.08,-0.48 -0.02,-0.62 0.04,-0.74 "
             "C0.3,-0.52 0.56,-0.32 0.78,-0.2 C0.98,-0.08 1.02,0.12 1,0.32 Z")
    sole = ("M-0.96,0.28 L1.02,0.28 C1.06,0.5 0.96,0.7 0.72,0.7 L-0.78,0.7 "
            "C-0.92,0.7 -0.97,0.6 -0.96,0.46 Z")
    # the eyelets of the laces, just inside the instep
    eyelets = "".join(f'<circle cx="{x}" cy="{y}" r="0.075" fill="{pale}"/>'
                      for x, y in ((0.1, -0.55), (0.3, -0.41), (0.5, -0.27)))
    return (f'<path d="{upper}" fill="{ink}" stroke="{ink}" stroke-width="0.08" stroke-linejoin="round"/>'
            f'<path d="{sole}" fill="{ink}" stroke="{ink}" stroke-width="0.08" stroke-linejoin="round"/>'
            f'<path d="M-0.86,0.28 L0.96,0.28" stroke="{pale}" stroke-width="0.09" stroke-linecap="round"/>'
            + eyelets)


def place(drawing, cx, cy, half):
    """The pictogram centred on (cx, cy), its box half wide."""
    return f'<g transform="translate({_fmt(cx)} {_fmt(cy)}) scale({_fmt(half)})">{drawing}</g>'
