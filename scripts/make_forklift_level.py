#!/usr/bin/env python3
"""Writes the forklift free mode's content.

  Level/Forklift/Forklift_Level1   the warehouse yard: the forklift's spawn, three drop-off areas (red,
                                   blue, green: colour ids 0, 1, 2), a row of coloured boxes on
                                   pallets, and the mission: start, spawn, then the free mode
                                   (ForkliftMode) whose one step asks for two boxes in the red area
  ingame scene                     the display root "Mode4_Forklift": clock, boxes delivered, one
                                   count per colour, pause, fail and win panels (the fail panel
                                   repeats the counts, the win panel shows the reward)

ForkliftMode lists the scene's areas in the reverse of the scene order, so the areas are written
green, blue, red to give the red area colour id 0.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_machine_models import obj, mesh, trigger, ref, FORKLIFT_COLOURS  # noqa: E402
from make_ring_levels import mode_root, object_span, indent_json, counter, hud_text, panel  # noqa: E402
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
                      "remainTimeText": ref(name + "Remain", "Text"),
                      "matColorAnim": ref(name + "Light")}],
              children=[obj("Highlight", (0, 0.004, 0), oid=name + "Light",
                            comps=[{"type": "MeshFilter", "mesh": {"asset": "Level/Forklift/AreaPad"}},
                                   {"type": "MeshRenderer", "materials": [{"asset": "Level/Forklift/AreaGlow"}]},
                                   # Invisible at rest; blinks up to full white while a box of
                                   # the area's colour is on the fork.
                                   {"type": "MatColorAnim", "hideAlphaValue": 1, "time": 0.35}])])
    pad["transform"] = {"position": [AREA_X[colour], 0.012, AREA_Z]}
    return pad


def area_board():
    """Each area's countdown on a small strip under the HUD's count of its colour (the counts
    themselves are the HUD's), clear of the view ahead and of the fork's lever."""
    strips = []
    for k, colour in enumerate(FORKLIFT_COLOURS):
        name = "Area" + colour
        strips.append({
            "name": colour, "layer": "UI",
            "rect": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "anchoredPosition": [170 + 110 * k, -166],
                     "sizeDelta": [100, 28]},
            "components": [{"type": "Image", "color": "#141C28E6"}],
            "children": [{"name": "Remain", "id": name + "Remain", "layer": "UI",
                          "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                          "components": [{"type": "Text", "text": "01:00", "fontSize": 20, "alignment": 4,
                                          "color": UI_COLOURS[colour], "raycastTarget": False},
                                         {"type": "TranformScaleTween"}]}]})
    return {"name": "AreaBoard", "layer": "UI", "rect": {},
            "components": [{"type": "Canvas", "sortingOrder": 9},
                           {"type": "CanvasScaler", "uiScaleMode": 1, "referenceResolution": [1280, 720],
                            "matchWidthOrHeight": 0.5}],
            "children": strips}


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


def win_panel(display):
    """The win panel: the stars and the time left with what each pays, and the reward in all."""
    lines = []
    for k, (caption, info, bonus) in enumerate([("STARS", "starInfo", "starBonus"), ("TIME LEFT", "timeInfo", "timeBonus")]):
        y = 90 - 70 * k
        lines.append(hud_text(caption.title().replace(" ", ""), None, (-190, y), (180, 50), caption, 24, "#9FB3C8", (0.5, 0.5)))
        lines.append(hud_text(info[0].upper() + info[1:], "liftWin" + info, (10, y), (220, 50), "", 28, "#FFFFFF", (0.5, 0.5)))
        lines.append(hud_text(bonus[0].upper() + bonus[1:], "liftWin" + bonus, (200, y), (140, 50), "0", 30, "#FFB21E", (0.5, 0.5)))
    lines.append(hud_text("RewardCaption", None, (-190, -50), (180, 60), "REWARD", 28, "#9FB3C8", (0.5, 0.5)))
    lines.append(hud_text("TotalBonus", "liftWintotalBonus", (140, -50), (260, 60), "0", 44, "#FFB21E", (0.5, 0.5)))
    for line in lines:
        if line["id"] is None:
            del line["id"]
    for field in ("starInfo", "starBonus", "timeInfo", "timeBonus", "totalBonus"):
        display[field] = {"ref": "liftWin" + field, "component": "Text"}
    display["win"] = {"ref": "liftWin"}
    return panel("WinPanel", "liftWin", "win", "DELIVERED", "#6BD67A", lines,
                 [("RETRY", "OnReset", (-140, -160), "#3D6FB6"), ("MENU", "OnMenu", (140, -160), "#56606E")])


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
    root["children"][1]["children"].append(win_panel(display))
    start, end = object_span(text, "Mode4_Forklift")
    text = text[:start] + indent_json(root, 4) + text[end:]
    open(path, "w").write(text)


def main():
    full = os.path.join(RES, "Level", "Forklift", "Forklift_Level1.prefab.json")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(os.path.join(os.path.dirname(full), "AreaPad.obj"), "w") as out:
        out.write(pad_obj(3.2, 0.02))
    with open(os.path.join(os.path.dirname(full), "AreaGlow.mat.json"), "w") as out:
        json.dump({"shader": "Unlit/Transparent", "properties": {"_Color": "#FFFFFFA0", "_TintColor": "#FFFFFF00"}},
                  out, indent=2)
        out.write("\n")
    with open(full, "w") as out:
        out.write(HEADER + "// The forklift free mode: sort the boxes into their colour areas against the clock.\n")
        out.write(json.dumps(level(), indent=1) + "\n")
    ingame_scene()


if __name__ == "__main__":
    main()
