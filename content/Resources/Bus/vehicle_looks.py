"""How each road vehicle looks: its kind's body built from the engine's built-in meshes (cab with
windscreen and side windows, a cargo or passenger body with windows and doors, bumpers, lamps), its
wheels (tyre, rim, hub cap) and its factory colour. Shared by the level vehicles
(Bus/make_vehicle_models.py), the garage's show models (ShowBus/make_show_models.py) and the
garage icons (Icon/make_garage_icons.py), so the three always agree.

Coordinates are those of a vehicle root: x right, y up, z forward; the ground is at GROUND_Y below
the root (the wheel colliders hang from it).
"""

GROUND_Y = -0.5
MAT = "Bus/Materials/"

# The career's eight trucks: body style and factory colour (the colour of their first paint).
CAREER_TRUCKS = {
    "Truck1": ("box", "#D0392B"),
    "Truck2": ("flatbed", "#2F6FD0"),
    "Truck3": ("tanker", "#2E9E4F"),
    "Truck4": ("tipper", "#F2B705"),
    "Truck5": ("box", "#7B3FB5"),
    "Truck6": ("tanker", "#E66A1F"),
    "Truck7": ("flatbed", "#17A2B8"),
    "Truck8": ("tipper", "#3A3F46"),
}
# Factory colours of the other kinds' vehicles, by number.
KIND_COLOURS = {
    "SmallCar": ["#2F6FD0", "#D0392B", "#F2B705", "#2E9E4F", "#ECEFF1", "#7B3FB5"],
    "Forklift": ["#F2B705", "#E66A1F", "#2F6FD0", "#2E9E4F", "#D0392B", "#8A8F99"],
    # The crane trucks leave the factory in the orange of their icons.
    "ConstructionCrane": ["#F28C28"],
}
# The base prefabs of the test drive and the other modes: their style and colour.
BASE_VEHICLES = {
    "Truck": ("box", "#D0392B"),
    "Bus": ("bus", "#F2B705"),
    "PartyBus": ("partybus", "#7B3FB5"),
    "SmallCar": ("smallcar", "#2F6FD0"),
}


# Engine torque (N m at the crank) by style, for the masses of the prefabs (truck 6 t, bus 9 t,
# party bus 8.5 t, small car 1.5 t): a loaded truck or a bus needs about 9 to 11 s to 50 km/h, the
# small car under 5.
ENGINE_TORQUE = {"box": 420.0, "flatbed": 420.0, "tanker": 420.0, "tipper": 420.0,
                 "bus": 640.0, "partybus": 600.0, "smallcar": 190.0}


def factory_colour(key):
    """The factory colour of a vehicle key ("Truck3", "SmallCar2"), or None for kinds painted white."""
    if key in CAREER_TRUCKS:
        return CAREER_TRUCKS[key][1]
    for kind, colours in KIND_COLOURS.items():
        if key.startswith(kind) and key[len(kind):].isdigit():
            number = int(key[len(kind):])
            return colours[(number - 1) % len(colours)]
    return None


def part(name, mesh, material, position, scale, rotation=None):
    transform = {"position": [round(float(v), 3) for v in position],
                 "scale": [round(float(v), 3) for v in scale]}
    if rotation:
        transform["rotation"] = [round(float(v), 3) for v in rotation]
    return {"name": name, "transform": transform,
            "components": [{"type": "MeshFilter", "builtin": mesh},
                           {"type": "MeshRenderer", "materials": [{"asset": material}]}]}


def mirrored(name, mesh, material, x, y, z, scale, rotation=None):
    return [part(name + "L", mesh, material, (-x, y, z), scale, rotation),
            part(name + "R", mesh, material, (x, y, z), scale, rotation)]


# ---------------------------------------------------------------------------------------------
# Truck: a cab at the front (z 1.1 .. 3.5) and a body on the chassis behind it (z -3.5 .. 0.95).


