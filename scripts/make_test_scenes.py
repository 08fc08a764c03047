#!/usr/bin/env python3
"""Writes the advertising and promotion test scenes (developer scenes, not in the build list):
a title, lines of state, a log panel where the screen has one, and a grid of buttons, each calling
one operation of the screen's component (with its argument when it has one)."""
import json
import os

SCENES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "scenes")

COLUMNS = 4
BUTTON = (290, 54)
GAP = (14, 12)


def rect(anchor, pivot, position, size):
    return {"anchorMin": anchor, "anchorMax": anchor, "pivot": pivot, "anchoredPosition": position, "sizeDelta": size}


def text(name, value, position, size, font=22, colour="#E8EEF4", ident=None, align=3):
    node = {"name": name, "layer": "UI", "rect": rect([0, 1], [0, 1], position, size),
            "components": [{"type": "Text", "text": value, "fontSize": font, "alignment": align,
                            "color": colour, "raycastTarget": False}]}
    if ident:
        node["id"] = ident
    return node


TOGGLE = "toggle"


def button(index, label, method, argument, first_row_y):
    column, row = index % COLUMNS, index // COLUMNS
    x = 40 + column * (BUTTON[0] + GAP[0])
    y = first_row_y - row * (BUTTON[1] + GAP[1])
    call = {"target": {"ref": "demo"}, "method": method}
    if argument is not None and argument != TOGGLE:
        call["argument"] = argument
    # A switch passes its new value to the operation; its colour shows the value.
    control = ({"type": "Toggle", "isOn": False, "graphic": {"ref": "mark" + method, "component": "Image"},
                "onValueChanged": [call]} if argument == TOGGLE else {"type": "Button", "onClick": [call]})
    children = []
    if argument == TOGGLE:
        children.append({"id": "mark" + method, "name": "On", "layer": "UI",
                         "rect": {"anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5], "sizeDelta": [14, 0]},
                         "components": [{"type": "Image", "color": "#6BD36B", "raycastTarget": False}]})
    node = {"name": label.replace(" ", ""), "layer": "UI", "rect": rect([0, 1], [0, 1], [x, y], list(BUTTON)),
            "components": [{"type": "Image", "color": "#2E6FB6" if argument != TOGGLE else "#3A4B5E"}, control],
            "children": [{"name": "Label", "layer": "UI",
                          "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                          "components": [{"type": "Text", "text": label, "fontSize": 20, "alignment": 4,
                                          "color": "#F2F5F8", "raycastTarget": False}]}] + children}
    if argument == TOGGLE:
        node["id"] = "toggle" + method
    return node


def scene(name, comment, component, status_lines, buttons, extra_objects=(), log_panel=False, extra_canvas=()):
    texts = [text("Title", "<b>" + name + "</b>", [40, -20], [1200, 40], font=30)]
    for i, (ident, value) in enumerate(status_lines):
        texts.append(text(ident[0].upper() + ident[1:], value, [40, -70 - i * 30], [1200, 28], ident=ident))
    first_row_y = -80 - len(status_lines) * 30
    controls = [button(i, label, method, argument, first_row_y) for i, (label, method, argument) in enumerate(buttons)]
    if log_panel:
        controls.append({"name": "Log", "layer": "UI", "rect": rect([0, 0], [0, 0], [40, 20], [1200, 200]),
                         "components": [{"type": "Image", "color": "#0E151D"}, {"type": "RectMask2D"}],
                         "children": [text("Lines", "", [10, -8], [1180, 180], font=15, ident="lines")]})
        component_log = {"type": "ScrollableText", "textCompoment": {"ref": "lines", "component": "Text"},
                         "pageCount": 11}
        extra_objects = list(extra_objects) + [{"id": "console", "name": "Console", "components": [component_log]}]
    document = {"name": name, "objects": [
        {"name": "Main Camera", "tag": "MainCamera",
         "components": [{"type": "Camera", "clearFlags": 2, "backgroundColor": "#18222E"}]},
        {"name": "Canvas", "tag": "Parent", "layer": "UI", "rect": {},
         "components": [{"type": "Canvas"},
                        {"type": "CanvasScaler", "uiScaleMode": 1, "referenceResolution": [1280, 720],
                         "matchWidthOrHeight": 0.5}],
         "children": texts + controls + list(extra_canvas)},
        {"id": "demo", "name": name, "components": [component]},
    ] + list(extra_objects)}
    with open(os.path.join(SCENES, name + ".scene.json"), "w") as out:
        out.write("// Developer scene (not a build scene): " + comment + " missions --scene " + name + "\n")
        out.write("// Written by scripts/make_test_scenes.py: edit the script, not this file.\n")
        json.dump(document, out, indent=1)
        out.write("\n")


