#!/usr/bin/env python3
"""Decode the excluded places entry of the per-user settings independently of the C++ code.

Usage: lire_places_exclues.py FILE

The file holds the entry: u32 size (must be 1008), little-endian, then one
byte per place of the week (day x places per day + place), 1 excluded, 0
counted, and nothing after them. Prints the excluded places in order, one a
line. Exits with status 1 and a message on standard error when the file is
not one whole entry or a byte is neither 0 nor 1.
"""
import struct
import sys


def main(path):
    data = open(path, "rb").read()
    if len(data) < 4:
        raise ValueError("no size")
    (size,) = struct.unpack_from("<I", data, 0)
    if size != 1008:
        raise ValueError("size %d" % size)
    if len(data) != 4 + size:
        raise ValueError("%d bytes for a size of %d" % (len(data), size))
    places = struct.unpack_from("<%dB" % size, data, 4)
    for place, octet in enumerate(places):
        if octet not in (0, 1):
            raise ValueError("byte %d at place %d" % (octet, place))
        if octet:
            print(place)


if __name__ == "__main__":
    try:
        main(sys.argv[1])
    except (OSError, ValueError) as e:
        sys.stderr.write("%s\n" % e)
        sys.exit(1)
