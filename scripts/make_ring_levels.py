#!/usr/bin/env python3
"""Writes the two endless ring levels and their parts: the plane mode's "Plane_Level1" (runway,
fields, sky roads, the plane, rings and small rings) and the small-car mode's "SmallCar_Level1"
(city lanes as splines, the traffic system with its spawn points laid every 10 units, NPC cars,
lane aligners, rings), and puts their mode roots and displays into scenes/ingame.scene.json.
Run it again after changing a level here rather than editing the files."""
import json
import math
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_plane_content import ROOT, box, write_json  # noqa: E402
import minimap_blocks as mm  # noqa: E402

CONTENT = os.path.join(ROOT, "..")
GROUND_MASK = 1 << 10  # "Ground"
NPC_BARRIER_MASK = (1 << 18) | (1 << 8)  # "NpcCar", "Vehicle"


def mat(name, colour, shader="Standard"):
    path = os.path.join(ROOT, "Level", "Materials", name + ".mat.json")
    write_json(path, {"shader": shader, "properties": {"_Color": colour}}, "Level material " + name + ".")
    return {"asset": "Level/Materials/" + name}


def yaw_towards(a, b):
    return math.degrees(math.atan2(b[0] - a[0], b[2] - a[2]))


def spline(name, oid, points, next_ids=None, point_ids=None, point_prefab=None):
    """A road: control points facing along the road; the last one carries its continuations. With
    `point_prefab`, the points between those that carry an id or continuations are placements."""
    children = []
    for i, p in enumerate(points):
        q = points[i + 1] if i + 1 < len(points) else None
        r = points[i - 1] if i > 0 else None
        yaw = yaw_towards(p, q) if q else yaw_towards(r, p)
        comps = [{"type": "SplineControlPoint"}]
        if i == len(points) - 1 and next_ids:
            comps.append({"type": "TrafficPointInfo", "nextSegments": [{"ref": n, "component": "SplineControlPoint"}
                                                                       for n in next_ids]})
        child = {"name": "P%d" % i, "transform": {"position": list(p), "rotation": [0, yaw, 0]}, "components": comps}
        if point_ids and i in point_ids:
            child["id"] = point_ids[i]
        children.append(child)
    if point_prefab:
        # The plain points (no id, nothing but the point) as a list of placements of the point's
        # prefab, in their order along the road.
        def plain(child):
            return "id" not in child and len(child["components"]) == 1
        listed = [c for c in children if plain(c)]
        if listed:
            at = children.index(listed[0])
            rest = [c for c in children if not plain(c)]
            entry = {"prefab": point_prefab, "name": "P",
                     "placements": [c["transform"]["position"] + c["transform"]["rotation"] for c in listed]}
            assert children[at:at + len(listed)] == listed, "the plain points run in one stretch"
            children = rest[:at] + [entry] + rest[at:]
    return {"name": name, "id": oid, "components": [{"type": "SplinePath"}], "children": children}


def ring_template(path, name, radius, thickness, colour, message, use_arrow, trigger, segments):
    m = mat(name, colour)
    effect = {"name": name + "Effect", "components": [
        {"type": "MeshFilter", "builtin": "Sphere"},
        {"type": "MeshRenderer", "materials": [mat(name + "Flash", colour[:7] + "90", "Transparent")]},
        {"type": "RingEffectAnim"}], "transform": {"scale": [radius * 1.6] * 3}}
    write_json(os.path.join(ROOT, path + "Effect.prefab.json"), effect, "The burst where a ring is passed.")
    parts = []
    for i in range(segments):
        a = 2 * math.pi * i / segments
        length = 2 * math.pi * radius / segments * 1.08
        parts.append(box("Seg%d" % i, (radius * math.cos(a), radius * math.sin(a), 0), (thickness, length, thickness), m,
                         rot=(0, 0, math.degrees(a))))
    data = {"name": name, "layer": "Trigger", "components": [
        {"type": "BoxCollider", "isTrigger": True, "size": trigger},
        {"type": "Ring", "eatEffect": {"asset": path + "Effect"}, "EnterSendMassage": message, "useArrow": use_arrow},
        {"type": "MiniMapPoint", "uiColor": colour[:7], "width": 18, "height": 18}],
        "children": parts}
    write_json(os.path.join(ROOT, path + ".prefab.json"), data, "A checkpoint ring (" + message + ").")
    return {"asset": path}


# ---------------------------------------------------------------- plane level

def country_piece(name, colour, builtin="Cube"):
    """A prefab of one kind of countryside piece (its shape and material), of which the level holds
    instances placed and sized each its own: hundreds of pieces, each read at every load, so each
    names its kind instead of spelling out its mesh and material."""
    path = "Level/Plane/Country/" + name
    data = {"name": name, "components": [{"type": "MeshFilter", "builtin": builtin},
                                         {"type": "MeshRenderer", "materials": [mat(name, colour)]}]}
    write_json(os.path.join(ROOT, path + ".prefab.json"), data, "A countryside piece of the plane's level.")
    return path


def placed(name, pos, scale, kind, rot=(0, 0, 0)):
    """An instance of the countryside piece `kind` named `name` (its number left off), placed,
    turned and sized: position, rotation and scale as one list of numbers."""
    return kind, re.sub(r"[0-9_]+$", "", name), [*pos, *rot, *scale]


