#!/usr/bin/env python3
"""Reads the program's settings files with configparser, independently of
the program: prints "section|name|text" for every text value (names and
texts unquoted), one a line, sorted; with --ecrire SECTION NAME TEXT, sets a
value the way an administrator's tool would and rewrites the file."""
import configparser
import sys


def lecteur():
    c = configparser.ConfigParser(interpolation=None, delimiters=("=",), strict=False)
    c.optionxform = str
    return c


def sans_guillemets(t):
    t = t.strip()
    if len(t) >= 2 and t[0] == '"' and t[-1] == '"':
        t = t[1:-1]
        out, i = [], 0
        while i < len(t):
            if t[i] == "\\" and i + 1 < len(t):
                i += 1
            out.append(t[i])
            i += 1
        return "".join(out)
    return None


def main():
    fichier = sys.argv[1]
    c = lecteur()
    with open(fichier, encoding="utf-8") as f:
        c.read_file(f)
    if len(sys.argv) > 2 and sys.argv[2] == "--ecrire":
        section, nom, texte = sys.argv[3:6]
        if not c.has_section(section):
            c.add_section(section)
        echappe = texte.replace("\\", "\\\\").replace('"', '\\"')
        c.set(section, '"%s"' % nom, '"%s"' % echappe)
        with open(fichier, "w", encoding="utf-8") as f:
            c.write(f, space_around_delimiters=False)
        return
    lignes = []
    for section in c.sections():
        for nom, valeur in c.items(section):
            n = sans_guillemets(nom)
            v = sans_guillemets(valeur)
            if n is not None and v is not None:
                lignes.append("%s|%s|%s" % (section, n, v))
    for l in sorted(lignes):
        print(l)


main()
