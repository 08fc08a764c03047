#!/usr/bin/env python3
"""Writes the forklift free mode's content.

  Level/Forklift/Forklift_Level1   the warehouse yard: the forklift's spawn, three drop-off areas (red,
                                   blue, green: colour ids 0, 1, 2), a row of coloured boxes on
                                   pallets, and the mission: start, spawn, then the free mode
                                   (ForkliftMode) whose one step asks for two boxes in the red area
  ingame scene                     the display root "Mode4_Forklift": clock, boxes delivered, one
                                   count per colour, pause and fail panels (the fail panel repeats
                                   the counts)

ForkliftMode lists the scene's areas in the reverse of the scene order, so the areas are written
green, blue, red to give the red area colour id 0.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_machine_models import obj, mesh, trigger, ref, FORKLIFT_COLOURS  # noqa: E402
from make_ring_levels import mode_root, object_span, indent_json, counter, hud_text  # noqa: E402
import minimap_blocks as mm  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RES = os.path.join(ROOT, "content", "Resources")
HEADER = "// Written by scripts/make_forklift_level.py; edit the script and run it again.\n"
UI_COLOURS = {"Red": "#FF6B5E", "Blue": "#5EA8FF", "Green": "#6BD67A"}
AREA_X = {"Red": -6.0, "Blue": 0.0, "Green": 6.0}
# The areas lie behind the spawn, the boxes ahead of it: a box is picked, the forklift turns round
# and sets it down without crossing the boxes.
AREA_Z = -10.0
# Boxes on their pallets ahead of the spawn (x, z, colour id): the red ones in the lane straight ahead.
BOXES = [(0.0, 6.0, 0), (0.0, 9.5, 0), (-5.0, 6.0, 1), (5.0, 6.0, 2), (-5.0, 9.5, 1), (5.0, 9.5, 2)]


def pad_obj(size, height):
    """A flat box mesh (Wavefront OBJ, right-handed, faces counter-clockwise from outside), standing
    on y = 0: the areas carry it unscaled, so the boxes frozen onto an area keep their shape."""
    h, t = size / 2, height
    v = [(x, y, z) for x in (-h, h) for y in (0, t) for z in (-h, h)]
    faces = [(1, 3, 7, 5), (2, 6, 8, 4), (1, 5, 6, 2), (3, 4, 8, 7), (1, 2, 4, 3), (5, 7, 8, 6)]
    lines = ["# Drop-off pad of the forklift mode: %g x %g x %g m." % (size, height, size)]
    lines += ["v %g %g %g" % p for p in v]
    lines += ["f %d %d %d %d" % f for f in faces]
    return "\n".join(lines) + "\n"


def area(colour):
    """The area (a flat coloured pad whose trigger reaches 2 m up) and its floating sign."""
    colour_id = FORKLIFT_COLOURS.index(colour)
    name = "Area" + colour
    pad = obj(name, oid="area" + colour,
              comps=[{"type": "MeshFilter", "mesh": {"asset": "Level/Forklift/AreaPad"}},
                     {"type": "MeshRenderer", "materials": [{"asset": "Bus/Materials/" + colour}]},
                     {"type": "BoxCollider", "isTrigger": True, "center": [0, 1, 0], "size": [3.2, 2, 3.2]},
                     {"type": "ForkliftBoxArea", "id": colour_id, "startTime": 60, "addTime": 5,
                      "boxNumberText": ref(name + "Count", "Text"), "remainTimeText": ref(name + "Remain", "Text"),
                      "matColorAnim": ref(name + "Light")}],
              children=[obj("Highlight", oid=name + "Light")])
    pad["transform"] = {"position": [AREA_X[colour], 0.012, AREA_Z]}
    return pad


def area_board():
    """The areas' counts and countdowns, a small board at the right of the screen."""
    rows = []
    for k, colour in enumerate(FORKLIFT_COLOURS):
        name = "Area" + colour
        y = -6 - 34 * k
        text = lambda n, oid, x, w, value, align: {
            "name": n, "id": oid, "layer": "UI",
            "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "anchoredPosition": [x, y], "sizeDelta": [w, 32]},
            "components": [{"type": "Text", "text": value, "fontSize": 21, "alignment": align, "color": UI_COLOURS[colour],
                            "raycastTarget": False}, {"type": "TranformScaleTween"}]}
        rows.append(text(colour, None, 12, 90, colour.upper(), 3))
        rows.append(text("Count", name + "Count", 100, 40, "0", 4))
        rows.append(text("Remain", name + "Remain", 140, 180, "60 Secs", 5))
    for row in rows:
        if row["id"] is None:
            del row["id"]
    return {"name": "AreaBoard", "layer": "UI", "rect": {},
            "components": [{"type": "Canvas", "sortingOrder": 9},
                           {"type": "CanvasScaler", "uiScaleMode": 1, "referenceResolution": [1280, 720],
                            "matchWidthOrHeight": 0.5}],
            "children": [{"name": "Board", "layer": "UI",
                          "rect": {"anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "anchoredPosition": [-20, -286],
                                   "sizeDelta": [330, 108]},
                          "components": [{"type": "Image", "color": "#141C28E6"}], "children": rows}]}


