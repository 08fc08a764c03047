#!/usr/bin/env python3
"""Writes the advertising and promotion test scenes (developer scenes, not in the build list):
a title, the screen's drop-down lists where it has them, lines of state, a log panel where the
screen has one, and a grid of buttons, each calling one operation of the screen's component (with
its argument when it has one); and the drop-down list template "GUI/DropDown" they use."""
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


def scene(name, comment, component, status_lines, buttons, extra_objects=(), log_panel=False, extra_canvas=(),
          header_height=0):
    """`header_height` leaves room under the title for the screen's own controls (extra_canvas)."""
    texts = [text("Title", "<b>" + name + "</b>", [40, -20], [1200, 40], font=30)]
    for i, (ident, value) in enumerate(status_lines):
        texts.append(text(ident[0].upper() + ident[1:], value, [40, -70 - header_height - i * 30], [1200, 28],
                          ident=ident))
    first_row_y = -80 - header_height - len(status_lines) * 30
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


RESOURCES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "Resources")
DROP_DOWN = (280, 44)
STRETCH = {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}


def label(ident, value, font=20, rect=None):
    return {"id": ident, "name": "Label", "layer": "UI", "rect": rect or STRETCH,
            "components": [{"type": "Text", "text": value, "fontSize": font, "alignment": 4, "color": "#F2F5F8",
                            "raycastTarget": False}]}


def drop_down_prefab():
    """A drop-down list: the face opens and closes it, an item selects its text, the mask over the
    rest of the screen closes it. The list fills its items from code (DropDownItem.Init)."""
    root = {"ref": "root"}
    template = {"id": "template", "name": "Template", "layer": "UI", "rect": {"sizeDelta": [DROP_DOWN[0], 40]},
                "components": [
                    {"type": "Image", "color": "#34495E"},
                    {"type": "Button", "onClick": [
                        {"target": root, "method": "OnElementToggle",
                         "argument": {"ref": "template", "component": "DropDownItemElement"}}]},
                    {"type": "DropDownItemElement", "elementText": {"ref": "templateLabel", "component": "Text"},
                     "checkImage": {"ref": "templateCheck", "component": "Image"}}],
                "children": [label("templateLabel", "Item", 19),
                             {"id": "templateCheck", "name": "Check", "layer": "UI",
                              "rect": {"anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5],
                                       "sizeDelta": [8, 0]},
                              "components": [{"type": "Image", "color": "#6BD36B", "raycastTarget": False}]}]}
    prefab = {"id": "root", "name": "DropDown", "layer": "UI", "rect": {"sizeDelta": list(DROP_DOWN)},
              "components": [{"type": "DropDownItem",
                              "selectValue": {"ref": "face", "component": "DropDownItemElement"},
                              "itemTemplate": {"ref": "template", "component": "DropDownItemElement"},
                              "itemButtonRoot": {"ref": "items", "component": "RectTransform"},
                              "menuBgMask": {"ref": "mask", "component": "RectTransform"},
                              "foldArrowFlag": {"ref": "arrow", "component": "RectTransform"}}],
              "children": [
                  {"id": "mask", "name": "Mask", "layer": "UI", "active": False, "rect": STRETCH,
                   "components": [{"type": "Image", "color": "#0000004D"},
                                  {"type": "Button", "onClick": [{"target": root, "method": "ToggleFold"}]}]},
                  {"id": "face", "name": "Face", "layer": "UI", "rect": STRETCH,
                   "components": [{"type": "Image", "color": "#2E6FB6"},
                                  {"type": "Button", "onClick": [{"target": root, "method": "ToggleFold"}]},
                                  {"type": "DropDownItemElement",
                                   "elementText": {"ref": "faceLabel", "component": "Text"}}],
                   "children": [label("faceLabel", "", 20)]},
                  {"id": "arrow", "name": "Arrow", "layer": "UI",
                   "rect": {"anchorMin": [1, 0.5], "anchorMax": [1, 0.5], "anchoredPosition": [-20, 0],
                            "sizeDelta": [24, 24]},
                   "components": [{"type": "Text", "text": "\u25bc", "fontSize": 18, "alignment": 4,
                                   "color": "#F2F5F8", "raycastTarget": False}]},
                  {"id": "items", "name": "Items", "layer": "UI", "rect": {"sizeDelta": [DROP_DOWN[0], 40]},
                   "components": [{"type": "CanvasGroup"}], "children": [template]},
              ]}
    path = os.path.join(RESOURCES, "GUI", "DropDown.prefab.json")
    with open(path, "w") as out:
        out.write("// A drop-down list for the test screens: tap the face to open it, an item to pick it, "
                  "outside to close it.\n")
        out.write("// Written by scripts/make_test_scenes.py: edit the script, not this file.\n")
        json.dump(prefab, out, indent=1)
        out.write("\n")


