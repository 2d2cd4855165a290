"""The farm's surface textures (content/textures/lvl_*.png): small tileable greyscale-ish
patterns that a MeshRenderer's colour tints, so one plank texture serves a pale kitchen floor and a
dark barn floor alike.

Cube faces map u to the vertical on side faces and to world x on top faces (see scene.box), so
wall patterns are written with their first coordinate running up the wall.
"""
import math
import os
import struct
import zlib

from scene import area_rng

SIZE = 64


def write_png(path, w, h, pixel):
    rows = bytearray()
    for y in range(h):
        rows.append(0)
        for x in range(w):
            r, g, b = pixel(x, y)
            rows += bytes((clamp8(r), clamp8(g), clamp8(b)))

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data
                + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def clamp8(v):
    return max(0, min(255, int(v)))


class Noise:
    """Tileable value noise on a `cells` grid over the texture."""

    def __init__(self, rng, cells):
        self.cells = cells
        self.grid = [[rng.random() for _ in range(cells)] for _ in range(cells)]

    def at(self, u, v):
        x, y = u * self.cells, v * self.cells
        x0, y0 = int(math.floor(x)), int(math.floor(y))
        fx, fy = x - x0, y - y0
        fx, fy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)
        g = self.grid
        n = self.cells

        def cell(i, j):
            return g[j % n][i % n]

        top = cell(x0, y0) * (1 - fx) + cell(x0 + 1, y0) * fx
        bottom = cell(x0, y0 + 1) * (1 - fx) + cell(x0 + 1, y0 + 1) * fx
        return top * (1 - fy) + bottom * fy


def grey(v, tint=(1.0, 1.0, 1.0)):
    return tuple(255 * v * t for t in tint)


def planks(rng):
    """Floorboards along the second coordinate: four boards per tile, staggered butt joints."""
    grain = Noise(rng, 16)
    fine = Noise(rng, 32)
    shade = [rng.uniform(0.82, 1.0) for _ in range(4)]
    joints = [rng.uniform(0.1, 0.9) for _ in range(4)]

    def px(x, y):
        u, v = x / SIZE, y / SIZE
        board = int(u * 4)
        across = u * 4 - board
        g = 0.78 + 0.12 * grain.at(u * 0.25 + board * 0.3, v * 2.0) + 0.08 * fine.at(u, v * 4)
        g *= shade[board]
        if across < 0.06 or abs(v - joints[board]) < 0.012:
            g *= 0.45
        return grey(g)
    return px


def boards_vertical(rng):
    """Weathered vertical boards (siding, barn walls): seams run up the wall."""
    grain = Noise(rng, 16)
    shade = [rng.uniform(0.75, 1.0) for _ in range(5)]

    def px(x, y):
        up, along = x / SIZE, y / SIZE
        board = int(along * 5)
        across = along * 5 - board
        g = (0.72 + 0.22 * grain.at(up * 2.0, along * 0.5 + board * 0.37)) * shade[board]
        if across < 0.08:
            g *= 0.4
        return grey(g)
    return px


def wallpaper(rng):
    """Faded striped wallpaper with a small repeating flower in the wide stripes."""
    stain = Noise(rng, 4)

    def px(x, y):
        up, along = x / SIZE, y / SIZE
        s = (along * 4) % 1.0
        g = 0.92 if s < 0.62 else 0.78
        if s < 0.62:
            fx, fy = (along * 4 % 1.0) - 0.31, (up * 4 % 1.0) - 0.5
            if fx * fx + fy * fy < 0.012:
                g = 0.66
        g *= 0.86 + 0.14 * stain.at(up, along)
        return grey(g)
    return px


def plaster(rng):
    a, b = Noise(rng, 8), Noise(rng, 32)

    def px(x, y):
        u, v = x / SIZE, y / SIZE
        return grey(0.84 + 0.1 * a.at(u, v) + 0.06 * b.at(u, v))
    return px


def stone(rng):
    """Rough stone blocks in courses (cellar walls and floor)."""
    rough = Noise(rng, 16)
    shade = {}

    def px(x, y):
        up, along = x / SIZE, y / SIZE
        row = int(up * 4)
        off = 0.5 * (row % 2)
        col = int(along * 2 + off)
        key = (row, col % 2)
        if key not in shade:
            shade[key] = rng.uniform(0.7, 1.0)
        fu, fa = up * 4 % 1.0, (along * 2 + off) % 1.0
        g = (0.6 + 0.3 * rough.at(up, along)) * shade[key]
        if fu < 0.07 or fa < 0.04:
            g *= 0.5
        return grey(g)
    return px


def grass(rng):
    a, b = Noise(rng, 8), Noise(rng, 32)

    def px(x, y):
        u, v = x / SIZE, y / SIZE
        g = 0.55 + 0.3 * a.at(u, v) + 0.25 * (b.at(u, v) - 0.5)
        return grey(g, (0.9, 1.0, 0.8))
    return px


def dirt(rng):
    a, b = Noise(rng, 6), Noise(rng, 24)

    def px(x, y):
        u, v = x / SIZE, y / SIZE
        g = 0.6 + 0.25 * a.at(u, v) + 0.2 * (b.at(u, v) - 0.5)
        if rng.random() < 0.02:
            g *= 1.3
        return grey(g)
    return px


def shingles(rng):
    """Overlapping roof shingles; rows run across the slope (the second coordinate)."""
    rough = Noise(rng, 16)

    def px(x, y):
        up, along = x / SIZE, y / SIZE
        row = int(up * 6)
        off = 0.5 * (row % 2)
        fu = up * 6 % 1.0
        fa = (along * 3 + off) % 1.0
        g = 0.7 + 0.2 * rough.at(up, along) - 0.25 * fu
        if fa < 0.05:
            g *= 0.55
        return grey(g)
    return px


def hay(rng):
    streak = Noise(rng, 32)

    def px(x, y):
        u, v = x / SIZE, y / SIZE
        g = 0.7 + 0.3 * streak.at(u * 0.25, v * 2.0) + 0.15 * (rng.random() - 0.5)
        return grey(g, (1.0, 0.92, 0.62))
    return px


def brick(rng):
    rough = Noise(rng, 16)
    shade = {}

    def px(x, y):
        up, along = x / SIZE, y / SIZE
        row = int(up * 8)
        off = 0.5 * (row % 2)
        col = int(along * 4 + off)
        key = (row, col % 4)
        if key not in shade:
            shade[key] = rng.uniform(0.75, 1.0)
        fu, fa = up * 8 % 1.0, (along * 4 + off) % 1.0
        if fu < 0.14 or fa < 0.06:
            return grey(0.75)
        return grey((0.6 + 0.25 * rough.at(up, along)) * shade[key], (1.0, 0.7, 0.6))
    return px


TEXTURES = {
    "lvl_planks": planks, "lvl_boards": boards_vertical, "lvl_wallpaper": wallpaper,
    "lvl_plaster": plaster, "lvl_stone": stone, "lvl_grass": grass, "lvl_dirt": dirt,
    "lvl_shingles": shingles, "lvl_hay": hay, "lvl_brick": brick,
}


def write_all(content_dir):
    out = os.path.join(content_dir, "textures")
    os.makedirs(out, exist_ok=True)
    # Each texture's noise comes from a source named after it: a texture added to the table
    # leaves the others' pictures as they were.
    for name, make in sorted(TEXTURES.items()):
        rng = area_rng("texture/" + name)
        write_png(os.path.join(out, name + ".png"), SIZE, SIZE, make(rng))
