#!/usr/bin/env python3
"""Writes the machines' content: the crane truck templates "Bus/ConstructionCrane/ConstructionCrane1"
to "4", the forklift "Bus/Forklift/Forklift1", their dashboards, the container, the forklift box and
the machine test scene "MachineTest" and the developer scene "JointSliderTest".

The crane trucks and the forklift are built from the road truck's chassis (its wheels, lamps and
cab), read from Bus/Truck/Truck.prefab.json, so run this again after the truck changes.
Run from anywhere: python3 scripts/make_machine_models.py
"""
import copy
import json
import os
import re
import sys

sys.dont_write_bytecode = True  # keep the content folder free of caches
sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "content", "Resources", "Splash"))
from make_logos import encode_png  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RES = os.path.join(ROOT, "content", "Resources")
MAT = "Bus/Materials/"


def load(path):
    text = open(path).read()
    text = re.sub(r"^\s*//.*$", "", text, flags=re.M)
    return json.loads(text)


def write(path, data, comment):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as out:
        out.write("// " + comment + "\n")
        out.write("// Written by scripts/make_machine_models.py: edit the script, not this file.\n")
        json.dump(data, out, indent=1)
        out.write("\n")


def ref(local_id, component=None):
    r = {"ref": local_id}
    if component:
        r["component"] = component
    return r


def obj(name, pos=None, rot=None, scale=None, comps=None, children=None, oid=None, active=None, tag=None,
        layer=None):
    o = {"name": name}
    if oid:
        o["id"] = oid
    if tag:
        o["tag"] = tag
    if layer:
        o["layer"] = layer
    if active is not None:
        o["active"] = active
    tr = {}
    if pos is not None:
        tr["position"] = [round(v, 4) for v in pos]
    if rot is not None:
        tr["rotation"] = rot
    if scale is not None:
        tr["scale"] = scale
    if tr:
        o["transform"] = tr
    if comps:
        o["components"] = comps
    if children:
        o["children"] = children
    return o


def mesh(name, pos, scale, material, shape="Cube", rot=None, oid=None, extra=None):
    comps = [{"type": "MeshFilter", "builtin": shape},
             {"type": "MeshRenderer", "materials": [{"asset": MAT + material}]}]
    if extra:
        comps += extra
    return obj(name, pos, rot, scale, comps, oid=oid)


def trigger(name, pos, size, extra=None, oid=None, active=None):
    comps = [{"type": "BoxCollider", "isTrigger": True, "size": size}]
    if extra:
        comps += extra
    return obj(name, pos, comps=comps, oid=oid, active=active)


def limit_box(name, size, prefix, gap=0.1, thickness=0.1, pos=(0, 0, 0)):
    """A limit box of six trigger slabs around a box of `size` (width, height, length)."""
    w, h, l = size
    slabs = [("Forward", (0, 0, l / 2 + gap), (w, h, thickness)),
             ("Backward", (0, 0, -(l / 2 + gap)), (w, h, thickness)),
             ("Left", (-(w / 2 + gap), 0, 0), (thickness, h, l)),
             ("Right", (w / 2 + gap, 0, 0), (thickness, h, l)),
             ("Up", (0, h / 2 + gap, 0), (w, thickness, l)),
             ("Down", (0, -(h / 2 + gap), 0), (w, thickness, l))]
    children = []
    fields = {}
    for slab, p, s in slabs:
        sid = prefix + slab
        children.append(obj(slab, p, scale=list(s), oid=sid,
                            comps=[{"type": "BoxCollider", "isTrigger": True},
                                   {"type": "CraneLimitTrigger"}]))
        fields[slab.lower()] = ref(sid, "CraneLimitTrigger")
    comp = {"type": "CraneLimitTriggerCombos", "limitSize": list(size), "limitInterval": [gap, thickness]}
    comp.update(fields)
    return obj(name, pos, comps=[comp], children=children, oid=prefix + "box")


def step(item, percent, seconds):
    return {"item": ref(item), "targetPercent": percent, "targetTime": seconds}


# ---------------------------------------------------------------------------------------------
# The crane truck.

CRANE_MODELS = {
    # colour of the truck cab and crane, telescope reach (m), counterweight colour
    1: dict(cab="Yellow", crane="Yellow", reach=3.5, stripe="Grey"),
    2: dict(cab="Red", crane="Yellow", reach=3.5, stripe="Grey"),
    3: dict(cab="Blue", crane="Yellow", reach=4.0, stripe="Grey"),
    4: dict(cab="Green", crane="Grey", reach=4.5, stripe="Yellow"),
}

CRANE_ROOT = (0, 0.75, -2.2)  # the turret on the truck's rear deck


def recolour(node, material):
    for c in node.get("components", []):
        if c.get("type") == "MeshRenderer":
            c["materials"] = [{"asset": MAT + material}]


