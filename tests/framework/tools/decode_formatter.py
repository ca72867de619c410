#!/usr/bin/env python3
"""Decode bytes written by the binary formatters, independently of the C++ code.

Usage: decode_formatter.py HEX|@FILE TYPE...
  TYPE is one of Booleen Char ShortInt SmallInt Integer Int64 Byte Word
  Cardinal Double Extended String WideString, Bloc:N (raw N bytes)
  or SizedBloc (4-byte size and its bytes), SizedFlux (the same).

Example:
  decode_formatter.py "03 00 00 00 4E 49 4C 00 00 00 00 00 00 00 80 FF 3F" String Extended
  -> String 'NIL'
     Extended 1.0
"""
import struct
from fractions import Fraction
import sys

FIXED = {
    "Booleen": ("<B", lambda v: v != 0),
    "Char": ("<c", lambda v: v.decode("cp1252")),
    "ShortInt": ("<b", None), "SmallInt": ("<h", None), "Integer": ("<i", None),
    "Int64": ("<q", None), "Byte": ("<B", None), "Word": ("<H", None),
    "Cardinal": ("<I", None), "Double": ("<d", None),
}


def extended(raw):
    """x87 80-bit extended to a Python float (exact for every double)."""
    significand, sign_exp = struct.unpack("<QH", raw)
    sign = -1.0 if sign_exp & 0x8000 else 1.0
    exponent = sign_exp & 0x7FFF
    if exponent == 0x7FFF:
        return sign * float("inf") if (significand << 1) & (2**64 - 1) == 0 else float("nan")
    if exponent == 0:
        exponent = 1
    # Exact value, then one rounding to nearest even (float(Fraction) does that).
    try:
        value = float(Fraction(significand) * Fraction(2) ** (exponent - 16383 - 63))
    except OverflowError:
        value = float("inf")
    return sign * value


class Reader:
    def __init__(self, data):
        self.data, self.pos = data, 0

    def take(self, n):
        if n < 0 or self.pos + n > len(self.data):
            raise ValueError(f"{n} bytes asked at {self.pos}, {len(self.data) - self.pos} left")
        chunk = self.data[self.pos:self.pos + n]
        self.pos += n
        return chunk

    def length(self):
        return struct.unpack("<i", self.take(4))[0]

    def read(self, kind):
        if kind in FIXED:
            fmt, conv = FIXED[kind]
            (v,) = struct.unpack(fmt, self.take(struct.calcsize(fmt)))
            return conv(v) if conv else v
        if kind == "Extended":
            return extended(self.take(10))
        if kind == "String":
            n = self.length()
            return self.take(n).decode("cp1252") if n > 0 else ""
        if kind == "WideString":
            n = self.length()
            return self.take(2 * n).decode("utf-16-le") if n > 0 else ""
        if kind in ("SizedBloc", "SizedFlux"):
            n = self.length()
            return self.take(n).hex(" ").upper() if n > 0 else ""
        if kind.startswith("Bloc:"):
            return self.take(int(kind[5:])).hex(" ").upper()
        raise ValueError(f"unknown type {kind}")


def main(argv):
    if len(argv) < 3:
        print(__doc__)
        return 2
    source = argv[1]
    data = open(source[1:], "rb").read() if source.startswith("@") else bytes.fromhex(source)
    reader = Reader(data)
    for kind in argv[2:]:
        print(kind, repr(reader.read(kind)))
    if reader.pos != len(data):
        print(f"{len(data) - reader.pos} bytes left over")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