def drop_down(ident, name, caption, x, y):
    """A captioned drop-down of the prefab at (x, y) from the screen's top left."""
    return [text(name + "Caption", caption, [x, y], [DROP_DOWN[0], 26], font=18, colour="#AFC3D6"),
            {"prefab": "GUI/DropDown", "id": ident, "name": name, "rect": rect([0, 1], [0, 1], [x, y - 28], list(DROP_DOWN))}]


def input_field(ident, name, x, y, width, value="", placeholder="", submit=None):
    """A one-line text field at (x, y) from the screen's top left: a tap focuses it, typing fills it;
    Return calls `submit` of the screen's component when given."""
    inner = {"anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [12, 4], "offsetMax": [-12, -4]}
    field = {"type": "InputField", "text": value, "textComponent": {"ref": ident + "Text", "component": "Text"},
             "placeholder": {"ref": ident + "Hint", "component": "Text"},
             "colors": {"highlightedColor": "#D8E6F5", "selectedColor": "#C4DAF2"}}
    if submit:
        field["onSubmit"] = [{"target": {"ref": "demo"}, "method": submit}]
    return {"id": ident, "name": name, "layer": "UI", "rect": rect([0, 1], [0, 1], [x, y], [width, 44]),
            "components": [{"type": "Image", "color": "#FFFFFF"}, field],
            "children": [
                {"id": ident + "Hint", "name": "Placeholder", "layer": "UI", "rect": inner,
                 "components": [{"type": "Text", "text": placeholder, "fontSize": 20, "alignment": 3,
                                 "fontStyle": 2, "color": "#7F8C99", "raycastTarget": False}]},
                {"id": ident + "Text", "name": "Text", "layer": "UI", "rect": inner,
                 "components": [{"type": "Text", "text": value, "fontSize": 20, "alignment": 3,
                                 "supportRichText": False, "color": "#101820", "raycastTarget": False}]}]}


def input_ref(ident):
    return {"ref": ident, "component": "InputField"}


def drop_down_ref(ident):
    return {"ref": ident, "component": "DropDownItem"}


def lumora_demo():
    component = {"type": "LumoraDemo", "startHead": input_ref("startHead"), "targetEmail": input_ref("targetEmail"),
                 "platform": drop_down_ref("platform"), "bundleDrowDown": drop_down_ref("bundle"),
                 "bannerType": drop_down_ref("bannerType"), "bannerPosition": drop_down_ref("bannerPosition"),
                 "bundleInput": input_ref("bundleInput"),
                 "bannerAdItem": {"ref": "banner", "component": "SDKBannerAdComponent"},
                 "CullInstallFlagToggle": {"ref": "cull", "component": "Toggle"},
                 "tipText": {"ref": "tip", "component": "Text"}}
    header = []
    for i, (ident, name, caption) in enumerate([("platform", "Platform", "Platform"),
                                                ("bundle", "Bundle", "Application id"),
                                                ("bannerType", "BannerType", "Banner size"),
                                                ("bannerPosition", "BannerPosition", "Banner position")]):
        header += drop_down(ident, name, caption, 40 + i * 305, -70)
    # The application ids offered at first; the manager's own id is added when it is not among them.
    header[3]["overrides"] = {"": {"components": {"DropDownItem": {
        "itemList": ["com.orbix.missions", "com.makers.missions", "com.makers.parking"]}}}}
    header.append(text("NewBundleCaption", "New id:", [40, -168], [90, 28], font=18, colour="#AFC3D6"))
    header.append(input_field("bundleInput", "NewBundle", 130, -160, 490, placeholder="com.example.game",
                              submit="AddBundle"))
    header.append({"name": "AddApplicationId", "layer": "UI", "rect": rect([0, 1], [0, 1], [650, -160], [280, 44]),
                   "components": [{"type": "Image", "color": "#2E6FB6"},
                                  {"type": "Button", "onClick": [{"target": {"ref": "demo"}, "method": "AddBundle"}]}],
                   "children": [label("addLabel", "Add application id")]})
    header.append({"id": "cull", "name": "CullInstalled", "layer": "UI",
                   "rect": rect([0, 1], [0, 1], [955, -160], [280, 44]),
                   "components": [{"type": "Image", "color": "#3A4B5E"},
                                  {"type": "Toggle", "isOn": False, "graphic": {"ref": "cullMark", "component": "Image"}}],
                   "children": [label("cullLabel", "Cull installed games"),
                                {"id": "cullMark", "name": "On", "layer": "UI",
                                 "rect": {"anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5], "sizeDelta": [14, 0]},
                                 "components": [{"type": "Image", "color": "#6BD36B", "raycastTarget": False}]}]})
    buttons = [
        ("Init", "Init", None), ("Show banner", "ShowBannerAd", None),
        ("Hide banner", "HideBannerAd", None), ("Reload banner", "CheckReload", None),
        ("More games: wait", "MoreGamesList_InitWithCheckTimeout", None),
        ("More games: show", "MoreGameList_ShowWithDelay", None),
        ("More games: time out", "MoreGameList_ShowAndCheck", True),
        ("House interstitial", "ShowInterstitialAds", None),
        ("Tip", "ShowTip", "A tip from the promotion test"), ("Send mail", "SendEmail", None),
    ]
    # The mail link, typed in its two parts, in a row under the buttons; Return in the address sends it.
    mail_y = -80 - 150 - 30 - ((len(buttons) + COLUMNS - 1) // COLUMNS) * (BUTTON[1] + GAP[1]) - 12
    header.append(text("MailCaption", "Mail link:", [40, mail_y - 8], [110, 28], font=18, colour="#AFC3D6"))
    header.append(input_field("startHead", "MailHead", 150, mail_y, 150, value="mailto:", placeholder="mailto:"))
    header.append(input_field("targetEmail", "MailAddress", 315, mail_y, 420, placeholder="name@example.com",
                              submit="SendEmail"))
    # The banner under test prefers the promotion banner; the network one stands in while none is ready.
    banner = {"id": "banner", "name": "Banner",
              "components": [{"type": "SDKBannerAdComponent", "ShowOption": {"Position": 2, "Size": 0},
                              "promotBannerOption": 1}]}
    scene("LumoraDemo", "the promotion client, its banner, more-games page and house interstitial.",
          component, [("tip", "")], buttons, extra_objects=[banner], extra_canvas=header, header_height=150)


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
                 "bannerSizeTypeItemList": [drop_down_ref("size")],
                 "positionTypeItemList": [drop_down_ref("position")],
                 "bannerPromotOptionTypeItemList": [drop_down_ref("option")]}
    header = []
    for i, (ident, name, caption) in enumerate([("size", "Size", "Banner size"), ("position", "Position", "Position"),
                                                ("option", "Option", "Promotion banner")]):
        header += drop_down(ident, name, caption, 40 + i * 305, -70)
    buttons = [("Close banner", "CloseBannerAd", None), ("Show banner", "ShowBannerAd", None)]
    screen = {"id": "screen", "name": "Screen",
              "components": [{"type": "SDKBannerAdComponent", "ShowOption": {"Position": 2, "Size": 0}}]}
    scene("SDKBannarTest", "one screen's banner with its size, position and promotion option.",
          component, [], buttons, extra_objects=[screen], extra_canvas=header, header_height=90)


def sdk_demo_scene():
    component = {"type": "SDKDemoScene", "dot": {"ref": "dot", "component": "RectTransform"}, "speed": 600,
                 "coverSceneName": "Cover", "gameScenName": "SDKDemoScene",
                 "levelInputField": input_ref("level"),
                 "timeScaleText": {"ref": "timeScale", "component": "Text"},
                 "levelIndexInputField": input_ref("count")}
    # The level id or event name, and the counter: the end of typing in it sets the counter.
    header = [text("LevelCaption", "Level / event:", [40, -78], [160, 28], font=18, colour="#AFC3D6"),
              input_field("level", "Level", 200, -70, 400, value="Level Up", placeholder="level id or event"),
              text("CountCaption", "Counter:", [640, -78], [100, 28], font=18, colour="#AFC3D6")]
    header.append(input_field("count", "Count", 740, -70, 160, value="0", placeholder="0"))
    header[-1]["components"][1]["onEndEdit"] = [{"target": {"ref": "demo"}, "method": "LevelIndexChange"}]
    status = [("timeScale", "Time scale:")]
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
          component, status, buttons, extra_canvas=header + [dot], header_height=60)


if __name__ == "__main__":
    drop_down_prefab()
    lumora_demo()
    ads_test_demo()
    sdk_bannar_test()
    sdk_demo_scene()
