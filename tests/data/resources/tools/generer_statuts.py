#!/usr/bin/env python3
"""Writes one stored teacher status (".STP") per layout as fixtures.

  stp_48.bin        bases below 3.1.6: name (short string 30) at 0, service
                    at 32, T1 at 36, T3 at 40, default byte at 44, 3 bytes
                    not read
  stp_68.bin        bases below 5.0.3: the same, bytes 48 to 67 not read
  stp_72.bin        current: name at 0, byte 31, service 32, T1 36, T2 flat
                    40, T3 44, default byte 48 and 3 bytes, weekly amount 52,
                    T1 weekly maximum 56, T1 cycle maximum 60, weeks (7 bytes,
                    week n = bit n mod 8 of byte n div 8) at 64, byte 71
  stp_72_vide.bin   current layout with an empty week set

Integers are little-endian signed 32-bit; amounts in hundredths of an hour.
Run from this folder: python3 generer_statuts.py
"""
import os
import struct

ICI = os.path.dirname(os.path.abspath(__file__))
SORTIE = os.path.join(ICI, "..", "data")


def chaine(texte, maximum):
    octets = texte.encode("cp1252")[:maximum]
    return bytes([len(octets)]) + octets + b"\0" * (maximum - len(octets))


def semaines(liste):
    octets = bytearray(7)
    for n in liste:
        octets[n // 8] |= 1 << (n % 8)
    return bytes(octets)


def ancien(taille):
    corps = chaine("Vacataire \u00e9t\u00e9", 30) + b"\0"
    corps += struct.pack("<iii", 120000, 80000, 10000) + bytes([1]) + b"\x7f\x7f\x7f"
    assert len(corps) == 48
    return corps + b"\x55" * (taille - 48)


def courant(domaine):
    corps = chaine("Vacataire \u00e9t\u00e9", 30) + b"\x33"
    corps += struct.pack("<iiii", 120000, 80000, 5000, 10000)
    corps += bytes([1, 0, 0, 0])
    corps += struct.pack("<iii", 3000, 2400, 9600) + domaine + b"\0"
    assert len(corps) == 72
    return corps


def main():
    os.makedirs(SORTIE, exist_ok=True)
    fichiers = {
        "stp_48.bin": ancien(48),
        "stp_68.bin": ancien(68),
        "stp_72.bin": courant(semaines([2, 3, 10, 52])),
        "stp_72_vide.bin": courant(bytes(7)),
    }
    for nom, contenu in fichiers.items():
        with open(os.path.join(SORTIE, nom), "wb") as f:
            f.write(contenu)


if __name__ == "__main__":
    main()
