#!/usr/bin/env python3
"""Writes the promotion's more-games views under content/Resources/: the tabbed more-games window
(`PromotMoregames.prefab.json`), the full-screen more-games list page
(`PromotMoreGamesList.prefab.json`) and their small pictures (`Promot/`). Both show the promoted
games in detail cells; run it again after changing a view here rather than editing the files."""
import json
import math
import os
import re

from make_plane_content import write_png

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "Resources")
PICTURES = os.path.join(ROOT, "Promot")

TEXT = "#F2F4F8"
DIM_TEXT = "#A9B8CC"
GOLD = "#F5C542"
GREEN = "#2FA84F"
BLUE = "#2F7FD8"
PANEL = "#1A2433"
CELL = "#26354A"
CELL_EDGE = "#3A4E66"


def write_json(path, data, comment):
    with open(path, "w") as out:
        out.write("// " + comment + "\n// Written by scripts/make_promotion_views.py: edit the script, not this file.\n")
        # Short lists of numbers (positions, sizes, colours) stay on one line.
        body = json.dumps(data, indent=1)
        body = re.sub(r"\[\s*(-?[\d.]+(?:,\s*-?[\d.]+)*)\s*\]",
                      lambda m: "[" + ", ".join(v.strip() for v in m.group(1).split(",")) + "]", body)
        out.write(body + "\n")


# --- Pictures: rounded tab faces and round page points, drawn with soft edges. ---

def rounded_box(width, height, radius, colour):
    def pixel(x, y):
        cx = min(max(x + 0.5, radius), width - radius)
        cy = min(max(y + 0.5, radius), height - radius)
        inside = radius - math.hypot(x + 0.5 - cx, y + 0.5 - cy)
        alpha = max(0.0, min(1.0, inside + 0.5))
        return (*colour, int(round(255 * alpha)))
    return pixel


def pictures():
    os.makedirs(PICTURES, exist_ok=True)
    write_png(os.path.join(PICTURES, "TabOn.png"), 64, 32, rounded_box(64, 32, 12, (232, 154, 44)))
    write_png(os.path.join(PICTURES, "TabOff.png"), 64, 32, rounded_box(64, 32, 12, (52, 68, 92)))
    write_png(os.path.join(PICTURES, "PointOn.png"), 22, 22, rounded_box(22, 22, 11, (245, 197, 66)))
    write_png(os.path.join(PICTURES, "PointOff.png"), 16, 16, rounded_box(16, 16, 8, (112, 128, 150)))


# --- Object helpers. ---

def rect(pos=(0, 0), size=(100, 100), amin=(0.5, 0.5), amax=(0.5, 0.5), pivot=(0.5, 0.5)):
    return {"anchorMin": list(amin), "anchorMax": list(amax), "pivot": list(pivot),
            "anchoredPosition": list(pos), "sizeDelta": list(size)}


def fill():
    return rect(size=(0, 0), amin=(0, 0), amax=(1, 1))


def node(name, r, components=(), children=(), oid=None, active=True):
    out = {"name": name, "layer": "UI", "rect": r, "components": list(components)}
    if children:
        out["children"] = list(children)
    if oid:
        out["id"] = oid
    if not active:
        out["active"] = False
    return out


def image(colour, raycast=False, sprite=None, **extra):
    out = {"type": "Image", "color": colour, "raycastTarget": raycast}
    if sprite:
        out["sprite"] = {"asset": sprite}
    out.update(extra)
    return out


def text(value, size, colour=TEXT, alignment=4, **extra):
    out = {"type": "Text", "text": value, "fontSize": size, "alignment": alignment, "color": colour,
           "raycastTarget": False}
    out.update(extra)
    return out


def ref(oid, component=None):
    out = {"ref": oid}
    if component:
        out["component"] = component
    return out


def call(oid, component, method, argument=None):
    out = {"target": ref(oid, component), "method": method}
    if argument is not None:
        out["argument"] = argument
    return out


def button(oid, name, r, colour, label, label_size, calls, sprite=None):
    return node(name, r, [image(colour, raycast=True, sprite=sprite),
                          {"type": "Button", "targetGraphic": ref(oid, "Image"), "onClick": calls}],
                [node("Label", fill(), [text(label, label_size)])], oid=oid)


