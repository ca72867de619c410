#!/usr/bin/env python3
"""Builds a language module file, or the Config.lng file, for the program.

  build_language_module.py module --chaines CHAINES.txt [--images DIR] --output FILE
  build_language_module.py config --input Config.lng --output FILE

A module holds the "CHAINES" text (type RCDATA, UTF-8, entries
cle="Key">Text</chaine>) and one PNG resource per DIR/*.png, named after the
file without its extension. Layout (little-endian), as the program reads it:
"QLMODULE", version 1 (32 bits), resource count (32 bits), then per resource
its type, name and data, each a 32-bit byte count and the bytes.

Config.lng is copied with every line end made CR LF, as the program reads it.

The CHAINES text is checked first: it must be UTF-8, every entry must be
complete, and no key may appear twice (a lookup would see only one text).
"""

import argparse
import os
import re
import struct
import sys

SIGNATURE = b"QLMODULE"
VERSION = 1
PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"
ENTRY = re.compile(r'cle="([^"]*)">(.*?)</chaine>', re.S)


def unescape(text):
    out = []
    i = 0
    refs = {"&lt;": "<", "&gt;": ">", "&quot;": '"', "&amp;": "&"}
    while i < len(text):
        if text[i] == "&":
            for ref, ch in refs.items():
                if text.startswith(ref, i):
                    out.append(ch)
                    i += len(ref)
                    break
            else:
                out.append("&")
                i += 1
        else:
            out.append(text[i])
            i += 1
    return "".join(out)


def check_chaines(data, path):
    try:
        text = data.decode("utf-8")
    except UnicodeDecodeError as e:
        raise SystemExit(f"{path}: not UTF-8 ({e})")
    keys = {}
    entries = 0
    pos = 0
    while True:
        start = text.find('cle="', pos)
        if start < 0:
            break
        line = text.count("\n", 0, start) + 1
        m = ENTRY.match(text, start)
        if not m:
            raise SystemExit(f"{path}:{line}: entry without its '\">' or '</chaine>'")
        key = unescape(m.group(1))
        try:
            key.encode("cp1252")
        except UnicodeEncodeError:
            raise SystemExit(f"{path}:{line}: key {key!r} has no Windows-1252 form")
        folded = key.casefold()
        if folded in keys:
            raise SystemExit(f"{path}:{line}: key {key} already given at line {keys[folded]}")
        keys[folded] = line
        entries += 1
        pos = m.end()
    if entries == 0:
        raise SystemExit(f"{path}: no entry")
    return entries


def field(data):
    return struct.pack("<I", len(data)) + data


def build_module(args):
    with open(args.chaines, "rb") as f:
        chaines = f.read()
    check_chaines(chaines, args.chaines)
    resources = [(b"RCDATA", b"CHAINES", chaines)]
    if args.images and os.path.isdir(args.images):
        for name in sorted(os.listdir(args.images)):
            stem, ext = os.path.splitext(name)
            if ext.lower() != ".png":
                continue
            with open(os.path.join(args.images, name), "rb") as f:
                data = f.read()
            if not data.startswith(PNG_SIGNATURE):
                raise SystemExit(f"{name}: not a PNG file")
            if not stem or len(stem) > 255 or not stem.isascii():
                raise SystemExit(f"{name}: a picture name must be 1 to 255 ASCII characters")
            resources.append((b"PNG", stem.encode("ascii"), data))
    out = SIGNATURE + struct.pack("<II", VERSION, len(resources))
    for kind, name, data in resources:
        out += field(kind) + field(name) + field(data)
    write(args.output, out)


def build_config(args):
    with open(args.input, "rb") as f:
        data = f.read()
    lines = data.replace(b"\r\n", b"\n").replace(b"\r", b"\n").split(b"\n")
    if lines and lines[-1] == b"":
        lines.pop()
    write(args.output, b"".join(l + b"\r\n" for l in lines))


def write(path, data):
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    tmp = path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, path)


def main(argv):
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    sub = p.add_subparsers(dest="what", required=True)
    m = sub.add_parser("module")
    m.add_argument("--chaines", required=True)
    m.add_argument("--images")
    m.add_argument("--output", required=True)
    c = sub.add_parser("config")
    c.add_argument("--input", required=True)
    c.add_argument("--output", required=True)
    a = p.parse_args(argv)
    if a.what == "module":
        build_module(a)
    else:
        build_config(a)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