def placement_lists(pieces):
    """The pieces as one entry per kind and name, each listing where its instances go, in the order
    they first come: hundreds of pieces read at every load, as a few short lists of numbers."""
    groups = {}
    for kind, name, numbers in pieces:
        groups.setdefault((kind, name), []).append(numbers)
    return [{"prefab": kind, "name": name, "placements": lists} for (kind, name), lists in groups.items()]


def countryside(hills):
    """What the plane flies over: the airfield's hangar and tower, a patchwork of fields, country
    roads, a river, villages with red roofs and woods. Static and without colliders (only the
    ground is solid), merged into a few meshes; and the minimap's blocks of it."""
    rng = __import__("random").Random(11)
    crops = [country_piece("FieldWheat", "#CDB85C"), country_piece("FieldMeadow", "#8CC45E"),
             country_piece("FieldPlough", "#8B6B47"), country_piece("FieldRape", "#D9CF48"),
             country_piece("FieldPasture", "#5E9E4E")]
    lane = country_piece("CountryRoad", "#8A857A")
    river = country_piece("River", "#4C8CC4")
    concrete = country_piece("Apron", "#A9AEB4")
    hangar = country_piece("Hangar", "#7E93A8")
    wall = country_piece("HouseWall", "#EDE3CF")
    roof = country_piece("HouseRoof", "#B8483A")
    barn = country_piece("Barn", "#9C3B2E")
    bark = country_piece("TreeBark", "#6B4A2F", "Cylinder")
    leaf = country_piece("TreeLeaf", "#3F7D3A", "Sphere")
    glass = country_piece("TowerGlass", "#6FA3C8")
    parts, fields, roads, water, houses, woods = [], [], [], [], [], []

    # The airfield beside the runway: an apron, a hangar and the control tower.
    parts.append(placed("Apron", (-45, 0.012, 20), (46, 0.02, 70), concrete))
    parts.append(placed("Hangar", (-52, 6, 5), (28, 12, 26), hangar))
    parts.append(placed("HangarRoof", (-52, 12.4, 5), (29, 0.8, 27), roof))
    parts.append(placed("Tower", (-40, 9, 62), (6, 18, 6), wall))
    parts.append(placed("TowerCab", (-40, 19.5, 62), (8, 3, 8), glass))
    houses += mm.blocks("HangarMap", -52, 5, 28, 26, mm.BUILDING) + mm.blocks("TowerMap", -40, 62, 8, 8, mm.BUILDING)
    roads += mm.blocks("ApronMap", -45, 20, 46, 70, mm.YARD) + mm.strip("RunwayMap", 0, 40, 22, 220, mm.ROAD)

    # Fields in a patchwork under and either side of the flight, from beyond the runway's end.
    def clear_of_hills(x, z, r):
        return all(math.hypot(x - hx, z - hz) > s * 0.45 + r for hx, hz, s in hills)
    for row in range(12):
        z = 250 + row * 330
        for col in range(9):
            x = -1300 + col * 330 + rng.uniform(-30, 30)
            w, d = rng.uniform(180, 290), rng.uniform(180, 290)
            if not clear_of_hills(x, z, max(w, d) / 2):
                continue
            parts.append(placed("Field%d_%d" % (row, col), (x, -0.09 + 0.002 * (col % 3), z), (w, 0.02, d),
                                crops[(row * 3 + col) % len(crops)], rot=(0, rng.uniform(-8, 8), 0)))
            fields += mm.blocks("FieldMap", x, z, w, d, mm.GREEN)

    # Country roads: two running north beside the flight and lanes across every 800.
    # On the minimap the roads north are drawn wider, in fewer squares; the lanes across are left off.
    for x in (-170, 430):
        parts.append(placed("RoadNorth", (x, -0.06, 2000), (9, 0.02, 4300), lane))
        roads += mm.road("RoadMap", x, -150, x, 4150, 30, stripe=True)
    for z in range(400, 4200, 800):
        parts.append(placed("RoadAcross", (-100, -0.055, z), (2600, 0.02, 9), lane))

    # A river winding west to east across the flight, at about a third of the way.
    points = [(-1400, 1150), (-900, 1320), (-450, 1240), (0, 1380), (450, 1300), (900, 1460), (1400, 1400)]
    for i, (a, b) in enumerate(zip(points, points[1:])):
        length = math.dist(a, b)
        heading = math.degrees(math.atan2(b[0] - a[0], b[1] - a[1]))
        mid = ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2)
        parts.append(placed("River%d" % i, (mid[0], -0.04, mid[1]), (36, 0.02, length + 36), river, rot=(0, heading, 0)))
        water += mm.strip("RiverMap", mid[0], mid[1], 36, length + 36, mm.WATER, heading)

    # Villages beside the roads: white houses with red roofs, a barn at each.
    for v, (vx, vz) in enumerate([(-230, 620), (380, 1950), (-240, 3050), (480, 3700)]):
        for k in range(10):
            x, z = vx + rng.uniform(-70, 70), vz + rng.uniform(-70, 70)
            w, d, h = rng.uniform(8, 13), rng.uniform(9, 15), rng.choice([5, 6, 7])
            heading = rng.choice([0, 90]) + rng.uniform(-6, 6)
            parts.append(placed("House%d_%d" % (v, k), (x, h / 2, z), (w, h, d), wall, rot=(0, heading, 0)))
            parts.append(placed("Roof%d_%d" % (v, k), (x, h + 1.2, z), (w * 0.75, 2.4, d + 0.6), roof,
                                rot=(0, heading, 45)))
            houses += mm.blocks("HouseMap", x, z, w, d, mm.BUILDING, heading)
        parts.append(placed("Barn%d" % v, (vx + 95, 5, vz), (16, 10, 26), barn))
        houses += mm.blocks("BarnMap", vx + 95, vz, 16, 26, mm.BUILDING)

    # Woods: clumps of trees between the fields.
    for c in range(14):
        cx, cz = rng.uniform(-1200, 1300), rng.uniform(300, 4000)
        if abs(cx) < 120 or not clear_of_hills(cx, cz, 60):
            continue
        for k in range(9):
            x, z, h = cx + rng.uniform(-45, 45), cz + rng.uniform(-45, 45), rng.uniform(9, 15)
            parts.append(placed("Trunk%d_%d" % (c, k), (x, h * 0.2, z), (1.2, h * 0.2, 1.2), bark))
            parts.append(placed("Crown%d_%d" % (c, k), (x, h * 0.65, z), (h * 0.7, h * 0.8, h * 0.7), leaf))
        woods += mm.blocks("WoodMap", cx, cz, 100, 100, mm.GREEN)

    dressing = {"name": "Countryside", "components": [{"type": "BatchScene"}], "children": placement_lists(parts)}
    minimap = {"name": "MiniMap", "children": mm.grouped(houses + woods + water + roads + fields)}
    return dressing, minimap


