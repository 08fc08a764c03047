#!/usr/bin/env python3
"""Draws the pictures of the title screen, the top bar, the wallet counters and the daily bonus:
the sky, the two mode buttons and their symbols, the currency icons, the top-bar buttons and the
day card. The drawing helpers are the level icons' (make_level_icons.py beside this file).

Run from anywhere: python3 content/Resources/Icon/make_title_icons.py
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True  # keep the content folder free of caches

from make_level_icons import (Picture, circle, hex_colour, inside_round_rect, padlock,  # noqa: E402
                              polygon, ring_rect, round_rect)


def save(pic, name):
    pic.save(os.path.join(HERE, name + ".png"))


def sky(name):
    pic = Picture(4, 256)
    top, bottom = hex_colour("#2B5C9E"), hex_colour("#9CCBEA")
    for y in range(256):
        t = y / 255
        colour = tuple(top[i] * (1 - t) + bottom[i] * t for i in range(4))
        for x in range(4):
            pic.blend(x, y, colour, 1)
    save(pic, name)


def big_button(name, face, shade, edge):
    """A rounded button face with a darker lip at its bottom, drawn at its size on screen."""
    w, h = 400, 128
    pic = Picture(w, h)
    round_rect(pic, (0, 6, w, h), 26, hex_colour(shade))
    round_rect(pic, (0, 0, w, h - 8), 26, hex_colour(face))
    ring_rect(pic, (0, 0, w, h - 8), 26, 4, hex_colour(edge, 0.55))
    # A soft highlight across the upper half.
    pic.shape(lambda x, y: inside_round_rect(x, y, (8, 6, w - 8, (h - 8) * 0.48), 20), (8, 6, w - 8, h * 0.5),
              (1, 1, 1, 0.16))
    save(pic, name)


def small_button(name, face, edge):
    pic = Picture(88, 88)
    round_rect(pic, (0, 4, 88, 88), 20, hex_colour("#0D1420", 0.6))
    round_rect(pic, (0, 0, 88, 84), 20, hex_colour(face))
    ring_rect(pic, (0, 0, 88, 84), 20, 3, hex_colour(edge))
    save(pic, name)


def pill(name, w, h, face, edge):
    pic = Picture(w, h)
    round_rect(pic, (0, 0, w, h), h / 2, hex_colour(face))
    ring_rect(pic, (0, 0, w, h), h / 2, 3, hex_colour(edge))
    save(pic, name)


def panel(name, w, h, face, edge):
    pic = Picture(w, h)
    round_rect(pic, (0, 0, w, h), 28, hex_colour(edge))
    round_rect(pic, (6, 6, w - 6, h - 6), 23, hex_colour(face))
    save(pic, name)


def truck(name):
    pic = Picture(128, 84)
    white, dark = hex_colour("#FFFFFF"), hex_colour("#5A3410")
    round_rect(pic, (4, 10, 84, 62), 6, white)          # the box
    round_rect(pic, (88, 24, 124, 62), 8, white)        # the cab
    round_rect(pic, (96, 30, 118, 44), 3, dark)         # its window
    for cx in (26, 62, 106):
        circle(pic, cx, 66, 13, white)
        circle(pic, cx, 66, 6, dark)
    save(pic, name)


def crane(name):
    pic = Picture(128, 84)
    white, dark = hex_colour("#FFFFFF"), hex_colour("#14365E")
    round_rect(pic, (14, 58, 78, 74), 5, white)                     # the carrier
    polygon(pic, [(30, 58), (44, 58), (104, 10), (96, 4)], white)  # the boom
    pic.shape(lambda x, y: 101 <= x <= 104 and 8 <= y <= 44, (100, 8, 105, 44), white)  # the rope
    round_rect(pic, (94, 44, 112, 56), 3, white)                    # the hook block
    for cx in (26, 66):
        circle(pic, cx, 76, 8, white)
        circle(pic, cx, 76, 3, dark)
    save(pic, name)


def lock(name):
    pic = Picture(72, 72)
    padlock(pic, 36, 34, 64, hex_colour("#E8ECF2"), hex_colour("#B8C2D0"))
    save(pic, name)


def coin(name):
    pic = Picture(60, 60)
    circle(pic, 30, 31, 27, hex_colour("#B97A12"))
    circle(pic, 30, 29, 27, hex_colour("#FFC93C"))
    circle(pic, 30, 29, 19, hex_colour("#F2A91E"))
    circle(pic, 30, 29, 16, hex_colour("#FFD966"))
    round_rect(pic, (26, 17, 34, 41), 3, hex_colour("#D08A10"))
    save(pic, name)


def key(name):
    pic = Picture(60, 60)
    gold, hole = hex_colour("#F2C14E"), hex_colour("#8A5A12")
    circle(pic, 18, 30, 14, gold)
    circle(pic, 18, 30, 6, hole)
    round_rect(pic, (28, 26, 56, 34), 3, gold)
    round_rect(pic, (44, 32, 50, 44), 2, gold)
    round_rect(pic, (36, 32, 41, 41), 2, gold)
    save(pic, name)


def diamond(name):
    pic = Picture(60, 60)
    polygon(pic, [(14, 12), (46, 12), (57, 24), (30, 54), (3, 24)], hex_colour("#37B6E6"))
    polygon(pic, [(14, 12), (46, 12), (57, 24), (3, 24)], hex_colour("#8FE3FF"))
    polygon(pic, [(22, 24), (38, 24), (30, 52)], hex_colour("#5CCBF2"))
    polygon(pic, [(20, 13), (30, 13), (24, 23)], (1, 1, 1, 0.6))
    save(pic, name)


def gift(name):
    pic = Picture(64, 64)
    red, dark, ribbon = hex_colour("#E8504A"), hex_colour("#B53630"), hex_colour("#FFD23F")
    round_rect(pic, (10, 28, 54, 58), 4, red)
    round_rect(pic, (6, 20, 58, 32), 4, dark)
    round_rect(pic, (28, 20, 36, 58), 1, ribbon)
    circle(pic, 24, 15, 8, ribbon)
    circle(pic, 40, 15, 8, ribbon)
    circle(pic, 32, 19, 4, hex_colour("#E0A91E"))
    save(pic, name)


def gear(name):
    pic = Picture(64, 64)
    cx, cy = 32, 32

    def inside(x, y):
        r = math.hypot(x - cx, y - cy)
        angle = math.atan2(y - cy, x - cx)
        outer = 26 if math.cos(8 * angle) > 0.2 else 20
        return 9 <= r <= outer

    pic.shape(inside, (0, 0, 64, 64), hex_colour("#E8ECF2"))
    save(pic, name)


def red_point(name):
    pic = Picture(24, 24)
    circle(pic, 12, 12, 11, hex_colour("#FFFFFF"))
    circle(pic, 12, 12, 9, hex_colour("#FF3B30"))
    save(pic, name)


def main():
    sky("TitleSky")
    big_button("TitleButtonPro", "#F28C28", "#A8521A", "#FFD08A")
    big_button("TitleButtonChallenge", "#2F8FD8", "#1A5A94", "#9FD6FF")
    big_button("TitleButtonLocked", "#6B7684", "#454D58", "#A9B2BE")
    truck("TitleTruck")
    crane("TitleCrane")
    lock("TitleLock")
    panel("TitlePanel", 640, 400, "#1E2B3C", "#3F5A7A")
    coin("WalletCash")
    key("WalletKey")
    diamond("WalletDiamond")
    pill("WalletPill", 220, 56, "#101826", "#3F5A7A")
    small_button("TopButton", "#24344A", "#4F6F94")
    small_button("TopButtonSelected", "#F28C28", "#FFD08A")
    gift("TopDaily")
    gear("TopSetting")
    red_point("TopRedPoint")
    panel("DailyCard", 150, 190, "#2A3D56", "#4F6F94")


if __name__ == "__main__":
    main()
