"""The round yellow fish of the lake pictures."""
from .palette import PLUM


def fish(transform, fins=""):
    """The fish facing left in its own units, placed by transform; fins are
    extra shapes drawn over the body, under the face."""
    return f'''<g transform="{transform}">
  <path d="M20,0 C28,-6 32,-14 38,-16 C35,-6 35,6 38,16 C32,14 28,6 20,0 Z" fill="#f29e1f" stroke="{PLUM}" stroke-width="3" stroke-linejoin="round"/>
  <path d="M-4,-14 C0,-26 12,-26 16,-12 Z" fill="#f29e1f" stroke="{PLUM}" stroke-width="2.5" stroke-linejoin="round"/>
  <path d="M-26,0 C-22,-16 6,-20 24,0 C6,20 -22,16 -26,0 Z" fill="#ffd23f" stroke="{PLUM}" stroke-width="3" stroke-linejoin="round"/>
  <path d="M-18,-7 C-10,-14 4,-14 12,-8" fill="none" stroke="#fff1a8" stroke-width="4" stroke-linecap="round"/>{fins}
  <circle cx="-14" cy="-3" r="3" fill="{PLUM}"/>
  <circle cx="-15" cy="-4" r="1" fill="#ffffff"/>
  <path d="M-22,4 C-19,7 -16,7 -14,5" fill="none" stroke="{PLUM}" stroke-width="2" stroke-linecap="round"/>
</g>'''
