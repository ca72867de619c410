#!/usr/bin/env python3
"""Checks a library database file (".OWK") or a table file written by the
program, from the layout tables alone. Usage: check_owk.py FILE [S]."""
import struct
import sys


def check_owk(data):
    magic, un, zero = struct.unpack_from('<hBB', data, 0)
    assert (magic, un, zero) == (3339, 1, 0), (magic, un, zero)
    n = data[4]
    nom = data[5:5 + n].decode('cp1252')
    version = struct.unpack_from('<iiii', data, 260)
    print('OWK version', nom, version)


def check_table(data, s):
    assert data[:s] == b'\xff' * s, 'header slot'
    for k in range(1, len(data) // s):
        bloc = data[k * s:(k + 1) * s]
        print(k * s, 'free' if bloc == b'\xff' * s else bloc.hex())


if __name__ == '__main__':
    octets = open(sys.argv[1], 'rb').read()
    if len(sys.argv) > 2:
        check_table(octets, int(sys.argv[2]))
    else:
        check_owk(octets)