def truck_cab(body):
    p = [part("Cab", "Cube", body, (0, 1.5, 2.3), (2.4, 2.4, 2.4)),
         part("CabRoof", "Cube", MAT + "Grey", (0, 2.74, 2.3), (2.3, 0.08, 2.2)),
         part("Windscreen", "Cube", MAT + "Glass", (0, 1.98, 3.51), (2.04, 0.96, 0.02)),
         part("Grille", "Cube", MAT + "Grey", (0, 0.95, 3.51), (1.5, 0.55, 0.02)),
         part("Bumper", "Cube", MAT + "Chrome", (0, 0.45, 3.55), (2.5, 0.3, 0.2))]
    p += mirrored("SideWindow", "Cube", MAT + "Glass", 1.205, 1.98, 2.7, (0.02, 0.8, 1.2))
    p += mirrored("DoorLine", "Cube", MAT + "Grey", 1.21, 1.25, 1.95, (0.02, 1.7, 0.04))
    p += mirrored("DoorHandle", "Cube", MAT + "Chrome", 1.215, 1.5, 2.1, (0.02, 0.06, 0.25))
    p += mirrored("Mirror", "Cube", MAT + "Grey", 1.32, 1.95, 3.3, (0.06, 0.35, 0.2))
    p += mirrored("HeadLamp", "Cube", MAT + "LampWhite", 0.9, 0.85, 3.53, (0.4, 0.22, 0.04))
    p += mirrored("MarkerLamp", "Cube", MAT + "LampAmber", 0.8, 2.8, 3.35, (0.18, 0.08, 0.1))
    p += [part("Chassis", "Cube", MAT + "Grey", (0, 0.55, -1.2), (1.44, 0.3, 4.6)),
          part("RearBumper", "Cube", MAT + "Grey", (0, 0.45, -3.55), (2.4, 0.2, 0.15))]
    p += mirrored("TailLamp", "Cube", MAT + "LampRed", 1.0, 1.05, -3.53, (0.3, 0.18, 0.04))
    p += mirrored("Mudguard", "Cube", MAT + "Grey", 1.1, 0.75, -2.0, (0.45, 0.06, 1.2))
    return p


def truck_body(style, body):
    z, length = -1.275, 4.45
    if style == "box":
        p = [part("CargoBox", "Cube", MAT + "Cargo", (0, 1.9, z), (2.4, 2.4, length))]
        p += mirrored("CargoStripe", "Cube", body, 1.205, 1.35, z, (0.02, 0.35, length - 0.2))
        p += mirrored("RearDoor", "Cube", MAT + "Grey", 0.6, 1.9, -3.505, (1.15, 2.3, 0.02))
        p += [part("DoorBar", "Cube", MAT + "Chrome", (0, 1.9, -3.52), (0.06, 2.2, 0.03))]
        return p
    if style == "flatbed":
        p = [part("Deck", "Cube", MAT + "Wood", (0, 0.85, z), (2.4, 0.2, length)),
             part("Headboard", "Cube", body, (0, 1.6, 0.95), (2.4, 1.5, 0.1)),
             part("CrateFront", "Cube", MAT + "Wood", (0, 1.5, -0.4), (1.7, 1.1, 1.4)),
             part("CrateBack", "Cube", MAT + "Wood", (0, 1.4, -2.4), (1.7, 0.9, 1.6)),
             part("Strap", "Cube", MAT + "LampAmber", (0, 2.06, -0.4), (1.75, 0.04, 0.12))]
        p += mirrored("Rail", "Cube", body, 1.15, 1.1, z, (0.1, 0.3, length))
        return p
    if style == "tanker":
        p = [part("Tank", "Cylinder", MAT + "Chrome", (0, 1.85, z), (2.2, length / 2, 2.2), (90, 0, 0)),
             part("TankBand", "Cylinder", body, (0, 1.85, z), (2.24, 0.18, 2.24), (90, 0, 0)),
             part("Walkway", "Cube", MAT + "Grey", (0, 2.98, z), (0.6, 0.06, length - 0.4)),
             part("Hatch", "Cylinder", MAT + "Grey", (0, 3.0, z + 0.8), (0.5, 0.06, 0.5)),
             part("Saddle", "Cube", MAT + "Grey", (0, 0.85, z), (1.6, 0.3, length - 0.6))]
        return p
    # tipper
    p = [part("Bin", "Cube", body, (0, 1.55, z - 0.1), (2.4, 1.3, length - 0.2)),
         part("BinRim", "Cube", MAT + "Grey", (0, 2.24, z - 0.1), (2.44, 0.1, length - 0.1)),
         part("BinLoad", "Cube", MAT + "Gravel", (0, 2.1, z - 0.1), (2.2, 0.1, length - 0.4)),
         part("Tailgate", "Cube", MAT + "Grey", (0, 1.55, -3.46), (2.3, 1.2, 0.08)),
         part("Ram", "Cylinder", MAT + "Chrome", (0, 1.0, 0.85), (0.2, 0.4, 0.2))]
    return p


