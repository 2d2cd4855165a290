#!/usr/bin/env python3
"""Generates the user-interface sprites and the few surface textures (content/textures/*.png).

Sprites are white shapes on transparency, so an Image's colour tints them; surfaces are small
tileable RGB patterns. Output is committed; run from the repository root:
    python3 tools/gen_textures.py
"""
import math
import os
import random
import struct
import zlib

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "textures")
rng = random.Random(3)


def write_png(name, w, h, pixel):
    rows = bytearray()
    for y in range(h):
        rows.append(0)
        for x in range(w):
            r, g, b, a = pixel(x, y)
            rows += bytes((int(r), int(g), int(b), int(a)))
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b"")
    with open(os.path.join(OUT, name + ".png"), "wb") as f:
        f.write(png)


def clamp01(v):
    return max(0.0, min(1.0, v))


def shape(name, size, coverage):
    """A white sprite whose alpha is coverage(u, v) with u, v in -1..1 (antialiased by sampling)."""
    def px(x, y):
        acc = 0.0
        for sx in (0.25, 0.75):
            for sy in (0.25, 0.75):
                u = (x + sx) / size * 2 - 1
                v = (y + sy) / size * 2 - 1
                acc += clamp01(coverage(u, v))
        return 255, 255, 255, 255 * acc / 4
    write_png(name, size, size, px)


def disc(u, v, r):
    return 1.0 if u * u + v * v <= r * r else 0.0


def box(u, v, x0, y0, x1, y1):
    return 1.0 if x0 <= u <= x1 and y0 <= v <= y1 else 0.0


def gear(u, v):
    r, a = math.hypot(u, v), math.atan2(v, u)
    outer = 0.82 if math.cos(8 * a) > 0.2 else 0.66
    return 1.0 if 0.3 <= r <= outer else 0.0


def present(u, v):
    body = box(u, v, -0.7, -0.2, 0.7, 0.8) + box(u, v, -0.8, -0.45, 0.8, -0.2)
    ribbon = box(u, v, -0.1, -0.45, 0.1, 0.8)
    bows = disc(u + 0.25, v + 0.6, 0.2) + disc(u - 0.25, v + 0.6, 0.2)
    return clamp01(body - ribbon * 0.6 + bows)


def padlock(u, v):
    """A padlock, the privacy page: a rounded body with a keyhole under a half-ring shackle."""
    v += 0.15  # centres the whole lock
    dx, dy = max(abs(u) - 0.5, 0.0), max(abs(v - 0.4) - 0.33, 0.0)
    body = 1.0 if math.hypot(dx, dy) <= 0.14 else 0.0
    r = math.hypot(u, v + 0.12)
    shackle = 1.0 if 0.27 <= r <= 0.45 and v <= -0.12 else 0.0
    shackle += box(u, v, -0.45, -0.12, -0.27, 0.1) + box(u, v, 0.27, -0.12, 0.45, 0.1)
    keyhole = disc(u, v - 0.3, 0.13) + (1.0 if 0.3 <= v <= 0.58 and abs(u) <= 0.05 + (v - 0.3) * 0.12 else 0.0)
    return clamp01(clamp01(body - keyhole) + shackle)


def skull(u, v):
    """A skull: the character gallery, and the death panel."""
    cranium = 1.0 if (u / 0.66) ** 2 + ((v + 0.16) / 0.6) ** 2 <= 1.0 else 0.0
    dx, dy = max(abs(u) - 0.26, 0.0), max(abs(v - 0.5) - 0.2, 0.0)
    jaw = 1.0 if math.hypot(dx, dy) <= 0.12 else 0.0
    eyes = disc(u + 0.25, v + 0.06, 0.18) + disc(u - 0.25, v + 0.06, 0.18)
    nose = 1.0 if 0.14 <= v <= 0.32 and abs(u) <= (v - 0.14) * 0.45 else 0.0
    teeth = sum(box(u, v, x - 0.025, 0.52, x + 0.025, 0.9) for x in (-0.14, 0.0, 0.14))
    return clamp01(clamp01(cranium + jaw) - eyes - nose - teeth)


def farmhouse(u, v):
    """Chapter 1: the farmhouse, a pitched roof over a lit window and the door."""
    walls = box(u, v, -0.62, -0.05, 0.62, 0.8)
    roof = 1.0 if -0.7 <= v <= -0.02 and abs(u) <= 0.82 * (v + 0.7) / 0.68 + 0.04 else 0.0
    chimney = box(u, v, 0.35, -0.62, 0.5, -0.3)
    window = box(u, v, -0.45, 0.12, -0.12, 0.42)
    door = box(u, v, 0.12, 0.3, 0.42, 0.8)
    return clamp01(walls + roof + chimney - window - door)


