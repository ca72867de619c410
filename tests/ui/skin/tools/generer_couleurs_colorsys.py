#!/usr/bin/env python3
"""Writes data/colorsys.txt: colour conversions computed by Python's colorsys,
the independent reference UtilitairesCouleurTest checks the skin's own
conversions against.

Lines (colours as RRGGBB, degrees and percents as whole numbers, rounded
half to even as Python's round() does; a colorsys result within 1e-9 of a
half is taken as that half, since colorsys's floating-point steps land on
either side of an exact half, e.g. hue 32.5 for E3A153):
    TSL RRGGBB H S L      RGB to hue, saturation, lightness
    TSV RRGGBB H S V      RGB to hue, saturation, value
    TSL> H S L RRGGBB     hue, saturation, lightness to RGB
    TSV> H S V RRGGBB     hue, saturation, value to RGB

Run from this folder: python3 generer_couleurs_colorsys.py
"""
import colorsys
import math
import os
import random

# The seven colours of each of the 21 schemes, as stored (0xBBGGRR).
SCHEMES = """
F2F2F2 D9D9D9 CCCCCC B3B3B3 999999 737373 4D4D4D
FFF0F1 E5CFD1 D6C3C5 BBABAD A49395 826B6D 604F51
F2F4FF CED3F2 B8BDE5 8D96D9 606BBF 364199 1D2773
E5FFFE C2F2F1 8DD9D6 66CCC9 3EB3AF 1C8C89 0A6663
F2F9FF CCE7FF 8CC6FF 66B2FF 3D97F2 1369BF 004C99
FFF4F2 FADDD9 F2BDB6 F29D91 CC7B70 B35447 8C362A
F5FFF2 D5F2CE C1E5B8 A5D998 7ABF69 50993D 327322
FFFCF2 F2EACE E5DAAC D9C782 BFAA56 99842E 736017
FFF2FA F9D8EC E5B8D4 E5A1CB CC70A9 A64280 80265D
F2F8FF CEDFF2 A1BDE5 7FA4D7 5682BF 2E5B99 173D73
E5F7FF C3DBE5 8FBACC 71AEC8 4B8AA6 1C617E 014664
F2FFFB CFE5DF AAD1C6 8CCCB8 63A692 367D68 11644B
F9F2FF E0CEF2 D7B2FB C893FB AB63F1 852CDE 6600CC
FFF2FF EFCDEF DFA1DE D683D5 BF60BE A41FA1 870285
FFF6F2 FCD5C6 FCB89E FEA380 FB7743 FC4B05 993B00
EDF5FF C8DEFC A1C7FB 80B6FE 4392FD 0266EE 0044CC
E5FFE5 C8EFC8 8CD88C 6DD06D 36A836 177317 015901
F2F2FF DADAF2 AAAAF2 9999FA 5555E7 2525CC 080899
EEFBFA D7EEED B2D7D6 99CAC8 7CB5B3 619896 517E7C
FFF7E5 E2D4B6 E3CFA3 E2C17A E3B44F B18525 B07902
FFF2E6 F3D8C2 E6C1A1 E6A873 D4853F D37320 D46300
"""


def rgb_samples():
    levels = [0, 1, 17, 51, 102, 127, 128, 153, 204, 238, 254, 255]
    seen = []
    for r in levels:
        for g in levels:
            for b in levels:
                seen.append((r, g, b))
    for word in SCHEMES.split():
        v = int(word, 16)  # 0xBBGGRR
        seen.append((v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF))
    gen = random.Random(33)
    for _ in range(300):
        seen.append((gen.randrange(256), gen.randrange(256), gen.randrange(256)))
    return seen


def rnd(x):
    """Nearest whole number, halves to even; x within 1e-9 of a half is the half."""
    f = math.floor(x)
    if abs(x - f - 0.5) < 1e-9:
        return round(f + 0.5)
    return round(x)


def hex_rgb(r, g, b):
    return "%02X%02X%02X" % (r, g, b)


def main():
    lines = []
    for r, g, b in rgb_samples():
        h, l, s = colorsys.rgb_to_hls(r / 255, g / 255, b / 255)
        lines.append("TSL %s %d %d %d" % (hex_rgb(r, g, b), rnd(h * 360), rnd(s * 100), rnd(l * 100)))
        h, s, v = colorsys.rgb_to_hsv(r / 255, g / 255, b / 255)
        lines.append("TSV %s %d %d %d" % (hex_rgb(r, g, b), rnd(h * 360), rnd(s * 100), rnd(v * 100)))
    gen = random.Random(34)
    triples = [(h, s, x) for h in range(0, 361, 15) for s in (0, 10, 25, 50, 75, 100) for x in (0, 10, 25, 50, 75, 90, 100)]
    triples += [(gen.randrange(361), gen.randrange(101), gen.randrange(101)) for _ in range(400)]
    for h, s, x in triples:
        rgb = colorsys.hls_to_rgb(h / 360, x / 100, s / 100)
        lines.append("TSL> %d %d %d %s" % (h, s, x, hex_rgb(*(rnd(c * 255) for c in rgb))))
        # colorsys wants a hue below 1: 360 degrees is 0.
        rgb = colorsys.hsv_to_rgb((h % 360) / 360, s / 100, x / 100)
        lines.append("TSV> %d %d %d %s" % (h, s, x, hex_rgb(*(rnd(c * 255) for c in rgb))))
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "colorsys.txt")
    with open(out, "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