# ---------------------------------------------------------------------------------------------
# Buses and the small car: one long passenger body each.


def passenger_windows(x, y, z0, z1, count, height, gap=0.25):
    pane = (z1 - z0 - gap * (count - 1)) / count
    p = []
    for i in range(count):
        z = z0 + pane / 2 + i * (pane + gap)
        p += mirrored("Window%d" % i, "Cube", MAT + "Glass", x, y, z, (0.02, height, pane))
    return p


def bus_body(body, length, party):
    half = length / 2
    trim = MAT + ("LampAmber" if party else "Cargo")
    p = [part("Body", "Cube", body, (0, 1.7, 0), (2.5, 2.8, length)),
         part("Roof", "Cube", MAT + ("Grey" if party else "Cargo"), (0, 3.14, 0), (2.3, 0.1, length - 0.6)),
         part("Windscreen", "Cube", MAT + "Glass", (0, 2.12, half + 0.01), (2.25, 1.4, 0.02)),
         part("RearWindow", "Cube", MAT + "Glass", (0, 2.4, -half - 0.01), (2.0, 0.8, 0.02)),
         part("Sign", "Cube", MAT + "LampAmber", (0, 2.98, half + 0.02), (1.6, 0.25, 0.02)),
         part("Bumper", "Cube", MAT + "Chrome", (0, 0.45, half), (2.5, 0.25, 0.2)),
         part("RearBumper", "Cube", MAT + "Grey", (0, 0.45, -half), (2.5, 0.25, 0.2)),
         part("FrontDoor", "Cube", MAT + "Glass", (1.265, 1.55, half - 1.1), (0.02, 2.1, 1.0)),
         part("MiddleDoor", "Cube", MAT + "Glass", (1.265, 1.55, -0.4), (0.02, 2.1, 1.0)),
         part("FrontDoorFrame", "Cube", MAT + "Grey", (1.27, 1.55, half - 1.1), (0.02, 2.2, 0.06)),
         part("MiddleDoorFrame", "Cube", MAT + "Grey", (1.27, 1.55, -0.4), (0.02, 2.2, 0.06))]
    if not party:
        # The doors slide back along the side while passengers use them: the bus stops hide their
        # "OpenBusDoor" (boarding, front door) and "OpenBackDoor" (alighting, middle door) elements
        # while people walk and show them again when the stop is done.
        for door, tween in ((p[7], "OpenBusDoor"), (p[8], "OpenBackDoor")):
            shut = door["transform"]["position"]
            door["components"].append({"type": "UITween", "tweenName": tween, "tweenType": 0, "isTransfromPosition": True,
                                       "showTime": 0.6, "hideTime": 0.6, "showStartPosition": shut,
                                       "showTargetPosition": shut,
                                       "hidePosition": [round(shut[0] + 0.05, 3), shut[1], round(shut[2] - 1.05, 3)],
                                       "ignoreTimeScale": True})
    p += passenger_windows(1.26, 2.3, -half + 0.4, half - 1.8, 5 if length > 9.5 else 4, 0.95)
    p += mirrored("Stripe", "Cube", trim, 1.262, 1.2, 0, (0.02, 0.22 if party else 0.16, length - 0.3))
    p += mirrored("HeadLamp", "Cube", MAT + "LampWhite", 0.95, 0.75, half + 0.02, (0.4, 0.22, 0.04))
    p += mirrored("TailLamp", "Cube", MAT + "LampRed", 1.0, 0.95, -half - 0.02, (0.3, 0.3, 0.04))
    p += mirrored("Mirror", "Cube", MAT + "Grey", 1.36, 2.2, half - 0.3, (0.06, 0.4, 0.2))
    if party:
        # The party bus: an open roof deck with a rail, coloured lamps along it and a loudspeaker.
        p += mirrored("DeckRail", "Cube", MAT + "Chrome", 1.15, 3.6, -0.6, (0.06, 0.06, length - 2.4))
        for i, z in enumerate([-half + 1.2 + k * 1.3 for k in range(int((length - 2.4) / 1.3))]):
            colour = ["LampRed", "LampAmber", "Blue", "Green"][i % 4]
            p += mirrored("PartyLamp%d" % i, "Sphere", MAT + colour, 1.15, 3.35, z, (0.22, 0.22, 0.22))
            p += mirrored("RailPost%d" % i, "Cube", MAT + "Chrome", 1.15, 3.4, z + 0.6, (0.05, 0.45, 0.05))
        p += [part("Speaker", "Cube", MAT + "Grey", (0, 3.45, half - 1.6), (1.0, 0.5, 0.6)),
              part("SpeakerCone", "Cylinder", MAT + "Chrome", (0, 3.45, half - 1.29), (0.4, 0.02, 0.4), (90, 0, 0))]
    return p


