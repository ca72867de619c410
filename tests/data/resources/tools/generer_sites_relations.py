#!/usr/bin/env python3
"""Writes stored records of the relations table (".RLR"), the sites table
(".SIT") and the travel table (".TSI"), from their layout tables, as fixtures
for the C++ readers.

Relations refer to resources by the address of their slot in the resource
file; the fixtures use the addresses 560 and 1120 (resource slots 1 and 2).
Travel records refer to sites by their identifiers (7 and 9).
Run from this folder: python3 generer_sites_relations.py
"""
import os
import struct

ICI = os.path.dirname(os.path.abspath(__file__))
SORTIE = os.path.join(ICI, "..", "data")

ADRESSE_1 = 560
ADRESSE_2 = 1120


def relation_avant_300():
    """Bases before 3.0.0: 12 bytes; resource 1, resource 2, four bytes not read."""
    return struct.pack("<ii", ADRESSE_1, ADRESSE_2) + b"\xAA\xBB\xCC\xDD"


def relation_avant_3199():
    """Bases 3.0.0 to before 3.1.99: 8 bytes; resource 1, resource 2."""
    return struct.pack("<ii", ADRESSE_1, ADRESSE_2)


def relation_courante(option):
    """Bases 3.1.99 and later: 12 bytes; resource 1, resource 2, the option
    byte at 8, three bytes not written (zero)."""
    return struct.pack("<iiB3x", ADRESSE_1, ADRESSE_2, option)


def texte(s, maxi):
    b = s.encode("cp1252")[:maxi]
    return bytes([len(b)]) + b + bytes(maxi - len(b))


def site(identifiant, nom, couleur):
    """40 bytes: identifier, name (length byte and 30 characters), one
    padding byte, colour."""
    return struct.pack("<I", identifiant) + texte(nom, 30) + b"\x00" + struct.pack("<i", couleur)


def trajet(identifiant, depart, arrivee, valeur):
    """16 bytes: identifier, from-site identifier, to-site identifier, value."""
    return struct.pack("<IIIi", identifiant, depart, arrivee, valeur)


def fichier_table(taille, slots):
    """A table file: a header slot of 0xFF bytes, then the slots."""
    return b"\xFF" * taille + b"".join(slots)


def base_3_1_13():
    """A base of version 3.1.13: two teachers in 248-byte resource slots
    (addresses 248 and 496) and two relations in 8-byte slots (the first
    teacher with itself, the first carrying the second); then the relation
    file as the current layout writes it once the resources have moved to
    560-byte slots (addresses 560 and 1120)."""
    from generer_ressources import ancien_248
    res = fichier_table(248, [bytes(ancien_248("Durand")), bytes(ancien_248("Martin"))])
    rlr = fichier_table(8, [struct.pack("<ii", 248, 248), struct.pack("<ii", 248, 496)])
    resauve = fichier_table(12, [struct.pack("<iiB3x", 560, 560, 0), struct.pack("<iiB3x", 560, 1120, 0)])
    return res, rlr, resauve


def main():
    os.makedirs(SORTIE, exist_ok=True)
    res, rlr, resauve = base_3_1_13()
    fixtures = {
        "base_3_1_13.RES": res,
        "base_3_1_13.RLR": rlr,
        "base_resauvee.RLR": resauve,
        "rlr_avant_300.bin": relation_avant_300(),
        "rlr_avant_3199.bin": relation_avant_3199(),
        "rlr_courant.bin": relation_courante(1),
        "sit_courant.bin": site(7, "Annexe Nord", 0x00336699),
        "tsi_courant.bin": trajet(12, 7, 9, -5),
    }
    for nom, contenu in fixtures.items():
        with open(os.path.join(SORTIE, nom), "wb") as f:
            f.write(contenu)


if __name__ == "__main__":
    main()
