#!/usr/bin/env python3
"""Generates the game's sound clips (content/sounds/*.wav) and the sound-object prefabs
(content/resources/<path>.json) for every sound resource the game instantiates.

Everything is synthesised here from noise, oscillators, envelopes and simple resonant filters;
voices (laughs, the scream, the whistle) use a pulse train through vowel formants. The output is
committed, so building the game never needs this script. Run from the repository root:
    python3 tools/gen_sounds.py
"""
import json
import math
import os
import random
import struct
import wave

RATE = 22050
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")

# Resource path -> generator name. Prefabs are named after the last part of the path.
RESOURCES = {
    "Sound/OpenMetal": "open_metal", "Sound/SoundBoxCrash": "box_crash",
    "Sound/SoundBoxCrash2": "box_crash2", "Sound/SoundCabinet": "cabinet",
    "Sound/SoundComplete": "complete", "Sound/SoundDoor2": "door_open",
    "Sound/SoundDrink": "drink", "Sound/SoundPut": "put", "Sound/breakwood": "break_wood",
    "Sound/doorClose": "door_close", "Sound/doorOpen": "door_open", "Sound/electricsound": "electric",
    "Sound/metalhit": "metal_hit", "Sound/openCode": "open_code", "Sound/safeclick": "safe_click",
    "Sound/soundBeep": "beep", "Sound/wallBreak": "wall_break", "sound/SoundDoorCrash": "door_crash",
    "sound/SoundDropMe": "drop_me", "sound/SoundElectricalReset": "electrical_reset",
    "sound/deadman": "deadman", "sound/kickSound": "kick", "sound/soundDogAttack": "dog_attack",
    "sound/soundDogVoice": "dog_voice", "soundHuman/SoundDeathMe": "death_scream",
    "soundHuman/SoundDogs": "dogs", "soundHuman/SoundGrandpaLaught1": "grandpa_laugh",
    "soundHuman/SoundGrannyLaught1": "granny_laugh1", "soundHuman/SoundGrannyLaught2": "granny_laugh2",
    "soundHuman/SoundSvist": "whistle",
}
# Clips that level content plays on its own sources (loops, ambience).
EXTRA_CLIPS = ["footsteps", "footsteps_dog", "crickets", "lamp_hum", "car_engine"]
# The player's own steps and landing, made after all the others so that adding them left every
# earlier clip as it was.
PLAYER_CLIPS = ["step1", "step2", "step3", "land"]
# The bad endings' dragging and the kitchen radio's tune, last for the same reason.
SCENE_CLIPS = ["drag", "radio"]

rng = random.Random(7)


def n(seconds):
    return int(seconds * RATE)


def silence(seconds):
    return [0.0] * n(seconds)


def noise(seconds):
    return [rng.uniform(-1.0, 1.0) for _ in range(n(seconds))]


def tone(freq, seconds, shape="sine", vibrato=0.0, vib_rate=5.0, glide_to=None):
    out, phase = [], 0.0
    count = n(seconds)
    for i in range(count):
        t = i / RATE
        f = freq if glide_to is None else freq + (glide_to - freq) * i / max(count - 1, 1)
        f *= 1.0 + vibrato * math.sin(2 * math.pi * vib_rate * t)
        phase += 2 * math.pi * f / RATE
        if shape == "sine":
            out.append(math.sin(phase))
        elif shape == "square":
            out.append(1.0 if math.sin(phase) >= 0 else -1.0)
        else:  # saw
            out.append(((phase / math.pi) % 2.0) - 1.0)
    return out


def env(samples, attack=0.005, decay=None, release=0.02):
    """Attack ramp, optional exponential decay (time constant in s), release ramp at the end."""
    out, count = [], len(samples)
    a, r = max(n(attack), 1), max(n(release), 1)
    for i, s in enumerate(samples):
        g = min(1.0, i / a) * min(1.0, (count - i) / r)
        if decay:
            g *= math.exp(-(i / RATE) / decay)
        out.append(s * g)
    return out


def lowpass(samples, cutoff):
    k = 1.0 - math.exp(-2 * math.pi * cutoff / RATE)
    out, y = [], 0.0
    for s in samples:
        y += k * (s - y)
        out.append(y)
    return out


