#!/usr/bin/env python3
"""Writes the forty career levels and the mission-node templates they are assembled from.

    python3 scripts/make_career_levels.py

Output (under content/Resources/Level/):
  Nodes/*.prefab.json          shared mission steps: start, spawn, parking bay, tight bay, carrier
                               bay, release from the carrier, guide point, win (the bays are
                               instances of the shared bay Level/Parts/ParkArea)
  Materials/*.mat.json         the few colours the levels add (lines, gates, carrier deck, dressing)
  Dressing.prefab.json         the yard's surroundings: pavement, fence, buildings, trees, skyline
  Career/Level1..40.prefab.json one level each: a "Mission" object whose stored node records
                               (EasyTemplateNode) build the step chain from the templates above, and
                               the static "Props" of the layout (road, markings, walls, cones, crates),
                               and what dresses it: bus-stop crowds, rubbish piles, a harbour
  (the story levels STORYLINE/Level11..40 come from scripts/make_crane_levels.py)

The level's shown folder "Career" is the shown name of the career mode record "Mode1".
The layouts come from a handful of kinds (straight run, offset bay, corner, slalom, tight bay
between parked cars, reverse-in, carrier deck, delivery round); each level picks a kind and its
parameters from its number, so the levels grow from a bay straight ahead of the spawn toward
narrow bays, gates, carriers and several stops. `PLAN` also gives each level its time limit and
tip text, and star thresholds (remaining seconds for one, two and three stars: finishing earns
one, three need a clean and quick run, tighter through the career); scripts/make_gde_data.py reads
them from here for the level records. Walls and parked cars carry crash volumes (DeadZone) that
fail the run when the vehicle hits them; cones and crates are light bodies it knocks over.

Every generated level is checked before it is written: start, win and at least one target, every
point inside the play area, and no obstacle on the driving corridor between consecutive targets.
"""
import json
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import minimap_blocks  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
LEVEL_DIR = os.path.join(ROOT, "content", "Resources", "Level")
CAREER_FOLDER = "Career"
LEVEL_COUNT = 40

# The play area of the level scene (its bound sits just outside): x from -PLAY_X to PLAY_X,
# z from PLAY_Z[0] to PLAY_Z[1]. Every target and prop stays inside with a margin.
PLAY_X = 100.0
PLAY_Z = (-60.0, 160.0)
MARGIN = 6.0
# Height of a vehicle root standing on the ground (wheel colliders at the root, ground at y 0).
SPAWN_Y = 0.8
# Corridor half width kept free of obstacles between consecutive targets (the truck is 2.4 wide).
CORRIDOR = 2.6
# How far a truck reaches beyond its park marker (1.2 x 3.5 in a 2.4 x 7.1 truck): sideways and
# lengthways. Crash volumes around walls and parked cars are that much larger than the prop.
HAZARD_SIDE = 0.65
HAZARD_FRONT = 1.85
# Bounciness of walls and parked cars: a truck hitting a wall head on comes back at a sixth of its speed,
# one hitting a parked car shoves it and rebounds a little.
WALL_BOUNCE = 0.3
CAR_BOUNCE = 0.15

# Height of the plane's root standing on its wheels, and where the landing zone's stand lies beyond
# the zone's centre.
PLANE_Y = 0.35
LANDING_REST = 30.0

NODE = "Level/Nodes/"
MAT = "Level/Materials/"
BUS_MAT = "Bus/Materials/"


# ---------------------------------------------------------------------------------------------
# Small builders of content objects


def v3(x, y, z):
    return [round(float(x), 3), round(float(y), 3), round(float(z), 3)]


def mesh(name, shape, material, position, scale, rotation=None, collider=False, extra=None, bounce=0.0):
    obj = {"name": name, "transform": {"position": v3(*position), "scale": v3(*scale)},
           "components": [{"type": "MeshFilter", "builtin": shape},
                          {"type": "MeshRenderer", "materials": [{"asset": material}]}]}
    if rotation:
        obj["transform"]["rotation"] = v3(*rotation)
    if collider:
        obj["components"].append({"type": "BoxCollider", **({"bounciness": bounce} if bounce else {})})
    if extra:
        obj["components"].extend(extra)
    return obj


def triple(name, kind, value):
    tags = {bool: "System.Boolean", int: "System.Int32", float: "System.Single", str: "System.String"}
    if kind is bool:
        value = "True" if value else "False"
    elif kind is float:
        value = ("%g" % value)
    else:
        value = str(value)
    return {"Name": name, "type": tags[kind], "value": value}


# ---------------------------------------------------------------------------------------------
# Mission-node templates (shared by all levels; their settings arrive as node records)


BAY_PREFAB = "Level/Parts/ParkArea"


def bay_object(half_width, half_length, need_dir, minimap_color):
    """A parking bay: an instance of the shared bay (centre volume, four side volumes, progress
    bar, carrier receiver, minimap point, striped marking) resized for the truck. The park marker
    (a small box in the middle of each vehicle) must overlap the centre and touch no side;
    `half_width`/`half_length` are the inner edges of the side volumes, so a truck's marker
    (1.2 x 3.5) has half_width - 0.6 of play sideways. The volumes reach 4 high, above the marker
    of any vehicle standing in the bay."""
    side_h = 4.0
    t = 1.0  # side volume thickness

    def volume(position, size):
        return {"transform": {"position": v3(*position)},
                "components": {"BoxCollider": {"size": v3(*size)}}}

    w, l = 2 * half_width + 0.6, 2 * half_length + 0.6
    overrides = {
        "": {"components": {"ParkArea": {"completeTime": 1, "needDir": need_dir, "needSpeedZero": True},
                            "MiniMapPoint": {"component": "MiniMapPoint", "uiColor": minimap_color}}},
        "center": volume((0, 2, 0), (2 * half_width - 0.4, side_h, 2 * half_length - 1.0)),
        "SideLeft": volume((-half_width - t / 2, 2, 0), (t, side_h, 2 * half_length + 2 * t)),
        "SideRight": volume((half_width + t / 2, 2, 0), (t, side_h, 2 * half_length + 2 * t)),
        "SideFront": volume((0, 2, half_length + t / 2), (2 * half_width, side_h, t)),
        "SideBack": volume((0, 2, -half_length - t / 2), (2 * half_width, side_h, t)),
        "Marking": {"transform": {"position": v3(0, 0.03, 0), "scale": v3(w, 0.02, l)}},
    }
    # Four white edge lines around the marking (drawn slightly above the road).
    children = []
    for name, pos, scale in [("LineLeft", (-w / 2, 0.04, 0), (0.15, 0.02, l)),
                             ("LineRight", (w / 2, 0.04, 0), (0.15, 0.02, l)),
                             ("LineFront", (0, 0.04, l / 2), (w, 0.02, 0.15)),
                             ("LineBack", (0, 0.04, -l / 2), (w, 0.02, 0.15))]:
        children.append(mesh(name, "Cube", MAT + "Line", pos, scale))
    if need_dir:
        # An arrow painted in the bay shows the heading the vehicle must park in.
        children.append(mesh("HeadingShaft", "Cube", MAT + "Line", (0, 0.045, -0.4), (0.3, 0.02, 2.0)))
        children.append(mesh("HeadingHead", "Cube", MAT + "Line", (0, 0.045, 0.8), (1.0, 0.02, 1.0), (0, 45, 0)))
    return {"id": "bay", "prefab": BAY_PREFAB, "name": "Bay", "overrides": overrides, "children": children}


