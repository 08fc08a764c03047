#!/usr/bin/env python3
"""Writes the game-data file content/Resources/gde_data.json and the key catalogue
framework/data/item_keys.h from the tables below.

Edit the tables (or the JSON file by hand) and run:  scripts/make_gde_data.py
The file layout is described in content/README-data.md.
"""

import json
import os
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
DATA_PATH = os.path.join(ROOT, "content", "Resources", "gde_data.json")
KEYS_PATH = os.path.join(ROOT, "framework", "data", "item_keys.h")
sys.path.insert(0, os.path.join(ROOT, "content", "Resources", "Bus"))
sys.dont_write_bytecode = True
import vehicle_looks  # noqa: E402  (the vehicles' factory colours)

# Schemas and their fields in load order. Types: bool, int, float, string, color, string[],
# a schema name (a reference to one item of it) or a schema name with [] (a list of them).
SCHEMAS = {
    "UserData": [
        ("money", "int"), ("tokenKey", "int"), ("diamond", "int"), ("nowlevel", "int"),
        ("nowMode", "int"), ("FreeModeUnockStarNumber", "int"), ("gameOil", "float"),
        ("MaxOil", "float"), ("oilAddTime", "float"), ("nowcar", "string"), ("nowScene", "string"),
    ],
    "ModeData": [
        ("isunlcok", "bool"), ("number", "int"), ("nowlevel", "int"), ("money", "int"),
        ("modeName", "string"), ("modeName_Show", "string"), ("clickPostMassage", "string"),
        ("viewImage", "string"), ("info", "string"), ("nowCar", "Car"),
        ("nowLevelData", "LevelData"), ("Car_list", "Car[]"),
    ],
    "LevelData": [
        ("isunlcok", "bool"), ("isCompleted", "bool"), ("levelNumber", "int"), ("unlockMoney", "int"),
        ("hp", "int"), ("nowStars", "int"), ("money", "int"), ("weather", "int"), ("Time", "float"),
        ("g3st", "float"), ("g2st", "float"), ("g1st", "float"), ("best", "float"),
        ("exmoney", "float"), ("showName", "string"), ("belongscene", "string"),
        ("mission1", "string"), ("mission2", "string"), ("mission3", "string"), ("viewPath", "string"),
    ],
    "SceneData": [
        ("isunlcok", "bool"), ("isSelected", "bool"), ("money", "int"), ("viewId", "int"),
        ("itemSkin", "int"), ("light", "float"), ("sceneName", "string"), ("viewImage", "string"),
        ("roadTexture", "string"), ("cliffTexture", "string"), ("groundTexture", "string"),
        ("twoTexture", "string"), ("bottomTexture", "string"), ("info", "string"),
        ("sceneShowName", "string"), ("unlockType", "UnlockType"),
    ],
    "Car": [
        ("isunlcok", "bool"), ("money", "int"), ("nowLanLevel", "int"), ("nowLevel", "int"),
        ("upDateMoney", "int"), ("speed", "float"), ("handl", "float"), ("speedAdd", "float"),
        ("handlAdd", "float"), ("icon", "string"), ("toshow", "string"), ("fullUpdatekey", "string"),
        ("unlockType", "UnlockType"), ("oldpaint", "Item"), ("oldwheel", "Item"), ("nowpaint", "Item"),
        ("nowwheel", "Item"), ("paint_list", "Item[]"), ("wheel_list", "Item[]"), ("borad_list", "Item[]"),
    ],
    "Item": [
        ("isunlcok", "bool"), ("money", "int"), ("resouce", "string"), ("icon", "string"),
        ("paintcolor", "color"),
    ],
    "Achievement": [
        ("nowValue", "float"), ("achievementName", "string"), ("nowStage", "string"),
        ("viewImage", "string"), ("stage_list", "string[]"),
    ],
    "AchievementStage": [
        ("haveGet", "bool"), ("stageNumber", "int"), ("reward", "int"), ("totalValue", "float"),
        ("nowValue", "float"), ("achievementStageName", "string"), ("achievementDescribe", "string"),
    ],
    "Shop": [("compare", "float")],
    "UnlockType": [("TypeName", "string")],
}

