#!/usr/bin/env python3
"""Writes the construction-crane free mode's content.

  Level/Crane/Tiles/*.prefab.json     the yard's tile templates: concrete slab, target slot (a
                                      ContainerArea with its "ContainerArea" and "AdjustArea"
                                      volumes), barrier, container stack, lamp post
  Level/STORYLINE/Level11..40         the story levels. 20 to 39 (the ones the free mode starts on,
                                      and the crane-start list) are crane tasks: the crane truck spawns,
                                      two loose containers wait behind it, and a CraneMode node has the
                                      level's TileMapLoader build the yard with the target slots around
                                      it. 11 to 19 and 40 are truck starts, kept as skeletons (a truck
                                      never drives in the crane free mode).
  ingame scene                        the display root "Mode6_ConstructionCrane" (clock, fuel gauge,
                                      the current level's cargo preview, pause and fail panels) and the
                                      level rule's two story lists.

The map text of a level is generated from its number so the yards differ: which slot spots are used,
their headings, the containers' colours, and the dressing around the yard.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_machine_models import obj, mesh, ref, slot, machine_camera_presets  # noqa: E402
from make_ring_levels import mode_root, object_span, indent_json  # noqa: E402
import minimap_blocks as mm  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RES = os.path.join(ROOT, "content", "Resources")
HEADER = "// Written by scripts/make_crane_levels.py; edit the script and run it again.\n"

TILES = ["Slab", "TargetSlot", "Barrier", "ContainerStack", "LampPost"]
SLAB, SLOT, BARRIER, STACK, LAMP = range(len(TILES))
CRANE_LEVELS = range(20, 40)
TRUCK_LEVELS = list(range(11, 20)) + [40]
# Map coordinates count from a corner 500 m off the node.
ORIGIN = 500
# Target slot spots (x, z, heading) within the crane's reach of the spawned truck (about 6 m from its
# turret with the boom as unfolded), one each side of it.
RIGHT_SPOTS = [(5.0, -1.0, 0), (4.8, 1.5, 10)]
LEFT_SPOTS = [(-5.0, 1.5, 20), (-5.5, -2.0, 345)]
CONTAINERS = ["ContainerRed", "ContainerBlue", "ContainerGreen"]


def write(path, data, comment):
    full = os.path.join(RES, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as out:
        out.write(HEADER + "// " + comment + "\n" + json.dumps(data, indent=1) + "\n")


def tiles():
    stack = obj("ContainerStack", comps=[{"type": "BoxCollider", "center": [0, 2.6, 0], "size": [2.4, 5.2, 6.0]}],
                children=[mesh("Lower", (0, 1.3, 0), [2.4, 2.6, 6.0], "Blue"),
                          mesh("Upper", (0, 3.9, 0), [2.4, 2.6, 6.0], "Red"),
                          mesh("Rib", (0, 2.6, 0), [2.5, 0.08, 6.1], "Grey")])
    target = slot("TargetSlot", (0, 0, 0), 0)
    return {
        "Slab": mesh("Slab", (0, 0.03, 0), [4.0, 0.04, 4.0], "Concrete"),
        "TargetSlot": target,
        "Barrier": obj("Barrier", comps=[{"type": "BoxCollider", "center": [0, 0.4, 0], "size": [2.0, 0.8, 0.5]}],
                       children=[mesh("Block", (0, 0.4, 0), [2.0, 0.8, 0.5], "Concrete"),
                                 mesh("Stripe", (0, 0.62, 0), [2.02, 0.12, 0.52], "Red")]),
        "ContainerStack": stack,
        "LampPost": obj("LampPost", comps=[{"type": "BoxCollider", "center": [0, 3, 0], "size": [0.3, 6, 0.3]}],
                        children=[mesh("Pole", (0, 3, 0), [0.2, 6, 0.2], "Grey"),
                                  mesh("Arm", (0, 6, 0.6), [0.15, 0.15, 1.4], "Grey"),
                                  mesh("Lamp", (0, 5.85, 1.2), [0.5, 0.2, 0.4], "LampAmber")]),
    }


def record(tile, x, z, yaw=0, y=0.0, static=True):
    return "%d:%g:%g:%g:0:%d:0:%d" % (tile, ORIGIN + x, y, ORIGIN + z, yaw, 1 if static else 0)


def yard_map(n):
    """The records of level n: slabs under the yard, the target slots, then the dressing."""
    records = [record(SLAB, x, z) for x in range(-10, 11, 4) for z in range(-14, 11, 4)]
    right = RIGHT_SPOTS[n % 2]
    left = LEFT_SPOTS[(n // 2) % 2]
    for x, z, yaw in (right, left) if n % 3 else (left, right):
        records.append(record(SLOT, x, z, (yaw + 5 * (n % 3)) % 360, static=False))
    # Barriers close the far side; stacks and lamps stand outside the crane's swing.
    records += [record(BARRIER, x, 13) for x in range(-9, 10, 3)]
    side = 1 if n % 2 == 0 else -1
    records += [record(STACK, side * 16, z, 90) for z in (-6, 2) if (n + z) % 3 != 0]
    records += [record(STACK, -side * 16, 6, 90)]
    records += [record(LAMP, x, z, yaw) for x, z, yaw in ((-12, 12, 180), (12, 12, 180), (12, -16, 0))]
    return "".join(r + "$" for r in records)


def crane_level(n):
    colours = [CONTAINERS[(n + k) % len(CONTAINERS)] for k in range(2)]
    cargo = obj("Cargo", children=[
        obj("Loose%d" % (k + 1), (x, 1.3, -7.2), rot=[0, 90, 0],
            children=[{"prefab": "Level/Cargo/" + colours[k], "name": "Container%d" % (k + 1)}])
        for k, x in enumerate((-3.4, 3.4))])
    mission = obj("Mission", children=[
        obj("Start", comps=[{"type": "NodeStart", "nodeName": "Start"}]),
        obj("Spawn", (0, 0.7, 0), comps=[{"type": "InstantiateCar", "_carType": 0, "nodeName": "Spawn"}]),
        obj("Task", comps=[{"type": "CraneMode", "nodeName": "Task", "nowIndex": n, "delayTime": 10,
                            "loadPosition": ref("marker")}],
            children=[mesh("LoadPosition", (0, 0.05, 0), [1, 0.02, 1], "Bay", oid="marker")]),
        obj("Win", comps=[{"type": "SuccessNode", "nodeName": "Win"}]),
    ])
    loader = {"type": "TileMapLoader", "LoadAuto": False, "mapName": "CraneYard%d" % n, "currentMapIndex": n,
              "refTiles": [{"asset": "Level/Crane/Tiles/" + t} for t in TILES], "myLatestMap": yard_map(n)}
    return {"name": "Level%d" % n,
            "components": [{"type": "LevelConnectInfo", "isTruckStart": False}, loader],
            "children": [mission, cargo, yard_minimap(n)]}


def yard_minimap(n):
    """The minimap's blocks of the yard the tile map lays (its map counts from the node): the stacks
    and the barrier row on top, then the slabs."""
    side = 1 if n % 2 == 0 else -1
    stacks = [(side * 16, z) for z in (-6, 2) if (n + z) % 3 != 0] + [(-side * 16, 6)]
    blocks = []
    for x, z in stacks:
        blocks += mm.blocks("StackMap", x, z, 6.0, 2.4, mm.BUILDING)
    blocks += mm.blocks("BarrierMap", 0, 13, 20, 0.5, mm.BUILDING)
    blocks += mm.blocks("YardMap", 0, -2, 24, 28, mm.YARD)
    return obj("MiniMap", children=blocks)


def truck_level(n):
    return {"name": "Level%d" % n, "components": [{"type": "LevelConnectInfo", "isTruckStart": True}],
            "children": [{"name": "Mission"}, {"name": "Props"}]}


def cargo_preview():
    """The current level's cargo model in a box at the top right of the display (clear of the
    driving and the crane controls and of the tip banner), and the stage far below the yard where
    the preview camera sees it, drawing into a texture of the picture's size."""
    box = {"name": "CargoPreview", "layer": "UI",
           "rect": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "anchoredPosition": [280, -138], "sizeDelta": [240, 116]},
           "components": [{"type": "Image", "color": "#141C28E6", "raycastTarget": False}],
           "children": [{"name": "Caption", "layer": "UI",
                         "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "anchoredPosition": [0, -2], "sizeDelta": [0, 22]},
                         "components": [{"type": "Text", "text": "CARGO", "fontSize": 16, "alignment": 4, "color": "#9FB3C8",
                                         "raycastTarget": False}]},
                        {"id": "cranePreviewImage", "name": "Picture", "layer": "UI",
                         "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [4, 4], "offsetMax": [-4, -26]},
                         "components": [{"type": "RawImage", "raycastTarget": False}]}]}
    stage = {"name": "CargoStage", "transform": {"position": [0, -1000, 0]},
             "components": [{"type": "CraneModelShowPanel", "modelSpace": {"ref": "craneCargoSpace"}, "inGame": True},
                            {"type": "CraneModelShowCameraInfo", "targetPosition": [0, 2.2, -7],
                             "camera": {"ref": "cranePreviewCamera", "component": "Camera"},
                             "preview": {"ref": "cranePreviewImage", "component": "RawImage"}}],
             "children": [{"id": "craneCargoSpace", "name": "Models"},
                          {"id": "cranePreviewCamera", "name": "PreviewCamera", "transform": {"position": [0, 3, -12], "rotation": [14, 0, 0]},
                           "components": [{"type": "Camera", "clearFlags": 2, "backgroundColor": "#F4C98A", "fieldOfView": 40,
                                           "depth": -5, "targetTexture": {"asset": "Level/Crane/CargoPreview"}}]}]}
    return box, stage