def crane_structure(model):
    crane = model["crane"]
    reach = model["reach"]
    outer = 4.0
    inner = outer - 0.2
    tip = inner + 0.3

    def outrigger(side, sign):
        leg = "c_leg" + side
        beam = "c_out" + side
        lo, hi = (-2.3, -0.9) if sign < 0 else (0.9, 2.3)
        value = -0.9 if sign < 0 else 0.9
        return obj("Outrigger" + side, (value, 0.05, 0.6), oid=beam,
                   comps=[{"type": "MoveLocalItem", "xAxis": True, "actionLimit": [lo, hi],
                           "actionCurrentValue": [value, 0.05, 0.6],
                           "subJointItem": [step(leg, 0, 0.8)]}],
                   children=[mesh("Beam", (-sign * 0.6, 0, 0), [1.4, 0.2, 0.3], crane),
                             obj("Leg" + side, (0, -0.3, 0), oid=leg,
                                 comps=[{"type": "MoveLocalItem", "yAxis": True, "actionLimit": [-1.4, -0.3],
                                         "actionCurrentValue": [0, -0.3, 0]}],
                                 children=[mesh("Post", (0, 0.45, 0), [0.16, 0.9, 0.16], "Grey"),
                                           mesh("Pad", (0, 0, 0), [0.55, 0.06, 0.55], "Concrete")])])

    operator_figure = obj("OperatorFigure", (0.85, 0.95, 0.15), oid="c_figure",
                          comps=[{"type": "FigureIK", "leftHand": ref("c_handL"), "rightHand": ref("c_handR")},
                                 {"type": "AnimatorIKControl", "animator": ref("c_figure", "FigureIK"),
                                  "iKConfigures": [
                                      {"ikActive": True, "targetIk": 2, "targetTransform": ref("c_knobSlew"), "weight": 1},
                                      {"ikActive": True, "targetIk": 3, "targetTransform": ref("c_knobStretch"), "weight": 1}]}],
                          children=[mesh("Head", (0, 0.55, 0), [0.26, 0.26, 0.26], "LampWhite", "Sphere"),
                                    mesh("Torso", (0, 0.2, 0), [0.36, 0.45, 0.26], "Blue"),
                                    mesh("HandL", (-0.2, 0.05, 0.2), [0.09, 0.09, 0.09], "LampWhite", "Sphere", oid="c_handL"),
                                    mesh("HandR", (0.2, 0.05, 0.2), [0.09, 0.09, 0.09], "LampWhite", "Sphere", oid="c_handR")])

    def lever(name, lid, kid, x):
        return obj(name, (x, 0.75, 0.5), oid=lid,
                   children=[mesh("Stick", (0, 0.12, 0), [0.03, 0.12, 0.03], "Chrome", "Cylinder"),
                             mesh("Knob", (0, 0.25, 0), [0.07, 0.07, 0.07], "Red", "Sphere", oid=kid)])

    turntable = obj("Turntable", (0, 0.3, 0), oid="c_turn",
                    comps=[{"type": "RotateLocalItem", "yAxis": True, "actionLimit": [-180, 180], "unlimit": True,
                            "actionCurrentValue": [0, 0, 0]}],
                    children=[
                        mesh("Housing", (0, 0.45, -0.1), [1.8, 0.9, 1.7], crane),
                        mesh("Counterweight", (0, 0.55, -1.15), [1.7, 0.7, 0.5], model["stripe"]),
                        mesh("OperatorCab", (0.85, 1.2, 0.15), [0.75, 0.8, 0.9], "Glass"),
                        mesh("CabRoof", (0.85, 1.62, 0.15), [0.8, 0.05, 0.95], crane),
                        operator_figure,
                        obj("Operator", (0, 0, 0), comps=[{"type": "CraneOperator", "handlerAngle": 25,
                                                           "rotationHandler": ref("c_leverSlew"),
                                                           "stretchHandler": ref("c_leverStretch"),
                                                           "craneOperatorAnimator": ref("c_figure", "AnimatorIKControl")}]),
                        lever("LeverSlew", "c_leverSlew", "c_knobSlew", 0.65),
                        lever("LeverStretch", "c_leverStretch", "c_knobStretch", 1.05),
                        obj("BoomMount", (0, 1.35, 0.4), rot=[0, 180, 0], children=[
                            obj("CylinderRoot", (0, -0.8, -0.7), oid="c_cylRoot",
                                comps=[{"type": "TowardSupportItem", "targetConnect": ref("c_cylTarget"),
                                        "connectedItems": [ref("c_barrel")]}],
                                children=[obj("Barrel", (0, 0, 0), oid="c_barrel",
                                              comps=[{"type": "ScaleLocalItem", "zAxis": True, "actionLimit": [0.1, 6],
                                                      "unitLength": 1, "targetConnect": ref("c_cylTarget"),
                                                      "actionCurrentValue": [1, 1, 1]}],
                                              children=[mesh("Tube", (0, 0, 0.5), [0.22, 0.22, 1], "Chrome")])]),
                            obj("BoomPivot", (0, 0, 0), oid="c_boom",
                                comps=[{"type": "RotateLocalItem", "xAxis": True, "actionLimit": [0, 75],
                                        "actionCurrentValue": [0, 0, 0], "connectedItems": [ref("c_cylRoot")]}],
                                children=[
                                    mesh("OuterBoom", (0, 0, -outer / 2 + 0.1), [0.6, 0.6, outer], crane),
                                    obj("CylinderTarget", (0, -0.32, -2.0), oid="c_cylTarget"),
                                    obj("Telescope", (0, 0, 0), oid="c_tele",
                                        comps=[{"type": "LineItem", "zAxis": True, "initLength": tip,
                                                "actionCurrentValue": [0, 0, tip], "connectedItems": [ref("c_inner")]}]),
                                    obj("InnerMount", (0, 0, -0.2), rot=[0, 180, 0], children=[
                                        obj("InnerBoom", (0, 0, 0), oid="c_inner",
                                            comps=[{"type": "MoveLocalItem", "zAxis": True, "actionLimit": [0, reach],
                                                    "actionCurrentValue": [0, 0, 0]}],
                                            children=[mesh("Section", (0, 0, inner / 2), [0.44, 0.44, inner], "Grey"),
                                                      mesh("TipHead", (0, -0.05, inner + 0.1), [0.5, 0.6, 0.4], crane),
                                                      mesh("Sheave", (0, -0.3, inner + 0.25), [0.35, 0.05, 0.35], "Chrome",
                                                           "Cylinder", rot=[0, 0, 90]),
                                                      obj("ArmTip", (0, -0.35, tip), oid="c_tip")])])])]),
                        obj("CordRoot", (0, 0, 0), oid="c_cordRoot", children=[
                            obj("CordFlip", (0, 0, 0), rot=[180, 0, 0], children=[
                                obj("CordEnd", (0, 0.4, 0), oid="c_cord",
                                    comps=[{"type": "MoveLocalItem", "yAxis": True, "actionLimit": [0.4, 14],
                                            "actionCurrentValue": [0, 0.4, 0], "connectedItems": [ref("c_rope")]}]),
                                obj("RopePivot", (0, 0, 0), scale=[1, 0.4, 1], oid="c_rope",
                                    comps=[{"type": "ScaleLocalItem", "yAxis": True, "actionLimit": [0.05, 20],
                                            "unitLength": 1, "targetConnect": ref("c_cord"),
                                            "actionCurrentValue": [1, 0.4, 1]}],
                                    children=[mesh("RopeL", (-0.12, 0.5, 0), [0.04, 0.5, 0.04], "Tyre", "Cylinder"),
                                              mesh("RopeR", (0.12, 0.5, 0), [0.04, 0.5, 0.04], "Tyre", "Cylinder")])])])])

    spreader_size = [2.3, 0.25, 3.2]
    spreader = obj("Spreader", (0, 1.6, 4.4), oid="c_disc",
                   comps=[{"type": "DiscControl", "crane": ref("c_truck", "CraneControl"),
                           "cargoRotationAdjustRoot": ref("c_adjust"), "cargoConnectRoot": ref("c_connect"),
                           "triggerCombos": [ref("c_sbox", "CraneLimitTriggerCombos")],
                           "parkCenterTrigger": ref("c_track", "ParkAreaCenterTrigger"),
                           "discShadowRoot": ref("c_shadowRoot"),
                           "discShadow": ref("c_shadowDisc", "Projector"),
                           "discShadowCargo": ref("c_shadowCargo", "Projector"),
                           "BoxShadow": ref("c_shadowBox", "Projector"),
                           "parkArea_Load": ref("c_load", "ParkArea"),
                           "parkArea_UnLoad": ref("c_unload", "ParkArea")}],
                   children=[
                       mesh("Hook", (0, 0.3, 0), [0.35, 0.35, 0.35], "Grey"),
                       obj("SpreaderTurn", (0, 0, 0), oid="c_adjust", children=[
                           mesh("Frame", (0, 0, 0), spreader_size, crane),
                           mesh("BeamL", (-1.0, -0.05, 0), [0.2, 0.3, 3.4], "Grey"),
                           mesh("BeamR", (1.0, -0.05, 0), [0.2, 0.3, 3.4], "Grey"),
                           obj("CargoConnect", (0, -0.15, 0), oid="c_connect")]),
                       limit_box("LimitBox", spreader_size, "c_s"),
                       obj("LoadArea", (0, 0, 0), oid="c_load", active=False,
                           comps=[{"type": "ParkArea", "center": ref("c_loadCenter", "ParkTriger"),
                                   "Sides": [ref("c_l" + n, "ParkTriger") for n in ("SideFront", "SideBack", "SideLeft", "SideRight")],
                                   "messageName": "ParkOK_Load", "useMessageUpwards": True, "completeTime": 0.5,
                                   "parkinfo": {"asset": "LoadBar/ParkInfo"},
                                   "haveReset": True, "needSpeedZero": False}],
                           children=[trigger("Center", (0, -0.5, 0), [1.0, 0.8, 1.0], oid="c_loadCenter",
                                             extra=[{"type": "ParkTriger", "ParkObjName": "CargoBoxParCube"}])] + sides("c_l")),
                       obj("UnloadArea", (0, 0, 0), oid="c_unload", active=False,
                           comps=[{"type": "ParkArea", "center": ref("c_unloadCenter", "ParkTriger"),
                                   "Sides": [ref("c_u" + n, "ParkTriger") for n in ("SideFront", "SideBack", "SideLeft", "SideRight")],
                                   "messageName": "ParkOK_UnLoad", "useMessageUpwards": True, "completeTime": 1.2,
                                   "parkinfo": {"asset": "LoadBar/ParkInfo"},
                                   "haveReset": True, "needSpeedZero": False}],
                           children=[trigger("Center", (0, -2.8, 0), [1.0, 0.3, 1.0], oid="c_unloadCenter",
                                             extra=[{"type": "ParkTriger", "ParkObjName": "ContainerArea"}])] + sides("c_u")),
                       trigger("CenterTracker", (0, -1.5, 0), [0.4, 2.0, 0.4], oid="c_track",
                               extra=[{"type": "ParkAreaCenterTrigger", "targetName": "AdjustArea"}]),
                       obj("Shadows", (0, 0, 0), oid="c_shadowRoot", children=[
                           mesh("DiscShadow", (0, -0.2, 0), [2.3, 0.02, 3.2], "Shadow", oid="c_shadowDisc",
                                extra=[{"type": "Projector", "orthographic": True, "orthographicSize": 1.6}]),
                           mesh("CargoShadow", (0, -2.8, 0), [2.6, 0.02, 6.2], "Shadow", oid="c_shadowCargo",
                                extra=[{"type": "Projector", "orthographic": True, "orthographicSize": 3}]),
                           mesh("BoxShadow", (0, -1.3, 0), [1.4, 0.02, 1.4], "Shadow", oid="c_shadowBox",
                                extra=[{"type": "Projector", "orthographic": True, "orthographicSize": 0.7}])])])

    root = obj("Crane", CRANE_ROOT, oid="c_root",
               children=[mesh("Base", (0, 0.15, 0), [1.6, 0.15, 1.6], "Grey", "Cylinder"),
                         outrigger("L", -1), outrigger("R", 1), turntable, spreader])

    unfold = {"type": "JointItemSequenceAction",
              "sequenceAction": [step("c_outL", 0, 0.8), step("c_boom", 55, 1.5), step("c_tele", 40, 1.0),
                                 step("c_cord", 15, 1.0)],
              "sequenceActionSynchronization": [{"parallelAction": [step("c_outR", 100, 0.8), step("c_legR", 0, 0.8)]}]}
    fold = {"type": "JointItemSequenceAction",
            "sequenceAction": [step("c_cord", 0, 1.0), step("c_tele", 0, 1.0), step("c_turn", 50, 4.0),
                               step("c_boom", 0, 1.5), step("c_outL", 100, 0.8)],
            "sequenceActionSynchronization": [{}, {}, {}, {},
                                              {"parallelAction": [step("c_outR", 0, 0.8), step("c_legR", 100, 0.8),
                                                                  step("c_legL", 100, 0.8)]}]}
    return root, unfold, fold


