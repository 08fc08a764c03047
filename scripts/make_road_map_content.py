#!/usr/bin/env python3
"""Writes the road-map level and its parts: the road tiles (130 x 130 units, the road along local +z),
the two rotation tables "RoadMapData/90Road" and "RoadMapData/0Road", the level
"Level/RoadMap/RoadMap_Level1" whose RoadMapCreator rebuilds its recorded road at start, and the scene
"RoadMapDrive" (the truck at the start tile). The level's recorded road is written by the tool
`record_road_map` (built beside the game); running this script again keeps the record it finds.
"""
import json
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_plane_content import ROOT, box  # noqa: E402

CONTENT = os.path.join(ROOT, "..")
TILE = 130
HALF = TILE / 2
ROAD = 14
GROUND = {"asset": "Bus/Materials/Ground"}
ASPHALT = {"asset": "Bus/Materials/Road"}
LINE = {"asset": "Level/Materials/Line"}
KERB = {"asset": "Level/Materials/Kerb"}
CONE = {"asset": "Bus/Materials/Cone"}
FENCE = {"asset": "Level/Materials/Fence"}
GRAVEL = {"asset": "Bus/Materials/Gravel"}
BARK = {"asset": "Level/Materials/Bark"}
LEAF = {"asset": "Level/Materials/Leaf"}
def write_json(path, data, comment):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as out:
        out.write("// " + comment + "\n// Written by scripts/make_road_map_content.py: edit the script, not this file.\n")
        json.dump(data, out, indent=1)
        out.write("\n")


RECORD_FIELDS = ["mapsName", "mapsPosition", "mapsAnlge", "startMapPosition", "endMapPosition", "startMapAngle",
                 "endMapAngle", "BestTime"]


def ground():
    obj = box("Ground", (0, -0.5, 0), (TILE, 1, TILE), GROUND, collider=True)
    obj["layer"] = "Ground"
    return obj


