#!/usr/bin/env python3
"""Writes stored records of the partitions table (".PRT"), one per layout,
from the layout table below, as fixtures for the C++ reader, with the
record the writer must produce after reading each (the current layout).

Every fixture holds the same partition: name "Groupes de langues vivantes"
(cut to 15 characters in the layouts before 4.0.8), number 12 (not stored
before 3.0.0: the counter gives 41, the test setting it to 40), class at
address 1120 (the test gives its class that address), colour 0x808000.
Bytes that no field names are filled with 0xEE.
Run from this folder: python3 generer_partitions.py
"""
import os
import struct

ICI = os.path.dirname(os.path.abspath(__file__))
SORTIE = os.path.join(ICI, "..", "data")

NOM = "Groupes de langues vivantes"
NUMERO = 12
NUMERO_NEUF = 41
CLASSE = 1120
COULEUR = 0x808000

# name, size, name max, number offset (None: not stored), class, colour.
DISPOSITIONS = [
    ("2_9_9", 24, 15, None, 16, 20),
    ("4_0_7", 28, 15, 16, 20, 24),
    ("6_0_7", 44, 30, 32, 36, 40),
]


def texte(s, maxi):
    b = s.encode("cp1252")[:maxi]
    return bytes([len(b)]) + b + bytes(maxi - len(b))


def ancien(d):
    (_, taille, maxi, numero, classe, couleur) = d
    b = bytearray(b"\xEE" * taille)
    b[0:maxi + 1] = texte(NOM, maxi)
    if numero is not None:
        b[numero:numero + 4] = struct.pack("<i", NUMERO)
    b[classe:classe + 4] = struct.pack("<i", CLASSE)
    b[couleur:couleur + 4] = struct.pack("<i", COULEUR)
    return bytes(b)


def courant(d):
    (_, _, maxi, numero, _, _) = d
    return (texte(NOM[:maxi], 30) + b"\x00" +
            struct.pack("<iii", NUMERO if numero is not None else NUMERO_NEUF, CLASSE, COULEUR))


def main():
    os.makedirs(SORTIE, exist_ok=True)
    for d in DISPOSITIONS:
        with open(os.path.join(SORTIE, "prt_%s.bin" % d[0]), "wb") as f:
            f.write(ancien(d))
        with open(os.path.join(SORTIE, "prt_%s_resauve.bin" % d[0]), "wb") as f:
            f.write(courant(d))


if __name__ == "__main__":
    main()