def plane_level():
    grass = mat("Fields", "#6FA65A")
    hill = mat("Hill", "#5B8F4A")
    asphalt = mat("Runway", "#3B3E44")
    paint = mat("RunwayPaint", "#F4F4F0")
    cloud = mat("Cloud", "#FFFFFFD8", "Transparent")
    ring = ring_template("Level/Plane/Ring", "Ring", 10, 1.1, "#FFB21E", "EnterMessage", True, [22, 22, 4], 16)
    small = ring_template("Level/Plane/SmallRing", "SmallRing", 3, 0.5, "#34D0F0", "SmallPointEnterMessage", False,
                          [8, 8, 3], 10)

    scenery = [box("Fields", (0, -0.6, 1500), (9000, 1, 9000), grass, collider=True)]
    scenery[0]["layer"] = "Ground"
    scenery.append(box("Runway", (0, 0.015, 40), (22, 0.02, 220), asphalt))
    for i in range(10):
        scenery.append(box("Dash%d" % i, (0, 0.03, -55 + i * 21), (0.8, 0.02, 9), paint))
    hills = [(-700, 900, 260), (800, 1500, 320), (-900, 2300, 380), (650, 3000, 300),
             (-500, 3600, 280), (1200, 600, 350), (-1300, 1500, 400)]
    for i, (x, z, s) in enumerate(hills):
        scenery.append(box("Hill%d" % i, (x, -s * 0.35, z), (s, s * 0.8, s), hill, builtin="Sphere"))
    for i, (x, y, z) in enumerate([(-120, 150, 400), (160, 180, 900), (-60, 200, 1500), (220, 160, 2100),
                                   (-200, 190, 2700), (90, 170, 3300), (500, 210, 1800), (-450, 160, 1100)]):
        scenery.append(box("Cloud%d" % i, (x, y, z), (70, 18, 45), cloud, builtin="Sphere"))

    dressing, minimap = countryside(hills)
    scenery.append(dressing)
    sky_point = "Level/Plane/SkyRoadPoint"
    write_json(os.path.join(ROOT, sky_point + ".prefab.json"), {"name": "P", "components": [{"type": "SplineControlPoint"}]},
               "A point of the plane's sky roads.")
    out = [(0, 40, -20 + 100 * i) for i in range(41)]
    back = [(300, 50, 4150), (600, 60, 3980)] + [(600, 60, 3880 - 100 * i) for i in range(42)] + [(300, 50, -300)]
    sky = {"name": "SkyRoads", "id": "skyRoads", "components": [
        {"type": "SkyRoads", "roads": [{"ref": "outRoad", "component": "SplinePath"},
                                       {"ref": "backRoad", "component": "SplinePath"}]}],
        "children": [spline("OutRoad", "outRoad", out, ["back0"], {0: "out0"}, sky_point),
                     spline("BackRoad", "backRoad", back, ["out0"], {0: "back0"}, sky_point)]}

    plane = {"prefab": "Plane/Plane", "id": "plane", "name": "Plane", "transform": {"position": [0, 0.35, -40]}}
    mission = {"name": "Mission", "children": [
        {"name": "Start", "components": [{"type": "NodeStart", "nodeName": "Start"}]},
        {"name": "TakeOff", "components": [{"type": "PlaneNode", "nodeName": "TakeOff",
                                            "vehicleMachineCtrl": {"ref": "plane", "component": "PlaneMachineCtrl"}}]},
        {"name": "PlaneMode", "components": [{"type": "PlaneMode", "nodeName": "PlaneMode",
                                              "randomRingAdder": {"ref": "placer", "component": "RandomCheckPoint"},
                                              "MinDiatance": 600, "MaxDiatance": 600}],
         "children": [{"name": "RingPlacer", "id": "placer", "components": [
             {"type": "RandomCheckPoint", "ringTemplate": ring, "smallRingTemplate": small}]}]}]}
    data = {"name": "Plane_Level1", "children": scenery + [sky, plane, mission, minimap]}
    write_json(os.path.join(ROOT, "Level", "Plane", "Plane_Level1.prefab.json"), data,
               "The plane mode's level: a runway in wide fields, a straight sky road north and the way back.")