def small_car_body(body):
    p = [part("Body", "Cube", body, (0, 0.72, 0), (1.8, 0.65, 4.2)),
         part("Cabin", "Cube", body, (0, 1.3, -0.25), (1.62, 0.55, 2.1)),
         part("Windscreen", "Cube", MAT + "Glass", (0, 1.3, 0.82), (1.52, 0.5, 0.02), (-25, 0, 0)),
         part("RearWindow", "Cube", MAT + "Glass", (0, 1.3, -1.31), (1.45, 0.45, 0.02), (25, 0, 0)),
         part("Bumper", "Cube", MAT + "Chrome", (0, 0.45, 2.1), (1.8, 0.2, 0.15)),
         part("RearBumper", "Cube", MAT + "Chrome", (0, 0.45, -2.1), (1.8, 0.2, 0.15)),
         part("Grille", "Cube", MAT + "Grey", (0, 0.7, 2.11), (0.9, 0.25, 0.02))]
    p += mirrored("FrontWindow", "Cube", MAT + "Glass", 0.815, 1.32, 0.2, (0.02, 0.4, 0.85))
    p += mirrored("BackWindow", "Cube", MAT + "Glass", 0.815, 1.32, -0.75, (0.02, 0.4, 0.8))
    p += mirrored("DoorLine", "Cube", MAT + "Grey", 0.905, 0.85, -0.25, (0.02, 0.6, 0.03))
    p += mirrored("HeadLamp", "Cube", MAT + "LampWhite", 0.65, 0.85, 2.11, (0.35, 0.15, 0.04))
    p += mirrored("TailLamp", "Cube", MAT + "LampRed", 0.7, 0.85, -2.11, (0.3, 0.15, 0.04))
    p += mirrored("Mirror", "Cube", MAT + "Grey", 0.98, 1.12, 0.65, (0.14, 0.1, 0.16))
    return p


def body_parts(style, body):
    """The visible body of a style, in root coordinates, its paint in `body`."""
    if style in ("box", "flatbed", "tanker", "tipper"):
        return truck_cab(body) + truck_body(style, body)
    if style == "bus":
        return bus_body(body, 10.0, False)
    if style == "partybus":
        return bus_body(body, 9.0, True)
    return small_car_body(body)


def cargo_collider(style):
    """Centre and size of the solid body behind a truck's cab (None for the other styles)."""
    return {"box": ((0, 1.9, -1.275), (2.4, 2.4, 4.45)), "flatbed": ((0, 1.2, -1.275), (2.4, 1.0, 4.45)),
            "tanker": ((0, 1.85, -1.3), (2.2, 2.2, 4.4)), "tipper": ((0, 1.55, -1.375), (2.4, 1.3, 4.25))}.get(style)


def skirt_collider(style):
    """Centre and size of a solid along the whole footprint just above the ground, so low props (a
    cone is 0.8 high) meet the vehicle rather than passing under the cab's and body's colliders."""
    if style in ("box", "flatbed", "tanker", "tipper"):
        return (0, 0.15, 0), (2.4, 0.7, 7.1)
    return None


def wheel_dress(side, radius, width, wheel):
    """The parts of one wheel around its axle (x): tyre, textured rim and hub cap on the outer face."""
    out = -1 if side == "L" else 1
    face = width / 2
    return [part("Tyre", "Cylinder", MAT + "Tyre", (0, 0, 0), (radius * 2, width / 2, radius * 2), (0, 0, 90)),
            part("Rim", "Cylinder", wheel, (out * (face + 0.005), 0, 0), (radius * 1.4, 0.01, radius * 1.4), (0, 0, 90)),
            part("HubCap", "Cylinder", MAT + "Chrome", (out * (face + 0.015), 0, 0), (radius * 0.45, 0.01, radius * 0.45),
                 (0, 0, 90))]