def without_bus_paths(cube):
    """Drops the passengers' paths (BusRoadInfo and its points) from a park marker: a crane truck
    carries no passengers."""
    info = [c for c in cube.get("components", []) if c.get("type") == "BusRoadInfo"]
    points = {r["ref"] for c in info for key in ("list", "getOffPointList") for r in c.get(key, [])}
    cube["components"] = [c for c in cube.get("components", []) if c.get("type") != "BusRoadInfo"]
    children = [c for c in cube.get("children", []) if c.get("id") not in points]
    if children:
        cube["children"] = children
    else:
        cube.pop("children", None)


def crane_truck(number, model, truck):
    t = copy.deepcopy(truck)
    t["name"] = "ConstructionCrane%d" % number
    t["id"] = "c_truck"
    root, unfold, fold = crane_structure(model)
    comps = []
    for c in t["components"]:
        kind = c.get("type")
        if kind == "Rigidbody":
            c["mass"] = 9000
        elif kind == "CarPhysicsController":
            c["maxSpeed"] = 45
            c["engineTorque"] = 1500.0
            comps.append(c)
            continue
        elif kind == "CarMachineCtrl":
            comps.append({
                "type": "CraneTruckMachineCtrl", "VType": 3, "oldMass": 9000,
                "cameraList": ["CarBack", "FristCamera", "Side", "Spreader"],
                "contrlUITemplate": {"asset": "CraneDashboard"},
                "leftBackLight": ref("left"), "rightBackLight": ref("right"), "backRunLight": ref("reverse"),
                "breakLight": ref("brake"), "nearLight": ref("near"), "farLight": ref("far"),
                "swperRight": ref("wipR"), "swperLeft": ref("wipL"),
                "flashSoundClip": {"asset": "Audio/click_01"}, "breakSoundClip": {"asset": "Audio/click_02"}})
            comps.append({
                "type": "CraneControl", "body": ref("c_turn", "RotateLocalItem"), "hander": ref("c_boom", "RotateLocalItem"),
                "stretchHander": ref("c_tele", "LineItem"),
                "openCraneSequenceAction": ref("c_unfold", "JointItemSequenceAction"),
                "closeCraneSequenceAction": ref("c_fold", "JointItemSequenceAction"),
                "disc": ref("c_disc", "DiscControl"), "discArmConnectTarget": ref("c_tip"),
                "discArmConnectRoot": ref("c_cordRoot"), "discCrodItem": ref("c_cord", "MoveLocalItem"),
                "craneRotationItemSpeed": [25, 12], "handerStretchItemSpeed": [1.2, 1.0],
                "discMinGroudOffset": 0.2, "discSmoothDampDuration": 0.2,
                "craneRootItem": ref("c_root"), "moveSound": ref("c_moveSound", "AudioSource")})
            continue
        elif kind == "PartyBus":
            continue
        comps.append(c)
    t["components"] = comps
    # The road truck's box body gives way to the crane's deck.
    box_body = ("CargoBox", "CargoStripeL", "CargoStripeR", "RearDoorL", "RearDoorR", "DoorBar", "CargoCollider")
    kept = []
    for child in t["children"]:
        if child.get("name") in box_body:
            continue
        if child.get("name") == "Visual":
            child["children"] = [part for part in child["children"] if part["name"] not in box_body]
            for part in child["children"]:
                if part["name"] == "Cab":
                    recolour(part, model["cab"])
                if part["name"] == "Chassis":
                    part["transform"]["scale"] = [1.6, 0.3, 5.6]
                    part["transform"]["position"] = [0, 0.55, -0.9]
            child["children"].append(mesh("Deck", (0, 0.74, -1.6), [2.3, 0.12, 3.9], "Grey"))
            child["children"].append(mesh("Stripe", (0, 0.82, -3.5), [2.3, 0.06, 0.1], "LampAmber"))
        if child.get("name") == "Connect":
            continue
        if child.get("name") == "ParkCube":
            without_bus_paths(child)
        kept.append(child)
    t["children"] = kept + [
        root,
        obj("Unfold", oid="c_unfold", comps=[unfold]),
        obj("Fold", oid="c_fold", comps=[fold]),
        obj("CraneMotor", oid="c_moveSound",
            comps=[{"type": "AudioSource", "clip": {"asset": "Audio/engine_loop"}, "loop": True, "volume": 0.5,
                    "pitch": 1.4, "playOnAwake": False}]),
    ]
    return t


