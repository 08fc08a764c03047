#!/usr/bin/env python3
"""Writes the garage's show models: one prefab per vehicle of the game data
(ShowBus/Truck/<car key>.prefab.json), built from the engine's built-in meshes, and each model's
own body material (ShowBus/Materials/<car key>_Body.mat.json), which the model's PartyBus tints
with the vehicle's paint.

Run from anywhere: python3 content/Resources/ShowBus/make_show_models.py
"""
import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
RESOURCES = os.path.dirname(HERE)
sys.path.insert(0, os.path.join(RESOURCES, "Bus"))
sys.dont_write_bytecode = True

import vehicle_looks as looks  # noqa: E402

BODY = {"Truck": "#D0392B", "SmallCar": "#2F6FD0", "Plane": "#E8ECEF", "Forklift": "#F2B705",
        "ConstructionCrane": "#F28C28"}


def car_keys():
    """The vehicle keys of the game data in file order, each with the key of the model it shows."""
    with open(os.path.join(RESOURCES, "gde_data.json")) as data:
        text = re.sub(r"^\s*//.*$", "", data.read(), flags=re.M)
    items = json.loads(text)
    return [(key, value.get("toshow", key)) for key, value in items.items()
            if isinstance(value, dict) and value.get("_gdeSchema") == "Car"]


def part(name, mesh, material, position, scale, rotation=None):
    transform = {"position": [round(v, 3) for v in position], "scale": [round(v, 3) for v in scale]}
    if rotation:
        transform["rotation"] = rotation
    return {"name": name, "transform": transform,
            "components": [{"type": "MeshFilter", "builtin": mesh},
                           {"type": "MeshRenderer", "materials": [{"asset": material}]}]}


def wheels(zs, x, radius, width=0.32):
    result = []
    for i, z in enumerate(zs):
        for side, sx in (("L", -x), ("R", x)):
            result.append(part("Wheel%d%s" % (i, side), "Cylinder", "Bus/Materials/Tyre", [sx, radius, z],
                               [radius * 2, width / 2, radius * 2], [0, 0, 90]))
            result.append(part("Hub%d%s" % (i, side), "Cylinder", "Bus/Materials/Chrome",
                               [sx * 1.02, radius, z], [radius, width / 2 + 0.01, radius], [0, 0, 90]))
    return result


def road_vehicle_parts(key, body, wheel):
    """The level vehicle's own body and wheels (Bus/vehicle_looks.py), standing on the turntable."""
    if key in looks.CAREER_TRUCKS:
        style, track, axles, radius, width = looks.CAREER_TRUCKS[key][0], 1.1, (2.4, -2.0), 0.5, 0.4
    else:
        style, track, axles, radius, width = "smallcar", 0.8, (1.3, -1.3), 0.36, 0.3
    children = looks.body_parts(style, body)
    for i, z in enumerate(axles):
        for side, x in (("L", -track), ("R", track)):
            children.append({"name": "Wheel%d%s" % (i, side),
                             "transform": {"position": [x, looks.GROUND_Y + radius, z]},
                             "children": looks.wheel_dress(side, radius, width, wheel)})
    return [{"name": "Model", "transform": {"position": [0, -looks.GROUND_Y, 0]}, "children": children}]


