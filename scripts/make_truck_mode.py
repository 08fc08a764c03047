#!/usr/bin/env python3
"""Writes the truck mode's level "Truck_Level1" and puts its mode root and display into
scenes/ingame.scene.json (object "Mode3_Truck").

    python3 scripts/make_truck_mode.py

The level (Resources/Level/Truck/Truck_Level1): the truck spawns on the yard's south road facing
north. Two trailers stand behind it, each with its hitch bay in front of its coupling; the truck
mode's root step runs both hitch steps and the drop step side by side (the hitch bays show while
no trailer is hitched, the drop bay while one is). Reversing into either bay hitches that trailer;
parking in the depot's drop bay far to the north leaves it there, and the trailer's rear doors
open before the win. The bays are instances of the shared bay Level/Parts/ParkArea.

Around the haul: street lamps (Level/Truck/StreetLamp: their light pools are on only while a lamp
is in view), a beacon breathing over the drop bay, and the roads with their markings merged into
a few meshes when the level starts.
"""
import copy
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_career_levels as career  # noqa: E402
import make_ring_levels as rings  # noqa: E402

LEVEL = os.path.join(career.LEVEL_DIR, "Truck", "Truck_Level1.prefab.json")
STREET_LAMP = os.path.join(career.LEVEL_DIR, "Truck", "StreetLamp.prefab.json")
BEACON_MATERIAL = os.path.join(career.LEVEL_DIR, "Truck", "Materials", "DepotBeacon.mat.json")
HEADER = "// Written by scripts/make_truck_mode.py; edit the script and run it again.\n"
SPAWN_Y = career.SPAWN_Y
# From a truck's coupling point "Connect" (0, 0, -2.6) to its park marker (the truck's origin).
COUPLING_TO_MARKER = 2.6
DROP_Z = 110.0
TRAILERS = [("GetBody1", 0.0, -17.6), ("GetBody2", 14.0, -17.6)]
# The minimap's blocks of the yard's roads and buildings, gathered while the level is laid out.
MAP = []


def bay(oid, half_width, half_length, colour, bar, upwards=False):
    b = career.bay_object(half_width, half_length, False, colour)
    b["id"] = oid
    root = b["overrides"][""]["components"]["ParkArea"]
    root["parkinfo"] = {"asset": bar}
    if upwards:
        # The hitch reaction sits on the step's object, above the bay.
        root["useMessageUpwards"] = True
    return b


def hitch_step(name, x, z):
    """A trailer standing with its coupling at (x, z), facing north, and its hitch bay ahead of it."""
    oid = "bay" + name
    hitch_bay = bay(oid, 1.7, 4.2, "#4FC3F7", "LoadBar/ParkInfoGetBody", upwards=True)
    hitch_bay["transform"] = {"position": career.v3(0, 0, COUPLING_TO_MARKER)}
    trailer = {"id": "trailer" + name, "prefab": "Bus/Truck/TruckBody", "name": "TruckBody",
               "transform": {"position": career.v3(0, SPAWN_Y, 0)}}
    return {"name": name, "transform": {"position": career.v3(x, 0, z)},
            # Side by side under the root step: a finished step starts no sibling.
            "components": [{"type": "GetBodyNode", "nodeName": name, "useJump": False,
                            "parkAre": {"ref": oid, "component": "ParkArea"}},
                           {"type": "ConnectBodyToTruck", "body": {"ref": "trailer" + name}}],
            "children": [hitch_bay, trailer]}


def drop_step():
    drop_bay = bay("bayDrop", 1.7, 4.2, "#FFD23A", "LoadBar/ParkInfoUnlockBody")
    return {"name": "Deliver", "transform": {"position": career.v3(0, 0, DROP_Z)},
            "components": [{"type": "UnlockBodyNode", "nodeName": "Deliver", "isCompleteParent": True, "useJump": False,
                            "parckAre": {"ref": "bayDrop", "component": "ParkArea"}}],
            "children": [drop_bay]}


