#!/usr/bin/env python3
"""Builds the program's resource-string table and the list of translation keys.

Reads every source file named in a list file (one path a line), and:

* collects the resource strings declared with Q_RESOURCESTRING(Name, "text"),
  numbers them and writes a C++ source holding the table (name -> identifier)
  and the map text the translation dictionary reads at start-up: definition
  lines "#define Name NNNNN" followed by a string table whose lines are a tab,
  the name, a comma, a tab and the text as a double-quoted literal (backslash
  escapes: \\r, \\n, and a backslash before any other character stands for that
  character). The map uses CR LF line ends; its texts are Windows-1252.

* collects the translation keys the code uses: the first argument of the
  lookup routines when it is a literal (TraduireCle("Key"), TraduireCleDefaut,
  TraduireCleFormat, TraduireCleHtml), keys marked with
  Q_CLE_TRADUCTION("Key"), and the keys of command tables (entries
  {code, "Key", true}). They are written as a C++ include of
  {"Key", "file:line"} pairs for the catalogue test.

Identifiers: a few are fixed (the SGML entity errors 65180 to 65182); the
others are given from 65535 downwards in name order, skipping the fixed ones,
so the same declarations always give the same numbers. Numbers stay within
10000..65535 (five digits, as the map format needs).

Files are rewritten only when their content changes, so an unchanged table
does not recompile anything.
"""

import argparse
import os
import re
import sys

FIXED_IDS = {
    "EntiteSgml_RS_EntiteNonTerminee_SD": 65180,
    "EntiteSgml_RS_EntiteHorsBorne_SSD": 65181,
    "EntiteSgml_RS_EntiteInconnue_S": 65182,
}
HIGHEST_ID = 65535
LOWEST_ID = 10000

LOOKUP_ROUTINES = ("TraduireCle", "TraduireCleDefaut", "TraduireCleFormat", "TraduireCleHtml", "Q_CLE_TRADUCTION")

SIMPLE_ESCAPES = {"n": 10, "r": 13, "t": 9, "\\": 92, '"': 34, "'": 39, "?": 63, "a": 7, "b": 8,
                  "f": 12, "v": 11, "0": 0}


class SourceError(Exception):
    pass


def tokenize(text, path):
    """Yields (kind, value, line) for identifiers, string literals and
    punctuation, skipping comments, preprocessor lines and other literals."""
    i = 0
    n = len(text)
    line = 1
    at_line_start = True
    while i < n:
        c = text[i]
        if c == "\n":
            line += 1
            i += 1
            at_line_start = True
            continue
        if c in " \t\r\f\v":
            i += 1
            continue
        if at_line_start and c == "#":
            # A preprocessor line, with its continuations.
            while i < n and text[i] != "\n":
                if text[i] == "\\" and i + 1 < n and text[i + 1] == "\n":
                    line += 1
                    i += 2
                    continue
                if text.startswith("/*", i):
                    end = text.find("*/", i + 2)
                    end = n if end < 0 else end + 2
                    line += text.count("\n", i, end)
                    i = end
                    continue
                i += 1
            continue
        at_line_start = False
        if text.startswith("//", i):
            while i < n and text[i] != "\n":
                i += 1
            continue
        if text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            line += text.count("\n", i, end)
            i = end
            continue
        if c.isalpha() or c == "_":
            j = i
            while j < n and (text[j].isalnum() or text[j] == "_"):
                j += 1
            word = text[i:j]
            if j < n and text[j] == '"' and word in ("R", "u8R", "uR", "UR", "LR"):
                # A raw literal: R"delim( ... )delim".
                open_paren = text.find("(", j)
                if open_paren < 0:
                    raise SourceError(f"{path}:{line}: unterminated raw literal")
                end = text.find(")" + text[j + 1:open_paren] + '"', open_paren)
                if end < 0:
                    raise SourceError(f"{path}:{line}: unterminated raw literal")
                end += open_paren - j + 1
                line += text.count("\n", i, end)
                i = end
                yield ("other", None, line)
                continue
            if j < n and text[j] in "\"'" and word in ("u8", "u", "U", "L"):
                # A prefixed literal: not a narrow text the program translates.
                i = skip_literal(text, j, path, line)
                yield ("other", None, line)
                continue
            yield ("ident", word, line)
            i = j
            continue
        if c == '"':
            value, end = read_string(text, i, path, line)
            yield ("string", value, line)
            i = end
            continue
        if c == "'":
            i = skip_literal(text, i, path, line)
            yield ("other", None, line)
            continue
        if c.isdigit():
            j = i
            while j < n and (text[j].isalnum() or text[j] in "._'"):
                j += 1
            yield ("number", text[i:j], line)
            i = j
            continue
        yield ("punct", c, line)
        i += 1