WHITE = {"r": 1.0, "g": 1.0, "b": 1.0, "a": 1.0}


def rgba(hex_text):
    value = hex_text.lstrip("#")
    return {"r": round(int(value[0:2], 16) / 255, 3), "g": round(int(value[2:4], 16) / 255, 3),
            "b": round(int(value[4:6], 16) / 255, 3), "a": 1.0}
PAINT_COLOURS = [
    WHITE,
    {"r": 0.82, "g": 0.12, "b": 0.1, "a": 1.0},
    {"r": 0.1, "g": 0.32, "b": 0.78, "a": 1.0},
    {"r": 0.98, "g": 0.76, "b": 0.08, "a": 1.0},
    {"r": 0.16, "g": 0.58, "b": 0.24, "a": 1.0},
]
PAINT_PRICES = [0, 300, 600, 1000, 1500]
WHEEL_PRICES = [0, 400, 800, 1200, 1800]
BOARD_PRICES = [0, 250, 500, 800, 1200]

# Vehicles by key prefix: how many, the prefix of their paint and wheel items (None: none of their
# own), whether they carry body boards, prices in vehicle order, base top speed (and its step from
# one vehicle to the next) and steering angle.
VEHICLES = {
    "Truck": dict(count=8, items="car", boards=True,
                  prices=[0, 1500, 4000, 8000, 12000, 18000, 26000, 36000],
                  speed=60.0, speedStep=6.0, handl=30.0),
    "SmallCar": dict(count=6, items="SmallCar", boards=False,
                     prices=[0, 2500, 5000, 9000, 14000, 20000], speed=90.0, speedStep=8.0, handl=35.0),
    "Plane": dict(count=6, items=None, boards=False,
                  prices=[0, 4000, 8000, 14000, 22000, 32000], speed=160.0, speedStep=15.0, handl=25.0),
    "Forklift": dict(count=6, items="Forklift", boards=False,
                     prices=[0, 2000, 4500, 8000, 12000, 18000], speed=25.0, speedStep=2.0, handl=40.0),
    "ConstructionCrane": dict(count=7, items="ConstructionCrane", boards=False,
                              prices=[0, 5000, 10000, 16000, 24000, 34000, 46000],
                              speed=30.0, speedStep=2.5, handl=32.0),
}
# Ways of unlocking, by position in a vehicle list; the first vehicle is a present owned from start.
UNLOCK_CYCLE = ["Coin", "CoinAndWatchAd", "Coin", "WatchAd", "Coin", "CoinAndWatchAd", "Coin"]
# Vehicles without items of their own point at this neutral, owned default (no tint, plain wheels).
NEUTRAL_PAINT = "Neutral_Paint"
NEUTRAL_WHEEL = "car1_Wheel1"

# Diamonds are only ever given at the start, and the construction crane also opens by career
# stars: the start buys every other mode exactly, in any order.
START_DIAMONDS = 20
MODES = [
    # modeName, shown name, price in diamonds, vehicle prefix, first level, introduction
    ("CareerMode", "Career", 0, "Truck", "CareerMode_Level1",
     "Forty missions across four maps: park, haul and deliver against the clock."),
    ("SmallCar", "Small Car", 5, "SmallCar", "SmallCar_Level1",
     "Race through the checkpoints of the city in a nimble small car."),
    ("Truck", "Truck", 5, "Truck", "Truck_Level1",
     "Haul trailers and cargo over the long roads. Every kilometre counts."),
    ("Forklift", "Forklift", 5, "Forklift", "Forklift_Level1",
     "Stack boxes in the warehouse and sort them into their colour areas."),
    ("Plane", "Plane", 5, "Plane", "Plane_Level1",
     "An endless flight through the checkpoint rings: each ring reached in time resets the clock."),
    ("ConstructionCrane", "Construction Crane", 30, "ConstructionCrane", "ConstructionCrane_Level1",
     "Free tasks on the building site: lift, swing and place containers."),
]

