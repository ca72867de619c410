#!/usr/bin/env python3
"""Decode the hour labels of a base preferences block independently of the C++ code.

Usage: lire_libelles_horaires.py FILE

The file holds one block as the base writes it, little-endian: a 64-byte
header (places per day as u16 at offset 6), seven u32, a double, 7 bytes of
locked weeks, two doubles and 4 bytes of counts, then for each place of the
day its start label and its end label. A label is a length byte, 6 bytes of
text (zero after the text), a screen byte and a print byte (0 or 1).
Prints one line per place:
  PLACE<TAB>START<TAB>SCREEN<TAB>PRINT<TAB>END<TAB>SCREEN<TAB>PRINT
the texts as ASCII. Exits with status 1 and a message on standard error
when a length is above 6, the padding is not zero, a flag is not 0 or 1
or the block ends inside the labels.
"""
import struct
import sys

ENTETE = 64
DEBUT_LIBELLES = ENTETE + 7 * 4 + 8 + 7 + 8 + 8 + 4
TAILLE_LIBELLE = 9


def libelle(data, offset):
    if offset + TAILLE_LIBELLE > len(data):
        raise ValueError("block ends inside the label at %d" % offset)
    longueur = data[offset]
    if longueur > 6:
        raise ValueError("length %d above 6 at %d" % (longueur, offset))
    texte = data[offset + 1:offset + 1 + longueur]
    if any(data[offset + 1 + longueur:offset + 7]):
        raise ValueError("padding of the label at %d" % offset)
    ecran, impression = data[offset + 7], data[offset + 8]
    if ecran > 1 or impression > 1:
        raise ValueError("flags of the label at %d" % offset)
    return texte.decode("ascii"), ecran, impression


def main(path):
    data = open(path, "rb").read()
    if len(data) < DEBUT_LIBELLES:
        raise ValueError("no header")
    places, = struct.unpack_from("<H", data, 6)
    for place in range(places):
        offset = DEBUT_LIBELLES + place * 2 * TAILLE_LIBELLE
        debut = libelle(data, offset)
        fin = libelle(data, offset + TAILLE_LIBELLE)
        print("\t".join([str(place), debut[0], str(debut[1]), str(debut[2]), fin[0], str(fin[1]), str(fin[2])]))


if __name__ == "__main__":
    try:
        main(sys.argv[1])
    except (ValueError, OSError, struct.error) as erreur:
        sys.stderr.write("%s\n" % erreur)
        sys.exit(1)
