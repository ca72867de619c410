#!/usr/bin/env python3
"""Builds the program's own pictures and cursors from their text sources.

Each resources/images/<Name>.txt describes one picture:

    # a comment
    format bmp            (bmp, png, jpg or cur: the file written is
                           <Name>.<format>; part: a piece other pictures use,
                           not written)
    scale 4               (each character drawn as a square of 4 x 4 pixels)
    hotspot 3 0           (cursors only: the point of the cursor)
    palette . C0C0C0      (a character and its colour as RRGGBB, or "none"
    palette X 000000       for a transparent pixel, PNG and cursors only)
    ..XX..                (then the rows of pixels, top first, all as wide)

A picture may be built from others instead of rows of its own:

    base FlecheCurseur    (starts from that picture: its rows and palette)
    place BadgePlus 11 11 (draws the other picture's opaque pixels there)
    palette c 0000FF      (changes or adds a colour, after the pieces)

Pieces share the meaning of their characters ("X" black, "w" white, "."
transparent). Bitmaps are written as 24-bit BMP files, PNG pictures with
their alpha channel, JPEG pictures as baseline JFIF files (transparent pixels
white), cursors as Windows cursor files holding one PNG picture.
"""
import argparse
import math
import os
import struct
import sys
import zlib


class PictureError(Exception):
    pass


def read_source(folder, name, seen=()):
    """The picture's format, hot spot, palette and rows of characters."""
    if name in seen:
        raise PictureError(f"{name}: built from itself")
    path = os.path.join(folder, name + ".txt")
    if not os.path.exists(path):
        raise PictureError(f"{name}: no such picture")
    fmt, hotspot, palette, rows, own_palette, scale = None, (0, 0), {}, [], {}, 1
    with open(path, encoding="utf-8") as f:
        for raw in f:
            line = raw.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            words = line.split()
            if words[0] == "format" and len(words) == 2:
                fmt = words[1]
            elif words[0] == "scale" and len(words) == 2 and words[1].isdigit() and int(words[1]) > 0:
                scale = int(words[1])
            elif words[0] == "hotspot" and len(words) == 3:
                hotspot = (int(words[1]), int(words[2]))
            elif words[0] == "palette" and len(words) == 3 and len(words[1]) == 1:
                value = words[2]
                own_palette[words[1]] = None if value == "none" else (
                    int(value[0:2], 16), int(value[2:4], 16), int(value[4:6], 16))
            elif words[0] == "base" and len(words) == 2:
                _, _, base_palette, base_rows = read_source(folder, words[1], seen + (name,))
                palette.update(base_palette)
                rows = [list(r) for r in base_rows]
            elif words[0] == "place" and len(words) == 4:
                _, _, piece_palette, piece_rows = read_source(folder, words[1], seen + (name,))
                x0, y0 = int(words[2]), int(words[3])
                for c, v in piece_palette.items():
                    palette.setdefault(c, v)
                for dy, r in enumerate(piece_rows):
                    for dx, c in enumerate(r):
                        if piece_palette.get(c) is None:
                            continue
                        y, x = y0 + dy, x0 + dx
                        if not (0 <= y < len(rows) and 0 <= x < len(rows[y])):
                            raise PictureError(f"{name}: {words[1]} placed outside the picture")
                        rows[y][x] = c
            else:
                rows.append(list(line))
    palette.update(own_palette)
    if fmt not in ("bmp", "png", "jpg", "cur", "part"):
        raise PictureError(f"{path}: format bmp, png, jpg, cur or part expected")
    if not rows or any(len(r) != len(rows[0]) for r in rows):
        raise PictureError(f"{path}: rows missing or of different widths")
    if scale > 1:
        rows = [[c for c in r for _ in range(scale)] for r in rows for _ in range(scale)]
    return fmt, hotspot, palette, ["".join(r) for r in rows]


def parse(folder, name):
    fmt, hotspot, palette, rows = read_source(folder, name)
    pixels = []
    for y, r in enumerate(rows):
        line = []
        for x, c in enumerate(r):
            if c not in palette:
                raise PictureError(f"{name}: row {y + 1}, column {x + 1}: '{c}' is not in the palette")
            if palette[c] is None and fmt == "bmp":
                raise PictureError(f"{name}: a bitmap has no transparent pixels (use a key colour)")
            line.append(palette[c])
        pixels.append(line)
    return fmt, hotspot, pixels


