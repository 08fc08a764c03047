#!/usr/bin/env python3
"""Writes the passengers and the bus-stop steps of the bus levels.

    python3 scripts/make_bus_content.py

- Resources/Persons/<name>.prefab.json: the passenger figures (students and teachers), each a
  DancePeople walker with an Animator playing Animations/Person/Person (scripts/make_animations.py)
  on its parts Torso, Head, ArmL, ArmR, LegL, LegR (arms and legs pivot at the shoulder and hip);
  some carry a bag (RandomObjectInHand). Their `name` is their file name, so an alighting stop can
  make an identical figure from "Persons/" + name.
- Resources/peopleTemplateLoader.prefab.json: the pool the boarding stops draw their figures from.
- Resources/Persons/Materials/: the figures' colours.
- Resources/Level/Nodes/BusBoard, BusAlight: the boarding and alighting stop steps (the stop's bay,
  its shelter and sign post, the waiting and standing spots on the kerb to the bay's right, and for
  boarding a wave trigger in front of the stop). Their settings arrive as node records.
- Resources/Level/Parts/BusHud: the passenger counter ("delivered/boarded") and the door signs
  "OpenBusDoor" and "OpenBackDoor" that a bus level puts on the screen.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_career_levels as career  # noqa: E402

RES = os.path.join(career.ROOT, "content", "Resources")
HEADER = "// Written by scripts/make_bus_content.py; edit the script and run it again.\n"
PMAT = "Persons/Materials/"
# Layers a walker's feet keep to: Default and Ground.
GROUND_LAYERS = (1 << 0) | (1 << 10)

SKIN = {"Skin1": "#F1C8A5", "Skin2": "#C68E63", "Skin3": "#8D5A3B"}
CLOTH = {"ShirtRed": "#D9483B", "ShirtBlue": "#3B7DD9", "ShirtGreen": "#3FAE5A", "ShirtYellow": "#F2C230",
         "ShirtPurple": "#8E5BC7", "ShirtWhite": "#EDEDED", "Trousers": "#2F3A4F", "Skirt": "#7A2F4F",
         "Hair": "#3A2A1E", "HairBlond": "#D9B45A", "Bag": "#C4682B", "Jacket": "#4A5866"}
# name: (shirt, legs, skin, hair, bag chance, height scale)
STUDENTS = {
    "Student1": ("ShirtRed", "Trousers", "Skin1", "Hair", 60, 0.9),
    "Student2": ("ShirtBlue", "Trousers", "Skin2", "HairBlond", 40, 0.85),
    "Student3": ("ShirtGreen", "Skirt", "Skin1", "HairBlond", 50, 0.88),
    "Student4": ("ShirtYellow", "Trousers", "Skin3", "Hair", 70, 0.92),
    "Student5": ("ShirtPurple", "Skirt", "Skin2", "Hair", 30, 0.86),
    "Student6": ("ShirtWhite", "Trousers", "Skin3", "Hair", 50, 0.9),
}
TEACHERS = {
    "Teacher1": ("Jacket", "Trousers", "Skin1", "Hair", 0, 1.0),
    "Teacher2": ("ShirtRed", "Skirt", "Skin2", "HairBlond", 0, 1.0),
}


def part(name, shape, material, position, scale, rotation=None):
    return career.mesh(name, shape, PMAT + material, position, scale, rotation)


def limb(name, oid, position, material, length, thickness, extra=None):
    """A limb pivoting at `position` (shoulder or hip), hanging down."""
    return {"name": name, "id": oid, "transform": {"position": career.v3(*position)},
            "children": [part("Mesh", "Cube", material, (0, -length / 2, 0), (thickness, length, thickness))]
            + (extra or [])}


def figure(name, look, teacher):
    shirt, legs, skin, hair, bag, height = look
    bag_object = {"name": "Bag", "id": "bag", "transform": {"position": [0.07, -0.55, 0.06]},
                  "children": [part("Case", "Cube", "Bag", (0, -0.08, 0), (0.08, 0.26, 0.32))]}
    children = [
        {"name": "Torso", "transform": {"position": [0, 1.1, 0]},
         "children": [part("Body", "Cube", shirt, (0, 0.05, 0), (0.42, 0.56, 0.24))]},
        {"name": "Head", "transform": {"position": [0, 1.62, 0]},
         "children": [part("Face", "Sphere", skin, (0, 0, 0), (0.26, 0.28, 0.26)),
                      part("HairCap", "Sphere", hair, (0, 0.06, -0.02), (0.28, 0.2, 0.28))]},
        limb("ArmL", "armL", (-0.28, 1.36, 0), shirt, 0.56, 0.11),
        limb("ArmR", "armR", (0.28, 1.36, 0), shirt, 0.56, 0.11, [bag_object] if bag else None),
        limb("LegL", "legL", (-0.11, 0.84, 0), legs, 0.84, 0.15),
        limb("LegR", "legR", (0.11, 0.84, 0), legs, 0.84, 0.15),
        part("Shadow", "Cylinder", "Shade", (0, 0.01, 0), (0.5, 0.005, 0.5)),
    ]
    components = [{"type": "Animator", "controller": {"asset": "Animations/Person/Person"}},
                  {"type": "DancePeople", "name": name, "groundLayer": GROUND_LAYERS,
                   "helloAudio": ["PersonHello"], "byeAudio": ["PersonBye"]}]
    if bag:
        components.append({"type": "RandomObjectInHand", "inHandObjects": [{"ref": "bag"}], "pesent": bag})
    return {"name": name, "transform": {"scale": [height, height, height]} if height != 1 else {},
            "components": components, "children": children}


def spot(name, oid, x, z, heading):
    return {"name": name, "id": oid, "transform": {"position": career.v3(x, 0, z), "rotation": career.v3(0, heading, 0)}}


def shelter():
    """The stop's shelter on the kerb, its open side toward the road (-x)."""
    glass = career.MAT + "ShelterGlass"
    return {"name": "Shelter", "id": "shelter", "transform": {"position": [8.2, 0, 0]},
            "children": [
                career.mesh("Roof", "Cube", career.BUS_MAT + "Blue", (0, 2.6, 0), (2.2, 0.12, 5.0), collider=True),
                career.mesh("Back", "Cube", glass, (0.95, 1.3, 0), (0.06, 2.4, 4.8)),
                career.mesh("PostFront", "Cube", career.BUS_MAT + "Grey", (-1.0, 1.3, 2.4), (0.1, 2.6, 0.1)),
                career.mesh("PostBack", "Cube", career.BUS_MAT + "Grey", (-1.0, 1.3, -2.4), (0.1, 2.6, 0.1)),
                career.mesh("Bench", "Cube", career.BUS_MAT + "Wood", (0.5, 0.45, 0), (0.5, 0.08, 3.6)),
                career.mesh("Kerb", "Cube", career.BUS_MAT + "Concrete", (-1.6, 0.06, 0), (5.8, 0.12, 14))]}


