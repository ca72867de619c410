#!/usr/bin/env python3
"""Writes the reference table files of one base as fixtures (stem "REF"):
a header slot of S bytes 0xFF, then S-byte slots; a record's address is
the byte offset of its slot.

  REF.PAY  66 bytes: code (short string 3) at 0, name (30) at 4,
           nationality (30) at 35
  REF.LIE  36 bytes: label (30) at 0, byte 31 unused, country address
           (int32) at 32
  REF.MAD  61 bytes: label (60) at 0
  REF.CIV   6 bytes: text (5) at 0
  REF.PON   4 bytes: value (uint32) at 0, same for every base version

The places are: one in the second country, one without country, and one
whose country address points at no slot (it must read as having none).
Texts are Windows-1252.
Run from this folder: python3 generer_references.py
"""
import os
import struct

ICI = os.path.dirname(os.path.abspath(__file__))
SORTIE = os.path.join(ICI, "..", "data")


def chaine(texte, maximum):
    octets = texte.encode("cp1252")[:maximum]
    return bytes([len(octets)]) + octets + b"\0" * (maximum - len(octets))


def fichier(taille, fentes):
    for f in fentes:
        assert len(f) == taille, (taille, len(f))
    return b"\xff" * taille + b"".join(fentes)


def adresse(taille, rang):
    """The address of the slot of rank `rang` (1 = first record)."""
    return taille * rang


PAYS = [("FRA", "France", "Fran\u00e7aise"), ("BEL", "Belgique", "Belge")]
LIEUX = [("Li\u00e8ge", adresse(66, 2)), ("Nulle part", 0), ("Perdu", 999)]
MODALITES = ["Admission sur dossier"]
CIVILITES = ["", "Dr"]
PONDERATIONS = [36000, 18000, 72000]


def main():
    os.makedirs(SORTIE, exist_ok=True)
    fichiers = {
        "REF.PAY": fichier(66, [chaine(c, 3) + chaine(n, 30) + chaine(x, 30) for c, n, x in PAYS]),
        "REF.LIE": fichier(36, [chaine(l, 30) + b"\0" + struct.pack("<i", a) for l, a in LIEUX]),
        "REF.MAD": fichier(61, [chaine(m, 60) for m in MODALITES]),
        "REF.CIV": fichier(6, [chaine(c, 5) for c in CIVILITES]),
        "REF.PON": fichier(4, [struct.pack("<I", v) for v in PONDERATIONS]),
    }
    for nom, contenu in fichiers.items():
        with open(os.path.join(SORTIE, nom), "wb") as f:
            f.write(contenu)


if __name__ == "__main__":
    main()
