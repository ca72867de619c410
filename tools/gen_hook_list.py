#!/usr/bin/env python3
"""Lists every hook the program's headers declare, for the program-assembly test.

    gen_hook_list.py --root SRC --output FOLDER LIBRARY-FOLDER...

Reads every header of the given library folders (relative to SRC; a
sub-folder with a library of its own is read only when it is given too) and
writes, per library folder, FOLDER/Crochets_<folder>.cpp: the headers that
declare hooks, and one entry per hook a program-wide variable holds (its
name, its header, whether it is filled), handed to InscrireCrochets
(tests/app/assemblage/CrochetsDeclares.h). One source per folder: headers of different
libraries may not go into one translation unit.

A hook is a variable of type THook<...> (platform/Hook.h) or of an alias of
it; it is program-wide when it is declared `extern` at namespace scope, is a
static member of a class, or is a member (at any depth) of such a variable
whose type is a structure of hooks. Hooks that are members of objects made
at run time are not listed: they are no promise between layers.

A declaration of a hook this reader cannot follow is handed over as
"file:line", so that a new shape of declaration is seen rather than
silently left out.
"""

import argparse
import os
import re
import sys

TOKEN = re.compile(r"[A-Za-z_][A-Za-z0-9_]*|::|\d[\w.']*|\S")
SPECIFIERS = {"extern", "static", "inline", "constexpr", "mutable", "thread_local", "const", "volatile"}


def strip(text):
    """Comments, strings, characters and preprocessor lines blanked, newlines kept."""
    out = []
    i, n = 0, len(text)
    at_line_start = True
    while i < n:
        c = text[i]
        if at_line_start and c == "#":
            # A preprocessor line (with its continuations).
            while i < n and text[i] != "\n":
                if text[i] == "\\" and i + 1 < n and text[i + 1] == "\n":
                    out.append("\n")
                    i += 2
                    continue
                i += 1
            continue
        if c == "/" and text.startswith("//", i):
            while i < n and text[i] != "\n":
                i += 1
            continue
        if c == "/" and text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append("\n" * text.count("\n", i, j))
            i = j
            continue
        if c == "R" and text.startswith('R"', i):
            m = re.match(r'R"([^(]*)\(', text[i:])
            if m:
                end = text.find(")" + m.group(1) + '"', i)
                end = n if end < 0 else end + len(m.group(1)) + 2
                out.append('""' + "\n" * text.count("\n", i, end))
                i = end
                continue
        if c in "\"'":
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            out.append('""')
            i = j + 1
            continue
        if c == "\n":
            at_line_start = True
        elif not c.isspace():
            at_line_start = False
        out.append(c)
        i += 1
    return "".join(out)


def tokens(text):
    line = 1
    pos = 0
    result = []
    for m in TOKEN.finditer(text):
        line += text.count("\n", pos, m.start())
        pos = m.start()
        result.append((m.group(0), line))
    return result


class Header:
    def __init__(self, path, rel):
        self.rel = rel
        self.toks = tokens(strip(open(path, encoding="utf-8", errors="replace").read()))
        self.aliases = []  # names of THook aliases
        self.structs = {}  # name -> [(type, name, line)]
        self.globals = []  # (qualified name, type, line)
        self.unread = []  # lines


def skip_balanced(toks, i, open_, close):
    """toks[i] is `open_`; answers the index after its match."""
    depth = 0
    while i < len(toks):
        t = toks[i][0]
        if t == open_:
            depth += 1
        elif t == close:
            depth -= 1
            if depth == 0:
                return i + 1
        i += 1
    return i


def skip_template_args(toks, i):
    """toks[i] is `<`; answers the index after its `>` (parentheses nest)."""
    depth = 0
    paren = 0
    while i < len(toks):
        t = toks[i][0]
        if t in "([":
            paren += 1
        elif t in ")]":
            paren -= 1
        elif paren == 0 and t == "<":
            depth += 1
        elif paren == 0 and t == ">":
            depth -= 1
            if depth == 0:
                return i + 1
        i += 1
    return i