def sign_post():
    return {"name": "Post", "id": "post", "transform": {"position": [5.2, 0, -5.5]},
            "children": [career.mesh("Pole", "Cylinder", career.BUS_MAT + "Grey", (0, 1.4, 0), (0.1, 1.4, 0.1)),
                         career.mesh("Sign", "Cube", career.MAT + "StopSign", (0, 2.7, 0), (0.08, 0.7, 0.7))]}


def stop_node(kind):
    board = kind == "BusBoard"
    bay = career.bay_object(1.7, 4.2, False, "#FFB21E")
    bay["overrides"][""]["components"]["ParkArea"]["parkinfo"] = {"asset": "LoadBar/PackageInfo"}
    waiting = [spot("Wait%d" % i, "wait%d" % i, 5.0 + 1.1 * (i % 2), -3.0 + 1.2 * i, -90) for i in range(6)]
    standing = [spot("Stand%d" % i, "stand%d" % i, 5.0 + 0.9 * (i % 3), 2.8 + 1.0 * i, 180) for i in range(6)]
    positions = {"type": "PeoplePositions",
                 "emptyGetInPosition": [{"ref": s["id"]} for s in waiting],
                 "emptyGetOffPosition": [{"ref": s["id"]} for s in standing]}
    node = {"type": "GetOnBusNode" if board else "GetOffBusNode", "nodeName": "Board" if board else "Alight",
            "parkAre": {"ref": "bay", "component": "ParkArea"},
            "peoplePositions": {"ref": "stop", "component": "PeoplePositions"},
            "busStation": {"ref": "shelter"}, "busStationPost": {"ref": "post"}}
    children = [bay, shelter(), sign_post(), {"name": "Spots", "children": waiting + standing}]
    if board:
        node["waitPeopleCount"] = 3
        # Passengers in the queue wave when the bus rolls up to the stop.
        children.append({"name": "WaveZone", "layer": "Trigger",
                         "transform": {"position": [0, 2, -8]},
                         "components": [{"type": "BoxCollider", "isTrigger": True, "size": [6, 4, 10]},
                                        {"type": "HandUP", "getOnBusNode": {"ref": "stop", "component": "GetOnBusNode"}}]})
    else:
        node["peopleNumber"] = 2
    return {"name": kind, "id": "stop", "components": [node, positions], "children": children}