SCENES = [
    # key, shown name, internal name, price, unlock type, description
    ("scene1", "Downtown", "City", 0, "Gift", "Narrow streets and busy crossings in the city centre."),
    ("scene2", "Harbour", "Harbour", 5000, "Coin", "Container stacks and loading bays by the sea."),
    ("scene3", "Industrial Park", "Industry", 12000, "CoinAndWatchAd", "Factories, ramps and tight yards."),
    ("scene4", "Mountain Pass", "Mountain", 25000, "CoinAndWatchAd", "Steep roads and hairpin bends."),
]

# The second and third mission texts of a career level, by its layout kind (the first is the
# layout's tip, from make_career_levels.py).
CAREER_MISSIONS = {
    "straight": ("Stop inside the lines", "Keep clear of the cones"),
    "offset": ("Stop inside the lines", "Keep clear of the crates"),
    "corner": ("Pass the gate before the corner", "Do not scrape the walls"),
    "slalom": ("Pass every gate in order", "Finish with time to spare"),
    "tight": ("Park nose first, straight in the bay", "Do not touch the parked cars"),
    "reverse": ("Back in facing the way you came", "Keep clear of the cones"),
    "carrier": ("Stop on the carrier deck", "Drive off and park in the bay"),
    "delivery": ("Stop in every bay in turn", "Beat the clock"),
    "bus": ("Stop at each bus stop and wait for the passengers", "Keep clear of the kerb"),
    "haul": ("Back up to the trailer to hitch it", "Leave it in the depot's bay"),
    "landing": ("Fly the plane down the airstrip", "Land it in the yellow zone"),
}


def career_plan():
    """Per career level its layout kind, time limit and tip, from the level generator."""
    import sys
    sys.dont_write_bytecode = True  # no cache folder beside the scripts
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    import make_career_levels
    return make_career_levels.plan()

ACHIEVEMENTS = [
    # name, stage title, description with {0} for the target, targets, rewards. Row n is
    # "Achievement<n>"; the targets are of its running value, which the code feeds (menus/
    # achievement_manager): 1 unlocked career levels among the first 30 (recounted after a level is
    # bought), 2 completed crane levels (recounted when the achievements panel opens), 3 and 4 plane
    # bonus rings and checkpoints, 5 truck kilometres, 7 forklift boxes, 8 boxes of the colour area
    # the current stage names, 9 small-car checkpoints (all added at each level end), 10 the best
    # small-car run, 11 cash spent. 6 and 12 have no counter yet.
    ("Level Unlocker", "Key Holder", "Unlock {0} career levels", [5, 10, 20, 30], [300, 600, 1200, 2500]),
    ("Crane Master", "Crane Operator", "Complete {0} construction-crane levels", [3, 8, 14, 20],
     [400, 800, 1500, 3000]),
    ("Ring Hunter", "Ring Hunter", "Fly through {0} bonus rings", [10, 50, 150, 400], [300, 700, 1500, 3000]),
    ("Sky Pilot", "Sky Pilot", "Pass {0} plane checkpoints", [20, 100, 300, 800], [300, 700, 1500, 3000]),
    ("Long Haul", "Long Hauler", "Drive {0} km with the truck", [5, 25, 100, 300], [300, 800, 1800, 4000]),
    ("Daily Visitor", "Regular", "Sign in on {0} days", [3, 7, 15, 30], [200, 500, 1000, 2000]),
    ("Forklift Pro", "Box Mover", "Deliver {0} boxes with the forklift", [10, 50, 150, 400],
     [300, 700, 1500, 3000]),
    ("Colour Sorter", "Colour Sorter", None, [5, 15, 30, 60], [300, 700, 1500, 3000]),
    ("Checkpoint Racer", "Racer", "Pass {0} small-car checkpoints", [20, 100, 300, 800],
     [300, 700, 1500, 3000]),
    ("Best Run", "Best Run", "Pass {0} checkpoints in one small-car run", [5, 10, 20, 40],
     [300, 700, 1500, 3000]),
    ("Big Spender", "Big Spender", "Spend {0} cash", [5000, 25000, 100000, 300000], [500, 1500, 4000, 10000]),
    ("Star Driver", "Star Driver", "Win {0} stars in the career", [10, 30, 60, 90], [300, 800, 1800, 4000]),
]
COLOUR_AREAS = ["red", "blue", "green", "yellow"]
STAGE_COUNT = 4
ROMAN = ["I", "II", "III", "IV"]
STAGED_ACHIEVEMENTS = 13  # stage records run one achievement further than the achievement records


