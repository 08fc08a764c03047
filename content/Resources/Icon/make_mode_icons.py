#!/usr/bin/env python3
"""Draws the pictures of the mode selection and the mode panels: one picture per mode (small for
the tiles under ModeIcon_Small/, large for the mode panel under ModeIcon_Big/), the career level
pictures under CareerModeLevelIcon/ (the picture of the level's map) and the building-site
pictures of the crane levels under CraneModeLevelIcon/. The modes' vehicles are the garage's
vehicle icons (make_garage_icons.py) set on a backdrop of their own.

Run from anywhere, after the garage icons and the game data: python3 content/Resources/Icon/make_mode_icons.py
"""
import json
import os
import shutil
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True  # keep the content folder free of caches

from make_level_icons import Picture, circle, hex_colour, polygon, round_rect  # noqa: E402

DATA = os.path.join(os.path.dirname(HERE), "gde_data.json")

# Mode picture name -> (sky top, sky bottom, ground, vehicle icon).
MODES = {
    "CareerMode": ("#2B5C9E", "#9CCBEA", "#4E7F3E", "Truck1"),
    "SmallCar": ("#3A2E7A", "#E08A5A", "#3B3F46", "SmallCar1"),
    "Truck": ("#2F6D8C", "#BFE3F0", "#8C7A55", "Truck5"),
    "Forklift": ("#4A4F5C", "#9AA3B5", "#6B6F78", "Forklift1"),
    "Plane": ("#1F63B8", "#CFE8FF", "#5E9E4E", "Plane1"),
    "ConstructionCrane": ("#C2692E", "#F4C98A", "#8A6A3E", "ConstructionCrane1"),
}
MAPS = {"scene1": "Map_City", "scene2": "Map_Harbour", "scene3": "Map_Industry", "scene4": "Map_Mountain"}


def read_png(path):
    """The RGBA pixels of a PNG this folder's encoder wrote (8-bit RGBA, not interlaced)."""
    data = open(path, "rb").read()
    width, height = struct.unpack(">II", data[16:24])
    at, idat = 8, b""
    while at < len(data):
        length = struct.unpack(">I", data[at:at + 4])[0]
        kind = data[at + 4:at + 8]
        if kind == b"IDAT":
            idat += data[at + 8:at + 8 + length]
        at += 12 + length
    raw = zlib.decompress(idat)
    stride = width * 4
    rows, prev = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - 4] if i >= 4 else 0
            up = prev[i]
            corner = prev[i - 4] if i >= 4 else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                pred = left if pa <= pb and pa <= pc else (up if pb <= pc else corner)
                line[i] = (line[i] + pred) & 255
        rows.append(line)
        prev = line
    return width, height, rows


def paste(pic, path, x0, y0, scale):
    """Draws the picture at (x0, y0), `scale` times its size (nearest sample)."""
    width, height, rows = read_png(path)
    for y in range(int(height * scale)):
        for x in range(int(width * scale)):
            px, py = x0 + x, y0 + y
            if not (0 <= px < pic.width and 0 <= py < pic.height):
                continue
            line = rows[min(height - 1, int(y / scale))]
            sx = min(width - 1, int(x / scale)) * 4
            r, g, b, a = (line[sx + i] / 255 for i in range(4))
            pic.blend(px, py, (r, g, b, 1), a)


def backdrop(pic, sky_top, sky_bottom, ground):
    w, h = pic.width, pic.height
    top, bottom = hex_colour(sky_top), hex_colour(sky_bottom)
    for y in range(h):
        t = y / max(1, h - 1)
        colour = tuple(top[i] * (1 - t) + bottom[i] * t for i in range(4))
        for x in range(w):
            pic.blend(x, y, colour, 1)
    ground_top = int(h * 0.72)
    for y in range(ground_top, h):
        for x in range(w):
            pic.blend(x, y, hex_colour(ground), 1)
    circle(pic, w * 0.82, h * 0.2, h * 0.09, hex_colour("#FFF1B0", 0.9))
    return ground_top


def mode_picture(name, folder, width, height):
    sky_top, sky_bottom, ground, vehicle = MODES[name]
    pic = Picture(width, height)
    ground_top = backdrop(pic, sky_top, sky_bottom, ground)
    scale = width / 96 * 0.62
    paste(pic, os.path.join(HERE, vehicle + ".png"), int(width * 0.19), int(ground_top - 64 * scale * 0.78), scale)
    os.makedirs(os.path.join(HERE, folder), exist_ok=True)
    pic.save(os.path.join(HERE, folder, name + ".png"))


def crane_site(path, number):
    """A building site with `number` cargo pieces stacked under a crane jib."""
    pic = Picture(128, 80)
    ground_top = backdrop(pic, "#C2692E", "#F4C98A", "#8A6A3E")
    round_rect(pic, (14, 8, 20, ground_top), 1, hex_colour("#F2C230"))
    round_rect(pic, (8, 8, 118, 13), 1, hex_colour("#F2C230"))
    colours = ["#D9573B", "#3B7FD9", "#3B9E6A", "#E3A33B"]
    for i in range(number):
        column, row = i % 4, i // 4
        x = 34 + column * 21
        y = ground_top - 12 * (row + 1)
        round_rect(pic, (x, y, x + 19, y + 11), 1, hex_colour(colours[(i + row) % 4]))
    polygon(pic, [(100, 13), (102, 13), (102, 30), (100, 30)], hex_colour("#333333"))
    pic.save(path)


def main():
    for name in MODES:
        mode_picture(name, "ModeIcon_Small", 240, 150)
        mode_picture(name, "ModeIcon_Big", 400, 250)
    data = json.load(open(DATA))
    career = os.path.join(HERE, "CareerModeLevelIcon")
    crane = os.path.join(HERE, "CraneModeLevelIcon")
    os.makedirs(career, exist_ok=True)
    os.makedirs(crane, exist_ok=True)
    for key, record in data.items():
        if not isinstance(record, dict) or record.get("_gdeSchema") != "LevelData":
            continue
        if key.startswith("CareerMode_Level"):
            picture = MAPS.get(record.get("belongscene"), "Map_City")
            shutil.copyfile(os.path.join(HERE, picture + ".png"), os.path.join(career, record["viewPath"] + ".png"))
        elif key.startswith("ConstructionCrane_Level"):
            crane_site(os.path.join(crane, record["viewPath"] + ".png"), min(12, record["levelNumber"]))


if __name__ == "__main__":
    main()
