#!/usr/bin/env python3
"""Dresses the road vehicles from vehicle_looks.py beside this file.

    python3 content/Resources/Bus/make_vehicle_models.py

- Bus/Truck/{Truck,Bus,PartyBus,SmallCar}.prefab.json: their "Visual" parts and wheel meshes are
  rewritten (the driving components, lamps, colliders and cameras of these hand-kept prefabs stay).
- Bus/Truck/Truck1..8.prefab.json: the career trucks, each the truck prefab with its own body style,
  its own body and wheel materials and a collider for its cargo body.
- Bus/Materials/<key>_Body and <key>_Wheel: a vehicle's paint and rim, which its PartyBus sets from
  the vehicle's record (paint colour, rim texture CarTex/<wheel resource>).
- Bus/Materials/Cargo, Wood, Gravel; CarTex/Wheel1..5.png, the rim textures of the five wheel items.
"""
import copy
import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
RESOURCES = os.path.dirname(HERE)
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(RESOURCES, "Icon"))
sys.path.insert(0, os.path.join(RESOURCES, "ShowBus"))
sys.dont_write_bytecode = True

import vehicle_looks as looks  # noqa: E402
from make_garage_icons import draw_wheel  # noqa: E402

PREFABS = os.path.join(HERE, "Truck")
MATERIALS = os.path.join(HERE, "Materials")
HEADER = "// Written by Bus/make_vehicle_models.py (the look in Bus/vehicle_looks.py); edit and run the script.\n"


def read(path):
    with open(path) as f:
        text = f.read()
    comments = [line for line in text.splitlines() if line.startswith("//")]
    return json.loads(re.sub(r"^\s*//.*$", "", text, flags=re.M)), comments


def write(path, data, comments):
    with open(path, "w") as out:
        for line in comments:
            if "make_vehicle_models" not in line:
                out.write(line + "\n")
        out.write(HEADER)
        json.dump(data, out, indent=1)
        out.write("\n")


def material(name, properties):
    with open(os.path.join(MATERIALS, name + ".mat.json"), "w") as out:
        json.dump({"shader": "Standard", "properties": properties}, out, indent=2)
        out.write("\n")


def component(obj, kind):
    return next((c for c in obj.get("components", []) if c.get("type") == kind), None)


def point(name, position):
    return {"name": name, "id": name[0].lower() + name[1:], "transform": {"position": list(position)}}


def bus_paths(prefab):
    """The passengers' paths on the park marker (BusRoadInfo): boarding from the kerb on the right to
    the cab's right door and into it; alighting from the door out to the kerb. Points are in the
    marker's space (the marker rides 1.5 to 1.7 above the ground)."""
    cube = next(c for c in prefab["children"] if c.get("name") == "ParkCube")
    height = -cube["transform"]["position"][1]
    door = 1.8 if height > -1.6 else 4.2  # the bus's door is near its front end
    cube["children"] = [
        point("BoardKerb", (3.4, height, door)), point("BoardDoor", (1.6, height, door)),
        point("BoardInside", (0.5, height + 0.8, door)),
        point("AlightDoor", (1.4, height, door)), point("AlightKerb", (3.4, height, door - 0.6))]
    cube["components"] = [c for c in cube.get("components", []) if c.get("type") != "BusRoadInfo"]
    cube["components"].append({"type": "BusRoadInfo",
                               "list": [{"ref": "boardKerb"}, {"ref": "boardDoor"}, {"ref": "boardInside"}],
                               "getOffPointList": [{"ref": "alightDoor"}, {"ref": "alightKerb"}]})


def dress(prefab, key, style, colour, painted):
    """Rewrites the prefab's body and wheels for `style`, with `key`'s own materials."""
    body, wheel = looks.MAT + key + "_Body", looks.MAT + key + "_Wheel"
    material(key + "_Body", {"_Color": colour})
    material(key + "_Wheel", {"_Color": "#FFFFFF", "_MainTex": {"texture": "CarTex/Wheel1"}})
    children = prefab["children"]
    visual = next(c for c in children if c.get("name") == "Visual")
    kept = [c for c in visual.get("children", []) if "id" in c]  # the driver figure
    visual["children"] = looks.body_parts(style, body) + kept
    radius = {}
    for c in children:
        collider = component(c, "WheelCollider")
        if collider:
            radius[c["id"]] = collider.get("radius", 0.5)
    for c in children:
        follow = component(c, "WheelFollow")
        if not follow:
            continue
        tyre = next((t for t in c.get("children", []) if t.get("name") == "Tyre"), None)
        width = tyre["transform"]["scale"][1] * 2 if tyre else 0.4
        side = "L" if c["name"].endswith("L") else "R"
        c["children"] = looks.wheel_dress(side, radius.get(follow["wheel"]["ref"], 0.5), width, wheel)
    children[:] = [c for c in children if c.get("name") not in ("CargoCollider", "SkirtCollider")]
    for name, solid in (("CargoCollider", looks.cargo_collider(style)), ("SkirtCollider", looks.skirt_collider(style))):
        if solid:
            children.append({"name": name, "tag": "Player", "layer": "Vehicle",
                             "components": [{"type": "BoxCollider", "center": list(solid[0]),
                                             "size": list(solid[1])}]})
    component(prefab, "CarPhysicsController")["engineTorque"] = looks.ENGINE_TORQUE[style]
    bus_paths(prefab)
    party = component(prefab, "PartyBus")
    party.update({"body": {"asset": body}, "wheel": {"asset": wheel}, "changeCarTexture": painted})
    return prefab


def main():
    for name in ["Cargo", "Wood", "Gravel"]:
        material(name, {"_Color": {"Cargo": "#E4E7EA", "Wood": "#A9773F", "Gravel": "#7D746A"}[name]})
    os.makedirs(os.path.join(RESOURCES, "CarTex"), exist_ok=True)
    for number in range(1, 6):
        draw_wheel(number).save(os.path.join(RESOURCES, "CarTex", "Wheel%d.png" % number))

    bases = {}
    for name, (style, colour) in looks.BASE_VEHICLES.items():
        path = os.path.join(PREFABS, name + ".prefab.json")
        prefab, comments = read(path)
        # The bus kinds borrow a career record for their speed only; their paint is their own.
        painted = name in ("Truck", "SmallCar")
        write(path, dress(prefab, name, style, colour, painted), comments)
        bases[name] = (prefab, comments)

    truck, _ = bases["Truck"]
    for key, (style, colour) in looks.CAREER_TRUCKS.items():
        prefab = dress(copy.deepcopy(truck), key, style, colour, True)
        prefab["name"] = key
        component(prefab, "PartyBus")["CarName"] = key
        # The point's own field "type" (0: the player's icon) moves its type name to "component".
        point = component(prefab, "MiniMapPoint")
        point.update({"component": "MiniMapPoint", "type": 0, "uiColor": "#FFFFFF", "width": 26, "height": 26})
        write(os.path.join(PREFABS, key + ".prefab.json"), prefab,
              ["// The career truck \"%s\" (the car record's key), loaded by the spawn node: a %s truck." % (key, style)])
    print("dressed %d base vehicles and %d career trucks" % (len(bases), len(looks.CAREER_TRUCKS)))


if __name__ == "__main__":
    main()