# ---------------------------------------------------------------------------------------------
# The forklift.

def forklift(truck):
    wheels = {c["name"]: c for c in truck["children"] if c["name"].startswith("Wheel")}
    lamps = {c["name"]: c for c in truck["children"] if c["name"] in
             ("LeftLight", "RightLight", "BreakLight", "BackLight")}
    children = [
        obj("BodyCollider", (0, 0.75, -0.3), tag="Player", layer="Vehicle",
            comps=[{"type": "BoxCollider", "size": [1.2, 0.9, 2.0]}]),
        obj("ParkCube", (0, 1.1, -0.3), tag="Player", layer="Vehicle",
            comps=[{"type": "BoxCollider", "size": [0.8, 0.3, 1.4]}]),
        obj("Visual", oid="f_visual", children=[
            mesh("Body", (0, 0.75, -0.3), [1.2, 0.9, 2.0], "Yellow"),
            mesh("Counterweight", (0, 0.8, -1.4), [1.24, 0.8, 0.45], "Grey"),
            mesh("Seat", (0, 1.35, -0.6), [0.5, 0.2, 0.5], "Tyre"),
            mesh("SeatBack", (0, 1.6, -0.85), [0.5, 0.5, 0.1], "Tyre"),
            mesh("PostFL", (-0.55, 1.9, 0.45), [0.08, 1.4, 0.08], "Grey"),
            mesh("PostFR", (0.55, 1.9, 0.45), [0.08, 1.4, 0.08], "Grey"),
            mesh("PostBL", (-0.55, 1.9, -1.0), [0.08, 1.4, 0.08], "Grey"),
            mesh("PostBR", (0.55, 1.9, -1.0), [0.08, 1.4, 0.08], "Grey"),
            mesh("Roof", (0, 2.6, -0.28), [1.2, 0.06, 1.6], "Yellow"),
            obj("Driver", (0, 1.6, -0.55), children=[
                mesh("Head", (0, 0.4, 0), [0.26, 0.26, 0.26], "LampWhite", "Sphere"),
                mesh("Torso", (0, 0.05, 0), [0.38, 0.5, 0.26], "Blue")]),
        ]),
        obj("SteeringWheel", (0, 1.55, -0.05), rot=[-50, 0, 0], oid="f_steer",
            children=[mesh("Rim", (0, 0, 0), [0.36, 0.03, 0.36], "Tyre", "Cylinder"),
                      mesh("Spoke", (0, 0, 0), [0.34, 0.05, 0.05], "Chrome")]),
        # The mast stands low enough for the tines at their lowest to slide under a pallet.
        obj("Mast", (0, -0.4, 0.8), oid="f_mast",
            comps=[{"type": "RotateLocalItem", "xAxis": True, "actionLimit": [-6, 6], "actionCurrentValue": [0, 0, 0]}],
            children=[mesh("UprightL", (-0.4, 1.3, 0), [0.1, 2.6, 0.14], "Grey"),
                      mesh("UprightR", (0.4, 1.3, 0), [0.1, 2.6, 0.14], "Grey"),
                      mesh("MastTop", (0, 2.6, 0), [0.9, 0.1, 0.14], "Grey"),
                      mesh("LiftCylinder", (0, 0.9, -0.05), [0.12, 0.9, 0.12], "Chrome", "Cylinder"),
                      obj("Carriage", (0, 0.1, 0.12), oid="f_lift",
                          comps=[{"type": "MoveLocalItem", "yAxis": True, "actionLimit": [0.1, 2.3],
                                  "actionCurrentValue": [0, 0.1, 0.12]}],
                          children=[mesh("Plate", (0, 0.3, 0), [0.9, 0.55, 0.06], "LampAmber"),
                                    # The tines' colliders are named "shovelCollider": drop-off areas
                                    # count them to know when the fork has backed out.
                                    obj("ForkL", (-0.25, 0.02, 0.55),
                                        children=[mesh("Tine", (0, 0, 0), [0.12, 0.05, 1.1], "Chrome"),
                                                  obj("shovelCollider",
                                                      comps=[{"type": "BoxCollider", "size": [0.12, 0.05, 1.1]}])]),
                                    obj("ForkR", (0.25, 0.02, 0.55),
                                        children=[mesh("Tine", (0, 0, 0), [0.12, 0.05, 1.1], "Chrome"),
                                                  obj("shovelCollider",
                                                      comps=[{"type": "BoxCollider", "size": [0.12, 0.05, 1.1]}])]),
                                    # A box the fork touches slides onto it, resting on the tines.
                                    trigger("BoxSnap", (0, 0.5, 0.7), [0.6, 0.8, 0.8],
                                            extra=[{"type": "ForkliftGoodPositionFix",
                                                    "fixPosition": ref("f_fix")}]),
                                    obj("FixPosition", (0, 0.48, 0.75), oid="f_fix")])]),
        obj("Shadow", (0, -0.45, -0.3), scale=[0.14, 1, 0.24],
            comps=[{"type": "MeshFilter", "builtin": "Plane"},
                   {"type": "MeshRenderer", "materials": [{"asset": MAT + "Shadow"}]}, {"type": "ShadowProjector"}]),
    ]
    placements = {"Wheel0L": (-0.55, 0, 0.55), "Wheel0R": (0.55, 0, 0.55),
                  "Wheel1L": (-0.55, 0, -1.1), "Wheel1R": (0.55, 0, -1.1)}
    for name, pos in placements.items():
        wheel = copy.deepcopy(wheels[name])
        wheel["transform"]["position"] = list(pos)
        collider = wheel["components"][0]
        collider["radius"] = 0.35
        collider["mass"] = 20
        collider["suspensionDistance"] = 0.12
        collider["suspensionSpring"] = {"spring": 60000.0, "damper": 8000.0, "targetPosition": 0.5}
        children.append(wheel)
        follow = copy.deepcopy(wheels["WheelMesh" + name[5:]])
        for part in follow["children"]:
            part["transform"]["scale"] = [0.7, 0.15, 0.7] if part["name"] == "Tyre" else [0.36, 0.05, 0.36]
        children.append(follow)
    lamp_pos = {"LeftLight": (-0.5, 0.7, -1.65), "RightLight": (0.5, 0.7, -1.65),
                "BreakLight": (0, 0.95, -1.65), "BackLight": (0, 0.5, -1.65)}
    for name, pos in lamp_pos.items():
        lamp = copy.deepcopy(lamps[name])
        lamp["transform"]["position"] = list(pos)
        lamp["id"] = "f_" + lamp["id"]
        children.append(lamp)
    wheel_refs = [{"wheelCollider": ref(w, "WheelCollider"), "steer": w.startswith("wheel1"),
                   "power": w.startswith("wheel0"), "brake": True, "handbrake": w.startswith("wheel0")}
                  for w in ("wheel0L", "wheel0R", "wheel1L", "wheel1R")]
    return {
        "name": "Forklift1", "tag": "Player", "layer": "Vehicle",
        "components": [
            {"type": "Rigidbody", "mass": 2600, "centerOfMass": [0, 0.35, -0.4]},
            {"type": "CarPhysicsController", "wheels": wheel_refs, "maxSpeed": 22, "engineTorque": 400.0,
             "brakeTorque": 2500.0, "handbrakeTorque": 5000.0, "chassis": ref("f_visual"),
             "engineClip": {"asset": "Audio/engine_loop"}},
            {"type": "ForkliftMachineCtrl", "VType": 2, "oldMass": 2600,
             "cameraList": ["CarBack", "FristCamera", "Side", "Fork"],
             "contrlUITemplate": {"asset": "ForkliftDashboard"}, "steeringWheel": ref("f_steer"),
             "leftBackLight": ref("f_left"), "rightBackLight": ref("f_right"), "backRunLight": ref("f_reverse"),
             "breakLight": ref("f_brake"),
             "flashSoundClip": {"asset": "Audio/click_01"}, "breakSoundClip": {"asset": "Audio/click_02"}},
            {"type": "ForkliftControl", "liftMoveItem": ref("f_lift", "MoveLocalItem"),
             "rootRotationItem": ref("f_mast", "RotateLocalItem"), "liftMoveItemSpeed": [1.1, 0],
             "moveSound": ref("f_moveSound", "AudioSource")},
            {"type": "MiniMapPoint"},
        ],
        "children": children + [obj("LiftMotor", oid="f_moveSound",
                                    comps=[{"type": "AudioSource", "clip": {"asset": "Audio/engine_loop"}, "loop": True,
                                            "volume": 0.4, "pitch": 1.8, "playOnAwake": False}])],
    }


