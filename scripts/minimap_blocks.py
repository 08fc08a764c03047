"""Minimap blocks for the level generators: a block (`MiniMapKuai`) draws one square of its `size`
on the minimap at its object's world X and Z, turned with its heading, so a rectangle of the world
(a road, a yard, a building) is laid as a row of squares of its short side along its long side."""
import math

# The minimap's colours over its dark panel: light roads on darker yards, beige buildings, green
# spaces and water apart.
ROAD = "#A3ACBA"
YARD = "#4A5361"
BUILDING = "#D9CBAE"
GREEN = "#4F8A4A"
WATER = "#3C6E9E"
MIN_SIDE = 3.0


def blocks(name, x, z, sx, sz, colour, heading=0.0):
    """Objects carrying only a block each, covering the sx x sz rectangle centred on (x, z) and turned
    by `heading` degrees about the vertical (sx across, sz along)."""
    # A thin wall is drawn a few map units wide: readable, and a row of fewer squares.
    short, long_ = max(min(sx, sz), MIN_SIDE), max(sx, sz, MIN_SIDE)
    count = max(1, math.ceil(long_ / short - 1e-6))
    along_z = sz >= sx
    # The squares' centres run evenly from one end of the long side to the other.
    first, step = -(long_ - short) / 2, (long_ - short) / (count - 1) if count > 1 else 0.0
    h = math.radians(heading)
    out = []
    for k in range(count):
        d = first + step * k
        lx, lz = (0.0, d) if along_z else (d, 0.0)
        wx = x + lx * math.cos(h) + lz * math.sin(h)
        wz = z - lx * math.sin(h) + lz * math.cos(h)
        item = {"name": name, "transform": {"position": [round(wx, 3), 0, round(wz, 3)]},
                "components": [{"type": "MiniMapKuai", "size": round(short, 2), "uiColor": colour}]}
        if heading:
            item["transform"]["rotation"] = [0, round(heading, 3), 0]
        out.append(item)
    return out


def road(name, x0, z0, x1, z1, width, colour=ROAD):
    """A straight road from (x0, z0) to (x1, z1) of this width, its ends squared off by half a width."""
    length = math.hypot(x1 - x0, z1 - z0)
    heading = math.degrees(math.atan2(x1 - x0, z1 - z0))
    return blocks(name, (x0 + x1) / 2, (z0 + z1) / 2, width, length + width, colour, heading)