def street_lamp():
    """A lamp post whose head overhangs the road on its +x side; its light pool points down."""
    return {"name": "StreetLamp",
            "components": [{"type": "BoxCollider", "center": [0, 3, 0], "size": [0.3, 6, 0.3]},
                           {"type": "LampCull", "light": {"ref": "pool", "component": "Projector"}}],
            "children": [
                career.mesh("Pole", "Cylinder", career.BUS_MAT + "Grey", (0, 3, 0), (0.18, 3, 0.18)),
                career.mesh("Arm", "Cube", career.BUS_MAT + "Grey", (1.4, 5.9, 0), (2.8, 0.1, 0.1)),
                career.mesh("Head", "Cube", career.BUS_MAT + "LampWhite", (2.7, 5.8, 0), (0.7, 0.16, 0.36)),
                {"id": "pool", "name": "LightPool", "transform": {"position": career.v3(2.7, 5.7, 0),
                                                                   "rotation": career.v3(90, 0, 0)},
                 "components": [{"type": "Projector", "fieldOfView": 80, "nearClipPlane": 0.1, "farClipPlane": 7}]}]}


def lamps():
    """Lamps down both sides of the haul road, outside the cones, heads over the road."""
    out = []
    for z in range(6, int(DROP_Z) - 10, 24):
        for side, offset in ((-1, 0), (1, 12)):
            lamp = {"prefab": "Level/Truck/StreetLamp", "name": "StreetLamp",
                    "transform": {"position": career.v3(side * 8.5, 0, z + offset),
                                  "rotation": career.v3(0, 0 if side < 0 else 180, 0)}}
            out.append(lamp)
    return out


def beacon():
    """A globe over the drop bay that breathes between amber and half grey."""
    return career.mesh("DepotBeacon", "Sphere", "Level/Truck/Materials/DepotBeacon", (0, 8.5, DROP_Z), (2.4, 2.4, 2.4),
                       extra=[{"type": "Pai"}, {"type": "SetDontCastShadow"}])


def roads():
    L = career.Layout(0, career.random.Random(3))
    L.road(0, -30, 0, DROP_Z + 12, width=10, stripe=True)
    L.road(14, -30, 14, -6, width=6)
    MAP.extend(L.map)
    # Flat, static and many (each dash is a piece): drawn as one mesh per material.
    return {"name": "Roads", "components": [{"type": "BatchScene"}], "children": L.props}


def props():
    L = career.Layout(0, career.random.Random(3))
    for z in range(-24, 96, 12):
        L.cone(-6.5, z)
        L.cone(6.5, z + 6)
    # The depot: a roofed shed on each side of the drop bay and a wall behind it.
    for side in (-1, 1):
        L.solid("Shed", "Cube", career.BUS_MAT + "Concrete", side * 14, 3, DROP_Z, 10, 6, 16, minimap=True)
        L.props.append(career.mesh("ShedRoof", "Cube", career.MAT + "Roof", (side * 14, 6.2, DROP_Z), (11, 0.4, 17)))
    L.wall(0, DROP_Z + 16, 18, along_z=False)
    MAP.extend(L.map)
    return [roads()] + L.props + lamps() + [beacon()]


def level():
    spawn = {"prefab": "Level/Nodes/SpawnTruck", "name": "Spawn", "transform": {"position": career.v3(0, SPAWN_Y, 0)}}
    mode = {"name": "TruckMode",
            "components": [{"type": "TruckMode", "nodeName": "TruckMode", "isParent": True, "isParallel": True}],
            "children": [hitch_step(*t) for t in TRAILERS] + [drop_step()]}
    door = {"name": "OpenDoors", "components": [{"type": "OpenTruckBodyDoor", "nodeName": "OpenDoors",
                                                 "isTruck": True, "isPlane": False, "isOpen": True}]}
    mission = {"name": "Mission", "children": [
        {"prefab": "Level/Nodes/NodeStart", "name": "Start"}, spawn, mode, door,
        {"prefab": "Level/Nodes/SuccessNode", "name": "Win"}]}
    MAP.clear()
    level_props = props()
    # The yard last: the minimap lays each block beneath those before it.
    yard = career.minimap_blocks.blocks("Yard", 7, (-36 + DROP_Z + 20) / 2, 44, DROP_Z + 56, career.minimap_blocks.YARD)
    return {"name": "Truck_Level1", "children": [mission, {"name": "Props", "children": level_props},
                                                 {"name": "MiniMap", "children": MAP + yard}]}