# ---------------------------------------------------------------------------------------------
# Dashboards.

def label(text, size=16):
    return {"name": "Label", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            "components": [{"type": "Text", "text": text, "fontSize": size, "alignment": 4, "color": "#FFFFFF"}]}


def button(name, bid, anchor, pos, size, text, colour="#FFFFFF44", extra=None):
    comps = [{"type": "Image", "color": colour}, {"type": "Button"}]
    if extra:
        comps += extra
    return {"id": bid, "name": name,
            "rect": {"anchorMin": anchor, "anchorMax": anchor, "anchoredPosition": pos, "sizeDelta": size},
            "components": comps, "children": [label(text)]}


def stick(name, axis, anchor, add, sub):
    """A pair of hold buttons ramping one crane axis: (label, position) for + and -."""
    add_id, sub_id = "st_" + name + "Add", "st_" + name + "Sub"
    return {"name": name, "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            "components": [{"type": "MobileButtonDirHandle", "axisName": axis, "responseSpeed": 4,
                            "addButton": ref(add_id, "Button"), "subButton": ref(sub_id, "Button")}],
            "children": [button(name + "Up", add_id, anchor, add[1], [120, 90], add[0]),
                         button(name + "Down", sub_id, anchor, sub[1], [120, 90], sub[0])]}


