#!/usr/bin/env python3
"""Prints the first N records of a ".PSI" file (560 bytes each, little-endian),
one line each, read with struct alone:

    lire_psi.py PLAN.PSI 6

identifier, parent, name, index, type, published, set by the user, value, default.
Texts are a length byte and their characters (CP1252). Slots filled with
0xFF (the file's free slots) are skipped."""
import struct
import sys

TAILLE = 560


def chaine(octets):
    return octets[1:1 + octets[0]].decode("cp1252")


def main():
    donnees = open(sys.argv[1], "rb").read()
    nombre = int(sys.argv[2])
    lus = 0
    for i in range(len(donnees) // TAILLE):
        r = donnees[i * TAILLE:(i + 1) * TAILLE]
        if r == b"\xff" * TAILLE:
            continue
        if lus == nombre:
            break
        lus += 1
        ident, parent = struct.unpack_from("<II", r, 0)
        nom = chaine(r[8:39])
        (indice,) = struct.unpack_from("<i", r, 40)
        valeur = chaine(r[44:300])
        defaut = chaine(r[300:556])
        genre, publie, utilisateur = struct.unpack_from("<BBB", r, 556)
        print(f"{ident} {parent} {nom!r} {indice} {genre} {publie} {utilisateur} {valeur!r} {defaut!r}")


if __name__ == "__main__":
    main()
