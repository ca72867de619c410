#!/usr/bin/env python3
"""Writes stored records of the subjects table (".MAT"), one per layout,
from the layout table below, as fixtures for the C++ reader, with the
record the writer must produce after reading each (the current layout).

Every fixture holds the same subject: code "MATHS-GENERALES" (cut to the
layout's code width), name "Mathematiques", full name "Mathematiques
generales", identifier text "EXT-1", colour 0x00123456, coefficient 12,
12 places a day, 30 a week, not printable, owner "ABC", number 77,
published false. A layout that does not store a field reads its default:
no full name or identifier text, coefficient, per day, per week 0, printable,
no owner, published, and a number taken from the counter (the test sets the
counter to 40, so 41).
Bytes that no field names are filled with 0xEE: the reader must not read them.
Run from this folder: python3 generer_matieres.py
"""
import os
import struct

ICI = os.path.dirname(os.path.abspath(__file__))
SORTIE = os.path.join(ICI, "..", "data")

CODE = "MATHS-GENERALES"
NOM = "Mathematiques"
COMPLET = "Mathematiques generales"
IDENT = "EXT-1"
COULEUR = 0x00123456
COEFF = 12
PAR_JOUR = 12
PAR_SEMAINE = 30
PROPRIETAIRE = "ABC"
NUMERO = 77
NUMERO_NEUF = 41

# name, size, (code offset, max), (name offset, max), full name, identifier
# text, colour, coefficient (offset, times), per day, per week, published,
# not printable, owner, number; None: not stored.
DISPOSITIONS = [
    ("2_0_1", 112, (0, 8), (9, 30), 40, None, 108, None, None, None, None, None, None, None),
    ("2_0_2", 116, (0, 8), (9, 30), 40, None, 108, None, None, None, None, None, None, None),
    ("2_0_66", 108, (0, 6), (7, 18), 26, None, 92, None, 96, None, None, None, None, None),
    ("2_0_67", 56, (0, 8), (9, 30), None, None, 40, None, 44, None, None, None, None, None),
    ("2_0_103", 124, (0, 8), (9, 30), 40, None, 108, None, 112, None, None, None, None, None),
    ("2_9_9", 128, (0, 8), (9, 30), 40, None, 108, None, 112, None, None, 124, None, None),
    ("3_1_13", 132, (0, 8), (9, 30), 40, None, 108, None, 112, 116, None, 128, None, None),
    ("3_1_98", 140, (0, 8), (9, 30), 40, None, 108, None, 112, 116, None, 128, 129, 136),
    ("4_0_5", 148, (0, 16), (17, 30), 48, None, 116, None, 120, 124, None, 136, 137, 144),
    ("4_0_6", 152, (0, 16), (17, 30), 48, None, 116, (120, 100), 124, 128, None, 140, 141, 148),
    ("4_0_8", 152, (0, 16), (17, 30), 48, None, 116, (120, 1), 124, 128, None, 140, 141, 148),
    ("4_0_98", 232, (0, 16), (98, 30), 129, 17, 196, (200, 1), 204, 208, None, 220, 221, 228),
    ("5_0_99", 228, (0, 16), (98, 30), 129, 17, 196, (200, 1), 204, 208, 216, 217, 218, 224),
]


def texte(s, maxi):
    b = s.encode("cp1252")[:maxi]
    return bytes([len(b)]) + b + bytes(maxi - len(b))


def poser(buf, offset, octets):
    buf[offset:offset + len(octets)] = octets


def ancien(d):
    (_, taille, code, nom, complet, ident, couleur, coeff, jour, semaine, publie, nonimp, proprio, numero) = d
    b = bytearray(b"\xEE" * taille)
    poser(b, code[0], texte(CODE, code[1]))
    poser(b, nom[0], texte(NOM, nom[1]))
    if complet is not None:
        poser(b, complet, texte(COMPLET, 65))
    if ident is not None:
        poser(b, ident, texte(IDENT, 80))
    poser(b, couleur, struct.pack("<i", COULEUR))
    if coeff is not None:
        poser(b, coeff[0], struct.pack("<i", COEFF))
    if jour is not None:
        poser(b, jour, struct.pack("<i", PAR_JOUR))
    if semaine is not None:
        poser(b, semaine, struct.pack("<i", PAR_SEMAINE))
    if publie is not None:
        b[publie] = 0
    if nonimp is not None:
        b[nonimp] = 1
    if proprio is not None:
        poser(b, proprio, texte(PROPRIETAIRE, 3))
    if numero is not None:
        poser(b, numero, struct.pack("<I", NUMERO))
    return bytes(b)


def courant(d):
    """The current layout (228 bytes) written after reading layout d."""
    (_, _, code, nom, complet, ident, _, coeff, jour, semaine, publie, nonimp, proprio, numero) = d
    b = bytearray(228)
    poser(b, 0, texte(CODE[:code[1]], 16))
    poser(b, 17, texte(IDENT if ident is not None else "", 80))
    poser(b, 98, texte(NOM[:nom[1]], 30))
    poser(b, 129, texte(COMPLET if complet is not None else "", 65))
    poser(b, 196, struct.pack("<i", COULEUR))
    poser(b, 200, struct.pack("<i", COEFF * coeff[1] if coeff is not None else 0))
    poser(b, 204, struct.pack("<i", PAR_JOUR if jour is not None else 0))
    poser(b, 208, struct.pack("<i", PAR_SEMAINE if semaine is not None else 0))
    b[216] = 0 if publie is not None else 1
    b[217] = 1 if nonimp is not None else 0
    poser(b, 218, texte(PROPRIETAIRE if proprio is not None else "", 3))
    poser(b, 224, struct.pack("<I", NUMERO if numero is not None else NUMERO_NEUF))
    return bytes(b)


def main():
    os.makedirs(SORTIE, exist_ok=True)
    for d in DISPOSITIONS:
        with open(os.path.join(SORTIE, "mat_%s.bin" % d[0]), "wb") as f:
            f.write(ancien(d))
        with open(os.path.join(SORTIE, "mat_%s_resauve.bin" % d[0]), "wb") as f:
            f.write(courant(d))


if __name__ == "__main__":
    main()
