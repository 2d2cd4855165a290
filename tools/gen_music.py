#!/usr/bin/env python3
"""Generates the game's music and ambience beds (content/sounds/*.wav): the menu theme, the
night at the farm and at the lake, and the chase sting and loop.

Like tools/gen_sounds.py everything is synthesised here from oscillators, noise and simple
filters, with a random source of its own (so adding a bed never changes another clip). Every
bed is a seamless loop: notes and gusts that run past the end are folded onto the start, and
slow modulations complete whole cycles over the loop. The output is committed, so building the
game never needs this script. Run from the repository root:
    python3 tools/gen_music.py
"""
import math
import os
import random
import struct
import wave

RATE = 22050
SOUNDS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "sounds")

rng = random.Random(18)


def n(seconds):
    return int(round(seconds * RATE))


def note(name):
    """Frequency of a note such as "A3" or "C#4" (A4 = 440 Hz)."""
    steps = {"C": -9, "C#": -8, "D": -7, "D#": -6, "E": -5, "F": -4, "F#": -3, "G": -2,
             "G#": -1, "A": 0, "A#": 1, "B": 2}[name[:-1]]
    return 440.0 * 2 ** ((steps + 12 * (int(name[-1]) - 4)) / 12)


class Loop:
    """A buffer of `seconds` into which sounds are added circularly."""

    def __init__(self, seconds):
        self.data = [0.0] * n(seconds)

    def add(self, start, samples, gain=1.0):
        length, i0 = len(self.data), n(start)
        for k, s in enumerate(samples):
            self.data[(i0 + k) % length] += gain * s


def tone(freq, seconds, partials=((1, 1.0),), vibrato=0.0, vib_rate=5.0):
    out = []
    for i in range(n(seconds)):
        t = i / RATE
        f = 1.0 + vibrato * math.sin(2 * math.pi * vib_rate * t)
        out.append(sum(g * math.sin(2 * math.pi * freq * r * f * t) for r, g in partials))
    return out


def shaped(samples, attack, release, decay=None):
    count = len(samples)
    a, r = max(n(attack), 1), max(n(release), 1)
    out = []
    for i, s in enumerate(samples):
        g = min(1.0, i / a) * min(1.0, (count - i) / r)
        if decay:
            g *= math.exp(-(i / RATE) / decay)
        out.append(s * g)
    return out


def noise(seconds):
    return [rng.uniform(-1.0, 1.0) for _ in range(n(seconds))]


def lowpass(samples, cutoff):
    k = 1.0 - math.exp(-2 * math.pi * cutoff / RATE)
    out, y = [], 0.0
    for s in samples:
        y += k * (s - y)
        out.append(y)
    return out


def resonator(samples, freq, q):
    w = 2 * math.pi * freq / RATE
    r = math.exp(-w / (2 * q))
    a1, a2 = 2 * r * math.cos(w), -r * r
    gain = (1 - r * r) * 0.5
    y1 = y2 = 0.0
    out = []
    for s in samples:
        y = gain * s + a1 * y1 + a2 * y2
        y2, y1 = y1, y
        out.append(y)
    return out


def circular_noise(seconds, cutoff):
    """Low-passed noise that loops: run the filter twice round so it starts where it ends."""
    raw = noise(seconds)
    k = 1.0 - math.exp(-2 * math.pi * cutoff / RATE)
    y = 0.0
    for s in raw:
        y += k * (s - y)
    out = []
    for s in raw:
        y += k * (s - y)
        out.append(y)
    return out


def slow(seconds, cycles, phase=0.0):
    """A slow sine that completes whole cycles over the loop, from 0 to 1."""
    count = n(seconds)
    return [0.5 + 0.5 * math.sin(2 * math.pi * cycles * i / count + phase) for i in range(count)]


# --- the beds --------------------------------------------------------------------------------

def menu_theme():
    """A slow A-minor lullaby: a soft pad under a music-box line, 24 s."""
    beat, bars = 0.75, 4
    chords = [["A2", "E3", "A3", "C4"], ["F2", "C3", "F3", "A3"], ["C3", "G3", "C4", "E4"],
              ["E2", "B2", "E3", "G#3"]]
    bar = beat * 8
    loop = Loop(bar * bars)
    pad_partials = ((1, 1.0), (2, 0.35), (3, 0.12))
    for b, chord in enumerate(chords):
        for name in chord:
            loop.add(b * bar - 0.5, shaped(tone(note(name), bar + 1.5, pad_partials, 0.004, 4.5), 1.2, 1.5), 0.11)
    melody = [("E5", 0), ("C5", 2), ("A4", 4), ("B4", 6), ("C5", 8), ("A4", 10), ("F4", 12), ("E4", 14),
              ("G4", 16), ("E5", 18), ("D5", 20), ("C5", 22), ("B4", 24), ("G#4", 26), ("E4", 28), ("B4", 30)]
    box = ((1, 1.0), (2.0, 0.25), (4.1, 0.08))
    for name, at in melody:
        loop.add(at * beat, shaped(tone(note(name), 2.4, box), 0.004, 0.3, decay=0.6), 0.22)
    return loop.data