# --- The detail cell both views fill: icon, name, rating, installs, price, badge, buttons. ---

def detail_cell(prefix, size, icon_size, layout):
    """One game's card. `layout` is "row" (icon at the left, for the window's grid) or "card" (icon
    on top, for the list page's pages)."""
    w, h = size
    p = prefix
    cell_id = p + "cell"
    if layout == "row":
        icon_pos = (-w / 2 + 14 + icon_size / 2, 0)
        left = -w / 2 + 28 + icon_size
        name = rect((left, 45), (w - icon_size - 40, 36), pivot=(0, 0.5))
        bar = rect((left, 16), (110, 12), pivot=(0, 0.5))
        rating = rect((left + 118, 16), (70, 26), pivot=(0, 0.5))
        installs = rect((left, -12), (110, 24), pivot=(0, 0.5))
        price = rect((w / 2 - 70, -12), (110, 24))
        buttons = rect((w / 2 - 70, -46), (120, 40))
        badge = rect((left + 34, -46), (68, 22))
        ribbon = rect((-w / 2 + 30, h / 2 - 14), (60, 24))
        name_size, small = 26, 20
    else:
        icon_pos = (0, h / 2 - 24 - icon_size / 2)
        top = h / 2 - 40 - icon_size
        name = rect((0, top - 20), (w - 30, 40))
        bar = rect((-40, top - 58), (120, 14))
        rating = rect((60, top - 58), (70, 28))
        installs = rect((0, top - 90), (w - 30, 28))
        price = rect((0, top - 120), (w - 30, 26))
        buttons = rect((0, -h / 2 + 44), (w - 60, 56))
        badge = rect((w / 2 - 52, h / 2 - 22), (80, 26))
        ribbon = rect((-w / 2 + 40, h / 2 - 22), (70, 26))
        name_size, small = 30, 22
    download_calls = [call(cell_id, "PromotDetailFillItem", "SendClickPromotEvent"),
                      call(cell_id, "PromotDetailFillItem", "OpenPromotItem")]
    label_size = 22 if layout == "row" else 28
    children = [
        node("Edge", rect(size=(w + 4, h + 4)), [image(CELL_EDGE)]),
        node("Back", fill(), [image(CELL)]),
        node("Icon", rect(icon_pos, (icon_size, icon_size)), [image("#FFFFFF")], oid=p + "icon"),
        node("Name", name, [text("", name_size, alignment=3 if layout == "row" else 4)], oid=p + "name"),
        node("RatingBack", bar, [image("#3B4656")],
             [node("RatingBar", fill(), [{"component": "Image", "type": 3, "color": GOLD, "raycastTarget": False,
                                          "fillMethod": 0, "fillOrigin": 0, "fillAmount": 0}], oid=p + "bar")]),
        node("Rating", rating, [text("", small, GOLD, alignment=3)], oid=p + "rating"),
        node("Installs", installs, [text("", small, DIM_TEXT, alignment=3 if layout == "row" else 4)],
             oid=p + "installs"),
        node("Price", price, [text("", small, DIM_TEXT)], oid=p + "price"),
        node("AndroidBadge", badge, [image("#3DDC84")],
             [node("Label", fill(), [text("ANDROID", 14, "#0B1220")])], oid=p + "android"),
        node("HotRibbon", ribbon, [image("#D9534F")], [node("Label", fill(), [text("HOT", 16)])], oid=p + "hot"),
        node("NewRibbon", ribbon, [image("#8E5BD6")], [node("Label", fill(), [text("NEW", 16)])], oid=p + "new"),
        button(p + "free", "FreeButton", buttons, GREEN, "INSTALL", label_size, download_calls),
        button(p + "paid", "PaidButton", buttons, BLUE, "BUY", label_size, download_calls),
    ]
    cell = {"type": "PromotDetailFillItem",
            "imageInfos": [{"resourceType": 0, "image": ref(p + "icon", "Image")}],
            "gameName": ref(p + "name", "Text"),
            "rating_ValueText": ref(p + "rating", "Text"),
            "rating_value": ref(p + "bar", "Image"),
            "install": ref(p + "installs", "Text"),
            "price": ref(p + "price", "Text"),
            "platformFlags": [{"platformType": 0, "platformFlags": [ref(p + "android")]}],
            "randomShowItems": [ref(p + "hot"), ref(p + "new")],
            "freeDownLoadButtons": [ref(p + "free")],
            "payforDownLoadButtons": [ref(p + "paid")]}
    element = {"type": "LayoutElement", "minWidth": w, "minHeight": h, "preferredWidth": w, "preferredHeight": h}
    return node("GameCell", rect(size=size), [cell, element], children, oid=cell_id, active=False)