def highpass(samples, cutoff):
    low = lowpass(samples, cutoff)
    return [s - l for s, l in zip(samples, low)]


def resonator(samples, freq, q):
    """Two-pole band-pass (a formant or a resonant body)."""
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


def mix(*tracks):
    length = max(len(t) for _, t in tracks)
    out = [0.0] * length
    for gain, t in tracks:
        for i, s in enumerate(t):
            out[i] += gain * s
    return out


def at(offset, samples):
    return silence(offset) + samples


def cat(*parts):
    out = []
    for p in parts:
        out += p
    return out


def normalize(samples, peak=0.85):
    m = max((abs(s) for s in samples), default=0.0)
    return [s * peak / m for s in samples] if m > 0 else samples


# --- building blocks -------------------------------------------------------------------------

def thud(depth=90.0, length=0.25):
    body = env(tone(depth, length, glide_to=depth * 0.6), 0.002, decay=length / 4)
    knock = env(lowpass(noise(0.06), 900), 0.001, decay=0.015)
    return mix((1.0, body), (0.7, knock))


def click(freq=3000.0):
    return env(resonator(noise(0.03), freq, 8), 0.0005, decay=0.006)


def creak(start=260.0, end=420.0, length=0.7):
    # Stick-slip friction: a rough, pitch-gliding pulse train through a wooden body.
    raw = tone(start, length, "saw", vibrato=0.04, vib_rate=23.0, glide_to=end)
    rough = [s * (0.6 + 0.4 * rng.random()) for s in raw]
    body = mix((1.0, resonator(rough, 700, 4)), (0.6, resonator(rough, 1500, 6)))
    return env(body, 0.05, release=0.15)


def crash(length=0.9, cutoff=2500.0, hits=5):
    track = []
    for k in range(hits):
        burst = env(lowpass(noise(0.25), cutoff * rng.uniform(0.6, 1.2)), 0.001, decay=0.05)
        track.append((rng.uniform(0.5, 1.0), at(k * length / (hits + 1) * rng.uniform(0.7, 1.1), burst)))
    return mix((1.0, thud(70, 0.3)), *track)


def clang(base=420.0, length=1.2):
    partials = [(1.0, 1.0), (2.76, 0.6), (5.4, 0.4), (8.93, 0.25)]
    tracks = [(g, env(tone(base * r, length), 0.001, decay=length / (2 + r))) for r, g in partials]
    return mix((0.5, env(highpass(noise(0.05), 2000), 0.0005, decay=0.01)), *tracks)


def voice(f0, vowel, length, glide_to=None, breath=0.15):
    formants = {"a": (800, 1200, 2500), "e": (500, 1900, 2500), "i": (320, 2300, 3000),
                "o": (500, 900, 2400), "u": (330, 800, 2300)}[vowel]
    source = tone(f0, length, "saw", vibrato=0.02, vib_rate=6.0, glide_to=glide_to)
    source = [s + breath * rng.uniform(-1, 1) for s in source]
    out = mix((1.0, resonator(source, formants[0], 6)), (0.6, resonator(source, formants[1], 10)),
              (0.25, resonator(source, formants[2], 14)))
    return env(out, 0.02, release=0.05)


def laugh(f0, vowel, syllables, gap, drop):
    parts = []
    for k in range(syllables):
        h = env(lowpass(noise(0.04), 3000), 0.005, release=0.02)
        pitch = f0 * (1.0 - drop * k / syllables)
        parts += h + voice(pitch, vowel, 0.11, glide_to=pitch * 0.85) + silence(gap)
    return parts


def bark(f0=320.0):
    core = voice(f0, "a", 0.16, glide_to=f0 * 0.6, breath=0.5)
    return env(mix((1.0, core), (0.3, lowpass(noise(0.16), 1500))), 0.003, decay=0.08)


def growl(length=0.6):
    raw = tone(90, length, "saw", vibrato=0.15, vib_rate=30.0)
    rough = [s * rng.uniform(0.3, 1.0) for s in raw]
    return env(mix((1.0, resonator(rough, 400, 3)), (0.5, resonator(rough, 900, 5))), 0.05, release=0.1)


