#!/usr/bin/env python3
"""Draws the splash logos and the scene-change cover of the start-up scenes.

Run from anywhere: python3 content/Resources/Splash/make_logos.py
Only the standard library: shapes are painted at 4x and averaged down for smooth edges, then
written as RGBA PNGs with zlib and struct.
"""
import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
RESOURCES = os.path.dirname(HERE)
SUPER = 4

# 5x7 capitals, one string of five bits per row.
FONT = {
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "B": ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "G": ["01110", "10001", "10000", "10111", "10001", "10001", "01111"],
    "I": ["11111", "00100", "00100", "00100", "00100", "00100", "11111"],
    "M": ["10001", "11011", "10101", "10101", "10001", "10001", "10001"],
    "N": ["10001", "11001", "10101", "10011", "10001", "10001", "10001"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "S": ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    "X": ["10001", "10001", "01010", "00100", "01010", "10001", "10001"],
    " ": ["00000"] * 7,
}


class Canvas:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.w, self.h = width * SUPER, height * SUPER
        self.px = [[0.0, 0.0, 0.0, 0.0] for _ in range(self.w * self.h)]

    def plot(self, x, y, color):
        if 0 <= x < self.w and 0 <= y < self.h:
            r, g, b, a = color
            p = self.px[y * self.w + x]
            # Premultiplied "over".
            p[0] = r * a + p[0] * (1 - a)
            p[1] = g * a + p[1] * (1 - a)
            p[2] = b * a + p[2] * (1 - a)
            p[3] = a + p[3] * (1 - a)

    def rect(self, x0, y0, x1, y1, color):
        for y in range(int(y0 * SUPER), int(y1 * SUPER)):
            for x in range(int(x0 * SUPER), int(x1 * SUPER)):
                self.plot(x, y, color)

    def shape(self, x0, y0, x1, y1, inside, color):
        """Paints every sample whose centre (in output pixels) satisfies inside(x, y)."""
        for sy in range(max(0, int(y0 * SUPER)), min(self.h, int(y1 * SUPER) + 1)):
            for sx in range(max(0, int(x0 * SUPER)), min(self.w, int(x1 * SUPER) + 1)):
                if inside((sx + 0.5) / SUPER, (sy + 0.5) / SUPER):
                    self.plot(sx, sy, color)

    def circle(self, cx, cy, radius, color):
        self.shape(cx - radius, cy - radius, cx + radius, cy + radius,
                   lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2, color)

    def ellipse_ring(self, cx, cy, rx, ry, thickness, angle, color):
        c, s = math.cos(angle), math.sin(angle)

        def inside(x, y):
            dx, dy = x - cx, y - cy
            u, v = dx * c + dy * s, -dx * s + dy * c
            outer = (u / rx) ** 2 + (v / ry) ** 2
            inner = (u / (rx - thickness)) ** 2 + (v / (ry - thickness)) ** 2
            return outer <= 1 and inner >= 1

        reach = max(rx, ry)
        self.shape(cx - reach, cy - reach, cx + reach, cy + reach, inside, color)

    def text(self, message, cx, top, cell, color, spacing=1):
        advance = (5 + spacing) * cell
        width = len(message) * advance - spacing * cell
        left = cx - width / 2
        for i, letter in enumerate(message):
            rows = FONT[letter]
            for row, bits in enumerate(rows):
                for col, bit in enumerate(bits):
                    if bit == "1":
                        x = left + i * advance + col * cell
                        y = top + row * cell
                        self.rect(x, y, x + cell, y + cell, color)

    def png(self):
        rows = []
        n = SUPER * SUPER
        for y in range(self.height):
            row = bytearray([0])
            for x in range(self.width):
                acc = [0.0, 0.0, 0.0, 0.0]
                for sy in range(SUPER):
                    base = (y * SUPER + sy) * self.w + x * SUPER
                    for sx in range(SUPER):
                        p = self.px[base + sx]
                        for k in range(4):
                            acc[k] += p[k]
                alpha = acc[3] / n
                if alpha > 0:
                    rgb = [min(255, round(acc[k] / acc[3] * 255)) for k in range(3)]
                else:
                    rgb = [0, 0, 0]
                row += bytes(rgb + [round(alpha * 255)])
            rows.append(bytes(row))
        return encode_png(self.width, self.height, b"".join(rows))


def encode_png(width, height, raw):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write(data)
    print("wrote", os.path.relpath(path, RESOURCES))


WHITE = (1.0, 1.0, 1.0, 1.0)
ORANGE = (1.0, 0.62, 0.12, 1.0)
AMBER = (1.0, 0.8, 0.2, 1.0)
STEEL = (0.55, 0.62, 0.7, 1.0)


def studio_logo():
    c = Canvas(512, 256)
    c.ellipse_ring(256, 92, 120, 44, 9, -0.25, ORANGE)
    c.circle(256, 92, 34, WHITE)
    c.circle(358, 62, 10, AMBER)
    c.text("ORBIX GAMES", 256, 170, 6, WHITE)
    return c.png()


def game_logo():
    c = Canvas(512, 256)
    # A small truck on a road: body, cab, window, wheels.
    c.rect(96, 150, 416, 162, STEEL)
    for x in range(110, 390, 48):
        c.rect(x, 154, x + 24, 158, AMBER)
    c.rect(150, 78, 290, 132, ORANGE)
    c.rect(290, 96, 350, 132, WHITE)
    c.rect(300, 102, 330, 116, STEEL)
    for x in (182, 258, 322):
        c.circle(x, 136, 15, STEEL)
        c.circle(x, 136, 6, WHITE)
    c.text("MISSIONS", 256, 182, 7, WHITE)
    return c.png()


def cover():
    c = Canvas(4, 4)
    c.rect(0, 0, 4, 4, (0.0, 0.0, 0.0, 1.0))
    return c.png()


if __name__ == "__main__":
    write(os.path.join(HERE, "logo_studio.png"), studio_logo())
    write(os.path.join(HERE, "logo_game.png"), game_logo())
    write(os.path.join(RESOURCES, "Fade", "cover.png"), cover())
