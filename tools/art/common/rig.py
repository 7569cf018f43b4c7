"""A jointed figure seen from the side, facing right: bones hang from the hips, each turned by
its joint's angle, so a pose is a handful of angles instead of hand-placed points, and the
limbs keep their lengths in every pose.

Units are the boy's: 100 from his soles to the top of his hair when he stands straight, y
downwards. Angles are in degrees and positive forwards: a limb's angle is measured from
straight down, the spine's and the head's from straight up; an elbow bends the forearm
forwards, a knee bends the shin backwards. A foot is 'flat' on the ground, rolls onto its
'toe' (heel up) or its 'heel' (toe up), or is tilted by a number of degrees, toe up positive.

solve() places the posed skeleton with the ground at y = 0 under the lowest planted foot (the
far foot's ground when going uphill) and x = 0 in the middle of what stands on the ground, or,
sitting, with his seat at the origin."""
import math
from dataclasses import dataclass, field, replace

# Bone lengths.
SPINE = 27.4        # hip joint to shoulder joint
NECK = 6.0          # shoulder joint to the head's pivot
UPPER_ARM, FOREARM = 10.6, 8.4
THIGH, SHIN = 15.6, 14.8
ANKLE = 4.6         # ankle above the sole
HIP_Y = -(THIGH + SHIN + ANKLE)
# Half widths at the joints.
HIP_R, KNEE_R, ANKLE_R = 4.1, 3.5, 2.8
SHOULDER_R, ELBOW_R, WRIST_R = 3.1, 2.7, 2.3
# Where the rounded sole meets the ground, in the foot's own frame (ankle at the origin, toe
# along +x).
HEEL_X, TOE_X = -4.3, 9.3
# What lies this close to the ground counts as standing on it: the bottom twelve rows of the
# journey's figure, where his shoes are measured.
GROUND_BAND = 6.3
SEAT = 3.4          # the hip joint above what he sits on


@dataclass(frozen=True)
class Pose:
    lean: float = 0.0               # the spine from upright
    head: float = 0.0               # the head's nod from the spine's line
    near_arm: tuple = (0.0, 10.0)   # (shoulder, elbow); the near side faces the viewer
    far_arm: tuple = (0.0, 10.0)
    near_leg: tuple = (0.0, 0.0)    # (hip, knee)
    far_leg: tuple = (0.0, 0.0)
    near_foot: object = 'flat'
    far_foot: object = 'flat'
    seated: bool = False            # place by the seat instead of the soles
    rise: float = 0.0               # how much higher the near foot's ground is, going uphill

    def with_(self, **changes):
        return replace(self, **changes)


def direction(angle, up=False):
    """Unit vector of a bone at angle degrees forward of straight down (or up)."""
    a = math.radians(angle)
    return (math.sin(a), -math.cos(a)) if up else (math.sin(a), math.cos(a))


def add(p, v, k=1.0):
    return (p[0] + v[0] * k, p[1] + v[1] * k)


def foot_point(ankle, pitch, local):
    """A point of the foot's frame (x towards the toe, y down) on a foot tilted toe-up by pitch."""
    a = math.radians(pitch)
    x, y = local
    return (ankle[0] + x * math.cos(a) + y * math.sin(a), ankle[1] - x * math.sin(a) + y * math.cos(a))


@dataclass
class Limb:
    root: tuple
    mid: tuple
    end: tuple
    angle: float        # of the lower bone, forward of straight down
    pitch: float = 0.0  # feet only


@dataclass
class Skeleton:
    hip: tuple
    shoulder: tuple
    neck: tuple                 # the head's pivot
    lean: float
    head: float                 # the head's tilt from upright
    arms: dict = field(default_factory=dict)
    legs: dict = field(default_factory=dict)

    def moved(self, dx, dy):
        def m(p):
            return (p[0] + dx, p[1] + dy)
        arms = {k: replace(a, root=m(a.root), mid=m(a.mid), end=m(a.end)) for k, a in self.arms.items()}
        legs = {k: replace(g, root=m(g.root), mid=m(g.mid), end=m(g.end)) for k, g in self.legs.items()}
        return replace(self, hip=m(self.hip), shoulder=m(self.shoulder), neck=m(self.neck), arms=arms, legs=legs)

    def sole(self, side, steps=8):
        """Points along the bottom of one shoe."""
        leg = self.legs[side]
        return [foot_point(leg.end, leg.pitch, (HEEL_X + (TOE_X - HEEL_X) * k / steps, ANKLE))
                for k in range(steps + 1)]