# ---------------------------------------------------------------- small-car level

LANE_STEP = 22


def lane(a, b, step=LANE_STEP):
    length = math.dist(a, b)
    n = max(1, round(length / step))
    return [tuple(a[k] + (b[k] - a[k]) * i / n for k in range(3)) for i in range(n + 1)]


def lanes():
    """Outer loop counter-clockwise, inner loop clockwise, a two-way avenue through the middle."""
    y = 0.05
    return {
        "AEast": lane((73, y, -27), (73, y, 127)), "ANorth": lane((67, y, 133), (-67, y, 133)),
        "AWest": lane((-73, y, 127), (-73, y, -27)), "ASouth": lane((-67, y, -33), (67, y, -33)),
        "BEast": lane((67, y, 121), (67, y, -21)), "BSouth": lane((61, y, -27), (-61, y, -27)),
        "BWest": lane((-67, y, -21), (-67, y, 121)), "BNorth": lane((-61, y, 127), (61, y, 127)),
        "MNorth": lane((3, y, -21), (3, y, 121)), "MSouth": lane((-3, y, 121), (-3, y, -21)),
    }


CONTINUATIONS = {"AEast": ["ANorth:0"], "ANorth": ["AWest:0"], "AWest": ["ASouth:0"], "ASouth": ["AEast:0"],
                 "BEast": ["BSouth:0"], "BSouth": ["BWest:0"], "BWest": ["BNorth:0"], "BNorth": ["BEast:0"],
                 "MNorth": ["BNorth:3"], "MSouth": ["BSouth:3"]}
# The outer loop is the player's: the rings follow it from the start lane round and round. Traffic
# lives on the inner loop (the ring road's other direction) and the avenue, which never lead onto
# it, so no traffic car blocks the player's lane.
PLAYER_LANES = ("AEast", "ANorth", "AWest", "ASouth")


def spawn_points(name, points):
    """Spawn points every 10 units along a straight lane, each heading for the next control point."""
    total = math.dist(points[0], points[-1])
    out, d = [], 0.0
    while d < total - 1e-6:
        t = d / total
        at = tuple(points[0][k] + (points[-1][k] - points[0][k]) * t for k in range(3))
        gaps = len(points) - 1
        index = next(i for i in range(len(points)) if i / gaps >= t - 1e-6)
        out.append({"name": "CarTriggerPoint", "layer": "Trigger",
                    "transform": {"position": list(at), "rotation": [0, yaw_towards(points[0], points[-1]), 0]},
                    "components": [{"type": "BoxCollider", "isTrigger": True, "size": [4, 3, 4], "center": [0, 1.5, 0]},
                                   {"type": "CreatCarTrigger", "rootSystem": {"ref": "traffic", "component": "EasyTrafficSystem"},
                                    "target": {"ref": "%s:%d" % (name, index), "component": "SplineControlPoint"}}]})
        d += 10
    return out


def npc_car(n, colour):
    body = mat("Npc%d" % n, colour)
    glass = mat("NpcGlass", "#2E3B4A")
    tyre = mat("NpcTyre", "#18181A")
    light = mat("NpcLight", "#FFF3C2")
    wheels = []
    for i, (x, z) in enumerate([(-0.85, 1.25), (0.85, 1.25), (-0.85, -1.25), (0.85, -1.25)]):
        wheels.append({"name": "Wheel%d" % i, "id": "w%d" % i, "transform": {"position": [x, 0.38, z]},
                       "children": [box("Tyre", (0, 0, 0), (0.76, 0.12, 0.76), tyre, rot=(0, 0, 90), builtin="Cylinder")]})
    data = {"name": "NpcCar%d" % n, "layer": "NpcCar", "components": [
        {"type": "Rigidbody", "mass": 1200, "useGravity": False, "angularDrag": 5},
        {"type": "NpcCar", "ray": {"ref": "ray"}, "rayDistance": 3.5, "speed": 6 + n, "hitSleepTime": 5,
         "groundLayer": GROUND_MASK, "barrierLayer": NPC_BARRIER_MASK,
         "wheels": [{"ref": "w%d" % i} for i in range(4)]}],
        "children": [
            box("Body", (0, 0.75, 0), (1.8, 0.7, 4.0), body, collider=True),
            box("Cabin", (0, 1.35, -0.2), (1.6, 0.6, 2.1), glass),
            box("Roof", (0, 1.67, -0.2), (1.62, 0.06, 2.0), body),
            box("LampL", (-0.6, 0.8, 2.01), (0.35, 0.18, 0.04), light),
            box("LampR", (0.6, 0.8, 2.01), (0.35, 0.18, 0.04), light),
            {"name": "Ray", "id": "ray", "transform": {"position": [0, 0.7, 2.1]}}] + wheels}
    for c in data["children"]:
        c.setdefault("layer", "NpcCar")
    write_json(os.path.join(ROOT, "Traffic", "NpcCar%d.prefab.json" % n), data, "A traffic car.")
    return {"asset": "Traffic/NpcCar%d" % n}