# --- The tabbed more-games window. ---

def tab_page(name, kind, prefix, further):
    """One tab's page: a vertical grid of row cells in a scroll view, with its state lines."""
    page_id = prefix + "page"
    content_id = prefix + "content"
    flags = {"emptyItemFlags": [ref(prefix + "empty")], "hasItemsFlags": []}
    state_children = [node("Empty", rect((0, 0), (800, 60)), [text("Looking for games...", 30, DIM_TEXT)],
                           oid=prefix + "empty")]
    if further:
        state_children += [
            button(prefix + "more", "LoadMoreButton", rect((0, 14), (300, 52), amin=(0.5, 0), amax=(0.5, 0),
                                                           pivot=(0.5, 0)),
                   "#34445C", "LOAD MORE", 24, [call(page_id, "PromotScrollList_UnPromotGames", "LoadNextPage")]),
            node("Loading", rect((0, 14), (300, 52), amin=(0.5, 0), amax=(0.5, 0), pivot=(0.5, 0)),
                 [text("Loading...", 24, DIM_TEXT)], oid=prefix + "loading"),
            node("AllLoaded", rect((0, 14), (500, 52), amin=(0.5, 0), amax=(0.5, 0), pivot=(0.5, 0)),
                 [text("That is every game for now", 22, DIM_TEXT)], oid=prefix + "all"),
        ]
        flags.update({"dragToLoadMoreContentFlags": [ref(prefix + "more")],
                      "loadingMoreContentFlags": [ref(prefix + "loading")],
                      "hasLoadAllContentFlags": [ref(prefix + "all")]})
    # As many columns as the page is wide for: three in landscape, one in portrait.
    grid = {"type": "GridLayoutGroup", "cellSize": [350, 150], "spacing": [20, 20],
            "padding": {"left": 15, "right": 15, "top": 15, "bottom": 80 if further else 15},
            "childAlignment": 1, "constraint": 0}
    content = node("Content", rect((0, 0), (0, 470), amin=(0, 1), amax=(1, 1), pivot=(0.5, 1)), [grid],
                   oid=content_id)
    scroll = {"type": "ScrollRect", "content": ref(content_id, "RectTransform"), "horizontal": False,
              "vertical": True, "movementType": 2}
    listing = {"type": kind, "scrollRect": ref(page_id, "ScrollRect"), "itemParent": ref(content_id, "RectTransform"),
               "layoutGroup": ref(content_id, "GridLayoutGroup"), "itemTemplate": ref(prefix + "cell", "PromotDetailFillItem"),
               "limitMinShowAreaSize": True}
    listing.update(flags)
    return node(name, fill(),
                [image("#00000001", raycast=True), {"type": "RectMask2D"}, scroll, listing],
                [content, detail_cell(prefix, (350, 150), 112, "row")] + state_children, oid=page_id)


def tab_button(oid, x, caption):
    return node(caption.title().replace(" ", "") + "Tab", rect((x, -135), (190, 56), amin=(0.5, 1), amax=(0.5, 1)),
                [image("#FFFFFF", raycast=True, sprite="Promot/TabOff"),
                 {"type": "Button", "targetGraphic": ref(oid, "Image"),
                  "onClick": [call(oid, "PromotMoregameTapButton", "InvokeClickEvent")]},
                 {"type": "PromotMoregameTapButton",
                  "onClickEvent": [{"target": ref("window", "PromotMoregames"), "method": "OnTapClick"}],
                  "stateImage": ref(oid, "Image"), "onStateSprite": {"asset": "Promot/TabOn"},
                  "offStateSprite": {"asset": "Promot/TabOff"}, "stateLable": ref(oid + "label", "Text"),
                  "onStateLableColor": "#1A1206", "offStateLableColor": DIM_TEXT}],
                [node("Label", fill(), [text(caption, 24, DIM_TEXT)], oid=oid + "label")], oid=oid)