def switch_icon(path, fill, edge):
    """A rounded button face of 150x70 in `fill` with an `edge` border."""
    w, h, r = 150, 70, 14
    rows = []
    for y in range(h):
        row = bytearray([0])
        for x in range(w):
            dx = max(r - x, 0, x - (w - 1 - r))
            dy = max(r - y, 0, y - (h - 1 - r))
            d = (dx * dx + dy * dy) ** 0.5
            if d > r:
                row += bytes([0, 0, 0, 0])
            elif d > r - 4 or x < 4 or y < 4 or x >= w - 4 or y >= h - 4:
                row += bytes(edge + [255])
            else:
                row += bytes(fill + [230])
        rows.append(bytes(row))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write(encode_png(w, h, b"".join(rows)))


def sides(prefix):
    """Four side volumes of a bay that never count: the spreader's bays judge by their centre alone."""
    return [obj(name, oid=prefix + name, comps=[{"type": "ParkTriger", "ParkObjName": "NoSide"}])
            for name in ("SideFront", "SideBack", "SideLeft", "SideRight")]


def machine_dashboard(truck_dashboard, kind):
    d = copy.deepcopy(truck_dashboard)
    d["name"] = kind + "Dashboard"
    driving_names = ("ButtonsLayout", "TiltLayout", "WheelLayout", "Pedal", "Brake", "Gear")
    if kind == "Crane":
        # The gauges and the cab's buttons (indicators, lights, wipers, engine, horn, camera) make
        # way for the crane sticks; the gauges keep following the parked truck.
        driving_names += ("SpeedGauge", "RpmGauge", "WaterGauge", "SpeedText", "DirText", "LeftFlash", "TwoFlash",
                          "RightFlash", "CarLight", "Wiper", "Engine", "Horn", "Camera")
    driving = [c for c in d["children"] if c["name"] in driving_names]
    if kind == "Crane":
        # The crane burns fuel while its drive pedal is held; an empty tank locks the pedal.
        next(c for c in driving if c["name"] == "Pedal")["components"].append({"type": "OilUseCheck"})
    rest = [c for c in d["children"] if c["name"] not in driving_names]
    full = {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}
    run = {"id": "runRoot", "name": "RunControl", "rect": full, "children": driving}
    ui = next(c for c in d["components"] if c.get("type") == "TruckUi")
    fields = {k: v for k, v in ui.items() if k not in ("type", "UIType")}
    if kind == "Crane":
        machine = {"id": "craneRoot", "name": "CraneControl", "active": False, "rect": full, "children": [
            stick("Slew", "CraneHorizontal", [0, 0], ("SLEW >", [300, 150]), ("< SLEW", [100, 150])),
            stick("Boom", "CraneArmVertical", [0, 0], ("BOOM UP", [200, 260]), ("BOOM DN", [200, 50])),
            stick("Telescope", "CraneStretchVertical", [1, 0], ("ARM OUT", [-100, 150]), ("ARM IN", [-300, 150])),
            stick("Cord", "CraneCordVertical", [1, 0], ("HOOK UP", [-200, 260]), ("HOOK DN", [-200, 50]))]}
        change = button("ChangeControl", "changeCtl", [1, 0], [-110, 390], [150, 70], "CRANE", "#C98A12DD",
                        [{"type": "TwoStateButton", "buttonName": "ChangeControl",
                          "icons": [{"asset": "Icon/CraneSwitchDrive"}, {"asset": "Icon/CraneSwitchWork"}],
                          "choosedImage": ref("changeSel", "Image")}])
        # The switch wears its driving face from the start, not a blank box until first pressed.
        change["components"][0].update({"color": "#FFFFFF", "sprite": {"asset": "Icon/CraneSwitchDrive"}})
        change["children"].insert(0, {"id": "changeSel", "name": "Selected",
                                      "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-8, -8]},
                                      "components": [{"type": "Image", "color": "#3DDC6A88", "enabled": False}]})
        comp = {"type": "CraneUI", "UIType": 3, "runControlRoot": ref("runRoot"), "craneControlRoot": ref("craneRoot"),
                "changeControlbutton": ref("changeCtl", "TwoStateButton")}
        extra_children = [machine, change]
    else:
        machine = {"id": "liftRoot", "name": "LiftControl", "rect": full, "children": [
            {"id": "upToggle", "name": "UpGear", "active": False, "components": [{"type": "Toggle", "isOn": True}]},
            # The lever keeps to the right edge, above the pedal and the horn, clear of the fork
            # and the boxes in the middle of the view.
            button("LiftUp", "liftUp", [1, 0], [-110, 470], [120, 90], "FORK UP", extra=[
                {"type": "ThrottleCtrl1", "Name": "ForkLiftLiftMoveVertical", "gears": ref("upToggle", "Toggle")}]),
            button("LiftDown", "liftDown", [1, 0], [-110, 370], [120, 90], "FORK DN", extra=[
                {"type": "ThrottleCtrl1", "Name": "ForkLiftLiftMoveVertical"}]),
            {"name": "LeverTrack", "rect": {"anchorMin": [1, 0], "anchorMax": [1, 0], "anchoredPosition": [-200, 420],
                                            "sizeDelta": [16, 220]},
             "components": [{"type": "Image", "color": "#20242ACC"}, {"type": "UIContrMover",
                                                                     "downPoint": ref("leverDown"),
                                                                     "upPoint": ref("leverUp"),
                                                                     "moverImage": ref("leverKnob", "Image")}],
             "children": [{"id": "leverDown", "name": "Down", "rect": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
                                                                        "anchoredPosition": [0, -100], "sizeDelta": [1, 1]}},
                          {"id": "leverUp", "name": "Up", "rect": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
                                                                    "anchoredPosition": [0, 100], "sizeDelta": [1, 1]}},
                          {"id": "leverKnob", "name": "Knob", "rect": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
                                                                        "anchoredPosition": [0, -100], "sizeDelta": [44, 28]},
                           "components": [{"type": "Image", "color": "#F2C12E"}]}]}]}
        comp = {"type": "ForkliftUI", "UIType": 2, "runControlRoot": ref("runRoot"), "craneControlRoot": ref("liftRoot"),
                "uIContrMover": {"ref": "leverTrack_", "component": "UIContrMover"}}
        machine["children"][3]["id"] = "leverTrack_"
        extra_children = [machine]
    comp.update(fields)
    d["components"] = [comp if c.get("type") == "TruckUi" else c for c in d["components"]]
    d["children"] = [run] + rest + extra_children
    return d


# ---------------------------------------------------------------------------------------------
# Cargo.

CONTAINER_SIZE = [2.4, 2.6, 6.0]


