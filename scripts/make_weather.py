#!/usr/bin/env python3
"""Writes the level scene's weather: the sky material Level/Materials/Sky and the "Weather" object of
scenes/ingame.scene.json (a SceneChanger with five presets, the rain that follows the camera with its
looping sound, and a covered area where the rain stops).

    python3 scripts/make_weather.py

Presets: 1 clear day, 2 golden afternoon, 3 overcast, 4 dusk, 5 rainstorm. The level scene applies
one of the first four at random 0.3 s after it starts; a level record's `weather` (1 to 5) names the
preset whose rain the covered areas switch.
"""
import json
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_career_levels as career  # noqa: E402
import make_ring_levels as rings  # noqa: E402

PRESETS = [
    # sky tint, ambient, water, light colour, light intensity, rain
    # The clear day is the scene's own look: white sky tint, its ambient colour and sun.
    ("#FFFFFF", "#363A42", "#5C9BD1", "#FFFFFF", 1.1, False),
    ("#FFC98A", "#4A3A2C", "#D99A5C", "#FFC27A", 1.0, False),
    ("#8F969E", "#3C4046", "#6D7880", "#C9CDD2", 0.65, False),
    ("#9A6FB0", "#262338", "#4A4A7A", "#FF9E6B", 0.5, False),
    ("#5B6470", "#23272D", "#3E4A55", "#A9B4C2", 0.4, True),
]
# Linear fog per preset: colour, start, end (metres from the camera). The clear day keeps a faint
# far haze (the scene's own fog); grey weather closes in, the rainstorm most; dusk is warm.
FOG = [
    ("#D4E0EC", 350, 1400),
    ("#E8C9A0", 220, 1000),
    ("#9BA2AA", 40, 320),
    ("#A87C6E", 80, 520),
    ("#6E7781", 15, 170),
]


def scene_fog():
    colour, start, end = FOG[0]
    return {"enabled": True, "mode": "linear", "color": colour, "start": start, "end": end}


def weather_object():
    presets = [{"skyBoxColor": s, "skyColor": a, "waterColor": w, "lightColor": l, "lightValue": v, "rain": r,
                "fog": True, "fogColor": fc, "fogStart": fs, "fogEnd": fe}
               for (s, a, w, l, v, r), (fc, fs, fe) in zip(PRESETS, FOG)]
    rng = random.Random(5)
    streaks = [career.mesh("Drop%d" % i, "Cube", career.MAT + "RainStreak",
                           (rng.uniform(-14, 14), rng.uniform(-2, 10), rng.uniform(-6, 22)), (0.045, 1.3, 0.045),
                           (rng.uniform(-8, 8), 0, rng.uniform(-8, 8)))
               for i in range(220)]
    rain = {"name": "Rain", "id": "rain", "active": False,
            "components": [{"type": "weatherFollow", "target": {"ref": "rig", "component": "Transform"},
                            "offset": [0, 2, 0], "rainSoundclip": {"asset": "Audio/rain_loop"}}],
            "children": streaks}
    shelter = {"name": "CarWash", "transform": {"position": [-70, 0, 150]},
               "children": [career.mesh("Roof", "Cube", career.BUS_MAT + "Grey", (0, 5.2, 0), (10, 0.3, 14)),
                            career.mesh("PostL", "Cube", career.BUS_MAT + "Grey", (-4.8, 2.6, 0), (0.3, 5.2, 14)),
                            {"name": "Cover", "layer": "Trigger",
                             "components": [{"type": "BoxCollider", "isTrigger": True, "size": [9, 5, 13],
                                             "center": [0, 2.5, 0]},
                                            {"type": "NoRainTrigger", "sceneChanger": {"ref": "weather", "component": "SceneChanger"}}]}]}
    return {"name": "Weather", "id": "weather",
            "components": [{"type": "SceneChanger", "sky": {"asset": "Level/Materials/Sky"},
                            "light": {"ref": "sun", "component": "Light"}, "rain": {"ref": "rain"},
                            "weatherList": presets}],
            "children": [rain, shelter]}


def main():
    career.write(os.path.join(career.LEVEL_DIR, "Materials", "Sky.mat.json"),
                 {"shader": "Skybox", "properties": {"_Tint": "#FFFFFF", "_Exposure": 1.0}}, header="")
    career.write(os.path.join(career.LEVEL_DIR, "Materials", "RainStreak.mat.json"),
                 {"shader": "Transparent", "properties": {"_Color": "#E2EAF2D8"}}, header="")
    path = os.path.join(rings.CONTENT, "scenes", "ingame.scene.json")
    text = open(path).read()
    if '"id": "sun"' not in text:
        text = text.replace('"name": "Sun",', '"name": "Sun",\n      "id": "sun",', 1)
    if '"renderSettings"' not in text:
        settings = json.dumps({"fog": scene_fog()})
        text = text.replace('  "name": "ingame",\n', '  "name": "ingame",\n  "renderSettings": %s,\n' % settings, 1)
    block = rings.indent_json(weather_object(), 4)
    if '"name": "Weather"' in text:
        start, end = rings.object_span(text, "Weather")
        text = text[:start] + block + text[end:]
    else:
        anchor = text.index('"name": "Ground"')
        start = text.rindex("{", 0, anchor)
        text = text[:start] + block + ",\n    " + text[start:]
    open(path, "w").write(text)
    print("wrote the weather of scenes/ingame.scene.json")


if __name__ == "__main__":
    main()