def lumora_demo():
    component = {"type": "LumoraDemo", "startHead": "mailto:", "targetEmail": "games@example.com",
                 "bundleList": ["com.makers.missions", "com.makers.parking"], "newBundle": "com.makers.cranes",
                 "platformText": {"ref": "platform", "component": "Text"},
                 "bundleText": {"ref": "bundle", "component": "Text"},
                 "bannerText": {"ref": "banner", "component": "Text"},
                 "cullInstallText": {"ref": "cull", "component": "Text"},
                 "tipText": {"ref": "tip", "component": "Text"}}
    status = [("platform", "Platform:"), ("bundle", "Application id:"), ("banner", "Banner:"),
              ("cull", "Cull installed games:"), ("tip", "")]
    buttons = [
        ("Next platform", "ChangePlatform", ""), ("Android", "ChangePlatform", "Android"),
        ("IOS", "ChangePlatform", "IOS"), ("Init", "Init", None),
        ("Next application id", "ChangeBundle", ""), ("Add application id", "AddBundle", ""),
        ("Cull installed", "ToggleCullInstall", None), ("Show banner", "ShowBannerAd", None),
        ("Hide banner", "HideBannerAd", None), ("Banner size", "ChangeBannerType", ""),
        ("Banner position", "ChangeBannerPosition", ""), ("Reload banner", "CheckReload", None),
        ("More games: wait", "MoreGamesList_InitWithCheckTimeout", None),
        ("More games: show", "MoreGameList_ShowWithDelay", None),
        ("More games: time out", "MoreGameList_ShowAndCheck", True),
        ("House interstitial", "ShowInterstitialAds", None),
        ("Tip", "ShowTip", "A tip from the promotion test"), ("Send mail", "SendEmail", None),
    ]
    scene("LumoraDemo", "the promotion client, its banner, more-games page and house interstitial.",
          component, status, buttons)


def ads_test_demo():
    component = {"type": "AdsTestDemo", "console": {"ref": "console", "component": "ScrollableText"},
                 "networkDebugLog": {"ref": "toggleToggleNetworkDebug", "component": "Toggle"},
                 "autoRefetch": {"ref": "toggleToggleAutoFetch", "component": "Toggle"},
                 "showHouseadWhileNoAds": {"ref": "toggleToggleShowHouseAdsWhileNoInterstitialAd", "component": "Toggle"}}
    buttons = [
        ("Network debug log", "ToggleNetworkDebug", TOGGLE), ("Refetch on failure", "ToggleAutoFetch", TOGGLE),
        ("House ad without ads", "ToggleShowHouseAdsWhileNoInterstitialAd", TOGGLE),
        ("Validate integration", "ValidateIntegration", None),
        ("Load banner", "LoadBannerAd", None), ("Show banner", "ShowBannerAd", None),
        ("Display banner", "DisplayBanenrWithoutLoad", None), ("Hide banner", "HideBannerAd", None),
        ("Destroy banner", "DestoryBanner", None), ("Fetch ads", "FetchAds", None),
        ("Interstitial", "ShowInterstitialAd", None), ("House interstitial", "ShowInterstitialHouseAd", None),
        ("Rewarded video", "ShowRewardVideo", None),
    ]
    scene("AdsTestDemo", "the ad-mediation wrapper and the advertising facade on the simulated ad network.",
          component, [], buttons, log_panel=True)


def sdk_bannar_test():
    component = {"type": "SDKBannarTest", "bannerLoader": {"ref": "screen", "component": "SDKBannerAdComponent"},
                 "optionsText": {"ref": "options", "component": "Text"}}
    buttons = [("Smart banner", "ChangeBannerSizeType", "SmartBanner"), ("Banner", "ChangeBannerSizeType", "Banner"),
               ("Top", "ChangeLayoutPosition", "TOP"), ("Bottom", "ChangeLayoutPosition", "BOTTOM"),
               ("Network or promotion", "ChangeBannerPromotOptionType", "None"),
               ("Promotion banner", "ChangeBannerPromotOptionType", "ForcePromotBanner"),
               ("Close banner", "CloseBannerAd", None), ("Show banner", "ShowBannerAd", None)]
    screen = {"id": "screen", "name": "Screen",
              "components": [{"type": "SDKBannerAdComponent", "ShowOption": {"Position": 2, "Size": 0}}]}
    scene("SDKBannarTest", "one screen's banner with its size, position and promotion option.",
          component, [("options", "Banner:")], buttons, extra_objects=[screen])


def sdk_demo_scene():
    component = {"type": "SDKDemoScene", "dot": {"ref": "dot", "component": "RectTransform"}, "speed": 600,
                 "coverSceneName": "Cover", "gameScenName": "SDKDemoScene",
                 "levelInputField": {"ref": "level", "component": "Text"},
                 "timeScaleText": {"ref": "timeScale", "component": "Text"},
                 "levelIndexInputField": {"ref": "count", "component": "Text"}}
    status = [("level", "Level Up"), ("count", "0"), ("timeScale", "Time scale:")]
    buttons = [("Reload (interstitial)", "Reload", None), ("Cover scene", "LoadCoverScene", None),
               ("Game scene", "LoadGameScene", None), ("Ad test scene", "LoadLevel", "AdsTestDemo"),
               ("Show interstitial", "ShowAd", None), ("Test analytics", "TestAnalytics", ""),
               ("Counter to 1", "LevelIndexChange", "1"), ("Level complete", "TriggerComplete", ""),
               ("Rate me", "ShowRateme", None), ("Reset rate me", "ResetShowRateme", None),
               ("Freeze time", "SetTimeScaleFreeze", None), ("Normal time", "SetTimeScaleNormal", None),
               ("Delete preferences", "DeleteAllPreferences", None), ("Quit", "QuitGame", None)]
    dot = {"id": "dot", "name": "Dot", "layer": "UI", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0],
                                                               "anchoredPosition": [1180, 80], "sizeDelta": [28, 28]},
           "components": [{"type": "Image", "color": "#F2B705", "raycastTarget": False}]}
    scene("SDKDemoScene", "scene changes with interstitials, analytics test events, rate me, time freezing.",
          component, status, buttons, extra_canvas=[dot])


if __name__ == "__main__":
    lumora_demo()
    ads_test_demo()
    sdk_bannar_test()
    sdk_demo_scene()