def small_car_level():
    asphalt = mat("Street", "#34373C")
    kerb = mat("Kerb", "#B9BDC2")
    marking = mat("Marking", "#F2D64B")
    grass = mat("Park", "#6CA85A")
    walls = [mat("Wall%d" % i, c) for i, c in enumerate(["#D9C7A7", "#B7C9D9", "#D9A7A0", "#C9D9B0", "#E0E0E0", "#A7B0D9"])]
    window = mat("Window", "#5A7A94")
    ring = ring_template("Level/SmallCar/Ring", "RoadRing", 4.6, 0.5, "#FFB21E", "EnterMessage", True, [9, 9, 3], 14)
    cars = [npc_car(1, "#2F6FC4"), npc_car(2, "#E0B020"), npc_car(3, "#3AA356")]

    city = []
    # The minimap's blocks, those on top first: buildings, parks, streets, then the city blocks.
    buildings, parks, streets, grounds = [], [], [], []
    # Streets: the ring road (two lanes each way) and the avenue.
    for name, pos, scale in [("StreetEast", (70, 0.012, 50), (14, 0.02, 180)), ("StreetWest", (-70, 0.012, 50), (14, 0.02, 180)),
                             ("StreetNorth", (0, 0.012, 130), (154, 0.02, 14)), ("StreetSouth", (0, 0.012, -30), (154, 0.02, 14)),
                             ("Avenue", (0, 0.013, 50), (12, 0.02, 146))]:
        city.append(box(name, pos, scale, asphalt))
        streets += mm.strip(name + "Map", pos[0], pos[2], scale[0], scale[2], mm.ROAD)
    for i in range(8):
        city.append(box("MarkE%d" % i, (70, 0.03, -20 + i * 20), (0.3, 0.02, 6), marking))
        city.append(box("MarkW%d" % i, (-70, 0.03, -20 + i * 20), (0.3, 0.02, 6), marking))
        city.append(box("MarkM%d" % i, (0, 0.03, -16 + i * 19), (0.3, 0.02, 6), marking))
    for i in range(7):
        city.append(box("MarkN%d" % i, (-60 + i * 20, 0.03, 130), (6, 0.02, 0.3), marking))
        city.append(box("MarkS%d" % i, (-60 + i * 20, 0.03, -30), (6, 0.02, 0.3), marking))
    # Blocks inside the ring road, either side of the avenue: kerbs, a park and buildings.
    for side in (-1, 1):
        cx = side * 35
        city.append(box("Block%d" % side, (cx, 0.08, 50), (50, 0.16, 146), kerb))
        city.append(box("Park%d" % side, (cx, 0.17, 50), (20, 0.02, 30), grass))
        grounds += mm.blocks("Block%dMap" % side, cx, 50, 50, 146, mm.YARD)
        parks += mm.blocks("Park%dMap" % side, cx, 50, 20, 30, mm.GREEN)
        for j, (dz, h) in enumerate([(-55, 14), (-30, 22), (28, 18), (52, 26)]):
            w = walls[(j + (side + 1)) % len(walls)]
            b = box("House%d_%d" % (side, j), (cx, h / 2, 50 + dz), (34, h, 16), w, collider=True)
            b["children"] = [box("Windows", (0, 0.1, 0.51), (0.8, 0.6, 0.01), window)]
            city.append(b)
            buildings += mm.blocks("House%d_%dMap" % (side, j), cx, 50 + dz, 34, 16, mm.BUILDING)
    # Buildings outside the ring road.
    for i, (x, z, h) in enumerate([(-92, 10, 24), (-92, 60, 16), (-92, 110, 30), (92, 0, 20), (92, 55, 28), (92, 105, 18),
                                   (-40, 150, 22), (20, 150, 16), (60, -52, 18), (-20, -52, 26)]):
        city.append(box("Tower%d" % i, (x, h / 2, z), (16, h, 20), walls[i % len(walls)], collider=True))
        buildings += mm.blocks("Tower%dMap" % i, x, z, 16, 20, mm.BUILDING)
    # Streets, blocks and buildings never move: drawn merged, a few draws per material and cell of
    # the city instead of one per piece; the buildings keep their colliders.
    city = [{"name": "City", "components": [{"type": "BatchScene"}], "children": city},
            {"name": "MiniMap", "children": buildings + parks + streets + grounds}]

    roads = lanes()
    ids = {}
    splines = []
    for name, points in roads.items():
        point_ids = {i: "%s:%d" % (name, i) for i in range(len(points))}
        nexts = [n for n in CONTINUATIONS[name]]
        splines.append(spline(name, "road" + name, points, nexts, point_ids))
        ids[name] = "road" + name
    points = []
    for name, pts in roads.items():
        if name not in PLAYER_LANES:
            points += spawn_points(name, pts)
    traffic = {"name": "Traffic", "id": "traffic", "components": [
        {"type": "EasyTrafficSystem", "roads": [{"ref": ids[n], "component": "SplinePath"} for n in roads],
         "cars": cars, "creatPointDistance": 10, "maxNpc": 10}],
        "children": splines + points}

    aligners = []
    for i, (name, pos, yaw, far) in enumerate([("AlignEast", (73, 0, 10), 0, (73, 0, 40)),
                                              ("AlignWest", (-73, 0, 90), 180, (-73, 0, 60))]):
        aligners.append({"name": name, "layer": "Trigger", "transform": {"position": list(pos), "rotation": [0, yaw, 0]},
                         "components": [{"type": "BoxCollider", "isTrigger": True, "size": [5, 3, 16], "center": [0, 1.5, 0]},
                                        {"type": "PositionFixedTrigger", "keep": False,
                                         "frontTrigger": {"ref": "front%d" % i, "component": "ParkTriger"}}]})
        aligners.append({"name": name + "Front", "id": "front%d" % i, "layer": "Trigger",
                         "transform": {"position": list(far)},
                         "components": [{"type": "BoxCollider", "isTrigger": True, "size": [5, 3, 4], "center": [0, 1.5, 0]},
                                        {"type": "ParkTriger"}]})

    mission = {"name": "Mission", "children": [
        {"name": "Start", "components": [{"type": "NodeStart", "nodeName": "Start"}]},
        {"name": "SpawnCar", "transform": {"position": [73, 0.4, -22]},
         "components": [{"type": "InstantiateCar", "nodeName": "SpawnCar", "_carType": 3,
                         "smallCar": {"asset": "Level/SmallCar/PlayerSmallCar"}}]},
        {"name": "SmallCarMode", "components": [{"type": "SmallCarMode", "nodeName": "SmallCarMode",
                                                 "randomRingAdder": {"ref": "adder", "component": "RandomRingAdder"},
                                                 # The run's assumed speed starts at 5 m/s and grows by 1
                                                 # a ring: the tenth ring is reached in 10.7 s at most.
                                                 "MinDiatance": 150, "MaxDiatance": 150, "nowSpeed": 5}],
         "children": [{"name": "RingAdder", "id": "adder", "components": [{"type": "RandomRingAdder", "ringTemplate": ring}]}]}]}
    data = {"name": "SmallCar_Level1", "children": city + [traffic] + aligners + [mission]}
    write_json(os.path.join(ROOT, "Level", "SmallCar", "SmallCar_Level1.prefab.json"), data,
               "The small-car mode's level: a city block with a ring road, an avenue and traffic.")

    # The car's icon is the player's: the minimap follows it round the city and turns with it.
    player = {"prefab": "Bus/Truck/SmallCar", "name": "SmallCar",
              "overrides": {"": {"components": {"MiniMapPoint": {"component": "MiniMapPoint", "type": 0}}}},
              "children": [
        {"name": "CarMainTrigger", "layer": "Trigger",
         "components": [{"type": "SphereCollider", "isTrigger": True, "radius": 45}]}]}
    write_json(os.path.join(ROOT, "Level", "SmallCar", "PlayerSmallCar.prefab.json"), player,
               "The small car of the small-car mode, with the zone in which traffic lives.")
    write_json(os.path.join(ROOT, "CarTriggerPoint.prefab.json"),
               {"name": "CarTriggerPoint", "layer": "Trigger",
                "components": [{"type": "BoxCollider", "isTrigger": True, "size": [4, 3, 4], "center": [0, 1.5, 0]},
                               {"type": "CreatCarTrigger"}]},
               "The traffic spawn point that the traffic system lays along its roads.")


