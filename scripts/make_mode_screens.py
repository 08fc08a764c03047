#!/usr/bin/env python3
"""Writes the mode selection's content: the scene "ModeSelect" (the title's MODES button leads
there) with its top panel and shop panel, the widget screens of the mode tiles (ModesPanel), the
career level list (CareerModePanel), the crane mode panel (CraneModePanel) and the generic mode
panel (EndlessModePanel), the key pop-up "ModeBuyPop", and the older five-day login window
"DailyBonusCanvas" (nothing in the menus opens it), the older garage of the crane vehicles
(the scene "GarageOld"), the older level and map scenes "LevelSelect" and "SceneSelect", and the
crane levels' cargo models under CraneBoxPrefab/ with their preview in the crane mode panel, and the
older car list's vehicle pictures under Icon/VehicleIcon/ (copies of the garage's). The pictures these name are drawn by
content/Resources/Icon/make_mode_icons.py.

Run from anywhere: python3 scripts/make_mode_screens.py
"""
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RES = os.path.join(ROOT, "content", "Resources")

ORANGE, GREEN, NAVY, PANEL, WHITE, GOLD, ICE = "#F28C28", "#2E9E4F", "#0E1623", "#1A2A3F", "#FFFFFF", "#FFE08A", "#BFEFFF"


def ui(name, rect, components=None, children=None, **extra):
    obj = {"name": name, "layer": "UI", "rect": rect}
    if components:
        obj["components"] = components
    if children:
        obj["children"] = children
    obj.update(extra)
    return obj


def at(x, y, w, h, anchor=(0.5, 0.5), pivot=None):
    rect = {"anchorMin": list(anchor), "anchorMax": list(anchor), "anchoredPosition": [x, y], "sizeDelta": [w, h]}
    if pivot:
        rect["pivot"] = list(pivot)
    return rect


FILL = {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}


def text(value, size, colour=WHITE, align=4):
    return {"type": "Text", "text": value, "fontSize": size, "alignment": align, "color": colour, "raycastTarget": False}


def image(colour=None, sprite=None, raycast=False):
    c = {"type": "Image"}
    if sprite:
        c["sprite"] = {"asset": sprite}
    if colour:
        c["color"] = colour
    c["raycastTarget"] = raycast
    return c


def button(calls):
    return {"type": "Button", "onClick": [{"target": {"ref": t}, "method": m} for t, m in calls]}


def label(value, size, colour=WHITE):
    return ui("Label", FILL, [text(value, size, colour)])


def screen_root(name, widget, comment):
    return comment, {
        "id": "root", "name": name, "layer": "UI", "rect": FILL,
        "components": [widget, {"type": "CanvasGroup"},
                       {"type": "UITween", "tweenType": 5, "showTime": 0.25, "hideTime": 0.2, "showEase": 6,
                        "hideEase": 5, "startAlpha": 0, "showTargetAlpha": 1, "hideAlpha": 0},
                       {"type": "AudioGroupPlaySound", "audioGroupName": "Menu_Click01"}],
        "children": []}


def back_button(screen_id, x=70, y=-124):
    return ui("BackButton", at(x, y, 110, 56, (0, 1)),
              [image(ORANGE, raycast=True), button([("root", "PlaySound")]),
               {"type": "WidgetButton", "widgetData": {"id": screen_id}}, back_key(1)],
              [label("<b>BACK</b>", 24)])


def back_key(priority):
    # The back key presses the shown button of the highest priority: pop-ups over panels over the
    # screen's own back.
    return {"type": "BackKeyButton", "priority": priority}


def heading(value, y=-122):
    return ui("Heading", at(0, y, 700, 60, (0.5, 1)), [text("<b>" + value + "</b>", 40, "#FFB43A")])


def backdrop(colour="#0B1220"):
    return ui("Backdrop", FILL, [image(colour, raycast=True)])