def hud_label(name, oid, position, size, text, font, colour):
    return {"name": name, "id": oid, "layer": "UI",
            "rect": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "anchoredPosition": list(position), "sizeDelta": list(size)},
            "components": [{"type": "Text", "text": text, "fontSize": font, "alignment": 4, "color": colour,
                            "raycastTarget": False}]}


def door_sign(name, tween, y, text):
    """A sign that stands while the door is shut and folds away while passengers use it."""
    return {"name": name, "layer": "UI",
            "rect": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "anchoredPosition": [-215, y], "sizeDelta": [200, 34]},
            "components": [{"type": "Image", "color": "#2E9E5BE0"},
                           {"type": "UITween", "tweenName": tween, "tweenType": 1, "showTime": 0.25, "hideTime": 0.25,
                            "showStartScale": [0, 0, 0], "showTargetScale": [1, 1, 1], "hideScale": [0, 0, 0],
                            "ignoreTimeScale": True}],
            "children": [{"name": "Label", "layer": "UI", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                          "components": [{"type": "Text", "text": "<b>%s</b>" % text, "fontSize": 18, "alignment": 4,
                                          "color": "#FFFFFF", "raycastTarget": False}]}]}


def bus_hud():
    counter = {"name": "Passengers", "layer": "UI",
               "rect": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "anchoredPosition": [205, -112], "sizeDelta": [180, 72]},
               "components": [{"type": "Image", "color": "#141C28E6"},
                              {"type": "NodeCalculate", "showtext": {"ref": "count", "component": "Text"}}],
               "children": [hud_label("Caption", "caption", (0, -10), (180, 20), "PASSENGERS", 16, "#9FB3C8"),
                            hud_label("Count", "count", (0, -44), (180, 44), "0/0", 36, "#FFB21E")]}
    return {"name": "BusHud", "layer": "UI", "rect": {},
            "components": [{"type": "Canvas", "sortingOrder": 11},
                           {"type": "CanvasScaler", "uiScaleMode": 1, "referenceResolution": [1280, 720],
                            "matchWidthOrHeight": 0.5}],
            "children": [counter, door_sign("FrontDoor", "OpenBusDoor", -93, "FRONT DOOR SHUT"),
                         door_sign("BackDoor", "OpenBackDoor", -131, "BACK DOOR SHUT")]}


def write(path, data, note):
    career.write(os.path.join(RES, path), data, HEADER + "// " + note + "\n")


def main():
    materials = dict(SKIN, **CLOTH)
    materials["Shade"] = "#00000055"
    for name, colour in materials.items():
        shader = "Transparent" if name == "Shade" else "Standard"
        career.write(os.path.join(RES, "Persons", "Materials", name + ".mat.json"),
                     {"shader": shader, "properties": {"_Color": colour}}, header="")
    career.write(os.path.join(career.LEVEL_DIR, "Materials", "ShelterGlass.mat.json"),
                 {"shader": "Transparent", "properties": {"_Color": "#9FD3F080"}}, header="")
    career.write(os.path.join(career.LEVEL_DIR, "Materials", "StopSign.mat.json"),
                 {"shader": "Unlit", "properties": {"_Color": "#1E88E5"}}, header="")
    for name, look in STUDENTS.items():
        write("Persons/%s.prefab.json" % name, figure(name, look, False), "A student waiting for the bus.")
    for name, look in TEACHERS.items():
        write("Persons/%s.prefab.json" % name, figure(name, look, True), "A teacher who boards first.")
    write("peopleTemplateLoader.prefab.json", {
        "name": "peopleTemplateLoader",
        "components": [{"type": "PeopleTemplateLoader",
                        "dancePeopleTemplateList_Student": [{"asset": "Persons/" + n} for n in STUDENTS],
                        "dancePeopleTemplateList_Teacher": [{"asset": "Persons/" + n} for n in TEACHERS]}]},
          "The passenger pool of the boarding stops.")
    for kind in ("BusBoard", "BusAlight"):
        write("Level/Nodes/%s.prefab.json" % kind, stop_node(kind),
              "A %s stop: the bay, shelter, sign post and spots on the kerb to its right." %
              ("boarding" if kind == "BusBoard" else "alighting"))
    write("Level/Parts/BusHud.prefab.json", bus_hud(), "The bus levels' passenger counter and door signs.")
    print("wrote %d passengers, the pool, the two stop steps and the bus display" % (len(STUDENTS) + len(TEACHERS)))


if __name__ == "__main__":
    main()