if __name__ == "__main__":
    mm.write_stripe_picture(ROOT)
    plane_level()
    small_car_level()


# ---------------------------------------------------------------- the level scene

def object_span(text, name):
    """Start and end of the scene object whose "name" is `name` (the braces around it)."""
    at = text.index('"name": "%s"' % name)
    start = text.rindex("{", 0, at)
    depth, i, in_string = 0, start, False
    while i < len(text):
        c = text[i]
        if in_string:
            if c == "\\":
                i += 1
            elif c == '"':
                in_string = False
        elif c == '"':
            in_string = True
        elif c == "/" and text[i + 1] == "/":
            i = text.index("\n", i)
            continue
        elif c == "{":
            depth += 1
        elif c == "}":
            depth -= 1
            if depth == 0:
                return start, i + 1
        i += 1
    raise ValueError(name)


def indent_json(data, level):
    return json.dumps(data, indent=2).replace("\n", "\n" + " " * level)


def hud_text(name, oid, pos, size, text, font, colour, anchor=(0.5, 1)):
    return {"name": name, "id": oid, "layer": "UI",
            "rect": {"anchorMin": list(anchor), "anchorMax": list(anchor), "anchoredPosition": list(pos), "sizeDelta": list(size)},
            "components": [{"type": "Text", "text": text, "fontSize": font, "alignment": 4, "color": colour,
                            "raycastTarget": False}]}


