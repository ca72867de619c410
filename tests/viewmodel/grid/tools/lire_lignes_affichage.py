#!/usr/bin/env python3
"""Decode the display-line section of the per-user settings independently of the C++ code.

Usage: lire_lignes_affichage.py FILE

The file holds one section: u32 record count, u32 record size (must be 8),
then the records, little-endian, and nothing after them. A record is: kind
(byte), line type (byte), shown (byte, 0 or 1), a reserved byte, order (i32).
Prints one line per record: KIND<TAB>TYPE<TAB>SHOWN<TAB>ORDER.
Exits with status 1 and a message on standard error when the file is not one
whole section, a kind has no lines (only 0, 1, 2 and 5 do), a line type is
unknown (above 7), a (kind, type) pair repeats or the records are not in
(kind, order) order.
"""
import struct
import sys


def main(path):
    data = open(path, "rb").read()
    if len(data) < 8:
        raise ValueError("no header")
    count, size = struct.unpack_from("<II", data, 0)
    if size != 8:
        raise ValueError("record size %d" % size)
    if len(data) != 8 + count * size:
        raise ValueError("%d bytes for %d records" % (len(data), count))
    seen = set()
    previous = None
    for i in range(count):
        kind, kind_of_line, shown, _reserved, order = struct.unpack_from("<BBBBi", data, 8 + i * size)
        if kind not in (0, 1, 2, 5):
            raise ValueError("kind %d of record %d" % (kind, i))
        if kind_of_line > 7:
            raise ValueError("line type %d of record %d" % (kind_of_line, i))
        if shown not in (0, 1):
            raise ValueError("shown byte %d of record %d" % (shown, i))
        if (kind, kind_of_line) in seen:
            raise ValueError("repeated line %d of kind %d" % (kind_of_line, kind))
        seen.add((kind, kind_of_line))
        if previous is not None and (kind, order) < previous:
            raise ValueError("record %d out of order" % i)
        previous = (kind, order)
        print("\t".join(str(v) for v in (kind, kind_of_line, shown, order)))


if __name__ == "__main__":
    try:
        main(sys.argv[1])
    except (ValueError, struct.error) as e:
        sys.stderr.write("lire_lignes_affichage: %s\n" % e)
        sys.exit(1)