def bmp_bytes(pixels):
    h, w = len(pixels), len(pixels[0])
    stride = (w * 3 + 3) & ~3
    body = bytearray()
    for row in reversed(pixels):  # bottom row first
        line = bytearray()
        for (r, g, b) in row:
            line += bytes((b, g, r))
        body += line + b"\0" * (stride - len(line))
    header = struct.pack("<2sIHHI", b"BM", 14 + 40 + len(body), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 24, 0, len(body), 3780, 3780, 0, 0)
    return header + info + bytes(body)


def png_bytes(pixels):
    h, w = len(pixels), len(pixels[0])
    raw = bytearray()
    for row in pixels:
        raw.append(0)
        for p in row:
            raw += bytes((0, 0, 0, 0)) if p is None else bytes((p[0], p[1], p[2], 255))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


# Baseline JPEG: the zigzag order, the usual quantisation tables, and a DCT
# by rows then columns (a block of one colour needs none).
ZIGZAG = [0, 1, 8, 16, 9, 2, 3, 10, 17, 24, 32, 25, 18, 11, 4, 5, 12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6, 7, 14,
          21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51, 58, 59, 52, 45, 38, 31, 39, 46, 53,
          60, 61, 54, 47, 55, 62, 63]
QUANT_Y = [16, 11, 10, 16, 24, 40, 51, 61, 12, 12, 14, 19, 26, 58, 60, 55, 14, 13, 16, 24, 40, 57, 69, 56, 14, 17, 22,
           29, 51, 87, 80, 62, 18, 22, 37, 56, 68, 109, 103, 77, 24, 35, 55, 64, 81, 104, 113, 92, 49, 64, 78, 87, 103,
           121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99]
QUANT_C = [17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99, 24, 26, 56, 99, 99, 99, 99, 99, 47, 66, 99,
           99, 99, 99, 99, 99] + [99] * 32
COS = [[math.cos((2 * x + 1) * u * math.pi / 16) * (math.sqrt(0.5) if u == 0 else 1.0) / 2 for x in range(8)]
       for u in range(8)]
DC_SYMBOLS = list(range(12))
AC_SYMBOLS = [0x00, 0xF0] + [(run << 4) | size for run in range(16) for size in range(1, 11)]


