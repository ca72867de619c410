#!/usr/bin/env python3
"""Walk saved results, errors and their published parameters, independently
of the C++ code, and print the tree of what the bytes hold.

Usage: walk_saved_objects.py FILE

The file holds one object as the binary formatter writes it: its class name,
"NIL" (no serialisation mode), then its data. Every byte must be accounted
for. The output (Windows-1252, one item a line, two blanks per level):

  TErreur confie=1 fils=2
    TListeParametresPublies emplacements=32 elements=1 decrite=TErreur element=TParametrePublie
      [0] TParametrePublie TErreur.LeMessage STRING genre=10
        TParametreString nom=LeMessage reserve=0 confie=0 valeur='Copie'
    TErreur confie=1 fils=0
    ...
"""
import struct
import sys

RESULTS = {"TResultat", "TErreur", "TErreurAnnulation", "TErreurStatut"}
LISTS = {"TListeParametresPublies", "TListeProprietesPubliees"}
DESCRIPTIONS = {"TProprietePubliee", "TParametrePublie"}
VALUES = {
    "TParametreBooleen": "bool", "TParametreString": "string", "TParametreInteger": "<i",
    "TParametreCardinal": "<I", "TParametreInt64": "<q", "TParametreDouble": "<d",
    "TParametreReal": "<d", "TParametreSingle": "<d", "TParametreTDateTime": "<d",
    "TParametreDuree": "<d", "TParametreWideString": "wide", "TParametreInterface": "none",
    "TParametreObject": "object",
}


class Walker:
    def __init__(self, data):
        self.data, self.pos, self.lines = data, 0, []

    def take(self, n):
        if n < 0 or self.pos + n > len(self.data):
            raise ValueError(f"{n} bytes asked at {self.pos}, {len(self.data) - self.pos} left")
        chunk = self.data[self.pos:self.pos + n]
        self.pos += n
        return chunk

    def int32(self):
        return struct.unpack("<i", self.take(4))[0]

    def boolean(self):
        return 1 if self.take(1)[0] else 0

    def string(self):
        n = self.int32()
        return self.take(n).decode("cp1252") if n > 0 else ""

    def wide(self):
        n = self.int32()
        return self.take(2 * n).decode("utf-16-le") if n > 0 else ""

    def say(self, level, text):
        self.lines.append("  " * level + text)

    def obj(self, level):
        """One object written by EcrireObjet; None for "NIL"."""
        name = self.string()
        if name == "NIL":
            self.say(level, "NIL")
            return None
        mode = self.string()
        if mode != "NIL":
            raise ValueError(f"mode {mode!r} for {name} at {self.pos}")
        if name in RESULTS:
            self.result(name, level)
        elif name in LISTS:
            self.list(name, level)
        elif name in DESCRIPTIONS:
            self.description(name, level)
        elif name in VALUES:
            self.parameter(name, level)
        else:
            raise ValueError(f"unknown class {name!r} before {self.pos}")
        return name

    def result(self, name, level):
        confie = self.boolean()
        at = len(self.lines)
        self.say(level, "")
        self.obj(level + 1)  # the parameter list
        count = self.int32()
        if count < 0:
            raise ValueError(f"child count {count}")
        self.lines[at] = "  " * level + f"{name} confie={confie} fils={count}"
        for _ in range(count):
            self.obj(level + 1)

    def list(self, name, level):
        _liberer, total = self.boolean(), self.int32()
        _doublons, _trie, page, _dynamique = self.boolean(), self.boolean(), self.int32(), self.boolean()
        _contexte, _maximum = self.int32(), self.int32()
        count = self.int32()
        if not 0 <= count <= total:
            raise ValueError(f"{count} elements for {total} slots")
        flags = [self.boolean() for _ in range(total)]
        if sum(flags) != count:
            raise ValueError("used flags disagree with the count")
        at = len(self.lines)
        self.say(level, "")
        for _ in range(count):
            index = self.int32()
            if not (0 <= index < total and flags[index]):
                raise ValueError(f"index {index}")
            self.lines.append("  " * (level + 1) + f"[{index}]")
            mark = len(self.lines) - 1
            self.obj(level + 1)
            # "[i] " in front of the element's own first line
            self.lines[mark] = self.lines[mark] + " " + self.lines.pop(mark + 1).strip()
        described, element = self.string(), self.string()
        self.lines[at] = ("  " * level + f"{name} emplacements={total} elements={count} "
                          f"page={page} decrite={described} element={element}")

    def description(self, name, level):
        owner, label, type_name, kind = self.string(), self.string(), self.string(), self.int32()
        text = f"{name} {owner}.{label} {type_name} genre={kind}"
        if kind == 7:
            text += f" classe={self.string()}"
        self.say(level, text)
        if name == "TParametrePublie":
            self.obj(level + 1)

    def parameter(self, name, level):
        nom, reserve, confie = self.string(), self.int32(), self.boolean()
        kind = VALUES[name]
        text = f"{name} nom={nom} reserve={reserve} confie={confie}"
        if kind == "bool":
            text += f" valeur={self.boolean()}"
        elif kind == "string":
            text += f" valeur={self.string()!r}"
        elif kind == "wide":
            text += f" valeur={self.wide()!r}"
        elif kind == "none":
            pass
        elif kind == "object":
            self.say(level, text)
            self.obj(level + 1)
            return
        else:
            size = struct.calcsize(kind)
            text += f" valeur={struct.unpack(kind, self.take(size))[0]!r}"
        self.say(level, text)


def main():
    with open(sys.argv[1], "rb") as f:
        data = f.read()
    walker = Walker(data)
    walker.obj(0)
    if walker.pos != len(data):
        raise ValueError(f"{len(data) - walker.pos} bytes left over")
    sys.stdout.buffer.write(("\n".join(walker.lines) + "\n").encode("cp1252"))


if __name__ == "__main__":
    try:
        main()
    except ValueError as e:
        print(f"error: {e}", file=sys.stderr)
        sys.exit(1)