def container(colour):
    w, h, l = CONTAINER_SIZE
    ribs = [mesh("Rib%d" % i, (0, 0, -l / 2 + 0.4 + i * (l - 0.8) / 6), [w + 0.04, h - 0.1, 0.08], colour)
            for i in range(7)]
    return {"name": "Container", "layer": "Default",
            "components": [{"type": "BoxCollider", "size": CONTAINER_SIZE},
                           {"type": "CargoBox", "cargoSize": CONTAINER_SIZE, "positionOffset": [0, -h / 2, 0],
                            "name": "Container", "triggerCombos": ref("k_box", "CraneLimitTriggerCombos")}],
            "children": [mesh("Shell", (0, 0, 0), [w, h, l], colour),
                         mesh("Doors", (0, 0, l / 2 + 0.01), [w - 0.2, h - 0.2, 0.02], "Grey"),
                         mesh("Roof", (0, h / 2 + 0.01, 0), [w - 0.1, 0.02, l - 0.1], "Grey")] + ribs +
                        [trigger("CargoBoxParCube", (0, h / 2 - 0.15, 0), [1.2, 0.5, 3.0]),
                         limit_box("LimitBox", CONTAINER_SIZE, "k_")]}


# The forklift box's colours by id: the drop-off areas of the forklift mode use the same order.
FORKLIFT_COLOURS = ["Red", "Blue", "Green"]


def forklift_box(colour):
    crate = mesh("Crate", (0, 0.2, 0), [1.0, 0.8, 1.0], colour, oid="crate")
    # The tagged collider is the deck and crate; the pallet stands on two untagged runners, leaving
    # a tunnel under the deck for the tines.
    return {"name": "ForkliftBox", "tag": "ForkliftBox",
            "components": [{"type": "BoxCollider", "size": [1.0, 0.82, 1.0], "center": [0, 0.2, 0]},
                           {"type": "Rigidbody", "mass": 120},
                           {"type": "ForkliftBox", "meshRenderer": ref("crate", "MeshRenderer"),
                            "colorfulMaterial": [{"asset": MAT + c} for c in FORKLIFT_COLOURS]}],
            "children": [mesh("Pallet", (0, -0.25, 0), [1.1, 0.12, 1.1], "Concrete"),
                         mesh("RunnerL", (-0.45, -0.36, 0), [0.2, 0.1, 1.1], "Concrete",
                              extra=[{"type": "BoxCollider", "size": [1, 2.2, 1], "center": [0, 0.5, 0]}]),
                         mesh("RunnerR", (0.45, -0.36, 0), [0.2, 0.1, 1.1], "Concrete",
                              extra=[{"type": "BoxCollider", "size": [1, 2.2, 1], "center": [0, 0.5, 0]}]),
                         crate]}


# ---------------------------------------------------------------------------------------------
# The machine test scene.

def slot(name, pos, yaw, with_container=None):
    anchor = obj("Anchor", (0, CONTAINER_SIZE[1] / 2, 0), oid=name + "_anchor")
    if with_container:
        anchor["children"] = [{"prefab": "Level/Cargo/" + with_container, "name": "Container_" + name}]
    return obj(name, pos, rot=[0, yaw, 0],
               comps=[{"type": "ContainerArea", "container": ref(name + "_anchor"), "autoAdd": False,
                       "isEmpty": with_container is None, "view": ref(name + "_view")}],
               children=[mesh("Marking", (0, 0.02, 0), [3.0, 0.02, 6.6], "Bay", oid=name + "_view"),
                         trigger("ContainerArea", (0, 0.05, 0), [1.2, 0.1, 1.2]),
                         trigger("AdjustArea", (0, 4, 0), [2.0, 8, 2.0]),
                         anchor])


def machine_camera_presets():
    """The camera rig's presets with the crane's working view over the spreader ("CarBack2"), the
    spreader view and the forklift's fork view."""
    rig = load(os.path.join(RES, "CameraRig.prefab.json"))
    follow = next(c for c in rig["components"] if c.get("type") == "SmoothFollow")
    presets = copy.deepcopy(follow["cameraList"])
    presets.append({"name": "Spreader", "distance": 20, "positionOffset": [0, 9, 0], "angleOffset": [28, 30, 0],
                    "distanceDamping": 4, "rotationVec3Damping": [2, 2, 0], "fieldOfView": 60, "useOtherTarget": True})
    presets.append({"name": "Fork", "distance": 5, "positionOffset": [0, 1.2, 0], "angleOffset": [12, 160, 0],
                    "distanceDamping": 5, "rotationVec3Damping": [3, 3, 0], "fieldOfView": 60, "useOtherTarget": True})
    for p in presets:
        if p["name"] == "CarBack2":
            # The crane's working view: high over the spreader, looking down past the boom.
            p.update({"distance": 16, "positionOffset": [0, 1, 0], "angleOffset": [32, 40, 0]})
    return presets


def machine_scene():
    presets = machine_camera_presets()
    objects = [
        obj("Sun", rot=[50, -30, 0], comps=[{"type": "Light", "lightType": 0, "intensity": 1.1}]),
        obj("Ground", (0, -0.5, 0), scale=[300, 1, 300], layer="Ground",
            comps=[{"type": "MeshFilter", "builtin": "Cube"},
                   {"type": "MeshRenderer", "materials": [{"asset": MAT + "Ground"}]}, {"type": "BoxCollider"}]),
        mesh("Yard", (0, 0.01, 8), [30, 0.02, 40], "Concrete"),
        mesh("Road", (-14, 0.015, 8), [6, 0.02, 60], "Road"),
        {"prefab": "CameraRig", "name": "CameraRig",
         "overrides": {"": {"components": {"SmoothFollow": {"cameraList": presets}}}}},
        obj("AudioManager", comps=[{"type": "AudioManager"}]),
        obj("GameRule", comps=[{"type": "CarParkGameRule", "gameState": 1, "EditorLevel": True, "nowMuiscIndex": -1,
                                "MusicList": ["music_loop"]}]),
        {"prefab": "Bus/ConstructionCrane/ConstructionCrane1", "name": "CraneTruck",
         "transform": {"position": [0, 0.7, 0]}},
        obj("Cargo", children=[
            slot("SlotA", (5.0, 0, -1.0), 0, "ContainerRed"),
            slot("SlotB", (-5.0, 0, 1.5), 20),
            obj("LooseContainer", (-2.5, 1.3, -8.5), rot=[0, 90, 0],
                children=[{"prefab": "Level/Cargo/ContainerBlue", "name": "Container_Loose"}]),
        ]),
        {"prefab": "Bus/Forklift/Forklift1", "name": "Forklift", "transform": {"position": [-9, 0.5, -12]}},
        obj("ForkliftBoxes", children=[
            {"prefab": "Level/Cargo/ForkliftBox", "name": "Box%d" % i,
             "transform": {"position": [-9 + dx, 0.45, -8.5]}} for i, dx in enumerate((0, 1.6, -1.6))]),
        obj("MachineTest", comps=[{"type": "TestDriveStart", "vehicleName": "CraneTruck", "nextVehicleKey": "V"}]),
    ]
    return {"name": "MachineTest", "objects": objects}