def node_templates():
    t = {}
    t["NodeStart"] = {"name": "NodeStart", "components": [{"type": "NodeStart", "nodeName": "Start"}]}
    t["SuccessNode"] = {"name": "SuccessNode", "components": [{"type": "SuccessNode", "nodeName": "Win"}]}
    # The player's vehicle of the career: the mode's current truck, placed on the node.
    t["SpawnTruck"] = {
        "name": "SpawnTruck", "id": "root",
        "components": [{"type": "InstantiateCar", "_carType": 4, "nodeName": "Spawn", "view": {"ref": "view"}}],
        "children": [mesh("View", "Cube", MAT + "Gate", (0, 0.05, 0), (2.6, 0.05, 7.5), extra=None)
                     | {"id": "view"}],
    }
    # The ordinary parking step, a roomy bay.
    t["ParkStep"] = {
        "name": "ParkStep",
        "components": [{"type": "ParkCarNode", "nodeName": "Park", "keepTime": 1, "parckAre": {"ref": "bay"}}],
        "children": [bay_object(1.7, 4.2, False, "#FFD23A")],
    }
    # A tight bay that also checks the heading.
    t["ParkStepTight"] = {
        "name": "ParkStepTight",
        "components": [{"type": "ParkCarNode", "nodeName": "ParkTight", "keepTime": 1.5,
                        "parckAre": {"ref": "bay"}}],
        "children": [bay_object(1.15, 2.9, True, "#FFD23A")],
    }
    # A bay on a carrier deck: parking there freezes the vehicle onto the deck's cell.
    carrier_bay = bay_object(1.6, 3.6, False, "#4FC3F7")
    t["ParkOnCarrier"] = {
        "name": "ParkOnCarrier",
        "components": [{"type": "ParkVehicleNode", "nodeName": "Load", "keepTime": 1, "isOnTruck": True,
                        "isOnGround": False, "position": 0, "parckAre": {"ref": "bay"},
                        "parkOKEvent": {"ref": "bay", "component": "ParkOKEvent"}}],
        "children": [carrier_bay],
    }
    # Takes the vehicle carried last off the nearest carrier and gives the player control again.
    t["ReleaseFromCarrier"] = {
        "name": "ReleaseFromCarrier",
        "components": [{"type": "ChangeUserVehicleNode", "nodeName": "Release", "isTruck": False,
                        "isFromTruck": True}],
    }
    # A waypoint gate the vehicle drives through.
    t["GuidePoint"] = {
        "name": "GuidePoint",
        "components": [{"type": "GuidePointNode", "nodeName": "Gate", "view": {"ref": "view"}},
                       {"type": "BoxCollider", "isTrigger": True, "size": [5, 5, 2], "center": [0, 2, 0]}],
        "children": [{"id": "view", "name": "View",
                      "components": [{"type": "MiniMapPoint", "uiColor": "#6CF06C", "width": 20, "height": 20}],
                      "children": [
                          mesh("PostLeft", "Cube", MAT + "Gate", (-2.8, 1.5, 0), (0.3, 3, 0.3)),
                          mesh("PostRight", "Cube", MAT + "Gate", (2.8, 1.5, 0), (0.3, 3, 0.3)),
                          mesh("Beam", "Cube", MAT + "Gate", (0, 3.1, 0), (5.9, 0.3, 0.3)),
                      ]}],
    }
    # A trailer whose coupling is at the node, facing north, with its hitch bay in front of it (the
    # bay tells the hitch on the node's object); reversing the truck into the bay hitches it.
    hitch_bay = bay_object(1.7, 4.2, False, "#4FC3F7")
    hitch_bay["transform"] = {"position": v3(0, 0, 2.6)}
    hitch_bay["overrides"][""]["components"]["ParkArea"].update(
        {"useMessageUpwards": True, "parkinfo": {"asset": "LoadBar/ParkInfoGetBody"}})
    t["HitchTrailer"] = {
        "name": "HitchTrailer",
        "components": [{"type": "GetBodyNode", "nodeName": "Hitch", "parkAre": {"ref": "bay", "component": "ParkArea"}},
                       {"type": "ConnectBodyToTruck", "body": {"ref": "trailer"}}],
        "children": [hitch_bay, {"id": "trailer", "prefab": "Bus/Truck/TruckBody", "name": "TruckBody",
                                 "transform": {"position": v3(0, SPAWN_Y, 0)}}],
    }
    drop_bay = bay_object(1.7, 4.2, False, "#FFD23A")
    drop_bay["overrides"][""]["components"]["ParkArea"]["parkinfo"] = {"asset": "LoadBar/ParkInfoUnlockBody"}
    t["DropTrailer"] = {
        "name": "DropTrailer",
        "components": [{"type": "UnlockBodyNode", "nodeName": "Drop", "parckAre": {"ref": "bay", "component": "ParkArea"}}],
        "children": [drop_bay],
    }
    # Swings the hitched trailer's rear doors open (the tween "TruckDoor1" of Bus/Truck/TruckBody).
    t["OpenTrailerDoors"] = {
        "name": "OpenTrailerDoors",
        "components": [{"type": "OpenTruckBodyDoor", "nodeName": "OpenDoors", "isTruck": True, "isOpen": True}],
    }
    # A plane standing on the airstrip: the step hands it to the player (the truck stays behind).
    t["PlaneStand"] = {
        "name": "PlaneStand",
        "components": [{"type": "PlaneNode", "nodeName": "TakeOff",
                        "vehicleMachineCtrl": {"ref": "plane", "component": "PlaneMachineCtrl"}}],
        "children": [{"prefab": "Plane/Plane", "id": "plane", "name": "Plane",
                      "transform": {"position": v3(0, PLANE_Y, 0)}}],
    }
    # The landing zone over the far end of the airstrip, switched on when the plane is handed over:
    # the plane's marker coming down into it is glided onto the stand at its end. It starts above
    # the marker of a plane on its wheels (at most 1.9 m up), so a plane rolling down the strip
    # passes under it: only one that flew and comes down into it lands.
    zone_len, zone_w, zone_h, zone_floor = 50.0, 30.0, 8.0, 2.5
    t["LandingZone"] = {
        "name": "LandingZone",
        "components": [{"type": "CraftLandTipAreaNode", "nodeName": "Landing", "AreaTrigger": {"ref": "zone"}}],
        "children": [
            {"id": "zone", "name": "Zone", "layer": "Trigger",
             "components": [{"type": "BoxCollider", "isTrigger": True, "size": v3(zone_w, zone_h, zone_len),
                             "center": v3(0, zone_floor + zone_h / 2, 0)},
                            {"type": "ParkPlane", "fixedPosition": {"ref": "rest", "component": "Transform"}}],
             "children": [mesh("Mark", "Cube", MAT + "Stripe", (0, 0.03, 0), (zone_w - 6, 0.02, 0.6)),
                          mesh("MarkFar", "Cube", MAT + "Stripe", (0, 0.03, zone_len / 2), (zone_w - 6, 0.02, 0.6))]},
            {"id": "rest", "name": "Rest", "transform": {"position": v3(0, PLANE_Y, LANDING_REST)}},
        ],
    }
    return t


