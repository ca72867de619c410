#!/usr/bin/env python3
"""Builds the program's own pictures and cursors from their text sources.

Each resources/images/<Name>.txt describes one picture:

    # a comment
    format bmp            (bmp, png or cur: the file written is <Name>.<format>;
                           part: a piece other pictures use, not written)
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
their alpha channel, cursors as Windows cursor files holding one PNG picture.
"""
import argparse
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
    fmt, hotspot, palette, rows, own_palette = None, (0, 0), {}, [], {}
    with open(path, encoding="utf-8") as f:
        for raw in f:
            line = raw.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            words = line.split()
            if words[0] == "format" and len(words) == 2:
                fmt = words[1]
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
    if fmt not in ("bmp", "png", "cur", "part"):
        raise PictureError(f"{path}: format bmp, png, cur or part expected")
    if not rows or any(len(r) != len(rows[0]) for r in rows):
        raise PictureError(f"{path}: rows missing or of different widths")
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
                    "cur": lambda: cur_bytes(pixels, hotspot)}[fmt]()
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
