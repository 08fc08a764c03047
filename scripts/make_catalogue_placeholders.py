#!/usr/bin/env python3
"""Writes a small stand-in for every asset of content/resources.json that has no file yet.

The manifest names the assets the generated catalogue lists; some of them (editor icons, package
sounds, demo pictures) the game never loads. This gives each missing one a file of its kind so the
build's manifest check passes: a 4x4 picture, a short silent sound, an empty object, a plain
material. Existing files are never touched. Run with --dry-run to only list what is missing.
"""
import json
import os
import re
import struct
import sys
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONTENT = os.path.join(ROOT, "content")
RES = os.path.join(CONTENT, "Resources")

EXTENSIONS = {
    "prefab": [".prefab.json"], "texture": [".png", ".jpg", ".jpeg", ".PNG", ".JPG"],
    "text": [".json", ".txt", ".bytes", ".csv"], "audio": [".wav", ".ogg"], "material": [".mat.json"],
    "physicMaterial": [".physicmaterial.json"], "shader": [".shader"], "guiSkin": [".guiskin.json"],
    "widgetTable": [".json"], "tweenSettings": [".tweensettings.json"],
}


def strip_comments(text):
    # Line and block comments outside strings, as the engine's reader allows.
    return re.sub(r'"(?:\\.|[^"\\])*"|//[^\n]*|/\*.*?\*/', lambda m: m.group(0) if m.group(0)[0] == '"' else "",
                  text, flags=re.S)


def png(colour):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    rows = b"".join(b"\x00" + bytes(colour) * 4 for _ in range(4))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 4, 4, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def wav():
    samples = b"\x00\x00" * 2205  # 0.1 s of silence, 22050 Hz mono 16-bit
    fmt = struct.pack("<HHIIHH", 1, 1, 22050, 44100, 2, 16)
    return (b"RIFF" + struct.pack("<I", 36 + len(samples)) + b"WAVE" + b"fmt " + struct.pack("<I", 16) + fmt +
            b"data" + struct.pack("<I", len(samples)) + samples)


def colour_of(name):
    h = zlib.crc32(name.encode())
    return (64 + h % 160, 64 + (h >> 8) % 160, 64 + (h >> 16) % 160)


def placeholder(kind, name):
    if kind == "texture":
        return ".png", png(colour_of(name))
    if kind == "audio":
        return ".wav", wav()
    if kind == "prefab":
        return ".prefab.json", (json.dumps({"name": name}) + "\n").encode()
    if kind == "material":
        c = colour_of(name)
        return ".mat.json", (json.dumps({"shader": "Standard", "properties": {"_Color": "#%02X%02X%02X" % c}}) + "\n").encode()
    if kind == "physicMaterial":
        return ".physicmaterial.json", b'{ "dynamicFriction": 0.6, "staticFriction": 0.6, "bounciness": 0 }\n'
    if kind == "shader":
        return ".shader", b"// Stand-in: the renderer's own shaders are built in.\n"
    if kind == "guiSkin":
        return ".guiskin.json", b'{ "font": "Fonts/Default", "styles": {} }\n'
    if kind == "tweenSettings":
        return ".tweensettings.json", b'{ "defaultEase": "OutQuad", "defaultDuration": 0.5 }\n'
    return ".json", b"{}\n"


def walk(folder, path, out):
    for name, kind in folder.get("entries", []):
        out.append((path + name, kind))
    for sub in folder.get("folders", []):
        walk(sub, path + sub["name"] + "/", out)


def main():
    dry = "--dry-run" in sys.argv
    with open(os.path.join(CONTENT, "resources.json")) as f:
        manifest = json.loads(strip_comments(f.read()))
    entries = []
    walk(manifest, "", entries)
    made = 0
    for path, kind in entries:
        base = os.path.join(RES, path)
        if any(os.path.isfile(base + e) for e in EXTENSIONS[kind]):
            continue
        extension, data = placeholder(kind, os.path.basename(path))
        print(("missing " if dry else "writing ") + path + extension)
        made += 1
        if not dry:
            os.makedirs(os.path.dirname(base), exist_ok=True)
            with open(base + extension, "wb") as f:
                f.write(data)
    print("%d of %d entries %s" % (made, len(entries), "missing" if dry else "written"))


if __name__ == "__main__":
    main()