def dressing():
    """What lies around the yard in every level: a pavement beyond the kerbs, a fence, low buildings
    with window bands and trees outside it, and a far skyline. No colliders: all of it stands
    outside the play area's bound."""
    rng = random.Random(7)
    parts = []
    x_edge, z_lo, z_hi = PLAY_X, PLAY_Z[0], PLAY_Z[1]
    width, depth, mid = 2 * x_edge, z_hi - z_lo, (z_lo + z_hi) / 2
    # Pavement and fence on the four sides, just outside the kerbs.
    for name, pos, scale in [("PavementWest", (-x_edge - 2, 0.02, mid), (3.4, 0.04, depth + 8)),
                             ("PavementEast", (x_edge + 2, 0.02, mid), (3.4, 0.04, depth + 8)),
                             ("PavementSouth", (0, 0.02, z_lo - 2), (width + 8, 0.04, 3.4)),
                             ("PavementNorth", (0, 0.02, z_hi + 2), (width + 8, 0.04, 3.4))]:
        parts.append(mesh(name, "Cube", MAT + "Pavement", pos, scale))
    fence = x_edge + 4
    for name, pos, scale in [("FenceWest", (-fence, 0.9, mid), (0.08, 0.1, depth + 8)),
                             ("FenceEast", (fence, 0.9, mid), (0.08, 0.1, depth + 8)),
                             ("FenceSouth", (0, 0.9, z_lo - 4), (width + 8, 0.1, 0.08)),
                             ("FenceNorth", (0, 0.9, z_hi + 4), (width + 8, 0.1, 0.08))]:
        parts.append(mesh(name + "Rail", "Cube", MAT + "Fence", pos, scale))
        parts.append(mesh(name + "Mesh", "Cube", MAT + "FenceMesh", (pos[0], 0.5, pos[2]),
                          (scale[0], 0.8, scale[2])))
    for k in range(9):
        z = z_lo - 4 + (depth + 8) * k / 8
        parts.append(mesh("PostW%d" % k, "Cube", MAT + "Fence", (-fence, 0.5, z), (0.12, 1.0, 0.12)))
        parts.append(mesh("PostE%d" % k, "Cube", MAT + "Fence", (fence, 0.5, z), (0.12, 1.0, 0.12)))
    # Buildings and trees beyond the fence, west, east and north; the south side stays open fields.
    spots = [(-x_edge - 22, z_lo + 20 + 34 * k) for k in range(6)] + \
            [(x_edge + 22, z_lo + 30 + 34 * k) for k in range(6)] + \
            [(-80 + 40 * k, z_hi + 24) for k in range(5)]
    for i, (x, z) in enumerate(spots):
        w, d, h = rng.uniform(14, 22), rng.uniform(14, 24), rng.choice([6, 9, 12, 16, 22])
        shade = "Building%d" % (1 + i % 3)
        parts.append(mesh("Building%d" % i, "Cube", MAT + shade, (x, h / 2, z), (w, h, d)))
        parts += minimap_blocks.blocks("Building%dMap" % i, x, z, w, d, minimap_blocks.BUILDING)
        parts.append(mesh("Roof%d" % i, "Cube", MAT + "Roof", (x, h + 0.15, z), (w + 0.4, 0.3, d + 0.4)))
        for f in range(min(3, int(h // 3.5))):
            parts.append(mesh("Windows%d_%d" % (i, f), "Cube", MAT + "BuildingWindow", (x, 2.2 + 3.5 * f, z),
                              (w + 0.06, 1.1, d + 0.06)))
    for i in range(16):
        side = i % 3
        if side == 0:
            x, z = -x_edge - rng.uniform(7, 11), rng.uniform(z_lo, z_hi)
        elif side == 1:
            x, z = x_edge + rng.uniform(7, 11), rng.uniform(z_lo, z_hi)
        else:
            x, z = rng.uniform(-x_edge, x_edge), z_hi + rng.uniform(8, 12)
        h = rng.uniform(3.5, 6)
        parts.append(mesh("Trunk%d" % i, "Cylinder", MAT + "Bark", (x, h / 4, z), (0.4, h / 4, 0.4)))
        parts.append(mesh("Crown%d" % i, "Sphere", MAT + "Leaf", (x, h * 0.7, z), (h * 0.7, h * 0.8, h * 0.7)))
    # The skyline far off to the north.
    for k in range(12):
        h = rng.uniform(30, 75)
        parts.append(mesh("Skyline%d" % k, "Cube", MAT + "Skyline", (-240 + 44 * k, h / 2, 330 + rng.uniform(0, 30)),
                          (rng.uniform(24, 40), h, 20)))
    # Still dressing: drawn merged, a few draws per material instead of one per piece.
    return {"name": "Dressing", "components": [{"type": "BatchScene"}], "children": parts}


def materials():
    return {
        "Pavement": {"shader": "Standard", "properties": {"_Color": "#B9BDC2"}},
        "Fence": {"shader": "Standard", "properties": {"_Color": "#5E6A73"}},
        "FenceMesh": {"shader": "Transparent", "properties": {"_Color": "#7F8C9466"}},
        "Building1": {"shader": "Standard", "properties": {"_Color": "#C9B79C"}},
        "Building2": {"shader": "Standard", "properties": {"_Color": "#9FAFBF"}},
        "Building3": {"shader": "Standard", "properties": {"_Color": "#B5826A"}},
        "Roof": {"shader": "Standard", "properties": {"_Color": "#4A4F57"}},
        "BuildingWindow": {"shader": "Standard", "properties": {"_Color": "#5C86A8"}},
        "Bark": {"shader": "Standard", "properties": {"_Color": "#6B4A2F"}},
        "Leaf": {"shader": "Standard", "properties": {"_Color": "#3E8E41"}},
        "Skyline": {"shader": "Unlit", "properties": {"_Color": "#A7B8CC"}},
        "Line": {"shader": "Unlit", "properties": {"_Color": "#F2F2F2"}},
        "Gate": {"shader": "Standard", "properties": {"_Color": "#37D46A"}},
        "Deck": {"shader": "Standard", "properties": {"_Color": "#4A6FA5"}},
        "Stripe": {"shader": "Unlit", "properties": {"_Color": "#F2C230"}},
        "Arrow": {"shader": "Unlit", "properties": {"_Color": "#00FF00"}},
        "BalloonRed": {"shader": "Standard", "properties": {"_Color": "#D8413A"}},
        "BalloonYellow": {"shader": "Standard", "properties": {"_Color": "#F0C233"}},
        "BalloonBlue": {"shader": "Standard", "properties": {"_Color": "#3A7BD8"}},
        "TrashBag": {"shader": "Standard", "properties": {"_Color": "#2A2D33"}},
        "Bin": {"shader": "Standard", "properties": {"_Color": "#2F6B3A"}},
        "BinLid": {"shader": "Standard", "properties": {"_Color": "#23502C"}},
        "Cardboard": {"shader": "Standard", "properties": {"_Color": "#B08A5A"}},
        "Water": {"shader": "Standard", "properties": {"_Color": "#2D6690"}},
    }


# ---------------------------------------------------------------------------------------------
# Layout kinds. Each fills a Layout (its steps in chain order after the start and the spawn, its
# static props, and the route the vehicle takes from the spawn for the corridor check) and
# returns the level's tip. The truck spawns at the origin facing +z.


class Layout:
    def __init__(self, n, rng):
        self.n = n
        self.rng = rng
        self.steps = []      # (template, position, heading, extra triples)
        self.props = []
        self.route = [(0.0, 0.0)]
        self.obstacles = []  # (x, z, half_x, half_z) axis-aligned footprints of solid props
        self.hazards = 0     # props whose crash volume fails the run
        self.parks = 0
        self.extras = []     # further parts of the level root (a bus level's display)
        self.clear = []      # (x, z, half_x, half_z) footprints of what stands off the road (crowds)
        self.map = []        # the minimap's blocks: roads, walls and buildings

    # Steps
    def park(self, x, z, heading=0.0, tight=False):
        template = "ParkStepTight" if tight else "ParkStep"
        # The truck must stand still longer in the later levels, and longer in a tight bay.
        keep = (1.0 if self.n <= 10 else 1.5 if self.n <= 25 else 2.0) + (0.5 if tight else 0.0)
        extra = [triple("keepTime", float, keep)]
        self.steps.append((template, (x, 0, z), heading, extra))
        self.route.append((x, z))
        self.parks += 1

    def bus_stop(self, x, z, board, people):
        """A boarding or alighting stop whose bay is at (x, z), facing north, with a crowd of
        passengers beyond its shelter."""
        key = "waitPeopleCount" if board else "peopleNumber"
        self.steps.append(("BusBoard" if board else "BusAlight", (x, 0, z), 0.0, [triple(key, int, people)]))
        self.route.append((x, z))
        self.parks += 1
        self.extras.append(stop_crowd(self, x, z))

    def via(self, x, z):
        """A point the driving line passes without a step of its own (a bend of the road)."""
        self.route.append((x, z))

    def gate(self, x, z, heading=0.0):
        self.steps.append(("GuidePoint", (x, 0, z), heading, []))
        self.route.append((x, z))

    # Props
    def solid(self, name, shape, material, x, y, z, sx, sy, sz, heading=0.0, minimap=False, mass=None,
              crash=None, bounce=0.0):
        """A prop with a collider. With `mass` it is a light body the vehicle knocks over; with
        `crash` = (along x, along z) a crash volume around it, that much larger
        each way and 5 high (the marker rides about 2.3 above the ground), fails the run when the
        vehicle's park marker reaches it (the marker sits inside the vehicle, so the margins are the
        vehicle's reach beyond it: sideways and lengthways). `bounce` is the collider's bounciness:
        how much of the speed into it comes back out of a hit."""
        extra = []
        if minimap:
            self.map += minimap_blocks.blocks(name, x, z, sx, sz, minimap_blocks.BUILDING, heading)
        if mass:
            extra.append({"type": "Rigidbody", "mass": mass})
        obj = mesh(name, shape, material, (x, y, z), (sx, sy, sz), (0, heading, 0) if heading else None,
                   collider=True, extra=extra or None, bounce=bounce)
        if crash:
            # The volume is a child, so its size is in the prop's scaled units.
            mx, mz = crash
            obj["children"] = [{"name": "CrashZone", "layer": "Trigger",
                                "components": [{"type": "BoxCollider", "isTrigger": True,
                                                "size": v3(1 + 2 * mx / sx, 5.0 / sy, 1 + 2 * mz / sz)},
                                               {"type": "DeadZone"}]}]
            self.hazards += 1
        self.props.append(obj)
        c, s = abs(math.cos(math.radians(heading))), abs(math.sin(math.radians(heading)))
        self.obstacles.append((x, z, (sx * c + sz * s) / 2, (sx * s + sz * c) / 2))

    def cone(self, x, z):
        self.solid("Cone", "Cylinder", BUS_MAT + "Cone", x, 0.4, z, 0.4, 0.8, 0.4, mass=6)

    def crate(self, x, z, stack=1):
        for k in range(stack):
            self.solid("Crate", "Cube", BUS_MAT + "Wood", x, 0.6 + 1.2 * k, z, 1.2, 1.2, 1.2,
                       heading=self.rng.choice([0, 10, 20]), mass=60)

    def wall(self, x, z, length, along_z=True, height=2.0):
        sx, sz = (0.8, length) if along_z else (length, 0.8)
        # Hit head on (across the wall) the vehicle's front reaches far past its marker; along it, its side.
        crash = (HAZARD_FRONT, HAZARD_SIDE) if along_z else (HAZARD_SIDE, HAZARD_FRONT)
        # Concrete gives a little: a truck that hits it is thrown back, not stopped dead.
        self.solid("Wall", "Cube", BUS_MAT + "Concrete", x, height / 2, z, sx, height, sz, minimap=True,
                   crash=crash, bounce=WALL_BOUNCE)

    def parked_car(self, x, z, heading=0.0):
        colour = self.rng.choice(["Blue", "Green", "Purple", "Yellow", "Red", "Grey"])
        # A car of 1.4 t: a truck that hits it shoves it along rather than stopping dead.
        self.solid("ParkedCar", "Cube", BUS_MAT + colour, x, 0.8, z, 2.0, 1.6, 4.4, heading, mass=1400,
                   crash=(HAZARD_SIDE, HAZARD_FRONT), bounce=CAR_BOUNCE)

    def road(self, x0, z0, x1, z1, width=8.0, stripe=False):
        """A straight road piece with a dashed centre line (not solid); with `stripe`, its minimap
        blocks are a few stripe pictures instead of a row of squares."""
        length = math.hypot(x1 - x0, z1 - z0)
        heading = math.degrees(math.atan2(x1 - x0, z1 - z0))
        cx, cz = (x0 + x1) / 2, (z0 + z1) / 2
        self.props.append(mesh("Road", "Cube", BUS_MAT + "Road", (cx, 0.01, cz), (width, 0.02, length + width),
                               (0, heading, 0)))
        self.map += minimap_blocks.road("Road", x0, z0, x1, z1, width, stripe=stripe)
        dashes = int(length // 6)
        for k in range(dashes):
            f = (k + 0.5) / max(dashes, 1)
            self.props.append(mesh("Dash", "Cube", MAT + "Line", (x0 + (x1 - x0) * f, 0.025, z0 + (z1 - z0) * f),
                                   (0.18, 0.02, 2.5), (0, heading, 0)))

    def cone_line(self, x, z0, z1, step=4.0):
        z = z0
        while z <= z1 + 1e-6:
            self.cone(x, z)
            z += step


def kind_straight(L):
    n = L.n
    d = 34 + 6 * min(n - 1, 6)
    L.road(0, -6, 0, d + 8)
    L.cone_line(-5.5, 6, d - 8, 6)
    L.cone_line(5.5, 6, d - 8, 6)
    L.park(0, d)
    if n == 1:
        # A buffer wall at the end of the first bay: driving straight on until it stops the truck
        # leaves it standing in the bay.
        L.solid("Buffer", "Cube", MAT + "Stripe", 0, 0.6, d + 4.9, 6, 1.2, 0.8)
        L.extras.append(fairground())
        return "Drive straight ahead to the buffer and stop in the yellow bay"
    roadside_trash(L, [(-7.4, 10, 0), (7.6, 18, 45), (7.4, d - 10, 0)])
    return "Drive straight ahead and park in the yellow bay"


def kind_offset(L):
    n, rng = L.n, L.rng
    d = 46 + 4 * (n % 5)
    side = rng.choice([-1, 1])
    off = side * (8 + 2 * (n % 3))
    L.road(0, -6, 0, d - 16)
    L.road(0, d - 16, off, d)
    L.via(0, d - 16)
    for k in range(3):
        L.crate(-side * 7, 14 + 10 * k, stack=1 + k % 2)
    L.cone_line(side * 5.5, 4, d - 22, 5)
    L.park(off, d, heading=0)
    return "Follow the arrow and park in the bay off to the %s" % ("right" if side > 0 else "left")


def kind_corner(L):
    n, rng = L.n, L.rng
    side = rng.choice([-1, 1])
    d = 40 + 3 * (n % 6)
    reach = 30 + 2 * (n % 5)
    L.road(0, -6, 0, d)
    L.road(0, d, side * reach, d)
    # The outer walls of the corner and a back wall beyond the bay.
    L.wall(-side * 7, d / 2, d - 6)
    L.wall(side * reach / 2, d + 8, reach + 10, along_z=False)
    L.wall(side * (reach + 9), d, 14)
    L.gate(0, d - 6)
    L.park(side * reach, d, heading=90 * side)
    return "Take the corner at the end of the road and park in the bay"


def kind_slalom(L):
    n, rng = L.n, L.rng
    gates = 2 + (n % 3)
    z = 16.0
    for g in range(gates):
        x = (8 if g % 2 == 0 else -8) * rng.choice([0.8, 1.0])
        L.gate(x, z)
        # Cones between the gates push the line from side to side.
        L.cone(-x * 0.9, z + 4)
        L.cone(-x * 0.6, z + 4)
        z += 18
    L.road(0, -6, 0, z + 10, width=26)
    L.park(0, z + 6)
    return "Drive through every green gate, then park in the bay"


def kind_tight(L):
    n, rng = L.n, L.rng
    d = 40 + 4 * (n % 4)
    off = rng.choice([-1, 0, 1]) * 5.0
    L.road(0, -6, 0, d - 10)
    L.road(0, d - 10, off, d - 8)
    L.road(off, d - 8, off, d + 4)
    L.via(0, d - 12)
    L.via(off, d - 8)
    # Parked cars left and right of the bay, and a row further along.
    for dx in (-3.7, 3.7):
        L.parked_car(off + dx, d)
    L.parked_car(off - 7.4, d + 1.0)
    L.parked_car(off + 7.4, d - 1.0)
    L.wall(off, d + 7, 22, along_z=False, height=1.2)
    for k in range(2 + n % 3):
        L.crate(rng.choice([-9, 9]), 10 + 8 * k)
    L.park(off, d, tight=True)
    return "Squeeze into the narrow bay between the parked cars, nose first"


def kind_reverse(L):
    n, rng = L.n, L.rng
    d = 22 + 3 * (n % 4)
    L.road(0, -d - 8, 0, 10)
    L.wall(0, -d - 7, 14, along_z=False, height=1.2)
    L.cone_line(-4.5, -d + 6, -4, 5)
    L.cone_line(4.5, -d + 6, -4, 5)
    L.park(0, -d, tight=n > 20)
    return "Reverse into the bay behind you"


def kind_carrier(L):
    """Drive up the ramp onto the carrier deck, park on its cell, ride off again down the front
    ramp and park in the bay beyond."""
    n = L.n
    d = 30 + 2 * (n % 4)          # deck centre
    deck_len, deck_h, ramp_len = 12.0, 1.0, 9.0
    L.road(0, -6, 0, d + deck_len / 2 + ramp_len + 30)
    deck = {"name": "Carrier", "transform": {"position": v3(0, 0, d)},
            "components": [{"type": "ContainInfo", "bodyName": "TruckBody",
                            "cellPosition": [{"ref": "cell0", "component": "Transform"}]}],
            "children": [
                mesh("Deck", "Cube", MAT + "Deck", (0, deck_h / 2, 0), (5.0, deck_h, deck_len), collider=True,
                     extra=[{"type": "MiniMapKuai", "size": 12, "uiColor": "#4A6FA5"}]),
                {"id": "cell0", "name": "Cell0", "transform": {"position": v3(0, deck_h + SPAWN_Y - 0.1, 0)}},
            ]}
    angle = math.degrees(math.atan2(deck_h, ramp_len))
    ramp_len_slope = math.hypot(deck_h, ramp_len)
    for name, zc, rot in [("RampBack", -deck_len / 2 - ramp_len / 2, -angle),
                          ("RampFront", deck_len / 2 + ramp_len / 2, angle)]:
        deck["children"].append(mesh(name, "Cube", MAT + "Deck", (0, deck_h / 2 - 0.05, zc),
                                     (5.0, 0.1, ramp_len_slope + 0.3), (rot, 0, 0), collider=True))
    for sx in (-2.7, 2.7):
        deck["children"].append(mesh("Rail", "Cube", MAT + "Stripe", (sx, deck_h + 0.3, 0), (0.2, 0.6, deck_len)))
    L.props.append(deck)
    L.steps.append(("ParkOnCarrier", (0, deck_h, d), 0.0, []))
    L.route.append((0, d))
    L.parks += 1
    L.steps.append(("ReleaseFromCarrier", (0, deck_h, d), 0.0, []))
    end = d + deck_len / 2 + ramp_len + 18
    L.park(0, end)
    return "Drive onto the carrier deck and stop on it, then drive off and park in the bay"


def kind_delivery(L):
    n, rng = L.n, L.rng
    stops = 2 + (n >= 30)
    pts = []
    x, z = 0.0, 0.0
    for s in range(stops):
        z += 36 + 4 * rng.randint(0, 3)
        x = rng.choice([-1, 1]) * rng.randint(10, 30) if s > 0 else rng.choice([-8, 0, 8])
        x = max(-PLAY_X + 20, min(PLAY_X - 20, x))
        pts.append((x, z))
    prev = (0.0, -6.0)
    for x, z in pts:
        L.road(prev[0], prev[1], x, z)
        prev = (x, z)
    for i, (x, z) in enumerate(pts):
        tight = n >= 25 and i == len(pts) - 1
        L.park(x, z, tight=tight)
        for k in range(2):
            L.crate(x + rng.choice([-8, 8]), z + rng.uniform(-3, 3), stack=1 + (k + n) % 2)
    return "Make every delivery stop: park in each bay the arrow shows"


def kind_bus(L):
    """A bus route: a boarding stop where three passengers wait, then an alighting stop where two
    get off (the later levels add a third stop and a bend). The stops' kerbs, shelters and spots
    stand to the right of their bays."""
    n, rng = L.n, L.rng
    first = 34 + 2 * (n % 3)
    L.road(0, -6, 0, first + 30)
    L.bus_stop(0, first, board=True, people=3)
    if n >= 24:
        x2, z2 = -24, first + 44
        L.road(0, first + 24, x2, z2 - 10)
        L.road(x2, z2 - 10, x2, z2 + 26)
        L.via(0, first + 20)
        L.bus_stop(x2, z2, board=True, people=2)
        L.bus_stop(x2, z2 + 44, board=False, people=3)
        L.road(x2, z2 + 20, x2, z2 + 56)
    else:
        L.bus_stop(0, first + 46, board=False, people=2)
        L.road(0, first + 24, 0, first + 60)
    for k in range(3):
        L.cone(-5.5, 10 + 8 * k)
    L.extras.append({"prefab": "Level/Parts/BusHud", "name": "BusHud"})
    return "Stop at the bus stops: let the passengers on, then off"


def kind_haul(L):
    """Back up to the trailer parked behind the truck, hitch it, haul it to the depot's bay ahead
    and leave it there; its rear doors open at the end."""
    n = L.n
    drop = 70 + 6 * (n % 4)
    L.road(0, -30, 0, drop + 12, width=10)
    L.steps.append(("HitchTrailer", (0, 0, -17.6), 0.0, []))
    L.route.append((0, -15.0))
    L.parks += 1
    L.steps.append(("DropTrailer", (0, 0, drop), 0.0, []))
    L.route.append((0, drop))
    L.parks += 1
    L.steps.append(("OpenTrailerDoors", (0, 0, drop), 0.0, []))
    for z in range(-6, int(drop) - 10, 14):
        L.cone(-6.5, z)
        L.cone(6.5, z + 7)
    for side in (-1, 1):
        L.solid("Shed", "Cube", BUS_MAT + "Concrete", side * 13, 3, drop, 9, 6, 14, minimap=True)
    # The depot's rubbish by its sheds (the looks its tool chose), the road's beside the kerb, and
    # the harbour beyond the east shed.
    tool = random.Random(2000 + n)
    piles = []
    for k, (x, z, heading) in enumerate([(-9.2, drop - 7.8, 0), (9.4, drop - 7.6, 30), (-16.5, drop + 8, 90)]):
        pile, _ = trash_pile("depot%d" % k, x, z, heading, tool.randrange(3), True)
        piles.append(pile)
        L.clear.append((x, z, 1.0, 1.0))
    L.extras.append({"name": "DepotFactory", "children": piles})
    roadside_trash(L, [(-7.6, 12, 0), (7.8, 30, 60), (-7.8, 46, 20)])
    harbour(L, 26, 60, drop - 26, drop + 22)
    return "Hitch the trailer behind you and haul it to the depot"


def kind_landing(L):
    """The truck brings the pilot to the airstrip and parks by the plane; the plane takes off from
    the south end, flies the strip's length and comes down into the landing zone at the north end,
    which glides it onto its stand, a bay the plane must rest in."""
    strip_x = -30.0
    L.road(strip_x, -58, strip_x, 158, width=16.0)
    L.road(0, -6, 0, 14)
    L.road(0, 14, strip_x + 10, 20)
    L.park(strip_x + 14, 20, heading=0)
    L.steps.append(("PlaneStand", (strip_x, 0, -54), 0.0, []))
    zone_z = 120.0
    L.steps.append(("LandingZone", (strip_x, 0, zone_z), 0.0, []))
    # The flight for the time limit: the strip's length there and the plane's bay at the stand.
    L.route.append((strip_x, -54))
    L.route.append((strip_x, zone_z + LANDING_REST))
    L.park(strip_x, zone_z + LANDING_REST)
    for z in (-40, 0, 40, 80, 120):
        for dx in (-9.5, 9.5):
            L.props.append(mesh("StripLight", "Cube", BUS_MAT + "LampWhite", (strip_x + dx, 0.15, z),
                                (0.4, 0.3, 0.4)))
    return "Park by the plane, then fly it down the airstrip and land it in the yellow zone at the far end"


# Passers-by of the bus stops: the figures of Persons/ (scripts/make_bus_content.py).
PERSONS = ["Student%d" % k for k in range(1, 7)] + ["Teacher1", "Teacher2"]
# A stop's crowd: where its square (CrowdSpawner scatters over 20 x 20 from its anchor) begins
# beyond the bay, to the right and ahead, so a driver at the stop sees it down the road; how many
# stand in each of its two groups; the pavement line the passers-by pace (x beyond the bay).
CROWD_X, CROWD_AHEAD, CROWD_SIZES, STROLL_X, STROLL_WAY = 12.2, 6.0, (5, 4), 10.6, 16.0


def stop_crowd(L, x, z):
    """Passengers about a bus stop: two groups standing on the square beyond its shelter, facing
    it, and two passers-by pacing the pavement between the shelter and the square, in opposite
    directions a step apart (Animations/Person/StrollLine). None has a collider; the square is kept clear of the
    driving line."""
    shelter = (x + 8.2, z)
    anchor = v3(CROWD_X - 8.2, 0, CROWD_AHEAD)
    groups = []
    for k, (size, person) in enumerate(zip(CROWD_SIZES, L.rng.sample(PERSONS, 2))):
        groups.append({"name": "StopCrowd%d" % (k + 1), "transform": {"position": v3(shelter[0], 0, shelter[1])},
                       "components": [{"type": "CrowdSpawner", "options": [{"asset": "Persons/" + person}],
                                       "optionsDesc": [person], "sizeOfCrowd": size, "selectedOption": 0}],
                       "children": [{"name": "CrowdAnchor", "transform": {"position": anchor}}]})
    L.clear.append((x + CROWD_X + 10, z + CROWD_AHEAD + 10, 10.0, 10.0))
    centre = z + CROWD_AHEAD + 10
    strollers = []
    for k, (person, heading) in enumerate(zip(L.rng.sample(PERSONS, 2), (0, 180))):
        strollers.append({"name": "Stroller%d" % (k + 1),
                          "transform": {"position": v3(x + STROLL_X + 0.9 * k, 0, centre), "rotation": v3(0, heading, 0)},
                          "components": [{"type": "Animator", "controller": {"asset": "Animations/Person/Stroll"},
                                          "speed": 0.9 + 0.2 * k}],
                          "children": [{"prefab": "Persons/" + person, "name": "Walker",
                                        "overrides": {"": {"components": {"Animator": {
                                            "controller": {"asset": "Animations/Person/Stroller"}}}}}}]})
    L.clear.append((x + STROLL_X + 0.45, centre, 1.0, STROLL_WAY / 2 + 0.5))
    return {"name": "StopPeople", "children": groups + strollers}


# The looks of a rubbish pile (TrashRandom's children, in order): bin bags, a wheelie bin, boxes.
def trash_variants(oid):
    bags = {"name": "Bags", "id": oid + "_bags", "active": False, "children": [
        mesh("Bag", "Sphere", MAT + "TrashBag", (0, 0.3, 0), (0.75, 0.6, 0.7)),
        mesh("Bag", "Sphere", MAT + "TrashBag", (0.55, 0.25, 0.3), (0.6, 0.5, 0.6)),
        mesh("Bag", "Sphere", MAT + "TrashBag", (0.2, 0.22, -0.5), (0.55, 0.45, 0.55))]}
    bin_ = {"name": "Bin", "id": oid + "_bin", "active": False, "children": [
        mesh("Body", "Cube", MAT + "Bin", (0, 0.55, 0), (0.7, 1.1, 0.75)),
        mesh("Lid", "Cube", MAT + "BinLid", (0, 1.14, -0.04), (0.74, 0.08, 0.82)),
        mesh("Wheel", "Cylinder", BUS_MAT + "Tyre", (0, 0.1, -0.35), (0.2, 0.4, 0.2), (0, 0, 90))]}
    boxes = {"name": "Boxes", "id": oid + "_boxes", "active": False, "children": [
        mesh("Box", "Cube", MAT + "Cardboard", (0, 0.25, 0), (0.8, 0.5, 0.6), (0, 15, 0)),
        mesh("Box", "Cube", MAT + "Cardboard", (0.1, 0.7, 0.05), (0.55, 0.4, 0.45), (0, -10, 0)),
        mesh("Flat", "Cube", MAT + "Cardboard", (0.7, 0.02, 0.4), (0.9, 0.04, 0.7), (0, 35, 0))]}
    return [bags, bin_, boxes]


def trash_pile(oid, x, z, heading, index, in_factory):
    """A rubbish pile as the level tool leaves it after choosing look `index` (TrashRandom's
    AddTrashTypes, then SetTrashType): inside a factory the chosen child itself is shown; beside a
    road the children stay hidden and a loose copy of the chosen one stands beside the pile, which
    goes to the scene's top level at start (SetParent), as the tool detaches it. Returns the pile
    and the loose copy (or None). No colliders: the truck drives through rubbish unharmed."""
    variants = trash_variants(oid)
    pile = {"name": "TrashPile", "transform": {"position": v3(x, 0, z), "rotation": v3(0, heading, 0)},
            "components": [{"type": "TrashRandom", "randomIndex": index,
                            "trashTypes": [{"ref": v["id"]} for v in variants]}],
            "children": variants}
    if in_factory:
        variants[index]["active"] = True
        return pile, None
    loose = json.loads(json.dumps(variants[index]))
    del loose["id"], loose["active"]
    loose["transform"] = {"position": v3(x, 0, z), "rotation": v3(0, heading, 0)}
    loose["components"] = [{"type": "SetParent"}]
    return pile, loose


def roadside_trash(L, spots):
    """Rubbish piles beside the road at `spots` ((x, z, heading)), their looks drawn by the level's
    own tool seed (not the layout's, so the rest of the level stays as it was)."""
    tool = random.Random(3000 + L.n)
    parts = []
    for k, (x, z, heading) in enumerate(spots):
        pile, loose = trash_pile("trash%d" % k, x, z, heading, tool.randrange(3), False)
        parts += [pile, loose]
        L.clear.append((x, z, 1.0, 1.0))
    L.extras.append({"name": "Roadside", "children": parts})


def harbour(L, x0, x1, z0, z1):
    """A harbour basin beside the depot: water in a stone quay with bollards on its road side, and
    the sea's lapping playing while the level runs (SceneSoundPlay, "Water_OceanLoop"). Clear of
    the driving line; no colliders (the quay edge is low)."""
    cx, cz, w, d = (x0 + x1) / 2, (z0 + z1) / 2, x1 - x0, z1 - z0
    rim = BUS_MAT + "Concrete"
    parts = [mesh("Water", "Cube", MAT + "Water", (cx, 0.04, cz), (w, 0.02, d)),
             mesh("QuayWest", "Cube", rim, (x0 - 0.4, 0.15, cz), (0.8, 0.3, d + 1.6)),
             mesh("QuayEast", "Cube", rim, (x1 + 0.4, 0.15, cz), (0.8, 0.3, d + 1.6)),
             mesh("QuaySouth", "Cube", rim, (cx, 0.15, z0 - 0.4), (w, 0.3, 0.8)),
             mesh("QuayNorth", "Cube", rim, (cx, 0.15, z1 + 0.4), (w, 0.3, 0.8))]
    z = z0 + 4
    while z < z1 - 2:
        parts.append(mesh("Bollard", "Cylinder", BUS_MAT + "Grey", (x0 - 0.4, 0.5, z), (0.35, 0.25, 0.35)))
        z += 8
    L.clear.append((cx, cz, w / 2 + 1, d / 2 + 1))
    L.extras.append({"name": "Harbour", "components": [{"type": "SceneSoundPlay", "soundName": "Water_OceanLoop"}],
                     "children": parts})


def fairground():
    """The first level's onlookers and sky: a crowd beside the road to the right of the first bay
    (no colliders, off the route), two hot-air balloons drifting between waypoints in the north
    sky, in random paint, facing away from the camera and casting no shadow on the yard, and a
    light over the crowd running through its colours."""
    crowd = {"name": "Crowd", "transform": {"position": v3(24, 0, 30)},
             "components": [{"type": "CrowdSpawner", "options": [{"asset": "Persons/Student%d" % k} for k in (1, 3, 5)]
                             + [{"asset": "Persons/Teacher1"}],
                             "optionsDesc": ["Students", "Students", "Students", "Teacher"],
                             "sizeOfCrowd": 10, "selectedOption": 0}],
             "children": [{"name": "CrowdAnchor", "transform": {"position": v3(-10, 0, -10)}}]}
    light = {"name": "CrowdLight", "transform": {"position": v3(30, 6, 30)},
             "components": [{"type": "Light", "lightType": 1, "intensity": 0.8, "range": 16},
                            {"type": "LightChange"}]}
    waypoints = [{"id": "balloonPoint%d" % k, "name": "BalloonPoint%d" % k,
                  "transform": {"position": v3(x, y, z)}}
                 for k, (x, y, z) in enumerate([(-70, 24, 140), (-10, 30, 150), (60, 22, 135), (20, 34, 120)])]
    paints = [{"asset": MAT + name} for name in ("BalloonRed", "BalloonYellow", "BalloonBlue")]

    def balloon(name, x, y, z):
        return {"name": name, "transform": {"position": v3(x, y, z)},
                "components": [{"type": "HotairBalloonAutoMove", "useAutoMove": True, "moveSpeed": 3,
                                "minScale": 0.8, "maxScale": 1.4,
                                "bolloonPositions": [{"ref": w["id"]} for w in waypoints]}],
                "children": [mesh("Envelope", "Sphere", MAT + "BalloonRed", (0, 4, 0), (6, 7, 6),
                                  extra=[{"type": "RandomMaterial", "colorfulMaterial": paints}]),
                             mesh("Basket", "Cube", MAT + "Bark", (0, 0, 0), (1.4, 1.2, 1.4))]}
    balloons = {"name": "Balloons", "components": [{"type": "SetDontCastShadow"}],
                "children": waypoints + [balloon("Balloon1", -30, 26, 140), balloon("Balloon2", 40, 30, 130)]}
    return {"name": "Fairground", "children": [crowd, light, balloons]}


KINDS = {
    "bus": kind_bus, "haul": kind_haul,
    "straight": kind_straight, "offset": kind_offset, "corner": kind_corner, "slalom": kind_slalom,
    "tight": kind_tight, "reverse": kind_reverse, "carrier": kind_carrier, "delivery": kind_delivery,
    "landing": kind_landing,
}

# Which kind each level uses, from the easy first levels to the mixed late ones.
KIND_ORDER = (
    ["straight", "straight", "offset", "straight", "corner"]          # 1-5
    + ["offset", "slalom", "corner", "reverse", "tight"]                # 6-10
    + ["carrier", "slalom", "bus", "tight", "corner"]                   # 11-15
    + ["reverse", "carrier", "haul", "slalom", "tight"]                 # 16-20
    + ["corner", "carrier", "offset", "bus", "reverse"]                 # 21-25
    + ["tight", "slalom", "carrier", "corner", "bus"]                   # 26-30
    + ["tight", "reverse", "carrier", "slalom", "haul"]                 # 31-35
    + ["corner", "tight", "carrier", "landing", "bus"]                  # 36-40
)
assert len(KIND_ORDER) == LEVEL_COUNT


def route_length(route):
    return sum(math.hypot(b[0] - a[0], b[1] - a[1]) for a, b in zip(route, route[1:]))


def level_time(L):
    """Time limit: the route at a careful 3.5 m/s, 15 s per parking, plus 30 s of room; rounded
    up to 5 s. The shortest levels get 60 s."""
    raw = route_length(L.route) / 3.5 + 15 * L.parks + 30
    return float(max(60, int(math.ceil(raw / 5.0)) * 5))


def star_thresholds(L, time):
    """Remaining seconds that earn the first, second and third star. One star for finishing (with a
    second to spare);
    three for a clean, quick run: the route at 10 m/s and 6 s a stop, with a margin that shrinks
    from half of that to a fifth through the career; two for halfway between that and a steady
    run (3 m/s, 12 s a stop)."""
    n = L.n
    quick = route_length(L.route) / 10.0 + 6 * L.parks
    steady = route_length(L.route) / 3.0 + 12 * L.parks
    three = quick * (1.5 - 0.3 * (n - 1) / (LEVEL_COUNT - 1))
    two = (three + steady) / 2
    return 1.0, float(max(2, round(time - two))), float(max(3, round(time - three)))


def build_level(n):
    rng = random.Random(1000 + n)
    L = Layout(n, rng)
    kind = KIND_ORDER[n - 1]
    tip = KINDS[kind](L)
    check_level(n, L)
    records = [
        {"name": "NodeStart", "depth": 0, "template": {"asset": NODE + "NodeStart"},
         "exData": [triple("nodeName", str, "Start")]},
        {"name": "SpawnTruck", "depth": 0, "template": {"asset": NODE + "SpawnTruck"},
         "position": v3(0, SPAWN_Y, 0), "angle": v3(0, 0, 0),
         # The bus levels are driven in the bus (type 5), the others in the garage's truck (4).
         "exData": [triple("nodeName", str, "Spawn"), triple("_carType", int, 5 if kind == "bus" else 4)]},
    ]
    for i, (template, pos, heading, extra) in enumerate(L.steps, start=1):
        records.append({"name": template, "depth": 0, "template": {"asset": NODE + template},
                        "position": v3(*pos), "angle": v3(0, heading, 0),
                        "exData": [triple("nodeName", str, "%s%d" % (template, i))] + extra})
    records.append({"name": "SuccessNode", "depth": 0, "template": {"asset": NODE + "SuccessNode"},
                    "exData": [triple("nodeName", str, "Win")]})
    level = {
        "name": "Level%d" % n,
        "children": [
            {"name": "Mission", "components": [{"type": "EasyTemplateNode", "assetName": "Mission",
                                                "tag1": kind, "AutoCreat": True, "nodeList": records}]},
            {"name": "Props", "children": L.props},
            # The yard comes last: the minimap lays each block beneath those before it.
            {"name": "MiniMap", "children": L.map + minimap_blocks.blocks(
                "Yard", 0, (PLAY_Z[0] + PLAY_Z[1]) / 2, 2 * PLAY_X, PLAY_Z[1] - PLAY_Z[0], minimap_blocks.YARD)},
        ] + L.extras,
    }
    return level, kind, tip, level_time(L), star_thresholds(L, level_time(L)), L.hazards


def check_level(n, L):
    def fail(why):
        sys.exit("Level%d: %s" % (n, why))

    if L.parks < 1:
        fail("no parking target")
    for x, z in L.route:
        if not (-PLAY_X + MARGIN <= x <= PLAY_X - MARGIN and PLAY_Z[0] + MARGIN <= z <= PLAY_Z[1] - MARGIN):
            fail("target (%g, %g) outside the play area" % (x, z))
    for ox, oz, hx, hz in L.clear:
        if not (-PLAY_X + hx <= ox <= PLAY_X - hx and PLAY_Z[0] + hz <= oz <= PLAY_Z[1] - hz):
            fail("crowd at (%g, %g) outside the play area" % (ox, oz))
        for (ax, az), (bx, bz) in zip(L.route, L.route[1:]):
            if segment_hits_box(ax, az, bx, bz, ox, oz, hx + CORRIDOR, hz + CORRIDOR, trim=0.0):
                fail("crowd at (%g, %g) stands in the way from (%g, %g) to (%g, %g)" % (ox, oz, ax, az, bx, bz))
    for ox, oz, hx, hz in L.obstacles:
        if not (-PLAY_X <= ox <= PLAY_X and PLAY_Z[0] <= oz <= PLAY_Z[1]):
            fail("prop at (%g, %g) outside the play area" % (ox, oz))
        # The corridor between consecutive route points must be free (a bay's own neighbours stand
        # beside its end point, outside the corridor's width).
        for (ax, az), (bx, bz) in zip(L.route, L.route[1:]):
            if segment_hits_box(ax, az, bx, bz, ox, oz, hx + CORRIDOR, hz + CORRIDOR, trim=4.0):
                fail("prop at (%g, %g) blocks the way from (%g, %g) to (%g, %g)" % (ox, oz, ax, az, bx, bz))


def segment_hits_box(ax, az, bx, bz, ox, oz, hx, hz, trim):
    """True when the segment a-b, shortened by `trim` at its far end, passes through the box."""
    length = math.hypot(bx - ax, bz - az)
    if length < 1e-6:
        return False
    steps = int(length / 0.5) + 1
    stop = max(0.0, (length - trim) / length)
    for k in range(steps + 1):
        f = stop * k / steps
        x, z = ax + (bx - ax) * f, az + (bz - az) * f
        if abs(x - ox) <= hx and abs(z - oz) <= hz:
            return True
    return False


# ---------------------------------------------------------------------------------------------
# The plan read by make_gde_data.py: per level its kind, time limit and tip text.


def plan():
    out = []
    for n in range(1, LEVEL_COUNT + 1):
        _, kind, tip, time, stars, hazards = build_level(n)
        out.append({"number": n, "kind": kind, "time": time, "tip": tip, "stars": stars, "hazards": hazards})
    return out


HEADER = "// Written by scripts/make_career_levels.py; edit the script and run it again.\n"


def compact(value, indent=0, lead=0, width=110):
    """JSON text that keeps a value on one line when it fits, as a hand-written file would.
    `indent` is the nesting depth in spaces, `lead` what stands before the value on its line."""
    flat = json.dumps(value, ensure_ascii=False)
    if indent + lead + len(flat) <= width or not isinstance(value, (dict, list)) or not value:
        return flat
    pad = " " * (indent + 2)
    if isinstance(value, list):
        items = [pad + compact(v, indent + 2, 0, width) for v in value]
        return "[\n" + ",\n".join(items) + "\n" + " " * indent + "]"
    items = [pad + json.dumps(k) + ": " + compact(v, indent + 2, len(json.dumps(k)) + 2, width)
             for k, v in value.items()]
    return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"


def write(path, data, header=HEADER):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as out:
        out.write(header)
        out.write(compact(data))
        out.write("\n")


def main():
    for name, data in node_templates().items():
        write(os.path.join(LEVEL_DIR, "Nodes", name + ".prefab.json"), data)
    for name, data in materials().items():
        write(os.path.join(LEVEL_DIR, "Materials", name + ".mat.json"), data, header="")
    write(os.path.join(LEVEL_DIR, "Dressing.prefab.json"), dressing(),
          HEADER + "// What lies around the yard of every level (the level scene places it once).\n")
    for n in range(1, LEVEL_COUNT + 1):
        level, kind, tip, time, stars, _ = build_level(n)
        write(os.path.join(LEVEL_DIR, CAREER_FOLDER, "Level%d.prefab.json" % n), level,
              HEADER + "// Level %d (%s, %g s, stars from %g/%g/%g s left): %s\n" % ((n, kind, time) + stars + (tip,)))
    print("wrote %d career levels to %s" % (LEVEL_COUNT, os.path.join(LEVEL_DIR, CAREER_FOLDER)))


if __name__ == "__main__":
    main()