def video_page():
    """The trailers tab: one promoted game's short video, looping, fitted into its frame, with the
    game's icon, name, rating and download button below. Hidden until a game's video is cached."""
    p = "v_"
    cell_id = p + "cell"
    download_calls = [call(cell_id, "PromotDetailFillItem", "SendClickPromotEvent"),
                      call(cell_id, "PromotDetailFillItem", "OpenPromotItem")]
    frame = node("VideoFrame", rect((0, 50), (640, 360)), [
        image("#000000"),
        {"type": "PromotVideoAspectAdjust", "adjustType": 3, "limitAreaRect": ref(p + "frame", "RectTransform"),
         "videoPlayer": ref(p + "player", "VideoPlayer"), "videoImage": ref(p + "picture", "RawImage")},
    ], [node("Picture", rect(size=(640, 360)), [{"type": "RawImage", "raycastTarget": False}], oid=p + "picture")],
        oid=p + "frame")
    player = node("Player", rect(size=(10, 10)), [
        # The trailer's sound plays at the player's own audio source, which the mute switches act on.
        {"type": "AudioSource", "playOnAwake": False},
        {"type": "VideoPlayer", "playOnAwake": False, "isLooping": True, "audioOutputMode": 1,
         "targetAudioSources": [ref(p + "player", "AudioSource")]},
        {"type": "PromotVideoPlayer", "videoCtrl": ref(p + "player", "VideoPlayer"),
         "videoRawImage": ref(p + "picture", "RawImage")}], oid=p + "player")
    info = [
        node("Icon", rect((-260, -190), (84, 84)), [image("#FFFFFF")], oid=p + "icon"),
        node("Name", rect((-200, -172), (300, 36), pivot=(0, 0.5)), [text("", 28, alignment=3)], oid=p + "name"),
        node("RatingBack", rect((-200, -208), (110, 12), pivot=(0, 0.5)), [image("#3B4656")],
             [node("RatingBar", fill(), [{"component": "Image", "type": 3, "color": GOLD, "raycastTarget": False,
                                          "fillMethod": 0, "fillOrigin": 0, "fillAmount": 0}], oid=p + "bar")]),
        node("Rating", rect((-80, -208), (70, 26), pivot=(0, 0.5)), [text("", 20, GOLD, alignment=3)], oid=p + "rating"),
        button(p + "free", "FreeButton", rect((230, -190), (180, 56)), GREEN, "INSTALL", 26, download_calls),
        button(p + "paid", "PaidButton", rect((230, -190), (180, 56)), BLUE, "BUY", 26, download_calls),
    ]
    cell = node("VideoCell", fill(), [
        {"type": "PromotDetailFillItem",
         "imageInfos": [{"resourceType": 0, "image": ref(p + "icon", "Image")}],
         "videoInfos": [{"resourceType": 4, "player": ref(p + "player", "PromotVideoPlayer")}],
         "gameName": ref(p + "name", "Text"), "rating_ValueText": ref(p + "rating", "Text"),
         "rating_value": ref(p + "bar", "Image"),
         "freeDownLoadButtons": [ref(p + "free")], "payforDownLoadButtons": [ref(p + "paid")]}],
        [frame, player] + info, oid=cell_id)
    page_id = p + "page"
    return node("VideosPage", fill(),
                [image("#00000001", raycast=True),
                 {"type": "PromotVideo", "itemRoot": ref(p + "root"), "detailItem": ref(cell_id, "PromotDetailFillItem")}],
                [node("Empty", rect(size=(800, 60)), [text("No trailers yet", 30, DIM_TEXT)]),
                 node("VideoRoot", fill(), [image(PANEL)], [cell], oid=p + "root", active=False)], oid=page_id)