def panel(name, oid, tween, title, title_colour, lines, buttons):
    body_children = [hud_text("Title", None, (0, -44), (560, 60), "<b>%s</b>" % title, 44, title_colour)]
    body_children[0]["rect"]["anchorMin"] = [0.5, 1]
    body_children[0]["rect"]["anchorMax"] = [0.5, 1]
    for line in lines:
        body_children.append(line)
    for label, method, pos, colour in buttons:
        body_children.append({"name": label.title() + "Button", "layer": "UI", "rect": {"anchoredPosition": list(pos), "sizeDelta": [260, 60]},
                              "components": [{"type": "Image", "color": colour},
                                             {"type": "Button", "onClick": [{"target": {"ref": "rule"}, "method": method}]}],
                              "children": [{"name": "Label", "layer": "UI", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                                            "components": [{"type": "Text", "text": "<b>%s</b>" % label, "fontSize": 26, "alignment": 4,
                                                            "color": "#FFFFFF", "raycastTarget": False}]}]})
    for c in body_children:
        if c.get("id") is None:
            c.pop("id", None)
    return {"name": name, "id": oid, "layer": "UI", "active": False,
            "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            "components": [{"type": "Image", "color": "#0B1220B0"}],
            "children": [{"name": "Body", "layer": "UI", "rect": {"sizeDelta": [620, 440]},
                          # Opaque: the level's big info text ("CRASHED!", "Time Out!") stays behind it.
                          "components": [{"type": "Image", "color": "#1E2B3C"},
                                         {"type": "UITween", "tweenName": tween, "tweenType": 1, "showTime": 0.35, "hideTime": 0.25,
                                          "showStartScale": [0, 0, 0], "showTargetScale": [1, 1, 1], "hideScale": [0, 0, 0],
                                          "ignoreTimeScale": True}],
                          "children": body_children}]}


def mode_root(name, oid, display, level_prefab, counters, fail_lines, prefix):
    box_ = lambda n, pos, size: {"name": n, "layer": "UI",
                                 "rect": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "anchoredPosition": list(pos), "sizeDelta": list(size)},
                                 "components": [{"type": "Image", "color": "#141C28E6"}]}
    clock = box_("Clock", (0, -112), (200, 72))
    clock["children"] = [hud_text("Caption", None, (0, -10), (200, 20), "TIME", 16, "#9FB3C8"),
                         hud_text("RemainTime", prefix + "Time", (0, -44), (200, 50), "00:00", 42, "#FFFFFF")]
    clock["children"][0].pop("id")
    hud_children = [clock] + counters
    hud_children.append({"name": "PauseButton", "layer": "UI",
                         "rect": {"anchoredPosition": [-50, -118], "sizeDelta": [64, 64], "anchorMin": [1, 1], "anchorMax": [1, 1]},
                         "components": [{"type": "Image", "color": "#141C28E6"},
                                        {"type": "Button", "onClick": [{"target": {"ref": "rule"}, "method": "ShowPause"}]}],
                         "children": [{"name": "Label", "layer": "UI", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                                       "components": [{"type": "Text", "text": "<b>II</b>", "fontSize": 26, "alignment": 4,
                                                       "color": "#FFFFFF", "raycastTarget": False}]}]})
    hud_children.append(panel("PausePanel", prefix + "Pause", "Pause", "PAUSED", "#FFFFFF", [],
                              [("RESUME", "HidePause", (0, 40), "#2E9E5B"), ("RETRY", "OnReset", (0, -40), "#3D6FB6"),
                               ("MENU", "OnMenu", (0, -120), "#56606E")]))
    hud_children.append(panel("FailPanel", prefix + "Fail", "Fail", "TIME OUT", "#FF6B5E", fail_lines,
                              [("RETRY", "OnReset", (0, -80), "#3D6FB6"), ("MENU", "OnMenu", (0, -160), "#56606E")]))
    display["pause"] = {"ref": prefix + "Pause"}
    display["fail"] = {"ref": prefix + "Fail"}
    display["remainTime"] = {"ref": prefix + "Time", "component": "Text"}
    return {"name": name, "id": oid, "active": False, "components": [display],
            # The level content is loaded only when this mode is the one played.
            "children": [{"name": "Root", "components": [{"type": "ModeLevelLoader", "level": level_prefab}]},
                         {"name": "HUD", "layer": "UI", "rect": {},
                          "components": [{"type": "Canvas", "sortingOrder": 10},
                                         {"type": "CanvasScaler", "uiScaleMode": 1, "referenceResolution": [1280, 720],
                                          "matchWidthOrHeight": 0.5}],
                          "children": hud_children}]}


def counter(name, oid, x, caption, colour):
    holder = {"name": name, "layer": "UI",
              "rect": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "anchoredPosition": [x, -112], "sizeDelta": [150, 72]},
              "components": [{"type": "Image", "color": "#141C28E6"}],
              "children": [hud_text("Caption", None, (0, -10), (150, 20), caption, 16, "#9FB3C8"),
                           hud_text("Value", oid, (0, -44), (150, 50), "0", 38, colour)]}
    holder["children"][0].pop("id")
    return holder


