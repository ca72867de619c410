#!/usr/bin/env python3
"""Independent reader of the users file ("Vardelo2008.Profils").

Walks the four sections (bases, users, profiles, assignments) with the
current record sizes, checks that they fill the file exactly, and prints
one line per section and per record:

    taille 972
    bases version=4 nombre=1 compteur=1 fin=555
      base 1 'Bidon' drapeaux=0,0
    ...
"""
import struct
import sys

SECTIONS = [("bases", 4, 456), ("utilisateurs", 7, 112), ("profils", 7, 76), ("affectations", 1, 16)]


def texte(rec, off, capacite):
    n = min(rec[off], capacite)
    return rec[off + 1:off + 1 + n].decode("cp1252")


def main(nom):
    data = open(nom, "rb").read()
    print("taille", len(data))
    pos = 0
    for section, version_attendue, taille in SECTIONS:
        version, nombre, compteur = struct.unpack_from("<III", data, pos)
        pos += 12
        if version != version_attendue:
            sys.exit("section %s : version %d" % (section, version))
        recs = []
        for _ in range(nombre):
            recs.append(data[pos:pos + taille])
            pos += taille
        (fin,) = struct.unpack_from("<I", data, pos)
        pos += 4
        print("%s version=%d nombre=%d compteur=%d fin=%d" % (section, version, nombre, compteur, fin))
        for r in recs:
            (numero,) = struct.unpack_from("<I", r, 0)
            if section == "bases":
                print("  base %d %r drapeaux=%d,%d" % (numero, texte(r, 4, 32), r[454], r[455]))
            elif section == "utilisateurs":
                print("  utilisateur %d code=%s connexion=%s modifiable=%d admin=%d code16=%s" % (
                    numero, texte(r, 37, 3), texte(r, 41, 30), r[88], r[110],
                    "nul" if r[72:88] == bytes(16) else "present"))
            elif section == "profils":
                droits = [m for m in range(256) if r[38 + m // 8] >> (m % 8) & 1]
                (delai,) = struct.unpack_from("<i", r, 72)
                plein = droits == list(range(1, 256))
                print("  profil %d %r genre=%d droits=%s delai=%d" % (
                    numero, texte(r, 4, 32), r[37], "1..255" if plein else droits, delai))
            else:
                print("  affectation %d base=%d profil=%d utilisateur=%d" % struct.unpack_from("<IIII", r, 0))
    if pos != len(data):
        sys.exit("%d octets après les quatre sections" % (len(data) - pos))


if __name__ == "__main__":
    main(sys.argv[1])
