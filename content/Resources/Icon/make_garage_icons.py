#!/usr/bin/env python3
"""Draws the garage's icons: one side view per vehicle (Icon/<car key>.png), the wheel icons
(Icon/WheelIcon/Wheel1..5.png) and the garage's marks (Icon/Garage*.png).

Run from anywhere: python3 content/Resources/Icon/make_garage_icons.py
The drawing helpers are the level icons' (make_level_icons.py beside this file); the vehicle keys
are read as the show models read them (ShowBus/make_show_models.py).
"""
import math
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
RESOURCES = os.path.dirname(HERE)
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(RESOURCES, "ShowBus"))
sys.dont_write_bytecode = True  # keep the content folder free of caches

from make_level_icons import Picture, circle, hex_colour, polygon, round_rect  # noqa: E402
from make_show_models import car_keys, looks  # noqa: E402


def ring(pic, cx, cy, radius, inner, colour):
    """A disc with a round hole in its middle."""
    pic.shape(lambda x, y: inner * inner <= (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius,
              (cx - radius, cy - radius, cx + radius, cy + radius), colour)


TYRE = hex_colour("#24272B")
RIM = hex_colour("#C9CED4")
GLASS = hex_colour("#9FD3F0")
DARK = hex_colour("#3A3F46")
# Body colours by vehicle kind, as the show models wear them before any paint.
KIND_COLOURS = {
    "Truck": hex_colour("#D0392B"), "SmallCar": hex_colour("#2F6FD0"), "Plane": hex_colour("#E8ECEF"),
    "Forklift": hex_colour("#F2B705"), "ConstructionCrane": hex_colour("#F28C28"),
}


def wheels(pic, xs, y, radius):
    for x in xs:
        circle(pic, x, y, radius, TYRE)
        circle(pic, x, y, radius * 0.45, RIM)


def draw_truck(pic, style, body):
    """A career truck from the side, facing right, in its body style (Bus/vehicle_looks.py)."""
    cargo, wood, silver = hex_colour("#E4E7EA"), hex_colour("#A9773F"), hex_colour("#C9CED4")
    round_rect(pic, (6, 42, 90, 47), 1, DARK)  # chassis
    if style == "box":
        round_rect(pic, (6, 14, 60, 44), 2, cargo)
        round_rect(pic, (8, 32, 58, 36), 0, body)
    elif style == "flatbed":
        round_rect(pic, (6, 38, 60, 42), 0, wood)
        round_rect(pic, (14, 24, 34, 38), 1, wood)
        round_rect(pic, (38, 27, 56, 38), 1, wood)
        round_rect(pic, (58, 20, 61, 42), 0, body)
    elif style == "tanker":
        round_rect(pic, (6, 18, 60, 42), 11, silver)
        round_rect(pic, (30, 18, 36, 42), 0, body)
    else:  # tipper
        polygon(pic, [(6, 22), (60, 22), (60, 42), (12, 42)], body)
        round_rect(pic, (6, 20, 60, 23), 0, DARK)
    round_rect(pic, (62, 20, 88, 44), 4, body)  # cab
    round_rect(pic, (72, 24, 86, 33), 2, GLASS)
    round_rect(pic, (62, 22, 69, 32), 1, GLASS)
    round_rect(pic, (86, 38, 91, 42), 1, hex_colour("#FFF3C4"))  # head lamp
    wheels(pic, [22, 44, 76], 49, 7)


def draw_vehicle(kind, number):
    pic = Picture(96, 64)
    key = "%s%d" % (kind, number)
    body = hex_colour(looks.factory_colour(key)) if looks.factory_colour(key) else KIND_COLOURS[kind]
    grow = (number - 1) * 1.5
    if kind == "Truck":
        draw_truck(pic, looks.CAREER_TRUCKS.get(key, ("box", None))[0], body)
    elif kind == "SmallCar":
        polygon(pic, [(28, 26 - grow / 2), (62, 26 - grow / 2), (74, 36), (28, 36)], body)
        round_rect(pic, (10, 34, 88, 48), 6, body)
        polygon(pic, [(32, 29), (58, 29), (66, 35), (32, 35)], GLASS)
        wheels(pic, [26, 72], 48, 8)
    elif kind == "Plane":
        round_rect(pic, (8, 28, 84, 40), 6, body)  # fuselage
        polygon(pic, [(84, 28), (92, 34), (84, 40)], body)
        polygon(pic, [(10, 28), (16, 10 - grow / 2), (24, 10 - grow / 2), (26, 28)], hex_colour("#D0392B"))
        polygon(pic, [(36, 38), (60, 38), (44, 58), (34, 58)], hex_colour("#8A8D91"))
        for x in range(40, 80, 8):
            circle(pic, x, 33, 2.2, GLASS)
        wheels(pic, [30, 70], 46, 4)
    elif kind == "Forklift":
        round_rect(pic, (66, 6 - grow, 72, 50), 0, DARK)  # mast
        round_rect(pic, (72, 44, 92, 48), 0, DARK)  # forks
        round_rect(pic, (20, 26, 66, 46), 4, body)
        round_rect(pic, (26, 8, 30, 28), 0, DARK)
        round_rect(pic, (26, 8, 56, 11), 0, DARK)
        round_rect(pic, (52, 8, 56, 28), 0, DARK)
        wheels(pic, [32, 58], 49, 8)
    else:  # ConstructionCrane
        polygon(pic, [(22, 26), (30, 22), (88, 4 - grow), (90, 9 - grow), (32, 30)], hex_colour("#F2B705"))
        round_rect(pic, (8, 30, 70, 44), 3, body)
        round_rect(pic, (70, 28, 90, 44), 4, body)
        round_rect(pic, (76, 31, 86, 38), 2, GLASS)
        wheels(pic, [20, 44, 80], 47, 7)
    return pic


def draw_wheel(number):
    pic = Picture(64, 64)
    circle(pic, 32, 32, 30, TYRE)
    colours = ["#C9CED4", "#F2B705", "#D0392B", "#2F6FD0", "#3AA655"]
    rim = hex_colour(colours[number - 1])
    circle(pic, 32, 32, 19, rim)
    circle(pic, 32, 32, 15, DARK)
    spokes = 3 + number
    for s in range(spokes):
        a = 2 * math.pi * s / spokes
        dx, dy = math.cos(a), math.sin(a)
        polygon(pic, [(32 - dy * 2.5, 32 + dx * 2.5), (32 + dx * 16 - dy * 3, 32 + dy * 16 + dx * 3),
                     (32 + dx * 16 + dy * 3, 32 + dy * 16 - dx * 3), (32 + dy * 2.5, 32 - dx * 2.5)], rim)
    circle(pic, 32, 32, 5, RIM)
    return pic


def draw_marks():
    marks = {}
    lock = Picture(48, 48)
    ring(lock, 24, 18, 12, 7.5, hex_colour("#F2F2F2"))
    round_rect(lock, (10, 20, 38, 44), 4, hex_colour("#F2B705"))
    circle(lock, 24, 30, 3.5, DARK)
    round_rect(lock, (22.5, 30, 25.5, 38), 0, DARK)
    marks["GarageLock"] = lock

    gift = Picture(48, 48)
    round_rect(gift, (6, 18, 42, 44), 3, hex_colour("#D0392B"))
    round_rect(gift, (4, 13, 44, 21), 2, hex_colour("#E8524A"))
    round_rect(gift, (21, 13, 27, 44), 0, hex_colour("#F2B705"))
    ring(gift, 17, 10, 6, 3, hex_colour("#F2B705"))
    ring(gift, 31, 10, 6, 3, hex_colour("#F2B705"))
    marks["GarageGift"] = gift

    video = Picture(48, 48)
    round_rect(video, (4, 10, 44, 38), 7, hex_colour("#FFFFFF"))
    polygon(video, [(19, 17), (33, 24), (19, 31)], hex_colour("#7B4FD6"))
    marks["GarageWatchAd"] = video

    badge = Picture(24, 24)
    circle(badge, 12, 12, 11, hex_colour("#FFFFFF"))
    circle(badge, 12, 12, 9, hex_colour("#E8413A"))
    marks["GarageBadge"] = badge

    coin = Picture(48, 48)
    circle(coin, 24, 24, 20, hex_colour("#E0A800"))
    circle(coin, 24, 24, 15, hex_colour("#F7CB2D"))
    round_rect(coin, (21, 14, 27, 34), 2, hex_colour("#E0A800"))
    marks["GarageCoin"] = coin

    play = Picture(64, 64)
    polygon(play, [(20, 12), (52, 32), (20, 52)], hex_colour("#FFFFFF"))
    marks["GaragePlay"] = play

    back = Picture(48, 48)
    polygon(back, [(8, 24), (26, 8), (26, 18), (40, 18), (40, 30), (26, 30), (26, 40)], hex_colour("#FFFFFF"))
    marks["GarageBack"] = back

    swatch = Picture(64, 64)
    circle(swatch, 32, 32, 26, hex_colour("#FFFFFF"))
    marks["GarageSwatch"] = swatch

    upgrade = Picture(48, 48)
    polygon(upgrade, [(24, 4), (42, 24), (31, 24), (31, 44), (17, 44), (17, 24), (6, 24)], hex_colour("#FFFFFF"))
    marks["GarageUpgrade"] = upgrade
    return marks


def kind_and_number(key):
    match = re.fullmatch(r"([A-Za-z]+)(\d+)", key)
    return match.group(1), int(match.group(2))


def main():
    for key, _ in car_keys():
        kind, number = kind_and_number(key)
        draw_vehicle(kind, number).save(os.path.join(HERE, key + ".png"))
    os.makedirs(os.path.join(HERE, "WheelIcon"), exist_ok=True)
    for number in range(1, 6):
        draw_wheel(number).save(os.path.join(HERE, "WheelIcon", "Wheel%d.png" % number))
    for name, pic in draw_marks().items():
        pic.save(os.path.join(HERE, name + ".png"))


if __name__ == "__main__":
    main()
