#!/usr/bin/env python3
"""Writes public-holiday table files (".JRF") of both layouts as fixtures:
a header slot of S bytes 0xFF, then S-byte slots.

  jrf_avant_2014.JRF  bases below 2.0.14: 8 bytes, one date (double)
  jrf_courant.JRF     16 bytes, start and end dates (doubles)

Dates are day numbers (days since 30 December 1899).
Run from this folder: python3 generer_jours_feries.py
"""
import os
import struct

ICI = os.path.dirname(os.path.abspath(__file__))
SORTIE = os.path.join(ICI, "..", "data")

# 1 and 8 May 2026, and 14 July 2026 (days since 30 December 1899)
PREMIER_MAI = 46143.0
DATES_AVANT_2014 = [PREMIER_MAI, PREMIER_MAI + 7, 46217.0]
PERIODES = [(PREMIER_MAI, PREMIER_MAI + 2), (46217.0, 46217.0)]


def fichier(taille, fentes):
    return b"\xff" * taille + b"".join(fentes)


def main():
    os.makedirs(SORTIE, exist_ok=True)
    with open(os.path.join(SORTIE, "jrf_avant_2014.JRF"), "wb") as f:
        f.write(fichier(8, [struct.pack("<d", d) for d in DATES_AVANT_2014]))
    with open(os.path.join(SORTIE, "jrf_courant.JRF"), "wb") as f:
        f.write(fichier(16, [struct.pack("<dd", a, b) for a, b in PERIODES]))


if __name__ == "__main__":
    main()
