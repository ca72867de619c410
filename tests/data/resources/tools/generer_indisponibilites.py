#!/usr/bin/env python3
"""Writes one stored resource unavailability record (".IRS" slot) of each
layout:

  irs_avant_303.bin  bases below 3.0.3, 20 bytes: resource address 0,
                     first place 4, last place 8, weeks 12 (7 bytes),
                     reserved 19 (no type: an unavailability)
  irs_courant.bin    24 bytes: resource address 0, type 4, reserved 5-7,
                     first place 8, last place 12, weeks 16, reserved 23

Both: resource address 1001, places 3 to 7, weeks 2 to 4; the current one
is a wish (type 0).
Run from this folder: python3 generer_indisponibilites.py
"""
import os
import struct

ICI = os.path.dirname(os.path.abspath(__file__))
SORTIE = os.path.join(ICI, "..", "data")


def semaines(a, b):
    octets = bytearray(7)
    for n in range(a, b + 1):
        octets[n // 8] |= 1 << (n % 8)
    return bytes(octets)


def main():
    os.makedirs(SORTIE, exist_ok=True)
    ancien = struct.pack("<iii", 1001, 3, 7) + semaines(2, 4) + b"\0"
    courant = struct.pack("<iB3xii", 1001, 0, 3, 7) + semaines(2, 4) + b"\0"
    assert len(ancien) == 20 and len(courant) == 24
    with open(os.path.join(SORTIE, "irs_avant_303.bin"), "wb") as f:
        f.write(ancien)
    with open(os.path.join(SORTIE, "irs_courant.bin"), "wb") as f:
        f.write(courant)


if __name__ == "__main__":
    main()
