#!/usr/bin/env python3
"""Draws the garage's icons: one side view per vehicle (Icon/<car key>.png), the wheel icons
(Icon/WheelIcon/Wheel1..5.png) and the garage's marks (Icon/Garage*.png).

Run from anywhere: python3 content/Resources/Icon/make_garage_icons.py
Only the standard library; shapes are sampled 4x per pixel for smooth edges.
"""
import json
import math
import os
import re
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
RESOURCES = os.path.dirname(HERE)
SUPER = 4


class Picture:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.px = [[0.0, 0.0, 0.0, 0.0] for _ in range(width * height)]

    def fill(self, inside, color, box=None):
        """Paints colour over every pixel, weighted by the share of its samples inside."""
        x0, y0, x1, y1 = box or (0, 0, self.width, self.height)
        r, g, b, a = color
        for y in range(max(0, int(y0)), min(self.height, int(math.ceil(y1)) + 1)):
            for x in range(max(0, int(x0)), min(self.width, int(math.ceil(x1)) + 1)):
                hits = 0
                for sy in range(SUPER):
                    for sx in range(SUPER):
                        if inside(x + (sx + 0.5) / SUPER, y + (sy + 0.5) / SUPER):
                            hits += 1
                if not hits:
                    continue
                k = a * hits / (SUPER * SUPER)
                p = self.px[y * self.width + x]
                p[0] = r * k + p[0] * (1 - k)
                p[1] = g * k + p[1] * (1 - k)
                p[2] = b * k + p[2] * (1 - k)
                p[3] = k + p[3] * (1 - k)

    def rect(self, x0, y0, x1, y1, color, radius=0.0):
        def inside(x, y):
            if not (x0 <= x <= x1 and y0 <= y <= y1):
                return False
            cx = min(max(x, x0 + radius), x1 - radius)
            cy = min(max(y, y0 + radius), y1 - radius)
            return (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius + 1e-9
        self.fill(inside, color, (x0, y0, x1, y1))

    def circle(self, cx, cy, radius, color, inner=0.0):
        def inside(x, y):
            d = (x - cx) ** 2 + (y - cy) ** 2
            return inner * inner <= d <= radius * radius
        self.fill(inside, color, (cx - radius, cy - radius, cx + radius, cy + radius))

    def polygon(self, points, color):
        xs = [p[0] for p in points]
        ys = [p[1] for p in points]

        def inside(x, y):
            result = False
            j = len(points) - 1
            for i in range(len(points)):
                xi, yi = points[i]
                xj, yj = points[j]
                if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                    result = not result
                j = i
            return result
        self.fill(inside, color, (min(xs), min(ys), max(xs), max(ys)))

    def save(self, path):
        rows = b""
        for y in range(self.height):
            rows += b"\x00"
            for x in range(self.width):
                r, g, b, a = self.px[y * self.width + x]
                # Stored straight, not premultiplied.
                if a > 0:
                    r, g, b = r / a, g / a, b / a
                rows += bytes(int(round(min(max(v, 0), 1) * 255)) for v in (r, g, b, a))

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0)
        with open(path, "wb") as out:
            out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) +
                      chunk(b"IEND", b""))


def hex_color(text, alpha=1.0):
    return (int(text[1:3], 16) / 255, int(text[3:5], 16) / 255, int(text[5:7], 16) / 255, alpha)


TYRE = hex_color("#24272B")
RIM = hex_color("#C9CED4")
GLASS = hex_color("#9FD3F0")
DARK = hex_color("#3A3F46")
# Body colours by vehicle kind, as the show models wear them before any paint.
KIND_COLOURS = {
    "Truck": hex_color("#D0392B"), "SmallCar": hex_color("#2F6FD0"), "Plane": hex_color("#E8ECEF"),
    "Forklift": hex_color("#F2B705"), "ConstructionCrane": hex_color("#F28C28"),
}


def wheels(pic, xs, y, radius):
    for x in xs:
        pic.circle(x, y, radius, TYRE)
        pic.circle(x, y, radius * 0.45, RIM)


def draw_vehicle(kind, number):
    pic = Picture(96, 64)
    body = KIND_COLOURS[kind]
    grow = (number - 1) * 1.5
    if kind == "Truck":
        pic.rect(8, 18 - grow, 62, 46, body, 3)                    # cargo box
        pic.rect(62, 24, 88, 46, body, 4)                          # cab
        pic.rect(70, 27, 84, 36, GLASS, 2)
        pic.rect(6, 44, 90, 48, DARK, 1)
        wheels(pic, [22, 46, 76], 50, 7)
    elif kind == "SmallCar":
        pic.polygon([(28, 26 - grow / 2), (62, 26 - grow / 2), (74, 36), (28, 36)], body)
        pic.rect(10, 34, 88, 48, body, 6)
        pic.polygon([(32, 29), (58, 29), (66, 35), (32, 35)], GLASS)
        wheels(pic, [26, 72], 48, 8)
    elif kind == "Plane":
        pic.rect(8, 28, 84, 40, body, 6)                           # fuselage
        pic.polygon([(84, 28), (92, 34), (84, 40)], body)
        pic.polygon([(10, 28), (16, 10 - grow / 2), (24, 10 - grow / 2), (26, 28)], hex_color("#D0392B"))
        pic.polygon([(36, 38), (60, 38), (44, 58), (34, 58)], hex_color("#8A8D91"))
        for x in range(40, 80, 8):
            pic.circle(x, 33, 2.2, GLASS)
        wheels(pic, [30, 70], 46, 4)
    elif kind == "Forklift":
        pic.rect(66, 6 - grow, 72, 50, DARK)                       # mast
        pic.rect(72, 44, 92, 48, DARK)                             # forks
        pic.rect(20, 26, 66, 46, body, 4)
        pic.rect(26, 8, 30, 28, DARK)
        pic.rect(26, 8, 56, 11, DARK)
        pic.rect(52, 8, 56, 28, DARK)
        wheels(pic, [32, 58], 49, 8)
    else:  # ConstructionCrane
        pic.polygon([(22, 26), (30, 22), (88, 4 - grow), (90, 9 - grow), (32, 30)], hex_color("#F2B705"))
        pic.rect(8, 30, 70, 44, body, 3)
        pic.rect(70, 28, 90, 44, body, 4)
        pic.rect(76, 31, 86, 38, GLASS, 2)
        wheels(pic, [20, 44, 80], 47, 7)
    return pic