def skip_literal(text, i, path, line):
    quote = text[i]
    j = i + 1
    while j < len(text):
        if text[j] == "\\":
            j += 2
            continue
        if text[j] == quote:
            return j + 1
        if text[j] == "\n":
            break
        j += 1
    raise SourceError(f"{path}:{line}: unterminated literal")


def read_string(text, i, path, line):
    """A narrow string literal as the bytes it compiles to (Windows-1252)."""
    out = bytearray()
    j = i + 1
    n = len(text)
    while True:
        if j >= n or text[j] == "\n":
            raise SourceError(f"{path}:{line}: unterminated string literal")
        c = text[j]
        if c == '"':
            return bytes(out), j + 1
        if c == "\\":
            e = text[j + 1] if j + 1 < n else ""
            if e == "x":
                k = j + 2
                while k < n and text[k] in "0123456789abcdefABCDEF":
                    k += 1
                out.append(int(text[j + 2:k], 16) & 0xFF)
                j = k
                continue
            if e in "01234567":
                k = j + 1
                while k < n and k < j + 4 and text[k] in "01234567":
                    k += 1
                out.append(int(text[j + 1:k], 8) & 0xFF)
                j = k
                continue
            if e in SIMPLE_ESCAPES:
                out.append(SIMPLE_ESCAPES[e])
                j += 2
                continue
            raise SourceError(f"{path}:{line}: escape \\{e} not handled")
        try:
            out += c.encode("cp1252")
        except UnicodeEncodeError:
            raise SourceError(f"{path}:{line}: character {c!r} has no Windows-1252 form")
        j += 1


def scan_file(path, display, resources, keys):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    tokens = list(tokenize(text, display))
    k = 0
    while k < len(tokens):
        kind, value, line = tokens[k]
        if kind == "ident" and value == "Q_RESOURCESTRING" and k + 1 < len(tokens) and tokens[k + 1][1] == "(":
            k = read_resource(tokens, k, display, resources)
            continue
        if kind == "ident" and value in LOOKUP_ROUTINES and k + 2 < len(tokens) \
                and tokens[k + 1][1] == "(" and tokens[k + 2][0] == "string":
            key, end = concat_strings(tokens, k + 2)
            keys.append((key, f"{display}:{line}"))
            k = end
            continue
        # A command-table entry: { number , "Key" , true }
        if kind == "punct" and value == "{" and k + 6 < len(tokens):
            t = tokens[k + 1:k + 7]
            if t[0][0] == "number" and t[1][1] == "," and t[2][0] == "string" and t[3][1] == "," \
                    and t[4] == ("ident", "true", t[4][2]) and t[5][1] == "}":
                keys.append((t[2][1], f"{display}:{t[2][2]}"))
                k += 7
                continue
        k += 1


def concat_strings(tokens, k):
    value = b""
    while k < len(tokens) and tokens[k][0] == "string":
        value += tokens[k][1]
        k += 1
    return value, k


def read_resource(tokens, k, display, resources):
    line = tokens[k][2]
    if k + 4 >= len(tokens) or tokens[k + 2][0] != "ident" or tokens[k + 3][1] != "," \
            or tokens[k + 4][0] != "string":
        raise SourceError(f"{display}:{line}: Q_RESOURCESTRING needs a name and a literal text")
    name = tokens[k + 2][1]
    text, end = concat_strings(tokens, k + 4)
    if end >= len(tokens) or tokens[end][1] != ")":
        raise SourceError(f"{display}:{line}: Q_RESOURCESTRING({name}, ...) must end after its text")
    previous = resources.get(name)
    if previous and previous[0] != text:
        raise SourceError(f"{display}:{line}: resource string {name} is also declared with another "
                          f"text at {previous[1]}")
    if not previous:
        resources[name] = (text, f"{display}:{line}")
    return end + 1


def number(resources):
    for name, ident in FIXED_IDS.items():
        if not LOWEST_ID <= ident <= HIGHEST_ID:
            raise SourceError(f"fixed identifier of {name} out of range")
    ids = {name: ident for name, ident in FIXED_IDS.items() if name in resources}
    taken = set(FIXED_IDS.values())
    nxt = HIGHEST_ID
    for name in sorted(resources):
        if name in ids:
            continue
        while nxt in taken:
            nxt -= 1
        if nxt < LOWEST_ID:
            raise SourceError("too many resource strings for the identifier range")
        ids[name] = nxt
        taken.add(nxt)
        nxt -= 1
    return ids


