#!/usr/bin/env python3
"""Writes the plane and its parts under content/Resources/Plane/: the plane (`Plane.prefab.json`),
its dashboard, its effects and debris, its materials and the propeller's blur pictures. Run it
again after changing the plane here rather than editing the files."""
import json
import math
import os
import random
import re
import struct
import wave
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "Resources")
PLANE = os.path.join(ROOT, "Plane")


NUMBER_LIST = re.compile(r"\[\s*(-?[0-9][0-9.eE+-]*(?:,\s*-?[0-9][0-9.eE+-]*)*)\s*\]")


def write_json(path, data, comment):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    # A list of numbers (a vector, a colour, a placement) on one line: as readable, and no reader
    # skips a line of blanks before each number.
    text = NUMBER_LIST.sub(lambda m: "[" + ", ".join(n.strip() for n in m.group(1).split(",")) + "]",
                           json.dumps(data, indent=1))
    with open(path, "w") as out:
        out.write("// " + comment + "\n// Written by scripts/make_plane_content.py: edit the script, not this file.\n")
        out.write(text)
        out.write("\n")


def write_png(path, width, height, pixel):
    rows = b""
    for y in range(height):
        rows += b"\x00" + b"".join(bytes(pixel(x, y)) for x in range(width))
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as out:
        out.write(png)


def material(name, colour, shader="Standard", texture=None):
    props = {"_Color": colour}
    if texture:
        props["_MainTex"] = {"texture": texture}
    write_json(os.path.join(PLANE, "Materials", name + ".mat.json"), {"shader": shader, "properties": props},
               "Plane material " + name + ".")
    return {"asset": "Plane/Materials/" + name}


def placement(pos, scale, rot=(0, 0, 0)):
    """A transform entry: a rotation or scale the reader would take anyway (none, one) is left out,
    which a level of many pieces pays for at every load."""
    out = {"position": list(pos)}
    if any(rot):
        out["rotation"] = list(rot)
    if any(s != 1 for s in scale):
        out["scale"] = list(scale)
    return out


def box(name, pos, scale, mat, rot=(0, 0, 0), collider=False, builtin="Cube", extra=None, oid=None, children=None):
    obj = {"name": name, "transform": placement(pos, scale, rot),
           "components": [{"type": "MeshFilter", "builtin": builtin}, {"type": "MeshRenderer", "materials": [mat]}]}
    if collider:
        obj["components"].append({"type": "BoxCollider"})
    if extra:
        obj["components"].extend(extra)
    if oid:
        obj["id"] = oid
    if children:
        obj["children"] = children
    return obj


def blur_pictures():
    # Index 0 is never shown; 1..4 grow from faint blade streaks to a full disc.
    paths = []
    for n in range(5):
        strength = n / 4.0
        def pixel(x, y, strength=strength):
            dx, dy = (x - 31.5) / 32, (y - 31.5) / 32
            r = math.hypot(dx, dy)
            if r > 1 or r < 0.12:
                return (0, 0, 0, 0)
            angle = math.atan2(dy, dx)
            streak = 0.5 + 0.5 * math.cos(2 * angle)
            alpha = (0.25 + 0.55 * strength) * (streak * (1 - strength) + strength) * (1 - r * 0.5)
            return (40, 40, 46, int(255 * min(1.0, alpha)))
        name = "PropBlur%d" % n
        write_png(os.path.join(PLANE, name + ".png"), 64, 64, pixel)
        paths.append({"asset": "Plane/" + name})
    return paths


def effect(name, colour, scale, seconds, grow=1.0):
    """A short-lived glowing ball that grows and is removed again."""
    mat = material("Fx" + name, colour, "Transparent")
    data = {"name": name, "active": True, "transform": {"scale": [scale] * 3},
            "components": [{"type": "MeshFilter", "builtin": "Sphere"}, {"type": "MeshRenderer", "materials": [mat]},
                           {"type": "ParticleSystem", "startLifetime": seconds, "startSize": scale},
                           {"type": "EffectLifetime", "seconds": seconds, "growTo": grow}]}
    write_json(os.path.join(PLANE, "Effects", name + ".prefab.json"), data, "Plane effect " + name + ".")
    return {"asset": "Plane/Effects/" + name}


