#!/usr/bin/env python3
"""Writes per-user settings files of older layouts, for the reader's tests.

Layout: a header of 64 little-endian 32-bit words (only the first 32 below
3.0.10), then the body items in order; each value a sized block (u32 length
and the bytes) unless said otherwise. Below 5.0.99 the old print options and
an old list of fixed-size records sit in the body (see corps() below).

  reglages_5004.bin   version 5.0.4 build 3: items 1 to 33 and the print
                      definitions; the values below differ from the defaults
  reglages_3020.bin   version 3.0.20: working days stored as ranks, old
                      sort criteria, raw 2620-byte print record, 1004-byte
                      records in the old list, no item from 13 on but 45
  reglages_3150.bin   version 3.1.50: ten old print blocks, 1004-byte list
  reglages_3012.bin   version 3.0.12: the printed name read also becomes the
                      base's when the user administers the base
  reglages_3010.bin   version 3.0.10: too old, the defaults
  reglages_16bits.bin the oldest header of 16-bit words: the defaults
  reglages_4098.bin   version 4.0.98: no print definitions block at all
  reglages_5002.bin   version 5.0.0 build 2: the print definitions of the
                      old layout, four TLV trees (one per old print type)
  reglages_5003.bin   version 5.0.0 build 3: the same and the fifth tree
                      (ProprietesCommunes.RemonterExceptions)
The old print definitions are keyed by resource kind and target; every
tree holds NbGrillesMaxParPage with its own number, so that a test sees
where each one went (see ANCIENNES_DEFINITIONS).

Run from this folder: python3 generer_reglages_utilisateur.py
"""
import os
import struct

ICI = os.path.dirname(os.path.abspath(__file__))
SORTIE = os.path.join(ICI, "..", "data")


def avant(v, a, b, c):
    return v < (a, b, c)


def bloc(octets):
    return struct.pack("<I", len(octets)) + octets


def octet(n):
    return bloc(bytes([n]))


def entier(n):
    return bloc(struct.pack("<i", n))


def texte(s):
    b = s.encode("cp1252")[:255]
    return bloc(bytes([len(b)]) + b + bytes(255 - len(b)))