def lane(name, centre, length, along_z):
    """A stretch of road from `centre`, with its dashed centre line and kerbs."""
    cx, cz = centre
    size = (ROAD, 0.04, length) if along_z else (length, 0.04, ROAD)
    parts = [box(name, (cx, 0.02, cz), size, ASPHALT)]
    dashes = int(length // 10)
    for i in range(dashes):
        offset = -length / 2 + 5 + i * 10
        pos = (cx, 0.05, cz + offset) if along_z else (cx + offset, 0.05, cz)
        parts.append(box("%sLine%d" % (name, i), pos, (0.3, 0.02, 4) if along_z else (4, 0.02, 0.3), LINE))
    for side in (-1, 1):
        pos = (cx + side * (ROAD / 2 + 0.3), 0.12, cz) if along_z else (cx, 0.12, cz + side * (ROAD / 2 + 0.3))
        parts.append(box("%sKerb%s" % (name, "L" if side < 0 else "R"), pos,
                         (0.6, 0.24, length) if along_z else (length, 0.24, 0.6), KERB))
    return parts


def tree(name, x, z):
    return {"name": name, "transform": {"position": [x, 0, z]}, "children": [
        box("Trunk", (0, 2, 0), (0.8, 4, 0.8), BARK, builtin="Cylinder"),
        box("Crown", (0, 6, 0), (5, 5, 5), LEAF, builtin="Sphere")]}


def trees(points):
    return [tree("Tree%d" % i, x, z) for i, (x, z) in enumerate(points)]


def spline_mesh(name, kind, points, material, fields):
    """An object whose spline (its child points) is made into a mesh by `kind` on the first frame."""
    oid = name.lower()
    maker = {"type": kind, "targetMeshFilter": {"ref": oid}, "targetSpline": {"ref": oid}}
    maker.update(fields)
    return {"name": name, "id": oid,
            "components": [{"type": "SplinePath"}, {"type": "MeshFilter"}, {"type": "MeshRenderer", "materials": [material]},
                           maker],
            "children": [{"name": "P%d" % i, "transform": {"position": list(p)}, "components": [{"type": "SplineControlPoint"}]}
                         for i, p in enumerate(points)]}


def tile(name, children, easy=False, medium=False, hard=False, is90=False, out=(0, 1), extra=None):
    comps = [{"type": "Map", "easy": easy, "medium": medium, "hard": hard, "is90": is90, "outMapVec": list(out)}]
    return {"name": name, "components": comps + (extra or []), "children": [ground()] + children}


def tiles():
    side_trees = [(-30, -40), (35, -10), (-40, 20), (30, 45)]
    straight = tile("RoadStraight", lane("Road", (0, 0), TILE, True) + trees(side_trees), easy=True)
    # The road enters at the south edge (local -z) and leaves by the east edge (local +x).
    corner = tile("RoadCorner", lane("RoadIn", (0, -HALF / 2 + ROAD / 4), HALF + ROAD / 2, True) +
                  lane("RoadOut", (HALF / 2 + ROAD / 4, 0), HALF + ROAD / 2, False) +
                  trees([(-35, 35), (-40, -30), (35, -35), (20, 40)]) +
                  # A rail round the outside of the bend.
                  [spline_mesh("OuterRail", "SplineFenceMaker", [(-10, 0, -HALF), (-10, 0, 10), (HALF, 0, 10)], FENCE,
                               {"fenceHeight": 1.2, "normalDirection": 3, "textureUnitSize": [2, 1.2]})],
                  medium=True, is90=True)
    cones = [box("Cone%d" % i, (side * 5.2, 0.4, -50 + i * 10), (0.4, 0.8, 0.4), CONE, builtin="Cylinder",
                 collider=True) for i, side in enumerate([-1, 1] * 5 + [-1])]
    narrow = tile("RoadCones", lane("Road", (0, 0), TILE, True) + cones + trees(side_trees[::-1]), hard=True)
    start_line = box("StartLine", (0, 0.06, 0), (ROAD, 0.02, 1.5), LINE)
    # A gravel apron behind the start line, where the truck waits.
    apron = spline_mesh("Apron", "SplinePlaneMaker", [(-20, 0.015, -10), (-20, 0.015, 30), (20, 0.015, 30), (20, 0.015, -10)],
                        GRAVEL, {"normalDirection": 3, "textureUnitSize": [4, 4], "meshColliderFlag": False})
    start = tile("RoadStart", lane("Road", (0, HALF / 2), HALF, True) + [start_line, apron] + trees([(-30, -30), (30, -20)]))
    finish = [box("FinishLine", (0, 0.06, 0), (ROAD, 0.02, 1.5), LINE),
              box("GateLeft", (-ROAD / 2 - 1, 3, 0), (0.6, 6, 0.6), KERB),
              box("GateRight", (ROAD / 2 + 1, 3, 0), (0.6, 6, 0.6), KERB),
              box("GateTop", (0, 6, 0), (ROAD + 2.6, 0.8, 0.6), KERB),
              {"name": "Finish", "layer": "Trigger", "transform": {"position": [0, 2, 0]},
               "components": [{"type": "BoxCollider", "isTrigger": True, "size": [ROAD, 4, 4]}, {"type": "EndTriger"}]}]
    # The end tile's road comes in by its +z edge and stops at the gate in the middle.
    end = tile("RoadEnd", lane("Road", (0, HALF / 2), HALF, True) + finish + trees([(-30, -30), (30, -20)]))
    return {"Straight": straight, "Corner": corner, "Cones": narrow, "Start": start, "End": end}


def rotation_table(name, rows):
    return {"name": name, "components": [{"type": "Map", "mapDatas": [
        {"inMap": list(i), "outRotate": list(r), "outMap": [list(o) for o in outs]} for i, r, outs in rows]}]}


def right(d):
    return (d[1], -d[0])


def left(d):
    return (-d[1], d[0])


HEADINGS = [((0, 1), 0), ((1, 0), 90), ((0, -1), 180), ((-1, 0), 270)]


def existing_record(path):
    if not os.path.exists(path):
        return {}
    text = re.sub(r'"(?:\\.|[^"\\])*"|//[^\n]*', lambda m: m.group(0) if m.group(0)[0] == '"' else "",
                  open(path).read())
    for comp in json.loads(text).get("components", []):
        if comp.get("type") == "RoadMapCreator":
            return {k: comp[k] for k in RECORD_FIELDS if k in comp}
    return {}


def main():
    for name, data in tiles().items():
        write_json(os.path.join(ROOT, "RoadMap", "Tiles", name + ".prefab.json"), data,
                   "Road tile %s of the road-map creator (130 x 130, road along local +z)." % data["name"])
    # A straight tile goes on the way it entered; a corner turns right or left.
    write_json(os.path.join(ROOT, "RoadMapData", "0Road.prefab.json"),
               rotation_table("0Road", [(d, [h], [d]) for d, h in HEADINGS]),
               "Turns of a straight road tile: for each entering direction, its one turn and the leaving direction.")
    write_json(os.path.join(ROOT, "RoadMapData", "90Road.prefab.json"),
               rotation_table("90Road", [(d, [h, (h + 90) % 360], [right(d), left(d)]) for d, h in HEADINGS]),
               "Turns of a corner road tile: turned by the heading it bends right, a quarter more and it bends left.")
    level_path = os.path.join(ROOT, "Level", "RoadMap", "RoadMap_Level1.prefab.json")
    creator = {"type": "RoadMapCreator", "autoCreat": True,
               "maps": [{"asset": "RoadMap/Tiles/" + n} for n in ("Straight", "Corner", "Cones")],
               "easyCount": 3, "mediumCount": 3, "hardCount": 1,
               "startMap": {"asset": "RoadMap/Tiles/Start"},
               "endMap": {"asset": "RoadMap/Tiles/End"}, "weather": 0}
    creator.update(existing_record(level_path))
    write_json(level_path, {"name": "RoadMap_Level1", "components": [creator]},
               "A level of road tiles; its road is recorded by record_road_map and rebuilt at start.")
    scene = {"name": "RoadMapDrive", "objects": [
        {"name": "Sun", "transform": {"rotation": [50, -30, 0]}, "components": [{"type": "Light", "lightType": 0,
                                                                                 "intensity": 1.1}]},
        {"prefab": "CameraRig", "name": "CameraRig"},
        {"name": "GameRule", "components": [{"type": "CarParkGameRule", "gameState": 1, "EditorLevel": True,
                                             "nowMuiscIndex": -1, "MusicList": ["music_loop"]}]},
        {"prefab": "Level/RoadMap/RoadMap_Level1", "name": "RoadMap_Level1"},
        {"prefab": "Bus/Truck/Truck", "name": "Truck", "transform": {"position": [0, 0.7, 8]}},
        {"name": "TestDrive", "components": [{"type": "TestDriveStart", "vehicleName": "Truck", "nextVehicleKey": "V"}]}]}
    path = os.path.join(CONTENT, "scenes", "RoadMapDrive.scene.json")
    with open(path, "w") as out:
        out.write("// The road-map level with the truck at its start tile: drive the rebuilt road to the gate.\n"
                  "// Written by scripts/make_road_map_content.py: edit the script, not this file.\n")
        json.dump(scene, out, indent=1)
        out.write("\n")


if __name__ == "__main__":
    main()
