#!/usr/bin/env python3
"""Writes stored student records (".ELE" slots) of the five layouts A to E,
from the students' offset table, as fixtures for the C++ reader; also reads
a stored record of the current layout back (lire_e) for checks.

Each fixture is one stored record: ele_A.bin (184 bytes, bases below 4.0.1),
ele_B.bin (448, below 4.0.6), ele_C.bin (456, below 4.0.9), ele_D.bin (536,
below 5.0.9), ele_E.bin (536, current); ele_X_en_E.bin is the current
record each older one must be written back as. Run from this folder:
python3 generer_eleves.py
"""
import os
import struct
import sys

ICI = os.path.dirname(os.path.abspath(__file__))
SORTIE = os.path.join(ICI, "..", "data")

TAILLES = {"A": 184, "B": 448, "C": 456, "D": 536, "E": 536}

# field: (kind, maximum or width, offsets A B C D E; None: the layout lacks it)
CHAMPS = {
    "identifiant": ("u32", 4, (0, 0, 0, 0, 0)),
    "id_externe": ("str", 80, (None, None, None, 4, 4)),
    "nom": ("str", 25, (4, 4, 4, 85, 85)),
    "nom_jf": ("str", 25, (None, 30, 30, 111, 111)),
    "prenom": ("str", 25, (30, 56, 56, 137, 137)),
    "adresse1": ("str", 60, (None, 84, 84, 164, 164)),
    "adresse2": ("str", 60, (None, 145, 145, 225, 225)),
    "code_postal": ("str", 5, (None, 206, 206, 286, 286)),
    "ville": ("i32", 4, (None, 212, 212, 292, 292)),
    "fixe": ("str", 20, (None, 216, 216, 296, 296)),
    "portable": ("str", 20, (None, 237, 237, 317, 317)),
    "numero_national": ("str", 16, (56, 258, 258, 338, 338)),
    "date": ("f64", 8, (80, 280, 280, 360, 360)),
    "lieu": ("i32", 4, (88, 288, 288, 368, 368)),
    "pays": ("i32", 4, (92, 292, 292, 372, 372)),
    "sexe": ("u8", 1, (96, 296, 296, 376, 376)),
    "redoublant": ("u8", 1, (104, 304, 304, 384, 384)),
    "cursus": ("str", 60, (None, 305, 305, 385, 385)),
    "modalite": ("i32", 4, (None, None, 368, 448, 448)),
    "email": ("str", 60, (105, 366, 372, 452, 452)),
    "publie": ("u8", 1, (None, None, None, None, 513)),
    "mot_de_passe": ("raw", 13, (166, 427, 433, 513, 514)),
    "proprietaire": ("str", 3, (179, 440, 446, 526, 527)),
}

VALEURS = {
    "identifiant": 4242,
    "id_externe": "INE-0001",
    "nom": "Lefèvre",
    "nom_jf": "Martin",
    "prenom": "Zoé Anne",
    "adresse1": "3 place du Marché",
    "adresse2": "Bât. C",
    "code_postal": "69003",
    "ville": 1120,
    "fixe": "0478000000",
    "portable": "0600000000",
    "numero_national": "123456789AB",
    "date": 38000.0,
    "lieu": 1120,
    "pays": 2240,
    "sexe": 1,
    "redoublant": 1,
    "cursus": "Bac S",
    "modalite": 3360,
    "email": "zoe@exemple.fr",
    "publie": 0,
    "mot_de_passe": bytes(range(1, 14)),
    "proprietaire": "ADM",
}


def ecrire(disposition, valeurs=VALEURS):
    rang = "ABCDE".index(disposition)
    b = bytearray(TAILLES[disposition])
    for nom, (genre, largeur, decalages) in CHAMPS.items():
        o = decalages[rang]
        if o is None:
            continue
        v = valeurs[nom]
        if genre == "str":
            t = v.encode("cp1252")[:largeur]
            b[o] = len(t)
            b[o + 1:o + 1 + len(t)] = t
        elif genre == "u32":
            struct.pack_into("<I", b, o, v)
        elif genre == "i32":
            struct.pack_into("<i", b, o, v)
        elif genre == "f64":
            struct.pack_into("<d", b, o, v)
        elif genre == "u8":
            b[o] = v
        elif genre == "raw":
            b[o:o + largeur] = v
    return b


def converti_en_e(disposition):
    """The current-layout record that a record of an older layout becomes:
    the fields it lacks empty or none, published 1."""
    rang = "ABCDE".index(disposition)
    valeurs = dict(VALEURS)
    for nom, (genre, _largeur, decalages) in CHAMPS.items():
        if decalages[rang] is None:
            valeurs[nom] = "" if genre == "str" else 0
    if CHAMPS["publie"][2][rang] is None:
        valeurs["publie"] = 1
    return ecrire("E", valeurs)


def lire_e(b):
    """The fields of a current-layout record, as a dict."""
    r = {}
    for nom, (genre, largeur, decalages) in CHAMPS.items():
        o = decalages[4]
        if genre == "str":
            n = min(b[o], largeur)
            r[nom] = bytes(b[o + 1:o + 1 + n]).decode("cp1252")
        elif genre == "u32":
            r[nom] = struct.unpack_from("<I", b, o)[0]
        elif genre == "i32":
            r[nom] = struct.unpack_from("<i", b, o)[0]
        elif genre == "f64":
            r[nom] = struct.unpack_from("<d", b, o)[0]
        elif genre == "u8":
            r[nom] = b[o]
        elif genre == "raw":
            r[nom] = bytes(b[o:o + largeur])
    return r


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "--lire":
        with open(sys.argv[2], "rb") as f:
            for nom, v in lire_e(f.read()).items():
                print(nom, repr(v))
        return
    os.makedirs(SORTIE, exist_ok=True)
    for d in "ABCDE":
        with open(os.path.join(SORTIE, "ele_%s.bin" % d), "wb") as f:
            f.write(bytes(ecrire(d)))
        if d != "E":
            with open(os.path.join(SORTIE, "ele_%s_en_E.bin" % d), "wb") as f:
                f.write(bytes(converti_en_e(d)))


if __name__ == "__main__":
    main()
