#!/usr/bin/env python3
"""Draws the pictures of the level and map panel and of the achievements panel: the four map
pictures, the level button, star, lock and card outline, the achievement icons and the cup.

Run from anywhere: python3 content/Resources/Icon/make_level_icons.py
Only the standard library: shapes are sampled 4x4 per pixel for smooth edges and written as RGBA
PNGs by the splash logos' encoder (Splash/make_logos.py).
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "Splash"))
sys.dont_write_bytecode = True  # keep the content folder free of caches

from make_logos import encode_png  # noqa: E402

SUB = 4


def hex_colour(text, alpha=1.0):
    text = text.lstrip("#")
    return (int(text[0:2], 16) / 255, int(text[2:4], 16) / 255, int(text[4:6], 16) / 255, alpha)


class Picture:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.px = [[0.0, 0.0, 0.0, 0.0] for _ in range(width * height)]

    def blend(self, x, y, colour, cover):
        if cover <= 0:
            return
        p = self.px[y * self.width + x]
        a = colour[3] * cover
        out_a = a + p[3] * (1 - a)
        if out_a <= 0:
            return
        for i in range(3):
            p[i] = (colour[i] * a + p[i] * p[3] * (1 - a)) / out_a
        p[3] = out_a

    def shape(self, inside, box, colour):
        """Fills the points (x, y) with inside(x, y) true, within box (x0, y0, x1, y1)."""
        x0, y0, x1, y1 = box
        for y in range(max(0, int(y0)), min(self.height, int(math.ceil(y1)))):
            for x in range(max(0, int(x0)), min(self.width, int(math.ceil(x1)))):
                hits = 0
                for sy in range(SUB):
                    for sx in range(SUB):
                        if inside(x + (sx + 0.5) / SUB, y + (sy + 0.5) / SUB):
                            hits += 1
                self.blend(x, y, colour, hits / (SUB * SUB))

    def gradient(self, box, top, bottom, radius=0):
        x0, y0, x1, y1 = box
        for y in range(int(y0), int(y1)):
            t = (y - y0) / max(1, (y1 - y0 - 1))
            colour = tuple(top[i] * (1 - t) + bottom[i] * t for i in range(4))
            self.shape(lambda px, py, yy=y: inside_round_rect(px, py, box, radius) and yy <= py < yy + 1,
                       (x0, y, x1, y + 1), colour)

    def save(self, path):
        rows = []
        for y in range(self.height):
            row = bytearray([0])
            for x in range(self.width):
                p = self.px[y * self.width + x]
                row += bytes(int(round(max(0.0, min(1.0, c)) * 255)) for c in p)
            rows.append(bytes(row))
        with open(path, "wb") as out:
            out.write(encode_png(self.width, self.height, b"".join(rows)))


def inside_round_rect(x, y, box, r):
    x0, y0, x1, y1 = box
    if not (x0 <= x < x1 and y0 <= y < y1):
        return False
    cx = min(max(x, x0 + r), x1 - r)
    cy = min(max(y, y0 + r), y1 - r)
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def round_rect(pic, box, r, colour):
    pic.shape(lambda x, y: inside_round_rect(x, y, box, r), box, colour)


def ring_rect(pic, box, r, width, colour):
    x0, y0, x1, y1 = box
    inner = (x0 + width, y0 + width, x1 - width, y1 - width)
    pic.shape(lambda x, y: inside_round_rect(x, y, box, r) and not inside_round_rect(x, y, inner, max(0, r - width)),
              box, colour)


def circle(pic, cx, cy, r, colour):
    pic.shape(lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r, (cx - r, cy - r, cx + r, cy + r), colour)


def inside_polygon(x, y, points):
    inside = False
    j = len(points) - 1
    for i in range(len(points)):
        xi, yi = points[i]
        xj, yj = points[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            inside = not inside
        j = i
    return inside


def polygon(pic, points, colour):
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    pic.shape(lambda x, y: inside_polygon(x, y, points), (min(xs), min(ys), max(xs) + 1, max(ys) + 1), colour)


def star_points(cx, cy, outer, inner):
    points = []
    for k in range(10):
        angle = -math.pi / 2 + k * math.pi / 5
        r = outer if k % 2 == 0 else inner
        points.append((cx + r * math.cos(angle), cy + r * math.sin(angle)))
    return points


def padlock(pic, cx, cy, size, body, shackle):
    w = size * 0.62
    top = cy - size * 0.05
    ring_r = w * 0.34
    thick = size * 0.1
    pic.shape(lambda x, y: y < top + 1 and ring_r - thick <= math.hypot(x - cx, y - top) <= ring_r,
              (cx - ring_r, top - ring_r, cx + ring_r, top + 1), shackle)
    pic.shape(lambda x, y: abs(x - cx) >= ring_r - thick and abs(x - cx) <= ring_r and top <= y <= top + size * 0.12,
              (cx - ring_r, top, cx + ring_r, top + size * 0.12), shackle)
    round_rect(pic, (cx - w / 2, top + size * 0.08, cx + w / 2, cy + size * 0.42), size * 0.08, body)
    circle(pic, cx, cy + size * 0.22, size * 0.06, hex_colour("#3A2E1E"))


# ---- Map pictures: a sky, ground and a few landmarks per map ----

def map_picture(path, sky_top, sky_bottom, ground, draw):
    pic = Picture(240, 140)
    pic.gradient((0, 0, 240, 140), hex_colour(sky_top), hex_colour(sky_bottom), 14)
    draw(pic)
    pic.shape(lambda x, y: inside_round_rect(x, y, (0, 0, 240, 140), 14) and y >= 104, (0, 104, 240, 140),
              hex_colour(ground))
    pic.shape(lambda x, y: inside_round_rect(x, y, (0, 0, 240, 140), 14) and 116 <= y < 124, (0, 116, 240, 124),
              hex_colour("#3B3F46"))
    for x in range(8, 240, 28):
        round_rect(pic, (x, 119, x + 14, 121), 1, hex_colour("#F4E9B8"))
    pic.save(path)


def city(pic):
    heights = [52, 74, 40, 88, 60, 70, 46, 80]
    colours = ["#41618A", "#35557E", "#4C6D96", "#2E4C73", "#46668F", "#3A5A83", "#4F709A", "#33527A"]
    for i, h in enumerate(heights):
        x0 = 6 + i * 29
        round_rect(pic, (x0, 104 - h, x0 + 25, 106), 3, hex_colour(colours[i]))
        for wy in range(104 - h + 8, 100, 12):
            for wx in (x0 + 5, x0 + 14):
                round_rect(pic, (wx, wy, wx + 6, wy + 6), 1, hex_colour("#FFE08A", 0.9))


def harbour(pic):
    circle(pic, 200, 34, 16, hex_colour("#FFF1B0"))
    pic.shape(lambda x, y: y >= 84, (0, 84, 240, 104), hex_colour("#2F7FB8"))
    crates = [("#D9573B", 20), ("#E3A33B", 58), ("#3B9E6A", 96), ("#D9573B", 134)]
    for colour, x in crates:
        round_rect(pic, (x, 66, x + 34, 86), 2, hex_colour(colour))
        round_rect(pic, (x + 4, 48, x + 30, 66), 2, hex_colour("#E3A33B" if colour != "#E3A33B" else "#3B9E6A"))
    round_rect(pic, (184, 26, 190, 92), 1, hex_colour("#F2C230"))
    round_rect(pic, (170, 26, 226, 32), 1, hex_colour("#F2C230"))


def industry(pic):
    round_rect(pic, (20, 58, 110, 106), 3, hex_colour("#8C6A55"))
    round_rect(pic, (120, 70, 210, 106), 3, hex_colour("#7A5C4A"))
    for x in (40, 70):
        round_rect(pic, (x, 22, x + 12, 60), 2, hex_colour("#6E5142"))
        circle(pic, x + 10, 16, 8, hex_colour("#D8D8D8", 0.8))
        circle(pic, x + 20, 10, 6, hex_colour("#E6E6E6", 0.7))
    for x in range(128, 206, 20):
        polygon(pic, [(x, 70), (x + 18, 70), (x + 18, 56)], hex_colour("#9A7661"))


def mountain(pic):
    polygon(pic, [(-10, 106), (70, 24), (150, 106)], hex_colour("#5E7C6B"))
    polygon(pic, [(90, 106), (170, 34), (250, 106)], hex_colour("#4D6B5B"))
    polygon(pic, [(52, 42), (70, 24), (88, 42), (78, 38), (70, 44), (62, 38)], hex_colour("#F4F7FA"))
    polygon(pic, [(154, 48), (170, 34), (186, 48), (176, 45), (170, 50), (164, 45)], hex_colour("#F4F7FA"))
    for x in (20, 200, 220):
        polygon(pic, [(x - 8, 106), (x, 84), (x + 8, 106)], hex_colour("#2F5B3E"))


# ---- Level button parts ----

def level_button(path):
    pic = Picture(112, 112)
    round_rect(pic, (4, 8, 108, 110), 20, hex_colour("#1E3A5F", 0.55))
    round_rect(pic, (4, 2, 108, 104), 20, hex_colour("#3D7BD9"))
    pic.gradient((8, 6, 104, 60), hex_colour("#6FA6F2"), hex_colour("#4A88E0"), 16)
    pic.save(path)


def level_button_locked(path):
    pic = Picture(112, 112)
    round_rect(pic, (4, 8, 108, 110), 20, hex_colour("#1A222C", 0.55))
    round_rect(pic, (4, 2, 108, 104), 20, hex_colour("#5C6672"))
    pic.gradient((8, 6, 104, 60), hex_colour("#7D8894"), hex_colour("#66717D"), 16)
    pic.save(path)


def panel_button(path):
    # White so that an image colour tints it; a darker base edge and a lighter top half.
    pic = Picture(112, 48)
    round_rect(pic, (2, 4, 110, 48), 14, hex_colour("#9AA3AD"))
    round_rect(pic, (2, 0, 110, 44), 14, hex_colour("#FFFFFF"))
    pic.gradient((6, 3, 106, 22), hex_colour("#FFFFFF"), hex_colour("#F1F3F5"), 10)
    pic.save(path)


def star(path, fill, edge):
    pic = Picture(40, 40)
    polygon(pic, star_points(20, 21, 19, 8.5), hex_colour(edge))
    polygon(pic, star_points(20, 21, 15, 6.5), hex_colour(fill))
    pic.save(path)


def lock(path):
    pic = Picture(48, 48)
    padlock(pic, 24, 22, 40, hex_colour("#F2C230"), hex_colour("#D9DDE2"))
    pic.save(path)


def card_outline(path):
    pic = Picture(268, 244)
    ring_rect(pic, (0, 0, 268, 244), 22, 6, hex_colour("#FFD23F"))
    pic.save(path)


def card_frame(path):
    pic = Picture(256, 236)
    round_rect(pic, (0, 4, 256, 236), 18, hex_colour("#0B1522", 0.5))
    round_rect(pic, (0, 0, 256, 232), 18, hex_colour("#24364D"))
    pic.save(path)


# ---- Achievements ----

def cup(path, fill, edge):
    pic = Picture(40, 40)
    polygon(pic, [(8, 6), (32, 6), (29, 20), (24, 25), (16, 25), (11, 20)], hex_colour(edge))
    polygon(pic, [(11, 8), (29, 8), (27, 19), (23, 23), (17, 23), (13, 19)], hex_colour(fill))
    round_rect(pic, (18, 24, 22, 31), 1, hex_colour(edge))
    round_rect(pic, (11, 30, 29, 35), 2, hex_colour(edge))
    pic.save(path)


ACHIEVEMENT_ICONS = [
    # background, symbol
    ("#3D7BD9", "key"), ("#E3A33B", "crane"), ("#8E5BD9", "star"), ("#3BA3D9", "plane"),
    ("#D9573B", "truck"), ("#3B9E6A", "calendar"), ("#C9892E", "box"), ("#D94A8C", "boxes"),
    ("#2EA89A", "flag"), ("#5A6FD9", "medal"), ("#3BAF4F", "coin"), ("#E0B21F", "star"),
]


def achievement_icon(path, background, symbol):
    pic = Picture(80, 80)
    circle(pic, 40, 42, 38, hex_colour("#0B1522", 0.45))
    circle(pic, 40, 40, 38, hex_colour(background))
    circle(pic, 40, 40, 31, hex_colour("#FFFFFF", 0.18))
    white = hex_colour("#FFFFFF")
    if symbol == "key":
        circle(pic, 28, 40, 11, white)
        circle(pic, 28, 40, 5, hex_colour(background))
        round_rect(pic, (36, 37, 62, 43), 2, white)
        round_rect(pic, (52, 43, 57, 50), 1, white)
    elif symbol == "crane":
        round_rect(pic, (26, 18, 32, 62), 1, white)
        round_rect(pic, (20, 18, 62, 24), 1, white)
        round_rect(pic, (52, 24, 54, 42), 0, white)
        round_rect(pic, (46, 42, 60, 52), 2, white)
    elif symbol == "star":
        polygon(pic, star_points(40, 42, 24, 10), white)
    elif symbol == "plane":
        polygon(pic, [(16, 44), (64, 34), (66, 40), (20, 50)], white)
        polygon(pic, [(34, 40), (48, 22), (52, 24), (44, 42)], white)
        polygon(pic, [(36, 46), (46, 58), (50, 56), (44, 44)], white)
    elif symbol == "truck":
        round_rect(pic, (14, 28, 46, 50), 2, white)
        round_rect(pic, (46, 34, 64, 50), 3, white)
        circle(pic, 24, 53, 6, hex_colour("#263140"))
        circle(pic, 54, 53, 6, hex_colour("#263140"))
    elif symbol == "calendar":
        round_rect(pic, (20, 22, 60, 60), 4, white)
        round_rect(pic, (20, 22, 60, 32), 4, hex_colour("#263140"))
        for row in range(2):
            for col in range(3):
                round_rect(pic, (25 + col * 11, 37 + row * 10, 32 + col * 11, 43 + row * 10), 1,
                           hex_colour(background))
    elif symbol == "box":
        round_rect(pic, (20, 24, 60, 58), 3, white)
        round_rect(pic, (37, 24, 43, 58), 0, hex_colour(background))
    elif symbol == "boxes":
        round_rect(pic, (16, 40, 38, 60), 2, hex_colour("#FF6B6B"))
        round_rect(pic, (42, 40, 64, 60), 2, hex_colour("#6BB8FF"))
        round_rect(pic, (29, 18, 51, 38), 2, hex_colour("#7BE08A"))
    elif symbol == "flag":
        round_rect(pic, (24, 16, 28, 64), 1, white)
        for row in range(3):
            for col in range(4):
                colour = white if (row + col) % 2 == 0 else hex_colour("#263140")
                round_rect(pic, (28 + col * 8, 18 + row * 8, 36 + col * 8, 26 + row * 8), 0, colour)
    elif symbol == "medal":
        polygon(pic, [(28, 14), (36, 14), (44, 34), (36, 34)], hex_colour("#FF6B6B"))
        polygon(pic, [(52, 14), (44, 14), (36, 34), (44, 34)], hex_colour("#6BB8FF"))
        circle(pic, 40, 46, 15, hex_colour("#FFD23F"))
        circle(pic, 40, 46, 9, hex_colour("#F2A81F"))
    elif symbol == "coin":
        circle(pic, 40, 40, 22, hex_colour("#FFD23F"))
        circle(pic, 40, 40, 16, hex_colour("#F2A81F"))
        round_rect(pic, (37, 28, 43, 52), 2, hex_colour("#FFE58A"))
    pic.save(path)


def main():
    map_picture(os.path.join(HERE, "Map_City.png"), "#7EC8F2", "#CBE9F7", "#6E9E54", city)
    map_picture(os.path.join(HERE, "Map_Harbour.png"), "#F2A97E", "#F7DCC0", "#C9B48A", harbour)
    map_picture(os.path.join(HERE, "Map_Industry.png"), "#A9B4C0", "#DDE2E7", "#8A8F63", industry)
    map_picture(os.path.join(HERE, "Map_Mountain.png"), "#6FB1E8", "#D6ECFA", "#7FA65A", mountain)
    level_button(os.path.join(HERE, "LevelButton.png"))
    level_button_locked(os.path.join(HERE, "LevelButtonLocked.png"))
    panel_button(os.path.join(HERE, "PanelButton.png"))
    star(os.path.join(HERE, "LevelStar.png"), "#FFD23F", "#C7861A")
    star(os.path.join(HERE, "LevelStarEmpty.png"), "#2A3F5C", "#1A2A40")
    lock(os.path.join(HERE, "LevelLock.png"))
    card_outline(os.path.join(HERE, "MapCardOutline.png"))
    card_frame(os.path.join(HERE, "MapCardFrame.png"))
    cup(os.path.join(HERE, "AchievementCup.png"), "#FFD23F", "#C7861A")
    cup(os.path.join(HERE, "AchievementCupEmpty.png"), "#5A6E8A", "#44566F")
    for n, (background, symbol) in enumerate(ACHIEVEMENT_ICONS, start=1):
        achievement_icon(os.path.join(HERE, "AchievementIcon", "Achievement%d.png" % n), background, symbol)


if __name__ == "__main__":
    main()