def level():
    boxes = [{"prefab": "Level/Cargo/ForkliftBox", "name": "Box%d" % (k + 1),
              "transform": {"position": [x, 0.45, z]},
              "overrides": {"": {"components": {"ForkliftBox": {"useRendomID": False, "id": colour_id}}}}}
             for k, (x, z, colour_id) in enumerate(BOXES)]
    mission = obj("Mission", children=[
        obj("Start", comps=[{"type": "NodeStart", "nodeName": "Start"}]),
        obj("Spawn", (0, 0.5, -1), comps=[{"type": "InstantiateCar", "_carType": 1, "nodeName": "Spawn",
                                                    "forkLift": {"asset": "Bus/Forklift/Forklift1"}}]),
        obj("Sort", comps=[{"type": "ForkliftMode", "nodeName": "Sort", "isParent": True,
                            "forkliftBoxAreasTime": [60, 60, 60]}],
            children=[obj("DeliverRed", (AREA_X["Red"], 0, AREA_Z),
                          comps=[{"type": "ForkliftMissionNode", "nodeName": "DeliverRed", "needBoxNumber": 2,
                                  "isOnPlateBody": False, "isOnGround": True, "isCompleteParent": True,
                                  "useJump": False, "forkliftBoxArea": ref("areaRed", "ForkliftBoxArea"),
                                  "view": ref("deliverView")}],
                          children=[mesh("View", (0, 0.04, 0), [3.4, 0.02, 3.4], "Bay", oid="deliverView")])]),
        obj("Win", comps=[{"type": "SuccessNode", "nodeName": "Win"}]),
    ])
    areas = [area(c) for c in ("Green", "Blue", "Red")]
    floor = [mesh("Floor", (0, 0.008, -1), [22, 0.012, 26], "Concrete"),
             mesh("Rack", (-10, 1.5, 6), [1.2, 3, 16], "Grey", extra=[{"type": "BoxCollider"}]),
             mesh("RackBack", (10, 1.5, 6), [1.2, 3, 16], "Grey", extra=[{"type": "BoxCollider"}])]
    return {"name": "Forklift_Level1",
            "children": [mission, obj("Areas", children=areas), obj("Boxes", children=boxes),
                         obj("Props", children=floor), area_board(), warehouse_minimap()]}


def warehouse_minimap():
    """The minimap's blocks: the racks on top, then the warehouse floor."""
    blocks = mm.blocks("RackMap", -10, 6, 1.2, 16, mm.BUILDING) + mm.blocks("RackMap", 10, 6, 1.2, 16, mm.BUILDING)
    return obj("MiniMap", children=blocks + mm.blocks("FloorMap", 0, -1, 22, 26, mm.YARD))


def ingame_scene():
    path = os.path.join(ROOT, "content", "scenes", "ingame.scene.json")
    text = open(path).read()
    counters = [counter("Delivered", "liftDelivered", -190, "BOXES", "#FFB21E")]
    fail_lines = []
    display = {"type": "ForkliftModeInGameUI", "completeMissionNumber": {"ref": "liftDelivered", "component": "Text"},
               "colors": [], "colors_Over": [], "totalNumber_Over": {"ref": "liftTotalOver", "component": "Text"}}
    for k, colour in enumerate(FORKLIFT_COLOURS):
        counters.append(counter(colour, "lift" + colour, 170 + 110 * k, colour.upper(), UI_COLOURS[colour]))
        counters[-1]["rect"]["sizeDelta"] = [100, 72]
        for child in counters[-1]["children"]:
            child["rect"]["sizeDelta"][0] = 100
        fail_lines.append(hud_text("Over" + colour, "liftOver" + colour, (-150 + 100 * k, 60), (100, 60), "0", 44,
                                   UI_COLOURS[colour], (0.5, 0.5)))
        display["colors"].append({"ref": "lift" + colour, "component": "Text"})
        display["colors_Over"].append({"ref": "liftOver" + colour, "component": "Text"})
    fail_lines.append(hud_text("TotalOver", "liftTotalOver", (150, 60), (120, 60), "0", 44, "#FFB21E", (0.5, 0.5)))
    root = mode_root("Mode4_Forklift", "mode4", display, "Level/Forklift/Forklift_Level1", counters, fail_lines, "lift")
    start, end = object_span(text, "Mode4_Forklift")
    text = text[:start] + indent_json(root, 4) + text[end:]
    open(path, "w").write(text)


def main():
    full = os.path.join(RES, "Level", "Forklift", "Forklift_Level1.prefab.json")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(os.path.join(os.path.dirname(full), "AreaPad.obj"), "w") as out:
        out.write(pad_obj(3.2, 0.02))
    with open(full, "w") as out:
        out.write(HEADER + "// The forklift free mode: sort the boxes into their colour areas against the clock.\n")
        out.write(json.dumps(level(), indent=1) + "\n")
    ingame_scene()


if __name__ == "__main__":
    main()
