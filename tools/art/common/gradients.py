"""Hand-placed gradients for a picture's <defs>, written one stop a line."""


def gradient(kind, gid, stops, indent="  ", **attrs):
    """A linear or radial gradient; stops are (offset, colour) or (offset, colour, opacity),
    attrs are written in the order given."""
    head = "".join(f' {name}="{value}"' for name, value in attrs.items())
    lines = [f'{indent}<{kind}Gradient id="{gid}"{head}>']
    for stop in stops:
        opacity = f' stop-opacity="{stop[2]}"' if len(stop) > 2 else ""
        lines.append(f'{indent}  <stop offset="{stop[0]}" stop-color="{stop[1]}"{opacity}/>')
    lines.append(f'{indent}</{kind}Gradient>')
    return "\n".join(lines)


def linear(gid, stops, indent="  ", **attrs):
    return gradient("linear", gid, stops, indent, **attrs)


def radial(gid, stops, indent="  ", **attrs):
    return gradient("radial", gid, stops, indent, **attrs)


def vertical(gid, stops, top, bottom, indent="  "):
    """Top to bottom in picture coordinates, from y = top to y = bottom."""
    return linear(gid, stops, indent, x1=0, y1=top, x2=0, y2=bottom, gradientUnits="userSpaceOnUse")