def semaines(a, b):
    o = bytearray(7)
    for n in range(a, b + 1):
        o[n // 8] |= 1 << (n % 8)
    return bytes(o)


def entete(v, build, mots):
    w = [0] * 64
    w[0], w[1], w[2] = v
    w[7] = build
    for k, val in mots.items():
        w[k] = val
    n = 64 if not avant(v, 3, 0, 10) else 32
    return b"".join(struct.pack("<I", x & 0xFFFFFFFF) for x in w[:n])


def tlv(arbre):
    """One TLV image: names in order, a dict a nested tree, an int an
    Integer, a bool a Boolean."""
    out = bytearray(b"TLVtlv") + struct.pack("<i", len(arbre))
    for nom in sorted(arbre):
        valeur = arbre[nom]
        b = nom.encode("cp1252")
        out += struct.pack("<i", len(b)) + b
        if isinstance(valeur, dict):
            out += bytes([6]) + tlv(valeur)
        elif isinstance(valeur, bool):
            out += bytes([5]) + struct.pack("<i", 1) + bytes([1 if valeur else 0])
        else:
            out += bytes([0]) + struct.pack("<ii", 4, valeur)
    return bytes(out)


def grille(n):
    return {"NbGrillesMaxParPage": n}


# The four trees of the old print definitions (print types 0 to 3). Type 0
# (timetables): teachers, groupings and classes both targets, students to
# print; type 1 went nowhere; type 2 (occupation): rooms both targets, only
# the print one kept; type 3 (weekly plannings): classes to print, rooms to
# publish.
ANCIENNES_DEFINITIONS = [
    {"GenreProfesseur_CibleImprimer": grille(1), "GenreProfesseur_CiblePublier": grille(2),
     "GenreGroupe_CibleImprimer": grille(3), "GenreGroupe_CiblePublier": grille(4),
     "GenreClasse_CibleImprimer": grille(5), "GenreClasse_CiblePublier": grille(6),
     "GenreEleve_CibleImprimer": grille(7)},
    {"GenreProfesseur_CibleImprimer": grille(8)},
    {"GenreSalle_CibleImprimer": grille(9), "GenreSalle_CiblePublier": grille(10)},
    {"GenreClasse_CibleImprimer": grille(11), "GenreSalle_CiblePublier": grille(12)},
]


def anciennes_definitions(cinquieme):
    out = b"".join(tlv(a) for a in ANCIENNES_DEFINITIONS)
    if cinquieme:
        out += tlv({"ProprietesCommunes": {"RemonterExceptions": True}})
    return out


def visibilite_vide(taille):
    return struct.pack("<II", 0, taille)


def corps(v, impression=None):
    """The body of version v; every value chosen away from its default.
    impression: the print definitions, the last item (an empty sized block
    when None)."""
    out = bytearray()
    out += bloc(semaines(1, 10))                                   # 1
    out += bloc(b"".join(struct.pack("<I", i * 0x010101) for i in range(16)))  # 2
    out += entier(0x0F if not avant(v, 3, 0, 25) else 0x01)        # 3
    if not avant(v, 3, 1, 0):
        out += entier(0x03)                                        # 4
    out += texte("Lycée Émile")                                    # 5
    out += bloc(bytes(range(64)))                                  # 6
    out += bloc(bytes([9, 8, 7, 6, 5, 4]))                         # 7
    out += bloc(b"".join(struct.pack("<i", i) for i in range(1, 10)))  # 8
    if avant(v, 5, 0, 99):                                         # old print options
        if avant(v, 4, 0, 99):
            out += bloc(b"A" * 12)
        if avant(v, 3, 0, 25):
            out += bytes(2620)
        elif avant(v, 3, 0, 26):
            out += bytes(2624)
        else:
            out += bloc(b"B" * 30)
        out += bloc(b"C")
        if avant(v, 3, 1, 99):
            out += bloc(b"D" * 7)
        for _ in range(3):
            out += bloc(b"E" * 3)
        out += bloc(b"F")
        if not avant(v, 3, 1, 4):
            out += bloc(b"G" * 2)
        if avant(v, 4, 0, 99):
            out += bloc(b"H" * 5)
    out += bloc(b"")                                               # 9
    # 10: three tables, the first with two (number, flag) entries
    out += struct.pack("<III", 2, 40, 8) + struct.pack("<IIII", 1, 1, 2, 0)
    out += struct.pack("<III", 0, 16, 8) + struct.pack("<III", 0, 100, 8)
    out += bloc(b"12345")                                          # 11
    out += bloc(b"svc")                                            # services
    if avant(v, 5, 0, 99):                                         # old list
        taille = 1004 if avant(v, 4, 0, 4) else 2004
        out += struct.pack("<II", 2, taille) + bytes(2 * taille)
    out += bloc(b"tri")                                            # 12
    if not avant(v, 3, 1, 99) and avant(v, 5, 0, 99):
        out += bloc(bytes(10 if not avant(v, 4, 0, 99) else 8))
    if not avant(v, 3, 0, 22):
        out += octet(2) + octet(1)                                 # 13
    if not avant(v, 3, 0, 25):
        out += octet(1)
    if not avant(v, 3, 1, 6):
        out += entier(0)                                           # 14
    if not avant(v, 3, 1, 14):
        out += octet(1)                                            # 15
        out += visibilite_vide(8) + visibilite_vide(8)             # 16
    if not avant(v, 3, 1, 99):
        out += visibilite_vide(12) + visibilite_vide(8)            # 17
        out += octet(1)                                            # 18
        out += octet(0) + octet(7)                                 # 19
        out += entier(99)                                          # 20
        out += octet(1)                                            # 21
        out += octet(4)                                            # 22
    if not avant(v, 4, 0, 2):
        out += octet(0)                                            # 23
    if not avant(v, 4, 0, 4):
        out += bloc(b"")                                           # 24
    if not avant(v, 4, 0, 5):
        out += octet(1)                                            # 25
    if not avant(v, 4, 0, 10):
        out += octet(0)
    if not avant(v, 4, 0, 99):
        out += octet(1) + octet(0)                                 # 26
        out += octet(0) + octet(0) + octet(0)                      # 27
        out += octet(1) + entier(5)                                # 28
        out += octet(1) + octet(1) + octet(0) + octet(1)           # 29
        out += octet(0) + octet(0) + octet(1) + octet(1)           # 30
        out += octet(0) + entier(9) + octet(1)                     # 31
        out += entier(4) + entier(5) + entier(6) + entier(7)       # 32
        out += octet(1)                                            # 33
    if not avant(v, 5, 0, 1):
        out += octet(1)
    if not avant(v, 5, 0, 5):
        out += entier(11) + entier(12)                             # 35
    out += bloc(b"") if impression is None else impression         # 45 print definitions
    return bytes(out)


# Header words of the 5.0.4 file (the others 0).
MOTS_5004 = {4: 2, 5: 1, 6: 7, 9: 1, 12: 1, 14: 1, 15: 1, 17: 25, 18: 30, 19: 2, 20: 5, 21: 77,
             22: 1, 24: 0, 27: 1, 36: 1, 49: 0, 50: 5, 51: 6, 52: 7, 53: 8, 54: 9, 55: 10, 56: 11,
             57: 0, 58: 3, 59: 4, 60: 5, 61: 1, 62: 3, 63: 0}
# 3.0.20: days 19-20 are working-day ranks; word 51 (teachers) 3 reads 4,
# word 53 (rooms) 2 reads 3, word 56 is not read; word 7 is 1 (class names).
MOTS_3020 = {7: 1, 19: 0, 20: 4, 26: 0, 49: 12, 50: 14, 51: 3, 53: 2, 56: 9}


def ecrire(nom, octets):
    with open(os.path.join(SORTIE, nom), "wb") as f:
        f.write(octets)


def main():
    os.makedirs(SORTIE, exist_ok=True)
    ecrire("reglages_5004.bin", entete((5, 0, 4), 3, MOTS_5004) + corps((5, 0, 4)))
    ecrire("reglages_3020.bin", entete((3, 0, 20), 1, MOTS_3020) + corps((3, 0, 20)))
    ecrire("reglages_3150.bin", entete((3, 1, 50), 0, {27: 1, 63: 1}) + corps((3, 1, 50)))
    ecrire("reglages_3012.bin", entete((3, 0, 12), 0, {}) + corps((3, 0, 12)))
    ecrire("reglages_3010.bin", entete((3, 0, 10), 0, {5: 1}) + corps((3, 0, 10)))
    ecrire("reglages_4098.bin", entete((4, 0, 98), 0, {}) + corps((4, 0, 98), b""))
    ecrire("reglages_5002.bin", entete((5, 0, 0), 2, {}) + corps((5, 0, 0), anciennes_definitions(False)))
    ecrire("reglages_5003.bin", entete((5, 0, 0), 3, {}) + corps((5, 0, 0), anciennes_definitions(True)))
    # 16-bit words: version 2.5.0 then options 1, so that 32-bit words
    # 5, 11 and 13 are above 1.
    ecrire("reglages_16bits.bin", struct.pack("<64H", 2, 5, 0, *([1] * 61)))


if __name__ == "__main__":
    main()