def read_statement(toks, i):
    """From a statement's start: (its tokens without initialiser braces, next index, body seen)."""
    out = []
    paren = 0
    while i < len(toks):
        t = toks[i][0]
        if t == ";" and paren == 0:
            return out, i + 1, False
        if t == "}" and paren == 0:
            return out, i, False
        if t in "([":
            paren += 1
        elif t in ")]":
            paren -= 1
        if t == "{" and paren == 0:
            prev = out[-1][0] if out else ""
            is_body = prev in (")", "const", "override", "noexcept", "final") or (
                prev and prev not in ("=", ",") and any(x[0] == "(" for x in out) and not has_hook(out))
            j = skip_balanced(toks, i, "{", "}")
            if is_body:
                return out, j, True
            out.append(("{}", toks[i][1]))
            i = j
            continue
        out.append(toks[i])
        i += 1
    return out, i, False


def has_hook(stmt):
    return any(t == "THook" for t, _ in stmt)


def parse_scope(h, toks, i, kind, qual, struct_members):
    """Reads declarations until the scope's closing brace; answers the index after it."""
    while i < len(toks):
        t, line = toks[i]
        if t == "}":
            return i + 1
        if t == ";":
            i += 1
            continue
        if t in ("public", "private", "protected") and i + 1 < len(toks) and toks[i + 1][0] == ":":
            i += 2
            continue
        if t == "namespace":
            j = i + 1
            name = []
            while j < len(toks) and toks[j][0] not in ("{", ";", "="):
                name.append(toks[j][0])
                j += 1
            if j < len(toks) and toks[j][0] == "{":
                if name:
                    i = parse_scope(h, toks, j + 1, "namespace", qual + ["".join(name)], None)
                else:
                    i = skip_balanced(toks, j, "{", "}")  # anonymous: nothing program-wide
                continue
            i = j + 1
            continue
        if t == "template":
            j = skip_template_args(toks, i + 1)
            # A template of ours is no program-wide variable.
            stmt, i, _ = read_statement(toks, j)
            continue
        if t in ("struct", "class", "union", "enum"):
            # A definition when a brace comes before the semicolon.
            j = i + 1
            name = None
            while j < len(toks) and toks[j][0] not in ("{", ";", "(", "="):
                if toks[j][0] == ":" and t != "enum":
                    break
                if re.match(r"[A-Za-z_]", toks[j][0]) and toks[j][0] not in ("class", "final", "alignas"):
                    name = toks[j][0] if name is None else name
                j += 1
            k = j
            while k < len(toks) and toks[k][0] not in ("{", ";"):
                k += 1
            if k < len(toks) and toks[k][0] == "{" and (j >= len(toks) or toks[j][0] in ("{", ":")):
                if t == "enum":
                    i = skip_balanced(toks, k, "{", "}")
                else:
                    members = []
                    i = parse_scope(h, toks, k + 1, "class", qual + [name or "?"], members)
                    if name:
                        h.structs[name] = members
                # Declarators after the closing brace, if any.
                stmt, i, _ = read_statement(toks, i)
                continue
        if t == "using" and i + 3 < len(toks) and toks[i + 2][0] == "=":
            name = toks[i + 1][0]
            stmt, i, _ = read_statement(toks, i)
            if len(stmt) > 3 and stmt[3][0] == "THook":
                h.aliases.append(name)
            continue
        if t in ("using", "typedef", "friend", "static_assert", "extern") and i + 1 < len(toks) and toks[i + 1][0] == '""':
            # extern "C" { ... } or extern "C" declaration
            j = i + 2
            if j < len(toks) and toks[j][0] == "{":
                i = parse_scope(h, toks, j + 1, kind, qual, struct_members)
            else:
                stmt, i, _ = read_statement(toks, j)
            continue
        stmt, i, body = read_statement(toks, i)
        if body or not stmt:
            continue
        declaration(h, stmt, kind, qual, struct_members)
    return i