def _pitch_to_touch(ankle, ground, point_x, lo, hi):
    """The pitch at which the sole's point at point_x reaches the ground, within [lo, hi]."""
    def y(p):
        return foot_point(ankle, p, (point_x, ANKLE))[1]
    if (y(lo) - ground) * (y(hi) - ground) > 0:
        return lo if abs(y(lo) - ground) < abs(y(hi) - ground) else hi
    for _ in range(40):
        mid = (lo + hi) / 2
        if (y(lo) - ground) * (y(mid) - ground) <= 0:
            hi = mid
        else:
            lo = mid
    return (lo + hi) / 2


def solve(pose):
    """The skeleton of a pose, placed on the ground as the module says."""
    hip = (0.0, HIP_Y)
    spine = direction(pose.lean, up=True)
    shoulder = add(hip, spine, SPINE)
    neck = add(shoulder, direction(pose.lean + pose.head * 0.3, up=True), NECK)
    arms = {}
    for side, (at_shoulder, elbow) in (('near', pose.near_arm), ('far', pose.far_arm)):
        upper = pose.lean + at_shoulder
        e = add(shoulder, direction(upper), UPPER_ARM)
        arms[side] = Limb(shoulder, e, add(e, direction(upper + elbow), FOREARM), upper + elbow)
    legs = {}
    for side, (at_hip, knee) in (('near', pose.near_leg), ('far', pose.far_leg)):
        k = add(hip, direction(at_hip), THIGH)
        legs[side] = Limb(hip, k, add(k, direction(at_hip - knee), SHIN), at_hip - knee)
    feet = {'near': pose.near_foot, 'far': pose.far_foot}
    for side, foot in feet.items():
        if not isinstance(foot, str):
            legs[side].pitch = float(foot)
    planted = [s for s, f in feet.items() if f in ('flat', 'heel') or not isinstance(f, str)]
    for side in planted:
        if feet[side] == 'flat':
            legs[side].pitch = 0.0
    # Each foot's ground, as the far foot's level: the near one stands `rise` higher.
    lift = {'near': pose.rise, 'far': 0.0}
    flat = [foot_point(legs[s].end, 0.0, (HEEL_X, ANKLE))[1] + lift[s] for s in planted if feet[s] == 'flat']
    ground = max(flat) if flat else max(legs[s].end[1] + ANKLE + lift[s] for s in feet)
    for side, foot in feet.items():
        if foot == 'toe':
            legs[side].pitch = _pitch_to_touch(legs[side].end, ground - lift[side], TOE_X, -75.0, 0.0)
        elif foot == 'heel':
            legs[side].pitch = _pitch_to_touch(legs[side].end, ground - lift[side], HEEL_X, 0.0, 40.0)
    head = pose.lean + pose.head
    skeleton = Skeleton(hip, shoulder, neck, pose.lean, head, arms, legs)
    if pose.seated:
        return skeleton.moved(-hip[0], -hip[1] - SEAT)
    sole = [p for s in feet for p in skeleton.sole(s)]
    standing = [p[0] for s in feet for p in skeleton.sole(s) if p[1] + lift[s] >= ground - GROUND_BAND]
    return skeleton.moved(-(min(standing) + max(standing)) / 2, -ground if pose.rise else -max(p[1] for p in sole))


def capsule(a, ra, b, rb):
    """SVG path of the outline round two circles, (a, ra) and (b, rb), and the tangents between
    them: a limb's bone with its flesh, tapering from ra to rb."""
    dx, dy = b[0] - a[0], b[1] - a[1]
    d = math.hypot(dx, dy)
    if d <= abs(ra - rb) + 1e-6:
        c, r = (a, ra) if ra >= rb else (b, rb)
        return (f'M{c[0] - r:.2f},{c[1]:.2f} A{r:.2f},{r:.2f} 0 1 0 {c[0] + r:.2f},{c[1]:.2f} '
                f'A{r:.2f},{r:.2f} 0 1 0 {c[0] - r:.2f},{c[1]:.2f} Z')
    u = (dx / d, dy / d)
    n = (-u[1], u[0])
    cos_a = (ra - rb) / d
    sin_a = math.sqrt(max(0.0, 1 - cos_a * cos_a))

    def tangent(c, r, side):
        return (c[0] + r * (u[0] * cos_a + side * n[0] * sin_a), c[1] + r * (u[1] * cos_a + side * n[1] * sin_a))

    a1, a2 = tangent(a, ra, 1), tangent(a, ra, -1)
    b1, b2 = tangent(b, rb, 1), tangent(b, rb, -1)
    alpha = math.acos(max(-1.0, min(1.0, cos_a)))
    large_b = 1 if 2 * alpha > math.pi else 0
    large_a = 1 - large_b

    def pt(p):
        return f'{p[0]:.2f},{p[1]:.2f}'
    return (f'M{pt(a1)} L{pt(b1)} A{rb:.2f},{rb:.2f} 0 {large_b} 0 {pt(b2)} '
            f'L{pt(a2)} A{ra:.2f},{ra:.2f} 0 {large_a} 0 {pt(a1)} Z')
