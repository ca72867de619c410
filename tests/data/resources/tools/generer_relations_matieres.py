#!/usr/bin/env python3
"""Writes stored subject relations, partition relations, resource-subject
relations and teachers' quotas as fixtures.

  rlm_numeros.bin     ".RLM" before 4.0.99 (8 bytes): subject A's record
                      number at 0, subject B's at 4 (unsigned 32-bit)
  rlm_adresses.bin    ".RLM" since 4.0.99 (8 bytes): the subjects' addresses
                      (signed 32-bit) at 0 and 4
  rlm_base.RLM        a ".RLM" table file of a base before 4.0.99: a header
                      slot of 8 bytes 0xFF, then the relations (3, 9) and
                      (3, 99) by subject record numbers
  rrm.bin             ".RRM" (12 bytes): resource kind at 0 (1 byte, then 3
                      bytes that are not read), the resource's address at 4,
                      the subject's address at 8
  rrm_genre_salle.bin the same with kind 5 (a room), which is refused
  rlp_base.RLP        a ".RLP" table file: a header slot of 8 bytes 0xFF, then
                      two slots of 8 bytes: the partition's address at 0, the
                      part's address at 4
  app_216.bin         ".APP" before 2.0.108: the teacher's address at 0, the
                      52 weekly values (signed 32-bit, week 1 first) at 4,
                      then 4 bytes not read
  app_420.bin         ".APP" before 4.0.99: the same, then 208 bytes not read
  app_212.bin         ".APP" since 4.0.99: the address and the 52 values only

Integers are little-endian. The teacher's address in the quotas is 1120; its
value of week w is 100 * w + 7.
Run from this folder: python3 generer_relations_matieres.py
"""
import os
import struct

ICI = os.path.dirname(os.path.abspath(__file__))
SORTIE = os.path.join(ICI, "..", "data")

ADRESSE_PROFESSEUR = 1120


def quotite(reste):
    corps = struct.pack("<i", ADRESSE_PROFESSEUR)
    corps += b"".join(struct.pack("<i", 100 * w + 7) for w in range(1, 53))
    assert len(corps) == 212
    return corps + b"\x55" * reste


def relation_ressource(genre):
    return bytes([genre]) + b"\xee\xee\xee" + struct.pack("<ii", 560, 0x48)


def main():
    os.makedirs(SORTIE, exist_ok=True)
    fichiers = {
        "rlm_numeros.bin": struct.pack("<II", 3, 9),
        "rlm_adresses.bin": struct.pack("<ii", 0x120, 0x48),
        "rlm_base.RLM": b"\xff" * 8 + struct.pack("<II", 3, 9) + struct.pack("<II", 3, 99),
        "rrm.bin": relation_ressource(0),
        "rrm_genre_salle.bin": relation_ressource(5),
        # Partitions at addresses 16 and 24; parts at 1120 and 1680.
        "rlp_base.RLP": b"\xff" * 8 + struct.pack("<ii", 16, 1120) + struct.pack("<ii", 24, 1680),
        "app_216.bin": quotite(4),
        "app_420.bin": quotite(208),
        "app_212.bin": quotite(0),
    }
    for nom, contenu in fichiers.items():
        with open(os.path.join(SORTIE, nom), "wb") as f:
            f.write(contenu)


if __name__ == "__main__":
    main()
