#!/usr/bin/env python3
"""Writes the composite-map demo's pictures and maps under content/Resources/CompositeDemo/:
three region masks of a crate face (frame, panel, emblem), a plank picture, the logo, and the
layout, diffuse and reflection composite maps that use them."""
import json
import math
import os

from make_plane_content import write_png

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "Resources", "CompositeDemo")
SIZE = 256
BORDER = 28
EMBLEM = 62


def region(x, y):
    if x < BORDER or y < BORDER or x >= SIZE - BORDER or y >= SIZE - BORDER:
        return "frame"
    if math.hypot(x + 0.5 - SIZE / 2, y + 0.5 - SIZE / 2) < EMBLEM:
        return "emblem"
    return "panel"


def mask(name):
    # Hard edges: a region's pixels are white, all others black, so the layout colours stay exact.
    write_png(os.path.join(ROOT, "Mask" + name.capitalize() + ".png"), SIZE, SIZE,
              lambda x, y: (255, 255, 255, 255) if region(x, y) == name else (0, 0, 0, 255))


def planks(x, y):
    board = y // 32
    grain = 0.82 + 0.1 * math.sin(x * 0.09 + board * 1.7) + 0.05 * math.sin(x * 0.31 + y * 0.05)
    if y % 32 < 2:
        grain = 0.45
    value = int(max(0, min(1, grain)) * 255)
    return (value, value, value, 255)


def logo(x, y):
    d = math.hypot(x + 0.5 - 64, y + 0.5 - 64)
    if d < 40:
        return (250, 196, 40, 255)
    if d < 52:
        return (40, 60, 110, 255)
    return (0, 0, 0, 0)


def write_map(name, comment, layers):
    with open(os.path.join(ROOT, name + ".composite.json"), "w") as out:
        out.write("// " + comment + "\n// Written by scripts/make_composite_demo.py: edit the script, not this file.\n")
        json.dump({"Layers": layers, "OutputPath": "", "AutoSaveOnClose": True}, out, indent=1)
        out.write("\n")


def main():
    os.makedirs(ROOT, exist_ok=True)
    for name in ("frame", "panel", "emblem"):
        mask(name)
    write_png(os.path.join(ROOT, "Planks.png"), SIZE, SIZE, planks)
    write_png(os.path.join(ROOT, "Logo.png"), 128, 128, logo)
    masks = {name: "CompositeDemo/Mask" + name.capitalize() for name in ("frame", "panel", "emblem")}
    write_map("Layout", "Regions of the crate face, one colour each: what a click picks.", [
        {"Mask": masks["frame"], "Mul": [1, 0, 0, 1]},
        {"Mask": masks["panel"], "Mul": [0, 1, 0, 1]},
        {"Mask": masks["emblem"], "Mul": [0, 0, 1, 1]},
    ])
    write_map("Diffuse", "The crate's colours: planks tinted per region.", [
        {"Map": "CompositeDemo/Planks", "Mul": [1, 1, 1, 1]},
        {"Mask": masks["frame"], "Map": "CompositeDemo/Planks", "Mul": [0.25, 0.35, 0.6, 1]},
        {"Mask": masks["panel"], "Map": "CompositeDemo/Planks", "Mul": [0.9, 0.55, 0.2, 1]},
        {"Mask": masks["emblem"], "Mul": [1, 0.85, 0.2, 1]},
    ])
    write_map("Reflection", "Metallic (red, green, blue) and smoothness (alpha) per region.", [
        {"Mask": masks["frame"], "Mul": [0.8, 0.8, 0.8, 0.6]},
        {"Mask": masks["panel"], "Mul": [0, 0, 0, 0.2]},
        {"Mask": masks["emblem"], "Mul": [1, 1, 1, 0.9]},
    ])


if __name__ == "__main__":
    main()
