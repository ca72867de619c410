#!/usr/bin/env python3
"""Writes stored families (".FMR"), sub-families (".SFM") and family
relations (".RFM") as fixtures.

Layouts (one per table, in every base version):
  family        15 bytes: kind (1 byte) at 0, name at 1 (length byte and
                up to 13 characters)
  sub-family    20 bytes: family's address (int32) at 0, name at 4 (length
                byte and up to 13 characters), bytes 18 and 19 reserved
  relation      12 bytes: element's address at 0, family's address at 4,
                sub-family's address at 8 (int32 each)
A table file is a header slot of S bytes 0xFF followed by S-byte slots; a
record's address is the byte offset of its slot (S, 2S, 3S ...).

Files:
  fmr_cas.bin        eight family records, one after the other (no header)
  sfm_cas.bin        seven sub-family records (no header)
  rfm_cas.bin        five relation records (no header)
  fam_2_0_50.FMR     a base of version 2.0.50: families file
  fam_2_0_50.SFM     its sub-families file
  fam_resauvee.FMR   the families of fam_2_0_50 written back in a current
                     base with the apprentice-centre management on
  fam_resauvee.SFM   their sub-families, written back
Integers are little-endian. Run from this folder: python3 generer_familles.py
"""
import os
import struct

ICI = os.path.dirname(os.path.abspath(__file__))
SORTIE = os.path.join(ICI, "..", "data")


def chaine(texte, maximum=13):
    octets = texte.encode("cp1252")[:maximum]
    return bytes([len(octets)]) + octets + b"\0" * (maximum - len(octets))


def famille(genre, nom):
    r = bytes([genre]) + chaine(nom)
    assert len(r) == 15
    return r


def sous_famille(adresse_famille, nom, reserve=b"\0\0"):
    r = struct.pack("<i", adresse_famille) + chaine(nom) + reserve
    assert len(r) == 20
    return r


def relation(element, famille_, sous_famille_):
    return struct.pack("<iii", element, famille_, sous_famille_)


def fichier(taille, enregistrements):
    return b"\xff" * taille + b"".join(enregistrements)


def main():
    os.makedirs(SORTIE, exist_ok=True)
    fichiers = {}
    fichiers["fmr_cas.bin"] = b"".join([
        famille(0, "Profs"),
        famille(2, "Classes"),
        famille(5, "Salles"),
        famille(3, "faf"),
        famille(4, "cfa"),
        famille(6, "Modules"),
        famille(0x83, "KMWA"),
        famille(9, "Autre"),
    ])
    # Family addresses: 15 is the "KMWA" family, 30 another one, 45 none.
    fichiers["sfm_cas.bin"] = b"".join([
        sous_famille(15, "OUI", b"\x7f\x7f"),
        sous_famille(15, "non"),
        sous_famille(15, "faf (A1)"),
        sous_famille(15, "Activ. 2 (a2)"),
        sous_famille(15, "autre (a3)"),
        sous_famille(30, "oui"),
        sous_famille(45, "Perdue"),
    ])
    # Element 560 exists, 1120 does not; family 15 (kind 1) and 30 (kind 0,
    # subjects) exist, 99 does not; sub-family 20 exists, 99 does not.
    fichiers["rfm_cas.bin"] = b"".join([
        relation(560, 15, 20),
        relation(1120, 15, 20),
        relation(560, 99, 20),
        relation(560, 15, 99),
        relation(777, 30, 20),
    ])
    # A base of version 2.0.50: families at 15, 30, 45, 60.
    fichiers["fam_2_0_50.FMR"] = fichier(15, [
        famille(0, "FAF"),        # kind 0 -> 0, "CFA" when the management is on
        famille(5, "Salles"),     # 5 -> 4
        famille(3, "Groupes"),    # 3 -> 2
        famille(0, "KMWA"),       # 0 -> 0
    ])
    fichiers["fam_2_0_50.SFM"] = fichier(20, [
        sous_famille(60, "Oui"),          # -> T1
        sous_famille(60, "NON"),          # -> T2
        sous_famille(60, "Autre (A3)"),   # -> T3
        sous_famille(30, "Oui"),          # not in "KMWA": kept
        sous_famille(15, "Divers", b"\x01\x02"),
    ])
    # Written back in the same record order: the same slots, reserved bytes
    # zero.
    fichiers["fam_resauvee.FMR"] = fichier(15, [
        famille(0, "CFA"),
        famille(4, "Salles"),
        famille(2, "Groupes"),
        famille(0, "KMWA"),
    ])
    fichiers["fam_resauvee.SFM"] = fichier(20, [
        sous_famille(60, "T1"),
        sous_famille(60, "T2"),
        sous_famille(60, "T3"),
        sous_famille(30, "Oui"),
        sous_famille(15, "Divers"),
    ])
    for nom, contenu in fichiers.items():
        with open(os.path.join(SORTIE, nom), "wb") as f:
            f.write(contenu)


if __name__ == "__main__":
    main()
