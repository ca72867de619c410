#!/usr/bin/env python3
"""Decode a column block of the per-user settings independently of the C++ code.

Usage: lire_colonnes.py FILE

The file holds one block: u32 record count, u32 record size (must be 108),
then the records, little-endian, and nothing after them. Prints one line per
record:
  LIST<TAB>KEY<TAB>OPTIONS<TAB>POSITION<TAB>FAMILY<TAB>W0,..,W6<TAB>PRINT<TAB>PRINTED<TAB>SHORT<TAB>LONG
KEY as text (ASCII), the titles as upper-case hexadecimal of their bytes.
Exits with status 1 and a message on standard error when a length byte is
above its field, the padding is not zero or the file is not one whole block.
"""
import struct
import sys


def texte(record, offset, capacity):
    length = record[offset]
    if length > capacity:
        raise ValueError("length %d above %d at offset %d" % (length, capacity, offset))
    return record[offset + 1:offset + 1 + length]


def main(path):
    data = open(path, "rb").read()
    if len(data) < 8:
        raise ValueError("no header")
    count, size = struct.unpack_from("<II", data, 0)
    if size != 108:
        raise ValueError("record size %d" % size)
    if len(data) != 8 + count * size:
        raise ValueError("%d bytes for %d records" % (len(data), count))
    for i in range(count):
        r = data[8 + i * size:8 + (i + 1) * size]
        printed, liste = struct.unpack_from("<BB", r, 0)
        cle = texte(r, 2, 30).decode("ascii")
        options = r[33]
        court = texte(r, 34, 8)
        long_ = texte(r, 43, 21)
        if r[65:68] != b"\0\0\0":
            raise ValueError("padding of record %d" % i)
        position, famille = struct.unpack_from("<II", r, 68)
        largeurs = struct.unpack_from("<7i", r, 76)
        impression, = struct.unpack_from("<i", r, 104)
        print("\t".join([str(liste), cle, str(options), str(position), str(famille),
                         ",".join(str(w) for w in largeurs), str(impression), str(printed),
                         court.hex().upper(), long_.hex().upper()]))


if __name__ == "__main__":
    try:
        main(sys.argv[1])
    except (ValueError, UnicodeDecodeError, struct.error) as e:
        sys.stderr.write("lire_colonnes: %s\n" % e)
        sys.exit(1)