def footstep(cutoff):
    return env(lowpass(noise(0.07), cutoff), 0.002, decay=0.02)


def radio_tune():
    """An old folk tune through a small speaker, a 4 s loop: a plucked melody over a bass and a
    hiss, band-limited like an old set."""
    beat = 0.25
    melody = [392, 440, 494, 523, 494, 440, 392, 330, 349, 392, 440, 392, 349, 330, 294, 330]
    bass = [196, 196, 165, 165, 175, 175, 147, 165]
    notes = mix(*[(0.7, at(beat * k, env(mix((1, tone(f, beat * 1.6, "saw")), (0.4, tone(2 * f, beat * 1.6))),
                                          0.004, decay=0.12)))
                  for k, f in enumerate(melody)],
                *[(0.5, at(2 * beat * k, env(tone(f, 2 * beat), 0.01, decay=0.3))) for k, f in enumerate(bass)])
    notes = notes[:n(16 * beat)]
    hiss = [0.04 * s for s in noise(16 * beat)]
    return highpass(lowpass(mix((1.0, notes), (1.0, hiss)), 3200), 250)


# --- the clips -------------------------------------------------------------------------------

CLIPS = {
    "open_metal": lambda: cat(creak(500, 900, 0.5), clang(650, 0.6)),
    "box_crash": lambda: crash(0.9, 2200, 6),
    "box_crash2": lambda: crash(0.7, 3000, 4),
    "cabinet": lambda: cat(creak(230, 360, 0.6), thud(110, 0.2)),
    "complete": lambda: mix(*[(0.8, at(0.12 * k, env(mix((1, tone(f, 0.6)), (0.3, tone(2 * f, 0.6))), 0.005, decay=0.25)))
                              for k, f in enumerate([523.25, 659.25, 783.99, 1046.5])]),
    "door_open": lambda: cat(click(2500), creak(200, 330, 0.9)),
    "door_close": lambda: cat(thud(85, 0.3), silence(0.03), click(2800)),
    "drink": lambda: cat(*[env(tone(180 + 40 * k, 0.12, glide_to=90), 0.01, decay=0.05) + silence(0.12) for k in range(3)]),
    "put": lambda: thud(120, 0.18),
    "break_wood": lambda: mix((1.0, env(highpass(noise(0.3), 800), 0.0005, decay=0.04)), (0.8, crash(0.5, 1800, 3))),
    "electric": lambda: env(mix((0.5, tone(100, 1.0, "square")), (0.3, tone(150, 1.0, "saw")),
                                (0.4, [s if rng.random() < 0.05 else 0.0 for s in noise(1.0)])), 0.01, release=0.1),
    "metal_hit": lambda: clang(380, 1.3),
    "open_code": lambda: cat(env(tone(880, 0.1), 0.002), silence(0.05), env(tone(1320, 0.18), 0.002, release=0.05)),
    "safe_click": lambda: cat(click(2200), silence(0.08), click(1800), silence(0.05), thud(200, 0.1)),
    "beep": lambda: env(tone(1000, 0.12), 0.002, release=0.02),
    "wall_break": lambda: mix((1.0, crash(1.2, 1500, 8)), (0.8, env(lowpass(noise(1.2), 200), 0.01, decay=0.4))),
    "door_crash": lambda: mix((1.0, thud(60, 0.4)), (0.9, crash(0.8, 2000, 5))),
    "drop_me": lambda: cat(thud(70, 0.35), silence(0.05), thud(95, 0.2)),
    "electrical_reset": lambda: cat(env(tone(900, 0.8, glide_to=80), 0.01, release=0.1), thud(100, 0.25)),
    "deadman": lambda: env(mix((0.6, tone(55, 1.6, "saw")), (0.5, tone(58.3, 1.6, "saw")), (0.4, tone(82.4, 1.6)),
                               (0.3, tone(116.5, 1.6))), 0.4, release=0.5),
    "kick": lambda: mix((1.0, thud(60, 0.3)), (0.5, env(lowpass(noise(0.1), 1200), 0.001, decay=0.02))),
    "dog_attack": lambda: cat(growl(0.5), bark(340), silence(0.05), bark(300)),
    "dog_voice": lambda: cat(bark(330), silence(0.12), bark(310)),
    "death_scream": lambda: voice(520, "a", 1.2, glide_to=260, breath=0.25),
    "dogs": lambda: mix(*[(rng.uniform(0.3, 0.7), at(rng.uniform(0, 1.2), lowpass(bark(rng.uniform(250, 420)), 2500)))
                          for _ in range(6)]),
    "grandpa_laugh": lambda: laugh(120, "o", 5, 0.06, 0.2),
    "granny_laugh1": lambda: laugh(330, "e", 6, 0.04, 0.25),
    "granny_laugh2": lambda: laugh(380, "i", 7, 0.035, 0.3),
    "whistle": lambda: cat(env(tone(1700, 0.35, vibrato=0.01, glide_to=2300), 0.03, release=0.05), silence(0.08),
                           env(tone(2300, 0.5, vibrato=0.015, glide_to=1500), 0.03, release=0.1)),
    "footsteps": lambda: cat(footstep(700), silence(0.43), footstep(600), silence(0.43)),
    "footsteps_dog": lambda: cat(*[footstep(1500) + silence(0.12) for _ in range(4)]),
    "crickets": lambda: mix(*[(0.3, at(k * 0.5 + rng.uniform(0, 0.1),
                                       env([s * (0.5 + 0.5 * math.sin(2 * math.pi * 30 * i / RATE))
                                            for i, s in enumerate(tone(4200 + rng.uniform(-200, 200), 0.18))], 0.01, release=0.03)))
                              for k in range(4)]) + silence(0.2),
    # the escaping car's engine, a loop: tones only, so it draws nothing from rng
    "car_engine": lambda: lowpass(mix((0.6, tone(48, 2.0, "saw", vibrato=0.02, vib_rate=9.0)),
                                      (0.4, tone(96, 2.0, "square", vibrato=0.02, vib_rate=9.0)),
                                      (0.2, tone(144, 2.0))), 600),
    "lamp_hum": lambda: mix((0.5, tone(100, 1.0)), (0.2, tone(200, 1.0)), (0.1, tone(300, 1.0))),
    # one step each on old boards: a soft scuff over a low knock, three variants
    "step1": lambda: mix((1.0, footstep(650)), (0.5, thud(95, 0.12))),
    "step2": lambda: mix((1.0, footstep(800)), (0.4, thud(110, 0.1))),
    "step3": lambda: mix((1.0, footstep(550)), (0.6, thud(85, 0.13))),
    "land": lambda: mix((1.0, thud(70, 0.25)), (0.5, footstep(900))),
    # a body pulled over boards, a loop: low scrapes in two strokes a second, bumping on seams
    "drag": lambda: mix(*[(0.8, at(0.5 * k, env(lowpass(noise(0.42), 500 + 80 * k), 0.08, release=0.12)))
                          for k in range(4)], (0.6, at(0.9, thud(80, 0.15)))) + silence(0.05),
    "radio": lambda: radio_tune(),
}


def write_wav(path, samples):
    samples = normalize(samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32767)) for s in samples))


def main():
    sounds = os.path.join(ROOT, "sounds")
    os.makedirs(sounds, exist_ok=True)
    clips = sorted(set(RESOURCES.values()) | set(EXTRA_CLIPS)) + PLAYER_CLIPS + SCENE_CLIPS
    for clip in clips:
        write_wav(os.path.join(sounds, clip + ".wav"), CLIPS[clip]())
    for path, clip in RESOURCES.items():
        prefab = {
            "name": path.split("/")[-1],
            "components": [
                # Heard at full level: many are made at the resource's own position, far
                # from the player, and all of them are feedback the player must hear.
                {"type": "AudioSource", "clip": clip, "playOnAwake": True},
                {"type": "SoundObject"},
            ],
        }
        out = os.path.join(ROOT, "resources", path + ".json")
        os.makedirs(os.path.dirname(out), exist_ok=True)
        with open(out, "w") as f:
            json.dump(prefab, f, indent=2)
            f.write("\n")
    print(f"{len(clips)} clips, {len(RESOURCES)} sound resources")


if __name__ == "__main__":
    main()
