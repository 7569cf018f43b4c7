"""The Earth seen from space over the Atlantic: coarse coastlines in degrees of
longitude and latitude, turned onto a disc by an orthographic projection, so
the continents keep their familiar shapes and the ice caps follow the ball's
curve. Points on the far side are pulled onto the rim."""
import math

CENTRE_LON, CENTRE_LAT = 8.0, 14.0   # the point of the Earth facing us

AFRICA = [(-6, 36), (10, 37), (20, 32), (32, 31), (34, 28), (39, 20), (43, 12), (51, 12), (48, 5),
          (40, -3), (40, -15), (35, -24), (32, -29), (20, -35), (18, -33), (15, -27), (12, -17),
          (13, -9), (9, -1), (9, 4), (4, 6), (-8, 4), (-13, 8), (-17, 14), (-17, 21), (-10, 29)]
MADAGASCAR = [(44, -25), (47, -25), (50, -15), (49, -12), (44, -17)]
SAHARA = [(-13, 21), (-8, 28), (0, 31), (10, 31), (20, 29), (30, 29), (32, 22), (28, 16), (15, 15),
          (0, 16), (-12, 17)]
ARABIAN_DESERT = [(40, 27), (44, 20), (50, 18), (55, 21), (52, 25), (46, 28)]
EURASIA = [(-9, 37), (-9, 43), (-2, 43.5), (-4, 48), (2, 51), (8, 54), (8, 57), (11, 56), (14, 55),
           (21, 56), (22, 59), (28, 60), (22, 62), (25, 66), (21, 64), (17, 61), (19, 59), (17, 56),
           (12, 56), (11, 59), (6, 58), (5, 62), (12, 66), (18, 70), (26, 71), (40, 68), (44, 68),
           (55, 70), (70, 73), (100, 78), (125, 72), (125, 40), (105, 20), (90, 22), (80, 15),
           (77, 8), (72, 20), (67, 25), (57, 25), (56, 27), (50, 30), (48, 30), (36, 34), (36, 36.5),
           (27, 37), (26, 40), (23, 37), (21, 40), (19, 42), (14, 45), (16, 41), (16, 38), (12, 42),
           (8, 44), (3, 43), (0, 39), (-2, 37), (-6, 36)]
ARABIA = [(35, 28), (39, 21), (43, 13), (45, 13), (52, 16), (57, 19), (59, 22), (56, 26), (51, 24),
          (48, 30), (38, 32)]
BRITAIN = [(-5, 50), (1, 51), (2, 53), (-2, 56), (-2, 58), (-5, 58.5), (-6, 56), (-3, 54.5), (-5, 52)]
IRELAND = [(-10, 52), (-6, 52), (-6, 55), (-8.5, 55.3)]
ICELAND = [(-24, 64), (-14, 64.5), (-14, 66), (-22, 66.3)]
NORTH_AMERICA = [(-80, 25), (-81, 31), (-76, 35), (-74, 40), (-70, 42), (-66, 44), (-60, 46),
                 (-53, 47), (-56, 52), (-62, 58), (-65, 60), (-78, 62), (-95, 62), (-110, 55),
                 (-110, 28), (-97, 26), (-90, 30), (-84, 30), (-82, 27)]
SOUTH_AMERICA = [(-78, 8), (-72, 12), (-62, 11), (-52, 5), (-50, 0), (-35, -5), (-35, -9), (-39, -15),
                 (-41, -22), (-48, -26), (-53, -34), (-58, -38), (-65, -42), (-68, -52), (-75, -52),
                 (-73, -40), (-72, -30), (-71, -18), (-76, -14), (-81, -5), (-80, 1)]
GREENLAND = [(-45, 60), (-42, 62), (-38, 66), (-22, 70), (-18, 77), (-20, 82), (-40, 83), (-60, 82),
             (-70, 78), (-58, 75), (-53, 70), (-50, 64)]

LAND = [AFRICA, EURASIA, ARABIA, NORTH_AMERICA, SOUTH_AMERICA, BRITAIN, IRELAND, MADAGASCAR]
DESERT = [SAHARA, ARABIAN_DESERT]
ICE = [GREENLAND, ICELAND]


def project(lon, lat, cx, cy, r):
    """Orthographic projection onto the disc; the far side lands on the rim."""
    lam, phi = math.radians(lon - CENTRE_LON), math.radians(lat)
    phi0 = math.radians(CENTRE_LAT)
    x = math.cos(phi) * math.sin(lam)
    y = math.cos(phi0) * math.sin(phi) - math.sin(phi0) * math.cos(phi) * math.cos(lam)
    near = math.sin(phi0) * math.sin(phi) + math.cos(phi0) * math.cos(phi) * math.cos(lam)
    if near < 0:
        length = math.hypot(x, y) or 1.0
        x, y = x / length, y / length
    return cx + r * x, cy - r * y


def smooth(points):
    """A closed outline through the midpoints of the points, rounded at each point."""
    mids = [((a[0] + b[0]) / 2, (a[1] + b[1]) / 2) for a, b in zip(points, points[1:] + points[:1])]
    d = [f'M{mids[-1][0]:.1f},{mids[-1][1]:.1f}']
    for p, m in zip(points, mids):
        d.append(f'Q{p[0]:.1f},{p[1]:.1f} {m[0]:.1f},{m[1]:.1f}')
    return ' '.join(d) + ' Z'


def outline(coast, cx, cy, r):
    return smooth([project(lon, lat, cx, cy, r) for lon, lat in coast])


def cap(north, cx, cy, r):
    """An ice cap: everything beyond a wavy circle of latitude, closed over the pole."""
    # the southern one reaches further, as Antarctica does, so it shows under the tilt
    sign, reach = (1, 70) if north else (-1, 55)
    edge = [(lon, sign * (reach + 3 * math.sin(math.radians(lon * 5)) + 2 * math.sin(math.radians(lon * 11))))
            for lon in range(-180, 180, 10)]
    # the cap's outline: its edge, then the pole, drawn as a ring of points just short of it
    pole = [(lon, sign * 89) for lon in range(170, -190, -20)]
    return smooth([project(lon, lat, cx, cy, r) for lon, lat in edge + pole])
