#!/usr/bin/env python3
"""Writes stored resource records (".RES" slots) of several layouts, from the
offset tables of the resource layouts, as fixtures for the C++ reader.

Each fixture is one stored record; the file name gives the layout's base
version range and the kind. Run from this folder: python3 generer_ressources.py
"""
import os
import struct

ICI = os.path.dirname(os.path.abspath(__file__))
SORTIE = os.path.join(ICI, "..", "data")


def texte(buf, off, maxi, s):
    b = s.encode("cp1252")[:maxi]
    buf[off] = len(b)
    buf[off + 1:off + 1 + len(b)] = b


def i32(buf, off, v):
    buf[off:off + 4] = struct.pack("<i", v)


def courant(genre, publie_stocke=True, site_stocke=True, anciens_textes=False):
    """560 bytes: the current layout and its two 560-byte predecessors."""
    b = bytearray(560)
    texte(b, 0, 80, "EXT-42")
    texte(b, 81, 30, "Dupont" if genre == 0 else "Salle 12")
    texte(b, 112, 16, "DUP")
    i32(b, 132, 0)
    i32(b, 140, 25)
    i32(b, 144, 24)
    if publie_stocke:
        b[152] = 0          # not published
        b[153] = 1 if genre == 3 else 0   # outside teaching (TD parts)
    else:
        b[152] = 1 if genre == 3 else 0   # outside teaching (TD parts)
    i32(b, 156, 8)
    i32(b, 160, 30)
    b[164:171] = bytes([0x02, 0, 0, 0, 0, 0, 0])  # week 1 only
    texte(b, 171, 3, "ADM")
    struct.pack_into("<I", b, 176, 77)
    b[180] = genre
    if genre == 0:
        i32(b, 184, 180000)
        for k, v in enumerate([1000, 20, 30, 400, 500, 10, 600]):
            i32(b, 188 + 4 * k, v)
        b[216] = 3
        i32(b, 220, 0)
        i32(b, 224, 0)
        o = [232, 263, 294, 345, 376, 437, 498, 504, 508, 529] if anciens_textes else \
            [228, 259, 290, 341, 372, 433, 494, 500, 504, 525]
        texte(b, o[0], 30, "secret")
        texte(b, o[1], 30, "Jean")
        texte(b, o[2], 50, "jean@exemple.fr")
        texte(b, o[3], 30, "Martin")
        texte(b, o[4], 60, "1 rue Haute")
        texte(b, o[5], 60, "Bâtiment B")
        texte(b, o[6], 5, "75001")
        i32(b, o[7], 0)
        texte(b, o[8], 20, "0102030405")
        texte(b, o[9], 20, "0607080910")
        struct.pack_into("<d", b, 552, 45000.0)
    elif genre == 5:
        i32(b, 184, 3)
        b[188] = 1
        if site_stocke:
            i32(b, 192, 9)
    return b


def ancien_248(nom):
    """Bases 3.1.6 to 3.1.13: 248 bytes, teacher values from 88."""
    b = bytearray(248)
    texte(b, 0, 30, nom)
    texte(b, 31, 16, "C1")
    i32(b, 44, 0)
    i32(b, 52, 12)
    i32(b, 64, 6)
    i32(b, 68, 28)
    b[72:79] = bytes([0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x1F])
    b[80] = 0
    i32(b, 84, 150000)
    for k, v in enumerate([900, 11, 12, 300, 40, 10, 90]):
        i32(b, 88 + 4 * k, v)
    b[116] = 2
    texte(b, 132, 30, "mdp")
    texte(b, 163, 30, "Paul")
    texte(b, 194, 50, "paul@exemple.fr")
    return b


def ancien_256(nom):
    """Bases 3.1.14 to 3.1.98: 256 bytes, owner 79, identifier 84."""
    b = bytearray(256)
    texte(b, 0, 30, nom)
    texte(b, 31, 16, "C1")
    i32(b, 52, 12)
    texte(b, 79, 3, "ABC")
    struct.pack_into("<I", b, 84, 500)
    b[88] = 0
    i32(b, 92, 150000)
    for k, v in enumerate([900, 11, 12, 300, 40, 10, 90]):
        i32(b, 96 + 4 * k, v)
    b[124] = 2
    texte(b, 140, 30, "mdp")
    texte(b, 171, 30, "Paul")
    return b


def ancien_84(nom):
    """Bases 2.0.17 to 2.0.85: 84 bytes, surname and first name in one text."""
    b = bytearray(84)
    texte(b, 0, 30, nom)
    texte(b, 31, 16, "X")
    i32(b, 48, 20)
    i32(b, 60, 5)
    b[64] = 0
    i32(b, 68, 72000)
    return b


def main():
    os.makedirs(SORTIE, exist_ok=True)
    fixtures = {
        "res_courant_prof.bin": courant(0),
        "res_courant_salle.bin": courant(5),
        "res_5_0_98_prof.bin": courant(0, publie_stocke=False),
        "res_4_0_98_salle.bin": courant(5, publie_stocke=False, site_stocke=False),
        "res_4_0_98_prof.bin": courant(0, publie_stocke=False, anciens_textes=True),
        "res_3_1_13_prof.bin": ancien_248("Durand"),
        "res_3_1_14_prof.bin": ancien_256("Durand"),
        "res_2_0_85_prof_compose.bin": ancien_84("LE-BRUN Anne Marie"),
        "res_2_0_85_prof_majuscules.bin": ancien_84("LE BRUN"),
    }
    for nom, donnees in fixtures.items():
        with open(os.path.join(SORTIE, nom), "wb") as f:
            f.write(bytes(donnees))


if __name__ == "__main__":
    main()
