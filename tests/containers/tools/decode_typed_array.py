#!/usr/bin/env python3
"""Decode saved typed arrays and index tables, independently of the C++ code.

Usage: decode_typed_array.py HEX|@FILE KIND [ELEMENT]
  KIND    plain   a plain or fixed array's Sauver (header, count, flags, pairs)
          paged   a paged array's Sauver (header, page count, page objects)
          object  an array written with EcrireObjet (class name, mode, data)
          index   an index table's Sauver (count, block) [--sized: sized block]
  ELEMENT Integer (default), Cardinal, Int64, Double, Booleen, String,
          WideString, Domaine (a week set: a count, then that many week
          numbers) or None (interface arrays store nothing per element)

Example (an empty TArrayOfInteger of page size 16):
  decode_typed_array.py "00 00000000 01 00 10000000 00 00000000 FFFFFF7F 00000000" plain
"""
import struct
import sys

ELEMENTS = {
    "Integer": "<i", "Cardinal": "<I", "Int64": "<q", "Double": "<d", "Booleen": "<B",
}


class Reader:
    def __init__(self, data):
        self.data, self.pos = data, 0

    def take(self, n):
        if n < 0 or self.pos + n > len(self.data):
            raise ValueError(f"{n} bytes asked at {self.pos}, {len(self.data) - self.pos} left")
        chunk = self.data[self.pos:self.pos + n]
        self.pos += n
        return chunk

    def unpack(self, fmt):
        return struct.unpack(fmt, self.take(struct.calcsize(fmt)))[0]

    def string(self):
        n = self.unpack("<i")
        return self.take(n).decode("cp1252") if n > 0 else ""

    def element(self, kind):
        if kind == "None":
            return None
        if kind == "String":
            return self.string()
        if kind == "Domaine":
            n = self.unpack("<i")
            if n < 0:
                raise ValueError(f"{n} weeks")
            return [self.unpack("<i") for _ in range(n)]
        if kind == "WideString":
            n = self.unpack("<i")
            return self.take(2 * n).decode("utf-16-le") if n > 0 else ""
        return self.unpack(ELEMENTS[kind])


def header(r):
    h = {}
    h["LibererElements"] = r.unpack("<B") != 0
    h["NombreTotalElements"] = r.unpack("<i")
    h["AvecDoublons"] = r.unpack("<B") != 0
    h["ToujoursTrie"] = r.unpack("<B") != 0
    h["ElementsParPage"] = r.unpack("<i")
    h["Dynamique"] = r.unpack("<B") != 0
    h["ContexteComparaison"] = r.unpack("<i")
    h["NombreMaxElements"] = r.unpack("<i")
    return h


def plain(r, kind):
    h = header(r)
    count = r.unpack("<i")
    flags = [r.unpack("<B") != 0 for _ in range(h["NombreTotalElements"])]
    if count != sum(flags):
        raise ValueError(f"{count} elements but {sum(flags)} used flags")
    pairs = []
    for _ in range(count):
        index = r.unpack("<i")
        if not (0 <= index < len(flags)) or not flags[index]:
            raise ValueError(f"index {index} is not a used slot")
        pairs.append((index, r.element(kind)))
    return {"header": h, "used": count, "flags": "".join("1" if f else "0" for f in flags), "elements": pairs}


def obj(r, kind):
    name = r.string()
    if name == "NIL":
        return None
    mode = r.string()
    body = paged(r, kind) if name.startswith("TPagedArrayOf") else plain(r, kind)
    return {"class": name, "mode": mode, **body}


def paged(r, kind):
    h = header(r)
    pages = r.unpack("<i")
    return {"header": h, "pages": [obj(r, kind) for _ in range(pages)]}


def index(r, sized):
    count = r.unpack("<i")
    if sized:
        size = r.unpack("<i")
        if size != 4 * count:
            raise ValueError(f"block of {size} bytes for {count} values")
    return [r.unpack("<I") for _ in range(count)]


def main(argv):
    if len(argv) < 3:
        print(__doc__)
        return 2
    source = argv[1]
    data = open(source[1:], "rb").read() if source.startswith("@") else bytes.fromhex(source.replace(" ", ""))
    r = Reader(data)
    what, kind = argv[2], (argv[3] if len(argv) > 3 and not argv[3].startswith("--") else "Integer")
    if what == "plain":
        print(plain(r, kind))
    elif what == "paged":
        print(paged(r, kind))
    elif what == "object":
        print(obj(r, kind))
    elif what == "index":
        print(index(r, "--sized" in argv))
    else:
        print(__doc__)
        return 2
    if r.pos != len(data):
        print(f"{len(data) - r.pos} bytes left over")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