def joint_slider_scene():
    """The forklift with a slider that raises its fork through a target-percent control: the
    slider's event hands the slider itself to the control, which reads its value."""
    track = {"anchorMin": [0, 0.5], "anchorMax": [1, 0.5], "sizeDelta": [0, 12]}
    fill_area = {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-24, 0]}
    slider = {"id": "slider", "name": "ForkHeight",
              "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
                       "anchoredPosition": [40, -80], "sizeDelta": [420, 44]},
              "components": [{"type": "Image", "color": "#1A243099"},
                             {"type": "Slider", "maxValue": 100, "handleRect": ref("knob"), "fillRect": ref("fill"),
                              "onValueChanged": [{"target": ref("control"), "method": "OnSliderValueControl",
                                                  "argument": ref("slider", "Slider")}]}],
              "children": [
                  {"name": "Track", "rect": track, "components": [{"type": "Image", "color": "#26323F",
                                                                   "raycastTarget": False}]},
                  {"name": "FillArea", "rect": fill_area, "children": [
                      {"id": "fill", "name": "Fill", "rect": {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5],
                                                              "sizeDelta": [0, 12]},
                       "components": [{"type": "Image", "color": "#E3A21A", "raycastTarget": False}]}]},
                  {"name": "HandleArea", "rect": fill_area, "children": [
                      {"id": "knob", "name": "Knob", "rect": {"sizeDelta": [24, 40]},
                       "components": [{"type": "Image", "color": "#F2F5F8"}]}]},
              ]}
    caption = {"name": "Caption", "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
                                           "anchoredPosition": [40, -30], "sizeDelta": [600, 40]},
               "components": [{"type": "Text", "text": "Fork height (drag the slider)", "fontSize": 26,
                               "alignment": 3, "color": "#F2F5F8"}]}
    objects = [
        obj("Sun", rot=[50, -30, 0], comps=[{"type": "Light", "lightType": 0, "intensity": 1.1}]),
        obj("Ground", (0, -0.5, 0), scale=[60, 1, 60], layer="Ground",
            comps=[{"type": "MeshFilter", "builtin": "Cube"},
                   {"type": "MeshRenderer", "materials": [{"asset": MAT + "Concrete"}]}, {"type": "BoxCollider"}]),
        obj("Main Camera", (5.5, 3.2, 6.5), rot=[16, 220, 0], tag="MainCamera",
            comps=[{"type": "Camera", "fieldOfView": 50, "clearFlags": 2, "backgroundColor": "#7FA7C9"}]),
        # Parked: with its car controller off the fork lever leaves the carriage to the slider.
        {"prefab": "Bus/Forklift/Forklift1", "id": "forklift", "name": "Forklift",
         "transform": {"position": [0, 0.5, 0]},
         "overrides": {"": {"components": {"CarPhysicsController": {"enabled": False}}}}},
        obj("ForkSlider", oid="control",
            comps=[{"type": "JointItemTargetPercentControl", "targetPercentValue": 0,
                    "itemList": [{"ref": "forklift", "path": "Mast/Carriage", "component": "MoveLocalItem"}]}]),
        obj("Canvas", layer="UI",
            comps=[{"type": "Canvas"}, {"type": "CanvasScaler", "uiScaleMode": 1, "referenceResolution": [1280, 720],
                                        "matchWidthOrHeight": 0.5}],
            children=[caption, slider]),
    ]
    objects[-1]["rect"] = {}
    return {"name": "JointSliderTest", "objects": objects}


def main():
    truck = load(os.path.join(RES, "Bus", "Truck", "Truck.prefab.json"))
    for number, model in CRANE_MODELS.items():
        write(os.path.join(RES, "Bus", "ConstructionCrane", "ConstructionCrane%d.prefab.json" % number),
              crane_truck(number, model, truck),
              "Crane truck %d: drive it, then CRANE unfolds the crane; sticks slew, luff, stretch and lower the spreader." % number)
    write(os.path.join(RES, "Bus", "Forklift", "Forklift1.prefab.json"), forklift(truck),
          "Forklift: drive it, raise and lower the fork with FORK UP / FORK DN (R / F).")
    dashboard = load(os.path.join(RES, "TruckDashboard.prefab.json"))
    switch_icon(os.path.join(RES, "Icon", "CraneSwitchDrive.png"), [201, 138, 18], [120, 80, 10])
    switch_icon(os.path.join(RES, "Icon", "CraneSwitchWork.png"), [40, 150, 90], [20, 90, 50])
    write(os.path.join(RES, "CraneDashboard.prefab.json"), machine_dashboard(dashboard, "Crane"),
          "The crane truck's dashboard: driving controls, or the four crane sticks after the CRANE switch.")
    write(os.path.join(RES, "ForkliftDashboard.prefab.json"), machine_dashboard(dashboard, "Forklift"),
          "The forklift's dashboard: driving controls with the fork lever and its knob.")
    for colour, name in (("Red", "ContainerRed"), ("Blue", "ContainerBlue"), ("Green", "ContainerGreen")):
        write(os.path.join(RES, "Level", "Cargo", name + ".prefab.json"), container(colour),
              "A 6 m container with its limit box and the marker the spreader's load bay looks for.")
    write(os.path.join(RES, "Level", "Cargo", "ForkliftBox.prefab.json"), forklift_box("Purple"),
          "A crate on a pallet for the forklift.")
    write(os.path.join(ROOT, "content", "scenes", "MachineTest.scene.json"), machine_scene(),
          "Machine test: the crane truck by two container slots and a loose container, the forklift by its crates. "
          "V hands control to the next vehicle.")
    write(os.path.join(ROOT, "content", "scenes", "JointSliderTest.scene.json"), joint_slider_scene(),
          "Developer scene (not a build scene): a slider raises the forklift's fork through a target-percent "
          "control. missions --scene JointSliderTest")


if __name__ == "__main__":
    main()