def ingame_scene():
    path = os.path.join(ROOT, "content", "scenes", "ingame.scene.json")
    text = open(path).read()
    box, stage = cargo_preview()
    crane = mode_root("Mode6_ConstructionCrane", "mode6", {"type": "CraneModeInGameUI"}, "Level/Crane/Tiles/Slab",
                      [{"prefab": "Fuel/OilGauge"}, box], [], "crane")
    crane["children"][0] = {"name": "Root", "children": []}  # the rule loads the story level itself
    crane["children"].append(stage)
    start, end = object_span(text, "Mode6_ConstructionCrane")
    text = text[:start] + indent_json(crane, 4) + text[end:]
    # The level camera knows the crane's spreader view and the forklift's fork view.
    start, end = object_span(text, "CameraRig")
    rig = json.loads(text[start:end])
    rig["overrides"] = {"": {"components": {"SmoothFollow": {"cameraList": machine_camera_presets()}}}}
    text = text[:start] + indent_json(rig, 4) + text[end:]
    for key, numbers in (("levelConnectInfo_TruckStart", TRUCK_LEVELS), ("levelConnectInfo_CraneStart", list(CRANE_LEVELS))):
        at = text.index('"%s"' % key)
        close = text.index("]", at)
        text = text[:at] + '"%s": %s' % (key, json.dumps(numbers)) + text[close + 1:]
    open(path, "w").write(text)


def main():
    with open(os.path.join(RES, "Level", "Crane", "CargoPreview.rendertexture.json"), "w") as out:
        out.write('{"width": 232, "height": 86, "depth": 24}\n')
    for name, data in tiles().items():
        write("Level/Crane/Tiles/%s.prefab.json" % name, data, "Crane yard tile: %s." % name)
    for n in CRANE_LEVELS:
        write("Level/STORYLINE/Level%d.prefab.json" % n, crane_level(n),
              "Story level %d: a crane task of two containers into the yard's slots." % n)
    for n in TRUCK_LEVELS:
        write("Level/STORYLINE/Level%d.prefab.json" % n, truck_level(n),
              "Story level %d: a truck start (a skeleton; the crane free mode never drives a truck)." % n)
    ingame_scene()


if __name__ == "__main__":
    main()
