"""Minimap blocks for the level generators: a block (`MiniMapKuai`) draws one square of its `size`
on the minimap at its object's world X and Z, turned with its heading, so a rectangle of the world
(a road, a yard, a building) is laid as a row of squares of its short side along its long side.
A long, thin one (a road, a river, a runway) is laid as `strip`: a few larger squares that each
show a picture of a centred stripe, so it takes a handful of blocks instead of hundreds."""
import math
import os

# The minimap's colours over its dark panel: light roads on darker yards, beige buildings, green
# spaces and water apart.
ROAD = "#A3ACBA"
YARD = "#4A5361"
BUILDING = "#D9CBAE"
GREEN = "#4F8A4A"
WATER = "#3C6E9E"
MIN_SIDE = 3.0
# The stripe picture: opaque across the middle STRIPE_RATIO-th of its width, clear either side, one
# colour per column (the interface draws such a picture as shaded quads, its edges as sharp as a
# plain square's at the minimap's scale).
STRIPE = "Level/Parts/MapStripe"
STRIPE_RATIO = 8
STRIPE_TEXELS = 1024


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


def strip(name, x, z, sx, sz, colour, heading=0.0):
    """The sx x sz rectangle of `blocks`, when its long side is at least STRIPE_RATIO times its short
    one, as blocks of STRIPE_RATIO times the short side showing the stripe picture, laid evenly from
    one end to the other (overlapping where the length is no whole number of them). Anything less
    elongated is left to `blocks`."""
    short, long_ = max(min(sx, sz), MIN_SIDE), max(sx, sz, MIN_SIDE)
    side = short * STRIPE_RATIO
    if long_ < side:
        return blocks(name, x, z, sx, sz, colour, heading)
    count = max(1, math.ceil(long_ / side - 1e-6))
    # The stripe runs up its picture: one lying across is the same block turned a quarter.
    turn = heading if sz >= sx else heading + 90.0
    first, step = -(long_ - side) / 2, (long_ - side) / (count - 1) if count > 1 else 0.0
    h = math.radians(turn)
    out = []
    for k in range(count):
        d = first + step * k
        wx, wz = x + d * math.sin(h), z + d * math.cos(h)
        item = {"name": name, "transform": {"position": [round(wx, 3), 0, round(wz, 3)]},
                "components": [{"type": "MiniMapKuai", "size": round(side, 2), "uiColor": colour,
                                "mapSprite": {"asset": STRIPE}}]}
        if turn:
            item["transform"]["rotation"] = [0, round(turn, 3), 0]
        out.append(item)
    return out


def write_stripe_picture(resources):
    """Writes the stripe picture under the resource folder `resources`."""
    from make_plane_content import write_png
    lo = STRIPE_TEXELS * (STRIPE_RATIO - 1) // (2 * STRIPE_RATIO)
    hi = lo + STRIPE_TEXELS // STRIPE_RATIO
    write_png(os.path.join(resources, STRIPE + ".png"), STRIPE_TEXELS, 1,
              lambda x, y: (255, 255, 255, 255 if lo <= x < hi else 0))


def road(name, x0, z0, x1, z1, width, colour=ROAD, stripe=False):
    """A straight road from (x0, z0) to (x1, z1) of this width, its ends squared off by half a width;
    with `stripe`, laid as a `strip`."""
    length = math.hypot(x1 - x0, z1 - z0)
    heading = math.degrees(math.atan2(x1 - x0, z1 - z0))
    lay = strip if stripe else blocks
    return lay(name, (x0 + x1) / 2, (z0 + z1) / 2, width, length + width, colour, heading)


def grouped(items):
    """The blocks `blocks` and `strip` made, as one `MiniMapBlocks` list for each run of blocks of
    one name and look, in their order (the map draws later blocks beneath earlier ones): the same
    blocks, each four numbers (X, Z, heading, size) instead of an object of its own to read."""
    out = []
    for item in items:
        (block,) = item["components"]
        look = {"blockName": item["name"], "uiColor": block["uiColor"]}
        if "mapSprite" in block:
            look["mapSprite"] = block["mapSprite"]
        x, _, z = item["transform"]["position"]
        heading = item["transform"].get("rotation", [0, 0, 0])[1]
        if not out or out[-1]["look"] != look:
            out.append({"look": look, "blocks": []})
        out[-1]["blocks"].append([x, z, heading, block["size"]])
    return [{"name": run["look"]["blockName"] + "Blocks",
             "components": [dict(type="MiniMapBlocks", **run["look"], blocks=run["blocks"])]} for run in out]