def lake(u, v):
    """Chapter 2: a rowing boat with its paddle on the lake under the moon."""
    hull = 1.0 if 0.05 <= v <= 0.3 and abs(u) <= 0.7 - (v - 0.05) * 1.2 else 0.0
    # The paddle leans from the upper left across the boat into the water.
    along, across = (u - 0.1) * 0.6 + (v + 0.05) * 0.8, -(u - 0.1) * 0.8 + (v + 0.05) * 0.6
    shaft = 1.0 if abs(across) <= 0.035 and -0.75 <= along <= 0.35 else 0.0
    blade = 1.0 if abs(across) <= 0.1 and 0.35 <= along <= 0.6 else 0.0
    waves = 1.0 if abs(v - 0.5 - 0.06 * math.sin(u * 9)) <= 0.045 and abs(u) <= 0.9 else 0.0
    waves += 1.0 if abs(v - 0.72 - 0.06 * math.sin(u * 9 + 1.5)) <= 0.04 and abs(u) <= 0.7 else 0.0
    moon = clamp01(disc(u + 0.6, v + 0.6, 0.2) - disc(u + 0.52, v + 0.66, 0.17))
    return clamp01(hull + shaft + blade + waves + moon)


def town(u, v):
    """Chapter 3: the town ahead, a skyline with a few lit windows."""
    blocks = [(-0.85, -0.5, 0.15), (-0.5, -0.15, -0.35), (-0.15, 0.15, 0.05), (0.15, 0.5, -0.6), (0.5, 0.85, -0.1)]
    sky = sum(box(u, v, x0, top, x1, 0.75) for x0, x1, top in blocks)
    spire = 1.0 if -0.85 <= v <= -0.6 and abs(u - 0.325) <= (v + 0.85) * 0.5 else 0.0
    lit = sum(box(u, v, x, y, x + 0.1, y + 0.1) for x, y in [(-0.75, 0.3), (-0.4, -0.05), (-0.4, 0.35), (0.25, -0.4),
                                                              (0.25, 0.0), (0.62, 0.1), (-0.05, 0.25)])
    return clamp01(clamp01(sky + spire) - lit)


def drop_icon(u, v):
    ring = 1.0 if 0.72 <= math.hypot(u, v) <= 0.86 else 0.0
    shaft = box(u, v, -0.12, -0.5, 0.12, 0.1)
    head = 1.0 if v >= 0.05 and v <= 0.5 and abs(u) <= (0.5 - v) * 0.9 else 0.0
    return clamp01(ring + shaft + head)


def shoot_icon(u, v):
    r = math.hypot(u, v)
    ring = 1.0 if 0.5 <= r <= 0.62 else 0.0
    cross = box(u, v, -0.06, -0.9, 0.06, -0.3) + box(u, v, -0.06, 0.3, 0.06, 0.9)
    cross += box(u, v, -0.9, -0.06, -0.3, 0.06) + box(u, v, 0.3, -0.06, 0.9, 0.06)
    return clamp01(ring + cross + disc(u, v, 0.12))


def crouch_icon(u, v):
    up = 1.0 if -0.85 <= v <= -0.15 and abs(u) <= (v + 0.85) * 0.8 else 0.0
    down = 1.0 if 0.15 <= v <= 0.85 and abs(u) <= (0.85 - v) * 0.8 else 0.0
    return up + down


def crouch_down_icon(u, v):
    """Crouch: a bar overhead and a chevron pointing down under it."""
    bar = box(u, v, -0.7, -0.75, 0.7, -0.55)
    chevron = 1.0 if -0.3 <= v <= 0.7 and abs(abs(u) - (0.7 - v) * 0.75) <= 0.14 else 0.0
    return clamp01(bar + chevron)


def stand_up_icon(u, v):
    """Stand: a chevron pointing up over a bar underfoot."""
    return crouch_down_icon(u, -v)


def bullet_icon(u, v):
    return clamp01(box(u, v, -0.25, -0.2, 0.25, 0.8) + disc(u, v + 0.2, 0.25))


def show_me_icon(u, v):
    """An open eye: leaving the hiding place."""
    lid = 1.0 if abs(v) <= 0.5 * (1 - u * u) and abs(u) <= 0.9 else 0.0
    inner = 1.0 if abs(v) <= 0.5 * (1 - u * u) - 0.12 and abs(u) <= 0.78 else 0.0
    return clamp01(lid - inner + disc(u, v, 0.26))