def ingame_scene():
    path = os.path.join(CONTENT, "scenes", "ingame.scene.json")
    text = open(path).read()
    plane = mode_root("Mode5_Plane", "mode5", {"type": "PlaneModeInGameUI",
                                               "checkPointNumber": {"ref": "planeRings", "component": "Text"},
                                               "starPointNumber": {"ref": "planeStars", "component": "Text"},
                                               "speed": {"ref": "planeSpeed", "component": "Text"},
                                               "alttude": {"ref": "planeAltitude", "component": "Text"},
                                               "checkPointNumber_Over": {"ref": "planeRingsOver", "component": "Text"},
                                               "starNumber_Over": {"ref": "planeStarsOver", "component": "Text"}},
                      "Level/Plane/Plane_Level1",
                      [counter("Rings", "planeRings", -190, "RINGS", "#FFB21E"), counter("Stars", "planeStars", 190, "STARS", "#34D0F0"),
                       hud_text("Speed", "planeSpeed", (-110, 40), (200, 40), "0KM/H", 30, "#FFFFFF", (0.5, 0)),
                       hud_text("Altitude", "planeAltitude", (110, 40), (200, 40), "0M", 30, "#FFFFFF", (0.5, 0))],
                      [hud_text("RingsOver", "planeRingsOver", (-110, 40), (200, 60), "0", 48, "#FFB21E", (0.5, 0.5)),
                       hud_text("StarsOver", "planeStarsOver", (110, 40), (200, 60), "0", 48, "#34D0F0", (0.5, 0.5))],
                      "plane")
    car = mode_root("Mode2_SmallCar", "mode2", {"type": "SmallCarModeInGameUI",
                                                "completeMissionNumber": {"ref": "carRings", "component": "Text"},
                                                "nowCheckPointNumber_Over": {"ref": "carRingsOver", "component": "Text"},
                                                "bestCompleteMissionNumber_Over": {"ref": "carBestOver", "component": "Text"}},
                    "Level/SmallCar/SmallCar_Level1",
                    [counter("Rings", "carRings", -190, "RINGS", "#FFB21E")],
                    [hud_text("RingsOver", "carRingsOver", (-110, 40), (200, 60), "0", 48, "#FFB21E", (0.5, 0.5)),
                     hud_text("BestOver", "carBestOver", (110, 40), (200, 60), "0", 48, "#9FE870", (0.5, 0.5))],
                    "car")
    for name, data in [("Mode5_Plane", plane), ("Mode2_SmallCar", car)]:
        start, end = object_span(text, name)
        text = text[:start] + indent_json(data, 4) + text[end:]

    # The rule's sky roads and traffic system come with the mode's level when it is loaded
    # (ModeLevelLoader); references into the levels from the scene would find nothing.
    for line in ['          "skyRoads": {"ref": "mode5", "path": "Root/Plane_Level1/SkyRoads", "component": "SkyRoads"},\n',
                 '          "trafficSystem": {"ref": "mode2", "path": "Root/SmallCar_Level1/Traffic", "component": "EasyTrafficSystem"},\n']:
        text = text.replace(line, "")
    ui = '"type": "CarParkUICtrl",\n'
    if '"missionInfoUI"' not in text:
        text = text.replace(ui, ui + '          "missionInfoUI": {"ref": "missionInfo", "component": "MissionInfoUI"},\n', 1)
    banner = {"name": "MissionInfo", "id": "missionInfo", "layer": "UI",
              "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 0.5], "anchoredPosition": [-400, -230], "sizeDelta": [300, 32.5]},
              "components": [{"type": "Image", "color": "#141C28E6"},
                             {"type": "MissionInfoUI", "keepTime": 2, "showPosition": [20, -230], "hidePosition": [-400, -230],
                              "SuccessImage": {"ref": "missionOk", "component": "Image"},
                              "FailImage": {"ref": "missionFail", "component": "Image"},
                              "infoText": {"ref": "missionText", "component": "Text"}}],
              "children": [{"name": "Success", "id": "missionOk", "layer": "UI",
                            "rect": {"anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5], "sizeDelta": [8, 0]},
                            "components": [{"type": "Image", "color": "#3CCB6C"}]},
                           {"name": "Fail", "id": "missionFail", "layer": "UI",
                            "rect": {"anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5], "sizeDelta": [8, 0]},
                            "components": [{"type": "Image", "color": "#E5533D"}]},
                           {"name": "Text", "id": "missionText", "layer": "UI",
                            "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-24, 0], "anchoredPosition": [6, 0]},
                            "components": [{"type": "Text", "text": "", "fontSize": 16, "alignment": 3, "color": "#FFFFFF",
                                            "raycastTarget": False}]}]}
    if '"name": "MissionInfo"' not in text:
        anchor = text.index('"name": "InfoText"')
        start = text.rindex("{", 0, anchor)
        text = text[:start] + indent_json(banner, 8) + ",\n        " + text[start:]
    open(path, "w").write(text)


if __name__ == "__main__":
    ingame_scene()