def draw_wheel(number):
    pic = Picture(64, 64)
    pic.circle(32, 32, 30, TYRE)
    colours = ["#C9CED4", "#F2B705", "#D0392B", "#2F6FD0", "#3AA655"]
    rim = hex_color(colours[number - 1])
    pic.circle(32, 32, 19, rim)
    pic.circle(32, 32, 15, DARK)
    spokes = 3 + number
    for s in range(spokes):
        a = 2 * math.pi * s / spokes
        dx, dy = math.cos(a), math.sin(a)
        pic.polygon([(32 - dy * 2.5, 32 + dx * 2.5), (32 + dx * 16 - dy * 3, 32 + dy * 16 + dx * 3),
                     (32 + dx * 16 + dy * 3, 32 + dy * 16 - dx * 3), (32 + dy * 2.5, 32 - dx * 2.5)], rim)
    pic.circle(32, 32, 5, RIM)
    return pic


def draw_marks():
    marks = {}
    lock = Picture(48, 48)
    lock.circle(24, 18, 12, hex_color("#F2F2F2"), inner=7.5)
    lock.rect(10, 20, 38, 44, hex_color("#F2B705"), 4)
    lock.circle(24, 30, 3.5, DARK)
    lock.rect(22.5, 30, 25.5, 38, DARK)
    marks["GarageLock"] = lock

    gift = Picture(48, 48)
    gift.rect(6, 18, 42, 44, hex_color("#D0392B"), 3)
    gift.rect(4, 13, 44, 21, hex_color("#E8524A"), 2)
    gift.rect(21, 13, 27, 44, hex_color("#F2B705"))
    gift.circle(17, 10, 6, hex_color("#F2B705"), inner=3)
    gift.circle(31, 10, 6, hex_color("#F2B705"), inner=3)
    marks["GarageGift"] = gift

    video = Picture(48, 48)
    video.rect(4, 10, 44, 38, hex_color("#FFFFFF"), 7)
    video.polygon([(19, 17), (33, 24), (19, 31)], hex_color("#7B4FD6"))
    marks["GarageWatchAd"] = video

    badge = Picture(24, 24)
    badge.circle(12, 12, 11, hex_color("#FFFFFF"))
    badge.circle(12, 12, 9, hex_color("#E8413A"))
    marks["GarageBadge"] = badge

    coin = Picture(48, 48)
    coin.circle(24, 24, 20, hex_color("#E0A800"))
    coin.circle(24, 24, 15, hex_color("#F7CB2D"))
    coin.rect(21, 14, 27, 34, hex_color("#E0A800"), 2)
    marks["GarageCoin"] = coin

    play = Picture(64, 64)
    play.polygon([(20, 12), (52, 32), (20, 52)], hex_color("#FFFFFF"))
    marks["GaragePlay"] = play

    back = Picture(48, 48)
    back.polygon([(8, 24), (26, 8), (26, 18), (40, 18), (40, 30), (26, 30), (26, 40)], hex_color("#FFFFFF"))
    marks["GarageBack"] = back

    swatch = Picture(64, 64)
    swatch.circle(32, 32, 26, hex_color("#FFFFFF"))
    marks["GarageSwatch"] = swatch

    upgrade = Picture(48, 48)
    upgrade.polygon([(24, 4), (42, 24), (31, 24), (31, 44), (17, 44), (17, 24), (6, 24)], hex_color("#FFFFFF"))
    marks["GarageUpgrade"] = upgrade
    return marks


def car_keys():
    """The vehicle keys of the game data, in file order."""
    with open(os.path.join(RESOURCES, "gde_data.json")) as data:
        text = re.sub(r"^\s*//.*$", "", data.read(), flags=re.M)
    items = json.loads(text)
    return [key for key, value in items.items() if isinstance(value, dict) and value.get("_gdeSchema") == "Car"]


def kind_and_number(key):
    match = re.fullmatch(r"([A-Za-z]+)(\d+)", key)
    return match.group(1), int(match.group(2))


def main():
    for key in car_keys():
        kind, number = kind_and_number(key)
        draw_vehicle(kind, number).save(os.path.join(HERE, key + ".png"))
    os.makedirs(os.path.join(HERE, "WheelIcon"), exist_ok=True)
    for number in range(1, 6):
        draw_wheel(number).save(os.path.join(HERE, "WheelIcon", "Wheel%d.png" % number))
    for name, pic in draw_marks().items():
        pic.save(os.path.join(HERE, name + ".png"))


if __name__ == "__main__":
    main()