def dashboard():
    def rect(amin, amax, pos, size):
        return {"anchorMin": amin, "anchorMax": amax, "anchoredPosition": pos, "sizeDelta": size}

    def label(text, size=22):
        return {"name": "Label", "rect": rect([0, 0], [1, 1], [0, 0], [0, 0]),
                "components": [{"type": "Text", "text": text, "fontSize": size, "alignment": 4, "color": "#FFFFFF"}]}

    def hold(name, text, axis, value, corner, pos, size=(110, 110)):
        return {"name": name, "rect": rect(corner, corner, pos, list(size)),
                "components": [{"type": "Image", "color": "#2B2F36CC"},
                               {"type": "AxisButton", "axisName": axis, "axisMultiplier": value}],
                "children": [label(text)]}

    left, right = [0, 0], [1, 0]
    data = {
        "name": "PlaneDashboard", "layer": "UI",
        "components": [{"type": "Canvas", "sortingOrder": 5},
                       {"type": "CanvasScaler", "uiScaleMode": 1, "referenceResolution": [1280, 720]},
                       {"type": "PlaneUI", "UIType": 0, "cameraButton": {"ref": "camera", "component": "Button"}}],
        "children": [
            hold("RollLeft", "<", "Horizontal_Roll", -1, left, [90, 120]),
            hold("RollRight", ">", "Horizontal_Roll", 1, left, [330, 120]),
            hold("PitchUp", "UP", "Vertical_Pitch", -1, left, [210, 210]),
            hold("PitchDown", "DOWN", "Vertical_Pitch", 1, left, [210, 60], (110, 90)),
            hold("ThrottleUp", "+", "Vertical_Speed", 1, right, [-100, 200], (130, 130)),
            hold("ThrottleDown", "-", "Vertical_Speed", -1, right, [-100, 60], (130, 110)),
            {"id": "camera", "name": "Camera", "rect": rect([1, 1], [1, 1], [-60, -40], [90, 60]),
             "components": [{"type": "Image", "color": "#2B2F36DD"}, {"type": "Button"}],
             "children": [label("CAM", 18)]},
        ]}
    write_json(os.path.join(PLANE, "PlaneDashboard.prefab.json"), data,
               "The plane's dashboard: stick buttons for roll and pitch, throttle up and down, camera.")
    return {"asset": "Plane/PlaneDashboard"}