def price_pill(price_id, icon, colour, x, y, w=120):
    return ui("Price", at(x, y, w, 40), [image(sprite="Icon/WalletPill")],
              [ui("Icon", at(22, 0, 32, 32, (0, 0.5)), [image(sprite=icon)]),
               dict(ui("Value", {"anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [40, 0], "offsetMax": [-10, 0]},
                       [text("0", 22, colour)]), id=price_id)], id=price_id + "Group")


def write(path, comment, obj):
    full = os.path.join(RES if not path.startswith("scenes/") else os.path.join(ROOT, "content"), path)
    with open(full, "w") as out:
        out.write("\n".join("// " + line for line in comment.strip().splitlines()) + "\n")
        json.dump(obj, out, indent=1)
        out.write("\n")


def modes_panel():
    comment, root = screen_root("ModesPanel", {"type": "ModeCreatorPanelW", "maker": {"ref": "grid"}}, """
Widget screen ModesPanel (9): the mode selection. The grid clones the tile template once per mode
record (3 by 2); each tile shows the mode's picture, name, lock and diamond price and opens the
mode's panel. Written by scripts/make_mode_screens.py.""")
    tile = ui("ModeTile", at(0, 0, 320, 236), [
        image(PANEL, raycast=True), {"type": "Button", "onClick": []},
        {"type": "ModeButton", "lockImage": {"ref": "tileLock"}, "ModeNameText": {"ref": "tileName"},
         "modeClickButton": {"ref": "tile", "component": "Button"}, "bgImage": {"ref": "tilePicture"},
         "priceText": {"ref": "tilePrice"}, "priceParent": {"ref": "tilePriceGroup"}}], [
        dict(ui("Picture", at(0, 22, 288, 180), [image()]), id="tilePicture"),
        dict(ui("Name", at(0, -96, 300, 36), [text("<b>MODE</b>", 28)]), id="tileName"),
        dict(ui("Lock", at(0, 22, 72, 72), [image(sprite="Icon/TitleLock")]), id="tileLock"),
        price_pill("tilePrice", "Icon/WalletDiamond", ICE, 90, 86)], id="tile")
    grid = ui("Grid", at(-340, 120, 10, 10),
              [{"type": "LevelListMaker", "copyLevel": {"ref": "tile"}, "tileX": 3, "tileY": 2,
                "tileXDistance": 340, "tileYDistance": -256, "pageDistance": 1280}], [tile], id="grid")
    root["children"] = [backdrop("#0B1220E6"), heading("SELECT MODE", -130), ui("Tiles", at(0, -50, 10, 10), children=[grid])]
    write("Widgets/ModesPanel.prefab.json", comment, root)


def career_panel():
    comment, root = screen_root("CareerModePanel", {"type": "CareerModePanel", "maker": {"ref": "grid"},
                                                    "introInfo": {"ref": "intro"}}, """
Widget screen CareerModePanel (15): the career levels, 8 by 5. Each icon shows the level's map
picture, number and best stars, or its lock with the key price; a locked level unlocks with keys
(or cash for the missing keys through "ModeBuyPop"). Written by scripts/make_mode_screens.py.""")
    icon = ui("LevelIcon", at(0, 0, 128, 88), [
        image(sprite="Icon/CareerModeLevelIcon/Level1", raycast=True), {"type": "Button", "onClick": []},
        {"type": "CareerModeIcon", "lockimage": {"ref": "iconLock"}, "levelText": {"ref": "iconNumber"},
         "starImage": {"ref": "iconStars"}, "Stars": [{"ref": "iconStar%d" % i} for i in range(3)],
         "starSprites": [{"asset": "Icon/LevelStarEmpty"}, {"asset": "Icon/LevelStar"}],
         "clickButton": {"ref": "icon", "component": "Button"}, "priceText": {"ref": "iconPrice"},
         "levelBG": {"ref": "icon", "component": "Image"}}], [
        ui("Shade", {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "sizeDelta": [0, 30]},
           [image("#0B1220A0")]),
        ui("Badge", at(0, 12, 56, 44), [image("#0B1220B0")]),
        dict(ui("Number", at(0, 12, 120, 50), [text("<b>1</b>", 34)]), id="iconNumber"),
        dict(ui("Stars", at(0, -29, 84, 24), [image("#00000000")],
                [ui("Empty%d" % i, at(-26 + 26 * i, 0, 24, 24), [image(sprite="Icon/LevelStarEmpty")]) for i in range(3)] +
                [dict(ui("Star%d" % i, at(-26 + 26 * i, 0, 24, 24), [image(sprite="Icon/LevelStar")]), id="iconStar%d" % i)
                 for i in range(3)]), id="iconStars"),
        dict(ui("Lock", FILL, [image("#0B122080")], [
            ui("Padlock", at(0, 12, 40, 40), [image(sprite="Icon/LevelLock")]),
            ui("Key", at(-18, -28, 24, 24), [image(sprite="Icon/WalletKey")]),
            dict(ui("Price", at(12, -28, 40, 26), [text("1", 22, GOLD, 3)]), id="iconPrice")]), id="iconLock")],
        id="icon")
    grid = ui("Grid", at(-483, 135, 10, 10),
              [{"type": "LevelListMaker", "copyLevel": {"ref": "icon"}, "tileX": 8, "tileY": 5,
                "tileXDistance": 138, "tileYDistance": -100, "pageDistance": 1280}], [icon], id="grid")
    root["children"] = [backdrop(), heading("CAREER"),
                        dict(ui("Intro", at(0, -160, 900, 30, (0.5, 1)), [text("", 22, "#DCE4EE")]), id="intro"),
                        ui("Levels", at(0, 0, 10, 10), children=[grid]), back_button(15)]
    write("Widgets/CareerModePanel.prefab.json", comment, root)


def crane_panel():
    comment, root = screen_root("CraneModePanel", {
        "type": "CraneModePanel", "maker": {"ref": "grid"}, "selectType1": {"ref": "pager"},
        "modeNameText": {"ref": "name"}, "priceText": {"ref": "price"}, "introInfo": {"ref": "intro"},
        "leftButton": {"ref": "left", "component": "Button"}, "rightButton": {"ref": "right", "component": "Button"}}, """
Widget screen CraneModePanel (16): the construction-crane free mode. Its name, introduction and
diamond price with the unlock button on the left; the crane levels on the right, 5 by 4, a
completed level's picture in full colour. Written by scripts/make_mode_screens.py.""")
    icon = ui("CraneIcon", at(0, 0, 132, 92), [
        image(sprite="Icon/MapCardFrame", raycast=True), {"type": "Button", "onClick": []},
        {"type": "CraneModeIcon", "levelText": {"ref": "craneNumber"}, "lockimage": {"ref": "craneLock"},
         "starImage": {"ref": "craneStars"}, "bgImage": {"ref": "craneIcon", "component": "Image"},
         "nomalbgSprite": {"asset": "Icon/MapCardFrame"}, "choosedbgSprite": {"asset": "Icon/MapCardOutline"},
         "clickButton": {"ref": "craneIcon", "component": "Button"}, "preViewImage": {"ref": "cranePreview"}}], [
        dict(ui("Preview", at(0, 0, 120, 80), [image()]), id="cranePreview"),
        dict(ui("Number", at(0, 4, 100, 50), [text("1", 34)]), id="craneNumber"),
        dict(ui("Stars", at(0, -30, 60, 20), [image("#00000000")]), id="craneStars"),
        dict(ui("Lock", at(0, 0, 44, 44), [image(sprite="Icon/LevelLock")]), id="craneLock")], id="craneIcon")
    grid = ui("Grid", at(-50, 135, 10, 10),
              [{"type": "LevelListMaker", "copyLevel": {"ref": "craneIcon"}, "tileX": 5, "tileY": 4,
                "tileXDistance": 146, "tileYDistance": -110, "pageDistance": 1280}], [icon], id="grid")
    info = ui("Info", at(250, -40, 420, 520, (0, 0.5)), [image(PANEL)], [
        dict(ui("Name", at(0, -40, 400, 50, (0.5, 1)), [text("<b>CRANE</b>", 34, "#FFB43A")]), id="name"),
        ui("CargoPreview", at(0, 110, 360, 160), [{"type": "RawImage", "raycastTarget": False}], [
            ui("PrevCargo", at(22, 0, 36, 60, (0, 0.5)), [image("#33404FC0", raycast=True), button([("cargo", "OnLeft")])], [label("<", 28)], id="cargoLeft", active=False),
            ui("NextCargo", at(-22, 0, 36, 60, (1, 0.5)), [image("#33404FC0", raycast=True), button([("cargo", "OnRight")])], [label(">", 28)], id="cargoRight"),
            ui("Caption", at(0, 14, 360, 26, (0.5, 0)), [text("CARGO OF THE LEVELS", 16, "#DCE4EE")])], id="cargoPreview"),
        dict(ui("Intro", at(0, -40, 380, 110), [text("", 22, "#DCE4EE")]), id="intro"),
        ui("UnlockButton", at(0, 50, 300, 70, (0.5, 0)), [image(GREEN, raycast=True), button([("root", "OnClick")])], [
            ui("Label", at(-50, 0, 180, 60), [text("<b>UNLOCK</b>", 28)]),
            ui("Icon", at(64, 0, 34, 34), [image(sprite="Icon/WalletDiamond")]),
            dict(ui("Price", at(112, 0, 60, 50), [text("0", 28, ICE, 3)]), id="price")])])
    pages = ui("Pages", at(0, 0, 10, 10), [{"type": "PageSelect", "maxPage": 1}], [grid], id="pager")
    # OnLeft moves the pages to the left (the next page), OnRight back.
    arrows = [ui("LeftButton", at(320, -290, 80, 44),  [image("#33404F", raycast=True), button([("root", "OnLeft")])],
                 [label("<b>></b>", 34)], id="left"),
              ui("RightButton", at(160, -290, 80, 44), [image("#33404F", raycast=True), button([("root", "OnRight")])],
                 [label("<b><</b>", 34)], id="right")]
    # The cargo models stand far below the menus, seen only by the preview camera.
    stage = {"id": "cargo", "name": "CargoStage", "transform": {"position": [0, -1000, 0]},
             "components": [{"type": "CraneModelShowPanel", "modelSpace": {"ref": "cargoSpace"}, "inGame": False,
                             "leftButton": {"ref": "cargoLeft"}, "rightButton": {"ref": "cargoRight"}},
                            {"type": "CraneModelShowCameraInfo", "targetPosition": [0, 3, -9],
                             "preview": {"ref": "cargoPreview", "component": "RawImage"}}],
             "children": [{"id": "cargoSpace", "name": "Models"},
                          {"name": "PreviewLight", "transform": {"rotation": [50, -30, 0]}, "components": [{"type": "Light"}]},
                          {"name": "PreviewCamera", "transform": {"position": [0, 3, -12], "rotation": [14, 0, 0]},
                           "components": [{"type": "Camera", "clearFlags": 2, "backgroundColor": "#F4C98A", "fieldOfView": 40,
                                           "depth": -5, "targetTexture": {"asset": "CraneBoxPrefab/Preview"}}]}]}
    root["children"] = [backdrop(), heading("CONSTRUCTION CRANE"), info, pages] + arrows + [back_button(16), stage]
    write("Widgets/CraneModePanel.prefab.json", comment, root)


def endless_panel():
    comment, root = screen_root("EndlessModePanel", {
        "type": "EndlessMode", "bgImage": {"ref": "picture"}, "modeNameText": {"ref": "name"},
        "lockObj": {"ref": "lock"}, "priceText": {"ref": "price"}, "introInfo": {"ref": "intro"},
        "tapToEnter": {"ref": "enter"}}, """
Widget screen EndlessModePanel (17): a mode without a level list of its own. Its big picture is
the button: locked, it unlocks the mode for the diamonds shown; unlocked, it opens the garage.
Written by scripts/make_mode_screens.py.""")
    window = ui("Window", at(0, -30, 720, 560), [image(PANEL)], [
        dict(ui("Name", at(0, -40, 680, 50, (0.5, 1)), [text("<b>MODE</b>", 38, "#FFB43A")]), id="name"),
        dict(ui("Picture", at(0, 40, 400, 250), [image(raycast=True), button([("root", "OnClick")])]), id="picture"),
        dict(ui("Lock", at(0, 40, 400, 250), [image("#0B122060")], [
            ui("Padlock", at(0, 20, 84, 84), [image(sprite="Icon/TitleLock")]),
            # The price stands in the sky of the picture, clear of the vehicle and its wheels.
            ui("Unlock", at(0, 88, 200, 54), [image(GREEN)], [
                ui("Icon", at(-60, 0, 34, 34), [image(sprite="Icon/WalletDiamond")]),
                dict(ui("Price", at(30, 0, 120, 50), [text("0", 30, ICE)]), id="price")])]), id="lock"),
        dict(ui("Intro", at(0, -150, 640, 70), [text("", 24, "#DCE4EE")]), id="intro"),
        dict(ui("TapToEnter", at(0, 50, 400, 40, (0.5, 0)), [text("<b>TAP THE PICTURE TO ENTER</b>", 26, GOLD)]),
             id="enter")])
    root["children"] = [backdrop(), window, back_button(17)]
    write("Widgets/EndlessModePanel.prefab.json", comment, root)


def buy_pop():
    comment = """
The key pop-up "ModeBuyPop", opened under "FWindow" by a locked career level when keys are short:
its question, the cash price of the missing keys on the buy button (OnBuy calls the opener's
method) and the close button. Written by scripts/make_mode_screens.py."""
    root = ui("ModeBuyPop", FILL, [{"type": "ModeBuyPop", "info": {"ref": "question"}, "body": {"ref": "body"},
                                     "cashText": {"ref": "cash"}}], [
        ui("Backdrop", FILL, [image("#0B1220B8", raycast=True)]),
        dict(ui("Body", at(0, 0, 600, 320), [image(PANEL)], [
            ui("Heading", at(0, -40, 540, 50, (0.5, 1)), [text("<b>UNLOCK LEVEL</b>", 32, "#FFB43A")]),
            dict(ui("Question", at(0, 30, 540, 90), [text("", 26)]), id="question"),
            ui("BuyButton", at(0, 60, 260, 72, (0.5, 0)), [image(GREEN, raycast=True), button([("root", "OnBuy")])], [
                ui("Coin", at(-80, 0, 40, 40), [image(sprite="Icon/WalletCash")]),
                dict(ui("Price", at(24, 0, 160, 60), [text("0", 30, GOLD)]), id="cash")]),
            ui("Close", at(-30, -30, 44, 44, (1, 1)), [image("#33404F", raycast=True), button([("root", "Close")]), back_key(3)],
               [label("X", 24)])]), id="body")], id="root")
    write("ModeBuyPop.prefab.json", comment, root)


def read_prefab(path):
    """A prefab of the content as its object tree (its comment lines left out)."""
    with open(os.path.join(RES, path)) as source:
        text = "".join(line for line in source if not line.lstrip().startswith("//"))
    return json.loads(text)


def in_screen_panel(path, prefix, name, strip, close_ids=()):
    """A widget screen's prefab made into a panel of the mode select's top panel: its ids take a
    prefix, the widget shell and its click sounds go, the listed close buttons call the top
    panel's OnPanelBack, and its tween gets a name and takes the panel off the screen when hidden
    (or its backdrop would keep every tap)."""
    root = read_prefab(path)

    def walk(obj):
        if "id" in obj:
            obj["id"] = prefix + obj["id"]
        comps = []
        for comp in obj.get("components", []):
            if comp["type"] in strip or comp["type"] == "WidgetButton":
                continue
            if comp["type"] == "Button" and "onClick" in comp:
                comp["onClick"] = [c for c in comp["onClick"] if c.get("method") != "PlaySound"]
            comps.append(comp)
        rename_refs(comps)
        if obj.get("name") in close_ids:
            for comp in comps:
                if comp["type"] == "Button":
                    comp["onClick"] = [{"target": {"ref": "topPanel"}, "method": "OnPanelBack"}]
            comps.append(back_key(2))
        obj["components"] = comps
        obj["children"] = [walk(child) for child in obj.get("children", [])]
        return obj

    def rename_refs(value):
        if isinstance(value, dict):
            for key, item in value.items():
                if key == "ref" and isinstance(item, str):
                    value[key] = prefix + item
                elif key != "children":
                    rename_refs(item)
        elif isinstance(value, list):
            for item in value:
                rename_refs(item)

    walk(root)
    root["name"] = name
    root["active"] = False
    for comp in root["components"]:
        if comp["type"] == "UITween":
            comp["tweenName"] = name
            comp["rootTarget"] = {"ref": root["id"]}
    return root


def scene():
    comment = """
The mode selection scene "ModeSelect" (not a build scene; the title's MODES button loads it through
"Loading"). The canvas opens the mode tiles (screen ModesPanel) on the widget stack; the top panel
shows the wallet, whose counters open the shop panel. Written by scripts/make_mode_screens.py."""

    def pill(pid, x, icon, kind, colour, ref):
        return ui(pid, at(x, 0, 180, 56, (0, 0.5), (0, 0.5)), [image(sprite="Icon/WalletPill", raycast=True), {"type": "Button", "onClick": []}], [
            ui("Icon", at(30, 0, 48, 48, (0, 0.5)), [image(sprite=icon)]),
            dict(ui("Value", {"anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [60, 0], "offsetMax": [-18, 0]},
                    [text("0", 28, colour, 5), {"type": "Coins", "text": {"ref": ref, "component": "Text"}, "_moneyType": kind}]),
                 id=ref)], id=pid.lower())

    # The top panel shows and hides its panels by their tween's name; faded out, the panel also
    # leaves the screen, or its backdrop would keep every tap.
    shop = ui("ShopPanel", FILL, [{"type": "UITween", "tweenType": 5, "tweenName": "ShopPanel", "showTime": 0.25, "hideTime": 0.2,
                                   "startAlpha": 0, "showTargetAlpha": 1, "hideAlpha": 0, "rootTarget": {"ref": "shop"}},
                                  {"type": "CanvasGroup"}], [
        ui("Backdrop", FILL, [image("#0B1220C0", raycast=True)]),
        ui("Window", at(0, -30, 600, 360), [image(sprite="Icon/TitlePanel")], [
            ui("Heading", at(0, -50, 500, 50, (0.5, 1)), [text("<b>SHOP</b>", 36, "#FFB43A")]),
            ui("Info", at(0, 10, 520, 110), [text("The shop opens soon.\nEarn cash, keys and diamonds\nin the missions and the daily bonus.", 24, "#DCE4EE")]),
            ui("CloseButton", at(0, 40, 220, 64, (0.5, 0)), [image(ORANGE, raycast=True), button([("topPanel", "OnPanelBack")]), back_key(2)],
               [label("<b>CLOSE</b>", 28)])])], id="shop", active=False)
    # The daily bonus, achievements and sound settings open as panels of this screen; the daily
    # and achievement buttons show once a level has been completed.
    daily = in_screen_panel("Widgets/DailyPanle.prefab.json", "daily_", "DailyPanel", ("DailyPanelW",), ("Close",))
    achievements = in_screen_panel("Widgets/AchievementPanel.prefab.json", "ach_", "AchievementPanel", (), ("CloseButton",))
    settings = in_screen_panel("Widgets/SettingPanel.prefab.json", "set_", "SettingPanel", ("SettingPanelW",))

    def close_in_place_of(obj, name):
        # The garage's shortcut into the career has no place here: its spot takes the close button.
        for i, child in enumerate(obj.get("children", [])):
            if child.get("name") == name:
                obj["children"][i] = ui("CloseButton", child["rect"],
                                        [image(ORANGE, raycast=True), button([("topPanel", "OnPanelBack")]), back_key(2)],
                                        [label("<b>CLOSE</b>", 28)])
                return True
            if close_in_place_of(child, name):
                return True
        return False
    assert close_in_place_of(settings, "CareerButton")

    def top_button(tid, x, caption):
        return ui(tid.capitalize() + "Button", at(x, 0, 100, 56, (1, 0.5)), [
            image("#24324A", raycast=True), {"type": "Button"},
            {"type": "ThreeStateButton", "_button": {"ref": tid, "component": "Button"}, "selectedObj": {"ref": tid + "Selected"}}], [
            dict(ui("SelectedImage", FILL, [image(ORANGE)]), id=tid + "Selected", active=False),
            label("<b>" + caption + "</b>", 20)], id=tid)

    top = ui("TopPanel", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 90]}, [
        {"type": "TopPanel", "cashButton": {"ref": "cashpill", "component": "Button"},
         "tokenKeyButton": {"ref": "keypill", "component": "Button"},
         "diamondButton": {"ref": "diamondpill", "component": "Button"}, "shopPanel": {"ref": "shop"},
         "settingButton": {"ref": "setting", "component": "ThreeStateButton"},
         "dailyButton": {"ref": "daily", "component": "ThreeStateButton"},
         "achievementButton": {"ref": "achievement", "component": "ThreeStateButton"},
         "dailyPanel": {"ref": daily["id"], "component": "DailyBonusControl"},
         "settingPanel": {"ref": settings["id"], "component": "SoundSetting"},
         "achievementPanel": {"ref": achievements["id"]}},
        image(NAVY + "C8")], [
        pill("CashPill", 150, "Icon/WalletCash", 0, GOLD, "cash"),
        pill("KeyPill", 350, "Icon/WalletKey", 1, GOLD, "keys"),
        pill("DiamondPill", 550, "Icon/WalletDiamond", 2, ICE, "diamonds"),
        top_button("achievement", -430, "CUPS"),
        top_button("daily", -320, "DAILY"),
        top_button("setting", -210, "SOUND"),
        ui("BackButton", at(-80, 0, 120, 56, (1, 0.5)), [image(ORANGE, raycast=True), button([("canvas", "OnBack")]), back_key(0)],
           [label("<b>TITLE</b>", 24)])], id="topPanel")
    canvas = ui("Canvas", {}, [{"type": "Canvas"},
                               {"type": "CanvasScaler", "uiScaleMode": 1, "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5},
                               {"type": "ModeSelectCanvas"}], [
        ui("Sky", FILL, [image(sprite="Icon/TitleSky")]),
        ui("Ground", {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "sizeDelta": [0, 120]}, [image("#4E7F3E")]),
        ui("Screens", FILL, id="screens"),
        top, shop, daily, achievements, settings,
        ui("FWindow", FILL, [{"type": "FinalPosition", "positionType": 10}])], id="canvas", tag="Parent")
    objects = [
        {"name": "Main Camera", "components": [{"type": "Camera", "clearFlags": 2, "backgroundColor": "#14161C"}]},
        {"name": "GameData", "components": [{"type": "GameDataStarter"}]},
        {"name": "WidgetManager", "components": [{"type": "WidgetManager", "m_parent": {"ref": "screens"}}]},
        {"name": "AudioManager", "components": [{"type": "AudioManager"}]},
        canvas]
    write("scenes/ModeSelect.scene.json", comment, {"name": "ModeSelect", "objects": objects})


def daily_canvas():
    comment = """
The older five-day login window "DailyBonusCanvas" with its own canvas: the window slides in a second
after it is made and pays the day's cell (the fifth shows "+???" until paid). Nothing in the menus
opens it. Written by scripts/make_mode_screens.py."""
    coins = [100, 200, 300, 500, 1000]
    cells = []
    for i, amount in enumerate(coins):
        cid = "day%d" % i
        cells.append(ui("Day%d" % (i + 1), at(-340 + 170 * i, -10, 150, 210), [
            image(sprite="Icon/DailyCard"),
            {"type": "DayItem", "day": {"ref": cid + "Caption"}, "TodayImage": {"ref": cid + "Today"},
             "money": {"ref": cid + "Money"}, "hasImage": {"ref": cid + "Got"}, "coins": amount,
             "hideMoney": i == len(coins) - 1, "sound": {"asset": "Audio/checkpoint"}}], [
            dict(ui("Today", at(0, 0, 166, 226), [image(sprite="Icon/MapCardOutline")]), id=cid + "Today"),
            dict(ui("Caption", at(0, -26, 140, 36, (0.5, 1)), [text("DAY %d" % (i + 1), 26, "#FFB43A")]), id=cid + "Caption"),
            ui("Coin", at(0, 14, 64, 64), [image(sprite="Icon/WalletCash")]),
            dict(ui("Money", at(0, 30, 140, 40, (0.5, 0)), [text("", 28, GOLD)]), id=cid + "Money"),
            dict(ui("Got", at(0, 0, 150, 210), [image("#0B122090")], [label("<b>GOT</b>", 34, "#7CE08A")]), id=cid + "Got")],
            id=cid))
    window = ui("Window", FILL, [{"type": "DailyBonusCtrl", "list": [{"ref": "day%d" % i} for i in range(5)], "days": 5,
                                  "closeButton": {"ref": "close"}}], [
        ui("Backdrop", FILL, [image("#0B1220B8", raycast=True)]),
        ui("Panel", at(0, 0, 920, 400), [image(PANEL)], [
            ui("Heading", at(0, -36, 600, 50, (0.5, 1)), [text("<b>DAILY BONUS</b>", 36, "#FFB43A")]),
            ui("Days", at(0, -20, 10, 10), children=cells),
            ui("Close", at(-30, -30, 48, 48, (1, 1)), [image("#33404F", raycast=True), button([("window", "Close")])],
               [label("X", 26)], id="close")])], id="window")
    root = {"name": "DailyBonusCanvas", "layer": "UI", "rect": {},
            "components": [{"type": "Canvas", "sortingOrder": 10},
                           {"type": "CanvasScaler", "uiScaleMode": 1, "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5}],
            "children": [window]}
    write("DailyBonusCanvas.prefab.json", comment, root)


def tween(name, kind=5, hidden=True, target=None):
    t = {"type": "UITween", "tweenType": kind, "tweenName": name, "showTime": 0.15, "hideTime": 0.1,
         "startAlpha": 0, "showTargetAlpha": 1, "hideAlpha": 0, "isHide": hidden}
    if kind == 1:
        t.update({"showStartScale": [0, 0, 1], "showTargetScale": [1, 1, 1], "hideScale": [0, 0, 1]})
    if target:
        t["rootTarget"] = {"ref": target}
    return t


def garage_old_scene():
    comment = """
The older garage of the construction-crane vehicles, scene "GarageOld" (not a build scene and not
opened by the menus; start it with --scene GarageOld): the show model of the chosen vehicle on a
turntable, left and right between the mode's vehicles, the paint, wheel and upgrade tabs with
their rows, the speed and handling bars with the level lights, the lock with the price and the
buy button while the vehicle is locked, and play, which opens the crane mode panel. Written by
scripts/make_mode_screens.py."""

    def tab(tid, label_text, x, method):
        return ui(label_text.title() + "Tab", at(x, 150, 150, 48, (0.5, 0)),
                  [image("#24324A", raycast=True), button([("garage", "PlaySound"), ("garage", method)]),
                   {"type": "ThreeStateButton", "_button": {"ref": tid, "component": "Button"}, "selectedObj": {"ref": tid + "Sel"}}],
                  [ui("SelectedImage", FILL, [image("#F2B705")], id=tid + "Sel", active=False),
                   label(label_text, 20)], id=tid)

    def item_row(rid, kind, banner):
        template = ui("ItemButton", at(0, 0, 64, 64, (0, 0.5)), [
            image("#33404F", raycast=True), {"type": "Button", "onClick": []},
            {"component": "ItemBuyButton", "paintColor": {"ref": rid + "Swatch"}, "carlock": {"ref": rid + "Lock"},
             "clickButton": {"ref": rid + "Template", "component": "Button"}, "type": kind,
             "choosedImage": {"ref": rid + "Chosen"}}], [
            ui("Chosen", at(0, 0, 72, 72), [image(sprite="Icon/MapCardOutline")], id=rid + "Chosen"),
            ui("Swatch", at(0, 0, 52, 52), [image(sprite="Icon/GarageSwatch" if kind == 1 else None)], id=rid + "Swatch"),
            ui("Lock", at(18, 18, 26, 26), [image(sprite="Icon/GarageLock")], id=rid + "Lock")], id=rid + "Template")
        row = ui("Row", at(0, 0, 420, 80), [{"type": "ItemListCtrl", "plane": {"ref": rid}, "copyobj": {"ref": rid + "Template"},
                                               "offset": [40, 0], "distance": 84}], [template], id=rid)
        return ui(banner, at(0, 70, 560, 90, (0.5, 0)), [{"type": "CanvasGroup"}, tween(banner, target=rid + "Holder")],
                  [ui("Holder", FILL, [image("#0E1623C8")], [row], id=rid + "Holder", active=False)])

    def bar(bid, label_text, y):
        return ui(label_text.title(), at(20, y, 260, 50, (0, 1), (0, 1)), children=[
            ui("Label", at(0, 0, 260, 24, (0, 1), (0, 1)), [text(label_text, 18, "#DCE4EE", 3)]),
            ui("Back", at(0, -30, 260, 14, (0, 1), (0, 1)), [image("#24324A")]),
            ui("Max", at(0, -30, 260, 14, (0, 1), (0, 1)), [{"component": "Image", "type": 3, "fillMethod": 0,
                                                            "fillOrigin": 0, "fillAmount": 0, "color": "#4A6A8A", "raycastTarget": False}], id=bid + "Max"),
            ui("Now", at(0, -30, 260, 14, (0, 1), (0, 1)), [{"component": "Image", "type": 3, "fillMethod": 0,
                                                            "fillOrigin": 0, "fillAmount": 0, "color": "#46B4F0", "raycastTarget": False}], id=bid)])

    lights = [ui("Light%d" % (i + 1), at(20 + 52 * i, -150, 44, 14, (0, 1), (0, 1)), [image("#F2B705")], id="light%d" % i) for i in range(5)]
    card = ui("Performance", at(24, -120, 300, 190, (0, 1), (0, 1)), [image("#0E1623C8"),
              {"type": "SpeedAndHandleLevel", "lightLevels": [{"ref": "light%d" % i} for i in range(5)]}],
              [bar("speed", "SPEED", -14), bar("handl", "HANDLING", -72)] +
              [ui("LightBack%d" % (i + 1), at(20 + 52 * i, -150, 44, 14, (0, 1), (0, 1)), [image("#24324A")]) for i in range(5)] + lights,
              id="card")
    upgrade = ui("UpgradeBanner", at(0, 70, 560, 90, (0.5, 0)), [{"type": "CanvasGroup"}, tween("UpgradeBanner", target="upgradeHolder")], [
        ui("Holder", FILL, [image("#0E1623C8")], [
            ui("Buttons", FILL, [tween("UpgradeButtonMask", kind=1, hidden=False, target="upgradeButtons")], [
                ui("Group", FILL, children=[
                    ui("UpgradeButton", at(-130, 0, 260, 64), [image(GREEN, raycast=True), button([("garage", "PlaySound"), ("garage", "OnClickUpdate")])], [
                        ui("Label", at(-50, 0, 150, 50), [text("<b>UPGRADE</b>", 24)]),
                        ui("Coin", at(50, 0, 30, 30), [image(sprite="Icon/GarageCoin")]),
                        ui("Price", at(100, 0, 80, 50), [text("0", 24, GOLD, 3)], id="upgradePrice")]),
                    ui("FullButton", at(150, 0, 220, 64), [image("#7B4FD6", raycast=True), button([("garage", "PlaySound"), ("garage", "OnFullUpdate")])], [
                        ui("Icon", at(-70, 0, 36, 36), [image(sprite="Icon/GarageWatchAd")]),
                        ui("Label", at(20, 0, 150, 50), [text("<b>MAX FREE</b>", 22)])])], id="upgradeButtons")]),
            ui("Maxed", at(0, 0, 400, 50), [text("TOP LEVEL", 26, GOLD)])], id="upgradeHolder", active=False)])
    lock = ui("CarLock", at(0, 0, 10, 10), [tween("CarLock", kind=1, target="lockPanel")], [
        ui("LockPanel", at(0, -160, 360, 150, (0.5, 1)), [image("#0E1623E0")], [
            ui("Lock", at(-140, 40, 44, 44), [image(sprite="Icon/GarageLock")]),
            ui("Title", at(20, 40, 260, 40), [text("LOCKED", 28, "#F2B705", 3)]),
            ui("BuyButton", at(0, -30, 300, 60), [image(GREEN, raycast=True), button([("garage", "PlaySound"), ("garage", "BuyCar")])], [
                ui("Coin", at(-110, 0, 34, 34), [image(sprite="Icon/GarageCoin")]),
                ui("Price", at(20, 0, 200, 50), [text("0", 28)], id="carPrice")])], id="lockPanel", active=False)])
    arrows = [ui("LeftButton", at(60, 0, 70, 110, (0, 0.5)), [image("#24324AD0", raycast=True), button([("garage", "PlaySound"), ("garage", "OnLeft")])],
                 [label("<b><</b>", 44)]),
              ui("RightButton", at(-60, 0, 70, 110, (1, 0.5)), [image("#24324AD0", raycast=True), button([("garage", "PlaySound"), ("garage", "OnRight")])],
                 [label("<b>></b>", 44)])]
    play = ui("PlayButton", at(-24, 24, 240, 90, (1, 0), (1, 0)), [image(GREEN, raycast=True), button([("garage", "PlaySound"), ("garage", "Play")])],
              [label("<b>PLAY</b>", 40)])
    back = ui("BackButton", at(24, 24, 110, 90, (0, 0), (0, 0)), [image("#24324A", raycast=True), {"type": "Button", "onClick": [{"target": {"ref": "garage"}, "method": "PlaySound"},
                                                            {"target": {"ref": "cover"}, "method": "LoadScene", "argument": "Cover"}]}, back_key(0)],
              [label("<b>BACK</b>", 24)])
    # The item pop-up of the garage, as the garage scene has it.
    popup = item_popup()
    canvas = ui("Canvas", {}, [{"type": "Canvas"},
                               {"type": "CanvasScaler", "uiScaleMode": 1, "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5}], [
        {"id": "topBar", "prefab": "UI/TopBar"}, card,
        tab("tabPaint", "PAINT", -160, "PaintClick"), tab("tabWheel", "WHEELS", 0, "WheelClick"), tab("tabUpgrade", "UPGRADE", 160, "UpgradeClick"),
        item_row("paintRow", 1, "PaintBanner"), item_row("wheelRow", 0, "WheelBanner"), upgrade, lock] + arrows + [play, back, popup,
        ui("FWindow", FILL, [{"type": "FinalPosition", "positionType": 10}])], id="canvas", tag="Parent")
    garage = {"id": "garage", "name": "GarageOld", "components": [
        {"type": "AudioGroupPlaySound", "audioGroupName": "Menu_Click01"},
        {"type": "Garage_Old", "busSpace": {"ref": "busSpace"}, "paints": {"ref": "paintRow", "component": "ItemListCtrl"},
         "wheels": {"ref": "wheelRow", "component": "ItemListCtrl"},
         "speedLevel": {"ref": "speed", "component": "Image"}, "speedMaxLevel": {"ref": "speedMax", "component": "Image"},
         "handlLevel": {"ref": "handl", "component": "Image"}, "handlMaxLevel": {"ref": "handlMax", "component": "Image"},
         "upDateNeedMoney": {"ref": "upgradePrice", "component": "Text"}, "carNeedMoney": {"ref": "carPrice", "component": "Text"},
         "paintButton": {"ref": "tabPaint", "component": "ThreeStateButton"}, "wheelButton": {"ref": "tabWheel", "component": "ThreeStateButton"},
         "upgradeButton": {"ref": "tabUpgrade", "component": "ThreeStateButton"},
         "speedAndHandleLevel": {"ref": "card", "component": "SpeedAndHandleLevel"}}]}
    objects = [
        {"name": "GameData", "components": [{"type": "GameDataStarter"}]},
        {"name": "WidgetManager", "components": [{"type": "WidgetManager"}]},
        {"name": "AudioManager", "components": [{"type": "AudioManager"}]},
        {"name": "CameraPivot", "transform": {"position": [0, 1.2, 0], "rotation": [16, 215, 0]},
         "children": [{"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -16]},
                       "components": [{"type": "Camera", "clearFlags": 2, "backgroundColor": "#2A3A4E", "fieldOfView": 50}]}]},
        {"name": "Directional Light", "transform": {"rotation": [50, -30, 0]}, "components": [{"type": "Light"}]},
        {"name": "Floor", "transform": {"position": [0, -0.06, 0], "scale": [60, 1, 60]},
         "components": [{"type": "MeshFilter", "builtin": "Plane"}, {"type": "MeshRenderer", "materials": [{"asset": "Bus/Materials/Road"}]}]},
        {"name": "Turntable", "transform": {"position": [0, -0.05, 0], "scale": [12, 0.05, 12]},
         "components": [{"type": "MeshFilter", "builtin": "Cylinder"}, {"type": "MeshRenderer", "materials": [{"asset": "Bus/Materials/Concrete"}]}]},
        {"id": "busSpace", "name": "ShowSpace"},
        garage, canvas,
        {"id": "cover", "name": "BackToCover", "components": [{"type": "SceneLoading"}]}]
    write("scenes/GarageOld.scene.json", comment, {"name": "GarageOld", "objects": objects})


def item_popup():
    """The garage scene's item unlock pop-up ("ItemUnlockPopup"), read from that scene."""
    import re
    text = open(os.path.join(ROOT, "content", "scenes", "Garage.scene.json")).read()
    text = re.sub(r"^\s*//.*$", "", text, flags=re.M)
    found = []

    def walk(obj):
        if obj.get("name") == "ItemUnlockPopup":
            found.append(obj)
        for child in obj.get("children", []):
            walk(child)
    for obj in json.loads(text)["objects"]:
        walk(obj)
    return found[0]


CARGO_COLOURS = ["Bus/Materials/Red", "Bus/Materials/Blue", "Bus/Materials/Green", "Bus/Materials/Purple"]


def cargo_models():
    """One cargo model per crane level: containers stacked as the level asks, more with each level."""
    folder = os.path.join(RES, "CraneBoxPrefab")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "Preview.rendertexture.json"), "w") as out:
        out.write('{"width": 360, "height": 160, "depth": 24}\n')
    data = json.load(open(os.path.join(RES, "gde_data.json")))
    for key, record in data.items():
        if not key.startswith("ConstructionCrane_Level"):
            continue
        count = min(12, record["levelNumber"])
        parts = [{"name": "Base", "transform": {"position": [0, -0.1, 0], "scale": [7, 0.2, 4]},
                  "components": [{"type": "MeshFilter", "builtin": "Cube"},
                                 {"type": "MeshRenderer", "materials": [{"asset": "Bus/Materials/Concrete"}]}]}]
        for i in range(count):
            column, row = i % 4, i // 4
            parts.append({"name": "Container%d" % (i + 1),
                          "transform": {"position": [-2.4 + 1.6 * column, 0.5 + 1.0 * row, 0], "scale": [1.5, 0.95, 2.4]},
                          "components": [{"type": "MeshFilter", "builtin": "Cube"},
                                         {"type": "MeshRenderer", "materials": [{"asset": CARGO_COLOURS[(i + row) % 4]}]}]})
        prefab = {"name": record["viewPath"], "children": parts}
        with open(os.path.join(folder, record["viewPath"] + ".prefab.json"), "w") as out:
            out.write("// Cargo model of %s, written by scripts/make_mode_screens.py.\n" % key)
            json.dump(prefab, out, indent=1)
            out.write("\n")


def vehicle_icons():
    """The older car list's vehicle pictures under Icon/VehicleIcon/: the garage's own icons."""
    import shutil
    folder = os.path.join(RES, "Icon", "VehicleIcon")
    os.makedirs(folder, exist_ok=True)
    data = json.load(open(os.path.join(RES, "gde_data.json")))
    for icon in sorted({record["icon"] for record in data.values() if isinstance(record, dict) and record.get("_gdeSchema") == "Car"}):
        shutil.copyfile(os.path.join(RES, "Icon", icon + ".png"), os.path.join(folder, icon + ".png"))


def older_level_icon():
    """The older level icon (number, three stars, lock) of the level map and the career Pro list."""
    return ui("LevelIcon", at(0, 0, 96, 96), [image(sprite="Icon/LevelButton", raycast=True), button([("levelIcon", "OnClick")]),
                                             {"type": "LevelIcon", "levelText": {"ref": "levelNumber"}, "lockimage": {"ref": "levelLock"},
                                              "starImage": {"ref": "levelStars"},
                                              "starImages": [{"ref": "levelStar%d" % i} for i in range(3)]}], [
        ui("Number", at(0, 8, 90, 50), [text("1", 34)], id="levelNumber"),
        ui("Stars", at(0, -32, 84, 24), children=[ui("Star%d" % i, at(-26 + 26 * i, 0, 24, 24), [image(sprite="Icon/LevelStar")], id="levelStar%d" % i)
                                                  for i in range(3)], id="levelStars"),
        ui("Lock", at(0, 0, 44, 44), [image(sprite="Icon/LevelLock")], id="levelLock")], id="levelIcon")


def pro_panel():
    comment, root = screen_root("ConstructionCraneMode_Pro", {
        "type": "CraneMode_Pro", "maker": {"ref": "grid"}, "selectType1": {"ref": "pages", "component": "SelectType1"},
        "StarNumberFillImage": {"ref": "starFill", "component": "Image"}, "starTipPanel": {"ref": "starTip"},
        "tiptoog": {"ref": "tipToggle", "component": "Toggle"}}, """
Widget screen ConstructionCraneMode_Pro (19): the career levels with the older level icon, 5 by 2 a
page (drag to turn), and the career stars' progress toward the free mode. The older garage's play
opens it in the career. Written by scripts/make_mode_screens.py.""")
    grid = ui("Grid", at(-480, 70, 10, 10), [{"type": "LevelListMaker", "copyLevel": {"ref": "levelIcon"}, "tileX": 5, "tileY": 2,
                                             "tileXDistance": 240, "tileYDistance": -160, "pageDistance": 1280}], [older_level_icon()], id="grid")
    pages = ui("Pages", at(0, 0, 1280, 400), [image("#00000001", raycast=True),
                                              {"type": "SelectType1", "rectTransfrom": {"ref": "pages"}, "maxPage": 4, "pageDistance": 1280, "fixLimit": True}],
               [grid], id="pages")
    viewport = ui("Viewport", at(0, -20, 1280, 400), [{"type": "RectMask2D"}], [pages])
    stars = ui("StarTip", at(0, 40, 620, 70, (0.5, 0)), [image(PANEL)], [
        ui("Star", at(30, 0, 40, 40, (0, 0.5)), [image(sprite="Icon/LevelStar")]),
        ui("Bar", at(20, 8, 480, 18), [image("#24324A")], [
            ui("Fill", FILL, [{"component": "Image", "type": 3, "fillMethod": 0, "fillOrigin": 0, "fillAmount": 0,
                               "color": "#F2B705", "raycastTarget": False}], id="starFill")]),
        ui("Label", at(20, -16, 480, 24), [text("Career stars toward the free mode", 16, "#DCE4EE")]),
        ui("Tip", at(-30, 0, 40, 40, (1, 0.5)), [image("#33404F", raycast=True),
                                                 {"type": "Toggle", "isOn": False}], [label("?", 24)], id="tipToggle"),
        ui("FreemodeTip", at(0, 70, 600, 50, (0.5, 1)), [tween("FreemodeTip", kind=1, target="tipText")],
           [ui("Text", FILL, [image(PANEL + "F0")], [label("Win stars in the career to open the free mode", 20)], id="tipText", active=False)])],
        id="starTip")
    root["children"] = [backdrop(), heading("CAREER PRO"), viewport, stars, back_button(19)]
    write("Widgets/CraneModePro.prefab.json", comment, root)


def older_scenes():
    comment = """
The older level map "LevelSelect" (not a build scene; the menus do not open it: start it with
--scene LevelSelect): an icon per level record on a map that scrolls to the current level and
that the finger drags within its rows, the mission texts of the current level, the free-mode lock.
Written by scripts/make_mode_screens.py."""
    icon = older_level_icon()
    # The map scrolls so that the current level sits in the view's top-left slot; the view keeps
    # clear of the buttons and the task box and clips what lies beyond it (five of the eight rows).
    # The finger drags the map within the view; the map's rect spans its eight rows of icons.
    columns, rows, step_x, step_y, margin = 8, 8, 108, 104, 48
    grid = ui("Map", at(margin, -margin, 10, 10, (0, 1)), [{"type": "LevelListMaker", "copyLevel": {"ref": "levelIcon"}, "tileX": columns, "tileY": rows,
                                                   "tileXDistance": step_x, "tileYDistance": -step_y, "pageDistance": 1000}], [icon], id="map")
    map_size = (2 * margin + step_x * (columns - 1), 2 * margin + step_y * (rows - 1))
    view = ui("MapView", at(28, -100, map_size[0], 520, (0, 1), (0, 1)),
              [{"type": "RectMask2D"}, image("#00000001", raycast=True), {"type": "LevelMapDrag", "content": {"ref": "mapPanel"}}],
              [ui("MapPanel", at(0, 0, map_size[0], map_size[1], (0, 1), (0, 1)), children=[grid], id="mapPanel")])
    canvas = ui("Canvas", {}, [{"type": "Canvas"},
                               {"type": "CanvasScaler", "uiScaleMode": 1, "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5},
                               {"type": "LevelSelect", "maker": {"ref": "map"}, "mapPanel": {"ref": "mapPanel"},
                                "Task1Text": {"ref": "task1"}, "Task2Text": {"ref": "task2"}, "Task3Text": {"ref": "task3"},
                                "LockFreemodeImage": {"ref": "freeLock"}, "redIcon": {"ref": "redIcon"}, "tipText": {"ref": "tip"},
                                "tipTexts": ["Free mode is open!", "Win stars in the career to open the free mode"]}], [
        ui("Sky", FILL, [image(sprite="Icon/TitleSky")]),
        view,
        ui("Tasks", at(-20, -20, 360, 150, (1, 1), (1, 1)), [image(PANEL + "E0")], [
            ui("Task1", at(0, -30, 340, 30, (0.5, 1)), [text("", 18, "#DCE4EE", 3)], id="task1"),
            ui("Task2", at(0, -70, 340, 30, (0.5, 1)), [text("", 18, "#DCE4EE", 3)], id="task2"),
            ui("Task3", at(0, -110, 340, 30, (0.5, 1)), [text("", 18, "#DCE4EE", 3)], id="task3")]),
        ui("FreeMode", at(20, 20, 420, 60, (0, 0), (0, 0)), [image(PANEL + "E0")], [
            ui("Lock", at(30, 0, 40, 40, (0, 0.5)), [image(sprite="Icon/TitleLock")], id="freeLock"),
            ui("Red", at(-20, 0, 20, 20, (1, 0.5)), [image("#E04040")], id="redIcon"),
            ui("Tip", at(30, 0, 340, 50), [text("", 18, "#DCE4EE", 3)], id="tip")]),
        ui("BackButton", at(24, -24, 110, 60, (0, 1), (0, 1)), [image(ORANGE, raycast=True), button([("canvas", "Back")])], [label("<b>BACK</b>", 24)]),
        ui("PlayButton", at(-24, 24, 200, 70, (1, 0), (1, 0)), [image(GREEN, raycast=True), button([("canvas", "OnPlay")])], [label("<b>GARAGE</b>", 28)])],
        id="canvas", tag="Parent")
    objects = [{"name": "Main Camera", "components": [{"type": "Camera", "clearFlags": 2, "backgroundColor": "#14161C"}]},
               {"name": "GameData", "components": [{"type": "GameDataStarter"}]},
               {"name": "AudioManager", "components": [{"type": "AudioManager"}]}, canvas]
    write("scenes/LevelSelect.scene.json", comment, {"name": "LevelSelect", "objects": objects})

    comment = """
The older map screen "SceneSelect" (not a build scene; the menus do not open it: start it with
--scene SceneSelect): a card per map, the stored map chosen with its big view and description,
the unlock controls beside the chosen card, and the big view's lock that shakes when a card is
pressed. Written by scripts/make_mode_screens.py."""
    # A pressed card is chosen, then the big view shakes its lock (seen only while the map is locked).
    card = ui("MapCard", at(0, 0, 240, 170), [image(sprite="Icon/MapCardFrame", raycast=True), button([("mapCard", "OnClick"), ("canvas", "Sake")]),
                                            {"type": "SceneButton", "sceneName": {"ref": "cardName"}, "needCoin": {"ref": "cardPrice"},
                                             "view": {"ref": "cardView"}, "lockImage": {"ref": "cardLock"}, "outLine": {"ref": "cardOutline"},
                                             "buyButton": {"ref": "cardBuy"}, "buyButton2": {"ref": "cardWatch"}}], [
        ui("View", at(0, 10, 224, 130), [image()], id="cardView"),
        ui("Outline", at(0, 0, 252, 182), [image(sprite="Icon/MapCardOutline")], id="cardOutline", active=False),
        ui("Name", at(0, -70, 230, 30), [text("", 22, WHITE)], id="cardName"),
        ui("Lock", at(0, 10, 48, 48), [image(sprite="Icon/LevelLock")], id="cardLock"),
        ui("Buy", at(0, -130, 200, 56), [image(GREEN, raycast=True), button([("mapCard", "OnBuy")])], [
            ui("Coin", at(-70, 0, 32, 32), [image(sprite="Icon/WalletCash")]),
            ui("Price", at(20, 0, 140, 50), [text("0", 24, GOLD)], id="cardPrice")], id="cardBuy"),
        ui("Watch", at(0, -196, 200, 56), [image("#7B4FD6", raycast=True), button([("mapCard", "OnWatchAd")])], [
            ui("Icon", at(-70, 0, 32, 32), [image(sprite="Icon/GarageWatchAd")]), ui("Label", at(20, 0, 140, 50), [text("FREE", 24)])], id="cardWatch")],
        id="mapCard")
    cards = ui("Cards", at(-435, 170, 10, 10), [{"type": "LevelListMaker", "copyLevel": {"ref": "mapCard"}, "tileX": 4, "tileY": 1,
                                                "tileXDistance": 290, "tileYDistance": 0, "pageDistance": 1280}], [card], id="cards")
    canvas = ui("Canvas", {}, [{"type": "Canvas"},
                               {"type": "CanvasScaler", "uiScaleMode": 1, "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5},
                               {"type": "SceneSelect", "sceneCreator": {"ref": "cards"}, "info": {"ref": "mapInfo"}}], [
        ui("Sky", FILL, [image(sprite="Icon/TitleSky")]), cards,
        # The lock shake squeezes the dark picture of the locked map, then its lock.
        ui("BigView", at(-200, -150, 420, 240), [image(PANEL), {"type": "UnlockAnimate", "list": [{"ref": "bigLock"}, {"ref": "bigView"}]}],
           [ui("View", at(0, 10, 400, 200), [image()], id="bigView"), ui("Lock", at(0, 10, 64, 64), [image(sprite="Icon/TitleLock")], id="bigLock"),
            ui("Name", at(0, -105, 400, 30), [text("", 24, "#FFB43A")], id="bigName")],
           id="mapView"),
        ui("Info", at(240, -110, 380, 120), [text("", 22, "#DCE4EE", 3)], id="mapInfo"),
        ui("BuyPosition1", at(240, -200, 10, 10)), ui("BuyPosition2", at(240, -270, 10, 10)),
        ui("BackButton", at(24, -24, 110, 60, (0, 1), (0, 1)), [image(ORANGE, raycast=True), button([("canvas", "OnBack")])], [label("<b>BACK</b>", 24)]),
        ui("NextButton", at(-24, 24, 200, 70, (1, 0), (1, 0)), [image(GREEN, raycast=True), button([("canvas", "OnNext")])], [label("<b>NEXT</b>", 28)]),
        ui("FWindow", FILL, [{"type": "FinalPosition", "positionType": 10}])], id="canvas", tag="Parent")
    canvas["children"][2]["components"].append({"type": "MapViewInfo", "name": {"ref": "bigName"}, "view": {"ref": "bigView"},
                                                "lockImage": {"ref": "bigLock"}})
    objects = [{"name": "Main Camera", "components": [{"type": "Camera", "clearFlags": 2, "backgroundColor": "#14161C"}]},
               {"name": "GameData", "components": [{"type": "GameDataStarter"}]},
               {"name": "AudioManager", "components": [{"type": "AudioManager"}]}, canvas]
    write("scenes/SceneSelect.scene.json", comment, {"name": "SceneSelect", "objects": objects})


def main():
    pro_panel()
    cargo_models()
    vehicle_icons()
    older_scenes()
    daily_canvas()
    garage_old_scene()
    modes_panel()
    career_panel()
    crane_panel()
    endless_panel()
    buy_pop()
    scene()


if __name__ == "__main__":
    main()