def camera_icon(u, v):
    """A watch camera on its bracket."""
    body = box(u, v, -0.75, -0.35, 0.45, 0.2)
    lens = 1.0 if 0.45 <= u <= 0.8 and abs(v + 0.08) <= 0.1 + (u - 0.45) * 0.6 else 0.0
    bracket = box(u, v, -0.3, 0.2, -0.15, 0.7) + box(u, v, -0.6, 0.6, 0.1, 0.75)
    return clamp01(body + lens + bracket)


def can_icon(u, v):
    """An energy-drink can with a lightning bolt cut out."""
    can = box(u, v, -0.42, -0.7, 0.42, 0.8) + box(u, v, -0.3, -0.82, 0.3, -0.7)
    bolt = 1.0 if (-0.45 <= v <= 0.05 and abs(u - 0.05 + v * 0.4) <= 0.11) or \
        (-0.05 <= v <= 0.5 and abs(u + 0.05 + (v - 0.05) * 0.4) <= 0.11) else 0.0
    return clamp01(can - bolt)


def panel(name, w, h, radius, border):
    def px(x, y):
        # Distance outside a rounded rectangle, in pixels.
        dx = max(abs(x + 0.5 - w / 2) - (w / 2 - radius), 0)
        dy = max(abs(y + 0.5 - h / 2) - (h / 2 - radius), 0)
        d = math.hypot(dx, dy) - radius
        alpha = clamp01(0.5 - d)
        rim = clamp01(1.0 - abs(d + border) / 1.5) if border else 0.0
        shade = 255 * (0.82 + 0.18 * rim)
        return shade, shade, shade, 255 * alpha
    write_png(name, w, h, px)


def vignette(name, tint):
    size = 128
    def px(x, y):
        u, v = (x + 0.5) / size * 2 - 1, (y + 0.5) / size * 2 - 1
        r = math.hypot(u * 0.9, v)
        a = clamp01((r - 0.55) / 0.75) ** 1.6
        if tint != (0, 0, 0):
            a *= 0.7 + 0.3 * rng.random()
        return tint[0], tint[1], tint[2], 255 * a
    write_png(name, size, size, px)


def planks():
    size = 128
    colours = [(96, 64, 40), (84, 56, 34), (104, 70, 44), (90, 60, 36)]
    grain = [[rng.uniform(-1, 1) for _ in range(size)] for _ in range(4)]
    def px(x, y):
        plank = y // 32
        r, g, b = colours[plank]
        seam = 0.45 if y % 32 in (0, 31) else 1.0
        if (x + plank * 41) % size < 2:
            seam = 0.5
        wobble = 0.92 + 0.08 * math.sin(x * 0.19 + grain[plank][x] * 0.8 + y * 0.6)
        k = seam * wobble
        return r * k, g * k, b * k, 255
    write_png("planks", size, size, px)


def wallpaper():
    size = 128
    def px(x, y):
        stripe = 1.0 if (x // 16) % 2 == 0 else 0.9
        flower = 0.85 if ((x % 32) - 8) ** 2 + ((y % 32) - 16) ** 2 < 9 else 1.0
        base = (118, 104, 84)
        k = stripe * flower * (0.96 + 0.04 * rng.random())
        return base[0] * k, base[1] * k, base[2] * k, 255
    write_png("wallpaper", size, size, px)


def main():
    os.makedirs(OUT, exist_ok=True)
    shape("round", 128, lambda u, v: disc(u, v, 0.96))
    shape("ring", 128, lambda u, v: 1.0 if 0.78 <= math.hypot(u, v) <= 0.95 else 0.25 * disc(u, v, 0.78))
    shape("icoSetup", 96, gear)
    shape("icoPresent", 96, present)
    shape("icoPrivacy", 96, padlock)
    shape("icoSkull", 192, skull)
    shape("icoChapter1", 192, farmhouse)
    shape("icoChapter2", 192, lake)
    shape("icoChapter3", 192, town)
    shape("icoDropDown", 96, drop_icon)
    shape("icoShoot", 96, shoot_icon)
    shape("icoDownUp", 96, crouch_icon)
    shape("icoCrouch", 96, crouch_down_icon)
    shape("icoStand", 96, stand_up_icon)
    shape("icoBullet", 64, bullet_icon)
    shape("icoShowMe", 96, show_me_icon)
    shape("IcoCamera", 96, camera_icon)
    shape("IcoBankaEnergy", 96, can_icon)
    panel("panel", 256, 128, 24, 3)
    panel("button", 256, 96, 30, 0)
    vignette("vignette", (0, 0, 0))
    vignette("blood", (150, 0, 0))
    planks()
    wallpaper()
    print("textures written")


if __name__ == "__main__":
    main()