def level(n, *, unlocked, time, money, exmoney, scene, missions, view, unlock_keys=0, stars=None):
    # Stars for the remaining time: by default a tenth, three tenths and half of the limit.
    g1, g2, g3 = stars or (float(round(time * 0.1)), float(round(time * 0.3)), float(round(time * 0.5)))
    return {
        "_gdeSchema": "LevelData",
        "isunlcok": unlocked, "isCompleted": False, "levelNumber": n, "unlockMoney": unlock_keys,
        "hp": 100, "nowStars": 0, "money": money, "weather": (n - 1) % 5 + 1, "Time": float(time),
        "g3st": g3, "g2st": g2, "g1st": g1,
        "best": 0.0, "exmoney": exmoney, "showName": "Level %d" % n, "belongscene": scene,
        "mission1": missions[0], "mission2": missions[1], "mission3": missions[2], "viewPath": view,
    }


def build_items():
    items = {}

    items["UserData"] = {
        "_gdeSchema": "UserData",
        "money": 2000, "tokenKey": 3, "diamond": START_DIAMONDS, "nowlevel": 1, "nowMode": 1,
        "FreeModeUnockStarNumber": 45, "gameOil": 100.0, "MaxOil": 100.0, "oilAddTime": 3600.0,
        "nowcar": "Truck1", "nowScene": "scene1",
    }

    for number, (name, shown, price, vehicle, first_level, info) in enumerate(MODES, start=1):
        cars = ["%s%d" % (vehicle, i) for i in range(1, VEHICLES[vehicle]["count"] + 1)]
        items["Mode%d" % number] = {
            "_gdeSchema": "ModeData",
            "isunlcok": price == 0, "number": number, "nowlevel": 1, "money": price,
            "modeName": name, "modeName_Show": shown, "clickPostMassage": "", "viewImage": name,
            "info": info, "nowCar": cars[0], "nowLevelData": first_level, "Car_list": cars,
        }

    # Career levels come first: the free-mode star rule counts the first 30 level keys. Their time
    # limits and tips come with the layouts from make_career_levels.py.
    for entry in career_plan():
        n = entry["number"]
        items["CareerMode_Level%d" % n] = level(
            n, unlocked=n == 1, time=entry["time"], money=100 + 10 * (n - 1),
            exmoney=round(1.0 + 0.05 * (n - 1), 2), scene="scene%d" % ((n - 1) // 10 + 1),
            missions=(entry["tip"],) + CAREER_MISSIONS[entry["kind"]], view="Level%d" % n,
            unlock_keys=(n - 1) // 10 + 1, stars=entry["stars"])
    # The crane tasks are free to pick: all open from the start.
    for n in range(1, 21):
        items["ConstructionCrane_Level%d" % n] = level(
            n, unlocked=True, time=300, money=150, exmoney=1.5, scene="scene1",
            missions=("Drive the crane to the site", "Lift the container", "Place it in the marked slot"),
            view="ConstructionCraneLevel%d" % n)
    for name, missions in [
        ("SmallCar", ("Pass every checkpoint", "Beat the clock", "Keep the car in one piece")),
        ("Truck", ("Hitch the trailer", "Haul it to the depot", "Park the trailer in the bay")),
        ("Forklift", ("Pick up the boxes", "Bring each to its colour area", "Stack them neatly")),
        ("Plane", ("Take off", "Fly through the rings", "Reach each ring before the clock runs out")),
    ]:
        items["%s_Level1" % name] = level(1, unlocked=True, time=240, money=120, exmoney=1.0,
                                          scene="scene1", missions=missions, view="%sLevel1" % name)

    for view_id, (key, shown, internal, price, unlock, info) in enumerate(SCENES, start=1):
        items[key] = {
            "_gdeSchema": "SceneData",
            "isunlcok": price == 0, "isSelected": view_id == 1, "money": price, "viewId": view_id,
            "itemSkin": 0, "light": 1.0, "sceneName": internal, "viewImage": "Map_%s" % internal,
            "roadTexture": "Road_%s" % internal, "cliffTexture": "Cliff_%s" % internal,
            "groundTexture": "Ground_%s" % internal, "twoTexture": "Detail_%s" % internal,
            "bottomTexture": "Bottom_%s" % internal, "info": info, "sceneShowName": shown,
            "unlockType": unlock,
        }

    item_records = {}
    for prefix, kind in VEHICLES.items():
        for i in range(1, kind["count"] + 1):
            key = "%s%d" % (prefix, i)
            owned = i == 1
            car = {
                "_gdeSchema": "Car",
                "isunlcok": owned, "money": kind["prices"][i - 1], "nowLanLevel": 0, "nowLevel": 0,
                "upDateMoney": 400 + 200 * (i - 1), "speed": kind["speed"] + kind["speedStep"] * (i - 1),
                "handl": kind["handl"], "speedAdd": round(kind["speedStep"] / 2, 2), "handlAdd": 1.0,
                "icon": key, "toshow": key, "fullUpdatekey": "%s_FullUpgrade" % key,
                "unlockType": "Gift" if owned else UNLOCK_CYCLE[(i - 2) % len(UNLOCK_CYCLE)],
            }
            if kind["items"]:
                item_prefix = "%s%d" % (kind["items"], i)
                paints = ["%s_Paint%d" % (item_prefix, j) for j in range(1, 6)]
                wheels = ["%s_Wheel%d" % (item_prefix, j) for j in range(1, 6)]
                boards = ["%s_Borad%d" % (item_prefix, j) for j in range(1, 6)] if kind["boards"] else []
                car.update({"oldpaint": paints[0], "oldwheel": wheels[0], "nowpaint": paints[0],
                            "nowwheel": wheels[0], "paint_list": paints, "wheel_list": wheels,
                            "borad_list": boards})
                # The first paint is the vehicle's factory colour, as its level model and icon wear it.
                factory = vehicle_looks.factory_colour(key)
                for j in range(1, 6):
                    colour = rgba(factory) if j == 1 and factory else PAINT_COLOURS[j - 1]
                    item_records[paints[j - 1]] = item(PAINT_PRICES[j - 1], "Paint%d" % j, colour)
                for j, board in enumerate(boards, start=1):
                    item_records[board] = item(BOARD_PRICES[j - 1], "Borad%d" % j, WHITE)
                for j in range(1, 6):
                    item_records[wheels[j - 1]] = item(WHEEL_PRICES[j - 1], "Wheel%d" % j, WHITE)
            else:
                car.update({"oldpaint": NEUTRAL_PAINT, "oldwheel": NEUTRAL_WHEEL, "nowpaint": NEUTRAL_PAINT,
                            "nowwheel": NEUTRAL_WHEEL, "paint_list": [], "wheel_list": [], "borad_list": []})
            items[key] = car
    item_records[NEUTRAL_PAINT] = item(0, "Paint1", WHITE)
    items.update(item_records)

    for n, (name, title, describe, targets, rewards) in enumerate(ACHIEVEMENTS, start=1):
        stages = ["achievement%d_stage%d" % (n, s) for s in range(1, STAGE_COUNT + 1)]
        items["Achievement%d" % n] = {
            "_gdeSchema": "Achievement",
            "nowValue": 0.0, "achievementName": name, "nowStage": stages[0],
            "viewImage": "Achievement%d" % n, "stage_list": stages,
        }
    for n in range(1, STAGED_ACHIEVEMENTS + 1):
        for s in range(1, STAGE_COUNT + 1):
            if n <= len(ACHIEVEMENTS):
                _, title, describe, targets, rewards = ACHIEVEMENTS[n - 1]
                target, reward = targets[s - 1], rewards[s - 1]
                # The colour sorter banks only the area its current stage names, so each stage asks
                # for the boxes between the previous target and its own.
                step = target - (targets[s - 2] if s > 1 else 0)
                text = (describe.format(target) if describe else
                        "Deliver %d boxes to the %s area" % (step, COLOUR_AREAS[s - 1]))
            else:
                # Listed by no achievement; counted among the cups all the same.
                title, target, reward, text = "Bonus", 10 * s, 500 * s, "Reserved for a coming achievement"
            items["achievement%d_stage%d" % (n, s)] = {
                "_gdeSchema": "AchievementStage",
                "haveGet": False, "stageNumber": s, "reward": reward, "totalValue": float(target),
                "nowValue": 0.0, "achievementStageName": "%s %s" % (title, ROMAN[s - 1]),
                "achievementDescribe": text,
            }

    # compare: money that one unit costs; "cash1" prices a missing key.
    for prefix, compare in [("cash", 200.0), ("diamond", 150.0), ("tokenKey", 200.0)]:
        for n in range(1, 7):
            items["%s%d" % (prefix, n)] = {"_gdeSchema": "Shop", "compare": compare}

    for key, shown in [("Coin", "Coin"), ("WatchAd", "Watch Ad"), ("CoinAndWatchAd", "Coin or Watch Ad"),
                       ("Gift", "Gift"), ("Tip", "Tip")]:
        items[key] = {"_gdeSchema": "UnlockType", "TypeName": shown}
    return items


def item(price, resource, colour):
    return {"_gdeSchema": "Item", "isunlcok": price == 0, "money": price, "resouce": resource,
            "icon": resource, "paintcolor": colour}


def dump_value(value):
    if isinstance(value, dict):
        return "{" + ", ".join("%s: %s" % (json.dumps(k), dump_value(v)) for k, v in value.items()) + "}"
    return json.dumps(value)


def write_data(items):
    lines = ["{", '  "_gdeSchemas": {']
    schema_lines = []
    for name, fields in SCHEMAS.items():
        body = ",\n".join('      %s: %s' % (json.dumps(f), json.dumps(t)) for f, t in fields)
        schema_lines.append("    %s: {\n%s\n    }" % (json.dumps(name), body))
    lines.append(",\n".join(schema_lines))
    lines.append("  },")
    item_lines = []
    for key, fields in items.items():
        body = ",\n".join("    %s: %s" % (json.dumps(f), dump_value(v)) for f, v in fields.items())
        item_lines.append("  %s: {\n%s\n  }" % (json.dumps(key), body))
    lines.append(",\n".join(item_lines))
    lines.append("}")
    with open(DATA_PATH, "w", encoding="utf-8") as out:
        out.write("\n".join(lines) + "\n")


def write_keys(items):
    lines = [
        "#pragma once",
        "",
        "// Every key of the game-data file, named by its schema and key. Written by",
        "// scripts/make_gde_data.py together with content/Resources/gde_data.json; edit that script.",
        "struct ItemKeys {",
    ]
    for schema in SCHEMAS:
        lines.append("    // %s" % schema)
        for key, fields in items.items():
            if fields["_gdeSchema"] == schema:
                lines.append('    static constexpr const char* %s_%s = "%s";' % (schema, key, key))
    lines.append("};")
    with open(KEYS_PATH, "w", encoding="utf-8") as out:
        out.write("\n".join(lines) + "\n")


def main():
    items = build_items()
    write_data(items)
    write_keys(items)
    print("wrote %d items to %s and %s" % (len(items), os.path.relpath(DATA_PATH, ROOT),
                                             os.path.relpath(KEYS_PATH, ROOT)))


if __name__ == "__main__":
    main()