def more_games_window():
    # The panel and its pages stretch with the canvas, so the window fits either way up.
    pages = node("Pages", {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
                           "anchoredPosition": [0, -85], "sizeDelta": [-60, -190]}, [{"type": "RectMask2D"}], [
        node("LeftPark", rect((-1160, 0), (10, 10)), oid="left"),
        node("Shown", rect((0, 0), (10, 10)), oid="centre"),
        node("RightPark", rect((1160, 0), (10, 10)), oid="right"),
        tab_page("TopGamesPage", "PromotScrollList_PromotGames", "t_", further=False),
        tab_page("AllGamesPage", "PromotScrollList_UnPromotGames", "a_", further=True),
        video_page(),
    ])
    panel = node("Panel", rect((0, 0), (-100, -40), amin=(0, 0), amax=(1, 1)), [image(PANEL, raycast=True)], [
        node("Title", rect((0, -70), (600, 60), amin=(0.5, 1), amax=(0.5, 1)), [text("MORE GAMES", 42)]),
        button("close", "CloseButton", rect((-40, -40), (60, 60), amin=(1, 1), amax=(1, 1)), "#5A6678", "X", 30,
               [call("window", "PromotMoregames", "Close")]),
        tab_button("tab_top", -200, "TOP PICKS"),
        tab_button("tab_all", 0, "ALL GAMES"),
        tab_button("tab_video", 200, "TRAILERS"),
        pages,
    ])
    window = {
        "id": "window", "name": "PromotMoregames", "layer": "UI", "rect": fill(),
        "components": [
            {"type": "Canvas", "sortingOrder": 130},
            {"type": "CanvasScaler", "uiScaleMode": 1, "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5},
            {"type": "PromotCanvasOrientation"},
            {"type": "PromotMoregames", "tweenDuration": 0.35, "hideTweenType": 6, "showTweenType": 6,
             "leftSideHideTransform": ref("left", "RectTransform"), "centerShowTransform": ref("centre", "RectTransform"),
             "rightSideHideTransform": ref("right", "RectTransform"),
             "currentTap": {"tapButton": ref("tab_top", "PromotMoregameTapButton")},
             "taps": [
                 {"tapIndex": 0, "tapButton": ref("tab_top", "PromotMoregameTapButton"),
                  "tapWindow": ref("t_page", "RectTransform"), "scrollList": ref("t_page", "PromotScrollList_PromotGames")},
                 {"tapIndex": 1, "tapButton": ref("tab_all", "PromotMoregameTapButton"),
                  "tapWindow": ref("a_page", "RectTransform"), "scrollList": ref("a_page", "PromotScrollList_UnPromotGames")},
                 {"tapIndex": 2, "tapButton": ref("tab_video", "PromotMoregameTapButton"),
                  "tapWindow": ref("v_page", "RectTransform")},
             ]},
        ],
        "children": [node("Backdrop", fill(), [image("#0B1220EB", raycast=True)]), panel],
    }
    write_json(os.path.join(ROOT, "PromotMoregames.prefab.json"), window,
               "The more-games window: tabs of promoted and further games, each a scrolled grid of game cells.")


# --- The full-screen more-games list page: pages of promoted games, three to a page in landscape,
# one larger card to a page in portrait. ---

LANDSCAPE = {"card": (320, 420), "icon": 160, "spacing": 40, "per_page": 3, "y": -10, "points": 92}
PORTRAIT = {"card": (440, 600), "icon": 260, "spacing": 40, "per_page": 1, "y": 20, "points": 120}


def page_layout(name, prefix, shape, active):
    """One orientation's games: the paged list with its arrows, page points and idle advance."""
    w, h = shape["card"]
    gap = shape["spacing"]
    page_width = shape["per_page"] * (w + gap)
    games_id, content_id, points_id = prefix + "games", prefix + "content", prefix + "points"
    layout = {"type": "HorizontalLayoutGroup", "spacing": gap, "childAlignment": 3,
              "childForceExpandWidth": False, "childForceExpandHeight": False,
              "padding": {"left": gap // 2, "right": gap // 2, "top": 0, "bottom": 0}}
    content = node("Content", rect((0, 0), (page_width, 0), amin=(0, 0), amax=(0, 1), pivot=(0, 0.5)), [layout],
                   oid=content_id)
    games = node("Games", rect((0, shape["y"]), (page_width, h + 20)), [
        image("#00000001", raycast=True), {"type": "RectMask2D"},
        {"type": "ScrollRect", "content": ref(content_id, "RectTransform"), "horizontal": True, "vertical": False,
         "movementType": 0, "inertia": False},
        {"type": "PromotScrollList_PromotGames", "scrollRect": ref(games_id, "ScrollRect"),
         "itemParent": ref(content_id, "RectTransform"), "layoutGroup": ref(content_id, "HorizontalLayoutGroup"),
         "itemTemplate": ref(prefix + "cell", "PromotDetailFillItem"), "limitMinShowAreaSize": True},
        {"type": "PromotScrollListPageSelect", "scrollList": ref(games_id, "PromotScrollList_PromotGames"),
         "scrollRect": ref(games_id, "ScrollRect"), "pageElementCount": shape["per_page"], "pageOffset": -page_width,
         "smoothTime": 0.2, "pageChangeEvent": [{"target": ref(points_id, "PromotScrollListPagePoint"),
                                                 "method": "FreshPointIndex"}]},
        {"type": "EmptyTouchAutoActionDeal", "pageSelect": ref(games_id, "PromotScrollListPageSelect"),
         "actionIntervalAfterPointUp": 5, "actionIntervalAfterPreAction": 5},
    ], [content, detail_cell(prefix, (w, h), shape["icon"], "card")], oid=games_id)
    points = node("PagePoints", rect((0, shape["points"]), (400, 30), amin=(0.5, 0), amax=(0.5, 0)), [
        {"type": "PromotScrollListPagePoint", "scrollPageSelect": ref(games_id, "PromotScrollListPageSelect"),
         "spriteOn": {"asset": "Promot/PointOn"}, "spriteOff": {"asset": "Promot/PointOff"},
         "pointOffset": [34, 0]}], oid=points_id)

    def step(name, x, label, by):
        return button(prefix + name, name, rect((x, shape["y"]), (64, 120)), "#34445C", label, 44,
                      [call(games_id, "PromotScrollListPageSelect", "PageStep", by)])

    return node(name, fill(), [], [games, step("PreviousPage", -page_width / 2 - 50, "<", -1),
                                   step("NextPage", page_width / 2 + 50, ">", 1), points],
                oid=prefix + "layout", active=active)


def more_games_list_page():
    top = dict(amin=(0.5, 1), amax=(0.5, 1))
    root = node("Root", fill(), [{"type": "TimeFreezer", "alwaysFreeze": True}], [
        node("Backdrop", fill(), [image("#101826", raycast=True)]),
        node("Title", rect((0, -44), (660, 54), **top), [text("", 40)], oid="title"),
        node("Subtitle", rect((0, -86), (660, 34), **top), [text("More games from our studio", 26, DIM_TEXT)]),
        page_layout("Landscape", "l_", LANDSCAPE, True),
        page_layout("Portrait", "p_", PORTRAIT, False),
        button("continue", "ContinueButton", rect((0, 42), (280, 56), amin=(0.5, 0), amax=(0.5, 0)), "#E89A2C",
               "CONTINUE", 28, [call("page", "PromotMoreGamesList", "CloseGameList")]),
        button("close", "CloseButton", rect((-40, -40), (56, 56), amin=(1, 1), amax=(1, 1)), "#5A6678", "X", 28,
               [call("page", "PromotMoreGamesList", "CloseGameList")]),
    ], oid="root", active=False)
    per_page = LANDSCAPE["per_page"]
    page = {
        "id": "page", "name": "PromotMoreGamesList", "layer": "UI", "rect": fill(),
        "components": [
            {"type": "Canvas", "sortingOrder": 140},
            {"type": "CanvasScaler", "uiScaleMode": 1, "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5},
            {"type": "PromotCanvasOrientation", "landscapeStateItems": [ref("l_layout")],
             "portraitStateItems": [ref("p_layout")]},
            {"type": "PromotMoreGamesList", "rootItem": ref("root"), "timeFreezer": ref("root", "TimeFreezer"),
             "gameTitles": [ref("title", "Text")], "requireResourceReady": True,
             "landscapeResourceReadyConfig": [{"gameCount": per_page, "resourceTypes": [0]}],
             "portraitResourceReadyConfig": [{"gameCount": PORTRAIT["per_page"], "resourceTypes": [0]}]},
        ],
        "children": [root],
    }
    write_json(os.path.join(ROOT, "PromotMoreGamesList.prefab.json"), page,
               "The more-games list page: the promoted games in pages (three cards in landscape, one in portrait),"
               " with page points and an idle advance.")


if __name__ == "__main__":
    pictures()
    more_games_window()
    more_games_list_page()