def declaration(h, stmt, kind, qual, struct_members):
    words = [t for t, _ in stmt]
    line = stmt[0][1]
    if words[0] in ("using", "typedef", "friend", "static_assert", "return"):
        if "THook" in words and words[0] == "typedef":
            h.unread.append(line)
        return
    specs = set()
    k = 0
    while k < len(words) and words[k] in SPECIFIERS:
        specs.add(words[k])
        k += 1
    if k >= len(words):
        return
    # The type: THook<...>, or a (possibly qualified) name with its template arguments.
    if words[k] == "THook":
        if k + 1 >= len(words) or words[k + 1] != "<":
            if "THook" in words:
                h.unread.append(line)
            return
        k = skip_template_args(stmt, k + 1)
        typ = "THook"
    elif re.match(r"[A-Za-z_]", words[k]):
        parts = [words[k]]
        k += 1
        while k + 1 < len(words) and words[k] == "::":
            parts.append(words[k + 1])
            k += 2
        if k < len(words) and words[k] == "<":
            k = skip_template_args(stmt, k)
        typ = parts[-1]
    else:
        return
    # The declarators.
    rest = words[k:]
    if not rest:
        return
    if "(" in rest:
        # A function (or a pointer to one, or a constructor call): no hook variable.
        paren_first = rest.index("(")
        if paren_first <= 1 or "THook" in words[k:]:
            if "THook" in words and typ != "THook":
                h.unread.append(line)
        if typ == "THook" and paren_first <= 1:
            h.unread.append(line)
        return
    for decl in " ".join(rest).split(","):
        d = decl.split()
        if not d:
            continue
        if d[0] in ("*", "&", "&&") or "[" in d:
            if typ == "THook":
                h.unread.append(line)
            continue
        name = d[0]
        if not re.match(r"[A-Za-z_]\w*$", name):
            continue
        if kind == "class":
            if "static" in specs:
                h.globals.append(("::".join(qual + [name]), typ, line))
            elif struct_members is not None:
                struct_members.append((typ, name, line))
        elif kind == "namespace" and ("extern" in specs or "inline" in specs):
            h.globals.append(("::".join(qual + [name]), typ, line))
        elif typ == "THook":
            h.unread.append(line)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--root", required=True)
    ap.add_argument("--output", required=True, help="folder of the generated sources")
    ap.add_argument("folders", nargs="+")
    args = ap.parse_args()

    files = set()
    for folder in args.folders:
        base = os.path.join(args.root, folder)
        for dirpath, dirnames, filenames in os.walk(base):
            dirnames[:] = [d for d in dirnames if d != "gallery"
                           and not (dirpath != base and False)]
            for f in filenames:
                if f.endswith(".h"):
                    files.add(os.path.relpath(os.path.join(dirpath, f), args.root))
    # A sub-folder of a listed folder that holds its own library is read
    # only when it is listed too.
    own = {f for f in args.folders}
    def owner(rel):
        d = os.path.dirname(rel)
        while d:
            if d in own:
                return d
            if os.path.exists(os.path.join(args.root, d, "CMakeLists.txt")):
                return None
            d = os.path.dirname(d)
        return None
    headers = []
    for rel in sorted(files):
        if not owner(rel):
            continue
        h = Header(os.path.join(args.root, rel), rel)
        parse_scope(h, h.toks, 0, "namespace", [], None)
        headers.append(h)

    aliases = {"THook"}
    structs = {}
    for h in headers:
        aliases.update(h.aliases)
        structs.update(h.structs)

    def hooks_of(typ, prefix, seen):
        if typ in aliases:
            return [prefix]
        if typ not in structs or typ in seen:
            return []
        out = []
        for mtyp, mname, _ in structs[typ]:
            out += hooks_of(mtyp, prefix + "." + mname, seen | {typ})
        return out

    by_folder = {f: ([], [], []) for f in args.folders}  # includes, hooks, unread
    for h in headers:
        folder = owner(h.rel)
        includes, hooks, unread = by_folder[folder]
        found = []
        for name, typ, line in h.globals:
            found += hooks_of(typ, name, set())
        if found:
            includes.append(h.rel)
            hooks += ['    {"%s", "%s", [] { return static_cast<bool>(%s); }},' % (f, h.rel, f) for f in found]
        unread += ['    "%s:%d",' % (h.rel, l) for l in h.unread]

    os.makedirs(args.output, exist_ok=True)
    for folder, (includes, hooks, unread) in by_folder.items():
        text = ["// Written by tools/gen_hook_list.py from the headers of %s/: do not edit." % folder,
                '#include "app/assemblage/CrochetsDeclares.h"']
        text += ['#include "%s"' % rel for rel in includes]
        text += ["", "namespace {", "", "const bool inscrits = [] {",
                 "  InscrireCrochets({"] + hooks + ["  }, {"] + unread + ["  });", "  return true;", "}();", "",
                 "}  // namespace"]
        write_if_changed(os.path.join(args.output, output_name(folder)), "\n".join(text) + "\n")
    return 0


def output_name(folder):
    return "Crochets_" + folder.replace("/", "_") + ".cpp"


def write_if_changed(path, content):
    old = None
    if os.path.exists(path):
        old = open(path, encoding="utf-8").read()
    if old != content:
        with open(path, "w", encoding="utf-8") as f:
            f.write(content)


if __name__ == "__main__":
    sys.exit(main())
