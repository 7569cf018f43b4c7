"""The boy's poses in the answer pictures, as joint angles on his skeleton (common.rig)."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from common.boy_side import POSES  # noqa: E402
from common.rig import Pose  # noqa: E402

# Down on one knee, holding up what he has just found to look at it.
KNEEL_UP = Pose(lean=4, head=10, near_arm=(40, 70), far_arm=(-10, 30), near_leg=(92, 77), far_leg=(-4, 98),
                near_foot='flat', far_foot=-64)
# Sitting in a boat, knees up, both hands on a paddle held across him.
PADDLE = Pose(lean=10, head=-4, near_arm=(30, 30), far_arm=(96, 30), near_leg=(84, 112), far_leg=(78, 104),
              near_foot=10, far_foot=10, seated=True)
# Sitting on an edge, his legs hanging over it, hands on the boards beside him, looking down.
SIT_EDGE = Pose(lean=12, head=22, near_arm=(-34, 24), far_arm=(-20, 30), near_leg=(86, 70), far_leg=(80, 84),
                near_foot=-10, far_foot=-20, seated=True)
# Stopping in his walk to hold out his hand to someone a little above him.
REACH = Pose(lean=2, head=-12, near_arm=(112, 8), far_arm=(-18, 24), near_leg=(12, 8), far_leg=(-12, 18),
             near_foot='flat', far_foot='toe')
# Walking uphill: leaning into the slope, the front foot a step higher, arms pumping.
CLIMB = Pose(lean=12, head=-8, near_arm=(-34, 30), far_arm=(36, 56), near_leg=(46, 54), far_leg=(-14, 22),
             near_foot='flat', far_foot='toe', rise=7)
# Bent to the eyepiece of a telescope, one hand steadying the tube, the other at its end.
AT_TELESCOPE = Pose(lean=14, head=8, near_arm=(50, 70), far_arm=(84, 24), near_leg=(8, 4), far_leg=(-10, 12),
                    near_foot='flat', far_foot='toe')
# Wading in the water and bending over it, the near hand holding something down into it.
WADE_DIP = Pose(lean=55, head=4, near_arm=(-50, 4), far_arm=(-30, 70), near_leg=(36, 44), far_leg=(-6, 16),
                near_foot='flat', far_foot='flat')
# Walking and looking up at something tall.
WALK_LOOKING_UP = POSES['walk'].with_(head=-16)
# A bow: bent forward from the hips, head down, arms hanging before him.
BOW = Pose(lean=26, head=18, near_arm=(-16, 16), far_arm=(-10, 20), near_leg=(-2, 0), far_leg=(-6, 4),
           near_foot='flat', far_foot='flat')
# Astride the creature's back, knees gripping its sides, hands holding on before him.
RIDE = Pose(lean=14, head=-8, near_arm=(20, 40), far_arm=(30, 36), near_leg=(44, 60), far_leg=(38, 52),
            near_foot=-30, far_foot=-30, seated=True)
# Sitting on a rock, hands on his knees, looking up and far away.
SIT_GAZE = Pose(lean=6, head=-14, near_arm=(30, 24), far_arm=(36, 22), near_leg=(80, 76), far_leg=(74, 70),
                near_foot=0, far_foot=0, seated=True)
# Up a flight of steps: the front foot a whole step higher, pushing on the back toe.
CLIMB_STEPS = CLIMB.with_(near_leg=(62, 80), rise=13, lean=16)
