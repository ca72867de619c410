#!/usr/bin/env python3
"""Writes one stored calendar record (".CAL" slot) of each layout:

  cal_avant_5099.bin  bases below 5.0.99, 111 bytes: name (length byte and
                      10 characters) at 0, five week sets (7 bytes) at 11,
                      five period names (length byte and 12) at 46
  cal_courant.bin     131 bytes: name (length byte and 30) at 0, week sets
                      at 31, period names at 66

Both hold the calendar "Alternance" with periods "Annee" (weeks 1-52),
"S1" (1-26), "S2" (27-52) and two empty periods.
Run from this folder: python3 generer_calendriers.py
"""
import os

ICI = os.path.dirname(os.path.abspath(__file__))
SORTIE = os.path.join(ICI, "..", "data")


def semaines(a, b):
    octets = bytearray(7)
    for n in range(a, b + 1):
        octets[n // 8] |= 1 << (n % 8)
    return bytes(octets)


def texte(buf, off, maxi, s):
    b = s.encode("cp1252")[:maxi]
    buf[off] = len(b)
    buf[off + 1:off + 1 + len(b)] = b


PERIODES = [("Annee", semaines(1, 52)), ("S1", semaines(1, 26)), ("S2", semaines(27, 52)),
            ("", bytes(7)), ("", bytes(7))]


def fiche(taille, maxi_nom, off_semaines, off_noms):
    b = bytearray(taille)
    texte(b, 0, maxi_nom, "Alternance")
    for i, (nom, sem) in enumerate(PERIODES):
        b[off_semaines + 7 * i:off_semaines + 7 * i + 7] = sem
        texte(b, off_noms + 13 * i, 12, nom)
    return b


def main():
    os.makedirs(SORTIE, exist_ok=True)
    with open(os.path.join(SORTIE, "cal_avant_5099.bin"), "wb") as f:
        f.write(bytes(fiche(111, 10, 11, 46)))
    with open(os.path.join(SORTIE, "cal_courant.bin"), "wb") as f:
        f.write(bytes(fiche(131, 30, 31, 66)))


if __name__ == "__main__":
    main()