def mode_root():
    counters = [rings.counter("Distance", "truckDistance", -210, "DISTANCE", "#FFB21E")]
    value = counters[0]["children"][1]
    value["components"][0].update({"text": "0.00 KM", "fontSize": 30})
    counters[0]["rect"]["sizeDelta"] = [190, 72]
    value["rect"]["sizeDelta"] = [190, 50]
    fail_lines = [rings.hud_text("RunCaption", None, (-110, 90), (200, 24), "THIS RUN", 18, "#9FB3C8", (0.5, 0.5)),
                  rings.hud_text("RunOver", "truckRunOver", (-110, 50), (220, 56), "0.00 KM", 34, "#FFB21E", (0.5, 0.5)),
                  rings.hud_text("TotalCaption", None, (110, 90), (200, 24), "TOTAL", 18, "#9FB3C8", (0.5, 0.5)),
                  rings.hud_text("TotalOver", "truckTotalOver", (110, 50), (220, 56), "0.00 KM", 34, "#9FE870", (0.5, 0.5))]
    for line in fail_lines:
        if line.get("id") is None:
            line.pop("id")
    root = rings.mode_root("Mode3_Truck", "mode3", {
        "type": "TruckModeInGameUI",
        "completeMissionNumber": {"ref": "truckDistance", "component": "Text"},
        "nowDistance_Over": {"ref": "truckRunOver", "component": "Text"},
        "TotalDistance_Over": {"ref": "truckTotalOver", "component": "Text"}},
        "Level/Truck/Truck_Level1", counters, fail_lines, "truck")
    hud = root["children"][1]["children"]
    # What the delivery paid: the stars the rule lights by their tweens over grey ones, the coins,
    # and where to spend them.
    stars = []
    for k, x in enumerate((-90, 0, 90)):
        stars.append(rings.hud_text("StarSlot%d" % (k + 1), None, (x, 62), (90, 90), "\u2605", 72, "#3A4656", (0.5, 0.5)))
        star = rings.hud_text("Star%d" % (k + 1), None, (x, 62), (90, 90), "\u2605", 72, "#FFC93C", (0.5, 0.5))
        star["components"].append({"type": "UITween", "tweenName": "Star%d" % (k + 1), "tweenType": 1, "showTime": 0.3,
                                   "hideTime": 0.25, "showStartScale": [0, 0, 0], "showTargetScale": [1, 1, 1],
                                   "hideScale": [0, 0, 0], "ignoreTimeScale": True})
        stars.append(star)
    lines = [rings.hud_text("WinLine", None, (0, 124), (520, 36), "The trailer is at the depot", 24, "#FFFFFF",
                            (0.5, 0.5))] + stars + [
        rings.hud_text("Money", "truckWinMoney", (0, 2), (520, 44), "+0 COINS", 34, "#FFC93C", (0.5, 0.5))]
    for line in lines:
        if line.get("id") is None:
            line.pop("id")
    win = rings.panel("WinPanel", "truckWin", "win", "DELIVERED", "#7CF29A", lines,
                      [("GARAGE", "OnGarage", (-140, -100), "#2E9E5B"), ("RETRY", "OnReset", (140, -100), "#3D6FB6"),
                       ("MENU", "OnMenu", (0, -170), "#56606E")])
    hud.append(win)
    root["components"][0]["win"] = {"ref": "truckWin"}
    root["components"][0]["winMoney"] = {"ref": "truckWinMoney", "component": "Text"}
    return root


def main():
    career.write(STREET_LAMP, street_lamp(), HEADER + "// A street lamp of the truck yard; its light pool is on only while it is in view.\n")
    career.write(BEACON_MATERIAL, {"shader": "Transparent", "properties": {"_Color": "#FFC83CE6"}},
                 HEADER + "// The depot beacon: amber glass (Pai breathes it to half grey and back).\n")
    career.write(LEVEL, level(), HEADER + "// The truck mode's level: hitch a trailer, haul it to the depot, open its doors.\n")
    path = os.path.join(rings.CONTENT, "scenes", "ingame.scene.json")
    text = open(path).read()
    start, end = rings.object_span(text, "Mode3_Truck")
    text = text[:start] + rings.indent_json(mode_root(), 4) + text[end:]
    open(path, "w").write(text)
    print("wrote", os.path.relpath(LEVEL, career.ROOT), "and the truck mode root in scenes/ingame.scene.json")


if __name__ == "__main__":
    main()
