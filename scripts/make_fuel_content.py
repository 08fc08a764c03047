#!/usr/bin/env python3
"""Writes the fuel gauge prefab "Fuel/OilGauge" and the refuel dialog "OilAddCanvas".

The gauge is placed (as a prefab instance) in every screen that shows the crane's fuel; the dialog
is opened by a gauge when the fuel singleton announces an empty tank.
"""
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RESOURCES = os.path.join(ROOT, "content", "Resources")
HEADER = "// Written by scripts/make_fuel_content.py; edit the script and run it again.\n"

FILL = lambda: {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}


def text(name, oid, pos, size, value, font, colour, alignment=4):
    node = {"name": name, "layer": "UI", "rect": {"anchoredPosition": list(pos), "sizeDelta": list(size)},
            "components": [{"type": "Text", "text": value, "fontSize": font, "alignment": alignment,
                            "color": colour, "raycastTarget": False}]}
    if oid:
        node["id"] = oid
    return node


def button(name, oid, pos, size, colour, label, calls, extra=None):
    node = {"id": oid, "name": name, "layer": "UI", "rect": {"anchoredPosition": list(pos), "sizeDelta": list(size)},
            "components": [{"type": "Image", "color": colour},
                           {"type": "Button", "onClick": [{"target": {"ref": t}, "method": m} for t, m in calls]}]
            + (extra or []),
            "children": [{"name": "Label", "layer": "UI", "rect": FILL(),
                          "components": [{"type": "Text", "text": "<b>%s</b>" % label, "fontSize": 26, "alignment": 4,
                                          "color": "#FFFFFF", "raycastTarget": False}]}]}
    return node


def gauge():
    # A drum icon, the percent over a horizontal bar, and the time until the tank is full.
    return {"id": "gauge", "name": "OilGauge", "layer": "UI",
            # Under the level clock (and clear of the minimap at the top left).
            "rect": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1], "anchoredPosition": [0, -156],
                     "sizeDelta": [250, 64]},
            "components": [{"type": "Image", "color": "#141C28E6"},
                           {"type": "OiShowlPanel",
                            "pesentText": {"ref": "oilPercent", "component": "Text"},
                            "pesentImage": {"ref": "oilBar", "component": "Image"},
                            "remainText": {"ref": "oilRemain", "component": "Text"}}],
            "children": [
                {"name": "Drum", "layer": "UI",
                 "rect": {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "anchoredPosition": [30, 0], "sizeDelta": [34, 44]},
                 "components": [{"type": "Image", "color": "#D9412B"}],
                 "children": [text("Label", None, (0, 0), (34, 44), "<b>F</b>", 24, "#FFFFFF")]},
                {"name": "Track", "layer": "UI",
                 "rect": {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5], "anchoredPosition": [58, 8],
                          "sizeDelta": [178, 18]},
                 "components": [{"type": "Image", "color": "#2C3340"}],
                 "children": [{"id": "oilBar", "name": "Bar", "layer": "UI", "rect": FILL(),
                               "components": [{"component": "Image", "type": 3, "fillMethod": 0, "fillOrigin": 0,
                                               "fillAmount": 1, "color": "#F2B233", "raycastTarget": False}]}]},
                dict(text("Percent", "oilPercent", (0, 0), (178, 18), "100%", 15, "#10151C"),
                     rect={"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5], "anchoredPosition": [58, 8],
                           "sizeDelta": [178, 18]}),
                dict(text("Remain", "oilRemain", (0, 0), (178, 22), "00:00", 18, "#D8E8F6", 3),
                     rect={"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5], "anchoredPosition": [58, -16],
                           "sizeDelta": [178, 22]}),
            ]}


def dialog():
    watch = button("WatchAdButton", "watchAd", (0, -40), (320, 70), "#2F8FD8", "WATCH AD",
                   [("watchAd", "OnClickWatchVideo")],
                   [{"type": "RewardWatchAdButton"}])
    watch["children"].append({"id": "watchMask", "name": "FullMask", "layer": "UI", "active": False, "rect": FILL(),
                              "components": [{"type": "Image", "color": "#3A4452F0"}],
                              "children": [text("Label", None, (0, 0), (320, 70), "TANK FULL", 24, "#A9B1C0")]})
    panel = {"name": "Panel", "layer": "UI", "rect": {"sizeDelta": [640, 420]},
             "components": [{"type": "Image", "color": "#1E2B3C"}],
             "children": [
                 text("Title", None, (0, 160), (600, 56), "<b>OUT OF FUEL</b>", 40, "#FF6B5E"),
                 text("Hint", None, (0, 105), (600, 36), "The crane refuels by itself while you are in the menus.", 20, "#A9B1C0"),
                 text("Caption", None, (0, 60), (300, 26), "FULL IN", 18, "#9FB3C8"),
                 text("Remain", "remain", (0, 28), (300, 44), "00:00", 36, "#FFFFFF"),
                 text("Reward", "reward", (0, 0), (0, 0), "50%", 24, "#F2B233"),
                 watch,
                 button("GarageButton", "garage", (-130, -140), (240, 60), "#3D6FB6", "GARAGE", [("root", "OnGarage")]),
                 button("CloseButton", "close", (130, -140), (240, 60), "#56606E", "CLOSE", [("root", "OnClose")]),
             ]}
    # The reward label sits on the advertisement button, right of its caption.
    reward = panel["children"][4]
    reward["rect"] = {"anchoredPosition": [210, -40], "sizeDelta": [100, 40]}
    return {"id": "root", "name": "OilAddCanvas", "layer": "UI", "rect": {},
            "components": [{"type": "Canvas", "sortingOrder": 440},
                           {"type": "CanvasScaler", "uiScaleMode": 1, "referenceResolution": [1280, 720],
                            "matchWidthOrHeight": 0.5},
                           {"type": "OilAddCanvas",
                            "WatchReward": {"ref": "watchAd", "component": "RewardWatchAdButton"},
                            "watchADsMask": {"ref": "watchMask"},
                            "remainTime_OneLife": {"ref": "remain", "component": "Text"},
                            "watchAdAwardPesent": 50,
                            "watchAdAwardPesentText": {"ref": "reward", "component": "Text"},
                            "garageButton": {"ref": "garage"}}],
            "children": [{"name": "Dim", "layer": "UI", "rect": FILL(),
                          "components": [{"type": "Image", "color": [0, 0, 0, 0.65]}]},
                         panel]}


def write(path, comment, data):
    with open(os.path.join(RESOURCES, path), "w") as out:
        out.write(HEADER + "// " + comment + "\n" + json.dumps(data, indent=1) + "\n")


if __name__ == "__main__":
    os.makedirs(os.path.join(RESOURCES, "Fuel"), exist_ok=True)
    write("Fuel/OilGauge.prefab.json", "The crane's fuel gauge: percent, bar and time until full.", gauge())
    write("OilAddCanvas.prefab.json", "The refuel dialog: an advertisement adds fuel; the garage button shows in levels.",
          dialog())
