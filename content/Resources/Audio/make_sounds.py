#!/usr/bin/env python3
"""Writes the game's placeholder sounds beside this script: short 16-bit mono WAV files, made
from plain tones so they stay small and loop cleanly. Run it again after changing a sound."""
import math
import os
import struct
import random
import wave

HERE = os.path.dirname(os.path.abspath(__file__))


def write(name, rate, samples):
    with wave.open(os.path.join(HERE, name + ".wav"), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(rate)
        clipped = (max(-1.0, min(1.0, s)) for s in samples)
        out.writeframes(b"".join(struct.pack("<h", int(s * 32000)) for s in clipped))


def tone(rate, seconds, frequency, volume=0.6, fade=0.01):
    count = int(rate * seconds)
    edge = max(1, int(rate * fade))
    out = []
    for i in range(count):
        envelope = min(1.0, i / edge, (count - 1 - i) / edge)
        out.append(volume * envelope * math.sin(2 * math.pi * frequency * i / rate))
    return out


def click(rate, frequency):
    # A short tick that dies away fast.
    count = int(rate * 0.04)
    return [0.8 * math.exp(-i / (rate * 0.006)) * math.sin(2 * math.pi * frequency * i / rate) for i in range(count)]


def engine_loop(rate):
    # Whole periods of a 60 Hz rumble with a few harmonics, so the end meets the start.
    count = int(rate * 0.5)
    harmonics = [(1, 0.5), (2, 0.25), (3, 0.15), (5, 0.08)]
    return [sum(a * math.sin(2 * math.pi * 60 * h * i / rate) for h, a in harmonics) for i in range(count)]


def music_loop(rate):
    # Four notes of a major arpeggio, half a second each, over a soft fifth below.
    notes = [261.63, 329.63, 392.00, 523.25]
    out = []
    for note in notes:
        melody = tone(rate, 0.5, note, 0.35, 0.02)
        bass = tone(rate, 0.5, note / 1.5 / 2, 0.2, 0.02)
        out.extend(m + b for m, b in zip(melody, bass))
    return out


def rain_loop(rate, seconds=2.0):
    """Soft noise with a little flutter: rain on the roof, looping without a seam."""
    rng = random.Random(11)
    n = int(rate * seconds)
    out, low = [], 0.0
    for i in range(n):
        low = 0.85 * low + 0.15 * rng.uniform(-1, 1)
        flutter = 0.8 + 0.2 * math.sin(2 * math.pi * 3 * i / n)
        out.append(0.35 * low * flutter)
    return out


def water_loop(rate, seconds=4.0):
    """Deep, slowly swelling noise: harbour water lapping at the quay, two swells a loop, so the
    envelope's end meets its start."""
    rng = random.Random(23)
    n = int(rate * seconds)
    out, low, lower = [], 0.0, 0.0
    for i in range(n):
        low = 0.9 * low + 0.1 * rng.uniform(-1, 1)
        lower = 0.97 * lower + 0.03 * low
        swell = 0.45 + 0.55 * math.sin(2 * math.pi * i / n) ** 2
        out.append(2.2 * (lower + 0.25 * low) * swell)
    return out


def main():
    rate = 22050
    write("click_01", rate, click(rate, 2200))
    write("click_02", rate, click(rate, 1700))
    write("beep", rate, tone(rate, 0.25, 880))
    # The backing-up warning: half a second of tone, half a second of silence, looped.
    write("reverse_beep", rate, tone(rate, 0.5, 1000) + [0.0] * int(rate * 0.5))
    write("engine_loop", rate, engine_loop(rate))
    write("music_loop", 11025, music_loop(11025))
    write("rain_loop", 11025, rain_loop(11025))
    write("water_loop", 11025, water_loop(11025))


if __name__ == "__main__":
    main()