def plane():
    white = material("Body", "#F2F4F7")
    red = material("Stripe", "#D8332B")
    blue = material("Trim", "#2F5FA8")
    glass = material("Glass", "#7FC4EC")
    dark = material("Dark", "#2A2C31")
    tyre = material("Tyre", "#1C1C1E")
    blur = material("PropBlur", "#FFFFFF", "Transparent", "Plane/PropBlur1")
    pictures = blur_pictures()
    hit = effect("HitSpark", "#FFD04AC0", 0.8, 0.4, 1.6)
    fire = effect("Fire", "#FF6A1AB0", 2.0, 3.0, 1.4)
    explo = effect("Explosion", "#FFB13BD0", 4.0, 1.2, 3.0)
    water = effect("Splash", "#CFEAFFB0", 2.0, 0.8, 2.0)

    wheel = lambda name, pos, oid: {
        "name": name, "id": oid, "transform": {"position": list(pos)},
        "components": [{"type": "WheelCollider", "radius": 0.45, "suspensionDistance": 0.25,
                        "suspensionSpring": {"spring": 60000, "damper": 6000, "targetPosition": 0.5}}],
        "children": [box("Tyre", (0, 0, 0), (0.9, 0.14, 0.9), tyre, rot=(0, 0, 90), builtin="Cylinder")]}

    uper = {"name": "Uper", "id": "uper", "children": [
        box("Fuselage", (0, 1.7, 0), (1.4, 1.4, 7.2), white, collider=True, oid="fuselage"),
        box("Stripe", (0, 1.7, 0), (1.42, 0.3, 7.0), red),
        box("Nose", (0, 1.7, 3.7), (1.3, 1.3, 1.6), white, builtin="Sphere"),
        box("Canopy", (0, 2.45, 1.4), (0.95, 0.6, 1.6), glass, oid="canopy"),
        box("Wings", (0, 1.55, 0.6), (12.0, 0.2, 1.9), white, collider=True, oid="wings"),
        box("WingTipL", (-6.1, 1.55, 0.6), (0.35, 0.24, 1.9), red),
        box("WingTipR", (6.1, 1.55, 0.6), (0.35, 0.24, 1.9), red),
        box("AileronL", (-4.3, 1.55, -0.45), (3.0, 0.12, 0.45), blue, oid="aileronL"),
        box("AileronR", (4.3, 1.55, -0.45), (3.0, 0.12, 0.45), blue, oid="aileronR"),
        box("TailBoom", (0, 1.9, -4.2), (0.8, 0.8, 2.4), white, collider=True),
        box("Fin", (0, 2.9, -4.9), (0.16, 1.8, 1.2), red, collider=True),
        box("Rudder", (0, 2.9, -5.6), (0.14, 1.6, 0.45), blue, oid="rudder"),
        box("Stabilizer", (0, 2.0, -4.9), (4.4, 0.14, 1.0), white),
        box("Elevator", (0, 2.0, -5.55), (4.2, 0.12, 0.4), blue, oid="elevator"),
        box("DoorPanel", (0.72, 1.6, -1.4), (0.06, 1.0, 1.2), blue, oid="door",
            extra=[{"type": "Animator", "controller": {"asset": "Animations/Plane/Door"}}, {"type": "PlaneDoorAnim"}]),
    ]}
    propeller = {"name": "Propeller", "id": "prop", "transform": {"position": [0, 1.7, 4.55], "rotation": [90, 0, 0]},
                 "children": [
                     box("Hub", (0, 0, 0), (0.5, 0.35, 0.5), dark, builtin="Sphere"),
                     box("BladeA", (0.7, 0, 0), (1.4, 0.06, 0.22), dark),
                     box("BladeB", (-0.7, 0, 0), (1.4, 0.06, 0.22), dark),
                     box("PropellerBlur", (0, 0.05, 0), (3.0, 3.0, 3.0), blur, rot=(90, 0, 0), builtin="Quad",
                         oid="blur")]}
    gear = {"name": "Gear", "children": [
        box("NoseStrut", (0, 0.9, 2.8), (0.12, 0.9, 0.12), dark),
        box("MainStrutL", (-1.3, 0.95, -0.3), (0.12, 0.9, 0.12), dark),
        box("MainStrutR", (1.3, 0.95, -0.3), (0.12, 0.9, 0.12), dark),
        wheel("NoseWheel", (0, 0.7, 2.8), "wheelN"),
        wheel("WheelL", (-1.3, 0.7, -0.3), "wheelL"),
        wheel("WheelR", (1.3, 0.7, -0.3), "wheelR")]}
    cockpit = {"name": "Cockpit", "id": "cockpit", "active": False, "children": [
        box("Panel", (0, 2.1, 2.3), (1.1, 0.35, 0.1), dark),
        box("Stick", (0, 1.9, 1.9), (0.06, 0.4, 0.06), dark)]}
    data = {
        "name": "Plane", "tag": "Player", "layer": "Vehicle",
        "components": [
            {"type": "Rigidbody", "mass": 1000, "drag": 0.1, "angularDrag": 0.05, "centerOfMass": [0, 1.5, 0.3]},
            {"type": "AirCraftController"},
            {"type": "AirCraftUserControl4Axis", "isModefied": True},
            {"type": "AirCraftState", "uper": {"ref": "uper"}, "center": {"ref": "center"},
             "rigibody": {"ref": "plane", "component": "Rigidbody"},
             "hitEffect": hit, "fireEffct": fire, "expoEffct": explo, "waterEffect": water,
             "breakBodys": [{"ref": "fuselage"}, {"ref": "wings"}, {"ref": "canopy"}]},
            {"type": "Animator", "controller": {"asset": "Animations/Plane/Gear"}},
            {"type": "AirLandingGear"},
            {"type": "AirplaneAudio", "m_EngineSound": {"asset": "Audio/plane_engine"},
             "m_WindSound": {"asset": "Audio/plane_wind"}},
            {"type": "AirplaneControlSurfaceAnimator", "m_ControlSurfaces": [
                {"transform": {"ref": "aileronL"}, "amount": -25, "type": 0},
                {"transform": {"ref": "aileronR"}, "amount": 25, "type": 0},
                {"transform": {"ref": "elevator"}, "amount": 25, "type": 1},
                {"transform": {"ref": "rudder"}, "amount": 25, "type": 2}]},
            {"type": "AirplanePropellerAnimator", "m_PropellorModel": {"ref": "prop"},
             "m_PropellorBlur": {"ref": "blur"}, "m_PropellorBlurTextures": pictures},
            {"type": "PlaneMachineCtrl", "VType": 0, "oldMass": 1000, "contrlUITemplate": dashboard(),
             "cameraList": ["PlaneBack", "FristCamera", "PlaneSide"],
             "cameraTarget_Door": {"ref": "doorTarget"}, "firstViewObj": [{"ref": "cockpit"}],
             "bodyObj": [{"ref": "fuselage"}, {"ref": "canopy"}]},
            # The player's icon: the map follows it and turns with the plane's heading.
            {"component": "MiniMapPoint", "type": 0},
        ],
        "id": "plane",
        "children": [
            uper, propeller, gear, cockpit,
            {"name": "Center", "id": "center", "transform": {"position": [0, 1.7, 0.5]}},
            {"name": "Exhaust", "transform": {"position": [0.75, 1.4, 3.2]},
             "components": [{"type": "ParticleSystem", "startLifetime": 1.2, "startSize": 0.6,
                             "startColor": "#BFBFBFB0"},
                            {"type": "PlaneParticleEffect", "minColour": "#FFFFFF00"}]},
            {"name": "ParkCube", "transform": {"position": [0, 1.0, 0]},
             "components": [{"type": "BoxCollider", "isTrigger": True, "size": [2, 1, 4]}]},
            {"name": "DoorCameraTarget", "id": "doorTarget", "transform": {"position": [4, 2, -1.4]},
             "components": [{"type": "OverrideZekoCamera", "cameraName": "PlaneDoor",
                             "cameraData": {"name": "PlaneDoor", "distance": 9, "positionOffset": [0, 2, 0],
                                            "angleOffset": [12, 0, 0], "fieldOfView": 60}}]},
        ]}
    write_json(os.path.join(PLANE, "Plane.prefab.json"), data,
               "The plane: a white high-wing trainer with red stripes, three-wheel gear and a two-blade propeller.")


