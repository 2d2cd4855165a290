#!/usr/bin/env python3
"""Checks the showcase pictures of the six languages (standard library only): each one is lit
and varied (not blank), and the info box and hint areas differ between every two languages."""
import itertools
import os
import struct
import sys
import zlib

LANGUAGES = ["English", "Russian", "German", "Spanish", "Turkish", "Japanese"]
# The info box (top centre) and the hint line (bottom centre), in pixels of 1280x720.
TEXT_AREAS = [(260, 20, 1020, 150), (300, 650, 980, 710)]


def read_png(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    pos, idat, width, height = 8, b"", 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            if depth != 8 or colour != 6:
                raise ValueError("expected 8-bit RGBA")
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride, rows, prev = width * 4, [], bytearray(width * 4)
    for y in range(height):
        f = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - 4] if i >= 4 else 0
            b = prev[i]
            c = prev[i - 4] if i >= 4 else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        prev = line
    return width, height, rows


def luminance(rows, x, y):
    r, g, b = rows[y][4 * x:4 * x + 3]
    return 0.3 * r + 0.59 * g + 0.11 * b


def area(rows, box):
    x0, y0, x1, y1 = box
    return [luminance(rows, x, y) for y in range(y0, y1, 2) for x in range(x0, x1, 2)]


def main(folder):
    passed = failed = 0
    pictures = {}
    for lang in LANGUAGES:
        w, h, rows = read_png(os.path.join(folder, f"showcase_{lang}.png"))
        samples = [luminance(rows, x, y) for y in range(0, h, 8) for x in range(0, w, 8)]
        mean = sum(samples) / len(samples)
        spread = (sum((s - mean) ** 2 for s in samples) / len(samples)) ** 0.5
        if (w, h) == (1280, 720) and 8 < mean < 200 and spread > 10:
            passed += 1
        else:
            failed += 1
            print(f"{lang}: blank or wrong size picture ({w}x{h}, mean {mean:.1f}, spread {spread:.1f})")
        pictures[lang] = rows
    for a, b in itertools.combinations(LANGUAGES, 2):
        differ = 0.0
        for box in TEXT_AREAS:
            pa, pb = area(pictures[a], box), area(pictures[b], box)
            differ = max(differ, sum(abs(x - y) for x, y in zip(pa, pb)) / len(pa))
        if differ > 1.0:
            passed += 1
        else:
            failed += 1
            print(f"{a} and {b}: the text areas look the same (mean difference {differ:.2f})")
    print(f"{passed} passed, {failed} failed")
    return 0 if failed == 0 else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