def model_parts(kind, number, body):
    grow = 1 + 0.04 * (number - 1)
    if kind == "Truck":
        length = 6.0 * grow
        return [part("Body", "Cube", body, [0, 1.6, -0.8], [2.3, 2.2, length - 1.8]),
                part("Cab", "Cube", body, [0, 1.3, length / 2 - 0.4], [2.3, 1.8, 1.8]),
                part("Windscreen", "Cube", "Bus/Materials/Glass", [0, 1.6, length / 2 + 0.51], [2.0, 0.8, 0.02]),
                part("Chassis", "Cube", "Bus/Materials/Grey", [0, 0.45, 0], [2.1, 0.3, length])] + \
            wheels([length / 2 - 0.6, -length / 2 + 1.6, -length / 2 + 0.5], 1.05, 0.5)
    if kind == "SmallCar":
        length = 4.0 * grow
        return [part("Body", "Cube", body, [0, 0.75, 0], [1.8, 0.7, length]),
                part("Roof", "Cube", body, [0, 1.35, -0.2], [1.6, 0.55, length * 0.5]),
                part("Windows", "Cube", "Bus/Materials/Glass", [0, 1.35, -0.2], [1.62, 0.4, length * 0.46]),
                part("Bumper", "Cube", "Bus/Materials/Chrome", [0, 0.5, length / 2], [1.8, 0.2, 0.12])] + \
            wheels([length / 2 - 0.75, -length / 2 + 0.75], 0.9, 0.38)
    if kind == "Plane":
        length = 7.0 * grow
        return [part("Body", "Cylinder", body, [0, 1.4, 0], [1.2, length / 2, 1.2], [90, 0, 0]),
                part("Nose", "Sphere", body, [0, 1.4, length / 2], [1.2, 1.2, 1.4]),
                part("Wing", "Cube", "Bus/Materials/Grey", [0, 1.2, 0.3], [8.0 * grow, 0.12, 1.4]),
                part("Tail", "Cube", "Bus/Materials/Red", [0, 2.4, -length / 2 + 0.4], [0.12, 1.6, 1.0]),
                part("TailWing", "Cube", "Bus/Materials/Grey", [0, 1.5, -length / 2 + 0.4], [2.8, 0.1, 0.8]),
                part("Cockpit", "Cube", "Bus/Materials/Glass", [0, 1.85, length / 2 - 0.5], [0.8, 0.3, 0.8])] + \
            wheels([length / 2 - 1.0, -0.6], 0.5, 0.25)
    if kind == "Forklift":
        mast = 3.2 * grow
        return [part("Body", "Cube", body, [0, 0.9, -0.3], [1.4, 1.0, 2.2]),
                part("Counterweight", "Cube", "Bus/Materials/Grey", [0, 0.8, -1.5], [1.4, 0.8, 0.4]),
                part("RoofPostL", "Cube", "Bus/Materials/Grey", [-0.6, 1.9, 0.2], [0.08, 1.4, 0.08]),
                part("RoofPostR", "Cube", "Bus/Materials/Grey", [0.6, 1.9, 0.2], [0.08, 1.4, 0.08]),
                part("Roof", "Cube", "Bus/Materials/Grey", [0, 2.6, -0.3], [1.4, 0.08, 1.2]),
                part("Mast", "Cube", "Bus/Materials/Grey", [0, mast / 2, 1.0], [1.2, mast, 0.15]),
                part("ForkL", "Cube", "Bus/Materials/Chrome", [-0.35, 0.2, 1.7], [0.12, 0.08, 1.3]),
                part("ForkR", "Cube", "Bus/Materials/Chrome", [0.35, 0.2, 1.7], [0.12, 0.08, 1.3])] + \
            wheels([0.6, -1.0], 0.72, 0.35)
    length = 6.5 * grow
    return [part("Body", "Cube", body, [0, 1.2, -0.4], [2.3, 1.2, length - 1.6]),
            part("Cab", "Cube", body, [0, 1.4, length / 2 - 0.4], [2.3, 1.6, 1.6]),
            part("Windscreen", "Cube", "Bus/Materials/Glass", [0, 1.7, length / 2 + 0.41], [2.0, 0.7, 0.02]),
            part("Turret", "Cylinder", "Bus/Materials/Grey", [0, 2.0, -1.2], [1.4, 0.2, 1.4]),
            part("Boom", "Cube", "Bus/Materials/Yellow", [0, 3.1, 0.6], [0.5, 0.5, 5.0 * grow], [-25, 0, 0])] + \
        wheels([length / 2 - 0.6, -length / 2 + 1.5, -length / 2 + 0.5], 1.05, 0.5)


def main():
    for key, show in car_keys():
        kind = re.fullmatch(r"([A-Za-z]+)(\d+)", key)
        name, number = kind.group(1), int(kind.group(2))
        material = "ShowBus/Materials/%s_Body" % show
        with open(os.path.join(HERE, "Materials", show + "_Body.mat.json"), "w") as out:
            json.dump({"shader": "Standard", "properties": {"_Color": looks.factory_colour(key) or BODY[name]}},
                      out, indent=2)
            out.write("\n")
        party = {"type": "PartyBus", "CarName": key, "changeCarTexture": True, "body": {"asset": material}}
        if name in ("Truck", "SmallCar"):
            wheel = "ShowBus/Materials/%s_Wheel" % show
            with open(os.path.join(HERE, "Materials", show + "_Wheel.mat.json"), "w") as out:
                json.dump({"shader": "Standard", "properties": {"_Color": "#FFFFFF",
                                                                "_MainTex": {"texture": "CarTex/Wheel1"}}},
                          out, indent=2)
                out.write("\n")
            party["wheel"] = {"asset": wheel}
            children = road_vehicle_parts(key, material, wheel)
        else:
            children = model_parts(name, number, material)
        prefab = {"name": show, "components": [party], "children": children}
        # The older garage reads its own folder; it is opened for the career's trucks (its play
        # leads to the crane pro panel) and for the crane mode's vehicles.
        folders = ["Truck", "ConstructionCrane"] if name in ("ConstructionCrane", "Truck") else ["Truck"]
        for folder in folders:
            os.makedirs(os.path.join(HERE, folder), exist_ok=True)
            with open(os.path.join(HERE, folder, show + ".prefab.json"), "w") as out:
                out.write("// Garage show model of %s, written by ShowBus/make_show_models.py.\n" % key)
                json.dump(prefab, out, indent=1)
                out.write("\n")


if __name__ == "__main__":
    main()
