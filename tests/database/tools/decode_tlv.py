#!/usr/bin/env python3
"""Decode a TLV property file independently of the C++ code.

Usage: decode_tlv.py FILE

Prints one line per property, nested properties under their dotted path:
  PATH<TAB>KIND<TAB>VALUE
KIND is the kind's name (Integer, Cardinal, Int64, Extended, String, Boolean,
Proprietes, Set, Blob, TDateTime, or Kind<N> for an unknown kind); VALUE is
a number (repr of a float), a text as Python's ascii() of its Windows-1252
decoding, True/False, upper-case hexadecimal for Set and Blob, and the
number of properties for a nested set. Exits with status 1 and a message on
standard error when the file is not one whole, well-formed image.
"""
import struct
import sys
from fractions import Fraction

KINDS = ["Integer", "Cardinal", "Int64", "Extended", "String", "Boolean",
         "Proprietes", "Set", "Blob", "TDateTime"]
FIXED = {0: 4, 1: 4, 2: 8, 3: 10, 5: 1, 7: 32, 9: 8}


def extended(raw):
    """x87 80-bit extended to the nearest Python float."""
    significand, sign_exp = struct.unpack("<QH", raw)
    sign = -1.0 if sign_exp & 0x8000 else 1.0
    exponent = sign_exp & 0x7FFF
    if exponent == 0x7FFF:
        return sign * float("inf") if (significand << 1) & (2**64 - 1) == 0 else float("nan")
    if exponent == 0:
        exponent = 1
    return sign * float(Fraction(significand) * Fraction(2) ** (exponent - 16383 - 63))


class Reader:
    def __init__(self, data):
        self.data, self.pos = data, 0

    def take(self, n, what):
        if n < 0 or self.pos + n > len(self.data):
            raise ValueError(f"{what}: {n} bytes at offset {self.pos}, file has {len(self.data)}")
        chunk = self.data[self.pos:self.pos + n]
        self.pos += n
        return chunk

    def int32(self, what):
        return struct.unpack("<i", self.take(4, what))[0]


def image(r, prefix, out):
    magic = r.take(6, "magic")
    if magic != b"TLVtlv":
        raise ValueError(f"bad magic {magic!r} at offset {r.pos - 6}")
    count = r.int32("count")
    if count < 0:
        raise ValueError(f"negative count {count}")
    for _ in range(count):
        length = r.int32("name length")
        if length < 1:
            raise ValueError("empty name")
        name = r.take(length, "name").decode("cp1252")
        path = prefix + name
        kind = r.take(1, "kind")[0]
        if kind == 6:
            lines = []
            n = image(r, path + ".", lines)
            out.append(f"{path}\tProprietes\t{n}")
            out.extend(lines)
            continue
        size = r.int32("size")
        raw = r.take(size, "value")
        label = KINDS[kind] if kind < len(KINDS) else f"Kind{kind}"
        if kind in FIXED and size != FIXED[kind]:
            raise ValueError(f"{path}: kind {kind} with size {size}")
        if kind == 0:
            value = struct.unpack("<i", raw)[0]
        elif kind == 1:
            value = struct.unpack("<I", raw)[0]
        elif kind == 2:
            value = struct.unpack("<q", raw)[0]
        elif kind == 3:
            value = repr(extended(raw))
        elif kind == 4:
            value = ascii(raw.decode("cp1252"))
        elif kind == 5:
            value = raw[0] != 0
        elif kind in (7, 8):
            value = raw.hex().upper()
        elif kind == 9:
            value = repr(struct.unpack("<d", raw)[0])
        else:
            value = raw.hex().upper()
        out.append(f"{path}\t{label}\t{value}")
    return count


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    with open(sys.argv[1], "rb") as f:
        data = f.read()
    r = Reader(data)
    out = []
    try:
        image(r, "", out)
        if r.pos != len(data):
            raise ValueError(f"{len(data) - r.pos} bytes after the image")
    except ValueError as e:
        print(f"decode_tlv: {e}", file=sys.stderr)
        return 1
    sys.stdout.write("".join(line + "\n" for line in out))
    return 0


if __name__ == "__main__":
    sys.exit(main())
