#!/usr/bin/env python3
"""Writes stored records of the typologies (".TYP"), groupings (".RGC") and
memos (".MCR") tables, from their layout tables, as fixtures for the C++
readers, with the typology record the writer must produce after reading
each typology layout (the current layout, 28 bytes).

Typology: name "Travaux diriges" (cut to 13), colour 0x00ABCDEF (not stored
below 2.0.12: the button-face colour 0xFF00000F), duration 3 and category 2
(not stored below 4.0.99: one hour, 2 places in the test's grid, and
category 1). The oldest layout also gets a record with an empty name, read
as "Cours". Grouping: "G0012". Memo: number 9, text "Salle info\\r\\nprevoir
cles". Bytes that no field names are filled with 0xEE.
Run from this folder: python3 generer_typologies.py
"""
import os
import struct

ICI = os.path.dirname(os.path.abspath(__file__))
SORTIE = os.path.join(ICI, "..", "data")

NOM = "Travaux diriges"
COULEUR = 0x00ABCDEF
COULEUR_DEFAUT = 0xFF00000F
DUREE = 3
CATEGORIE = 2
UNE_HEURE = 2

# name, size, colour offset, duration/category stored.
DISPOSITIONS = [
    ("2_0_5", 14, None, False),
    ("3_0_0", 20, 16, False),
    ("5_0_0", 28, 16, True),
]


def texte(s, maxi):
    b = s.encode("cp1252")[:maxi]
    return bytes([len(b)]) + b + bytes(maxi - len(b))


def typologie(d, nom=NOM):
    (_, taille, couleur, complet) = d
    b = bytearray(b"\xEE" * taille)
    b[0:14] = texte(nom, 13)
    if couleur is not None:
        b[couleur:couleur + 4] = struct.pack("<i", COULEUR)
    if complet:
        b[20:24] = struct.pack("<i", DUREE)
        b[24] = CATEGORIE
    return bytes(b)


def resauvee(d, nom=NOM):
    (_, _, couleur, complet) = d
    return (texte(nom, 13) + b"\x00\x00" + struct.pack("<I", COULEUR if couleur is not None else COULEUR_DEFAUT) +
            struct.pack("<i", DUREE if complet else UNE_HEURE) + bytes([CATEGORIE if complet else 1]) + b"\x00" * 3)


def ecrire(nom, octets):
    with open(os.path.join(SORTIE, nom), "wb") as f:
        f.write(octets)


def main():
    os.makedirs(SORTIE, exist_ok=True)
    for d in DISPOSITIONS:
        ecrire("typ_%s.bin" % d[0], typologie(d))
        ecrire("typ_%s_resauve.bin" % d[0], resauvee(d))
    ecrire("typ_2_0_5_sans_nom.bin", typologie(DISPOSITIONS[0], ""))
    ecrire("typ_2_0_5_sans_nom_resauve.bin", resauvee(DISPOSITIONS[0], "Cours"))
    ecrire("rgc.bin", texte("G0012", 8))
    ecrire("mcr.bin", b"\xEE" * 4 + struct.pack("<I", 9) + texte("Salle info\r\nprevoir cles", 255))


if __name__ == "__main__":
    main()