def map_literal(text):
    out = bytearray(b'"')
    for b in text:
        if b == 13:
            out += b"\\r"
        elif b == 10:
            out += b"\\n"
        elif b in (0x5C, 0x22):
            out += bytes([0x5C, b])
        else:
            out.append(b)
    out += b'"'
    return bytes(out)


def map_text(resources, ids):
    order = sorted(resources, key=lambda name: -ids[name])
    out = bytearray()
    out += b"/* Resource strings of the program: identifiers and default texts. */\r\n"
    for name in order:
        out += b"#define " + name.encode("ascii") + b" " + b"%05d" % ids[name] + b"\r\n"
    out += b"STRINGTABLE\r\nBEGIN\r\n"
    for name in order:
        out += b"\t" + name.encode("ascii") + b",\t" + map_literal(resources[name][0]) + b"\r\n"
    out += b"END\r\n"
    return bytes(out)


def cpp_bytes(data, indent="    "):
    """Narrow literals holding exactly these bytes (octal escapes beyond ASCII
    letters, so the compiler's character set conversion never applies)."""
    lines = []
    cur = ""
    for b in data:
        if 0x20 <= b < 0x7F and b not in (0x22, 0x5C, 0x3F):
            cur += chr(b)
        else:
            cur += "\\%03o" % b
        if b == 10 or len(cur) > 100:
            lines.append(indent + '"' + cur + '"')
            cur = ""
    if cur or not lines:
        lines.append(indent + '"' + cur + '"')
    return "\n".join(lines)


def cpp_table(resources, ids):
    by_name = sorted(resources, key=lambda s: s.encode("ascii"))
    drc = map_text(resources, ids)
    out = []
    out.append("// Generated by tools/gen_resource_table.py from the Q_RESOURCESTRING declarations of")
    out.append("// the source tree. Do not edit.")
    out.append('#include "framework/TableRessources.h"')
    out.append("")
    out.append("namespace {")
    out.append("const TEntreeTableRessources kEntrees[] = {")
    for name in by_name:
        out.append(f'    {{"{name}", {ids[name]}}},')
    if not by_name:
        out.append('    {"", 0},')
    out.append("};")
    out.append("const char kTexteDRC[] =")
    out.append(cpp_bytes(drc) + ";")
    out.append("}  // namespace")
    out.append("")
    out.append("std::span<const TEntreeTableRessources> TableRessources() {")
    out.append(f"  return {{kEntrees, {len(by_name)}u}};")
    out.append("}")
    out.append("")
    out.append("std::string_view TexteDRCProgramme() { return {kTexteDRC, sizeof kTexteDRC - 1}; }")
    out.append("")
    return "\n".join(out)


def cpp_keys(keys):
    out = ["// Generated by tools/gen_resource_table.py: the translation keys the code uses,",
           "// each with the place of its first use. Do not edit."]
    seen = set()
    for key, where in keys:
        if key in seen:
            continue
        seen.add(key)
        out.append("{" + cpp_bytes(key, "") + ', "' + where + '"},')
    return "\n".join(out) + "\n"


def write_if_changed(path, content):
    data = content.encode("ascii")
    try:
        with open(path, "rb") as f:
            if f.read() == data:
                return
    except OSError:
        pass
    os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
    tmp = path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, path)


def main(argv):
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--root", required=True, help="source tree root (paths in messages are relative to it)")
    p.add_argument("--files", required=True, help="file listing the sources to scan, one a line")
    p.add_argument("--table", required=True, help="C++ source to write (resource table and map text)")
    p.add_argument("--keys", help="C++ include to write (translation keys used)")
    p.add_argument("--map", help="also write the map text itself to this file")
    p.add_argument("--stamp", help="file touched on every successful run")
    a = p.parse_args(argv)

    with open(a.files, encoding="utf-8") as f:
        files = sorted({l.strip() for l in f if l.strip()})
    resources = {}
    keys = []
    try:
        for path in files:
            display = os.path.relpath(path, a.root)
            scan_file(path, display, resources, keys)
        ids = number(resources)
    except SourceError as e:
        print(f"gen_resource_table: {e}", file=sys.stderr)
        return 1
    write_if_changed(a.table, cpp_table(resources, ids))
    if a.keys:
        write_if_changed(a.keys, cpp_keys(keys))
    if a.map:
        drc = map_text(resources, ids)
        try:
            with open(a.map, "rb") as f:
                same = f.read() == drc
        except OSError:
            same = False
        if not same:
            with open(a.map, "wb") as f:
                f.write(drc)
    if a.stamp:
        with open(a.stamp, "w") as f:
            f.write("")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