def write_wav(name, rate, samples):
    with wave.open(os.path.join(ROOT, "Audio", name + ".wav"), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(rate)
        out.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32000)) for s in samples))


def sounds():
    rate = 22050
    # The engine: whole periods of a 90 Hz buzz with harmonics, so the loop meets itself.
    count = rate // 2
    write_wav("plane_engine", rate, [sum(a * math.sin(2 * math.pi * 90 * h * i / rate)
                                         for h, a in [(1, 0.4), (2, 0.3), (3, 0.2), (4, 0.1)]) for i in range(count)])
    # The wind: smoothed noise, faded at the seam.
    rng = random.Random(7)
    value, wind = 0.0, []
    for i in range(count):
        value = value * 0.97 + rng.uniform(-1, 1) * 0.03
        wind.append(value * 6)
    write_wav("plane_wind", rate, [w * min(1.0, i / 400, (count - 1 - i) / 400) for i, w in enumerate(wind)])
    # The explosion: a noise burst dying away over a low thump.
    count = int(rate * 1.2)
    write_wav("explo", rate, [(rng.uniform(-1, 1) * 0.8 + 0.5 * math.sin(2 * math.pi * 50 * i / rate))
                              * math.exp(-i / (rate * 0.25)) for i in range(count)])
    # The checkpoint: two rising notes.
    count = int(rate * 0.15)
    notes = [660, 990]
    write_wav("checkpoint", rate, [0.5 * math.sin(2 * math.pi * notes[i * 2 // (2 * count)] * i / rate)
                                   * min(1.0, (count * 2 - 1 - i) / 300) for i in range(2 * count)])


if __name__ == "__main__":
    sounds()
    plane()
