"""Point lists for polylines and polygons."""
import math


def fmt(points):
    return " ".join(f"{x:.1f},{y:.1f}" for x, y in points)


def frange(a, b, step):
    """a to b inclusive in equal steps of about step."""
    count = max(int(abs(b - a) / step), 1)
    return [a + (b - a) * k / count for k in range(count + 1)]


def wavy(y0, amp, period, phase, x0=0, x1=1024, step=8):
    """A gently rolling horizontal line about y0: a main wave and a faster ripple on it."""
    return [(x, y0 + amp * math.sin(x / period * 2 * math.pi + phase)
             + amp * 0.4 * math.sin(x / (period * 0.37) * 2 * math.pi + phase * 1.7))
            for x in range(x0, x1 + step, step)]