def jpeg_bytes(pixels, quality=90):
    h, w = len(pixels), len(pixels[0])
    scale = 5000 / quality if quality < 50 else 200 - 2 * quality
    quants = [[min(255, max(1, (q * scale + 50) // 100)) for q in t] for t in (QUANT_Y, QUANT_C)]
    # Every symbol a fixed-length code: 4 bits for the DC sizes, 8 for the
    # AC run/size pairs (neither reaches the all-ones code).
    dc_code = {s: (i, 4) for i, s in enumerate(DC_SYMBOLS)}
    ac_code = {s: (i, 8) for i, s in enumerate(AC_SYMBOLS)}
    planes = [[], [], []]
    for row in pixels:
        ys, cbs, crs = [], [], []
        for p in row:
            r, g, b = p if p is not None else (255, 255, 255)
            ys.append(0.299 * r + 0.587 * g + 0.114 * b - 128)
            cbs.append(-0.168736 * r - 0.331264 * g + 0.5 * b)
            crs.append(0.5 * r - 0.418688 * g - 0.081312 * b)
        for plane, line in zip(planes, (ys, cbs, crs)):
            plane.append(line)
    out = bytearray()
    acc, nbits = 0, 0

    def put(value, length):
        nonlocal acc, nbits
        acc = (acc << length) | (value & ((1 << length) - 1))
        nbits += length
        while nbits >= 8:
            nbits -= 8
            byte = (acc >> nbits) & 0xFF
            out.append(byte)
            if byte == 0xFF:
                out.append(0)
        acc &= (1 << nbits) - 1

    def magnitude(v):
        size = abs(v).bit_length()
        return size, (v if v >= 0 else v + (1 << size) - 1)

    previous = [0, 0, 0]
    for by in range(0, h, 8):
        for bx in range(0, w, 8):
            for c in range(3):
                plane, quant = planes[c], quants[0 if c == 0 else 1]
                block = [plane[min(by + y, h - 1)][min(bx + x, w - 1)] for y in range(8) for x in range(8)]
                if max(block) - min(block) < 1e-9:
                    coeffs = [8 * block[0]] + [0.0] * 63
                else:
                    rows = [[sum(COS[u][x] * block[y * 8 + x] for x in range(8)) for u in range(8)] for y in range(8)]
                    coeffs = [sum(COS[v][y] * rows[y][u] for y in range(8)) for v in range(8) for u in range(8)]
                q = [int(round(coeffs[ZIGZAG[k]] / quant[ZIGZAG[k]])) for k in range(64)]
                size, bits = magnitude(q[0] - previous[c])
                previous[c] = q[0]
                put(*dc_code[size])
                if size:
                    put(bits, size)
                run = 0
                for k in range(1, 64):
                    if q[k] == 0:
                        run += 1
                        continue
                    while run > 15:
                        put(*ac_code[0xF0])
                        run -= 16
                    size, bits = magnitude(q[k])
                    put(*ac_code[(run << 4) | size])
                    put(bits, size)
                    run = 0
                if run:
                    put(*ac_code[0x00])
    if nbits:
        put((1 << (8 - nbits)) - 1, 8 - nbits)

    def segment(marker, data):
        return struct.pack(">BBH", 0xFF, marker, len(data) + 2) + data

    dqt = b"".join(bytes([i]) + bytes(quants[i][ZIGZAG[k]] for k in range(64)) for i in range(2))
    sof = struct.pack(">BHHB", 8, h, w, 3) + bytes([1, 0x11, 0, 2, 0x11, 1, 3, 0x11, 1])

    def dht(cls_id, length, symbols):
        counts = [0] * 16
        counts[length - 1] = len(symbols)
        return bytes([cls_id]) + bytes(counts) + bytes(symbols)

    dhts = dht(0x00, 4, DC_SYMBOLS) + dht(0x10, 8, AC_SYMBOLS) + dht(0x01, 4, DC_SYMBOLS) + dht(0x11, 8, AC_SYMBOLS)
    sos = bytes([3, 1, 0x00, 2, 0x11, 3, 0x11, 0, 63, 0])
    return (b"\xFF\xD8" + segment(0xE0, b"JFIF\0\x01\x01\0\0\x01\0\x01\0\0") + segment(0xDB, dqt) +
            segment(0xC0, sof) + segment(0xC4, dhts) + segment(0xDA, sos) + bytes(out) + b"\xFF\xD9")


def cur_bytes(pixels, hotspot):
    h, w = len(pixels), len(pixels[0])
    png = png_bytes(pixels)
    header = struct.pack("<HHH", 0, 2, 1)
    entry = struct.pack("<BBBBHHII", w % 256, h % 256, 0, 0, hotspot[0], hotspot[1], len(png), 6 + 16)
    return header + entry + png


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--sources", required=True, help="folder of the .txt sources")
    ap.add_argument("--output", required=True, help="folder the pictures are written to")
    args = ap.parse_args()
    os.makedirs(args.output, exist_ok=True)
    try:
        for name in sorted(os.listdir(args.sources)):
            if not name.endswith(".txt"):
                continue
            fmt, hotspot, pixels = parse(args.sources, name[:-4])
            if fmt == "part":
                continue
            data = {"bmp": lambda: bmp_bytes(pixels), "png": lambda: png_bytes(pixels),
                    "jpg": lambda: jpeg_bytes(pixels), "cur": lambda: cur_bytes(pixels, hotspot)}[fmt]()
            target = os.path.join(args.output, name[:-4] + "." + fmt)
            old = None
            if os.path.exists(target):
                with open(target, "rb") as f:
                    old = f.read()
            if old != data:
                with open(target, "wb") as f:
                    f.write(data)
    except PictureError as e:
        print(f"build_pictures: {e}", file=sys.stderr)
        return 1
    # The stamp tells the build the whole folder is up to date.
    with open(os.path.join(args.output, ".stamp"), "w") as f:
        f.write("")
    return 0


if __name__ == "__main__":
    sys.exit(main())
