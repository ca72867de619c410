#!/usr/bin/env python3
"""Writes the stored-layout fixtures of the netlib tests, from the layout
tables of the table file and of the library database file, independently of
the C++ reader.

Table file: S-byte slots; slot 0 is the header (S bytes 0xFF); a slot of
S bytes 0xFF is free; an incomplete last slot is ignored.
Test layout (S = 12): value int32 LE, name 8 bytes (zero padded).

Library database file (".OWK"): int16 3339, byte 1, byte 0, version name as
length byte + 255 bytes, four int32 (major, minor, release, build), then the
parameters, then blocks: string "DATA"/"CMD" (int32 length + bytes) ...
"""
import os
import struct
import sys

S = 12


def slot(valeur, nom):
    return struct.pack('<i', valeur) + nom.encode('cp1252').ljust(8, b'\0')


def table_file():
    data = b'\xff' * S                       # header slot
    data += slot(10, 'ALPHA')                # offset 12
    data += b'\xff' * S                      # offset 24: free slot
    data += slot(30, 'GAMMA')                # offset 36
    data += b'\x01\x02\x03'                  # incomplete tail, ignored
    return data


def owk_header(nom, majeur, mineur, release, build):
    h = struct.pack('<hBB', 3339, 1, 0)
    h += bytes([len(nom)]) + nom.encode('cp1252').ljust(255, b'\0')
    h += struct.pack('<iiii', majeur, mineur, release, build)
    assert len(h) == 276
    return h


def chaine(texte):
    b = texte.encode('cp1252')
    return struct.pack('<i', len(b)) + b


def owk_with_command():
    # Header, no parameters, then a command block as the object writer would
    # make it: the class name, the format name, the content (the name of the
    # data object the command is for).
    return (owk_header('Test', 1, 2, 3, 4) + chaine('CMD') + chaine('TCommandeModification') +
            chaine('TFSModeRequete') + chaine('.RES'))


def main(dossier):
    fichiers = {
        'table_libre_et_reste.RES': table_file(),
        'entete_court.OWK': owk_header('Test', 1, 2, 3, 4)[:200],
        'avec_commande.OWK': owk_with_command(),
        'un_octet.RES': b'\xff',
    }
    for nom, octets in fichiers.items():
        with open(os.path.join(dossier, nom), 'wb') as f:
            f.write(octets)


if __name__ == '__main__':
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', 'data'))