def crickets(loop, seconds, count, pitch, gain):
    for _ in range(count):
        start = rng.uniform(0, seconds)
        f = pitch * rng.uniform(0.95, 1.05)
        chirp = [s * (0.5 + 0.5 * math.sin(2 * math.pi * 28 * i / RATE))
                 for i, s in enumerate(tone(f, 0.16))]
        loop.add(start, shaped(chirp, 0.01, 0.03), gain * rng.uniform(0.5, 1.0))


def farm_night():
    """Wind over the yard with crickets in the grass, 16 s."""
    seconds = 16.0
    loop = Loop(seconds)
    wind = circular_noise(seconds, 380)
    gusts = [0.35 + 0.65 * (a * 0.6 + b * 0.4) for a, b in zip(slow(seconds, 1), slow(seconds, 3, 1.3))]
    loop.add(0, [w * g for w, g in zip(wind, gusts)], 2.2)
    whistle = resonator(circular_noise(seconds, 3000), 900, 12)
    loop.add(0, [w * g * g for w, g in zip(whistle, slow(seconds, 2, 0.4))], 2.0)
    crickets(loop, seconds, 40, 4300, 0.05)
    return loop.data


def frog(f0, croaks):
    out = []
    for _ in range(croaks):
        pulse = [1.0 if (i % int(RATE / f0)) < 6 else 0.0 for i in range(n(0.14))]
        body = resonator(resonator(pulse, 450, 5), 1100, 7)
        out += shaped(body, 0.01, 0.04) + [0.0] * n(0.09)
    return out


def lake_night():
    """Water lapping at the shore, frogs near and far, 16 s."""
    seconds = 16.0
    loop = Loop(seconds)
    water = resonator(circular_noise(seconds, 1200), 500, 1.5)
    laps = [0.2 + 0.8 * a ** 3 for a in slow(seconds, 8)]
    loop.add(0, [w * l for w, l in zip(water, laps)], 3.0)
    loop.add(0, circular_noise(seconds, 200), 0.6)
    for _ in range(14):
        drip = shaped(tone(rng.uniform(900, 1600), 0.08), 0.001, 0.02, decay=0.02)
        loop.add(rng.uniform(0, seconds), drip, 0.05)
    for _ in range(9):
        loop.add(rng.uniform(0, seconds), frog(rng.uniform(70, 110), rng.randint(2, 4)), rng.uniform(0.15, 0.4))
    crickets(loop, seconds, 12, 3800, 0.03)
    return loop.data


def chase_sting():
    """A pursuer has seen you: a dissonant stab over a boom, 1.8 s."""
    length = 1.8
    stab = [0.0] * n(length)
    for name in ["A2", "A#2", "E3", "D#4"]:
        saw = [((note(name) * i / RATE) % 1.0) * 2 - 1 for i in range(n(length))]
        for i, s in enumerate(shaped(lowpass(saw, 2400), 0.004, 0.3, decay=0.45)):
            stab[i] += 0.25 * s
    boom = shaped(tone(48, length, ((1, 1.0), (2, 0.3))), 0.002, 0.3, decay=0.35)
    screech = shaped(resonator(noise(length), 2600, 6), 0.05, 0.4, decay=0.5)
    return [a + 0.9 * b + 0.5 * c for a, b, c in zip(stab, boom, screech)]


def chase_loop():
    """Running: a double heartbeat, a trembling low cluster and ticks, 4 s at 120 beats."""
    beat, beats = 0.5, 8
    loop = Loop(beat * beats)
    for k in range(beats):
        for offset, depth in ((0.0, 1.0), (0.16, 0.7)):
            thump = shaped(tone(55, 0.25, ((1, 1.0), (2, 0.2))), 0.002, 0.05, decay=0.07)
            loop.add(k * beat + offset, thump, 0.6 * depth)
        tick = shaped(resonator(noise(0.03), 5000, 4), 0.0005, 0.01, decay=0.008)
        loop.add(k * beat + 0.25, tick, 0.25)
    trem = [0.6 + 0.4 * math.sin(2 * math.pi * 12 * i / RATE) for i in range(len(loop.data))]
    cluster = [0.0] * len(loop.data)
    for f in (note("A2"), note("A#2"), note("E3")):
        for i, s in enumerate(tone(f, beat * beats, ((1, 1.0), (2, 0.4), (3, 0.2)))):
            cluster[i] += s
    loop.add(0, [c * t for c, t in zip(cluster, trem)], 0.08)
    return loop.data


BEDS = {"music_menu": menu_theme, "amb_farm": farm_night, "amb_lake": lake_night,
        "chase_sting": chase_sting, "chase_loop": chase_loop}


def write_wav(path, samples, peak=0.85):
    m = max((abs(s) for s in samples), default=0.0)
    scale = peak / m if m > 0 else 1.0
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s * scale)) * 32767)) for s in samples))


def main():
    os.makedirs(SOUNDS, exist_ok=True)
    for name, make in BEDS.items():
        write_wav(os.path.join(SOUNDS, name + ".wav"), make())
    print(f"{len(BEDS)} beds")


if __name__ == "__main__":
    main()
