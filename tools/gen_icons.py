#!/usr/bin/env python3
"""Generates the game's desktop icon: packaging/icons/morvendale.svg and the 48, 128 and 256
pixel PNGs, all drawn from one list of shapes (a farmhouse and a barn under the moon, one window
lit). Output is committed; run from the repository root:
    python3 tools/gen_icons.py
"""
import os
import struct
import zlib

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "packaging", "icons")
VIEW = 256  # the design's own units; every size is scaled from them
CORNER = (16, 16, 240, 240, 40)  # the rounded square everything is clipped to

SKY, MOON, GROUND, HOUSE, LIT = "#1a2444", "#f1e6b2", "#10182a", "#06080f", "#ffc257"

# Painted in order, each over the ones before.
SHAPES = [
    ("rect", SKY, (16, 16, 240, 240)),
    ("circle", MOON, (178, 74, 34)),
    ("circle", SKY, (162, 62, 30)),  # bites the moon into a crescent
    ("rect", GROUND, (16, 198, 240, 240)),
    ("polygon", HOUSE, ((38, 138), (100, 86), (162, 138))),
    ("rect", HOUSE, (126, 92, 142, 126)),
    ("rect", HOUSE, (50, 134, 150, 206)),
    ("rect", LIT, (68, 150, 94, 176)),
    ("polygon", HOUSE, ((160, 160), (195, 128), (230, 160))),
    ("rect", HOUSE, (166, 156, 224, 206)),
]


def hex_rgb(colour):
    return tuple(int(colour[i:i + 2], 16) for i in (1, 3, 5))


def inside_rounded(x, y):
    x0, y0, x1, y1, r = CORNER
    if not (x0 <= x <= x1 and y0 <= y <= y1):
        return False
    cx = min(max(x, x0 + r), x1 - r)
    cy = min(max(y, y0 + r), y1 - r)
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def covers(kind, args, x, y):
    if kind == "rect":
        x0, y0, x1, y1 = args
        return x0 <= x < x1 and y0 <= y < y1
    if kind == "circle":
        cx, cy, r = args
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    # polygon, even-odd
    inside = False
    pts = args
    for i in range(len(pts)):
        (xa, ya), (xb, yb) = pts[i], pts[i - 1]
        if (ya > y) != (yb > y) and x < (xb - xa) * (y - ya) / (yb - ya) + xa:
            inside = not inside
    return inside


def write_png(path, size):
    colours = [hex_rgb(c) for _, c, _ in SHAPES]
    n = 4  # samples per pixel side
    rows = bytearray()
    for py in range(size):
        rows.append(0)
        for px in range(size):
            r = g = b = a = 0
            for sy in range(n):
                for sx in range(n):
                    x = (px + (sx + 0.5) / n) * VIEW / size
                    y = (py + (sy + 0.5) / n) * VIEW / size
                    if not inside_rounded(x, y):
                        continue
                    top = None
                    for i, (kind, _, args) in enumerate(SHAPES):
                        if covers(kind, args, x, y):
                            top = i
                    if top is not None:
                        cr, cg, cb = colours[top]
                        r, g, b, a = r + cr, g + cg, b + cb, a + 1
            if a:
                rows += bytes((r // a, g // a, b // a, 255 * a // (n * n)))
            else:
                rows += bytes(4)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def write_svg(path):
    x0, y0, x1, y1, r = CORNER
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{VIEW}" height="{VIEW}" viewBox="0 0 {VIEW} {VIEW}">',
           f'  <clipPath id="c"><rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{y1 - y0}" rx="{r}"/></clipPath>',
           '  <g clip-path="url(#c)">']
    for kind, colour, args in SHAPES:
        if kind == "rect":
            ax, ay, bx, by = args
            out.append(f'    <rect x="{ax}" y="{ay}" width="{bx - ax}" height="{by - ay}" fill="{colour}"/>')
        elif kind == "circle":
            cx, cy, cr = args
            out.append(f'    <circle cx="{cx}" cy="{cy}" r="{cr}" fill="{colour}"/>')
        else:
            pts = " ".join(f"{px},{py}" for px, py in args)
            out.append(f'    <polygon points="{pts}" fill="{colour}"/>')
    out += ["  </g>", "</svg>", ""]
    with open(path, "w") as f:
        f.write("\n".join(out))


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    write_svg(os.path.join(OUT, "morvendale.svg"))
    for size in (48, 128, 256):
        write_png(os.path.join(OUT, f"morvendale-{size}.png"), size)
