#!/usr/bin/env python3
"""Synthesises the app's music and clicks into data/Audio/ as small mono Ogg files.

Soft sine pads with slow envelopes over a gentle pulse, at a low level so that the music sits under the work.
Needs only Python's standard library and oggenc (vorbis-tools). The output is committed; the build never runs this.
"""
import math
import os
import random
import struct
import subprocess
import sys
import tempfile
import wave

RATE = 22050
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "Audio")


def note(name):
    """Frequency of a note such as "A3" or "F#4"."""
    names = {"C": -9, "C#": -8, "D": -7, "D#": -6, "E": -5, "F": -4, "F#": -3, "G": -2, "G#": -1, "A": 0,
             "A#": 1, "B": 2}
    pitch, octave = name[:-1], int(name[-1])
    return 440.0 * 2 ** ((names[pitch] + 12 * (octave - 4)) / 12)


def pad(buffer, start, length, freqs, level):
    """A chord that swells in and fades out, with a little detune for warmth."""
    n0, n = int(start * RATE), int(length * RATE)
    attack, release = n * 0.35, n * 0.45
    for i in range(n):
        if n0 + i >= len(buffer):
            break
        env = min(1.0, i / attack, (n - i) / release)
        env = env * env * (3 - 2 * env)
        t = (n0 + i) / RATE
        s = 0.0
        for f in freqs:
            s += math.sin(2 * math.pi * f * t) + 0.5 * math.sin(2 * math.pi * f * 1.003 * t)
            s += 0.15 * math.sin(4 * math.pi * f * t)
        buffer[n0 + i] += level * env * s / len(freqs)


def pluck(buffer, start, freq, level, decay=1.6):
    """A soft bell-like tone for the melody."""
    n0, n = int(start * RATE), int(decay * 2.5 * RATE)
    for i in range(n):
        if n0 + i >= len(buffer):
            break
        t = i / RATE
        env = math.exp(-t / decay * 2.2) * min(1.0, t / 0.01)
        s = math.sin(2 * math.pi * freq * t) + 0.25 * math.sin(2 * math.pi * freq * 2.01 * t)
        buffer[n0 + i] += level * env * s


def track(seed, chords, melody_scale, beats_per_chord, tempo, bars, level=0.16):
    random.seed(seed)
    beat = 60.0 / tempo
    chord_length = beat * beats_per_chord
    seconds = chord_length * len(chords) * bars
    buffer = [0.0] * int(seconds * RATE)
    for bar in range(bars):
        for c, chord in enumerate(chords):
            start = (bar * len(chords) + c) * chord_length
            pad(buffer, start, chord_length * 1.25, [note(x) for x in chord], level)
            if bar > 0:
                for b in range(beats_per_chord):
                    if random.random() < 0.55:
                        pluck(buffer, start + b * beat, note(random.choice(melody_scale)), level * 0.7)
    fold_loop(buffer, int(chord_length * 0.25 * RATE))
    return buffer


def fold_loop(buffer, tail):
    """Blends the last moments into the first so that the track loops without a seam."""
    for i in range(tail):
        mix = i / tail
        buffer[i] = buffer[i] * mix + buffer[len(buffer) - tail + i] * (1 - mix)
    del buffer[len(buffer) - tail:]


def click(freq, length, level):
    n = int(length * RATE)
    return [level * math.exp(-i / n * 6) * math.sin(2 * math.pi * freq * i / RATE * (1 - 0.3 * i / n))
            for i in range(n)]


def write(name, buffer, quality):
    peak = max(1e-9, max(abs(x) for x in buffer))
    scale = min(1.0, 0.5 / peak)
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, name + ".wav")
        with wave.open(wav, "wb") as out:
            out.setnchannels(1)
            out.setsampwidth(2)
            out.setframerate(RATE)
            out.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, x * scale)) * 32767)) for x in buffer))
        subprocess.run(["oggenc", "-Q", "-q", str(quality), "-o", os.path.join(OUT, name + ".ogg"), wav], check=True)


def main():
    os.makedirs(OUT, exist_ok=True)
    minor = ["A4", "C5", "D5", "E5", "G5", "A5"]
    major = ["C5", "D5", "E5", "G5", "A5", "C6"]
    lydian = ["F4", "G4", "A4", "B4", "C5", "E5"]
    write("menu_theme", track(1, [["A2", "E3", "C4"], ["F2", "C3", "A3"], ["C3", "G3", "E4"], ["G2", "D3", "B3"]],
                              minor, 4, 72, 3), 0)
    write("scenario_theme_1", track(2, [["C3", "G3", "E4"], ["A2", "E3", "C4"], ["F2", "C3", "A3"],
                                        ["G2", "D3", "B3"]], major, 4, 80, 4), 0)
    write("scenario_theme_2", track(3, [["D3", "A3", "F4"], ["B2", "F#3", "D4"], ["G2", "D3", "B3"],
                                        ["A2", "E3", "C#4"]], minor, 4, 66, 3), 0)
    write("scenario_theme_3", track(4, [["F2", "C3", "A3"], ["G2", "D3", "B3"], ["E2", "B2", "G3"],
                                        ["A2", "E3", "C4"]], lydian, 4, 76, 4), 0)
    write("buttonclick", click(1200, 0.045, 0.6), 2)
    write("UI_Click", click(900, 0.05, 0.5), 2)


if __name__ == "__main__":
    sys.exit(main())
