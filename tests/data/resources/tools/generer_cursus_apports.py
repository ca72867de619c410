#!/usr/bin/env python3
"""Writes stored curricula, modules, their relations, subject contributions
and contribution periods as fixtures, one file per layout.

  cur_31.bin       curricula of bases below 4.0.99: label (short string 30)
                   at 0; no code
  cur_52.bin       curricula from 4.0.99 and modules: label at 0, code (short
                   string 20) at 31
  rcm_8.bin        curriculum-module relation: curriculum address at 0,
                   module address at 4
  pam_112.bin      contribution of bases below 2.0.65: subject address at 0,
                   class address at 4, bytes 8 to 107 not read, value at 108
  pam_16.bin       contribution below 4.0.99: value 0, subject address 4,
                   element kind 8, 3 reserved bytes, element address 12
  pam_20.bin       current contribution: the same, typology address at 16
  pam_20_classe.bin  current layout holding a class contribution (kind 1)
  rap_20.bin       contribution period: resource address 0, contribution
                   address 4, calendar address 8, period 12, ticked byte 16,
                   3 reserved bytes
  base_4_0_50.CUR  a table file of a 4.0.50 base: a header slot of 31 bytes
                   0xFF, then two curricula and a free slot (31 bytes 0xFF)
  base_2_0_50.PAM  a table file of a 2.0.50 base: a header slot of 112 bytes
                   0xFF, then two class contributions of the class at
                   address 1120 (subject addresses 100 and 200, values 45
                   and 5)

A short string is a length byte then the characters (Windows-1252), the
rest of the field zero. Integers are little-endian signed 32-bit.
Run from this folder: python3 generer_cursus_apports.py
"""
import os
import struct

ICI = os.path.dirname(os.path.abspath(__file__))
SORTIE = os.path.join(ICI, "..", "data")

# Addresses the tests give to the referenced records.
ADRESSE_CURSUS = 52
ADRESSE_MODULE = 104
ADRESSE_CLASSE = 1120
ADRESSE_MATIERE = 300
ADRESSE_TYPOLOGIE_TD = 2000
ADRESSE_APPORT = 20
ADRESSE_CALENDRIER = 131


def chaine(texte, maximum):
    octets = texte.encode("cp1252")[:maximum]
    return bytes([len(octets)]) + octets + b"\0" * (maximum - len(octets))


def cursus_31(libelle):
    corps = chaine(libelle, 30)
    assert len(corps) == 31
    return corps


def cursus_52(libelle, code):
    corps = chaine(libelle, 30) + chaine(code, 20)
    assert len(corps) == 52
    return corps


def apport_16(valeur, matiere, genre, element):
    corps = struct.pack("<ii", valeur, matiere) + bytes([genre]) + b"\x7f\x7f\x7f" + struct.pack("<i", element)
    assert len(corps) == 16
    return corps


def apport_20(valeur, matiere, genre, element, typologie):
    corps = apport_16(valeur, matiere, genre, element) + struct.pack("<i", typologie)
    assert len(corps) == 20
    return corps


def main():
    os.makedirs(SORTIE, exist_ok=True)
    pam_112 = struct.pack("<ii", ADRESSE_MATIERE, ADRESSE_CLASSE) + b"\x55" * 100 + struct.pack("<i", 45)
    assert len(pam_112) == 112
    rap = struct.pack("<iiii", ADRESSE_CLASSE, ADRESSE_APPORT, ADRESSE_CALENDRIER, 3) + bytes([1]) + b"\x66" * 3
    assert len(rap) == 20
    table_pam = b"\xff" * 112
    for matiere, valeur in ((100, 45), (200, 5)):
        table_pam += struct.pack("<ii", matiere, ADRESSE_CLASSE) + b"\0" * 100 + struct.pack("<i", valeur)
    assert len(table_pam) == 3 * 112
    table_cur = b"\xff" * 31 + cursus_31("Bac pro \u00e9lectricit\u00e9") + b"\xff" * 31 + cursus_31("BTS")
    fichiers = {
        "cur_31.bin": cursus_31("Bac pro \u00e9lectricit\u00e9"),
        "cur_52.bin": cursus_52("Bac pro \u00e9lectricit\u00e9", "BPE"),
        "rcm_8.bin": struct.pack("<ii", ADRESSE_CURSUS, ADRESSE_MODULE),
        "pam_112.bin": pam_112,
        "pam_16.bin": apport_16(12, ADRESSE_MATIERE, 2, ADRESSE_MODULE),
        "pam_20.bin": apport_20(7, ADRESSE_MATIERE, 0, ADRESSE_CURSUS, ADRESSE_TYPOLOGIE_TD),
        "pam_20_classe.bin": apport_20(7, ADRESSE_MATIERE, 1, ADRESSE_CLASSE, 0),
        "rap_20.bin": rap,
        "base_4_0_50.CUR": table_cur,
        "base_2_0_50.PAM": table_pam,
    }
    for nom, contenu in fichiers.items():
        with open(os.path.join(SORTIE, nom), "wb") as f:
            f.write(contenu)


if __name__ == "__main__":
    main()
