#!/usr/bin/env python3
"""Read an XML property file with Python's ElementTree, independently of the
C++ code, and print it in decode_tlv.py's layout (so that one tree saved both
ways prints the same lines).

Usage: read_xml_props.py FILE

The properties are the children of the document element. Prints
PATH<TAB>KIND<TAB>VALUE per property; exits with status 1 on a file that
breaks the layout (unknown tag, missing "nom", a "val" where none belongs).
"""
import struct
import sys
import xml.etree.ElementTree as ET

VAL_KINDS = {"Integer", "Cardinal", "Int64", "Extended", "Boolean", "TDateTime"}
TEXT_KINDS = {"String", "Set", "Blob"}


def level(element, prefix, out):
    count = 0
    for child in element:
        kind = child.tag
        name = child.get("nom")
        if name is None:
            raise ValueError(f"<{kind}> without nom")
        path = prefix + name
        val = child.get("val")
        count += 1
        if kind in VAL_KINDS:
            if val is None:
                raise ValueError(f"{path}: <{kind}> without val")
            if kind in ("Integer", "Int64"):
                value = int(val)
            elif kind == "Cardinal":
                value = int(val)
                if not 0 <= value <= 0xFFFFFFFF:
                    raise ValueError(f"{path}: Cardinal {val}")
            elif kind in ("Extended", "TDateTime"):
                value = repr(float(val))
            else:
                value = int(val) != 0
            out.append(f"{path}\t{kind}\t{value}")
        elif kind in TEXT_KINDS:
            if val is not None:
                raise ValueError(f"{path}: <{kind}> with val")
            text = child.text or ""
            if kind == "String":
                value = ascii(text)
            else:
                bytes.fromhex(text)  # must be hexadecimal
                value = text.upper()
                if kind == "Set" and len(value) != 64:
                    raise ValueError(f"{path}: Set of {len(value)} digits")
            out.append(f"{path}\t{kind}\t{value}")
        elif kind == "Proprietes":
            if val is not None:
                raise ValueError(f"{path}: <Proprietes> with val")
            lines = []
            n = level(child, path + ".", lines)
            out.append(f"{path}\tProprietes\t{n}")
            out.extend(lines)
        else:
            raise ValueError(f"unknown tag <{kind}>")
    return count


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    out = []
    try:
        level(ET.parse(sys.argv[1]).getroot(), "", out)
    except (ValueError, ET.ParseError) as e:
        print(f"read_xml_props: {e}", file=sys.stderr)
        return 1
    sys.stdout.write("".join(line + "\n" for line in out))
    return 0


if __name__ == "__main__":
    sys.exit(main())
