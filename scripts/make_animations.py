#!/usr/bin/env python3
"""Writes the keyframed clips and controllers of the figures and parts under content/Resources/Animations/.

    python3 scripts/make_animations.py

A clip key is [time, x, y, z]: a local position or scale, or Euler degrees for a rotation. The figures'
parts are named as in Persons/ and the vehicles' "Driver": Torso, Head, ArmL, ArmR, LegL, LegR
(arms and legs pivot at the shoulder and the hip).
"""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "Resources", "Animations")
HEADER = "// Written by scripts/make_animations.py; edit and run the script.\n"


def curve(path, prop, keys):
    return {"path": path, "property": prop, "keys": [list(k) for k in keys]}


def swing(path, axis, amplitude, length, phase=0.0, offset=0.0):
    """A back-and-forth swing about one axis: offset ± amplitude, starting at `phase` of the cycle."""
    sign = -1 if phase else 1
    def at(a):
        v = [0.0, 0.0, 0.0]
        v[axis] = round(offset + a, 3)
        return v
    return curve(path, "rotation", [(0, *at(sign * amplitude)), (length / 2, *at(-sign * amplitude)),
                                    (length, *at(sign * amplitude))])


def hold(path, prop, value):
    return curve(path, prop, [(0, *value)])


def write(name, data):
    path = os.path.join(ROOT, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as out:
        out.write(HEADER)
        # One curve or state a line keeps the files short and easy to read.
        out.write("{\n")
        items = list(data.items())
        for i, (key, value) in enumerate(items):
            end = "," if i + 1 < len(items) else ""
            if isinstance(value, list):
                out.write('  "%s": [\n' % key)
                for j, entry in enumerate(value):
                    out.write("    " + json.dumps(entry) + ("," if j + 1 < len(value) else "") + "\n")
                out.write("  ]" + end + "\n")
            else:
                out.write('  "%s": %s%s\n' % (key, json.dumps(value), end))
        out.write("}\n")


def person_clips():
    # The torso's rest height is 1.1 (Persons/ figures); the walk bobs it a little.
    write("Person/IdleStand.anim.json", {"length": 2.4, "loop": True, "curves": [
        swing("Torso", 0, 1.5, 2.4), swing("Head", 1, 6, 2.4),
        swing("ArmL", 2, 3, 2.4, offset=4), swing("ArmR", 2, 3, 2.4, phase=0.5, offset=-4),
        hold("LegL", "rotation", (0, 0, 0)), hold("LegR", "rotation", (0, 0, 0))]})
    write("Person/IdleWalk.anim.json", {"length": 0.9, "loop": True, "curves": [
        swing("LegL", 0, 28, 0.9), swing("LegR", 0, 28, 0.9, phase=0.5),
        swing("ArmL", 0, 22, 0.9, phase=0.5), swing("ArmR", 0, 22, 0.9),
        curve("Torso", "position", [(0, 0, 1.1, 0), (0.225, 0, 1.14, 0), (0.45, 0, 1.1, 0),
                                    (0.675, 0, 1.14, 0), (0.9, 0, 1.1, 0)]),
        hold("Head", "rotation", (0, 0, 0))]})
    write("Person/UphillWalk.anim.json", {"length": 0.8, "loop": True, "curves": [
        swing("LegL", 0, 30, 0.8, offset=-15), swing("LegR", 0, 30, 0.8, phase=0.5, offset=-15),
        swing("ArmL", 0, 15, 0.8, phase=0.5), swing("ArmR", 0, 15, 0.8),
        hold("Torso", "rotation", (12, 0, 0)), hold("Head", "rotation", (-8, 0, 0))]})
    write("Person/HandUp.anim.json", {"length": 0.7, "loop": True, "curves": [
        curve("ArmR", "rotation", [(0, 0, 0, -150), (0.35, 0, 0, -175), (0.7, 0, 0, -150)]),
        swing("ArmL", 2, 2, 0.7, offset=4), swing("Head", 2, 5, 0.7),
        hold("LegL", "rotation", (0, 0, 0)), hold("LegR", "rotation", (0, 0, 0))]})
    write("Person/Person.controller.json", {
        "defaultState": "IdleStand",
        "parameters": [],
        "states": [{"name": "IdleStand", "clip": "Animations/Person/IdleStand"},
                   {"name": "IdleWalk", "clip": "Animations/Person/IdleWalk"},
                   {"name": "UphillWalk", "clip": "Animations/Person/UphillWalk"},
                   {"name": "HandUp", "clip": "Animations/Person/HandUp"}],
        # A wave lasts three swings, then the figure stands again.
        "transitions": [{"from": "HandUp", "to": "IdleStand", "duration": 0.3, "exitTime": 3}]})
    # The walking player: its logic fires "Walk" and "Stand".
    write("Person/Walker.controller.json", {
        "defaultState": "Stand",
        "parameters": [{"name": "Walk", "type": "trigger"}, {"name": "Stand", "type": "trigger"}],
        "states": [{"name": "Stand", "clip": "Animations/Person/IdleStand"},
                   {"name": "Walk", "clip": "Animations/Person/IdleWalk"}],
        "transitions": [{"from": "Any", "to": "Walk", "duration": 0.15, "conditions": [["Walk", "if"]]},
                        {"from": "Any", "to": "Stand", "duration": 0.15, "conditions": [["Stand", "if"]]}]})


def stroll_clips():
    """A passer-by pacing the pavement: the stroll moves its child "Walker" 16 m along its own z at
    1.25 m/s, turns about and walks back; the walker's own animator swings its legs
    (Person/Stroller: whatever asks it to stand, it walks on)."""
    way, speed, turn = 16.0, 1.25, 0.8
    leg = way / speed
    t1, t2, t3 = leg, leg + turn, 2 * leg + turn
    length = round(t3 + turn, 3)
    write("Person/StrollLine.anim.json", {"length": length, "loop": True, "curves": [
        curve("Walker", "position", [(0, 0, 0, -way / 2), (round(t1, 3), 0, 0, way / 2), (round(t2, 3), 0, 0, way / 2),
                                     (round(t3, 3), 0, 0, -way / 2), (length, 0, 0, -way / 2)]),
        # Turns in quarter steps, so each key pair turns one way only.
        curve("Walker", "rotation", [(0, 0, 0, 0), (round(t1, 3), 0, 0, 0), (round(t1 + turn / 2, 3), 0, 90, 0),
                                     (round(t2, 3), 0, 180, 0), (round(t3, 3), 0, 180, 0),
                                     (round(t3 + turn / 2, 3), 0, 270, 0), (length, 0, 360, 0)])]})
    write("Person/Stroll.controller.json", {
        "defaultState": "Stroll", "parameters": [],
        "states": [{"name": "Stroll", "clip": "Animations/Person/StrollLine"}], "transitions": []})
    write("Person/Stroller.controller.json", {
        "defaultState": "IdleWalk", "parameters": [],
        "states": [{"name": "IdleWalk", "clip": "Animations/Person/IdleWalk"},
                   {"name": "IdleStand", "clip": "Animations/Person/IdleStand"}],
        "transitions": [{"from": "IdleStand", "to": "IdleWalk", "duration": 0.2, "exitTime": 0}]})


def driver_clips():
    # The vehicles' "Driver": a Torso and a Head at their rest places; leaning into the turn.
    write("Driver/IdleDrive.anim.json", {"length": 3, "loop": True, "curves": [
        swing("Torso", 2, 1.5, 3), swing("Head", 1, 8, 3)]})
    for name, side in (("DriveTurnLeft", -1), ("DriveTurnRight", 1)):
        write("Driver/%s.anim.json" % name, {"length": 1, "loop": True, "curves": [
            curve("Torso", "rotation", [(0, 0, 0, -8 * side), (0.5, 0, 0, -10 * side), (1, 0, 0, -8 * side)]),
            hold("Head", "rotation", (0, 25 * side, 0))]})
    write("Driver/Driver.controller.json", {
        "defaultState": "IdleDrive",
        "parameters": [],
        "states": [{"name": "IdleDrive", "clip": "Animations/Driver/IdleDrive"},
                   {"name": "DriveTurnLeft", "clip": "Animations/Driver/DriveTurnLeft"},
                   {"name": "DriveTurnRight", "clip": "Animations/Driver/DriveTurnRight"}],
        "transitions": []})


def plane_clips():
    # The plane's side door slides out and back along the fuselage; the gear folds its struts and wheels.
    closed, opened = (0.72, 1.6, -1.4), (0.86, 1.6, -2.5)
    write("Plane/DoorOpen.anim.json", {"length": 1.2, "loop": False, "curves": [
        curve("", "position", [(0, *closed), (0.3, opened[0], 1.6, -1.4), (1.2, *opened)])]})
    write("Plane/DoorClose.anim.json", {"length": 1.2, "loop": False, "curves": [
        curve("", "position", [(0, *opened), (0.9, opened[0], 1.6, -1.4), (1.2, *closed)])]})
    write("Plane/Door.controller.json", {
        "defaultState": "DoorAnimation_Idle",
        "parameters": [],
        "states": [{"name": "DoorAnimation_Idle"},
                   {"name": "DoorAnimation_Open", "clip": "Animations/Plane/DoorOpen"},
                   {"name": "DoorAnimation_Close", "clip": "Animations/Plane/DoorClose"}],
        "transitions": []})
    parts = ["Gear/NoseStrut", "Gear/MainStrutL", "Gear/MainStrutR"]
    write("Plane/GearUp.anim.json", {"length": 1.5, "loop": False, "curves": [
        curve(p, "scale", [(0, 0.12, 0.9, 0.12), (1.5, 0.12, 0.05, 0.12)]) for p in parts]})
    write("Plane/GearDown.anim.json", {"length": 1.5, "loop": False, "curves": [
        curve(p, "scale", [(0, 0.12, 0.05, 0.12), (1.5, 0.12, 0.9, 0.12)]) for p in parts]})
    write("Plane/Gear.controller.json", {
        "defaultState": "GearDown",
        "parameters": [{"name": "GearState", "type": "int", "default": 1}],
        "states": [{"name": "GearDown"}, {"name": "GearRaising", "clip": "Animations/Plane/GearUp"},
                   {"name": "GearLowering", "clip": "Animations/Plane/GearDown"}],
        "transitions": [{"from": "GearDown", "to": "GearRaising", "duration": 0, "conditions": [["GearState", "less", 0]]},
                        {"from": "GearLowering", "to": "GearRaising", "duration": 0, "conditions": [["GearState", "less", 0]]},
                        {"from": "GearRaising", "to": "GearLowering", "duration": 0, "conditions": [["GearState", "greater", 0]]}]})


if __name__ == "__main__":
    person_clips()
    stroll_clips()
    driver_clips()
    plane_clips()
    print("wrote the clips and controllers under", os.path.normpath(ROOT))
